/*
 * Keeps the panel's headers and their tasks in memory, lets callers edit them by id, and turns
 * them into a TaskPanelView that the window's backend draws. Each edit that changes what is shown
 * sets dirty_. The beforeDisplay hook then refreshes mirrored tasks from their buttons and
 * publishes a new view if anything changed; REFRESH does the same at once. INIT must succeed with
 * a current window before anything is published, and until then REFRESH only marks the panel
 * dirty. Clicks arrive through takeEvent, are checked against visibility, expansion and disabled
 * state in click, and reach EXECUTEACTION after the window is posted a selection event.
 */
#include "kit/task_panel.h"

#include <algorithm>
#include <iostream>

#include "kit/pxp_global.h"
#include "kit/item_ids.h"
#include "runtime/core/message.h"
#include "runtime/core/text_value.h"
#include "runtime/ui/theme.h"

namespace tq {

using rt::clip;
using rt::ui::resolveColour;

namespace {
// Strips one leading tilde from a task icon name, so "~open" becomes "open". An empty string, or
// one without a leading tilde, comes back unchanged. Header icons are stored without this step.
std::string noTilde(const std::string& s) { return !s.empty() && s[0] == '~' ? s.substr(1) : s; }
}  // namespace

// random_ is seeded from std::random_device and feeds newItemId. The seven fallback values land in
// FALLBACKCOLORS in the order background, gradientFrom … misc, which USEFALLBACK reads back.
POTaskPanelClass::POTaskPanelClass() : random_(std::random_device{}()) {
  defaultColours();
  SETFALLBACKCOLORS(0xC0C0C0, 0xFF0000, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x000000, 0xFFFFFF);
}

// The qualified call runs this class's KILL, which detaches from the window if the panel is still
// attached.
POTaskPanelClass::~POTaskPanelClass() { POTaskPanelClass::KILL(); }

// Uses the same values as the last branch of SETTHEMECOLORS. Group 4 gets no c6, so its disabled
// colour equals its text colour.
void POTaskPanelClass::defaultColours() {
  SETCOLORGRP(1, 0xE6A07A, 0xE6A07A, 0xD67563, 0, 0);
  SETCOLORGRP(2, 0xB24D07, 0xB24D07, 0xC75C22, 0xFFFFFF, 0xFF8E42);
  SETCOLORGRP(3, 0xFFFFFF, 0xFFFFFF, 0xF9D5C7, 0xC75C22, 0xFF8E42);
  SETCOLORGRP(4, 0xF9E7E0, 0, 0, 0xBC3139, 0);
  SETCOLORGRP(5, 0xE8C5C0, 0, 0, 0, 0);
}

// Linear search over HEADERS. The returned pointer points into the vector, so an ADDHEADER or
// DELETEHEADER that moves elements leaves it dangling.
POTaskPanelClass::Header* POTaskPanelClass::header(std::int32_t id) {
  for (auto& h : HEADERS)
    if (h.ID == id) return &h;
  return nullptr;
}

// Besides finding the task, this records it as the task buffer (lastHeader_, lastTask_). So every
// getter or setter that finds a task also retargets the one-argument SETDISABLED,
// SETTASKFONTWEIGHT and SETJUSTIFICATION. A failed lookup leaves the buffer unchanged.
POTaskPanelClass::Task* POTaskPanelClass::task(std::int32_t headerId, std::int32_t taskId) {
  Header* h = header(headerId);
  if (!h) return nullptr;
  for (auto& t : h->TASKQUEUE)
    if (t.ID == taskId) {
      lastHeader_ = headerId;
      lastTask_ = taskId;
      return &t;
    }
  return nullptr;
}

// ---- attaching ----

void POTaskPanelClass::INIT(int control) {
  // Later calls are ignored. With no current window nothing is attached and INITED stays false, so
  // REFRESH only marks dirty until a later INIT succeeds.
  if (INITED) return;
  window_ = rt::ui::Window::current();
  if (!window_) return;
  HWND = control;
  window_->attach(this);
  ISSUBCLASSED = true;
  // Theme colours are chosen before INITED is set and REFRESH publishes, so the first view already
  // carries them.
  SETTHEMECOLORS();
  INITED = true;
  REFRESH();
}

// Detaches and clears the button controls recorded by ADDITEMMIMIC. Headers and tasks stay, so a
// later INIT shows them again.
void POTaskPanelClass::KILL() {
  if (!INITED) return;
  if (window_) window_->detach(this);
  for (auto& h : HEADERS)
    for (auto& t : h.TASKQUEUE) t.BUTTONWND = 0;
  ISSUBCLASSED = false;
  INITED = false;
}

// The default only shows a message and ignores its arguments; click calls this for every accepted
// click.
void POTaskPanelClass::EXECUTEACTION(std::int32_t, std::int32_t, int, std::int32_t) {
  rt::message("You should override the ExecuteAction-method of POTaskPanelClass");
}

// Detaches but leaves INITED and the content alone. TAKEGAINFOCUS reattaches only while INITED is
// still set and the panel is not already attached.
void POTaskPanelClass::TAKELOSEFOCUS() {
  if (ISSUBCLASSED && window_) window_->detach(this);
  ISSUBCLASSED = false;
}

void POTaskPanelClass::TAKEGAINFOCUS() {
  if (!ISSUBCLASSED && INITED && window_) {
    window_->attach(this);
    ISSUBCLASSED = true;
  }
}

// Only marks dirty; the state reaches the backend at the next beforeDisplay or REFRESH. While
// DISABLED, takeEvent consumes item clicks without acting on them.
void POTaskPanelClass::ENABLE() {
  DISABLED = false;
  dirty_ = true;
}

void POTaskPanelClass::DISABLE() {
  DISABLED = true;
  dirty_ = true;
}

// ---- content ----

std::int32_t POTaskPanelClass::ADDHEADER(const std::string& title, int style, bool expanded, const std::string& icon,
                                         int iconSize) {
  // Existing header ids are collected so newItemId, fed with random_, draws the new id against
  // them.
  std::vector<std::int32_t> used;
  for (auto& h : HEADERS) used.push_back(h.ID);
  Header h;
  h.ID = newItemId(random_, used);
  h.TITLE = clip(title);
  h.STYLE = style;
  h.ISEXPANDED = expanded;
  h.ICONNAME = clip(icon);
  h.ICONSIZES = iconSize;
  HEADERS.push_back(std::move(h));
  // The new header becomes current and NCURRTASK is cleared, so the tooltip form of ADDTASK and
  // SETVISIBLE(bool) now target this header.
  NCURRHEADER = HEADERS.back().ID;
  NCURRTASK = 0;
  dirty_ = true;
  return NCURRHEADER;
}

std::int32_t POTaskPanelClass::ADDTASK(std::int32_t headerId, const std::string& text, int control, bool mimic,
                                       const std::string& icon, bool ownIcon, std::uint32_t userData, bool separator) {
  // A header id that names no header adds nothing (the caller gets 0).
  Header* h = header(headerId);
  if (!h) return 0;
  // Ids are drawn against this header's tasks only, so the same task id can occur under two
  // headers. Tasks are always addressed by the header and task pair.
  std::vector<std::int32_t> used;
  for (auto& t : h->TASKQUEUE) used.push_back(t.ID);
  Task t;
  t.ID = newItemId(random_, used);
  t.TITLE = clip(text);
  t.ICONNAME = noTilde(clip(icon));
  t.LEFTACTIONFEQ = control;
  t.MIMICBUTTON = mimic;
  // MIMICICON is the inverse of ownIcon.
  t.MIMICICON = !ownIcon;
  t.ISSEPARATOR = separator;
  t.USERDATA = userData;
  h->TASKQUEUE.push_back(std::move(t));
  // The new task becomes both current (NCURRHEADER, NCURRTASK) and the task buffer.
  NCURRHEADER = headerId;
  NCURRTASK = h->TASKQUEUE.back().ID;
  lastHeader_ = headerId;
  lastTask_ = NCURRTASK;
  // ADDITEMMIMIC looks the task up again through task(), which sets the same buffer.
  if (mimic) ADDITEMMIMIC(headerId, NCURRTASK, control);
  dirty_ = true;
  return NCURRTASK;
}

std::int32_t POTaskPanelClass::ADDTASK(const std::string& text, int control, bool mimic, const std::string& icon,
                                       bool ownIcon, const std::string& tooltip, bool separator) {
  // Adds under NCURRHEADER with user data 0. If no header is current, or it was deleted, the inner
  // call returns 0 and the tooltip is skipped.
  std::int32_t id = ADDTASK(NCURRHEADER, text, control, mimic, icon, ownIcon, 0, separator);
  if (id && !clip(tooltip).empty()) SETTASKTOOLTIP(NCURRHEADER, id, tooltip);
  return id;
}

void POTaskPanelClass::ADDITEMMIMIC(std::int32_t headerId, std::int32_t taskId, int control) {
  if (Task* t = task(headerId, taskId)) t->BUTTONWND = control;
}

// NCURRTASK is cleared only when the ids match, whichever header is current. The task buffer and
// the wizard ids are not touched, so later lookups through them find nothing.
void POTaskPanelClass::DELETETASK(std::int32_t headerId, std::int32_t taskId) {
  Header* h = header(headerId);
  if (!h) return;
  auto& q = h->TASKQUEUE;
  q.erase(std::remove_if(q.begin(), q.end(), [&](const Task& t) { return t.ID == taskId; }), q.end());
  if (NCURRTASK == taskId) NCURRTASK = 0;
  dirty_ = true;
}

// Clears NCURRTASK even when NCURRHEADER names another header. An unknown id changes nothing, not
// even dirty_.
void POTaskPanelClass::DELETEALLTASKS(std::int32_t headerId) {
  if (Header* h = header(headerId)) {
    h->TASKQUEUE.clear();
    NCURRTASK = 0;
    dirty_ = true;
  }
}

void POTaskPanelClass::DELETEHEADER(std::int32_t headerId) {
  auto it = std::find_if(HEADERS.begin(), HEADERS.end(), [&](const Header& h) { return h.ID == headerId; });
  if (it == HEADERS.end()) return;
  HEADERS.erase(it);
  // Deleting the current header also clears the current task.
  if (NCURRHEADER == headerId) NCURRHEADER = NCURRTASK = 0;
  dirty_ = true;
}

void POTaskPanelClass::DELETEALL() {
  HEADERS.clear();
  NCURRHEADER = NCURRTASK = 0;
  dirty_ = true;
}

// ---- headers ----

#define TQ_HEADER_FIELD(SET, GET, FIELD)                                        \
  void POTaskPanelClass::SET(std::int32_t id, bool on) {                       \
    if (Header* h = header(id)) { h->FIELD = on; dirty_ = true; }              \
  }                                                                            \
  bool POTaskPanelClass::GET(std::int32_t id) {                                \
    Header* h = header(id);                                                    \
    return h && h->FIELD;                                                      \
  }
// Each line defines a setter that changes the header and marks it dirty only if the id exists, and
// a getter that returns false for an unknown id.
TQ_HEADER_FIELD(SETEXPANDED, GETEXPANDED, ISEXPANDED)
TQ_HEADER_FIELD(SETHEADERBOXED, GETHEADERBOXED, ISBOXED)
TQ_HEADER_FIELD(SETHEADERWORDWRAP, GETHEADERWORDWRAP, WORDWRAP)
TQ_HEADER_FIELD(SETDISABLEWIZARD, GETDISABLEWIZARD, DONTWIZARD)
#undef TQ_HEADER_FIELD

void POTaskPanelClass::EXPANDALL(std::int32_t except) {
  // Always-expanded and boxed headers and the excepted id are left as they are. The default except
  // of 0 exempts no header unless one has id 0. REFRESH publishes at once instead of waiting for
  // beforeDisplay.
  for (auto& h : HEADERS)
    if (!h.ISALWAYSEXPANDED && !h.ISBOXED && h.ID != except) h.ISEXPANDED = true;
  REFRESH();
}

void POTaskPanelClass::CONTRACTALL(std::int32_t except) {
  for (auto& h : HEADERS)
    if (!h.ISALWAYSEXPANDED && !h.ISBOXED && h.ID != except) h.ISEXPANDED = false;
  REFRESH();
}

void POTaskPanelClass::SETALWAYSEXPANDED(std::int32_t id, bool on) {
  if (Header* h = header(id)) {
    h->ISALWAYSEXPANDED = on;
    dirty_ = true;
  }
}

// Uses NCURRHEADER. view() reports such a header as expanded whatever its ISEXPANDED flag is.
void POTaskPanelClass::SETALWAYSEXPANDED() { SETALWAYSEXPANDED(NCURRHEADER, true); }

void POTaskPanelClass::SETHEADERFONTWEIGHT(std::int32_t id, bool bold) {
  if (Header* h = header(id)) {
    h->ISBOLD = bold;
    dirty_ = true;
  }
}

void POTaskPanelClass::SETHEADERTITLE(std::int32_t id, const std::string& text) {
  if (Header* h = header(id)) {
    h->TITLE = clip(text);
    dirty_ = true;
  }
}

// Unknown ids give an empty string, as in GETHEADERICON.
std::string POTaskPanelClass::GETHEADERTITLE(std::int32_t id) {
  Header* h = header(id);
  return h ? h->TITLE : std::string();
}

void POTaskPanelClass::SETHEADERICON(std::int32_t id, const std::string& icon) {
  if (Header* h = header(id)) {
    h->ICONNAME = clip(icon);
    dirty_ = true;
  }
}

std::string POTaskPanelClass::GETHEADERICON(std::int32_t id) {
  Header* h = header(id);
  return h ? h->ICONNAME : std::string();
}

// ---- tasks ----

void POTaskPanelClass::SETTASKTITLE(std::int32_t h, std::int32_t t, const std::string& text) {
  // All task setters and getters go through task(), so each successful call also moves the task
  // buffer.
  if (Task* p = task(h, t)) {
    p->TITLE = clip(text);
    dirty_ = true;
  }
}

std::string POTaskPanelClass::GETTASKTITLE(std::int32_t h, std::int32_t t) {
  Task* p = task(h, t);
  return p ? p->TITLE : std::string();
}

void POTaskPanelClass::SETTASKICON(std::int32_t h, std::int32_t t, const std::string& icon) {
  if (Task* p = task(h, t)) {
    // Task icons lose a leading tilde here as in ADDTASK.
    p->ICONNAME = noTilde(clip(icon));
    dirty_ = true;
  }
}

std::string POTaskPanelClass::GETTASKICON(std::int32_t h, std::int32_t t) {
  Task* p = task(h, t);
  return p ? p->ICONNAME : std::string();
}

void POTaskPanelClass::SETTASKUSERDATA(std::int32_t h, std::int32_t t, std::uint32_t data) {
  // User data is not part of the view, so no dirty mark is needed.
  if (Task* p = task(h, t)) p->USERDATA = data;
}

std::uint32_t POTaskPanelClass::GETTASKUSERDATA(std::int32_t h, std::int32_t t) {
  Task* p = task(h, t);
  return p ? p->USERDATA : 0;
}

#define TQ_TASK_FLAG(SET, GET, FIELD)                                               \
  void POTaskPanelClass::SET(std::int32_t h, std::int32_t t, bool on) {            \
    if (Task* p = task(h, t)) { p->FIELD = on; dirty_ = true; }                    \
  }                                                                                \
  bool POTaskPanelClass::GET(std::int32_t h, std::int32_t t) {                     \
    Task* p = task(h, t);                                                          \
    return p && p->FIELD;                                                          \
  }
// Same pattern as the header flags: the setter marks dirty only on a found task, and the getter
// returns false for an unknown pair.
TQ_TASK_FLAG(SETTASKMIMICICON, GETTASKMIMICICON, MIMICICON)
TQ_TASK_FLAG(SETTASKMIMICTEXT, GETTASKMIMICTEXT, MIMICTEXT)
TQ_TASK_FLAG(SETTASKMIMICTIP, GETTASKMIMICTIP, MIMICTIP)
TQ_TASK_FLAG(SETDISABLED, GETDISABLED, ISDISABLED)
#undef TQ_TASK_FLAG

void POTaskPanelClass::SETDISABLED(bool on) { SETDISABLED(lastHeader_, lastTask_, on); }

void POTaskPanelClass::SETTASKFONTWEIGHT(std::int32_t h, std::int32_t t, bool bold) {
  if (Task* p = task(h, t)) {
    p->ISBOLD = bold;
    dirty_ = true;
  }
}

// Acts on the task buffer: the task last added, or last found by any task lookup.
void POTaskPanelClass::SETTASKFONTWEIGHT(bool bold) { SETTASKFONTWEIGHT(lastHeader_, lastTask_, bold); }

void POTaskPanelClass::SETJUSTIFICATION(std::int32_t h, std::int32_t t, int value) {
  if (Task* p = task(h, t)) {
    p->JUSTIFICATION = value;
    dirty_ = true;
  }
}

void POTaskPanelClass::SETJUSTIFICATION(int value) { SETJUSTIFICATION(lastHeader_, lastTask_, value); }

void POTaskPanelClass::SETVISIBLE(std::int32_t h, std::int32_t t, bool on) {
  if (Task* p = task(h, t)) {
    p->ISVISIBLE = on;
    dirty_ = true;
  }
}

void POTaskPanelClass::SETVISIBLE(std::int32_t id, bool on) {
  if (Header* h = header(id)) {
    h->ISVISIBLE = on;
    dirty_ = true;
  }
}

// NCURRTASK is set only by ADDTASK and cleared by ADDHEADER and the deletions. So right after
// ADDHEADER this shows or hides the header itself.
void POTaskPanelClass::SETVISIBLE(bool on) {
  if (NCURRTASK > 0)
    SETVISIBLE(NCURRHEADER, NCURRTASK, on);
  else
    SETVISIBLE(NCURRHEADER, on);
}

bool POTaskPanelClass::GETVISIBLE(std::int32_t h, std::int32_t t) {
  Task* p = task(h, t);
  return p && p->ISVISIBLE;
}

bool POTaskPanelClass::GETVISIBLE(std::int32_t id) {
  Header* h = header(id);
  return h && h->ISVISIBLE;
}

void POTaskPanelClass::SETTASKTOOLTIP(std::int32_t h, std::int32_t t, const std::string& text) {
  if (Task* p = task(h, t)) {
    // Keeps at most 511 characters: a 600-character tip is cut to its first 511.
    p->TOOLTIP = clip(text).substr(0, 511);
    dirty_ = true;
  }
}

std::string POTaskPanelClass::GETTASKTOOLTIP(std::int32_t h, std::int32_t t) {
  Task* p = task(h, t);
  return p ? p->TOOLTIP : std::string();
}

// Task id 0 addresses the header and copies only title, icon and visibility. The header's icon
// keeps any leading tilde.
void POTaskPanelClass::SETTASKINFO(std::int32_t h, std::int32_t t, const PTP_TASKINFO& info) {
  if (!t) {
    if (Header* p = header(h)) {
      p->TITLE = clip(info.TITLE);
      p->ICONNAME = clip(info.ICONNAME);
      p->ISVISIBLE = info.ISVISIBLE;
      dirty_ = true;
    }
    return;
  }
  // For a task, info's ID, ISEXPANDED and TOOLTIP are ignored.
  if (Task* p = task(h, t)) {
    p->TITLE = clip(info.TITLE);
    p->ICONNAME = noTilde(clip(info.ICONNAME));
    p->ISVISIBLE = info.ISVISIBLE;
    p->LEFTACTIONFEQ = info.LEFTACTIONFEQ;
    p->JUSTIFICATION = info.JUSTIFICATION;
    p->ISDISABLED = info.ISDISABLED;
    p->ISBOLD = info.ISBOLD;
    dirty_ = true;
  }
}

// Unknown ids return the default record: empty strings and all flags false. ID stays 0 in every
// case.
PTP_TASKINFO POTaskPanelClass::GETTASKINFO(std::int32_t h, std::int32_t t) {
  PTP_TASKINFO info;
  if (!t) {
    if (Header* p = header(h)) {
      info.TITLE = p->TITLE;
      info.ICONNAME = p->ICONNAME;
      info.ISVISIBLE = p->ISVISIBLE;
      info.ISEXPANDED = p->ISEXPANDED;
    }
    return info;
  }
  if (Task* p = task(h, t)) {
    info.TITLE = p->TITLE;
    info.ICONNAME = p->ICONNAME;
    info.ISVISIBLE = p->ISVISIBLE;
    info.LEFTACTIONFEQ = p->LEFTACTIONFEQ;
    info.JUSTIFICATION = p->JUSTIFICATION;
    info.ISDISABLED = p->ISDISABLED;
    info.ISBOLD = p->ISBOLD;
  }
  return info;
}

// ---- look ----

void POTaskPanelClass::SETFONT(const std::string& face, std::optional<int> size) {
  // Without a size the current FONTSIZE is kept.
  if (size) FONTSIZE = *size;
  FONTNAME = clip(face);
  dirty_ = true;
}

// APPNAME is not part of the view, so nothing is marked dirty.
void POTaskPanelClass::SETAPPNAME(const std::string& name) { APPNAME = clip(name); }

void POTaskPanelClass::SETMARGINS(int left, int top, std::optional<int> right, std::optional<int> bottom) {
  NLEFTMARGIN = left;
  NTOPMARGIN = top;
  // Right defaults to left, and bottom keeps its current value. SETMARGINS(8, 4) gives left 8, top
  // 4, right 8 and an unchanged bottom.
  NRIGHTMARGIN = right ? *right : left;
  if (bottom) NBOTTOMMARGIN = *bottom;
  dirty_ = true;
}

void POTaskPanelClass::SETTOOLTIPMODE(int mode) {
  // Values outside 0 to 2 become 0, so 3 or -1 gives 0, and view() then sends empty tooltips.
  TOOLTIPMODE = mode >= 0 && mode <= 2 ? mode : 0;
  dirty_ = true;
}

// Marks nothing dirty. The style takes effect at the next SETACTIVEWIZARDTASK.
void POTaskPanelClass::SETWIZARDSTYLE(const std::string& activeIcon, const std::string& inactiveIcon, bool bold) {
  WIZARDSTYLE.ACTIVEICON = clip(activeIcon);
  WIZARDSTYLE.INACTIVEICON = clip(inactiveIcon);
  WIZARDSTYLE.BOLD = bold;
}

void POTaskPanelClass::SETACTIVEWIZARDTASK(std::int32_t headerId, std::int32_t taskId) {
  // With an empty ACTIVEICON, icons are never touched and only boldness follows the wizard.
  bool activeIcon = !WIZARDSTYLE.ACTIVEICON.empty();
  // With a previous wizard task, only that task is reset. On the first call, with an active icon
  // set, every task outside DONTWIZARD headers gets the inactive icon, so all start alike.
  if (WIZARDLASTTASKID) {
    if (Task* old = task(WIZARDLASTHEADERID, WIZARDLASTTASKID)) {
      if (WIZARDSTYLE.BOLD) old->ISBOLD = false;
      if (activeIcon) old->ICONNAME = WIZARDSTYLE.INACTIVEICON;
    }
  } else if (activeIcon) {
    for (auto& h : HEADERS)
      if (!h.DONTWIZARD)
        for (auto& t : h.TASKQUEUE) t.ICONNAME = WIZARDSTYLE.INACTIVEICON;
  }
  // Cleared before the lookup, so an unknown target leaves no task active.
  WIZARDLASTHEADERID = WIZARDLASTTASKID = 0;
  if (Task* t = task(headerId, taskId)) {
    WIZARDLASTHEADERID = headerId;
    WIZARDLASTTASKID = taskId;
    if (WIZARDSTYLE.BOLD) t->ISBOLD = true;
    if (activeIcon) t->ICONNAME = WIZARDSTYLE.ACTIVEICON;
  }
  dirty_ = true;
}

// Resets the look of the active task but keeps the WIZARDLAST ids. view() still reports them, and
// the next SETACTIVEWIZARDTASK resets that one task instead of all tasks.
void POTaskPanelClass::CLEARACTIVEWIZARDTASK() {
  if (Task* t = task(WIZARDLASTHEADERID, WIZARDLASTTASKID)) {
    if (WIZARDSTYLE.BOLD) t->ISBOLD = false;
    if (!WIZARDSTYLE.ACTIVEICON.empty()) t->ICONNAME = WIZARDSTYLE.INACTIVEICON;
    dirty_ = true;
  }
}

void POTaskPanelClass::MAKETASKVISIBLE(std::int32_t headerId, std::int32_t taskId) {
  Header* h = header(headerId);
  // Refused for an unknown or collapsed header, or an unknown task. Task 0 asks for the header
  // itself.
  if (!h || !h->ISEXPANDED || (taskId && !task(headerId, taskId))) return;
  showHeader_ = headerId;
  showTask_ = taskId;
  // Changes on each accepted call, so two requests for the same pair still give different views.
  ++showSerial_;
  dirty_ = true;
}

// ---- colours ----

std::int32_t POTaskPanelClass::RGB(int red, int green, int blue) { return PXPGlobalClass::RGB(red, green, blue); }

void POTaskPanelClass::SETCOLORGRP(int group, std::int32_t c1, std::int32_t c2, std::int32_t c3, std::int32_t c4,
                                   std::int32_t c5, std::optional<std::int32_t> c6) {
  // Group numbers outside 1 to 5 are ignored. Each colour passes through resolveColour.
  ColourGroup* g = nullptr;
  switch (group) {
    case 1: g = &COLORSCHEMA.PANEL; break;
    case 2: g = &COLORSCHEMA.HEADERS; break;
    case 3: g = &COLORSCHEMA.HEADERS2; break;
    case 4: g = &COLORSCHEMA.TASKS; break;
    case 5: g = &COLORSCHEMA.SEPARATORS; break;
    default: return;
  }
  g->background = resolveColour(c1);
  g->gradientFrom = resolveColour(c2);
  // Separators take only background and gradientFrom.
  if (group == 5) {
    dirty_ = true;
    return;
  }
  g->gradientTo = resolveColour(c3);
  // The panel group (1) gets no text or hover colour.
  if (group >= 2) {
    g->text = resolveColour(c4);
    g->hovered = resolveColour(c5);
  }
  // Only tasks have a disabled colour; without c6 it copies the text colour just set.
  if (group == 4) g->disabled = c6 ? resolveColour(*c6) : g->text;
  dirty_ = true;
}

void POTaskPanelClass::SETFALLBACKCOLORS(std::int32_t f1, std::int32_t f2, std::int32_t f3, std::int32_t f4,
                                         std::int32_t f5, std::int32_t f6, std::int32_t f7) {
  FALLBACKCOLORS = {f1, f2, f3, f4, f5, f6, f7};
}

void POTaskPanelClass::USEFALLBACK() {
  // Maps the seven fallback slots onto groups 1 to 4 and leaves group 5 alone. With the
  // constructor's values, group 2 gets background 0xFF0000 and 0xFFFFFF for its other four
  // colours. Group 4 gets background 0x000000 with text and disabled 0xFFFFFF.
  const ColourGroup& f = FALLBACKCOLORS;
  NOGRADIENT = true;
  SETCOLORGRP(1, f.background, 0, 0, 0, 0);
  SETCOLORGRP(2, f.gradientFrom, f.gradientTo, f.gradientTo, f.gradientTo, f.gradientTo);
  SETCOLORGRP(3, f.text, f.hovered, f.hovered, f.hovered, 0);
  SETCOLORGRP(4, f.disabled, f.misc, 0, f.misc, 0);
}

void POTaskPanelClass::SETPXP(PXPGlobalClass* theme) {
  PPXP = theme;
  // Reads the theme's ISLUNACOLORSACTIVE once, now. Colours are not reapplied here; SETTHEMECOLORS
  // does that.
  USETHEMECOLORS = theme && theme->ISLUNACOLORSACTIVE();
  dirty_ = true;
}

void POTaskPanelClass::SETTHEMECOLORS() {
  // Without PPXP nothing changes, so a panel whose SETPXP comes after INIT keeps defaultColours
  // until this runs again.
  if (!PPXP) return;
  // Taken before group 4 is rewritten, so with OVERRIDEDISABLETHEMECOLORS every tasks() call keeps
  // the caller's disabled colour. Otherwise disabled follows the task text.
  std::int32_t disabled = COLORSCHEMA.TASKS.disabled;
  auto tasks = [&](std::int32_t background, std::int32_t text) {
    SETCOLORGRP(4, background, 0, 0, text, 0, OVERRIDEDISABLETHEMECOLORS ? disabled : text);
  };
  SETCOLORGRP(1, -1, -1, -1, 0, 0);
  SETCOLORGRP(2, 0xACB5B5, 0xACB5B5, 0xACB5B5, 0x3D3D3F, 0x7C7E7E);
  SETCOLORGRP(3, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x3D3D3F, 0x7C7E7E);
  tasks(0xFFFFFF, 0);
  SETCOLORGRP(5, 0xACA6A6, 0, 0, 0, 0);
  // The neutral set above stays unless a theme is active and USETHEMECOLORS is set.
  if (!PPXP->ISTHEMEACTIVE() || !USETHEMECOLORS) return;
  std::string file, scheme;
  PPXP->GETCURRENTTHEMENAME(256, file, 256, scheme);
  // Only a theme file whose name contains "Luna.msstyles" switches by scheme. Any scheme other
  // than the two named gets the same values as defaultColours.
  if (file.find("Luna.msstyles") == std::string::npos) return;
  if (scheme == "HomeStead") {
    SETCOLORGRP(1, 0xBCD9D3, 0xBCD9D3, 0x88B9AF, 0, 0);
    SETCOLORGRP(2, 0xECFCFF, 0xECFCFF, 0xB8E7E0, 0xFFFFFF, 0xB8E7E0);
    SETCOLORGRP(3, 0xFFFFFF, 0xFFFFFF, 0xF9D5C7, 0x2D6656, 0x1D9272);
    tasks(0xECF6F6, 0x2D6656);
    SETCOLORGRP(5, 0x2D6656, 0, 0, 0, 0);
  } else if (scheme == "Metallic") {
    SETCOLORGRP(1, 0xD4C8C4, 0xD4C8C4, 0xC8B3B1, 0, 0);
    SETCOLORGRP(2, 0xE0D7D6, 0xFFFFFF, 0xE0D7D6, 0xFFFFFF, 0xE6E6E6);
    SETCOLORGRP(3, 0xFFFFFF, 0xFFFFFF, 0xF9D5C7, 0x3D3D3F, 0x7C7E7E);
    tasks(0xF5F1F0, 0x3D3D3F);
    SETCOLORGRP(5, 0x747C7E, 0, 0, 0, 0);
  } else {
    SETCOLORGRP(1, 0xE6A07A, 0xE6A07A, 0xD67563, 0, 0);
    SETCOLORGRP(2, 0xB24D07, 0xB24D07, 0xC75C22, 0xFFFFFF, 0xFF8E42);
    SETCOLORGRP(3, 0xFFFFFF, 0xFFFFFF, 0xF9D5C7, 0xC75C22, 0xFF8E42);
    tasks(0xF9E7E0, 0xBC3139);
    SETCOLORGRP(5, 0xE8C5C0, 0, 0, 0, 0);
  }
}

// ---- showing ----

bool POTaskPanelClass::mimicStep() {
  // Runs only while the panel's window is the current one. It returns whether any mirrored field
  // changed, which beforeDisplay uses to decide on publishing.
  if (!window_ || rt::ui::Window::current() != window_) return false;
  bool changed = false;
  // Writes only on a difference, so changed reports real changes only.
  auto set = [&](auto& field, const auto& value) {
    if (field != value) {
      field = value;
      changed = true;
    }
  };
  for (auto& h : HEADERS)
    for (auto& t : h.TASKQUEUE) {
      if (!t.MIMICBUTTON) continue;
      const rt::ui::ControlDecl* b = window_->controlDecl(t.LEFTACTIONFEQ);
      if (!b) continue;
      // The title is copied only with MIMICTEXT; visibility and the disabled state are always
      // copied.
      if (t.MIMICTEXT) set(t.TITLE, b->text);
      set(t.ISVISIBLE, !(b->flags & rt::ui::CF_HIDDEN));
      set(t.ISDISABLED, (b->flags & rt::ui::CF_DISABLED) != 0);
      // Tests the ISVISIBLE just updated, so a hidden button's tip is not copied.
      if (t.MIMICTIP && t.ISVISIBLE) set(t.TOOLTIP, b->tip);
    }
  return changed;
}

std::shared_ptr<const rt::ui::TaskPanelView> POTaskPanelClass::view() const {
  // A fresh snapshot is built on each call by copying every field, so later edits do not reach a
  // view already handed out.
  auto v = std::make_shared<rt::ui::TaskPanelView>();
  for (auto& h : HEADERS) {
    rt::ui::PanelHeader ph;
    ph.id = h.ID;
    ph.title = h.TITLE;
    ph.icon = h.ICONNAME;
    ph.visible = h.ISVISIBLE;
    ph.bold = h.ISBOLD;
    // An always-expanded header is reported as expanded whatever its own flag is.
    ph.expanded = h.ISEXPANDED || h.ISALWAYSEXPANDED;
    ph.alwaysExpanded = h.ISALWAYSEXPANDED;
    ph.boxed = h.ISBOXED;
    ph.wordWrap = h.WORDWRAP;
    ph.style = h.STYLE;
    ph.iconSize = h.ICONSIZES;
    for (auto& t : h.TASKQUEUE) {
      rt::ui::PanelTask pt;
      pt.id = t.ID;
      pt.title = t.TITLE;
      pt.icon = t.ICONNAME;
      // With TOOLTIPMODE 0 every task goes out without a tooltip.
      pt.tooltip = TOOLTIPMODE ? t.TOOLTIP : std::string();
      pt.visible = t.ISVISIBLE;
      pt.disabled = t.ISDISABLED;
      pt.bold = t.ISBOLD;
      pt.separator = t.ISSEPARATOR;
      pt.mimic = t.MIMICBUTTON;
      pt.justification = t.JUSTIFICATION;
      ph.tasks.push_back(std::move(pt));
    }
    v->headers.push_back(std::move(ph));
  }
  v->panel = COLORSCHEMA.PANEL;
  v->headersStrong = COLORSCHEMA.HEADERS;
  v->headersLight = COLORSCHEMA.HEADERS2;
  v->tasks = COLORSCHEMA.TASKS;
  v->separators = COLORSCHEMA.SEPARATORS;
  v->fontName = FONTNAME;
  v->fontSize = FONTSIZE;
  v->topMargin = NTOPMARGIN;
  v->leftMargin = NLEFTMARGIN;
  v->rightMargin = NRIGHTMARGIN;
  v->bottomMargin = NBOTTOMMARGIN;
  v->taskSpacing = NTASKSPACING;
  v->defaultTaskMargin = DEFTASKMARGIN;
  v->headerHeight = NHDRHEIGHT;
  v->gradients = !NOGRADIENT;
  // Set whenever a theme object is given, whether or not its colours are used.
  v->themedGlyphs = PPXP != nullptr;
  v->wordWrap = WORDWRAP;
  v->disabled = DISABLED;
  v->tooltipMode = TOOLTIPMODE;
  v->tooltipMaxWidth = TOOLTIPMAXWIDTH;
  v->wizardHeader = WIZARDLASTHEADERID;
  v->wizardTask = WIZARDLASTTASKID;
  v->showHeader = showHeader_;
  v->showTask = showTask_;
  v->showSerial = showSerial_;
  return v;
}

void POTaskPanelClass::publish() {
  // dirty_ is cleared first. shown_ keeps the last view built, even when there is no window to
  // give it to.
  dirty_ = false;
  shown_ = view();
  if (window_) window_->showKit(HWND, shown_);
}

void POTaskPanelClass::REFRESH() {
  // Before INIT, or after windowGone, only marks dirty, so the next publish after attaching
  // carries the content.
  if (!INITED || !window_) {
    dirty_ = true;
    return;
  }
  mimicStep();
  publish();
  // Reset after every successful REFRESH, so SETACTIVEHEADER lasts only until the next one.
  ACTIVEHEADERID = 0;
}

void POTaskPanelClass::beforeDisplay() {
  // mimicStep runs first on each call, so mirrored buttons are followed even when the panel is
  // already dirty.
  if (mimicStep() || dirty_) publish();
}

// Writes at most 2048 characters to std::clog, one line per call.
void POTaskPanelClass::ODS(const std::string& text) { std::clog << text.substr(0, 2048) << '\n'; }

// ---- clicks ----

bool POTaskPanelClass::takeEvent(const rt::Event& e) {
  // Every item click on HWND is claimed, even while DISABLED, so it is consumed without action
  // then. Text "2" means button 2; anything else means button 1.
  if (e.code != rt::ui::EVENT_ITEMCLICKED || e.control != HWND) return false;
  if (!DISABLED) click(rt::ui::itemHeader(e.param), rt::ui::itemTask(e.param), e.text == "2" ? 2 : 1);
  return true;
}

// Unknown or hidden headers, and calls after windowGone, are ignored.
void POTaskPanelClass::click(std::int32_t headerId, std::int32_t taskId, int button) {
  Header* h = header(headerId);
  if (!h || !h->ISVISIBLE || !window_) return;
  if (!taskId) {
    // Clicks on always-expanded or boxed headers do nothing. Otherwise EXECUTEACTION gets the
    // header's current ISEXPANDED flag, because click itself never toggles it.
    if (h->ISALWAYSEXPANDED || h->ISBOXED) return;
    window_->post(rt::EVENT_NEWSELECTION);
    EXECUTEACTION(headerId, 0, 1, h->ISEXPANDED);
    REFRESH();
    return;
  }
  // Tasks under a collapsed header cannot be clicked.
  if (!h->ISEXPANDED && !h->ISALWAYSEXPANDED) return;
  Task* t = task(headerId, taskId);
  if (!t || !t->ISVISIBLE || t->ISDISABLED) return;
  std::int32_t control = t->LEFTACTIONFEQ;
  bool dontWizard = h->DONTWIZARD;
  // Only button 1 presses the mirrored button and advances the wizard. Both buttons post
  // NEWSELECTION and call EXECUTEACTION with kind 1.
  if (button == 1) {
    if (t->MIMICBUTTON) window_->post(rt::EVENT_ACCEPTED, control);
    if (WIZARDMODE && !dontWizard) SETACTIVEWIZARDTASK(headerId, taskId);
  }
  window_->post(rt::EVENT_NEWSELECTION);
  EXECUTEACTION(headerId, taskId, 1, control);
  // Publishes whatever the override changed at once.
  REFRESH();
}

}  // namespace tq
