#pragma once
// The application frame's record toolbar: insert, change, delete, the six
// paging buttons, locate, history (ditto) and help. The frame shows one
// toolbar; which buttons are enabled, their tips and the list they serve
// belong to each window and follow the window that has the focus.
//
// A window sets its own toolbar state from its thread. A press reaches the
// window as EVENT_ACCEPTED with the button in `control` and the control that
// had the focus in `param`; the window turns it into its list's own event
// (forwardToolbarButton). A window's state is dropped when it is destroyed.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/event.h"
#include "runtime/ui/types.h"

namespace rt::ui {

class Window;

// The buttons, numbered as the window's events name them.
enum ToolbarButton : int {
  TOOLBAR_INSERT = 2000,
  TOOLBAR_CHANGE = 2001,
  TOOLBAR_DELETE = 2002,
  TOOLBAR_TOP = 2003,       // first page
  TOOLBAR_PAGEUP = 2004,    // prior page
  TOOLBAR_UP = 2005,        // prior record
  TOOLBAR_DOWN = 2006,      // next record
  TOOLBAR_PAGEDOWN = 2007,  // next page
  TOOLBAR_BOTTOM = 2008,    // last page
  TOOLBAR_LOCATE = 2009,
  TOOLBAR_HELP = 2010,
  TOOLBAR_HISTORY = 2011,   // the ditto button
};

// The buttons in the order the frame shows them.
const std::vector<int>& toolbarButtons();
// The toolbar as a frame declares it (Window::toolbar): every button with its default tip.
std::vector<ToolButton> toolbarDeclaration();
bool isToolbarButton(int control);
// The tip a button shows until a window sets its own.
std::string defaultToolbarTip(int button);
// The list event a paging or locate button stands for (EVENT_SCROLLBOTTOM...); 0 for the others.
int toolbarListEvent(int button);

// What the toolbar shows for one window.
struct ToolbarState {
  int window = 0, thread = 0;
  int target = 0;          // the list the toolbar serves, 0 = none
  int insertButton = 0, changeButton = 0, deleteButton = 0;  // the target list's own buttons, 0 = none
  std::map<int, bool> enabled;          // buttons not named are disabled
  std::map<int, std::string> tips;      // buttons not named show their default tip
  bool isEnabled(int button) const;
  std::string tip(int button) const;
  bool operator==(const ToolbarState&) const = default;
};

// ---- For a window, on its own thread ----

// Names the list the toolbar serves while it has the focus (0: none), and the
// list's New, Open and Delete buttons that insert, change and delete press.
void setToolbarTarget(Window& w, int list, int insertButton = 0, int changeButton = 0, int deleteButton = 0);
void enableToolbar(Window& w, const std::vector<int>& buttons, bool on = true);
void setToolbarTip(Window& w, int button, std::string tip);

// Turns a toolbar press that reaches `w` while its target list has the focus
// into the list's own event: the paging buttons and locate post the list's
// scroll or locate event, help posts F1 as an alert key on the list, insert,
// change and delete press the list's own button while it is enabled. True
// when `e` was such a press (whether or not anything followed).
bool forwardToolbarButton(Window& w, const Event& e);

// ---- For backends and tests, on any thread ----

// The state of window `window`; an empty state (all disabled) when it set none.
ToolbarState toolbarState(int window);
// Presses `button` for `window` with `focused` as the control that has the
// focus; false (nothing sent) when the button is not enabled for it.
bool pressToolbarButton(int window, int button, int focused);
// Told (on the changing thread) whenever a window's state changes or goes.
// One listener; an empty function removes it.
void setToolbarListener(std::function<void(int window)> listener);

}  // namespace rt::ui
