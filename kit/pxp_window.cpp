/*
 * Builds and keeps the painters of one window. INIT offers each non-tab control of the current
 * window to ADDCONTROL. ADDCONTROL maps the control's kind to a design type number, applies the
 * optional window colour, checks the exclude and include lists, and creates the painter for that
 * type. A sheet then picks up its tabs and the radio buttons and check boxes inside them.
 * CONTROLSQ and SHEETQ hold non-owning pointers while owned_ owns the painters, so every Row stays
 * valid until REMOVECONTROL or the destructor.
 */
#include "kit/pxp_window.h"

#include <algorithm>

#include "kit/pxp_global.h"
#include "runtime/ui/window.h"

namespace tq {

using rt::ui::Kind;

namespace {
// Linear search; the lists are expected to be short.
bool has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
}  // namespace

PXPWindowClass::~PXPWindowClass() {
  for (auto& p : owned_) p->KILL();
}

// 0 marks a kind with no design type, and ADDCONTROL attaches no painter for it.
int PXPWindowClass::TYPEOF(int kind) {
  switch (static_cast<Kind>(kind)) {
    case Kind::String: return 2;
    case Kind::Entry: return 8;
    case Kind::Prompt: return 10;
    case Kind::Option: return 11;
    case Kind::Check: return 12;
    case Kind::Group: return 13;
    case Kind::List: return 14;
    case Kind::Spin: return 16;
    case Kind::Text: return 17;
    case Kind::Radio: return 21;
    case Kind::DropList: return 33;
    case Kind::Combo: return 34;
    case Kind::Sheet: return 37;
    case Kind::Tab: return 38;
    default: return 0;
  }
}

void PXPWindowClass::INIT(PXPGlobalClass* theme, bool noSubclass) {
  // Must be set before ADDCONTROL, which does nothing while PGLOBAL is null.
  PGLOBAL = theme;
  rt::ui::Window* w = rt::ui::Window::current();
  if (!w) return;
  for (auto& c : w->decl().controls)
    if (c.kind != Kind::Tab) ADDCONTROL(c.id, false);
  if (!noSubclass) SUBCLASSED = true;
}

void PXPWindowClass::ADDCONTROL(int control, bool autoCleanup, bool editInPlace) {
  rt::ui::Window* w = rt::ui::Window::current();
  if (!PGLOBAL || !control || !w) return;
  const rt::ui::ControlDecl* d = w->controlDecl(control);
  if (!d) return;
  int type = TYPEOF(static_cast<int>(d->kind));
  // The colour step runs before the exclusion checks, so an excluded entry, list, drop list,
  // combo, spin or text control still gets the white background. 0xFFFFFF is white in the RGB()
  // byte layout. Controls with their own background or marked transparent keep theirs.
  if (BSETWNDCOLOR && d->bg == rt::ui::COLOUR_NONE && !(d->flags & rt::ui::CF_TRANSPARENT) &&
      (type == 8 || type == 14 || type == 33 || type == 34 || type == 16 || type == 17))
    w->setColours(control, d->fg, 0xFFFFFF);
  // An excluded type can be brought back control by control through INCLUDEQ, but EXCLUDEQ always
  // wins.
  if (has(EXCLUDETYPEQ, type) && !has(INCLUDEQ, control)) return;
  if (has(EXCLUDEQ, control)) return;
  std::unique_ptr<PXPControlClass> p;
  int row = type;
  switch (type) {
    case 8: p = std::make_unique<PXPEntryClass>(); break;
    case 14: {
      auto l = std::make_unique<PXPListBoxClass>();
      l->NDEFAULTLINEHEIGHT = NDEFAULTLINEHEIGHT;
      p = std::move(l);
      break;
    }
    case 33: case 34: p = std::make_unique<PXPDropClass>(); break;
    case 16: p = std::make_unique<PXPSpinClass>(); break;
    case 37: p = std::make_unique<PXPSheetClass>(); break;
    // Every other type, radio buttons and check boxes included, gets a painter only through a
    // sheet below.
    default: return;
  }
  // These fields are filled before INIT so the painter sees its window and settings while it
  // attaches.
  p->AUTOCLEANUP = autoCleanup;
  p->PGLOBAL = PGLOBAL;
  p->PWINDOW = this;
  p->ISEIP = editInPlace;
  p->INIT(control);
  // Kept before the move, since ADDCLASS takes ownership and p is empty afterwards.
  PXPControlClass* painter = p.get();
  ADDCLASS(std::move(p), control, row);
  auto* sheet = dynamic_cast<PXPSheetClass*>(painter);
  if (!sheet) return;
  // SHEETQ holds only sheet painters, which is what lets the SET... sheet members below
  // static_cast its rows.
  SHEETQ.push_back({sheet, control, false, 37});
  // Tabs, and the radio buttons and check boxes on them at any depth.
  auto onSheet = [&](const rt::ui::ControlDecl& c) {
    // Walks up the parent chain. The control belongs to this sheet when an ancestor is a tab whose
    // parent is the sheet. The 32-level cap ends the walk on a chain that loops.
    for (int parent = c.parent, depth = 0; parent && depth < 32; ++depth) {
      const rt::ui::ControlDecl* p2 = w->controlDecl(parent);
      if (!p2) return false;
      if (p2->kind == Kind::Tab && p2->parent == control) return true;
      parent = p2->parent;
    }
    return false;
  };
  for (auto& c : w->decl().controls) {
    // Tabs are queued in declaration order, and this order gives the 1-based positions used by
    // ACTIVETAB.
    if (c.kind == Kind::Tab && c.parent == control) sheet->ADDTAB(c.id);
    // Flat buttons and controls that already have a painter are left alone, so a second sheet pass
    // adds no duplicate.
    if ((c.kind == Kind::Radio || c.kind == Kind::Check) && !(c.flags & rt::ui::CF_FLAT) && !GETCONTROLCLASS(c.id) &&
        onSheet(c)) {
      auto r = std::make_unique<PXPRadioClass>();
      r->SETSHEET(sheet);
      r->INIT(c.id);
      ADDCLASS(std::move(r), c.id, TYPEOF(static_cast<int>(c.kind)));
    }
  }
}

void PXPWindowClass::ADDCLASS(std::unique_ptr<PXPControlClass> painter, int control, int type) {
  if (!painter) return;
  // The row copies AUTOCLEANUP from the painter, so ADDCONTROL must set that field before calling
  // here.
  CONTROLSQ.push_back({painter.get(), control, painter->AUTOCLEANUP, type});
  // One attached painter is enough to mark the window as subclassed.
  if (painter->ATTACHED) SUBCLASSED = true;
  owned_.push_back(std::move(painter));
}

PXPControlClass* PXPWindowClass::GETCONTROLCLASS(int control) {
  // The first row with that control number wins.
  for (auto& r : CONTROLSQ)
    if (r.NFEQ == control) return r.PCLASS;
  return nullptr;
}

void PXPWindowClass::REMOVECONTROL(int control) {
  auto it = std::find_if(CONTROLSQ.begin(), CONTROLSQ.end(), [&](const Row& r) { return r.NFEQ == control; });
  if (it == CONTROLSQ.end()) return;
  PXPControlClass* p = it->PCLASS;
  // The rows are erased before the painter is killed and destroyed, so no list is left pointing at
  // freed memory. Only the first row for the control is removed.
  CONTROLSQ.erase(it);
  SHEETQ.erase(std::remove_if(SHEETQ.begin(), SHEETQ.end(), [&](const Row& r) { return r.PCLASS == p; }), SHEETQ.end());
  p->KILL();
  owned_.erase(std::remove_if(owned_.begin(), owned_.end(), [&](auto& o) { return o.get() == p; }), owned_.end());
}

void PXPWindowClass::SETLISTBOXLINEHEIGHT(int control, int height) {
  if (auto* l = dynamic_cast<PXPListBoxClass*>(GETCONTROLCLASS(control))) {
    l->NDEFAULTLINEHEIGHT = height;
    // The line height is pushed to the control only when it exists on the current window;
    // otherwise only the painter's default changes.
    if (auto* w = rt::ui::Window::current(); w && w->controlDecl(control)) w->control(control).lineHeight(height);
  }
}

void PXPWindowClass::SETLISTBOXHOVERING(int control, bool on) {
  for (auto& r : CONTROLSQ)
    if ((control && r.NFEQ == control) || (!control && r.BTYPE == 14))
      if (auto* l = dynamic_cast<PXPListBoxClass*>(r.PCLASS)) l->SETHOVERING(on);
}

void PXPWindowClass::SETXPLOREHEADERFEQ(int list, int header) {
  if (auto* l = dynamic_cast<PXPListBoxClass*>(GETCONTROLCLASS(list))) l->NXPLOREHEADERFEQ = header;
}

void PXPWindowClass::SHEETSELECTIONCHANGED(int sheet) {
  for (auto& r : SHEETQ)
    if (r.NFEQ == sheet) r.PCLASS->REFRESH();
}

void PXPWindowClass::SETSHEETDRAWBACKGROUND(int sheet, bool on) {
  // Sheet 0 applies to every sheet here, unlike SETSHEETWIZARD, which needs an exact match.
  for (auto& r : SHEETQ)
    if (!sheet || r.NFEQ == sheet) static_cast<PXPSheetClass*>(r.PCLASS)->SETDRAWBACKGROUND(on);
}

void PXPWindowClass::SETSHEETWIZARD(int sheet, bool on) {
  for (auto& r : SHEETQ)
    if (r.NFEQ == sheet) static_cast<PXPSheetClass*>(r.PCLASS)->SETWIZARD(on);
}

bool PXPWindowClass::ISSHEETWIZARD(int sheet) {
  for (auto& r : SHEETQ)
    if (r.NFEQ == sheet) return static_cast<PXPSheetClass*>(r.PCLASS)->GETISWIZARD();
  return false;
}

void PXPWindowClass::SETAPPFRAMECOLOR() {
  BSETAPPFRAMECOLOR = true;
  // Without PGLOBAL the flag is still set, but APPFRAMECOLOR keeps its previous value (-1 at
  // first).
  if (PGLOBAL) APPFRAMECOLOR = PGLOBAL->GETCOLOR(COLORSTYLE == 1 ? 14 : 13);
}

void PXPWindowClass::REFRESH() {}

}  // namespace tq
