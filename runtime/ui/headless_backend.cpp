/*
 * Keeps windows as data and makes message boxes, file dialogs and pop-up menus wait for a test
 * driver. open builds a WindowState from the declaration, apply folds each Change into it, and
 * close drops it. A waiting prompt puts a shared PendingPrompt on prompts_, enters an IdleScope
 * and waits on answered_ under mutex_. answer, answerFile, answerPopup or releaseAll then set its
 * result, end that thread's idle scope, remove it and wake all waiters. Font and colour dialogs
 * never wait; they take the oldest queued answer.
 */
#include "runtime/ui/headless_backend.h"

#include <algorithm>

#include "runtime/core/event.h"
#include "runtime/core/thread.h"

namespace rt::ui {

namespace {
// The button releaseAll gives a box: its declared default, else 1 when it has captions of its own,
// else the lowest power of two up to BUTTON_HELP set in buttons (buttons 0x6 gives 0x2), else
// BUTTON_OK.
unsigned defaultButton(const MessageBox& box) {
  if (box.defaultButton) return box.defaultButton;
  if (!box.captions.empty()) return 1;
  for (unsigned b = 1; b <= BUTTON_HELP; b <<= 1)
    if (box.buttons & b) return b;
  return BUTTON_OK;
}
}  // namespace

void HeadlessBackend::open(int window, int thread, int owner, std::shared_ptr<const WindowDecl> decl) {
  WindowState w;
  w.id = window;
  w.thread = thread;
  w.owner = owner;
  w.title = decl->title;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The title is recorded under its own lock before the window state exists, so openedTitles
    // keeps it after close.
    opened_.push_back(decl->title);
  }
  for (auto& c : decl->controls) {
    ControlState s;
    s.decl = c;
    s.enabled = !(c.flags & CF_DISABLED);
    s.visible = !(c.flags & CF_HIDDEN);
    s.readOnly = c.flags & CF_READONLY;
    s.fg = c.fg;
    s.bg = c.bg;
    // Lists and sheets start with an empty value; every other kind starts with its declared text.
    if (c.kind != Kind::List && c.kind != Kind::Sheet) s.value = c.text;
    w.controls[c.id] = std::move(s);
  }
  // A sheet opens on its first tab that is not hidden.
  for (auto& c : decl->controls)
    if (c.kind == Kind::Tab && !(c.flags & CF_HIDDEN) && w.controls.count(c.parent) &&
        !w.controls[c.parent].selectedTab)
      w.controls[c.parent].selectedTab = c.id;
  // The state is built without the lock and published in one step; reopening an id replaces the
  // old state.
  w.decl = std::move(decl);
  std::lock_guard<std::mutex> lock(mutex_);
  windows_[window] = std::move(w);
}

void HeadlessBackend::apply(int window, const Change& ch) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto wi = windows_.find(window);
  // Changes to a window that is not open are dropped.
  if (wi == windows_.end()) return;
  WindowState& w = wi->second;
  // Window-level changes are applied here and return; the rest need the control named by
  // ch.control, and an unknown control ignores them.
  switch (ch.what) {
    case Change::Status: w.status[ch.control] = ch.text; return;
    case Change::Title: w.title = ch.text; return;
    case Change::Shown: w.shown = ch.number != 0; return;
    case Change::Busy:
      // busyTimes counts only rises from not busy: Busy 1, 1, 0, 1 gives 2.
      if (ch.number && !w.busy) ++w.busyTimes;
      w.busy = ch.number != 0;
      return;
    case Change::MenuEnabled: w.menuEnabled[ch.control] = ch.number != 0; return;
    default: break;
  }
  auto ci = w.controls.find(ch.control);
  if (ci == w.controls.end()) return;
  ControlState& c = ci->second;
  switch (ch.what) {
    case Change::Value: c.value = ch.text; break;
    case Change::Text:
      // A number from 1 to the column count renames that list column (2 renames columns[1]); 0 or
      // an out-of-range number changes the control's own text.
      if (ch.number > 0 && ch.number <= static_cast<long long>(c.decl.list.columns.size()))
        c.decl.list.columns[ch.number - 1].heading = ch.text;
      else
        c.decl.text = ch.text;
      // The shown value follows the text only when number is 0 and only for the kinds listed, so
      // an out-of-range column number changes decl.text but leaves the value.
      if (c.decl.kind != Kind::List && c.decl.kind != Kind::Sheet && !ch.number &&
          (c.decl.kind == Kind::Prompt || c.decl.kind == Kind::String || c.decl.kind == Kind::Button ||
           c.decl.kind == Kind::Check || c.decl.kind == Kind::Radio || c.decl.kind == Kind::Group ||
           c.decl.kind == Kind::Tab || c.decl.kind == Kind::Panel))
        c.value = ch.text;
      break;
    case Change::ColumnWidth:
      if (ch.number > 0 && ch.number <= static_cast<long long>(c.decl.list.columns.size()))
        c.decl.list.columns[ch.number - 1].width = ch.width;
      break;
    case Change::Enabled: c.enabled = ch.number != 0; break;
    case Change::Visible: c.visible = ch.number != 0; break;
    case Change::ReadOnly: c.readOnly = ch.number != 0; break;
    case Change::Colours: c.fg = ch.colours[0]; c.bg = ch.colours[1]; break;
    case Change::Focus:
      // Focus is exclusive: every control in the window loses it before this one gains it.
      for (auto& [id, other] : w.controls) other.focused = false;
      c.focused = true;
      break;
    case Change::Rows: c.rows = ch.rows; break;
    case Change::SelectRow: c.selectedRow = static_cast<int>(ch.number); break;
    case Change::Choices:
      c.decl.choices = ch.choices;
      c.decl.choiceColours = ch.choiceColours;
      c.decl.choiceSelectedFg = ch.choiceSelectedFg;
      c.decl.choiceSelectedBg = ch.choiceSelectedBg;
      break;
    case Change::ScrollBar: c.scrollBar = ch.number != 0; break;
    case Change::Tab: c.selectedTab = static_cast<int>(ch.number); break;
    case Change::Progress: c.progress = ch.number; break;
    case Change::Range:
      c.decl.low = ch.number;
      c.decl.high = ch.high;
      c.decl.step = ch.step;
      break;
    case Change::Kit: c.kit = ch.kit; break;
    case Change::TextSelection:
      // number packs the selection, anchor in the high 32 bits and caret in the low 32:
      // 0x0000000500000009 gives anchor 5, caret 9.
      c.anchor = static_cast<size_t>(static_cast<unsigned long long>(ch.number) >> 32);
      c.caret = static_cast<size_t>(ch.number & 0xFFFFFFFF);
      break;
    default: break;
  }
}

bool WindowState::visibleWithParents(int control) const {
  // Walks up through decl.parent until id 0; an id not in this window, or reaching 16 steps, ends
  // the walk as visible.
  for (int id = control, depth = 0; id && depth < 16; ++depth) {
    auto it = controls.find(id);
    if (it == controls.end()) return true;
    if (!it->second.visible) return false;
    id = it->second.decl.parent;
  }
  return true;
}

void HeadlessBackend::close(int window) {
  std::lock_guard<std::mutex> lock(mutex_);
  windows_.erase(window);
}

unsigned HeadlessBackend::present(const MessageBox& box) {
  auto prompt = std::make_shared<PendingPrompt>();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Every box is recorded in shown_, whether answered in advance or not.
    shown_.push_back(box);
    // An answer given in advance for this exact text is used once and returned without waiting;
    // with several for one text, one of them is taken.
    auto it = advance_.find(box.text);
    if (it != advance_.end()) {
      unsigned b = it->second;
      advance_.erase(it);
      return b;
    }
    prompt->thread = thisThread();
    prompt->box = box;
    prompts_.push_back(prompt);
  }
  // The lock is released before the idle scope starts and taken again to wait. The predicate on
  // answered means a reply that comes in between is not missed, and the shared_ptr keeps the
  // prompt alive after the answering side erases it.
  IdleScope idle;
  std::unique_lock<std::mutex> lock(mutex_);
  answered_.wait(lock, [&] { return prompt->answered; });
  return prompt->button;
}

std::optional<std::string> HeadlessBackend::chooseFile(const FileRequest& request) {
  auto prompt = std::make_shared<PendingPrompt>();
  prompt->thread = thisThread();
  prompt->isFile = true;
  prompt->file = request;
  prompt->box.title = request.title;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    prompts_.push_back(prompt);
  }
  IdleScope idle;
  std::unique_lock<std::mutex> lock(mutex_);
  answered_.wait(lock, [&] { return prompt->answered; });
  return prompt->fileAnswer;
}

std::optional<FontChoice> HeadlessBackend::chooseFont(const std::string&, const FontChoice&) {
  std::lock_guard<std::mutex> lock(mutex_);
  // An empty queue answers as cancelled; each queued answer, a nullopt one too, is used once,
  // oldest first.
  if (fontAnswers_.empty()) return std::nullopt;
  auto answer = fontAnswers_.front();
  fontAnswers_.erase(fontAnswers_.begin());
  return answer;
}

std::optional<Colour> HeadlessBackend::chooseColour(const std::string&, Colour) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (colourAnswers_.empty()) return std::nullopt;
  auto answer = colourAnswers_.front();
  colourAnswers_.erase(colourAnswers_.begin());
  return answer;
}

void HeadlessBackend::answerFontInAdvance(std::optional<FontChoice> font) {
  std::lock_guard<std::mutex> lock(mutex_);
  fontAnswers_.push_back(std::move(font));
}

void HeadlessBackend::answerColourInAdvance(std::optional<Colour> colour) {
  std::lock_guard<std::mutex> lock(mutex_);
  colourAnswers_.push_back(colour);
}

int HeadlessBackend::popup(const std::string& menu) {
  auto prompt = std::make_shared<PendingPrompt>();
  prompt->thread = thisThread();
  prompt->isPopup = true;
  prompt->menu = menu;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    prompts_.push_back(prompt);
  }
  IdleScope idle;
  std::unique_lock<std::mutex> lock(mutex_);
  answered_.wait(lock, [&] { return prompt->answered; });
  return int(prompt->button);
}

bool HeadlessBackend::answerPopup(int item) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Only the oldest waiting pop-up is answered; message boxes and file dialogs are skipped.
  for (auto it = prompts_.begin(); it != prompts_.end(); ++it) {
    if (!(*it)->isPopup) continue;
    (*it)->button = unsigned(item < 0 ? 0 : item);
    (*it)->answered = true;
    // Ends the waiter's idle scope from the answering thread, before notify_all wakes it.
    detail::endIdleScope((*it)->thread);
    prompts_.erase(it);
    answered_.notify_all();
    return true;
  }
  return false;
}

std::optional<std::string> HeadlessBackend::pendingPopup() const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& p : prompts_)
    if (p->isPopup) return p->menu;
  return std::nullopt;
}

void HeadlessBackend::answerInAdvance(std::string text, unsigned button) {
  std::lock_guard<std::mutex> lock(mutex_);
  advance_.emplace(std::move(text), button);
}

bool HeadlessBackend::answer(std::string_view text, unsigned button) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = prompts_.begin(); it != prompts_.end(); ++it) {
    // The first waiting message box whose text matches exactly is answered; file dialogs and
    // pop-ups never match.
    if ((*it)->isFile || (*it)->isPopup || (*it)->box.text != text) continue;
    (*it)->button = button;
    (*it)->answered = true;
    detail::endIdleScope((*it)->thread);
    prompts_.erase(it);
    answered_.notify_all();
    return true;
  }
  return false;
}

bool HeadlessBackend::answerFile(std::optional<std::string> path) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = prompts_.begin(); it != prompts_.end(); ++it) {
    if (!(*it)->isFile) continue;
    (*it)->fileAnswer = std::move(path);
    (*it)->answered = true;
    detail::endIdleScope((*it)->thread);
    prompts_.erase(it);
    answered_.notify_all();
    return true;
  }
  return false;
}

void HeadlessBackend::releaseAll() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& p : prompts_) {
    // File dialogs and pop-ups get 0, and a file dialog's fileAnswer stays empty, so it returns as
    // cancelled; message boxes get defaultButton.
    p->button = p->isFile || p->isPopup ? 0 : defaultButton(p->box);
    p->answered = true;
    detail::endIdleScope(p->thread);
  }
  prompts_.clear();
  answered_.notify_all();
}

std::vector<WindowState> HeadlessBackend::windows() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<WindowState> out;
  // Copies under the lock, in window id order.
  for (auto& [id, w] : windows_) out.push_back(w);
  return out;
}

std::vector<MessageBox> HeadlessBackend::shown() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return shown_;
}

std::vector<MessageBox> HeadlessBackend::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<MessageBox> out;
  for (auto& p : prompts_)
    if (!p->isFile && !p->isPopup) out.push_back(p->box);
  return out;
}

}  // namespace rt::ui

namespace rt::ui {
std::vector<std::string> HeadlessBackend::openedTitles() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return opened_;
}
}  // namespace rt::ui
