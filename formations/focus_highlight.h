#pragma once
// FocusHighlightClass: marks the control of a window that has the focus and
// undoes the mark when the focus moves on. Three marks, each switched on or
// off by INIT: a background colour (optionally with bold text), a box around
// the control and an indicator to its left; each has a setting for required
// controls and one for the others. At most one control carries a mark.
//
// The runtime's windows have no graphics layer behind their controls: a box
// or indicator is kept as the area it covers (`markedArea`), which the mark
// and its removal compute as the design lays them out; nothing is drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/event.h"
#include "runtime/ui/types.h"

namespace rt::ui {
class Window;
}

namespace tq::ecorp {

class FocusHighlightClass {
 public:
  uint8_t CHANGECOLOR = 0;
  int32_t BACKGROUNDCOLOR = 0;
  uint8_t USEBOLDTEXT = 0;
  uint8_t EXCLUDEDROPLIST = 0;
  int32_t BACKGROUNDCOLORREQUIRED = 0;
  uint8_t DISPLAYBOX = 0;
  int32_t BOXFILLCOLOR = 0;
  int32_t BOXBORDERCOLOR = 0;
  int16_t BOXSIZE = 0;
  int32_t BOXFILLCOLORREQUIRED = 0;
  int32_t BOXBORDERCOLORREQUIRED = 0;
  uint8_t DISPLAYINDICATOR = 0;
  int32_t INDICATORCOLOR = 0;
  std::string INDICATORCHARACTER;
  int16_t INDICATOROFFSET = 0;
  int32_t SCFIELD = 0;
  int32_t SCCOLOR = 0;
  int32_t SCSTYLE = 0;
  int16_t SCX = 0, SCY = 0, SCW = 0, SCH = 0;
  std::vector<rt::ui::Kind> EXCLUDEDCONTROLTYPE;

  // The window's area a box or indicator covers now (empty when none).
  rt::ui::Rect markedArea;

  explicit FocusHighlightClass(rt::ui::Window* window = nullptr) : window_(window) {}
  virtual ~FocusHighlightClass() = default;

  virtual void INIT(uint8_t changeColor, int32_t backgroundColor, uint8_t useBoldText, int32_t ignored,
                    int32_t backgroundColorRequired, uint8_t displayBox, int32_t boxFillColor, int32_t boxBorderColor,
                    int16_t boxSize, int32_t boxFillColorRequired, int32_t boxBorderColorRequired,
                    uint8_t displayIndicator, int32_t indicatorColor, int16_t indicatorOffset,
                    const std::string& indicator);
  void ADDEXCLUDETYPE(rt::ui::Kind kind);
  virtual void TAKEEVENT(const rt::Event& e);
  virtual void RESTORECONTROL();
  virtual void HIGHLIGHTCONTROL(int32_t control);
  virtual bool VALIDCONTROL(int32_t control) const;

  // What every window of the program does after it opened: INIT with the
  // program's settings (all marks off) and the seven excluded kinds.
  void initStandard(rt::ui::Window& window);

 private:
  rt::ui::Window* window_;
};

}  // namespace tq::ecorp
