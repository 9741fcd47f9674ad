/*
 * Adapts the outlook-style bar into the e-filing log's filter list. INIT builds one expanded
 * wizard-mode header with a task per filter. It keeps the task ids in tasks_ by filter index and
 * makes FILTER_ALL active before the base INIT runs. A click maps a task id back to its index and
 * posts EVENT_EFLOG_FILTER. setCaptions and setActive go from filter index to task id.
 */
#include "main/efiling/eflog_filter_bar.h"

#include "main/efiling/eflog_controls.h"
#include "main/efiling/eflog_rules.h"
#include "runtime/ui/theme.h"

namespace tq {

using namespace efiling;

namespace {

// A colour of the current theme's palette, as the bar stores colours.
std::int32_t themed(int systemColour) { return std::int32_t(rt::ui::systemColour(systemColour)); }

}  // namespace

void EfLogFilterBar::INIT(int control, int style, bool innerBorder, bool outerBorder, bool frame) {
  SETFONT("MS Sans Serif");
  SETSHOWHEADERS(false);
  display_ = ADDHEADER("Display", "F_email.ico", 1, 1, 16);
  SETWIZARDMODE(display_, true);
  // tasks_ is emptied first, so a repeated INIT does not keep stale ids ahead of the new ones.
  tasks_.clear();
  for (int f = 0; f < FILTER_COUNT; ++f)
    tasks_.push_back(ADDTASK(display_, filterItem(f).caption, 0, false, filterItem(f).icon));
  SETEXPANDED(display_, true);
  SETACTIVEWIZARDTASK(display_, tasks_[FILTER_ALL]);
  POOutlookBarClass::INIT(control, style, innerBorder, outerBorder, frame);
}

void EfLogFilterBar::SETTHEMECOLORS() {
  using namespace rt::ui;
  const std::int32_t white = RGB(255, 255, 255);
  SETBACKGROUNDCOLORS(white, white, white);
  SETHEADERCOLORS(themed(COLOR_BTNFACE), themed(COLOR_BTNHIGHLIGHT), themed(COLOR_BTNFACE), themed(COLOR_BTNTEXT),
                  themed(COLOR_BTNSHADOW));
  SETHOVEREDHEADERCOLORS(themed(COLOR_BTNHIGHLIGHT), themed(COLOR_BTNHIGHLIGHT), themed(COLOR_BTNFACE),
                         themed(COLOR_BTNTEXT), themed(COLOR_BTNSHADOW));
  SETTASKCOLORS(themed(COLOR_WINDOWTEXT), themed(COLOR_ACTIVECAPTION), themed(COLOR_GRAYTEXT), white,
                themed(COLOR_ACTIVECAPTION));
  SETBORDERCOLORS(themed(COLOR_BTNHIGHLIGHT), themed(COLOR_BTNSHADOW), white);
}

void EfLogFilterBar::EXECUTEACTION(std::int32_t header, std::int32_t task, int button, std::int32_t) {
  // Only button 1 on a real header is handled; a click on the header itself (task 0) just keeps it
  // expanded.
  if (button != 1 || header == 0) return;
  if (task == 0) {
    SETEXPANDED(header, true);
    return;
  }
  for (size_t f = 0; f < tasks_.size(); ++f)
    if (tasks_[f] == task && window()) window()->post(EVENT_EFLOG_FILTER, EFLOG_FILTER, static_cast<long long>(f));
}

void EfLogFilterBar::setCaptions(const std::vector<std::string>& captions) {
  // Only as many captions as both lists hold are applied, and extra entries are ignored; the bar
  // is then redrawn.
  for (size_t f = 0; f < tasks_.size() && f < captions.size(); ++f) SETTASKTITLE(display_, tasks_[f], captions[f]);
  REFRESH();
}

void EfLogFilterBar::setActive(int filter) {
  // A filter outside the task range is ignored.
  if (filter >= 0 && size_t(filter) < tasks_.size()) SETACTIVEWIZARDTASK(display_, tasks_[size_t(filter)]);
}

}  // namespace tq
