/*
 * Runs one detailed check window for a call. It checks the access rights, holds the tables in use,
 * and fetches the Companies House answer. It then either runs the check silently and returns its
 * result, or shows the window and handles events until the window closes. The date parameter works
 * both ways: on return it holds either 0 or a date meant for the other rule set's window. byName
 * loops on that date, choosing the window through rulesOf each time. Both windows are registered
 * as named procedures and as check-call windows during static initialisation.
 */
#include "main/chcheck/chdata_xml_window.h"

#include <cstdlib>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/efiling_work/chdata_company.h"
#include "dictionary/tables/efiling_work/chdata_issuedsharecap.h"
#include "dictionary/tables/efiling_work/chdata_issuedshares.h"
#include "dictionary/tables/efiling_work/chdata_officers.h"
#include "dictionary/tables/efiling_work/chdata_shareholdings.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/chcheck/chdata_request.h"
#include "main/chcheck/chdata_xml_controls.h"
#include "main/chcheck/chdata_xml_rules.h"
#include "main/chcheck/chdata_xml_window_parts.h"
#include "main/common/form_rights.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq::chcheck {

bool CheckWindow::allowUpdates() const { return (rights & kRightAllowUpdates) != 0; }

namespace {

using namespace rt::ui;

std::string titleOf(Rules rules) {
  return rules == Rules::Current ? "Companies House Detailed Data Check"
                                 : "Companies House Detailed Data Check (pre-October 2009)";
}

int32_t runCheckWindow(const CHDataCheckCall& call, int32_t& date, Rules windowRules) {
  // The caller's request is kept for the event handler before the global is cleared.
  // GLOBALRESPONSE starts at 2 and becomes 1 only when the window was closed with Close.
  const int32_t callerRequest = GLOBALREQUEST;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 2;
  CheckWindow s;
  s.run.companyId = call.companyId;
  s.run.checkDate = date ? date : rt::today();
  s.run.rules = windowRules;
  s.run.showCompanyTab = call.showCompanyTab != 0;
  s.run.detailsMatched = call.detailsMatched != 0;
  s.authCode = call.authCode;
  s.silent = call.silent;
  // Clearing the date here means every early return hands back no date, which ends the loop in
  // byName.
  date = 0;

  s.rights = askRights("CHData_XML", "Access|Allow Updates");
  if (!(s.rights & kRightAccess)) {
    showAccessRestricted("CHData_XML");
    return 0;
  }
  // These uses last for the whole call, including the event loop, so every handler works on open
  // tables.
  rt::TableUse companies(COMPANY), directors(DIRECTORS), members(MEMBERS), persons(PERSON), registers(REGISTERS);
  rt::TableUse t1(CHDATA_COMPANY), t2(CHDATA_OFFICERS), t3(CHDATA_SHAREHOLDINGS), t4(CHDATA_ISSUEDSHARECAP),
      t5(CHDATA_ISSUEDSHARES);
  s.run.response = FetchCHData(s.run.companyId, s.run.checkDate, s.authCode, s.silent, windowRules);
  // An empty answer ends the call with result 0 and no window.
  if (s.run.response.empty()) return 0;

  if (s.silent) {
    RunCHDetailedCheck(s.run, false);
    return s.run.resultCode;
  }
  Window w(titleOf(windowRules), windowRules == Rules::Current ? "CHData_XML" : "CHData_XML_pre2009");
  declareCheckWindow(w, s);
  w.open();
  prepareWindow(w, s);
  checkRun(w, s);
  // Events are handled until accept reports EVENT_NONE. A handler can set handBack and completed,
  // which are read after the loop.
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    handleEvent(w, s, e, callerRequest);
  }
  date = s.handBack;
  GLOBALRESPONSE = s.completed ? 1 : 2;
  return s.run.resultCode;
}

// By name: p1 the company, p2 "1" in annual-return mode, p3 the code.
void byName(const rt::ThreadParameters& p, int32_t date) {
  // Only the text "1" in p2 turns on annual-return mode.
  const bool annualReturn = p.p2 == "1";
  const CHDataCheckCall call{std::atoi(p.p1.c_str()), p.p3, 0, uint8_t(annualReturn), 0};
  if (date == 0) date = rt::today();
  do {
    const Rules rules = rulesOf(date);
    runCheckWindow(call, date, rules);
  } while (date != 0);
}

ProcedureRegistration regCurrent(proc::CHData_XML.view(), [](const rt::ThreadParameters& p) { byName(p, 0); });
// The earlier window's procedure starts from 30 September 2009, so rulesOf chooses the pre-October
// 2009 rules for its first run.
ProcedureRegistration regEarlier(proc::CHData_XML_pre2009.view(),
                                 [](const rt::ThreadParameters& p) { byName(p, rt::makeDate(30, 9, 2009)); });

struct Registrations {
  Registrations() {
    registerCHDataCheckCallWindow("CHData_XML", CHData_XML);
    registerCHDataCheckCallWindow("CHData_XML_pre2009", CHData_XML_pre2009);
  }
} registrations;

}  // namespace

int32_t CHData_XML(const CHDataCheckCall& call, int32_t& date) { return runCheckWindow(call, date, Rules::Current); }

int32_t CHData_XML_pre2009(const CHDataCheckCall& call, int32_t& date) {
  return runCheckWindow(call, date, Rules::Before2009);
}

}  // namespace tq::chcheck
