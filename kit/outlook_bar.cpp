/*
 * Keeps the bar's headers in HEADERS, each owning its TASKQUEUE, and turns them, with the colour
 * groups and settings, into an OutlookBarView snapshot that the attached window shows. Setters
 * either publish at once through REFRESH or only set dirty_. In the second case beforeDisplay
 * publishes later, and it also publishes when a mirrored button's enabled state has changed.
 * Lookups through header and task move NCURRHEADER and the task buffer, which the overloads
 * without ids act on. Clicks from the window enter takeEvent and end in one EXECUTEACTION call.
 */
#include "kit/outlook_bar.h"

#include <algorithm>
#include <iostream>

#include "kit/item_ids.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/text_value.h"
#include "runtime/ui/theme.h"

namespace tq {

using rt::clip;
using rt::ui::resolveColour;

// Seeding from std::random_device gives new ids each run; scheme 1 fills the colour groups before
// INIT.
POOutlookBarClass::POOutlookBarClass() : random_(std::random_device{}()) {
  TASKFONTNAME = FONTNAME;
  SETCOLORSCHEME(1);
}

POOutlookBarClass::~POOutlookBarClass() { KILL(); }

// Finding a header also makes it current, so even getters retarget the id-less overloads; an
// unknown id returns null and leaves NCURRHEADER unchanged.
POOutlookBarClass::Header* POOutlookBarClass::header(std::int32_t id) {
  for (auto& h : HEADERS)
    if (h.ID == id) {
      NCURRHEADER = id;
      return &h;
    }
  return nullptr;
}

// A match records header and task in lastHeader_ and lastTask_, used by SETTASKFONTWEIGHT(bool);
// task ids are only unique within their header.
POOutlookBarClass::Task* POOutlookBarClass::task(std::int32_t headerId, std::int32_t taskId) {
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

void POOutlookBarClass::INIT(int control, int style, bool innerBorder, bool outerBorder, bool frame) {
  STYLE = style;
  INNERBORDER = innerBorder;
  OUTERBORDER = outerBorder;
  BORDER = frame;
  SCROLLPOS = 1;
  ROWSPACING = 5;
  SCROLLACTIVE = false;
  window_ = rt::ui::Window::current();
  // Without a current window the bar stays unattached with INITED false, and REFRESH then only
  // marks it dirty.
  if (!window_) return;
  HWND = control;
  window_->attach(this);
  INITED = true;
  // The theme hook runs before the first REFRESH, so its colours are in the first published view.
  SETTHEMECOLORS();
  REFRESH();
}

void POOutlookBarClass::KILL() {
  if (window_) window_->detach(this);
  window_ = nullptr;
  // Tasks keep MIMICBUTTON; only BUTTONWND is cleared, and ADDITEMMIMIC sets it again.
  for (auto& h : HEADERS)
    for (auto& t : h.TASKQUEUE) t.BUTTONWND = 0;
  INITED = false;
}

void POOutlookBarClass::EXECUTEACTION(std::int32_t, std::int32_t, int, std::int32_t) {
  rt::message("You should override the ExecuteAction-method of the POOutlookBarClass");
}

// ---- content ----

std::int32_t POOutlookBarClass::ADDHEADER(const std::string& title, const std::string& icon, int alignment,
                                          std::optional<int> rowSpacing, int iconSize) {
  // newItemId keeps drawing from 1..2147483647 until it hits an id no other header has.
  std::vector<std::int32_t> used;
  for (auto& h : HEADERS) used.push_back(h.ID);
  Header h;
  h.ID = newItemId(random_, used);
  h.TITLE = clip(title);
  h.ICONNAME = clip(icon);
  // Only the first header added starts expanded.
  h.ISEXPANDED = HEADERS.empty();
  h.ALIGNMENT = alignment;
  // Without rowSpacing the bar's current ROWSPACING is taken: 0 before INIT, 5 after it.
  h.ROWSPACING = rowSpacing ? *rowSpacing : ROWSPACING;
  h.ICONSIZE = iconSize;
  HEADERS.push_back(std::move(h));
  // The new header becomes current with no current task, so the ADDTASK overload without a header
  // id fills it.
  NCURRHEADER = HEADERS.back().ID;
  NCURRTASK = 0;
  dirty_ = true;
  return NCURRHEADER;
}

std::int32_t POOutlookBarClass::ADDTASK(std::int32_t headerId, const std::string& text, int control, bool mimic,
                                        const std::string& icon, bool keepOwnIcon, std::uint32_t,
                                        const std::string& tooltip) {
  // A header id that names no header adds nothing and answers 0.
  Header* h = header(headerId);
  if (!h) return 0;
  std::vector<std::int32_t> used;
  // Uniqueness is checked within this header only, so two headers can hold tasks with the same id.
  for (auto& t : h->TASKQUEUE) used.push_back(t.ID);
  Task t;
  t.ID = newItemId(random_, used);
  t.TITLE = clip(text);
  t.ICONNAME = clip(icon);
  // Tooltips are capped at 511 characters, here and in SETTASKTOOLTIP.
  t.TOOLTIP = clip(tooltip).substr(0, 511);
  t.LEFTACTIONFEQ = control;
  t.MIMICBUTTON = mimic;
  t.DONTMIMICICON = keepOwnIcon;
  h->TASKQUEUE.push_back(std::move(t));
  NCURRTASK = h->TASKQUEUE.back().ID;
  lastHeader_ = headerId;
  lastTask_ = NCURRTASK;
  if (mimic) ADDITEMMIMIC(headerId, NCURRTASK, control);
  dirty_ = true;
  return NCURRTASK;
}

std::int32_t POOutlookBarClass::ADDTASK(const std::string& text, int control, bool mimic, const std::string& icon,
                                        bool keepOwnIcon, const std::string& tooltip) {
  // Adds to the current header, which any lookup through header() may have moved since ADDHEADER;
  // user data is 0.
  return ADDTASK(NCURRHEADER, text, control, mimic, icon, keepOwnIcon, 0, tooltip);
}

void POOutlookBarClass::ADDITEMMIMIC(std::int32_t headerId, std::int32_t taskId, int control) {
  if (Task* t = task(headerId, taskId)) t->BUTTONWND = control;
}

void POOutlookBarClass::DELETETASK(std::int32_t headerId, std::int32_t taskId) {
  Header* h = header(headerId);
  if (!h) return;
  auto& q = h->TASKQUEUE;
  // Removes every task with that id; an unknown id removes nothing but still refreshes.
  q.erase(std::remove_if(q.begin(), q.end(), [&](const Task& t) { return t.ID == taskId; }), q.end());
  if (NCURRTASK == taskId) NCURRTASK = 0;
  SCROLLACTIVE = false;
  REFRESH();
}

void POOutlookBarClass::DELETEHEADER(std::int32_t headerId) {
  auto it = std::find_if(HEADERS.begin(), HEADERS.end(), [&](const Header& h) { return h.ID == headerId; });
  if (it == HEADERS.end()) return;
  HEADERS.erase(it);
  // Deleting the current header clears both current ids, so id-less overloads find nothing until a
  // lookup sets a header again.
  if (NCURRHEADER == headerId) NCURRHEADER = NCURRTASK = 0;
  SCROLLACTIVE = false;
  REFRESH();
}

// ---- headers and tasks ----

void POOutlookBarClass::SETEXPANDED(std::int32_t headerId, bool on) {
  if (!header(headerId)) return;
  // Collapsing all first keeps at most one header expanded; with on false none is.
  for (auto& h : HEADERS) h.ISEXPANDED = false;
  header(headerId)->ISEXPANDED = on;
  dirty_ = true;
}

bool POOutlookBarClass::GETEXPANDED(std::int32_t headerId) {
  Header* h = header(headerId);
  return h && h->ISEXPANDED;
}

void POOutlookBarClass::SETVISIBLE(std::int32_t headerId, bool on) {
  if (Header* h = header(headerId)) {
    h->ISVISIBLE = on;
    SCROLLACTIVE = false;
    REFRESH();
  }
}

void POOutlookBarClass::SETVISIBLE(std::int32_t h, std::int32_t t, bool on) {
  if (Task* p = task(h, t)) {
    p->ISVISIBLE = on;
    SCROLLACTIVE = false;
    dirty_ = true;
  }
}

void POOutlookBarClass::SETVISIBLE(bool on) {
  // A current task id of 0 or less targets the current header itself.
  if (NCURRTASK <= 0)
    SETVISIBLE(NCURRHEADER, on);
  else
    SETVISIBLE(NCURRHEADER, NCURRTASK, on);
}

void POOutlookBarClass::SETENABLED(std::int32_t h, std::int32_t t, bool on) {
  if (Task* p = task(h, t)) {
    p->ISENABLED = on;
    dirty_ = true;
  }
}

void POOutlookBarClass::SETENABLED(std::int32_t headerId, bool on) {
  if (Header* h = header(headerId)) {
    for (auto& t : h->TASKQUEUE) t.ISENABLED = on;
    dirty_ = true;
  }
}

// With NCURRTASK 0 nothing changes, because item ids start at 1 and no task matches.
void POOutlookBarClass::SETENABLED(bool on) { SETENABLED(NCURRHEADER, NCURRTASK, on); }

void POOutlookBarClass::SETTITLE(std::int32_t h, std::int32_t t, const std::string& text) {
  // Task id 0 means the header; dirty_ is set even when the id names nothing.
  if (!t) {
    if (Header* p = header(h)) p->TITLE = clip(text);
  } else if (Task* p = task(h, t)) {
    p->TITLE = clip(text);
  }
  dirty_ = true;
}

std::string POOutlookBarClass::GETTITLE(std::int32_t h, std::int32_t t) {
  if (!t) {
    Header* p = header(h);
    return p ? p->TITLE : std::string();
  }
  Task* p = task(h, t);
  return p ? p->TITLE : std::string();
}

void POOutlookBarClass::SETTASKTITLE(std::int32_t h, std::int32_t t, const std::string& text) {
  // Task id 0 does nothing here, whereas SETTITLE would retitle the header.
  if (t) SETTITLE(h, t, text);
}

std::string POOutlookBarClass::GETTASKTITLE(std::int32_t h, std::int32_t t) { return t ? GETTITLE(h, t) : std::string(); }

void POOutlookBarClass::SETHEADERICON(std::int32_t h, const std::string& icon) {
  if (Header* p = header(h)) {
    p->ICONNAME = clip(icon);
    dirty_ = true;
  }
}

std::string POOutlookBarClass::GETHEADERICON(std::int32_t h) {
  Header* p = header(h);
  return p ? p->ICONNAME : std::string();
}

void POOutlookBarClass::SETICON(std::int32_t h, std::int32_t t, const std::string& icon, const std::string& disabled) {
  // An empty name leaves the stored one, so either icon can change alone; both empty returns
  // before any lookup moves the current header.
  if (clip(icon).empty() && clip(disabled).empty()) return;
  if (Task* p = task(h, t)) {
    if (!clip(icon).empty()) p->ICONNAME = clip(icon);
    if (!clip(disabled).empty()) p->DISABLEDICONNAME = clip(disabled);
    dirty_ = true;
  }
}

void POOutlookBarClass::SETICON(const std::string& icon, const std::string& disabled) {
  SETICON(NCURRHEADER, NCURRTASK, icon, disabled);
}

void POOutlookBarClass::SETTASKUSERDATA(std::int32_t h, std::int32_t t, std::uint32_t data) {
  if (Task* p = task(h, t)) p->USERDATA = data;
}

std::uint32_t POOutlookBarClass::GETTASKUSERDATA(std::int32_t h, std::int32_t t) {
  Task* p = task(h, t);
  return p ? p->USERDATA : 0;
}

void POOutlookBarClass::SETTASKTOOLTIP(std::int32_t h, std::int32_t t, const std::string& text) {
  if (Task* p = task(h, t)) {
    p->TOOLTIP = clip(text).substr(0, 511);
    dirty_ = true;
  }
}

std::string POOutlookBarClass::GETTASKTOOLTIP(std::int32_t h, std::int32_t t) {
  Task* p = task(h, t);
  return p ? p->TOOLTIP : std::string();
}

void POOutlookBarClass::SETTASKINFO(std::int32_t h, std::int32_t t, const POB_TASKINFO& info) {
  // Task id 0 copies title, icon and visibility to the header; a task also takes LEFTACTIONFEQ.
  // ISENABLED and SMALLICONS are not read.
  if (!t) {
    if (Header* p = header(h)) {
      p->TITLE = clip(info.TITLE);
      p->ICONNAME = clip(info.ICONNAME);
      p->ISVISIBLE = info.ISVISIBLE;
    }
  } else if (Task* p = task(h, t)) {
    p->TITLE = clip(info.TITLE);
    p->ICONNAME = clip(info.ICONNAME);
    p->ISVISIBLE = info.ISVISIBLE;
    p->LEFTACTIONFEQ = info.LEFTACTIONFEQ;
  }
  dirty_ = true;
}

POB_TASKINFO POOutlookBarClass::GETTASKINFO(std::int32_t h, std::int32_t t) {
  POB_TASKINFO info;
  if (!t) {
    // ISENABLED and SMALLICONS come back false, a header's LEFTACTIONFEQ 0; an unknown id yields
    // the default record with ID 0.
    if (Header* p = header(h)) info = {p->ID, p->TITLE, p->ISVISIBLE, false, p->ICONNAME, false, 0};
  } else if (Task* p = task(h, t)) {
    info = {p->ID, p->TITLE, p->ISVISIBLE, false, p->ICONNAME, false, p->LEFTACTIONFEQ};
  }
  return info;
}

void POOutlookBarClass::SETWIZARDMODE(std::int32_t h, bool on) {
  if (Header* p = header(h)) {
    p->ISWIZARD = on;
    dirty_ = true;
  }
}

bool POOutlookBarClass::GETWIZARDMODE(std::int32_t h) {
  Header* p = header(h);
  return p && p->ISWIZARD;
}

void POOutlookBarClass::SETACTIVEWIZARDTASK(std::int32_t headerId, std::int32_t taskId) {
  Header* h = header(headerId);
  if (!h) return;
  // The previous wizard task loses bold first; a taskId naming no task only unbolds, and
  // WIZARDLASTTASKID keeps the old id.
  if (h->WIZARDLASTTASKID)
    for (auto& t : h->TASKQUEUE)
      if (t.ID == h->WIZARDLASTTASKID) t.ISBOLD = false;
  for (auto& t : h->TASKQUEUE)
    if (t.ID == taskId) {
      h->WIZARDLASTTASKID = taskId;
      t.ISBOLD = true;
    }
  dirty_ = true;
}

void POOutlookBarClass::SETTASKFONTWEIGHT(std::int32_t h, std::int32_t t, bool bold) {
  if (Task* p = task(h, t)) {
    p->ISBOLD = bold;
    dirty_ = true;
  }
}

// Acts on the task last found by task() or added by ADDTASK, not on NCURRTASK.
void POOutlookBarClass::SETTASKFONTWEIGHT(bool bold) { SETTASKFONTWEIGHT(lastHeader_, lastTask_, bold); }

void POOutlookBarClass::LOADEXPANDED(const std::string& entry, const std::string& iniFile) {
  // A title is stored instead of an id because ids are drawn anew each run.
  std::string title = rt::getIni("OutlookBar", entry, "", iniFile);
  bool known = std::any_of(HEADERS.begin(), HEADERS.end(), [&](const Header& h) { return h.TITLE == title; });
  // A title matching no header leaves expansion as it was; if several headers share the title,
  // each is expanded.
  if (known)
    for (auto& h : HEADERS) h.ISEXPANDED = h.TITLE == title;
  // Set even when nothing matched, so SAVEEXPANDED writes from now on.
  LOADEDFROMINI = true;
  REFRESH();
}

void POOutlookBarClass::SAVEEXPANDED(const std::string& entry, const std::string& iniFile) {
  if (!LOADEDFROMINI) return;
  // Written when no header is expanded; read back, it matches only a header titled "0".
  std::string title = "0";
  for (auto& h : HEADERS)
    if (h.ISEXPANDED) {
      title = h.TITLE;
      break;
    }
  rt::putIni("OutlookBar", entry, title, iniFile);
}

// ---- settings ----

void POOutlookBarClass::SETSTYLE(int style) {
  STYLE = style;
  SCROLLACTIVE = false;
  REFRESH();
}

void POOutlookBarClass::SETHEADERHEIGHT(int pixels) {
  HDRHEIGHT = pixels;
  REFRESH();
}

int POOutlookBarClass::GETHEADERHEIGHT() {
  Header* h = header(NCURRHEADER);
  if (!h) return 0;
  // Example: ICONSIZE 32, ROWSPACING 5 and a font under 32 pixels give 32 + 5 + 5 = 42. HDRHEIGHT
  // is not used.
  return std::max(POINTSTOPIXELS(FONTSIZE, false), h->ICONSIZE) + h->ROWSPACING + 5;
}

void POOutlookBarClass::SETFONT(const std::string& face) {
  // Header faces are cut to 254 characters, task faces to 32, the application name to 255.
  FONTNAME = clip(face).substr(0, 254);
  dirty_ = true;
}

void POOutlookBarClass::SETTASKFONT(const std::string& face) {
  TASKFONTNAME = clip(face).substr(0, 32);
  dirty_ = true;
}

void POOutlookBarClass::SETAPPNAME(const std::string& name) { APPNAME = clip(name).substr(0, 255); }

void POOutlookBarClass::SETTOOLTIPMODE(int mode) {
  if (mode < 0 || mode > 2) {
    TOOLTIPMODE = 0;  // stored, nothing else changes
    return;
  }
  // Mode 0 makes view() send empty tooltips; the texts stay stored in the tasks.
  TOOLTIPMODE = mode;
  dirty_ = true;
}

void POOutlookBarClass::SETTOOLTIPMAXWIDTH(int width) {
  TOOLTIPMAXWIDTH = width;
  dirty_ = true;
}

int POOutlookBarClass::POINTSTOPIXELS(int points, bool negative) {
  int px = rt::ui::barPointsToPixels(points);
  return negative ? -px : px;
}

void POOutlookBarClass::ODS(const std::string& text) { std::clog << text.substr(0, 2048) << '\n'; }

// ---- colours ----

void POOutlookBarClass::SETBACKGROUNDCOLORS(std::int32_t solid, std::int32_t from, std::int32_t to) {
  CPANEL.background = resolveColour(solid);
  CPANEL.gradientFrom = resolveColour(from);
  CPANEL.gradientTo = resolveColour(to);
  dirty_ = true;
}

void POOutlookBarClass::SETHEADERCOLORS(std::int32_t background, std::int32_t from, std::int32_t to,
                                        std::int32_t text, std::int32_t border) {
  CHEADERS.background = resolveColour(background);
  CHEADERS.gradientFrom = resolveColour(from);
  CHEADERS.gradientTo = resolveColour(to);
  CHEADERS.text = resolveColour(text);
  CHEADERS.misc = resolveColour(border);
  dirty_ = true;
}

void POOutlookBarClass::SETHOVEREDHEADERCOLORS(std::int32_t background, std::int32_t from, std::int32_t to,
                                               std::int32_t text, std::int32_t border) {
  CHEADERSHOVERED.background = resolveColour(background);
  CHEADERSHOVERED.gradientFrom = resolveColour(from);
  CHEADERSHOVERED.gradientTo = resolveColour(to);
  CHEADERSHOVERED.text = resolveColour(text);
  CHEADERSHOVERED.misc = resolveColour(border);
  dirty_ = true;
}

void POOutlookBarClass::SETHEADERBORDERCOLORS(std::int32_t light, std::int32_t outerShadow,
                                              std::int32_t innerShadow, std::int32_t hover) {
  // Light goes to gradientFrom, outer shadow to background, inner shadow to gradientTo and hover
  // to text.
  CHEADERBORDERS.gradientFrom = resolveColour(light);
  CHEADERBORDERS.background = resolveColour(outerShadow);
  CHEADERBORDERS.gradientTo = resolveColour(innerShadow);
  CHEADERBORDERS.text = resolveColour(hover);
  dirty_ = true;
}

void POOutlookBarClass::SETTASKCOLORS(std::int32_t text, std::int32_t hovered, std::int32_t disabled,
                                      std::int32_t hoverFill, std::int32_t hoverOutline) {
  // The hover fill is kept in background and the hover outline in gradientFrom.
  CTASKS.text = resolveColour(text);
  CTASKS.hovered = resolveColour(hovered);
  CTASKS.disabled = resolveColour(disabled);
  CTASKS.background = resolveColour(hoverFill);
  CTASKS.gradientFrom = resolveColour(hoverOutline);
  dirty_ = true;
}

void POOutlookBarClass::SETBORDERCOLORS(std::int32_t light, std::int32_t dark, std::int32_t band) {
  // Stored as given, without resolveColour as the other colour setters use.
  CBORDERS.gradientFrom = light;
  CBORDERS.gradientTo = dark;
  CBORDERS.background = band;
  dirty_ = true;
}

void POOutlookBarClass::SETCOLORSCHEME(int scheme) {
  using namespace rt::ui;
  auto sys = [](int n) { return systemColour(n); };
  switch (scheme) {
    case 1:
      // RGB puts red in the low byte: RGB(204, 204, 204) = 204 + 204·256 + 204·65536 = 0xCCCCCC.
      SETHEADERCOLORS(sys(COLOR_BTNFACE), 0xFFFFFF, RGB(204, 204, 204), 0, RGB(129, 128, 124));
      SETHOVEREDHEADERCOLORS(RGB(184, 189, 211), RGB(184, 189, 211), RGB(185, 188, 207), 0, RGB(129, 128, 124));
      SETHEADERBORDERCOLORS(sys(COLOR_WINDOW), sys(COLOR_APPWORKSPACE), sys(COLOR_ACTIVEBORDER), sys(COLOR_WINDOWTEXT));
      SETTASKCOLORS(0, 0, 0x888888, 0xDFBFBF, 0x08000000);
      SETBACKGROUNDCOLORS(sys(COLOR_BTNFACE), 0xFFFFFF, RGB(204, 204, 204));
      break;
    case 2:
      SETHEADERCOLORS(RGB(134, 172, 228), RGB(204, 228, 252), RGB(134, 172, 228), 0, RGB(26, 76, 167));
      SETHOVEREDHEADERCOLORS(RGB(251, 179, 90), RGB(251, 244, 146), RGB(251, 179, 90), 0, RGB(26, 76, 167));
      SETHEADERBORDERCOLORS(0xFFDDDD, RGB(70, 108, 164), RGB(110, 148, 202), 0);
      SETTASKCOLORS(0, 0, 0x888888, 0xDFBFBF, 0x08000000);
      SETBACKGROUNDCOLORS(sys(COLOR_BTNFACE), RGB(204, 228, 252), RGB(134, 172, 228));
      break;
    case 3:
      SETHEADERCOLORS(static_cast<std::int32_t>(0x8000000F), 0xFFFFFF, static_cast<std::int32_t>(0x8000000F), 0,
                      0xC0C0C0);
      SETHOVEREDHEADERCOLORS(0xEED2C1, 0xEED2C1, 0xEED2C1, 0, 0xC56A31);
      SETHEADERBORDERCOLORS(0x808080, 0x808080, 0x808080, 0x808080);
      SETTASKCOLORS(0, 0, 0x808080, 0xEED2C1, 0xC56A31);
      SETBACKGROUNDCOLORS(static_cast<std::int32_t>(0x8000000F), 0xFFFFFF, static_cast<std::int32_t>(0x8000000F));
      break;
    default: return;  // any other number changes nothing
  }
  // Each known scheme ends with these border colours; an unknown one returned before them.
  SETBORDERCOLORS(sys(COLOR_WINDOW), sys(COLOR_APPWORKSPACE), sys(COLOR_BTNFACE));
}

// ---- showing ----

// A mirroring task takes its button's enabled state, while the bar's window
// is the thread's current one.
bool POOutlookBarClass::mimicStep() {
  // Returns false without looking while another window is current, so mirroring waits for a later
  // call.
  if (!window_ || rt::ui::Window::current() != window_) return false;
  bool changed = false;
  for (auto& h : HEADERS)
    for (auto& t : h.TASKQUEUE) {
      if (!t.MIMICBUTTON) continue;
      const rt::ui::ControlDecl* b = window_->controlDecl(t.LEFTACTIONFEQ);
      if (!b) continue;
      // Only a difference counts as a change, so beforeDisplay publishes just when a state moved.
      bool enabled = !(b->flags & rt::ui::CF_DISABLED);
      if (t.ISENABLED != enabled) {
        t.ISENABLED = enabled;
        changed = true;
      }
    }
  return changed;
}

std::shared_ptr<const rt::ui::OutlookBarView> POOutlookBarClass::view() const {
  // A new snapshot each time, so a view handed out earlier never changes.
  auto v = std::make_shared<rt::ui::OutlookBarView>();
  for (auto& h : HEADERS) {
    rt::ui::BarHeader bh;
    bh.id = h.ID;
    bh.title = h.TITLE;
    bh.icon = h.ICONNAME;
    bh.visible = h.ISVISIBLE;
    bh.expanded = h.ISEXPANDED;
    bh.wizard = h.ISWIZARD;
    bh.iconSize = h.ICONSIZE;
    bh.alignment = h.ALIGNMENT;
    bh.rowSpacing = h.ROWSPACING;
    bh.wizardTask = h.WIZARDLASTTASKID;
    for (auto& t : h.TASKQUEUE)
      bh.tasks.push_back({t.ID, t.TITLE, t.ICONNAME, t.DISABLEDICONNAME, TOOLTIPMODE ? t.TOOLTIP : std::string(),
                          t.ISVISIBLE, t.ISENABLED, t.ISBOLD});
    v->headers.push_back(std::move(bh));
  }
  v->panel = CPANEL;
  v->headersNormal = CHEADERS;
  v->headersHovered = CHEADERSHOVERED;
  v->tasks = CTASKS;
  v->headerBorders = CHEADERBORDERS;
  v->borders = CBORDERS;
  v->fontName = FONTNAME;
  v->taskFontName = TASKFONTNAME;
  v->fontSize = FONTSIZE;
  v->taskFontSize = TASKFONTSIZE;
  v->style = STYLE;
  v->innerBorder = INNERBORDER;
  v->outerBorder = OUTERBORDER;
  v->frame = BORDER;
  // NOGRADIENT is inverted: gradients are drawn unless it is set.
  v->gradients = !NOGRADIENT;
  v->backgroundGradient = USEGRADIENT;
  v->showHeaders = SHOWHEADERS;
  v->alignWithWidest = ALIGNWITHWIDESTHDR;
  v->tasksLikeHeaders = TASKLOOKSLIKEHEADERS;
  v->headerHeight = HDRHEIGHT;
  v->tooltipMode = TOOLTIPMODE;
  v->tooltipMaxWidth = TOOLTIPMAXWIDTH;
  v->scrollPos = SCROLLPOS;
  v->scrollSerial = scrollSerial_;
  return v;
}

void POOutlookBarClass::publish() {
  dirty_ = false;
  shown_ = view();
  if (window_) window_->showKit(HWND, shown_);
}

void POOutlookBarClass::REFRESH() {
  // Before INIT, after KILL or once the window is gone, only the dirty mark is set.
  if (!INITED || !window_) {
    dirty_ = true;
    return;
  }
  // Mirroring first, so the published view carries the buttons' current states.
  mimicStep();
  publish();
}

void POOutlookBarClass::beforeDisplay() {
  if (mimicStep() || dirty_) publish();
}

// ---- clicks ----

bool POOutlookBarClass::takeEvent(const rt::Event& e) {
  if (e.code != rt::ui::EVENT_ITEMCLICKED || e.control != HWND) return false;
  // Text "2" marks a right click, anything else a left click.
  click(rt::ui::itemHeader(e.param), rt::ui::itemTask(e.param), e.text == "2" ? 2 : 1);
  return true;
}

void POOutlookBarClass::click(std::int32_t headerId, std::int32_t taskId, int button) {
  // Only a left click clears SCROLLACTIVE.
  if (button == 1) SCROLLACTIVE = false;
  for (auto& h : HEADERS) {
    // Ids are unique, so at most one header matches; a hidden one falls through to the empty-space
    // call.
    if (h.ID != headerId || !h.ISVISIBLE) continue;
    if (!taskId) {
      if (!SHOWHEADERS) break;  // without header bars nothing but tasks can be clicked
      // The click changes no expansion itself; the override may call SETEXPANDED, which the
      // REFRESH below publishes.
      EXECUTEACTION(h.ID, 0, button, h.ISEXPANDED);
      SCROLLPOS = 1;
      // The serial moves so the new view differs even when SCROLLPOS was already 1.
      ++scrollSerial_;
      REFRESH();
      return;
    }
    // Tasks of a collapsed header, and below hidden or disabled tasks, count as empty space.
    if (!h.ISEXPANDED) break;
    for (auto& t : h.TASKQUEUE) {
      if (t.ID != taskId || !t.ISVISIBLE || !t.ISENABLED) continue;
      std::int32_t action = t.LEFTACTIONFEQ;
      if (button == 1) {
        // A left click on a mirroring task also posts EVENT_ACCEPTED with its control to the
        // window.
        if (t.MIMICBUTTON && window_) window_->post(rt::EVENT_ACCEPTED, action);
        // In wizard mode a left click bolds this task before EXECUTEACTION sees it.
        if (h.ISWIZARD) SETACTIVEWIZARDTASK(headerId, taskId);
      }
      EXECUTEACTION(headerId, taskId, button, action);
      REFRESH();
      return;
    }
    break;
  }
  // Any click matched by nothing above ends here with header, task and value 0.
  EXECUTEACTION(0, 0, button, 0);
}

}  // namespace tq
