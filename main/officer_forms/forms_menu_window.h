#pragma once
// ReportSelect_Dir: the window "Forms/Reports" listing the Companies House
// forms of the officer in the caller's DIRECTORS and PERSON buffers (the
// pre-2009 or the 2009 series) and three reports about the officer. Returns
// the identifier of the chosen entry (also in GLOBALRESPONSE), 0 when closed
// without a choice; separator lines cannot be chosen.
#include <cstdint>

namespace tq {

enum ReportSelectDir_CONTROL {
  RSD_SHEET = 1, RSD_TAB, RSD_LIST_PROMPT, RSD_LIST, RSD_DESCR_PROMPT, RSD_DESCR_BOX, RSD_DESCR, RSD_SERIES,
  RSD_PRE, RSD_POST, RSD_SELECT, RSD_CLOSE,
};

int32_t ReportSelect_Dir();

}  // namespace tq
