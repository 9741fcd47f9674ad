/*
 * Lets a test run procedure threads against headless windows and check what they show. The
 * constructor installs one shared HeadlessBackend as both window backend and message presenter,
 * and every read takes a copy of its window records by window id. Each action first applies a
 * Change to the backend where it needs one, then posts an Event to the window's own thread through
 * send, which settles until the other threads are idle. Answers to messages, pop-ups and file
 * dialogs go to the backend and settle the same way. The destructor releases what is pending,
 * uninstalls the backend and joins ended threads.
 */
#include "runtime/ui/test_driver.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/core/thread.h"
#include "runtime/ui/kit_view.h"

namespace rt::ui {

namespace {
// Leaves out the calling thread, which runs the test and so is never idle while settle waits;
// waiting on it would always time out.
std::vector<int> otherRunningThreads() {
  auto threads = runningThreads();
  int self = thisThread();
  threads.erase(std::remove(threads.begin(), threads.end(), self), threads.end());
  return threads;
}
}  // namespace

// One object serves as both backend and presenter, so windows and message boxes are recorded in
// the same place.
TestDriver::TestDriver() : backend_(std::make_shared<HeadlessBackend>()) {
  setBackend(backend_);
  setMessagePresenter(backend_);
}

// Pending work is released while backend_ is still installed; then presenter and backend are
// cleared in the reverse of the order the constructor set them.
TestDriver::~TestDriver() {
  backend_->releaseAll();
  setMessagePresenter(nullptr);
  setBackend(nullptr);
  // The test's procedures that have returned are gone before the next test
  // or the end of the process.
  joinEndedThreads();
}

void TestDriver::settle(std::chrono::milliseconds timeout) {
  // The deadline is fixed once, so all rounds share one timeout: if a first round takes 300 ms of
  // 10000, the next gets about 9700.
  auto until = Clock::now() + timeout;
  for (;;) {
    auto threads = otherRunningThreads();
    // The cast truncates, so less than a millisecond left counts as 0 and throws.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0 || !waitIdle(threads, left))
      throw std::runtime_error("procedure threads did not become idle");
    // A thread may have started another before going idle: look again.
    if (otherRunningThreads() == threads) return;
  }
}

int TestDriver::window(std::string_view title) const {
  // Id 0 means nothing found; among windows of one title the highest id wins.
  int found = 0;
  for (auto& w : backend_->windows())
    if (w.title == title) found = std::max(found, w.id);
  if (!found) {
    std::string open;
    // Each open title is quoted in the message, e.g. no window "Edit"; open: "Main" "List".
    for (auto& t : titles()) open += " \"" + t + "\"";
    throw std::runtime_error("no window \"" + std::string(title) + "\"; open:" + open);
  }
  return found;
}

bool TestDriver::hasWindow(std::string_view title) const {
  for (auto& w : backend_->windows())
    if (w.title == title) return true;
  return false;
}

size_t TestDriver::openedCount(std::string_view title) const {
  size_t n = 0;
  for (auto& t : backend_->openedTitles())
    if (t == title) ++n;
  return n;
}

bool TestDriver::wasOpenedBefore(std::string_view first, std::string_view second) const {
  // The first title in the opened record that matches either name decides: with opened A, B, A,
  // wasOpenedBefore("B", "A") is false. When neither appears the answer is false.
  for (auto& t : backend_->openedTitles()) {
    if (t == first) return true;
    if (t == second) return false;
  }
  return false;
}

std::vector<std::string> TestDriver::titles() const {
  std::vector<std::string> out;
  for (auto& w : backend_->windows()) out.push_back(w.title);
  return out;
}

// Returns by value, so the result does not change when the backend records later changes.
WindowState TestDriver::state(int window) const {
  for (auto& w : backend_->windows())
    if (w.id == window) return w;
  throw std::runtime_error("window " + std::to_string(window) + " is not open");
}

// Every control accessor below goes through here and throws for an unknown control, naming the
// window's title.
ControlState TestDriver::control(int window, int control) const {
  auto w = state(window);
  auto it = w.controls.find(control);
  if (it == w.controls.end())
    throw std::runtime_error("no control " + std::to_string(control) + " in \"" + w.title + "\"");
  return it->second;
}

std::string TestDriver::read(int window, int c) const { return control(window, c).value; }
bool TestDriver::enabled(int window, int c) const { return control(window, c).enabled; }
bool TestDriver::visible(int window, int c) const {
  // Called only so that an unknown control throws before visibility is looked up.
  control(window, c);
  return state(window).visibleWithParents(c);
}

std::vector<Row> TestDriver::rows(int window, int list) const {
  auto c = control(window, list);
  // A control with no rows pointer reads as an empty list.
  return c.rows ? *c.rows : std::vector<Row>{};
}

std::string TestDriver::cell(int window, int list, int row, int column) const {
  auto r = rows(window, list);
  // Rows are 1-based and a bad row throws, but a column past a shorter row gives an empty string:
  // with two cells, column 3 is "".
  if (row < 1 || row > static_cast<int>(r.size())) throw std::out_of_range("no such row");
  auto& cells = r[row - 1].cells;
  if (column < 1 || column > static_cast<int>(cells.size())) return {};
  return cells[column - 1].text;
}

int TestDriver::selectedRow(int window, int list) const { return control(window, list).selectedRow; }

std::string TestDriver::heading(int window, int list, int column) const {
  auto c = control(window, list);
  // Columns come from the control's declaration, not from the row cells, and a bad column throws.
  if (column < 1 || column > static_cast<int>(c.decl.list.columns.size())) throw std::out_of_range("no such column");
  return c.decl.list.columns[column - 1].heading;
}

Colour TestDriver::background(int window, int id) const { return control(window, id).bg; }

std::string TestDriver::status(int window, int zone) const {
  auto w = state(window);
  auto it = w.status.find(zone);
  // An unset zone reads as empty rather than throwing.
  return it == w.status.end() ? std::string() : it->second;
}

void TestDriver::send(int window, Event e) {
  // Looking the window up first makes a closed window throw before anything is posted.
  auto w = state(window);
  e.window = window;
  post(w.thread, std::move(e));
  // Settling here means every action that goes through send returns only once the threads are
  // idle.
  settle();
}

namespace {
Event event(int code, int control, long long param = 0, std::string text = {}) {
  Event e;
  e.code = code;
  e.control = control;
  e.param = param;
  e.text = std::move(text);
  return e;
}
}  // namespace

void TestDriver::type(int window, int c, std::string text) {
  auto s = control(window, c);
  // Unlike chooseValue, read-only controls are refused too.
  if (!s.enabled || !visible(window, c) || s.readOnly)
    throw std::runtime_error("control " + std::to_string(c) + " does not take typing");
  Change ch;
  ch.what = Change::Value;
  ch.control = c;
  ch.text = text;
  // The value is applied before the event is posted, so the procedure reading the control while
  // handling EVENT_ACCEPTED sees the new text; the text also travels in the event.
  backend_->apply(window, ch);
  send(window, event(EVENT_ACCEPTED, c, 0, std::move(text)));
}

void TestDriver::press(int window, int c) {
  auto w = state(window);
  auto it = w.controls.find(c);
  if (it != w.controls.end() && (!it->second.enabled || !w.visibleWithParents(c)))
    throw std::runtime_error("control " + std::to_string(c) + " cannot be pressed");
  // Only a menu entry recorded as disabled throws; an id that is neither a known control nor a
  // menu entry is still posted.
  auto menu = w.menuEnabled.find(c);
  if (it == w.controls.end() && menu != w.menuEnabled.end() && !menu->second)
    throw std::runtime_error("menu item " + std::to_string(c) + " is disabled");
  send(window, event(EVENT_ACCEPTED, c));
}

// Check boxes take the value "1" or "0" and so share chooseValue's checks.
void TestDriver::check(int window, int c, bool on) { chooseValue(window, c, on ? "1" : "0"); }

void TestDriver::chooseValue(int window, int c, std::string value) {
  auto s = control(window, c);
  if (!s.enabled || !visible(window, c)) throw std::runtime_error("control " + std::to_string(c) + " is not usable");
  Change ch;
  ch.what = Change::Value;
  ch.control = c;
  ch.text = value;
  backend_->apply(window, ch);
  send(window, event(EVENT_ACCEPTED, c, 0, std::move(value)));
}

void TestDriver::chooseRow(int window, int list, int row) {
  // Neither enabled, visibility nor row range is checked; the backend receives the row as given
  // and the event carries it as param.
  Change ch;
  ch.what = Change::SelectRow;
  ch.control = list;
  ch.number = row;
  backend_->apply(window, ch);
  send(window, event(EVENT_NEWSELECTION, list, row));
}

void TestDriver::openRow(int window, int list, int row) {
  Change ch;
  ch.what = Change::SelectRow;
  ch.control = list;
  ch.number = row;
  backend_->apply(window, ch);
  // The same selection change as chooseRow, but EVENT_ACCEPTED marks it as an opening.
  send(window, event(EVENT_ACCEPTED, list, row));
}

void TestDriver::chooseTab(int window, int sheet, int tab) {
  // The tab id is looked up as a control of the window, so an unknown tab throws as well.
  if (!visible(window, tab)) throw std::runtime_error("tab " + std::to_string(tab) + " is hidden");
  Change ch;
  ch.what = Change::Tab;
  ch.control = sheet;
  ch.number = tab;
  backend_->apply(window, ch);
  send(window, event(EVENT_NEWSELECTION, sheet, tab));
}

void TestDriver::clickHeading(int window, int list, int column) {
  send(window, event(EVENT_HEADERPRESSED, list, column));
}

void TestDriver::scroll(int window, int list, int code, long long position) {
  send(window, event(code, list, position));
}

void TestDriver::pressKey(int window, int c, int key) { send(window, event(EVENT_ALERTKEY, c, key)); }
void TestDriver::clickItem(int window, int c, long header, long task, int button) {
  // Header and task are narrowed to 32 bits for itemParam; button 2 sends "2" and any other value
  // "1".
  send(window, event(EVENT_ITEMCLICKED, c, itemParam(static_cast<std::int32_t>(header), static_cast<std::int32_t>(task)),
                     button == 2 ? "2" : "1"));
}

std::shared_ptr<const KitView> TestDriver::kit(int window, int c) const { return control(window, c).kit; }

void TestDriver::tick(int window) { send(window, event(EVENT_TIMER, 0)); }
ToolbarState TestDriver::toolbar(int window) const { return toolbarState(window); }

void TestDriver::focus(int window, int c) {
  // Only checks that the control exists; no event is posted and nothing settles.
  control(window, c);
  Change ch;
  ch.what = Change::Focus;
  ch.control = c;
  backend_->apply(window, ch);
}

int TestDriver::focused(int window) const {
  // The first focused control in the map's order wins.
  for (auto& [id, c] : state(window).controls)
    if (c.focused) return id;
  return 0;
}

void TestDriver::pressToolbar(int window, int button) {
  // The window's focused control goes with the press; settling follows only a press that was
  // taken.
  if (!pressToolbarButton(window, button, focused(window)))
    throw std::runtime_error("toolbar button " + std::to_string(button) + " is disabled for window " +
                             std::to_string(window));
  settle();
}

void TestDriver::closeWindow(int window) { send(window, event(EVENT_CLOSEWINDOW, 0)); }
void TestDriver::postEvent(int window, Event e) { send(window, std::move(e)); }

std::vector<MessageBox> TestDriver::pendingMessages() const { return backend_->pending(); }
std::vector<MessageBox> TestDriver::shownMessages() const { return backend_->shown(); }

void TestDriver::answer(std::string_view text, unsigned button) {
  if (!backend_->answer(text, button)) {
    std::string waiting;
    // Lists every waiting text so a misspelt answer shows what was there.
    for (auto& m : backend_->pending()) waiting += " \"" + m.text + "\"";
    throw std::runtime_error("no message \"" + std::string(text) + "\" is waiting; waiting:" + waiting);
  }
  // The answered thread runs on, so the driver waits for idle before returning.
  settle();
}

void TestDriver::answerInAdvance(std::string text, unsigned button) {
  // Only recorded; no thread is waiting yet, so nothing settles.
  backend_->answerInAdvance(std::move(text), button);
}

std::optional<std::string> TestDriver::pendingPopup() const { return backend_->pendingPopup(); }

void TestDriver::answerPopup(int item) {
  if (!backend_->answerPopup(item)) throw std::runtime_error("no pop-up menu is waiting");
  settle();
}

void TestDriver::answerFontInAdvance(std::optional<FontChoice> font) { backend_->answerFontInAdvance(std::move(font)); }
void TestDriver::answerColourInAdvance(std::optional<Colour> colour) { backend_->answerColourInAdvance(colour); }

void TestDriver::answerFile(std::optional<std::string> path) {
  if (!backend_->answerFile(std::move(path))) throw std::runtime_error("no file dialog is waiting");
  settle();
}

}  // namespace rt::ui
