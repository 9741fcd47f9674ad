/*
 * Builds a window as data, runs its event loop and keeps the screen in step with bound variables.
 * open snapshots each control's declaration into a WindowDecl for the backend and pushes the
 * window on this thread's stack of open windows, which decides where window-less events go and
 * whose menus are covered. accept waits for events, turning a passed deadline into EVENT_TIMER,
 * dropping refused entries, recording values in take and letting helpers consume events. display
 * compares bound values and row versions with what was last shown and sends only differences as
 * Change records, which send drops while closed.
 */
#include "runtime/ui/window.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/ui/backend.h"

namespace rt::ui {

namespace {

Change flagChange(Change::What what, int id, bool on) {
  Change ch;
  ch.what = what;
  ch.control = id;
  ch.number = on ? 1 : 0;
  return ch;
}

// Shared by all threads and starting at 1, so no window gets id 0, which events use for no window.
std::atomic<int> nextWindowId{1};

// The windows open on this thread, innermost last: events posted to the
// thread without a window go to the innermost one.
thread_local std::vector<Window*> openWindows;

// The kinds whose accepted text is recorded as their value and handed to the bound setter.
bool hasValue(Kind k) {
  switch (k) {
    case Kind::Entry: case Kind::Text: case Kind::Check: case Kind::Option: case Kind::DropList:
    case Kind::Combo: case Kind::Spin: case Kind::RichText:
      return true;
    default:
      return false;
  }
}

// Leading digits are kept and anything unparsable or out of range gives 0: "12abc" gives 12, "abc"
// gives 0.
long long toNumber(const std::string& s) {
  try {
    return std::stoll(s);
  } catch (...) {
    return 0;
  }
}

// Lines a list of height h (dialog units) shows, before the screen tells better.
int estimateLines(const ControlDecl& c) {
  // Example: h 90 with a header and no line height gives (90 - 10) / 8 = 10 lines; a line height
  // of 20 gives 20 * 8 / 13 = 12 and (90 - 10) / 12 = 6. A list shorter than its header still
  // shows 1.
  int header = c.list.headerless ? 0 : 10;
  int line = c.list.lineHeight > 0 ? std::max(1, c.list.lineHeight * 8 / 13) : 8;
  return std::max(1, (c.at.h - header) / line);
}

}  // namespace

// ---- Control ----

Control& Control::tip(std::string text) { decl_.tip = std::move(text); return *this; }
Control& Control::picture(std::string p) { decl_.picture = std::move(p); return *this; }
Control& Control::colours(Colour fg, Colour bg) { decl_.fg = fg; decl_.bg = bg; return *this; }
Control& Control::flags(unsigned f) { decl_.flags = f; return *this; }
Control& Control::anchor(unsigned a) { decl_.anchors = a; return *this; }
Control& Control::parent(int id) { decl_.parent = id; return *this; }
Control& Control::value(std::string v) { decl_.value = std::move(v); return *this; }
Control& Control::choices(std::vector<std::string> e) { decl_.choices = std::move(e); return *this; }
// A control of a window goes through setRange, which stores the range and sends it only when it
// differs; one without a window only records it.
Control& Control::range(long long low, long long high, long long step) {
  if (window_) {
    window_->setRange(decl_.id, low, high, step);
  } else {
    decl_.low = low;
    decl_.high = high;
    decl_.step = step;
  }
  return *this;
}
Control& Control::alertKey(int key) { decl_.alertKeys.push_back(key); return *this; }

// The variable is captured by reference and must outlive the binding.
Control& Control::use(std::string& var) {
  return use([&var] { return var; }, [&var](const std::string& v) { var = v; });
}
Control& Control::use(int& var) {
  return use([&var] { return std::to_string(var); },
             [&var](const std::string& v) { var = static_cast<int>(toNumber(v)); });
}
Control& Control::use(long long& var) {
  return use([&var] { return std::to_string(var); },
             [&var](const std::string& v) { var = toNumber(v); });
}
// Forgetting the shown value makes the next display send the new getter's value.
Control& Control::use(std::function<std::string()> get, std::function<void(const std::string&)> set) {
  get_ = std::move(get);
  set_ = std::move(set);
  shownKnown_ = false;
  return *this;
}

Control& Control::refuse(std::function<std::string(const std::string&)> problem) {
  refuse_ = std::move(problem);
  return *this;
}

Control& Control::column(Column c) { decl_.list.columns.push_back(std::move(c)); return *this; }
Control& Control::icons(std::vector<std::string> t) { decl_.list.icons = std::move(t); return *this; }
Control& Control::lineHeight(int px) { decl_.list.lineHeight = px; return *this; }
Control& Control::pageLoaded(bool on) { decl_.list.pageLoaded = on; return *this; }
// Resetting the shown version makes the next display send the rows unless the source's version is
// 0.
Control& Control::rows(ListRows& source) {
  source_ = &source;
  shownVersion_ = 0;
  return *this;
}

// ---- Window ----

Window::Window(std::string title, std::string procedure) : id_(nextWindowId++) {
  decl_.title = std::move(title);
  decl_.procedure = std::move(procedure);
}

// Helpers are copied and the list cleared before any is told, so one that detaches itself or
// others in windowGone does not disturb the loop.
Window::~Window() {
  close();
  auto helpers = helpers_;
  helpers_.clear();
  for (WindowHelper* h : helpers) h->windowGone();
}

Window& Window::at(Rect r) { decl_.at = r; return *this; }
Window& Window::flags(unsigned f) { decl_.flags = f; return *this; }
Window& Window::font(std::string name, int size) {
  decl_.fontName = std::move(name);
  decl_.fontSize = size;
  return *this;
}
Window& Window::icon(std::string name) { decl_.icon = std::move(name); return *this; }
Window& Window::timer(int hundredths) { decl_.timer = hundredths; return *this; }
Window& Window::menus(std::vector<MenuItem> m) { decl_.menus = std::move(m); return *this; }
Window& Window::toolbar(std::vector<ToolButton> b) { decl_.toolbar = std::move(b); return *this; }
Window& Window::statusZones(std::vector<int> w) { decl_.statusZones = std::move(w); return *this; }
Window& Window::alertKey(int key) { decl_.alertKeys.push_back(key); return *this; }

Control& Window::add(Kind kind, int id, std::string text, Rect at) {
  // A zero or duplicate id throws std::logic_error; controls live behind unique_ptr so returned
  // references stay valid as more are added.
  if (id == 0 || find(id)) throw std::logic_error("control id missing or used twice: " + std::to_string(id));
  auto c = std::make_unique<Control>();
  c->window_ = this;
  c->decl_.id = id;
  c->decl_.kind = kind;
  c->decl_.text = std::move(text);
  c->decl_.at = at;
  controls_.push_back(std::move(c));
  return *controls_.back();
}

Control& Window::control(int id) {
  Control* c = find(id);
  if (!c) throw std::out_of_range("no control " + std::to_string(id) + " in window " + decl_.title);
  return *c;
}

Control* Window::find(int id) {
  for (auto& c : controls_)
    if (c->decl_.id == id) return c.get();
  return nullptr;
}

const Control* Window::find(int id) const { return const_cast<Window*>(this)->find(id); }

// Repeated calls on an open window do nothing.
void Window::open() {
  if (open_) return;
  thread_ = thisThread();
  // The declaration is rebuilt from each control's own, so settings made since the last open are
  // carried.
  decl_.controls.clear();
  for (auto& c : controls_) {
    if (c->decl_.kind == Kind::List) c->visibleLines_ = estimateLines(c->decl_);
    // A sheet opens on its first tab that is not hidden.
    if (c->decl_.kind == Kind::Sheet && !c->selectedTab_)
      for (auto& t : controls_)
        if (t->decl_.kind == Kind::Tab && t->decl_.parent == c->decl_.id && !(t->decl_.flags & CF_HIDDEN)) {
          c->selectedTab_ = t->decl_.id;
          break;
        }
    // Forgetting what was shown makes the display below send every bound value and every row set
    // whose version is not 0.
    c->shownKnown_ = false;
    c->shownVersion_ = 0;
    decl_.controls.push_back(c->decl_);
  }
  // open_ is set before display and send below, since both do nothing while it is false.
  open_ = true;
  closing_ = false;
  // The window it opens over on this thread owns it.
  const int owner = openWindows.empty() ? 0 : openWindows.back()->id_;
  menusOff_.clear();
  std::function<void(const std::vector<MenuItem>&)> collect = [&](const std::vector<MenuItem>& items) {
    for (const MenuItem& m : items) {
      // Items declared disabled are remembered so covering and uncovering the menus keeps them
      // off.
      if (m.id && m.disabled) menusOff_.push_back(m.id);
      collect(m.items);
    }
  };
  collect(decl_.menus);
  menusCovered_ = false;
  // The window it opens over loses its menus until this one closes.
  if (!openWindows.empty()) openWindows.back()->coverMenus(true);
  openWindows.push_back(this);
  // The backend gets a shared copy, so later edits to decl_ reach it only as Change records.
  backend()->open(id_, thread_, owner, std::make_shared<const WindowDecl>(decl_));
  display();
  // The timer is in hundredths: 50 puts the first tick 500 ms from now.
  nextTick_ = Clock::now() + std::chrono::milliseconds(decl_.timer * 10);
  post(EVENT_OPENWINDOW);
}

Event Window::accept() {
  if (!open_) return Event{};
  // A close event was returned by the previous call; unless keepOpen cleared the flag, this call
  // closes the window.
  if (closing_) {
    close();
    return Event{};
  }
  display();
  auto match = [this](const Event& e) {
    // Events for this window, and window-less events when it is the innermost on this thread.
    return e.window == id_ || (e.window == 0 && !openWindows.empty() && openWindows.back() == this);
  };
  for (;;) {
    std::optional<Clock::time_point> deadline;
    // Without real timers no deadline is set and ticks never come from here.
    if (decl_.timer > 0 && backend()->realTimers()) deadline = nextTick_;
    auto e = waitEvent(match, deadline);
    // An empty result means the deadline passed: the next tick is rescheduled and EVENT_TIMER
    // returned.
    if (!e) {
      nextTick_ = Clock::now() + std::chrono::milliseconds(decl_.timer * 10);
      Event tick;
      tick.code = EVENT_TIMER;
      tick.window = id_;
      return tick;
    }
    // Window-less events are stamped with this window's id before anyone sees them.
    e->window = id_;
    if (refused(*e)) continue;
    take(*e);
    // A helper that consumes the event may have changed bound state, so the screen is refreshed
    // before waiting again.
    if (takenByHelper(*e)) {
      display();
      continue;
    }
    return *e;
  }
}

void Window::take(const Event& e) {
  // Closing is deferred: the event still reaches the caller, and the next accept closes.
  if (e.code == EVENT_CLOSEWINDOW || e.code == EVENT_CLOSEDOWN) {
    closing_ = true;
    return;
  }
  Control* c = find(e.control);
  if (!c) return;
  Kind k = c->decl_.kind;
  if (e.code == EVENT_SIZED && k == Kind::List) {
    // The backend reports the real line count; 0 or less leaves the estimate.
    if (e.param > 0) c->visibleLines_ = static_cast<int>(e.param);
    return;
  }
  // Only acceptance and selection events change what the window records; for lists and sheets a
  // param of 0 or less is ignored.
  if (e.code != EVENT_ACCEPTED && e.code != EVENT_NEWSELECTION) return;
  if (k == Kind::List) {
    if (e.param > 0) c->selectedRow_ = static_cast<int>(e.param);
  } else if (k == Kind::Sheet) {
    if (e.param > 0) c->selectedTab_ = static_cast<int>(e.param);
  } else if (hasValue(k)) {
    // The accepted text becomes the shown value, so display does not send it back, and then goes
    // to the bound variable.
    c->shown_ = e.text;
    c->shownKnown_ = true;
    if (c->set_) c->set_(e.text);
  }
}

bool Window::refused(const Event& e) {
  // Only accepted value controls with a refuse check are checked; an empty problem accepts.
  if (e.code != EVENT_ACCEPTED) return false;
  Control* c = find(e.control);
  if (!c || !c->refuse_ || !hasValue(c->decl_.kind)) return false;
  std::string problem = c->refuse_(e.text);
  if (problem.empty()) return false;
  // The typed text stays in the control for the user to mend; the value held is unchanged.
  if (c->get_) {
    c->shown_ = c->get_();
    c->shownKnown_ = true;
  }
  // The event is dropped and the focus goes back to the control.
  message(problem, "Invalid Entry", Icon::Exclamation);
  select(e.control);
  return true;
}

bool Window::takenByHelper(const Event& e) {
  // Iterates a copy so helpers may attach or detach while it runs; one detached by an earlier
  // helper is skipped.
  auto helpers = helpers_;
  for (WindowHelper* h : helpers)
    if (std::find(helpers_.begin(), helpers_.end(), h) != helpers_.end() && h->takeEvent(e)) return true;
  return false;
}

// Points into the control's own declaration, which carries enable, hide and read-only changes made
// since opening.
const ControlDecl* Window::controlDecl(int id) const {
  const Control* c = find(id);
  return c ? &c->decl_ : nullptr;
}

// Nothing is stored, so a kit shown while the window is closed is lost.
void Window::showKit(int id, std::shared_ptr<const KitView> view) {
  Change ch;
  ch.what = Change::Kit;
  ch.control = id;
  ch.kit = std::move(view);
  send(std::move(ch));
}

void Window::attach(WindowHelper* helper) {
  if (std::find(helpers_.begin(), helpers_.end(), helper) == helpers_.end()) helpers_.push_back(helper);
}

void Window::detach(WindowHelper* helper) {
  helpers_.erase(std::remove(helpers_.begin(), helpers_.end(), helper), helpers_.end());
}

Window* Window::current() { return openWindows.empty() ? nullptr : openWindows.back(); }

void Window::keepOpen() { closing_ = false; }

void Window::close() {
  // Repeated calls do nothing, so the destructor can call it after an explicit close.
  if (!open_) return;
  open_ = false;
  closing_ = false;
  backend()->close(id_);
  int self = id_;
  // Queued events for it are discarded, so a reopened window starts with none.
  dropEvents([self](const Event& e) { return e.window == self; });
  const bool innermost = !openWindows.empty() && openWindows.back() == this;
  openWindows.erase(std::remove(openWindows.begin(), openWindows.end(), this), openWindows.end());
  // Only closing the innermost window uncovers the menus of the one beneath it.
  if (innermost && !openWindows.empty()) openWindows.back()->coverMenus(false);
}

void Window::coverMenus(bool covered) {
  // The frame's menus are never covered; repeating the current state sends nothing.
  if ((decl_.flags & WF_FRAME) || covered == menusCovered_) return;
  menusCovered_ = covered;
  std::function<void(const std::vector<MenuItem>&)> each = [&](const std::vector<MenuItem>& items) {
    for (const MenuItem& m : items) {
      // Standard actions (tile, cut, close ...) are the screen's own and keep working.
      if (m.id && m.items.empty() && m.standard.empty()) {
        const bool off = std::find(menusOff_.begin(), menusOff_.end(), m.id) != menusOff_.end();
        send(flagChange(Change::MenuEnabled, m.id, !covered && !off));
      }
      each(m.items);
    }
  };
  each(decl_.menus);
}

void Window::post(int code, int control, long long param) {
  Event e;
  e.code = code;
  e.window = id_;
  e.control = control;
  e.param = param;
  // Before the first open thread_ is 0 and the event goes to the calling thread.
  rt::post(thread_ ? thread_ : thisThread(), std::move(e));
}

void Window::send(Change change) {
  // Changes made while the window is closed are dropped; setters that also store into the
  // declaration keep their effect for the next open.
  if (open_) backend()->apply(id_, change);
}

void Window::display(int id) {
  if (!open_) return;
  // A full display (id 0) first lets each helper prepare; a display of one control does not.
  if (!id) {
    auto helpers = helpers_;
    for (WindowHelper* h : helpers)
      if (std::find(helpers_.begin(), helpers_.end(), h) != helpers_.end()) h->beforeDisplay();
  }
  for (auto& c : controls_) {
    if (id && c->decl_.id != id) continue;
    if (c->get_) {
      std::string v = c->get_();
      // A value is sent only when unknown or changed since it was last shown.
      if (!c->shownKnown_ || v != c->shown_) {
        c->shown_ = v;
        c->shownKnown_ = true;
        Change ch;
        ch.what = Change::Value;
        ch.control = c->decl_.id;
        ch.text = v;
        send(std::move(ch));
      }
    }
    if (c->source_ && c->source_->version() != c->shownVersion_) {
      c->shownVersion_ = c->source_->version();
      Change ch;
      ch.what = Change::Rows;
      ch.control = c->decl_.id;
      ch.rows = c->source_->snapshot();
      send(std::move(ch));
      // New rows keep the highlighted position, inside the rows there are.
      int n = static_cast<int>(c->source_->size());
      // E.g. row 7 selected and 5 rows now gives row 5; no rows gives 0.
      selectRow(c->decl_.id, std::min(c->selectedRow_, n));
    }
  }
}

void Window::select(int id) {
  Change ch;
  ch.what = Change::Focus;
  ch.control = id;
  send(std::move(ch));
}

void Window::enable(int id, bool on) {
  // The flag is stored in the declaration even before open, and the change is sent even for an id
  // with no control.
  if (Control* c = find(id)) c->decl_.flags = on ? c->decl_.flags & ~CF_DISABLED : c->decl_.flags | CF_DISABLED;
  send(flagChange(Change::Enabled, id, on));
}

void Window::hide(int id, bool hidden) {
  if (Control* c = find(id)) c->decl_.flags = hidden ? c->decl_.flags | CF_HIDDEN : c->decl_.flags & ~CF_HIDDEN;
  send(flagChange(Change::Visible, id, !hidden));
}

void Window::readOnly(int id, bool on) {
  if (Control* c = find(id)) c->decl_.flags = on ? c->decl_.flags | CF_READONLY : c->decl_.flags & ~CF_READONLY;
  send(flagChange(Change::ReadOnly, id, on));
}

void Window::setText(int id, std::string text) {
  if (Control* c = find(id)) c->decl_.text = text;
  Change ch;
  ch.what = Change::Text;
  ch.control = id;
  ch.text = std::move(text);
  send(std::move(ch));
}

void Window::setColours(int id, Colour fg, Colour bg) {
  if (Control* c = find(id)) {
    c->decl_.fg = fg;
    c->decl_.bg = bg;
  }
  Change ch;
  ch.what = Change::Colours;
  ch.control = id;
  ch.colours[0] = fg;
  ch.colours[1] = bg;
  send(std::move(ch));
}

void Window::setHeading(int listId, int column, std::string text) {
  Control* c = find(listId);
  // Columns are 1-based; an unknown list or column is ignored.
  if (!c || column < 1 || column > static_cast<int>(c->decl_.list.columns.size())) return;
  c->decl_.list.columns[column - 1].heading = text;
  Change ch;
  ch.what = Change::Text;
  ch.control = listId;
  ch.number = column;
  ch.text = std::move(text);
  send(std::move(ch));
}

void Window::setChoices(int id, std::vector<std::string> entries, std::vector<Colour> backgrounds,
                        std::vector<Colour> selectedText, std::vector<Colour> selectedBackgrounds) {
  if (Control* c = find(id)) {
    c->decl_.choices = entries;
    c->decl_.choiceColours = backgrounds;
    c->decl_.choiceSelectedFg = selectedText;
    c->decl_.choiceSelectedBg = selectedBackgrounds;
    // A value shown before its entries arrived showed no entry: it is shown again.
    c->shownKnown_ = false;
  }
  Change ch;
  ch.what = Change::Choices;
  ch.control = id;
  ch.choices = std::move(entries);
  ch.choiceColours = std::move(backgrounds);
  ch.choiceSelectedFg = std::move(selectedText);
  ch.choiceSelectedBg = std::move(selectedBackgrounds);
  send(std::move(ch));
}

void Window::busy(bool on) {
  // A nesting count: on, on, off, off sends busy at the first on and not-busy at the last off; an
  // off at depth 0 is ignored.
  if (!on && busyDepth_ == 0) return;
  busyDepth_ += on ? 1 : -1;
  if (busyDepth_ != (on ? 1 : 0)) return;  // only the first on and the last off show
  Change ch;
  ch.what = Change::Busy;
  ch.number = on ? 1 : 0;
  send(std::move(ch));
}

void Window::showScrollBar(int listId, bool on) {
  Control* c = find(listId);
  // Only lists, and only a real change, are sent.
  if (!c || c->decl_.kind != Kind::List || c->scrollBarShown_ == on) return;
  c->scrollBarShown_ = on;
  Change ch;
  ch.what = Change::ScrollBar;
  ch.control = listId;
  ch.number = on ? 1 : 0;
  send(std::move(ch));
}

bool Window::scrollBarShown(int listId) const {
  const Control* c = find(listId);
  return c && c->scrollBarShown_;
}

void Window::setProgress(int id, long long value) {
  Change ch;
  ch.what = Change::Progress;
  ch.control = id;
  ch.number = value;
  send(std::move(ch));
}

void Window::setRange(int id, long long low, long long high, long long step) {
  Control* c = find(id);
  if (!c) return;
  ControlDecl& d = c->decl_;
  if (d.low == low && d.high == high && d.step == step) return;
  d.low = low;
  d.high = high;
  d.step = step;
  Change ch;
  ch.what = Change::Range;
  ch.control = id;
  ch.number = low;
  ch.high = high;
  ch.step = step;
  send(std::move(ch));
}

void Window::setStatus(int zone, std::string text) {
  Change ch;
  ch.what = Change::Status;
  ch.control = zone;
  ch.text = std::move(text);
  send(std::move(ch));
}

void Window::setTitle(std::string title) {
  decl_.title = title;
  Change ch;
  ch.what = Change::Title;
  ch.text = std::move(title);
  send(std::move(ch));
}

void Window::setColumnWidth(int listId, int column, int width) {
  Control* c = find(listId);
  if (!c || column < 1 || column > static_cast<int>(c->decl_.list.columns.size())) return;
  c->decl_.list.columns[column - 1].width = width;
  Change ch;
  ch.what = Change::ColumnWidth;
  ch.control = listId;
  ch.number = column;
  ch.width = width;
  send(std::move(ch));
}

void Window::showWindow(bool on) {
  Change ch;
  ch.what = Change::Shown;
  ch.number = on ? 1 : 0;
  send(std::move(ch));
}

void Window::enableMenu(int item, bool on) {
  // menusOff_ is kept current even while covered, so uncovering applies the latest setting; an
  // item appears in it at most once.
  menusOff_.erase(std::remove(menusOff_.begin(), menusOff_.end(), item), menusOff_.end());
  if (!on) menusOff_.push_back(item);
  if (!menusCovered_) send(flagChange(Change::MenuEnabled, item, on));
}

void Window::setTimer(int hundredths) {
  decl_.timer = hundredths;
  // Restarts the countdown from now, e.g. 100 gives the next tick in one second.
  nextTick_ = Clock::now() + std::chrono::milliseconds(hundredths * 10);
}

void Window::selectRow(int listId, int row) {
  Control* c = find(listId);
  if (!c) return;
  // The row is stored as given, unchecked against the rows held.
  c->selectedRow_ = row;
  Change ch;
  ch.what = Change::SelectRow;
  ch.control = listId;
  ch.number = row;
  send(std::move(ch));
}

int Window::selectedRow(int listId) const {
  const Control* c = find(listId);
  return c ? c->selectedRow_ : 0;
}

int Window::visibleLines(int listId) const {
  const Control* c = find(listId);
  return c ? c->visibleLines_ : 0;
}

void Window::selectTab(int sheetId, int tabId) {
  Control* c = find(sheetId);
  if (!c) return;
  c->selectedTab_ = tabId;
  Change ch;
  ch.what = Change::Tab;
  ch.control = sheetId;
  ch.number = tabId;
  send(std::move(ch));
}

int Window::selectedTab(int sheetId) const {
  const Control* c = find(sheetId);
  return c ? c->selectedTab_ : 0;
}

std::string Window::value(int id) const {
  const Control* c = find(id);
  if (!c) return {};
  // The last shown or accepted text wins, then the bound getter, then the declared text.
  if (c->shownKnown_) return c->shown_;
  return c->get_ ? c->get_() : c->decl_.text;
}

}  // namespace rt::ui
