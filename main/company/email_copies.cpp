// CopyDirectorsEmails, CopyMembersEmails: the e-mail addresses of the
// officers or members the company form lists, one per line, to the clipboard.
#include "dictionary/globals/handover_current.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/net/desktop_services.h"
#include "main/common/current_company.h"
#include "main/company/company_rules.h"
#include "main/company/satellites.h"
#include "main/common/standard_warning.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

#include <algorithm>

namespace tq {

namespace {

// A person is picked when flag is 1, whatever the dates, or when the record started on or before
// asAt and has no end date (0) or ends after asAt; for example from 10, until 20 is picked at asAt
// 19 but not at asAt 20.
bool selected(int32_t from, int32_t until, int32_t asAt, int flag) {
  return flag == 1 || (from <= asAt && (until > asAt || until == 0));
}

// The buffer is cleared before the lookup so no fields from a previous person remain; an unknown
// id gives an empty string, which is still collected as an entry.
std::string personEmail(int32_t personId) {
  PERSON.clear();
  PER.PERSONID = personId;
  return PERSON.get(PER.BYPERSONID) == 0 ? PER.EMAIL.clip() : std::string();
}

// Reads the selected records with a progress window and puts the addresses on the clipboard.
template <class Next>
void copyEmails(const char* section, Next next) {
  using namespace rt::ui;
  // Addresses are gathered inside the window's scope but copied only after the window has been
  // destroyed.
  std::vector<std::string> addresses;
  {
    Window w("Processing Records", section);
    w.at({0, 0, 160, 60}).flags(WF_MODAL | WF_CENTRED).timer(1);
    w.add(Kind::String, 1, "Extracting Information", {6, 6, 148, 10});
    w.add(Kind::Progress, 2, "", {6, 20, 148, 10});
    w.add(Kind::String, 3, "0% Completed", {6, 34, 148, 10});
    w.add(Kind::Button, 4, "Cancel", {60, 44, 40, 14}).flags(CF_HIDDEN);
    w.open();
    int done = 0;
    bool finished = false;
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      // Closing is refused until the reader reports the end or an error, so a partial list is
      // never copied early.
      if (e.code == rt::EVENT_CLOSEWINDOW && !finished) {
        w.keepOpen();
        continue;
      }
      // Work runs on the timer, on opening, and on the EVENT_USER + 1 that each batch posts to
      // itself, so batches follow one another without waiting for the timer.
      bool step = e.code == rt::EVENT_TIMER || e.code == rt::EVENT_OPENWINDOW || e.code == rt::EVENT_USER + 1;
      if (!step || finished) continue;
      for (int i = 0; i < 25; ++i) {
        std::string address;
        // The reader returns 0 with an address, 1 at the end, or 2 on a read error, which also
        // ends the run after a warning.
        int rc = next(address);
        if (rc == 1) {
          finished = true;
          break;
        }
        if (rc == 2) {
          STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Person");
          finished = true;
          break;
        }
        ++done;
        addresses.push_back(address);
        // The percentage is done * 100 / 4, capped at 100: two addresses show 50%, and from the
        // fourth on it stays at 100%.
        int pct = std::min(100, done * 100 / 4);
        w.setText(3, std::to_string(pct) + "% Completed");
        w.setProgress(2, pct);
      }
      if (finished) {
        w.setText(3, "Process Completed");
        w.post(rt::EVENT_CLOSEWINDOW);
      } else {
        w.post(rt::EVENT_USER + 1);
      }
    }
  }
  desktop::copyToClipboard(coform::joinEmails(addresses));
}

}  // namespace

void CopyDirectorsEmails() {
  rt::TableUse a(DIRECTORS), b(PERSON);
  int32_t coid = currentCompanyId();
  DIRECTORS.clear();
  DIR.COMPANYID = coid;
  // If positioning fails, open stays false and the reader returns 1 at once, so an empty list is
  // copied.
  bool open = DIRECTORS.setAt(DIR.COMPANYIDKEY) == 0;
  DIRECTORS.stream();
  copyEmails("CopyDirectorsEmails", [&](std::string& address) {
    while (open) {
      if (DIRECTORS.next() != 0) return DIRECTORS.errorCode() == rt::kRecordNotAvailable ? 1 : 2;
      // Records are in company-id order, so the first record of another company ends the run.
      if (DIR.COMPANYID != coid) return 1;
      // Dates are checked against the TEMPDATE and FLAG globals, which are set by whoever calls
      // this.
      if (!selected(DIR.DATE_APPOINTED, DIR.DATE_LEFT, TEMPDATE, FLAG)) continue;
      address = personEmail(DIR.PERSONID);
      return 0;
    }
    return 1;
  });
  DIRECTORS.flush();
}

void CopyMembersEmails() {
  rt::TableUse a(MEMBERS), b(PERSON);
  int32_t coid = currentCompanyId();
  MEMBERS.clear();
  MEM.COMPANYID = coid;
  bool open = MEMBERS.setAt(MEM.COMPANYIDKEY) == 0;
  MEMBERS.stream();
  copyEmails("CopyMembersEmails", [&](std::string& address) {
    while (open) {
      if (MEMBERS.next() != 0) return MEMBERS.errorCode() == rt::kRecordNotAvailable ? 1 : 2;
      if (MEM.COMPANYID != coid) return 1;
      // Members use their own M_TEMPDATE and M_FLAG globals, not the ones the directors list uses.
      if (!selected(MEM.DATE_ENTERED, MEM.DATE_CEASED, M_TEMPDATE, M_FLAG)) continue;
      address = personEmail(MEM.PERSONID);
      return 0;
    }
    return 1;
  });
  MEMBERS.flush();
}

namespace {
// Both routines are registered by name so they can be started as procedures.
ProcedureRegistration r1("CopyDirectorsEmails", [](const rt::ThreadParameters&) { CopyDirectorsEmails(); });
ProcedureRegistration r2("CopyMembersEmails", [](const rt::ThreadParameters&) { CopyMembersEmails(); });
}  // namespace

}  // namespace tq
