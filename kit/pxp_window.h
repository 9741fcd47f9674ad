#pragma once
// PXPWindowClass: binds one open window to the theme. INIT walks the
// window's controls and attaches a painter to every control of a kind that
// has one (entries, lists, drop lists and combos, spins, sheets, and the
// radio buttons and check boxes on a themed sheet), keeping lists of the
// attached, excluded and included controls and of the sheets.
#include <cstdint>
#include <memory>
#include <vector>

#include "kit/pxp_painters.h"

namespace tq {

class PXPWindowClass {
 public:
  PXPWindowClass() = default;
  ~PXPWindowClass();
  PXPWindowClass(const PXPWindowClass&) = delete;
  PXPWindowClass& operator=(const PXPWindowClass&) = delete;

  // Attaches painters to every control of the current window (tabs come with their sheet).
  void INIT(PXPGlobalClass* theme, bool noSubclass);
  void ADDCONTROL(int control, bool editInPlace) { ADDCONTROL(control, true, editInPlace); }
  void ADDCONTROL(int control, bool autoCleanup, bool editInPlace);
  void ADDCLASS(std::unique_ptr<PXPControlClass> painter, int control, int type);
  PXPControlClass* GETCONTROLCLASS(int control);
  void REMOVECONTROL(int control);
  void ADDEXCLUDE(int control) { EXCLUDEQ.push_back(control); }
  void ADDEXCLUDETYPE(int type) { EXCLUDETYPEQ.push_back(type); }
  void ADDINCLUDECONTROL(int control) { INCLUDEQ.push_back(control); }
  void SETLISTBOXDEFAULTLINEHEIGHT(int height) { NDEFAULTLINEHEIGHT = height; }
  void SETDROPLISTDEFAULTLINEHEIGHT(int height) { NDEFAULTDROPLINEHEIGHT = height; }
  void SETLISTBOXLINEHEIGHT(int control, int height);
  void SETLISTBOXHOVERING(int control, bool on);
  void SETXPLOREHEADERFEQ(int list, int header);
  void SHEETSELECTIONCHANGED(int sheet);
  void SETSHEETDRAWBACKGROUND(int sheet, bool on);
  void SETSHEETWIZARD(int sheet, bool on);
  bool ISSHEETWIZARD(int sheet);
  void SETWINDOWCOLOR(bool on) { BSETWNDCOLOR = on; }
  void SETCOLORSTYLE(int style) { COLORSTYLE = style; }
  void FORCEBUFFERZERO() { FORCEBUFFER = true; }
  // The application frame's background colour: palette 14 (colour style 1) or 13.
  void SETAPPFRAMECOLOR();
  void REFRESH();

  // The control type numbers of the design (8 entry, 14 list, 33 drop list ...) of a control.
  static int TYPEOF(int kind);

  struct Row {
    PXPControlClass* PCLASS = nullptr;
    int NFEQ = 0;
    bool AUTOCLEANUP = false;
    int BTYPE = 0;
  };
  std::vector<Row> CONTROLSQ, SHEETQ;
  std::vector<int> EXCLUDEQ, EXCLUDETYPEQ, INCLUDEQ;
  bool SUBCLASSED = false, BSETWNDCOLOR = false, BSETAPPFRAMECOLOR = false, FORCEBUFFER = false;
  int COLORSTYLE = 0, NDEFAULTLINEHEIGHT = 0, NDEFAULTDROPLINEHEIGHT = 0;
  std::int32_t APPFRAMECOLOR = -1;
  PXPGlobalClass* PGLOBAL = nullptr;

 private:
  std::vector<std::unique_ptr<PXPControlClass>> owned_;
};

}  // namespace tq
