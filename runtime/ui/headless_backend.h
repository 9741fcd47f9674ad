#pragma once
// The headless backend: windows kept as data, for tests and window-less runs.
// It records what each open window shows and holds message boxes and file
// dialogs until a test driver answers them (or answers them at once from
// answers given in advance).
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/message.h"
#include "runtime/ui/backend.h"

namespace rt::ui {

struct ControlState {
  ControlDecl decl;
  std::string value;
  bool enabled = true, visible = true, readOnly = false, focused = false;
  Colour fg = COLOUR_NONE, bg = COLOUR_NONE;
  RowsSnapshot rows;
  int selectedRow = 0;
  int selectedTab = 0;
  long long progress = 0;
  size_t anchor = 0, caret = 0;  // a rich-text box's selection as the procedure last set it
  bool scrollBar = true;  // page-loaded lists: the scroll bar is shown
  std::shared_ptr<const KitView> kit;  // what a task panel or Outlook bar shows
};

struct WindowState {
  int id = 0;
  int thread = 0;
  int owner = 0;  // the window it was opened over on its thread, 0 when none
  std::shared_ptr<const WindowDecl> decl;
  std::string title;
  std::map<int, ControlState> controls;
  std::map<int, std::string> status;  // zone -> text
  std::map<int, bool> menuEnabled;    // items changed at run time
  bool shown = true;                  // false while the window is hidden
  bool busy = false;                  // the wait cursor is shown
  int busyTimes = 0;                  // how often the wait cursor was put up

  // Whether a user can see the control: neither it nor a tab, group, option
  // or sheet it sits on is hidden (the selected tab does not matter).
  bool visibleWithParents(int control) const;
};

// A question waiting for its answer: a message box, a file dialog or a pop-up menu.
struct PendingPrompt {
  int thread = 0;
  bool isFile = false;
  bool isPopup = false;
  std::string menu;  // a pop-up menu's entries
  MessageBox box;
  FileRequest file;
  bool answered = false;
  unsigned button = 0;
  std::optional<std::string> fileAnswer;
};

class HeadlessBackend final : public Backend, public MessagePresenter {
 public:
  void open(int window, int thread, int owner, std::shared_ptr<const WindowDecl> decl) override;
  void apply(int window, const Change& change) override;
  void close(int window) override;
  bool realTimers() const override { return false; }
  std::optional<std::string> chooseFile(const FileRequest& request) override;
  unsigned present(const MessageBox& box) override;
  int popup(const std::string& menu) override;
  // The font and colour dialogs answer what a test set beforehand (each
  // answer once), else as cancelled.
  std::optional<FontChoice> chooseFont(const std::string& title, const FontChoice& start) override;
  std::optional<Colour> chooseColour(const std::string& title, Colour start) override;
  void answerFontInAdvance(std::optional<FontChoice> font);
  void answerColourInAdvance(std::optional<Colour> colour);

  // Answers given before the question is asked, matched by exact text.
  void answerInAdvance(std::string text, unsigned button);
  // Answers the first pending message with exactly this text; false when none.
  bool answer(std::string_view text, unsigned button);
  bool answerFile(std::optional<std::string> path);
  // Chooses entry `item` (0: dismisses) of the waiting pop-up menu; false when none.
  bool answerPopup(int item);
  // The entries of the waiting pop-up menu; nothing when none waits.
  std::optional<std::string> pendingPopup() const;
  // Answers every pending prompt with its default (used when a test ends).
  void releaseAll();

  std::vector<WindowState> windows() const;
  // Titles of every window opened so far, in order (closed ones too).
  std::vector<std::string> openedTitles() const;
  std::vector<MessageBox> shown() const;
  std::vector<MessageBox> pending() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable answered_;
  std::map<int, WindowState> windows_;
  std::vector<std::shared_ptr<PendingPrompt>> prompts_;
  std::vector<std::optional<FontChoice>> fontAnswers_;
  std::vector<std::optional<Colour>> colourAnswers_;
  std::multimap<std::string, unsigned> advance_;
  std::vector<MessageBox> shown_;
  std::vector<std::string> opened_;
};

}  // namespace rt::ui
