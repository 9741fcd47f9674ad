#pragma once
// POOutlookBarClass: the Outlook bar painted into one control of a window: a
// stack of header bars of which one is open, its tasks (rows with an icon and
// a text) between the headers above it and those stacked at the bottom, with
// a scroll bar when they do not fit. The UI backend draws it (the layout is
// layoutOutlookBar) and reports clicks, which the bar hands to EXECUTEACTION
// (overridden by the window). A task can mirror a button of the window (its
// enabled state), a header can run in wizard mode, and the expanded header's
// title can be kept in an INI file.
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/ui/kit_view.h"
#include "runtime/ui/window.h"

namespace tq {

// The record exchanged by GETTASKINFO and SETTASKINFO.
struct POB_TASKINFO {
  std::int32_t ID = 0;
  std::string TITLE;
  bool ISVISIBLE = false, ISENABLED = false;
  std::string ICONNAME;
  bool SMALLICONS = false;
  std::int32_t LEFTACTIONFEQ = 0;
};

class POOutlookBarClass : public rt::ui::WindowHelper {
 public:
  using ColourGroup = rt::ui::ColourGroup;

  POOutlookBarClass();
  ~POOutlookBarClass() override;
  POOutlookBarClass(const POOutlookBarClass&) = delete;
  POOutlookBarClass& operator=(const POOutlookBarClass&) = delete;

  // Attaches the bar to control `control` of the current window.
  virtual void INIT(int control, int style, bool innerBorder = false, bool outerBorder = false, bool frame = false);
  // Does nothing here; run at the end of INIT and on theme changes.
  virtual void SETTHEMECOLORS() {}
  // Every click: button 1 left or 2 right; for a header task is 0 and value
  // its ISEXPANDED; for a task value is its LEFTACTIONFEQ; empty space 0, 0.
  virtual void EXECUTEACTION(std::int32_t header, std::int32_t task, int button, std::int32_t value);
  void KILL();

  // Content.
  std::int32_t ADDHEADER(const std::string& title, const std::string& icon = {}, int alignment = 0,
                         std::optional<int> rowSpacing = std::nullopt, int iconSize = 32);
  std::int32_t ADDTASK(std::int32_t header, const std::string& text, int control, bool mimic = false,
                       const std::string& icon = {}, bool keepOwnIcon = false, std::uint32_t userData = 0,
                       const std::string& tooltip = {});
  std::int32_t ADDTASK(const std::string& text, int control, bool mimic, const std::string& icon, bool keepOwnIcon,
                       const std::string& tooltip);
  void ADDITEMMIMIC(std::int32_t header, std::int32_t task, int control);
  void DELETETASK(std::int32_t header, std::int32_t task);
  void DELETEHEADER(std::int32_t header);

  // Headers and tasks.
  void SETEXPANDED(std::int32_t header, bool on = true);
  void SETVISIBLE(std::int32_t header, bool on);
  void SETVISIBLE(std::int32_t header, std::int32_t task, bool on);
  void SETVISIBLE(bool on);
  void SETENABLED(std::int32_t header, std::int32_t task, bool on);
  void SETENABLED(std::int32_t header, bool on);
  void SETENABLED(bool on);
  void SETTITLE(std::int32_t header, std::int32_t task, const std::string& text);
  std::string GETTITLE(std::int32_t header, std::int32_t task);
  void SETTASKTITLE(std::int32_t header, std::int32_t task, const std::string& text);
  std::string GETTASKTITLE(std::int32_t header, std::int32_t task);
  void SETHEADERICON(std::int32_t header, const std::string& icon);
  std::string GETHEADERICON(std::int32_t header);
  void SETICON(std::int32_t header, std::int32_t task, const std::string& icon = {}, const std::string& disabled = {});
  void SETICON(const std::string& icon = {}, const std::string& disabled = {});
  void SETTASKUSERDATA(std::int32_t header, std::int32_t task, std::uint32_t data);
  std::uint32_t GETTASKUSERDATA(std::int32_t header, std::int32_t task);
  void SETTASKTOOLTIP(std::int32_t header, std::int32_t task, const std::string& text);
  std::string GETTASKTOOLTIP(std::int32_t header, std::int32_t task);
  void SETTASKINFO(std::int32_t header, std::int32_t task, const POB_TASKINFO& info);
  POB_TASKINFO GETTASKINFO(std::int32_t header, std::int32_t task);
  void SETWIZARDMODE(std::int32_t header, bool on);
  bool GETWIZARDMODE(std::int32_t header);
  void SETACTIVEWIZARDTASK(std::int32_t header, std::int32_t task);
  void SETTASKFONTWEIGHT(std::int32_t header, std::int32_t task, bool bold);
  void SETTASKFONTWEIGHT(bool bold);  // the task last read
  bool GETEXPANDED(std::int32_t header);
  void LOADEXPANDED(const std::string& entry, const std::string& iniFile);
  void SAVEEXPANDED(const std::string& entry, const std::string& iniFile);

  // Settings.
  void SETSTYLE(int style);
  void SETHEADERHEIGHT(int pixels);
  int GETHEADERHEIGHT();
  void SETFONT(const std::string& face);
  std::string GETHEADERFONT() const { return FONTNAME; }
  void SETHEADERFONTSIZE(int points) { FONTSIZE = points; }
  int GETHEADERFONTSIZE() const { return FONTSIZE; }
  void SETTASKFONT(const std::string& face);
  std::string GETTASKFONT() const { return TASKFONTNAME; }
  void SETTASKFONTSIZE(int points) { TASKFONTSIZE = points; }
  int GETTASKFONTSIZE() const { return TASKFONTSIZE; }
  void SETALIGNALLHEADERS(bool on) { ALIGNWITHWIDESTHDR = on; }
  bool GETALIGNALLHEADERS() const { return ALIGNWITHWIDESTHDR; }
  void SETSHOWHEADERS(bool on) { SHOWHEADERS = on; }
  void SETBACKGROUNDGRADIENT(bool on) { USEGRADIENT = on; }
  void SETTASKSLOOKSLIKEHEADERS(bool) {}
  bool GETTASKSLOOKSLIKEHEADERS() const { return false; }
  void SETAPPNAME(const std::string& name);
  void SETTOOLTIPMODE(int mode);
  void SETTOOLTIPMAXWIDTH(int width);
  int GETTOOLTIPMAXWIDTH() const { return TOOLTIPMAXWIDTH; }
  void SETCOLORSCHEME(int scheme);
  void SETBACKGROUNDCOLORS(std::int32_t solid, std::int32_t from, std::int32_t to);
  void SETHEADERCOLORS(std::int32_t background, std::int32_t from, std::int32_t to, std::int32_t text,
                       std::int32_t border);
  void SETHOVEREDHEADERCOLORS(std::int32_t background, std::int32_t from, std::int32_t to, std::int32_t text,
                              std::int32_t border);
  void SETHEADERBORDERCOLORS(std::int32_t light, std::int32_t outerShadow, std::int32_t innerShadow,
                             std::int32_t hover);
  void SETTASKCOLORS(std::int32_t text, std::int32_t hovered, std::int32_t disabled, std::int32_t hoverFill,
                     std::int32_t hoverOutline);
  void SETBORDERCOLORS(std::int32_t light, std::int32_t dark, std::int32_t band);
  static std::int32_t RGB(int red, int green, int blue) { return red + green * 256 + blue * 65536; }
  static int POINTSTOPIXELS(int points, bool negative);
  void REFRESH();
  void ODS(const std::string& text);

  // What the bar shows now (also what the backend was last given).
  std::shared_ptr<const rt::ui::OutlookBarView> view() const;

  // Fields of the design.
  bool LOADEDFROMINI = false;
  int TASKFONTSIZE = 8;
  std::string TASKFONTNAME;
  int HWND = 0;
  int ROWSPACING = 0;
  std::string FONTNAME = "MS Sans Serif";
  int FONTSIZE = 8;
  int STYLE = 0;
  bool INNERBORDER = false, OUTERBORDER = false, BORDER = false;
  bool NOGRADIENT = false, USEGRADIENT = true;
  std::string APPNAME;
  bool SHOWHEADERS = true, ALIGNWITHWIDESTHDR = false;
  int HDRHEIGHT = 0;
  bool TASKLOOKSLIKEHEADERS = false;
  int SCROLLPOS = 1;
  bool SCROLLACTIVE = false;
  int TOOLTIPMODE = 1, TOOLTIPMAXWIDTH = 300;
  bool INITED = false;
  std::int32_t NCURRHEADER = 0, NCURRTASK = 0;
  ColourGroup CPANEL, CHEADERS, CHEADERSHOVERED, CTASKS, CHEADERBORDERS, CBORDERS;

 protected:
  struct Task {
    std::int32_t ID = 0;
    std::string TITLE;
    bool ISVISIBLE = true;
    std::string ICONNAME, TOOLTIP;
    bool ISENABLED = true;
    std::int32_t LEFTACTIONFEQ = 0;
    std::string DISABLEDICONNAME;
    bool MIMICBUTTON = false, DONTMIMICICON = false;
    int BUTTONWND = 0;
    std::uint32_t USERDATA = 0;
    bool ISBOLD = false;
  };
  struct Header {
    std::int32_t ID = 0;
    std::string TITLE;
    bool ISVISIBLE = true;
    std::string ICONNAME;
    bool ISEXPANDED = false;
    std::vector<Task> TASKQUEUE;
    int ICONSIZE = 32, ALIGNMENT = 0, ROWSPACING = 5;
    bool ISWIZARD = false;
    std::int32_t WIZARDLASTTASKID = 0;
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

  std::vector<Header> HEADERS;
  std::int32_t lastHeader_ = 0, lastTask_ = 0;  // the task buffer
  rt::ui::Window* window_ = nullptr;
  bool dirty_ = true;
  unsigned scrollSerial_ = 0;
  std::mt19937 random_;
  std::shared_ptr<const rt::ui::OutlookBarView> shown_;
};

}  // namespace tq
