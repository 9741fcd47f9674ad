#pragma once
// CHDataCheckAll, the window "Companies House Data Check": checks every
// company of the data folder against Companies House in one run, on a thread
// of its own, one request at a time; stores each company's status and, when
// asked, runs the detailed check of the company too.
#include <cstdint>
#include <functional>

namespace tq::chcheck {

void CHDataCheckAll();

// The grade of the company details in GLO:CH_DATA against the company in the
// COMPANY buffer (0 match, 1 critical differences, 20 advisory only), as the
// live data check gives it in its check-only mode. Until one is plugged in,
// the run records no grade of its own and only the detailed check grades.
using LiveGrade = std::function<int32_t()>;
void setLiveGrade(LiveGrade grade);

enum CHDataCheckAll_CONTROL {
  BCK_SHEET = 1, BCK_TAB_PROGRESS, BCK_TAB_LOG,
  BCK_RUNMINIMIZED, BCK_CLOSEWHENCOMPLETE, BCK_IGNOREDATE, BCK_SKIPAFTERDATE, BCK_CALENDAR, BCK_SKIPHIDDEN,
  BCK_INCLUDEDONTCHECK, BCK_DODETAIL, BCK_SKIPDORMANT,
  BCK_TOTAL, BCK_PROGRESS, BCK_SKIPPED, BCK_OK, BCK_OK_DETAIL, BCK_NOTOK, BCK_NOTOK_DETAIL, BCK_NONCRITICAL,
  BCK_NONCRITICAL_DETAIL, BCK_NOTFOUND, BCK_COMPANY, BCK_ACTIVITY, BCK_WAIT, BCK_LOG,
  BCK_START, BCK_STOP, BCK_RESET, BCK_CLOSE
};

}  // namespace tq::chcheck
