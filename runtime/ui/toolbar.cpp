/*
 * Keeps each window's toolbar state in one process-wide registry, keyed by window id and guarded
 * by a single mutex, and turns toolbar presses into the focused list's own events. The window-side
 * setters all go through update. It creates the entry on first use, attaches a StateKeeper so the
 * entry is erased when the window is destroyed, and tells the listener when the state differs.
 * Backends read copies through toolbarState and post presses with pressToolbarButton to the thread
 * recorded by the last update. forwardToolbarButton then translates those presses on the window.
 */
#include "runtime/ui/toolbar.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace rt::ui {

namespace {

// Rides on a window so that its toolbar state goes when the window does.
class StateKeeper final : public WindowHelper {
 public:
  explicit StateKeeper(int window) : window_(window) {}
  void windowGone() override;

 private:
  // Id of the window whose registry entry windowGone erases.
  int window_;
};

struct Entry {
  ToolbarState state;
  std::unique_ptr<StateKeeper> keeper;
};

struct Registry {
  std::mutex mutex;
  std::map<int, Entry> windows;
  std::function<void(int)> listener;
};

Registry& registry() {
  static Registry r;
  return r;
}

// The listener is copied under the lock and called outside it, so it can call toolbarState or
// setToolbarListener without deadlocking on the non-recursive mutex; a listener replaced meanwhile
// may still be called once through the copy.
void tell(int window) {
  std::function<void(int)> listener;
  {
    std::lock_guard<std::mutex> lock(registry().mutex);
    listener = registry().listener;
  }
  if (listener) listener(window);
}

// Changes window `w`'s state with `change`; tells the listener when it changed.
template <class F>
void update(Window& w, F change) {
  bool changed = false;
  {
    auto& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // A window's first change inserts a default entry; only then are its window id and keeper
    // filled in, so the keeper is attached once per entry.
    auto [it, fresh] = r.windows.try_emplace(w.id());
    Entry& e = it->second;
    if (fresh) {
      e.state.window = w.id();
      e.keeper = std::make_unique<StateKeeper>(w.id());
      w.attach(e.keeper.get());
    }
    // The thread is refreshed before the before-copy is taken, so a new thread alone does not
    // count as a change.
    e.state.thread = w.thread();
    ToolbarState before = e.state;
    change(e.state);
    // A fresh entry always tells, even when change left the default state as it was, e.g.
    // enableToolbar with an empty button list.
    changed = fresh || !(before == e.state);
  }
  if (changed) tell(w.id());
}

void StateKeeper::windowGone() {
  int window = window_;
  // The keeper is moved out before the entry is erased so this object outlives the erase and the
  // tell, and is destroyed as the function returns.
  std::unique_ptr<StateKeeper> self;
  {
    std::lock_guard<std::mutex> lock(registry().mutex);
    auto it = registry().windows.find(window);
    // No entry for the window: nothing is erased or told.
    if (it == registry().windows.end()) return;
    self = std::move(it->second.keeper);
    registry().windows.erase(it);
  }
  tell(window);
  // `self` (this object) goes last, with nothing of it used after.
}

}  // namespace

const std::vector<int>& toolbarButtons() {
  static const std::vector<int> buttons = {
      TOOLBAR_INSERT, TOOLBAR_CHANGE,   TOOLBAR_DELETE, TOOLBAR_TOP,  TOOLBAR_PAGEUP,  TOOLBAR_UP,
      TOOLBAR_DOWN,   TOOLBAR_PAGEDOWN, TOOLBAR_BOTTOM, TOOLBAR_LOCATE, TOOLBAR_HISTORY, TOOLBAR_HELP};
  return buttons;
}

std::vector<ToolButton> toolbarDeclaration() {
  std::vector<ToolButton> out;
  for (int b : toolbarButtons()) out.push_back(ToolButton{b, {}, {}, defaultToolbarTip(b)});
  return out;
}

bool isToolbarButton(int control) { return control >= TOOLBAR_INSERT && control <= TOOLBAR_HISTORY; }

std::string defaultToolbarTip(int button) {
  switch (button) {
    case TOOLBAR_INSERT: return "Insert a new Record";
    case TOOLBAR_CHANGE: return "Change the Record";
    case TOOLBAR_DELETE: return "Delete the Record";
    case TOOLBAR_TOP: return "Go to the First Page";
    case TOOLBAR_PAGEUP: return "Go to the Prior Page";
    case TOOLBAR_UP: return "Go to the Prior Record";
    case TOOLBAR_DOWN: return "Go to the Next Record";
    case TOOLBAR_PAGEDOWN: return "Go to the Next Page";
    case TOOLBAR_BOTTOM: return "Go to the Last Page";
    case TOOLBAR_LOCATE: return "Locate a Record";
    case TOOLBAR_HISTORY: return "Recall the last saved value";
    case TOOLBAR_HELP: return "Help";
    default: return {};
  }
}

int toolbarListEvent(int button) {
  switch (button) {
    case TOOLBAR_TOP: return EVENT_SCROLLTOP;
    case TOOLBAR_PAGEUP: return EVENT_PAGEUP;
    case TOOLBAR_UP: return EVENT_SCROLLUP;
    case TOOLBAR_DOWN: return EVENT_SCROLLDOWN;
    case TOOLBAR_PAGEDOWN: return EVENT_PAGEDOWN;
    case TOOLBAR_BOTTOM: return EVENT_SCROLLBOTTOM;
    case TOOLBAR_LOCATE: return EVENT_LOCATE;
    default: return 0;
  }
}

bool ToolbarState::isEnabled(int button) const {
  auto it = enabled.find(button);
  return it != enabled.end() && it->second;
}

std::string ToolbarState::tip(int button) const {
  auto it = tips.find(button);
  return it != tips.end() ? it->second : defaultToolbarTip(button);
}

void setToolbarTarget(Window& w, int list, int insertButton, int changeButton, int deleteButton) {
  update(w, [&](ToolbarState& s) {
    s.target = list;
    s.insertButton = insertButton;
    s.changeButton = changeButton;
    s.deleteButton = deleteButton;
  });
}

void enableToolbar(Window& w, const std::vector<int>& buttons, bool on) {
  update(w, [&](ToolbarState& s) {
    for (int b : buttons)
      if (isToolbarButton(b)) s.enabled[b] = on;
  });
}

void setToolbarTip(Window& w, int button, std::string tip) {
  // Other controls are ignored before update, so no entry is created for them.
  if (!isToolbarButton(button)) return;
  update(w, [&](ToolbarState& s) { s.tips[button] = std::move(tip); });
}

bool forwardToolbarButton(Window& w, const Event& e) {
  if (e.code != EVENT_ACCEPTED || !isToolbarButton(e.control)) return false;
  ToolbarState s = toolbarState(w.id());
  // Only a press made while the target list had the focus is forwarded; the press carries the
  // focused control in param.
  if (!s.target || e.param != s.target) return false;
  if (int code = toolbarListEvent(e.control)) {
    w.post(code, s.target);
    return true;
  }
  int own = e.control == TOOLBAR_INSERT ? s.insertButton
            : e.control == TOOLBAR_CHANGE ? s.changeButton
            : e.control == TOOLBAR_DELETE ? s.deleteButton
                                          : 0;
  // A named but missing or disabled own button still counts as handled; nothing is posted.
  if (own) {
    const ControlDecl* d = w.controlDecl(own);
    if (d && !(d->flags & CF_DISABLED)) w.post(EVENT_ACCEPTED, own);
    return true;
  }
  if (e.control == TOOLBAR_HELP) {
    w.post(EVENT_ALERTKEY, s.target, KEY_F1);
    return true;
  }
  // History, and insert, change or delete on a list without its own button, are left to the
  // window.
  return false;
}

ToolbarState toolbarState(int window) {
  auto& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.windows.find(window);
  if (it != r.windows.end()) return it->second.state;
  // No entry: thread stays 0, so pressToolbarButton refuses every button for this window.
  ToolbarState s;
  s.window = window;
  return s;
}

bool pressToolbarButton(int window, int button, int focused) {
  ToolbarState s = toolbarState(window);
  if (!s.thread || !s.isEnabled(button)) return false;
  Event e;
  e.code = EVENT_ACCEPTED;
  e.window = window;
  e.control = button;
  e.param = focused;
  return post(s.thread, std::move(e));
}

void setToolbarListener(std::function<void(int window)> listener) {
  std::lock_guard<std::mutex> lock(registry().mutex);
  registry().listener = std::move(listener);
}

}  // namespace rt::ui
