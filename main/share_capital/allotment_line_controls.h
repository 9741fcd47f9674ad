#pragma once
// The controls of "Update Records...", the details of one allotment line of a
// return of allotments.
#include "runtime/ui/window.h"

namespace tq::share_capital {

enum AllotmentLineControl {
  AL_SHEET = 1, AL_TAB, AL_TEXT_PROMPT, AL_TEXT, AL_OK, AL_CANCEL,
};

void declareAllotmentLine(rt::ui::Window& w);

}  // namespace tq::share_capital
