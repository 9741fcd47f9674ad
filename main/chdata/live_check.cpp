// CHLiveDataCheck by name, and its grade for the batch check of all companies.
#include <cstdlib>

#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "main/chcheck/batch_check_window.h"
#include "main/chdata/live_check_rules.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"

namespace tq::chdata {

namespace {

const char* const kRowCaptions[kLiveRows] = {
    "Company Name:", "Registered Office:", "Company Type:", "Place of Registration:", "Date of Incorporation:",
    "Accounting Ref. Date:", "Next A/cs due:", "Last A/cs made up to:", "Last A/Return made up to:",
    "Next A/Return due:", "Next A/Return made up to:", "Last Full Members List:", "SIC Codes", "SIC Codes",
    "SIC Codes", "SIC Codes"};

std::string statusText(const LiveComparison& c) {
  if (c.critical)
    return "Data does not match - includes critical differences that would cause an Annual Return to be rejected "
           "(critical - Yellow, non-critical - Blue)";
  if (c.advisory)
    return "Data matches, with exception of non-critical differences that would NOT cause an Annual Return|"
           "to be rejected (shown in Blue)";
  return "Own Data matches Companies House Data|No differences found";
}

// The interactive check until its window is built: the status, the rows that
// differ, and the offer to bring the ticked rows into line.
void askUser(const LivePrepared& p, LiveComparison& c, bool readOnly) {
  std::string text = statusText(c);
  std::string rows;
  for (int r = 0; r < kLiveRows; ++r) {
    if (!c.differs[r]) continue;
    std::string caption = kRowCaptions[r];
    if (rows.find(caption) != std::string::npos) continue;
    rows += "|" + caption + (c.dateWarning[r] ? "  Own Date > Companies House" : "");
  }
  if (!rows.empty()) text += "|" + rows;
  if (c.regOfficeAtPresenter) text += "||Registered Office is at the presenter -  need to amend presenter address";
  bool anyTicked = false;
  for (bool t : c.ticked) anyTicked = anyTicked || t;
  if (readOnly || !anyTicked) {
    rt::message(text, "Companies House Live Data Check", rt::Icon::Information);
    return;
  }
  text += "||Update Own Data to match Companies House Data?";
  if (rt::message(text, "Companies House Live Data Check", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_NO) == rt::BUTTON_YES)
    applyLiveUpdate(p, c, false);
}

}  // namespace

uint8_t CHLiveDataCheck(int mode, bool readOnly) {
  LivePrepared p = prepareLiveCheck();
  if (!transactionIdUsable(TEMPSTRING.view())) return kLiveMatches;
  LiveComparison c = compareLive(p);
  if (mode == 1) applyLiveUpdate(p, c, false);
  else if (mode == 0) askUser(p, c, readOnly);
  return c.grade;
}

namespace {

// The company form reads the grade from GLOBALRESPONSE.
ProcedureRegistration reg(proc::CHLiveDataCheck.view(), [](const rt::ThreadParameters& p) {
  GLOBALRESPONSE = CHLiveDataCheck(std::atoi(p.p1.c_str()), std::atoi(p.p2.c_str()) == 1);
});

struct PlugGrade {
  PlugGrade() {
    chcheck::setLiveGrade([] { return int32_t(CHLiveDataCheck(2)); });
  }
} plugGrade;

}  // namespace

}  // namespace tq::chdata
