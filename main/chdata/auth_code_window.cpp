/*
 * Runs the authentication code window over the caller's COMPANY buffer. On print, it passes the
 * company number and code through the globals COID and CAC to a thread that shows the letter's
 * options and prints the request. The window state keeps the code and registered flag from opening
 * time, so Cancel can restore them. Every other event re-runs refresh.
 */
#include "main/chdata/auth_code_window.h"

#include <string>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "main/chdata/auth_code_controls.h"
#include "dictionary/tables/person/directors.h"
#include "main/chdata/auth_code_rules.h"
#include "main/process/records_process.h"
#include "reports/efiling/efiling_reports.h"
#include "runtime/core/file_warning.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq::chdata {

namespace {

using namespace rt::ui;

struct AuthCodeWindow {
  bool unsaved = false;
  std::string status;
  rt::Text<6> openingCode;
  int16_t openingRegistered = 0;
};

// Brings the window into line with the code as typed.
void refresh(Window& w, AuthCodeWindow& s) {
  // The kept code, and the flag if it was cleared, are written back into the bound fields, so the
  // window always shows the normalised form.
  const AuthCodeState st = authCodeState(COM.EF_TAG.view(), COM.EF_TAG_ACCEPTED != 0);
  COM.EF_TAG = st.code;
  if (!st.registered) COM.EF_TAG_ACCEPTED = 0;
  s.status = st.status;
  w.enable(CAC_PRINT, st.printEnabled);
  w.enable(CAC_REGISTERED, st.registeredEnabled);
  w.display();
}

void printNotification(AuthCodeWindow& s) {
  // The letter needs the saved record. If the user declines to save, or the put fails, no letter
  // is started.
  if (s.unsaved) {
    if (rt::message("You must save any changes to this company before proceeding.||Do you want to save changes now?",
                    "Save Record", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO) != rt::BUTTON_YES)
      return;
    if (COMPANY.put() != 0) {
      rt::message("The company could not be saved: " + COMPANY.errorText(), "Save Record", rt::Icon::Exclamation);
      return;
    }
    s.unsaved = false;
  }
  COID = std::to_string(COM.COMPANYID);
  CAC = COM.EF_TAG.clip();
  // The letter window runs on a thread of its own, and COID and CAC, set just above, are its
  // input.
  rt::start([](const rt::ThreadParameters&) { tag_rqst_details(); }, {}, {}, {}, 25000);
}

}  // namespace

void CompanyAuthCode(uint8_t unsaved) {
  rt::TableUse companies(COMPANY), presenters(PRESENTERS);
  AuthCodeWindow s;
  // Only the value 1 means the caller's record has unsaved changes.
  s.unsaved = unsaved == 1;
  s.openingCode = COM.EF_TAG.clip();
  s.openingRegistered = COM.EF_TAG_ACCEPTED;
  Window w("Company Authentication Code", "CompanyAuthCode");
  declareAuthCode(w, s.status);
  w.open();
  refresh(w, s);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED) {
      switch (e.control) {
        case CAC_PRINT: printNotification(s); break;
        case CAC_OK: w.post(rt::EVENT_CLOSEWINDOW); break;
        // Cancel restores the opening values and skips the refresh below.
        case CAC_CANCEL:
          COM.EF_TAG = s.openingCode.clip();
          COM.EF_TAG_ACCEPTED = s.openingRegistered;
          w.post(rt::EVENT_CLOSEWINDOW);
          continue;
        default: break;
      }
    }
    // A close event gets no refresh.
    if (e.code != rt::EVENT_CLOSEWINDOW) refresh(w, s);
  }
}

void find_co_secretary() {
  SIG_NAME.clear();
  // COID holds the number as text; text that is not a number gives company 0.
  const int32_t company = std::atoi(COID.clip().c_str());
  rt::TableUse directors(DIRECTORS);
  auto setAtCompany = [company] {
    DIRECTORS.clear();
    DIR.COMPANYID = company;
    return DIRECTORS.setAt(DIR.COMPANYIDKEY) == 0;
  };
  RecordsProcess p;
  p.procedure = "find_co_secretary";
  p.tableName = "Directors";
  p.pastEnd = [company] { return DIR.COMPANYID != company; };
  // The first pass only counts the company's directors for the progress total. The buffer is then
  // set at the company again for the pass that does the work.
  if (setAtCompany())
    while (DIRECTORS.next() == 0 && DIR.COMPANYID == company) ++p.total;
  const bool started = setAtCompany();
  // If positioning fails, it is reported and runRecordsProcess is told the pass did not start.
  if (!started) rt::fileWarning(DIRECTORS.errorCode(), DIRECTORS.errorText(), "Directors");
  int32_t person = 0;
  runRecordsProcess(p, DIRECTORS, started, [&person] {
    // Each serving secretary overwrites the one before, so the last in key order wins. With none,
    // person stays 0 and SIG_NAME is blank.
    if (servingSecretary()) person = DIR.PERSONID;
  });
  SIG_NAME = signatoryName(person);
}

void tag_rqst_details() {
  // This company and code, whatever a later notification sets.
  const std::string company = COID.clip(), code = CAC.clip();
  SIG_TYPE = "Company Secretary";
  find_co_secretary();
  Window w("Company Authentication Code", "tag_rqst_details");
  declareTagRequest(w);
  w.open();
  w.enable(TAG_PRINT, !SIG_NAME.clip().empty());
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == TAG_PRINT && !SIG_NAME.clip().empty()) {
      // The globals are put back first because another notification may have changed them since
      // this window opened.
      COID = company;
      CAC = code;
      PRINT_TAG_REQST();
      w.post(rt::EVENT_CLOSEWINDOW);
      continue;
    }
    if (e.code == rt::EVENT_ACCEPTED && e.control == TAG_CANCEL) {
      w.post(rt::EVENT_CLOSEWINDOW);
      continue;
    }
    // Any other event may have changed SIG_NAME, so the print button follows it.
    w.enable(TAG_PRINT, !SIG_NAME.clip().empty());
  }
}

namespace {

// The procedure's first parameter carries the unsaved flag as text.
ProcedureRegistration authCodeRegistration(proc::CompanyAuthCode.view(), [](const rt::ThreadParameters& p) {
  CompanyAuthCode(uint8_t(std::atoi(p.p1.c_str())));
});

}  // namespace

}  // namespace tq::chdata
