#pragma once
// Drives headless windows from a test: find a window by its title, read its
// controls, type, press, choose rows and tabs, click headings, tick timers
// and answer message boxes by their text. Every action waits until all
// procedure threads are idle again (blocked in accept() with nothing to take,
// or waiting for an answer), so tests step deterministically without sleeps.
// Constructing a driver installs a fresh headless backend; destroying it
// answers what is still pending and puts the plain headless backend back.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/ui/headless_backend.h"
#include "runtime/ui/toolbar.h"

namespace rt::ui {

class TestDriver {
 public:
  TestDriver();
  ~TestDriver();
  TestDriver(const TestDriver&) = delete;
  TestDriver& operator=(const TestDriver&) = delete;

  // Waits until every running procedure thread is idle or has ended; throws
  // when that does not happen within the timeout (a hung procedure).
  void settle(std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

  // The open window with this exact title (the last opened when several);
  // throws when there is none.
  int window(std::string_view title) const;
  bool hasWindow(std::string_view title) const;
  // How many windows of that title have been opened so far, closed ones included.
  size_t openedCount(std::string_view title) const;
  // True when a window titled `first` was opened before any window titled `second`.
  bool wasOpenedBefore(std::string_view first, std::string_view second) const;
  std::vector<std::string> titles() const;
  WindowState state(int window) const;

  // Reading.
  std::string read(int window, int control) const;
  bool enabled(int window, int control) const;
  // Whether a user sees the control: it and the tabs, groups and options it sits on are not hidden.
  bool visible(int window, int control) const;
  std::vector<Row> rows(int window, int list) const;
  std::string cell(int window, int list, int row, int column) const;  // 1-based
  int selectedRow(int window, int list) const;
  std::string heading(int window, int list, int column) const;
  std::string status(int window, int zone) const;
  Colour background(int window, int control) const;  // COLOUR_NONE: the default

  // Acting; each waits until the threads are idle again.
  void type(int window, int control, std::string text);       // entry, text, spin, combo
  void press(int window, int control);                        // button, menu item, toolbar button
  void check(int window, int control, bool on);
  void chooseValue(int window, int control, std::string value);  // option (radio value), drop list
  void chooseRow(int window, int list, int row);              // a click: new selection
  void openRow(int window, int list, int row);                // a double click
  void chooseTab(int window, int sheet, int tab);
  void clickHeading(int window, int list, int column);
  void scroll(int window, int list, int eventCode, long long position = 0);
  void pressKey(int window, int control, int key);            // an alert key
  void tick(int window);                                      // one timer tick
  // A click on a header (task 0) or task of a task panel or Outlook bar; button 1 left, 2 right.
  void clickItem(int window, int control, long header, long task, int button = 1);
  // What a task panel or Outlook bar shows; null when the control shows none.
  std::shared_ptr<const KitView> kit(int window, int control) const;
  void closeWindow(int window);
  void postEvent(int window, Event event);

  // The frame's record toolbar as it shows while `window` has the focus.
  ToolbarState toolbar(int window) const;
  // Gives `control` the focus, as a click on it would.
  void focus(int window, int control);
  // The control of `window` that has the focus, 0 when none.
  int focused(int window) const;
  // Presses a toolbar button while `window` has the focus (its focused control
  // goes with the press); throws when the button is disabled for that window.
  void pressToolbar(int window, int button);

  // Message boxes and file dialogs.
  std::vector<MessageBox> pendingMessages() const;
  std::vector<MessageBox> shownMessages() const;
  // Answers the pending message with exactly this text; throws when none waits.
  void answer(std::string_view text, unsigned button);
  // Answers a message with this text when it comes, without stopping.
  void answerInAdvance(std::string text, unsigned button);
  // Answers the pending file dialog (nothing = cancel); throws when none waits.
  void answerFile(std::optional<std::string> path);
  // What the next font or colour dialog answers (nothing: cancelled).
  void answerFontInAdvance(std::optional<FontChoice> font);
  void answerColourInAdvance(std::optional<Colour> colour);
  // The entries of the pop-up menu waiting for a choice ("New|~Open|~Delete"); nothing when none.
  std::optional<std::string> pendingPopup() const;
  // Chooses entry `item` (1-based; 0 dismisses) of the waiting pop-up menu and
  // waits until the threads are idle; throws when none waits.
  void answerPopup(int item);

 private:
  void send(int window, Event e);
  ControlState control(int window, int control) const;
  std::shared_ptr<HeadlessBackend> backend_;
};

}  // namespace rt::ui
