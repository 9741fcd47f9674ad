#pragma once
// A window as the procedure sees it: it declares its controls, opens, and
// takes its events one at a time with accept(), on the procedure's own
// thread. Control values are bound to the procedure's variables: the window
// shows them at every accept() and writes what the user typed back into them
// before handing over the event. A UI backend (Qt or headless) renders it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/event.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/types.h"

namespace rt::ui {

class Window;
struct Change;
struct KitView;

// An object that rides along with a window on its thread (a task panel, an
// Outlook bar): it is told each time the window shows its variables and sees
// every event before accept() hands it over; an event it takes is not handed over.
class WindowHelper {
 public:
  virtual ~WindowHelper() = default;
  virtual void beforeDisplay() {}
  virtual bool takeEvent(const Event&) { return false; }
  // The window is being destroyed: forget it.
  virtual void windowGone() {}
};

// One control of a window: its declaration and its binding to a variable.
class Control {
 public:
  Control& tip(std::string text);
  Control& picture(std::string picture);
  Control& colours(Colour fg, Colour bg = COLOUR_NONE);
  Control& flags(unsigned flags);
  Control& anchor(unsigned anchors);
  Control& parent(int id);
  Control& value(std::string radioValue);
  Control& choices(std::vector<std::string> entries);
  // A progress bar's or spin box's range; changed while the window is open, the screen follows.
  Control& range(long long low, long long high, long long step = 1);
  Control& alertKey(int key);

  // Binds the control's value to a variable of the procedure.
  Control& use(std::string& var);
  Control& use(int& var);
  Control& use(long long& var);
  Control& use(std::function<std::string()> get, std::function<void(const std::string&)> set);
  // Refuses typed text for which `problem` gives a text: the user is told it,
  // the value is not taken and the control keeps the focus.
  Control& refuse(std::function<std::string(const std::string&)> problem);

  // Lists.
  Control& column(Column column);
  Control& icons(std::vector<std::string> table);
  Control& lineHeight(int pixels);
  Control& pageLoaded(bool on = true);
  Control& rows(ListRows& source);

  int id() const { return decl_.id; }
  const ControlDecl& decl() const { return decl_; }
  ControlDecl& decl() { return decl_; }

 private:
  friend class Window;
  Window* window_ = nullptr;  // the window it belongs to
  ControlDecl decl_;
  std::function<std::string()> get_;
  std::function<void(const std::string&)> set_;
  std::function<std::string(const std::string&)> refuse_;
  std::string shown_;         // last value sent to the screen or taken from it
  bool shownKnown_ = false;
  ListRows* source_ = nullptr;
  unsigned long shownVersion_ = 0;
  int selectedRow_ = 0;       // lists: 1-based, 0 = none
  int selectedTab_ = 0;       // sheets: the tab's control id
  int visibleLines_ = 0;      // lists: lines the list shows
  bool scrollBarShown_ = true;  // page-loaded lists: the scroll bar is shown
};

class Window {
 public:
  explicit Window(std::string title = {}, std::string procedure = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Declaration (before open()).
  Window& at(Rect rect);
  Window& flags(unsigned flags);
  Window& font(std::string name, int size);
  Window& icon(std::string name);
  Window& timer(int hundredths);
  Window& menus(std::vector<MenuItem> menus);
  Window& toolbar(std::vector<ToolButton> buttons);
  Window& statusZones(std::vector<int> widths);
  Window& alertKey(int key);
  Control& add(Kind kind, int id, std::string text = {}, Rect at = {});
  Control& control(int id);
  const WindowDecl& decl() const { return decl_; }

  // Life cycle. open() shows the window and queues its EVENT_OPENWINDOW.
  // accept() returns the next event; EVENT_NONE once the window has closed
  // (after EVENT_CLOSEWINDOW or EVENT_CLOSEDOWN the window closes at the
  // next accept() unless keepOpen() was called).
  void open();
  Event accept();
  void keepOpen();
  void close();
  bool isOpen() const { return open_; }

  // Posts an event to this window from its own thread or any other.
  void post(int code, int control = 0, long long param = 0);

  // Run-time changes.
  void display(int id = 0);
  void select(int id);
  void enable(int id, bool on = true);
  void disable(int id) { enable(id, false); }
  void hide(int id, bool hidden = true);
  void unhide(int id) { hide(id, false); }
  void readOnly(int id, bool on = true);
  void setText(int id, std::string text);
  void setColours(int id, Colour fg, Colour bg = COLOUR_NONE);
  void setHeading(int listId, int column, std::string text);
  // A list column's width in dialog units (1-based column); 0 hides the column.
  void setColumnWidth(int listId, int column, int width);
  // A drop list's or combo's entries; `backgrounds` colours the entries in the
  // drop-down, `selectedText` and `selectedBackgrounds` while an entry is
  // highlighted (per entry; COLOUR_NONE or a short vector: the default).
  void setChoices(int id, std::vector<std::string> entries, std::vector<Colour> backgrounds = {},
                  std::vector<Colour> selectedText = {}, std::vector<Colour> selectedBackgrounds = {});
  void setProgress(int id, long long value);
  // A progress bar's or spin box's range, before or after the window opened.
  void setRange(int id, long long low, long long high, long long step = 1);
  void setStatus(int zone, std::string text);
  void setTitle(std::string title);
  // Hides the whole window (it keeps running) or shows it again; showing also
  // restores it when minimised and brings it to the front.
  void showWindow(bool on);
  void enableMenu(int item, bool on = true);
  void setTimer(int hundredths);

  // Shows the wait cursor over the window while `on`; calls nest (the normal
  // cursor comes back when each on has had its off). See WaitCursor.
  void busy(bool on);
  bool isBusy() const { return busyDepth_ > 0; }

  // Lists and sheets.
  // Shows or hides a page-loaded list's scroll bar (shown when the window opens).
  void showScrollBar(int listId, bool on);
  bool scrollBarShown(int listId) const;
  void selectRow(int listId, int row);
  int selectedRow(int listId) const;
  int visibleLines(int listId) const;
  void selectTab(int sheetId, int tabId);
  int selectedTab(int sheetId) const;

  // The value the control shows (as the screen last had it).
  std::string value(int id) const;

  // The control's declaration as it stands now (flags follow enable/hide), null when none.
  const ControlDecl* controlDecl(int id) const;
  // Shows `view` in place of the control's own look.
  void showKit(int id, std::shared_ptr<const KitView> view);
  void attach(WindowHelper* helper);
  void detach(WindowHelper* helper);
  // The innermost open window of the calling thread, null when none.
  static Window* current();

  int id() const { return id_; }
  int thread() const { return thread_; }
  const std::string& title() const { return decl_.title; }

 private:
  void send(Change change);
  void take(const Event& e);
  bool refused(const Event& e);
  bool takenByHelper(const Event& e);
  void finishClose();
  Control* find(int id);
  const Control* find(int id) const;
  // While another window of the thread is open over this one, this one takes
  // no events: its menu items (merged into the frame's menus, where the user
  // can still reach them) are disabled, and enabled again as the procedure
  // left them once the window over it closes.
  void coverMenus(bool covered);

  WindowDecl decl_;
  std::vector<std::unique_ptr<Control>> controls_;
  int id_;
  int thread_ = 0;
  bool open_ = false;
  bool closing_ = false;
  Clock::time_point nextTick_{};
  std::vector<WindowHelper*> helpers_;
  int busyDepth_ = 0;
  bool menusCovered_ = false;
  std::vector<int> menusOff_;  // menu items the declaration or the procedure disabled
};

// Shows the wait cursor over a window (none when null) for its lifetime.
class WaitCursor {
 public:
  explicit WaitCursor(Window* window) : window_(window) {
    if (window_) window_->busy(true);
  }
  ~WaitCursor() {
    if (window_) window_->busy(false);
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  Window* window_;
};

}  // namespace rt::ui
