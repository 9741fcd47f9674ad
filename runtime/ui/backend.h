#pragma once
// The UI backend: what shows windows. A window tells its backend to open,
// change and close; the backend posts the user's actions to the window's
// thread as events. Two backends exist: Qt widgets and the headless one that
// tests drive. Calls come from procedure threads; a backend never makes the
// screen's thread wait for a procedure thread.
#include <memory>
#include <optional>
#include <string>

#include "runtime/ui/types.h"

namespace rt::ui {

struct KitView;

// One run-time change to an open window.
struct Change {
  enum What {
    Value,       // control's value: text, "1"/"0" of a check, a radio's value, a choice
    Text,        // control's caption or prompt text; a list column heading with number = column
    Enabled,     // number 1/0
    Visible,     // number 1/0
    ReadOnly,    // number 1/0
    Colours,     // colours[0] text, colours[1] background
    Focus,       // select the control
    Rows,        // a list's rows
    SelectRow,   // number = row (1-based), 0 = none
    Choices,     // a drop list's or combo's entries in `choices`
    Tab,         // a sheet's selected tab: number = tab control id
    Progress,    // number = value
    Status,      // status zone `control` (1-based) gets `text`
    Title,       // window title
    MenuEnabled, // menu item `control`, number 1/0
    Kit,         // the control shows `kit` (a task panel or an Outlook bar) in place of its own look
    Shown,       // the window is shown (number 1: also restored when minimised and brought to the front) or hidden (0)
    ColumnWidth, // a list column's width: number = column (1-based), width in dialog units (0 hides it)
    ScrollBar,   // a page-loaded list's scroll bar is shown (number 1) or hidden (0)
    Busy,        // the window shows the wait cursor (number 1) or its normal one (0)
    TextSelection,  // a rich-text box's selection: number = anchor << 32 | caret (positions of runtime/richtext)
    Range,       // a progress bar's or spin box's range: number = low, with `high` and `step`
  };
  What what = Value;
  int control = 0;
  long long number = 0;
  long long high = 0, step = 1;  // with Range
  int width = 0;
  std::string text;
  Colour colours[2] = {COLOUR_NONE, COLOUR_NONE};
  RowsSnapshot rows;
  std::vector<std::string> choices;
  std::vector<Colour> choiceColours;  // with Choices: each entry's background,
  std::vector<Colour> choiceSelectedFg, choiceSelectedBg;  // and its colours while highlighted
  std::shared_ptr<const KitView> kit;
};

// A standard file or folder dialog.
struct FileRequest {
  enum Mode { Open, Save, Folder };
  Mode mode = Open;
  std::string title;
  std::string folder;    // where it starts
  std::string fileName;  // suggested name
  std::string filter;    // "PDF files|*.pdf|All files|*.*"
};

// The font of a text style as the font dialog edits it: face, size in
// points, colour, and the style as a weight (400 regular, 700 bold) plus 4096
// when italic.
struct FontChoice {
  std::string face;
  int size = 10;
  Colour colour = 0;
  unsigned style = 400;
};
inline constexpr unsigned kItalicStyle = 4096;

class Backend {
 public:
  virtual ~Backend() = default;
  // Shows window `window` of thread `thread`; user actions are posted there.
  // `owner` is the window it was opened over on its thread (0: none, as for
  // the first window of a thread another one started). A modal window blocks
  // its owner and that owner's owners, never the windows opened over it or
  // started from it on other threads.
  virtual void open(int window, int thread, int owner, std::shared_ptr<const WindowDecl> decl) = 0;
  virtual void apply(int window, const Change& change) = 0;
  virtual void close(int window) = 0;
  // True when timers tick in real time; the headless backend ticks only when told.
  virtual bool realTimers() const = 0;
  // Asks for a file or folder; blocks the calling procedure thread. Nothing when cancelled.
  virtual std::optional<std::string> chooseFile(const FileRequest& request) = 0;
  // The standard font and colour dialogs; block the calling procedure thread.
  // Nothing when cancelled (or when the backend has no dialogs).
  virtual std::optional<FontChoice> chooseFont(const std::string& title, const FontChoice& start) {
    (void)title;
    (void)start;
    return std::nullopt;
  }
  virtual std::optional<Colour> chooseColour(const std::string& title, Colour start) {
    (void)title;
    (void)start;
    return std::nullopt;
  }
  // Shows a pop-up menu at the pointer and blocks the calling procedure
  // thread until an entry is chosen; see rt::ui::popup. 0 when none.
  virtual int popup(const std::string& menu) {
    (void)menu;
    return 0;
  }
  // Puts a text on the clipboard (runtime/ui/clipboard.h); recorded unless a
  // backend with a real clipboard overrides it.
  virtual void setClipboardText(const std::string& text);
};

// The process's backend; headless until another is installed. The caller
// holds it for its call: another thread may install a new one meanwhile.
std::shared_ptr<Backend> backend();
void setBackend(std::shared_ptr<Backend> backend);

// Asks for a file or folder through the backend.
std::optional<std::string> chooseFile(const FileRequest& request);

// The font and colour dialogs through the backend.
std::optional<FontChoice> chooseFont(const std::string& title, const FontChoice& start);
std::optional<Colour> chooseColour(const std::string& title, Colour start);

// A pop-up menu through the backend: entries separated by "|", an entry
// starting with "~" shown disabled (the "~" not shown). Returns the chosen
// entry's number (1-based), 0 when the menu was dismissed.
int popup(const std::string& menu);

}  // namespace rt::ui
