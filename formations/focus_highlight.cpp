/*
 * Tracks the control that has the focus in one window and marks it. On each selection the previous
 * control gets its background colour back. The new control, unless it is hidden or of an excluded
 * kind, gets the highlight background, and any box or indicator is recorded as the area it covers
 * in markedArea. SCFIELD and SCCOLOR hold the marked control and its original colour between
 * calls, so RESTORECONTROL must run before the next HIGHLIGHTCONTROL. A window must be bound, by
 * the constructor or initStandard; without one nothing is marked.
 */
#include "formations/focus_highlight.h"

#include <algorithm>

#include "runtime/ui/window.h"

namespace tq::ecorp {

namespace {

using rt::ui::Kind;

// Kinds whose colour is never changed even when they qualify.
bool keepsColour(Kind k) { return k == Kind::RichText || k == Kind::List || k == Kind::DropList; }

}  // namespace

void FocusHighlightClass::INIT(uint8_t changeColor, int32_t backgroundColor, uint8_t useBoldText, int32_t,
                               int32_t backgroundColorRequired, uint8_t displayBox, int32_t boxFillColor,
                               int32_t boxBorderColor, int16_t boxSize, int32_t boxFillColorRequired,
                               int32_t boxBorderColorRequired, uint8_t displayIndicator, int32_t indicatorColor,
                               int16_t indicatorOffset, const std::string& indicator) {
  CHANGECOLOR = changeColor;
  BACKGROUNDCOLOR = backgroundColor;
  USEBOLDTEXT = useBoldText;
  BACKGROUNDCOLORREQUIRED = backgroundColorRequired;
  DISPLAYBOX = displayBox;
  BOXFILLCOLOR = boxFillColor;
  BOXBORDERCOLOR = boxBorderColor;
  BOXSIZE = boxSize;
  BOXFILLCOLORREQUIRED = boxFillColorRequired;
  BOXBORDERCOLORREQUIRED = boxBorderColorRequired;
  DISPLAYINDICATOR = displayIndicator;
  INDICATORCOLOR = indicatorColor;
  INDICATOROFFSET = indicatorOffset;
  // At most two characters, trailing blanks removed (counted in characters, not bytes).
  std::u32string chars;
  // Each entry holds the byte offset where a character starts, judged from its lead byte, so
  // chars[2] is where the third character begins; e.g. "ab c" gives offsets 0,1,2,3 and keeps
  // "ab".
  for (size_t i = 0; i < indicator.size();) {
    unsigned char c = indicator[i];
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    chars.push_back(char32_t(i));
    i += n;
  }
  std::string text = chars.size() > 2 ? indicator.substr(0, size_t(chars[2])) : indicator;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  INDICATORCHARACTER = text;
  EXCLUDEDROPLIST = 0;
  // INIT leaves these twelve kinds excluded; ADDEXCLUDETYPE appends, so a second INIT call lists
  // them twice.
  for (Kind k : {Kind::String, Kind::Image, Kind::Region, Kind::Line, Kind::Box, Kind::Prompt, Kind::Group,
                 Kind::Progress, Kind::Sheet, Kind::Tab, Kind::Panel, Kind::Button})
    ADDEXCLUDETYPE(k);
}

void FocusHighlightClass::ADDEXCLUDETYPE(Kind kind) { EXCLUDEDCONTROLTYPE.push_back(kind); }

// False for control 0, for a missing window, for an undeclared or hidden control, or for a control
// whose kind is in the excluded list.
bool FocusHighlightClass::VALIDCONTROL(int32_t control) const {
  if (control == 0 || !window_) return false;
  const rt::ui::ControlDecl* d = window_->controlDecl(control);
  if (!d || (d->flags & rt::ui::CF_HIDDEN)) return false;
  if (EXCLUDEDCONTROLTYPE.empty()) return true;
  return std::find(EXCLUDEDCONTROLTYPE.begin(), EXCLUDEDCONTROLTYPE.end(), d->kind) == EXCLUDEDCONTROLTYPE.end();
}

void FocusHighlightClass::HIGHLIGHTCONTROL(int32_t control) {
  // An unmarkable control clears SCFIELD, so a later RESTORECONTROL does nothing.
  if (!VALIDCONTROL(control)) {
    SCFIELD = 0;
    return;
  }
  const rt::ui::ControlDecl* d = window_->controlDecl(control);
  SCFIELD = control;
  // The declared background is saved for RESTORECONTROL before any colour changes.
  SCCOLOR = int32_t(d->bg);
  SCSTYLE = 0;
  const bool required = d->flags & rt::ui::CF_REQUIRED;
  // Rich text, lists and drop lists keep their colour; required controls take the required
  // background.
  if (!keepsColour(d->kind) && CHANGECOLOR)
    window_->setColours(control, d->fg, rt::ui::Colour(required ? BACKGROUNDCOLORREQUIRED : BACKGROUNDCOLOR));
  if (DISPLAYINDICATOR != 0 || DISPLAYBOX) {
    SCX = int16_t(d->at.x);
    SCY = int16_t(d->at.y);
    SCW = int16_t(d->at.w);
    SCH = int16_t(d->at.h);
  }
  markedArea = {};
  // The box grows the control by BOXSIZE on each side: a control at 10,20 sized 100x12 with
  // BOXSIZE 2 covers 8,18 sized 104x16.
  if (DISPLAYBOX) markedArea = {SCX - BOXSIZE, SCY - BOXSIZE, SCW + 2 * BOXSIZE, SCH + 2 * BOXSIZE};
  // Only DISPLAYINDICATOR 1 gives an indicator, a strip INDICATOROFFSET wide to the left of the
  // control. With a box, it widens the area only when it reaches beyond the box.
  if (DISPLAYINDICATOR == 1) {
    rt::ui::Rect indicator{SCX - INDICATOROFFSET, SCY, INDICATOROFFSET, SCH};
    if (!DISPLAYBOX) markedArea = indicator;
    else if (INDICATOROFFSET > BOXSIZE)
      markedArea = {SCX - INDICATOROFFSET, SCY - BOXSIZE, SCW + 2 * INDICATOROFFSET, SCH + 2 * BOXSIZE};
  }
}

void FocusHighlightClass::RESTORECONTROL() {
  if (SCFIELD == 0 || !window_) return;
  const rt::ui::ControlDecl* d = window_->controlDecl(SCFIELD);
  if (d && !keepsColour(d->kind) && CHANGECOLOR) window_->setColours(SCFIELD, d->fg, rt::ui::Colour(SCCOLOR));
  markedArea = {};
}

void FocusHighlightClass::TAKEEVENT(const rt::Event& e) {
  switch (e.code) {
    case rt::EVENT_SELECTED:
      RESTORECONTROL();
      HIGHLIGHTCONTROL(e.control);
      break;
    case rt::EVENT_NEWSELECTION:
      // A new selection inside a sheet control drops the mark.
      if (window_ && window_->controlDecl(e.control) && window_->controlDecl(e.control)->kind == Kind::Sheet) {
        RESTORECONTROL();
        SCFIELD = 0;
      }
      break;
    case rt::EVENT_SIZED:
      // Restoring first makes HIGHLIGHTCONTROL save the original background rather than the
      // highlight, and re-read the control's resized position.
      RESTORECONTROL();
      HIGHLIGHTCONTROL(SCFIELD);
      break;
    default: break;
  }
}

void FocusHighlightClass::initStandard(rt::ui::Window& window) {
  window_ = &window;
  const int32_t yellow = 0x00FFFF, grey = 0x808080;
  // All three mark switches are 0 here, so the standard setup only keeps track of SCFIELD and
  // SCCOLOR and changes no colour.
  INIT(0, yellow, 0, 0, yellow, 0, yellow, 0, 2, yellow, 0, 0, grey, 8, "\u00bb");
  for (Kind k : {Kind::Spin, Kind::Radio, Kind::Check, Kind::Combo, Kind::List, Kind::Combo, Kind::DropList})
    ADDEXCLUDETYPE(k);
}

}  // namespace tq::ecorp
