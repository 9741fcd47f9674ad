#pragma once
// POTaskPanelClass: the task panel down the side of a window: header bars,
// each with a collapsible block of tasks (text lines with an icon). It rides
// on one control of the current window; the UI backend draws it and reports
// clicks, which the panel hands to EXECUTEACTION (overridden by the window).
// A task can mirror a button of the window: it follows the button's text,
// tooltip, visibility and disabled state, and a left click on it presses the
// button.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/ui/kit_view.h"
#include "runtime/ui/window.h"

namespace tq {

class PXPGlobalClass;

struct PTP_RECT {
  std::int32_t LEFT = 0, TOP = 0, RIGHT = 0, BOTTOM = 0;
};

// The record exchanged by GETTASKINFO and SETTASKINFO.
struct PTP_TASKINFO {
  std::int32_t ID = 0;
  std::string TITLE;
  bool ISVISIBLE = false, ISDISABLED = false, ISBOLD = false;
  std::string ICONNAME;
  std::int32_t LEFTACTIONFEQ = 0;
  bool ISEXPANDED = false;
  int JUSTIFICATION = 0;
  std::string TOOLTIP;
};

class POTaskPanelClass : public rt::ui::WindowHelper {
 public:
  using ColourGroup = rt::ui::ColourGroup;

  POTaskPanelClass();
  ~POTaskPanelClass() override;
  POTaskPanelClass(const POTaskPanelClass&) = delete;
  POTaskPanelClass& operator=(const POTaskPanelClass&) = delete;

  // Attaches the panel to control `control` of the current window.
  virtual void INIT(int control);
  virtual void KILL();
  // Every accepted click: task 0 for a header; kind is 1; value is the
  // header's expanded flag or the task's control number.
  virtual void EXECUTEACTION(std::int32_t header, std::int32_t task, int kind, std::int32_t value);
  virtual void SETTHEMECOLORS();

  // Content.
  std::int32_t ADDHEADER(const std::string& title, int style, bool expanded = true, const std::string& icon = {},
                         int iconSize = 24);
  std::int32_t ADDTASK(std::int32_t header, const std::string& text, int control, bool mimic = false,
                       const std::string& icon = {}, bool ownIcon = false, std::uint32_t userData = 0,
                       bool separator = false);
  // Adds to the current header.
  std::int32_t ADDTASK(const std::string& text, int control, bool mimic, const std::string& icon, bool ownIcon,
                       const std::string& tooltip, bool separator = false);
  void ADDITEMMIMIC(std::int32_t header, std::int32_t task, int control);
  void DELETETASK(std::int32_t header, std::int32_t task);
  void DELETEALLTASKS(std::int32_t header);
  void DELETEHEADER(std::int32_t header);
  void DELETEALL();

  // Headers.
  void SETEXPANDED(std::int32_t header, bool on = true);
  bool GETEXPANDED(std::int32_t header);
  void EXPANDALL(std::int32_t except = 0);
  void CONTRACTALL(std::int32_t except = 0);
  void SETALWAYSEXPANDED(std::int32_t header, bool on = true);
  void SETALWAYSEXPANDED();  // the current header
  void SETHEADERBOXED(std::int32_t header, bool on);
  bool GETHEADERBOXED(std::int32_t header);
  void SETHEADERWORDWRAP(std::int32_t header, bool on);
  bool GETHEADERWORDWRAP(std::int32_t header);
  void SETHEADERFONTWEIGHT(std::int32_t header, bool bold);
  void SETDISABLEWIZARD(std::int32_t header, bool on);
  bool GETDISABLEWIZARD(std::int32_t header);
  void SETHEADERTITLE(std::int32_t header, const std::string& text);
  std::string GETHEADERTITLE(std::int32_t header);
  void SETHEADERICON(std::int32_t header, const std::string& icon);
  std::string GETHEADERICON(std::int32_t header);

  // Tasks.
  void SETTASKTITLE(std::int32_t header, std::int32_t task, const std::string& text);
  std::string GETTASKTITLE(std::int32_t header, std::int32_t task);
  void SETTASKICON(std::int32_t header, std::int32_t task, const std::string& icon);
  std::string GETTASKICON(std::int32_t header, std::int32_t task);
  void SETTASKUSERDATA(std::int32_t header, std::int32_t task, std::uint32_t data);
  std::uint32_t GETTASKUSERDATA(std::int32_t header, std::int32_t task);
  void SETTASKMIMICICON(std::int32_t header, std::int32_t task, bool on);
  bool GETTASKMIMICICON(std::int32_t header, std::int32_t task);
  void SETTASKMIMICTEXT(std::int32_t header, std::int32_t task, bool on);
  bool GETTASKMIMICTEXT(std::int32_t header, std::int32_t task);
  void SETTASKMIMICTIP(std::int32_t header, std::int32_t task, bool on);
  bool GETTASKMIMICTIP(std::int32_t header, std::int32_t task);
  void SETDISABLED(std::int32_t header, std::int32_t task, bool on);
  void SETDISABLED(bool on);  // the task last read
  bool GETDISABLED(std::int32_t header, std::int32_t task);
  void SETTASKFONTWEIGHT(std::int32_t header, std::int32_t task, bool bold);
  void SETTASKFONTWEIGHT(bool bold);
  void SETJUSTIFICATION(std::int32_t header, std::int32_t task, int value);
  void SETJUSTIFICATION(int value);
  void SETVISIBLE(std::int32_t header, std::int32_t task, bool on);
  void SETVISIBLE(std::int32_t header, bool on);
  void SETVISIBLE(bool on);  // the current task, else the current header
  bool GETVISIBLE(std::int32_t header, std::int32_t task);
  bool GETVISIBLE(std::int32_t header);
  void SETTASKTOOLTIP(std::int32_t header, std::int32_t task, const std::string& text);
  std::string GETTASKTOOLTIP(std::int32_t header, std::int32_t task);
  void SETTASKINFO(std::int32_t header, std::int32_t task, const PTP_TASKINFO& info);
  PTP_TASKINFO GETTASKINFO(std::int32_t header, std::int32_t task);

  // Look and behaviour.
  void SETFONT(const std::string& face, std::optional<int> size = std::nullopt);
  void SETFONTSIZE(int size) { FONTSIZE = size; }
  int GETFONTSIZE() const { return FONTSIZE; }
  void SETAPPNAME(const std::string& name);
  void SETMARGINS(int left, int top, std::optional<int> right = std::nullopt, std::optional<int> bottom = std::nullopt);
  void SETTASKSPACING(int spacing) { NTASKSPACING = spacing; dirty_ = true; }
  void SETDEFAULTTASKMARGIN(int margin) { DEFTASKMARGIN = margin; dirty_ = true; }
  void SETWORDWRAP(bool on) { WORDWRAP = on; dirty_ = true; }
  bool GETWORDWRAP() const { return WORDWRAP; }
  void SETTOOLTIPMAXWIDTH(int width) { TOOLTIPMAXWIDTH = width; dirty_ = true; }
  int GETTOOLTIPMAXWIDTH() const { return TOOLTIPMAXWIDTH; }
  void SETTOOLTIPMODE(int mode);
  int GETTOOLTIPMODE() const { return TOOLTIPMODE; }
  void SETWIZARDMODE(bool on) { WIZARDMODE = on; }
  bool GETWIZARDMODE() const { return WIZARDMODE; }
  void SETWIZARDSTYLE(const std::string& activeIcon, const std::string& inactiveIcon, bool bold);
  void SETACTIVEWIZARDTASK(std::int32_t header, std::int32_t task);
  void CLEARACTIVEWIZARDTASK();
  void SETACTIVEHEADER(std::int32_t header) { ACTIVEHEADERID = header; }
  void MAKETASKVISIBLE(std::int32_t header, std::int32_t task);
  // Colour group 1 panel, 2 strong headers, 3 light headers, 4 tasks, 5 separators.
  void SETCOLORGRP(int group, std::int32_t c1, std::int32_t c2, std::int32_t c3, std::int32_t c4, std::int32_t c5,
                   std::optional<std::int32_t> c6 = std::nullopt);
  void SETFALLBACKCOLORS(std::int32_t f1, std::int32_t f2, std::int32_t f3, std::int32_t f4, std::int32_t f5,
                         std::int32_t f6, std::int32_t f7);
  void SETFALLBACKMODE(bool on) { USEFALLBACKCOLORS = on; }
  // Takes the fallback colours and drops the gradients (screens of few colours).
  void USEFALLBACK();
  void SETPXP(PXPGlobalClass* theme);
  static std::int32_t RGB(int red, int green, int blue);
  void ENABLE();
  void DISABLE();
  bool ISDISABLED() const { return DISABLED; }
  void TAKELOSEFOCUS();
  void TAKEGAINFOCUS();
  // Shows the current content now.
  void REFRESH();
  void ODS(const std::string& text);

  // What the panel shows now (also what the backend was last given).
  std::shared_ptr<const rt::ui::TaskPanelView> view() const;

  // Fields of the design.
  std::int32_t ACTIVEHEADERID = 0;
  int HWND = 0;  // the panel's control
  std::int32_t NCURRHEADER = 0, NCURRTASK = 0;
  std::string FONTNAME = "Tahoma";
  int FONTSIZE = 13;
  std::string APPNAME;
  bool INITED = false, NOGRADIENT = false, USEFALLBACKCOLORS = true;
  int TOOLTIPMODE = 1, TOOLTIPMAXWIDTH = 300;
  bool WIZARDMODE = false;
  std::int32_t WIZARDLASTHEADERID = 0, WIZARDLASTTASKID = 0;
  struct {
    bool BOLD = false, ITALIC = false;
    std::string ACTIVEICON, INACTIVEICON;
  } WIZARDSTYLE;
  bool WORDWRAP = true;
  struct {
    ColourGroup PANEL, HEADERS, HEADERS2, TASKS, SEPARATORS;
  } COLORSCHEMA;
  ColourGroup FALLBACKCOLORS;  // background, gradientFrom ... misc = f1 ... f7
  bool DISABLED = false;
  int NTOPMARGIN = 20, NLEFTMARGIN = 10, NRIGHTMARGIN = 10, NBOTTOMMARGIN = 20;
  int NTASKSPACING = 0, DEFTASKMARGIN = 0, NHDRHEIGHT = 30;
  bool ISSUBCLASSED = false;
  PXPGlobalClass* PPXP = nullptr;
  bool USETHEMECOLORS = false, OVERRIDEDISABLETHEMECOLORS = false;

 protected:
  struct Task {
    std::int32_t ID = 0;
    std::string TITLE;
    bool ISVISIBLE = true, ISBOLD = false;
    std::string ICONNAME, TOOLTIP;
    bool ISDISABLED = false;
    std::int32_t LEFTACTIONFEQ = 0;
    bool MIMICBUTTON = false;
    int JUSTIFICATION = 0;
    bool MIMICICON = true, MIMICTEXT = true, MIMICTIP = false;
    int BUTTONWND = 0;
    std::uint32_t USERDATA = 0;
    bool ISSEPARATOR = false;
  };
  struct Header {
    std::int32_t ID = 0;
    std::string TITLE;
    bool ISVISIBLE = true, ISBOLD = true;
    std::string ICONNAME, TOOLTIP;
    bool ISEXPANDED = true;
    std::vector<Task> TASKQUEUE;
    int STYLE = 0;
    bool ISALWAYSEXPANDED = false;
    int ICONSIZES = 24;
    bool DONTWIZARD = false, WORDWRAP = true, ISBOXED = false;
  };
  Header* header(std::int32_t id);
  Task* task(std::int32_t header, std::int32_t task);
  rt::ui::Window* window() const { return window_; }

 private:
  void beforeDisplay() override;
  bool takeEvent(const rt::Event& e) override;
  void windowGone() override { window_ = nullptr; INITED = false; }
  void click(std::int32_t header, std::int32_t task, int button);
  bool mimicStep();
  void publish();
  void defaultColours();

  std::vector<Header> HEADERS;
  std::int32_t lastHeader_ = 0, lastTask_ = 0;  // the task buffer: the task last added or read
  rt::ui::Window* window_ = nullptr;
  bool dirty_ = true;
  unsigned showSerial_ = 0;
  std::int32_t showHeader_ = 0, showTask_ = 0;
  std::mt19937 random_;
  std::shared_ptr<const rt::ui::TaskPanelView> shown_;
};

}  // namespace tq
