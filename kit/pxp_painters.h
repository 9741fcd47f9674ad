#pragma once
// The control painters of the interface kit: one small object per themed
// control, attached by PXPWindowClass. Each keeps the control's state as the
// theme needs it (visible, enabled, read-only, the theme state of its frame
// and buttons); the UI backend draws the themed look from the toolkit's style.
#include <cstdint>
#include <string>
#include <vector>

namespace rt::ui {
class Window;
}

namespace tq {

class PXPGlobalClass;
class PXPWindowClass;

class PXPControlClass {
 public:
  PXPControlClass() = default;
  virtual ~PXPControlClass() { KILL(); }
  PXPControlClass(const PXPControlClass&) = delete;
  PXPControlClass& operator=(const PXPControlClass&) = delete;

  virtual void INIT(int control) { (void)control; }
  virtual void KILL() { ATTACHED = false; }
  virtual void REFRESH() {}
  // Re-reads the control's state; false (nothing read) when its window is not current.
  virtual bool UPDATESTATES();
  // The frame's theme state: 4 disabled, 6 read-only, 1 normal.
  int FRAMESTATE() const { return !ISENABLED ? 4 : ISREADONLY ? 6 : 1; }
  // -1 gives the button face, a system-colour code its system colour, anything else stays.
  static std::int32_t FIXCOLOR(std::int32_t colour);

  int NCONTROL = 0;
  bool ISVISIBLE = true, ISENABLED = true, ISREADONLY = false, ISHOVERED = false, ISEIP = false;
  std::int32_t BGCOLOR = -1;
  std::string CAPTION, BTHEMENAME;
  int STATE = 0;
  bool NOLIB = true, AUTOCLEANUP = false, ATTACHED = false;
  struct {
    bool BTRN = false, BFLAT = false, BBOXED = false;
  } ORGSTATE;
  PXPGlobalClass* PGLOBAL = nullptr;
  PXPWindowClass* PWINDOW = nullptr;

 protected:
  // The common initialiser: false (the painter stays inert) without a theme or a window.
  bool INIT(int control, const std::string& themeClass);
  rt::ui::Window* window_ = nullptr;
};

class PXPEntryClass : public PXPControlClass {
 public:
  void INIT(int control) override { PXPControlClass::INIT(control, "Edit"); }
};

class PXPDropClass : public PXPControlClass {
 public:
  void INIT(int control) override;
  int BTNSTATE = 1, DROPSTATE = 0, BTNWIDTH = 0;
  bool ISCOMBO = false;
};

class PXPSpinClass : public PXPControlClass {
 public:
  void INIT(int control) override;
  // Width of the button column for a framed height (client area plus frame).
  static int BUTTONWIDTH(int framedHeight);
  int UPBTNSTATE = 0, DOWNBTNSTATE = 0;
};

class PXPRadioClass : public PXPControlClass {
 public:
  void INIT(int control) override;
  void SETSHEET(class PXPSheetClass* sheet) { PSHEET = sheet; }
  // The glyph's theme state from ticked, disabled, left button down and hovered.
  static int GLYPHSTATE(bool ticked, bool disabled, bool buttonDown, bool hovered);
  bool LMBFLAG = false, DONOTTHEME = false;
  int BUTTONTYPE = 2;
  PXPSheetClass* PSHEET = nullptr;
};

class PXPBoxClass : public PXPControlClass {
 public:
  void INIT(int control) override;
  bool ISTEXT = false;
};

class PXPListBoxClass : public PXPBoxClass {
 public:
  void INIT(int control) override;
  void SETHOVERING(bool on) { BHOVER = on; }
  enum Glyph { NoGlyph, Up, Down };
  // A column title with its sort marker taken out, and the marker's glyph.
  static std::string TITLEOF(const std::string& title, Glyph& glyph);
  bool BHOVER = true;
  int NDEFAULTLINEHEIGHT = 0, NXPLOREHEADERFEQ = 0;
};

class PXPSheetClass : public PXPControlClass {
 public:
  void INIT(int control) override;
  void ADDTAB(int tab);
  bool UPDATESTATES() override;
  // The tab the Tab key (Shift+Tab) goes to: visible and enabled, wrapping round; 0 for none.
  int SELECTNEXTTAB();
  int SELECTPREVTAB();
  void SETDRAWBACKGROUND(bool on) { DRAWBACKGROUND = on; }
  void SETWIZARD(bool on) { ISWIZARD = on; }
  bool GETISWIZARD() const { return ISWIZARD; }
  struct Tab {
    int NFEQ = 0;
    std::string STEXT;
    bool ISVISIBLE = true, ISENABLED = true;
  };
  std::vector<Tab> TABQ;
  int ACTIVETAB = 1;  // position in TABQ, 1-based
  bool ISWIZARD = false, DRAWBACKGROUND = true;
  int LTABHEIGHT = 21;
};

}  // namespace tq
