#pragma once
// INCLUDEPRESENTERDETAILS: the "Presenter Details" window the 2009-series
// forms show before they print: whether the presenter's details go on the
// final page (PRESENTER_FLAG), with OK and Cancel (CANCELFLAG "N" or "Y").
// It sets both margin adjustments to 0. One window in the whole process: a
// second call while it is open brings it forward and returns at once with
// CANCELFLAG "N".
namespace tq {

namespace presenter_details {
enum : int { PRINT_PRESENTER = 1, PAGE, PAGE_LINE_1, PAGE_LINE_2, PAGE_LINE_3, PAGE_LINE_4, PRESENTER_1,
             PRESENTER_2, PRESENTER_3, OK_BUTTON, CANCEL_BUTTON };
}

void INCLUDEPRESENTERDETAILS();

}  // namespace tq
