// CHLiveDataCheck by name, and its grade for the batch check of all companies.
#include <cstdlib>

#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "main/chcheck/batch_check_window.h"
#include "main/chdata/live_check_rules.h"
#include "main/chdata/live_check_window.h"

namespace tq::chdata {

uint8_t CHLiveDataCheck(int mode, bool readOnly) {
  LivePrepared p = prepareLiveCheck();
  if (!transactionIdUsable(TEMPSTRING.view())) return kLiveMatches;
  LiveComparison c = compareLive(p);
  if (mode == 1) applyLiveUpdate(p, c, false);
  else if (mode == 0) liveCheckWindow(p, c, readOnly);
  return c.grade;
}

namespace {

// The company form reads the grade from GLOBALRESPONSE.
ProcedureRegistration liveCheckRegistration(proc::CHLiveDataCheck.view(), [](const rt::ThreadParameters& p) {
  GLOBALRESPONSE = CHLiveDataCheck(std::atoi(p.p1.c_str()), std::atoi(p.p2.c_str()) == 1);
});

struct PlugGrade {
  PlugGrade() {
    chcheck::setLiveGrade([] { return int32_t(CHLiveDataCheck(2)); });
  }
} plugGrade;

}  // namespace

}  // namespace tq::chdata
