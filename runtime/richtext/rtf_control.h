#pragma once
// RTFControlClass: the rich-text control of a window. The control (Kind::RichText)
// shows and edits a text variable holding RTF; this object ties the window's
// formatting toolbar to it, keeps the caret and selection the screen reports
// (EVENT_CARETMOVED), shows the format at the caret on the toolbar, runs the
// find, find-and-replace, tab-stop and paragraph-indent dialogs
// (rtf_dialogs.h) and inserts text at the caret. A narrative that is not
// touched keeps its stored bytes: the variable changes only when the user
// edits or a command inserts or formats.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/event.h"
#include "runtime/richtext/document.h"

namespace rt::ui {
class Window;
}

namespace rt::richtext {

// The screen reports the caret of a rich-text control: control = the control,
// param = anchor << 32 | caret position.
constexpr int EVENT_CARETMOVED = 531;
inline long long caretParam(size_t anchor, size_t pos) {
  return static_cast<long long>((static_cast<unsigned long long>(anchor) << 32) | (pos & 0xFFFFFFFFu));
}

enum class RtfCommand {
  Find, Replace, Undo, Redo, TabStops, Indents, Left, Centre, Right, Justify, Bullets, BulletStyle,
  FontName, FontSize, Bold, Italic, Underline, FontColour, Highlight,
};

// The colour drop lists of the toolbar: name, then the swatch number.
const std::vector<std::string>& colourChoices();
// The colour of a colour name of the drop list (COLOUR_AUTO for "Automatic").
std::int32_t colourOfName(std::string_view name);
// The drop list's name of a colour ("Automatic" for COLOUR_AUTO); empty when it has none.
std::string colourName(std::int32_t rgb);
// "8|9|...|72" and the bullet styles, as the drop lists hold them.
const std::vector<std::string>& fontSizeChoices();
const std::vector<std::string>& bulletStyleChoices();

// What the toolbar shows: the format of the selection's first character, or
// of the character before the caret, and of the paragraph holding it.
struct ToolbarState {
  CharFormat chars;
  ParaFormat paragraph;
};
ToolbarState toolbarStateAt(const Document& doc, size_t anchor, size_t pos);
// The value a toolbar control of `command` shows: "1" or "0" for a latched
// button (bold, italic, underline, the alignments, bullets), the entry of a
// drop list (empty when the list has none for it), empty for the rest.
std::string toolbarValue(const ToolbarState& state, RtfCommand command);

class RTFControlClass {
 public:
  // Binds the object to a rich-text control whose value is read and written
  // through `get` and `set`; `limit` is the most RTF the variable holds. The
  // latched buttons and drop lists tied so far show the format at the caret.
  void INIT(rt::ui::Window* window, int control, std::function<std::string()> get,
            std::function<void(const std::string&)> set, size_t limit);
  // Ties a toolbar control to a formatting command.
  void ADDITEM(int toolbarControl, RtfCommand command);
  // Offered every window event; true when the object used it.
  bool TAKEEVENT(const rt::Event& e);
  // Replaces the selection with plain text (CR LF starts a paragraph) and puts the caret after it.
  void SETTEXT(std::string_view plain);
  void KILL();

  // The context-menu text (empty: no context menu).
  void setContextMenu(std::string text) { contextMenu_ = std::move(text); }
  const std::string& contextMenu() const { return contextMenu_; }

  void setSelection(size_t anchor, size_t pos);
  void caretToStart() { setSelection(0, 0); }
  void caretToEnd();
  size_t caret() const { return pos_; }
  size_t anchor() const { return anchor_; }

  // Runs a toolbar command on the selection; `value` carries a drop list's
  // choice, or a latched button's "1" or "0" (empty: the button toggles).
  // Find, Replace, TabStops and Indents open their dialogs.
  void command(RtfCommand c, const std::string& value = {});
  // The document the variable holds (read again only when its text changed).
  const Document& document() const;
  // What the toolbar control of `c` shows now (see toolbarValue).
  std::string shownValue(RtfCommand c) const;
  // False when the RTF of the last change is longer than the limit; the
  // owner's setter got it whole and decides what to keep.
  bool lastChangeFitted() const { return fitted_; }

 private:
  void store(const Document& doc);
  void showSelection();
  // The dialogs (rtf_dialogs.cpp).
  void findDialog(bool replace);
  void tabStopsDialog();
  void indentsDialog();
  bool findFrom(size_t from, std::string& status);
  void replaceOne(std::string& status);
  void replaceEvery(std::string& status);

  rt::ui::Window* window_ = nullptr;
  int control_ = 0;
  std::function<std::string()> get_;
  std::function<void(const std::string&)> set_;
  size_t limit_ = 0;
  std::map<int, RtfCommand> items_;
  size_t anchor_ = 0, pos_ = 0;
  std::vector<std::string> undo_, redo_;
  std::string contextMenu_;
  bool fitted_ = true;
  // The document of the variable's text, read again only when the text changed.
  mutable std::string readRtf_;
  mutable Document readDoc_;
  mutable bool read_ = false;
  // What the find dialogs were last given.
  std::string findText_, replaceText_;
  int matchCase_ = 0, wholeWord_ = 0;
};

}  // namespace rt::richtext
