/*
 * Sets up and refreshes the per-control painters. The shared INIT checks that themed drawing is on
 * and that the theme class name is not blank. It then binds the painter to the current window and
 * the control's declaration, and copies the state the theme needs. Each derived INIT calls it
 * first and reads its own extra fields only when it succeeds. UPDATESTATES re-reads that state;
 * the sheet version also maps the window's selected tab onto its 1-based position in TABQ.
 */
#include "kit/pxp_painters.h"

#include "kit/pxp_global.h"
#include "runtime/ui/theme.h"
#include "runtime/ui/window.h"

namespace tq {

using rt::ui::ControlDecl;
using rt::ui::Window;

namespace {
// A null window gives a null declaration, so callers test a single pointer.
const ControlDecl* declOf(Window* w, int id) { return w ? w->controlDecl(id) : nullptr; }
}  // namespace

std::int32_t PXPControlClass::FIXCOLOR(std::int32_t colour) { return rt::ui::resolveColour(colour); }

bool PXPControlClass::INIT(int control, const std::string& themeClass) {
  // NOLIB is set before any early return, so even a painter that fails to attach records whether a
  // theme was active.
  NOLIB = !rt::ui::currentTheme().active;
  std::string cls = themeClass;
  while (!cls.empty() && cls.back() == ' ') cls.pop_back();
  if (NOLIB || cls.empty()) return false;
  window_ = Window::current();
  const ControlDecl* d = declOf(window_, control);
  if (!d) return false;
  NCONTROL = control;
  // The trailing spaces are already trimmed; the name is capped at 255 characters.
  BTHEMENAME = cls.substr(0, 255);
  ORGSTATE.BTRN = d->flags & rt::ui::CF_TRANSPARENT;
  ORGSTATE.BFLAT = d->flags & rt::ui::CF_FLAT;
  STATE = 1;
  ATTACHED = true;
  UPDATESTATES();
  ISENABLED = !(d->flags & rt::ui::CF_DISABLED);
  return true;
}

bool PXPControlClass::UPDATESTATES() {
  // Declarations are read only from the window the painter was bound to, and only while that
  // window is current.
  if (!window_ || Window::current() != window_) return false;
  const ControlDecl* d = declOf(window_, NCONTROL);
  if (!d) return false;
  ISVISIBLE = !(d->flags & rt::ui::CF_HIDDEN);
  ISENABLED = !(d->flags & rt::ui::CF_DISABLED);
  ISREADONLY = d->flags & rt::ui::CF_READONLY;
  CAPTION = d->text.substr(0, 256);
  BGCOLOR = d->bg;
  return true;
}

void PXPDropClass::INIT(int control) {
  if (!PXPControlClass::INIT(control, "Edit")) return;
  // Cannot be null here: the base INIT just found this declaration on the same window.
  const ControlDecl* d = declOf(window_, control);
  ISCOMBO = d->kind == rt::ui::Kind::Combo;
  BTNWIDTH = d->at.h;  // the button is as wide as the control is high
  BTNSTATE = 1;
}

int PXPSpinClass::BUTTONWIDTH(int framedHeight) {
  int inner = framedHeight - 2;
  // Short controls get a fixed 13. Taller ones get half the inner height plus one: a framed height
  // of 40 gives 38 / 2 + 1 = 20, and 29 gives 27 / 2 + 1 = 14.
  return framedHeight > 28 ? inner / 2 + 1 : 13;
}

void PXPSpinClass::INIT(int control) {
  if (!PXPControlClass::INIT(control, "Edit")) return;
  UPBTNSTATE = DOWNBTNSTATE = 0;
}

int PXPRadioClass::GLYPHSTATE(bool ticked, bool disabled, bool buttonDown, bool hovered) {
  // Disabled outranks the pressed button, which outranks hover. Ticked shifts the state by 4, so
  // ticked and hovered gives 6 and ticked and disabled gives 8.
  int base = disabled ? 4 : buttonDown ? 3 : hovered ? 2 : 1;
  return ticked ? base + 4 : base;
}

void PXPRadioClass::INIT(int control) {
  // Cleared before the base INIT so that a failed attach also leaves the flag off.
  DONOTTHEME = false;
  if (!PXPControlClass::INIT(control, "Button")) return;
  // A check box gets type 3; every other kind gets 2.
  BUTTONTYPE = declOf(window_, control)->kind == rt::ui::Kind::Check ? 3 : 2;
}

void PXPBoxClass::INIT(int control) {
  if (!PXPControlClass::INIT(control, "Edit")) return;
  ISTEXT = declOf(window_, control)->kind == rt::ui::Kind::Text;
}

void PXPListBoxClass::INIT(int control) {
  if (!PXPControlClass::INIT(control, "ListView")) return;
  if (NDEFAULTLINEHEIGHT > 0 && window_) {
    auto& list = window_->control(control).decl().list;
    // Only heights of 9 or less are replaced, and only when a positive default was set; this
    // changes the window's control declaration itself.
    if (list.lineHeight <= 9) list.lineHeight = NDEFAULTLINEHEIGHT;
  }
}

std::string PXPListBoxClass::TITLEOF(const std::string& t, Glyph& glyph) {
  glyph = NoGlyph;
  auto ends = [&](const std::string& s) { return t.size() >= s.size() && t.compare(t.size() - s.size(), s.size(), s) == 0; };
  // The bracketed form is tested first. "<+Name>" gives Up and "<-Name>" gives Down, each with
  // "Name" returned. The shortest such title, "<+>", gives an empty title.
  if (t.size() >= 3 && t[0] == '<' && t.back() == '>' && (t[1] == '+' || t[1] == '-')) {
    glyph = t[1] == '+' ? Up : Down;
    return t.substr(2, t.size() - 3);
  }
  if (!t.empty() && t[0] == '>') { glyph = Up; return t.substr(1); }
  // A title that starts with '<' and ends with '>' but has no '+' or '-' in second place, such as
  // "<ab>", skips every branch and comes back unchanged.
  if (!t.empty() && t[0] == '<' && t.back() != '>') { glyph = Down; return t.substr(1); }
  // The marker is two bytes in UTF-8, so two bytes are dropped.
  if (t.rfind("\xC2\xBB", 0) == 0) { glyph = Up; return t.substr(2); }    // »
  if (t.rfind("\xC2\xAB", 0) == 0) { glyph = Down; return t.substr(2); }  // «
  if (ends("[+]")) { glyph = Up; return t.substr(0, t.size() - 3); }
  if (ends("[-]")) { glyph = Down; return t.substr(0, t.size() - 3); }
  return t;
}

void PXPSheetClass::INIT(int control) {
  // Reset before the base INIT so a sheet that fails to attach still starts with no tabs and tab 1
  // active.
  TABQ.clear();
  ACTIVETAB = 1;
  if (!PXPControlClass::INIT(control, "Tab")) return;
}

void PXPSheetClass::ADDTAB(int tab) {
  const ControlDecl* d = declOf(window_ ? window_ : Window::current(), tab);
  Tab t;
  t.NFEQ = tab;
  if (d) {
    std::string s = d->text;
    // The count of leading blanks is taken before trimming. The same number of blanks is then
    // appended at the end, so "  Tab " becomes "  Tab  ". An all-blank text becomes empty. A tab
    // with no declaration is still queued, with empty text.
    std::size_t lead = s.find_first_not_of(' ');
    while (!s.empty() && s.back() == ' ') s.pop_back();
    if (lead != std::string::npos) s += std::string(lead, ' ');
    t.STEXT = s;
  }
  TABQ.push_back(t);
}

bool PXPSheetClass::UPDATESTATES() {
  if (!PXPControlClass::UPDATESTATES()) return false;
  int selected = window_->selectedTab(NCONTROL);
  for (std::size_t i = 0; i < TABQ.size(); ++i) {
    if (const ControlDecl* d = window_->controlDecl(TABQ[i].NFEQ)) {
      TABQ[i].ISVISIBLE = !(d->flags & rt::ui::CF_HIDDEN);
      TABQ[i].ISENABLED = !(d->flags & rt::ui::CF_DISABLED);
    }
    // When no queued tab matches the selected one, ACTIVETAB keeps its previous value.
    if (TABQ[i].NFEQ == selected) ACTIVETAB = static_cast<int>(i) + 1;
  }
  return true;
}

int PXPSheetClass::SELECTNEXTTAB() {
  int n = static_cast<int>(TABQ.size());
  auto ok = [&](int i) { return TABQ[i - 1].ISVISIBLE && TABQ[i - 1].ISENABLED; };
  // Scans forward from the active tab, then wraps to the start. With four tabs, tab 3 active and
  // tab 4 disabled, it returns 1. The active tab itself can be the answer when it is the only one
  // usable; an empty TABQ gives 0.
  for (int i = ACTIVETAB + 1; i <= n; ++i)
    if (ok(i)) return i;
  for (int i = 1; i <= n; ++i)
    if (ok(i)) return i;
  return 0;
}

int PXPSheetClass::SELECTPREVTAB() {
  int n = static_cast<int>(TABQ.size());
  auto ok = [&](int i) { return TABQ[i - 1].ISVISIBLE && TABQ[i - 1].ISENABLED; };
  // The mirror of SELECTNEXTTAB: scans back from the active tab, then wraps round from the last.
  for (int i = ACTIVETAB - 1; i >= 1; --i)
    if (ok(i)) return i;
  for (int i = n; i >= 1; --i)
    if (ok(i)) return i;
  return 0;
}

}  // namespace tq
