#pragma once
// The windows that ask for the form margins before an older form prints.
//  - MARGINS, "Form Margin Adjustment": the top and left adjustments and
//    "Print Presenter's Details"; CANCELFLAG "N" after OK, "Y" after Cancel,
//    the close box or Escape.
//  - F190_WINDOW, "Form 190" (or `title`): the same, with the options of
//    form 190 (SINGLEFLAG, DUPLICATEFLAG, TEMPTEXT); CANCELFLAG "N" after OK,
//    "Y" after Exit, the close box or Escape.
// Both read the margins from the settings first and write them back however
// they close. One window of each kind in the process: a call while one is
// open brings it forward and returns at once (MARGINS with CANCELFLAG "N",
// F190_WINDOW with CANCELFLAG as it was), the margins just read.
// GLOBALRESPONSE: 1 after OK (unless GLOBALREQUEST held 4), else 2.
#include <string_view>

namespace tq {

void MARGINS();
void F190_WINDOW(std::string_view title = {});

}  // namespace tq
