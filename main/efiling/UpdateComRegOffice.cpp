/*
 * Moves the registered office of every company that uses its presenter's address to that
 * presenter's current address, and adds a filing reminder for each change. UpdateComRegOffice
 * lists the flagged companies once, then a timer-driven progress window processes them in batches.
 * Each company is read again before it is changed, then written through RISnap_Company and
 * RIUpdate_Company, and followed by a FILINGACTION reminder naming the change form for its type.
 * Companies that could not be updated are reported together at the end.
 */
#include "main/efiling/UpdateComRegOffice.h"

#include <cstdio>
#include <cstdlib>

#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/filing_actions/next_filing_action_id.h"
#include "main/efiling/reg_office_rules.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "main/common/standard_warning.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/window.h"

namespace tq {

namespace efiling {

namespace {

OfficeAddress officeOfCompany() {
  return {COM.ADD1.clip(), COM.ADD2.clip(), COM.ADD3.clip(), COM.ADD4.clip(),
          COM.ADD5.clip(), COM.ADD_COUNTRY.clip(), COM.COUNTRYISO.clip()};
}

void setOffice(const OfficeAddress& a) {
  COM.ADD1 = a.line1;
  COM.ADD2 = a.line2;
  COM.ADD3 = a.line3;
  COM.ADD4 = a.line4;
  COM.ADD5 = a.line5;
  COM.ADD_COUNTRY = a.country;
  COM.COUNTRYISO = a.countryIso;
}

// Adds the reminder in the FILINGACTION buffer under the next identifier,
// taken again when another workstation took it first.
int addReminder() {
  // The wanted record is copied so each attempt starts from it, whatever an earlier attempt or the
  // identifier lookup left in FIA. An inactive transaction or a duplicate key tries again. Any
  // other add error returns at once, and after 10 attempts the last code is returned.
  const FILINGACTION_RECORD wanted = FIA;
  int code = rt::kDuplicateKey;
  for (int attempt = 0; attempt < 10; ++attempt) {
    rt::Transaction tx({&FILINGACTION}, 10);
    if (!tx.active()) {
      code = tx.status().code;
      continue;
    }
    const int32_t id = GetNextFilingActionID();
    FIA = wanted;
    FIA.FILINGACTIONID = id;
    if (FILINGACTION.add() != 0) {
      code = FILINGACTION.errorCode();
      if (code != rt::kDuplicateKey) return code;
      continue;
    }
    code = tx.commit();
    if (code == 0) return 0;
  }
  return code;
}

}  // namespace

// Walks the presenter key from presenterId while records still belong to that presenter, keeping
// those whose REG_OFFICE_FLAG is 1. The result is empty when the key cannot be positioned.
std::vector<int32_t> companiesWithOfficeAtPresenter(int32_t presenterId) {
  rt::TableUse companies(COMPANY);
  std::vector<int32_t> ids;
  COMPANY.clear();
  COM.PRESENTER_ID = presenterId;
  if (COMPANY.setAt(COM.PRESENTERKEY) != 0) return ids;
  while (COMPANY.next() == 0 && COM.PRESENTER_ID == presenterId)
    if (COM.REG_OFFICE_FLAG == 1) ids.push_back(COM.COMPANYID);
  return ids;
}

std::vector<std::string> moveRegisteredOffices(int32_t presenterId, const std::vector<int32_t>& companies) {
  rt::TableUse companiesUse(COMPANY);
  rt::TableUse reminders(FILINGACTION);
  // The new address is taken from the PRE buffer as it stands, so the presenter record must
  // already be in it.
  const OfficeAddress office =
      officeOfPresenter(PRE.ADD1.view(), PRE.ADD2.view(), PRE.ADD3.view(), PRE.POSTCODE.view(), PRE.COUNTRY.view(),
                        PRE.COUNTRYISO.view());
  std::vector<std::string> failed;
  for (int32_t id : companies) {
    COMPANY.clear();
    COM.COMPANYID = id;
    // The list may be stale, so a company that has gone is skipped.
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) continue;
    if (COM.PRESENTER_ID != presenterId || COM.REG_OFFICE_FLAG != 1) continue;  // changed meanwhile
    RISnap_Company();
    const OfficeAddress old = officeOfCompany();
    setOffice(office);
    // An address that already matches gets no update and no reminder.
    if (officeOfCompany() == old) continue;
    // These values are kept before the update for the reminder and the failure list.
    const std::string name = COM.NAME.clip(), regNo = COM.REGNO.clip(), type = COM.TYPECOMPANY.clip();
    if (RIUpdate_Company(0) != 0) {
      failed.push_back(name);
      continue;
    }
    FILINGACTION.clear();
    FIA.COMPANYREGNO = regNo;
    FIA.COMPANYNAME = name;
    FIA.FORMNO = officeChangeForm(type);
    FIA.DATE = FIA.EVENTDATE = rt::today();
    FIA.TIME = rt::clockNow();
    FIA.NOTES = officeChangeNotes(old, officeOfCompany());
    // A reminder that fails is listed as "name (reminder)"; the address change itself stays.
    if (addReminder() != 0) failed.push_back(name + " (reminder)");
  }
  return failed;
}

}  // namespace efiling

void UpdateComRegOffice(int32_t presenterId) {
  using namespace rt::ui;
  enum { kText = 1, kProgress, kPercent, kCancel };
  rt::TableUse presenters(PRESENTERS);
  const auto companies = efiling::companiesWithOfficeAtPresenter(presenterId);
  std::vector<std::string> failed;
  std::string percent = "0% Completed";
  size_t next = 0;
  bool finished = companies.empty(), closing = false;
  {
    Window w("Processing Records", "UpdateComRegOffice");
    w.at({0, 0, 160, 64}).flags(WF_SYSTEM_MENU | WF_CENTRED).timer(1);
    w.add(Kind::Prompt, kText, "", {8, 6, 144, 10});
    w.add(Kind::Progress, kProgress, "", {8, 20, 144, 10}).range(0, 100);
    w.add(Kind::Prompt, kPercent, "", {8, 34, 144, 10}).use(percent);
    w.add(Kind::Button, kCancel, "Cancel", {56, 46, 48, 14}).flags(CF_HIDDEN);
    w.open();
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      // Closing is refused until every batch has run.
      if (e.code == rt::EVENT_CLOSEWINDOW && !finished) w.keepOpen();
      // Work runs only on timer ticks and the opening event, 25 companies at a time, so the window
      // keeps redrawing. For example, 60 companies take passes of 25, 25 and 10.
      if (e.code != rt::EVENT_TIMER && e.code != rt::EVENT_OPENWINDOW) continue;
      if (!finished) {
        const size_t end = std::min(companies.size(), next + 25);
        std::vector<int32_t> batch(companies.begin() + long(next), companies.begin() + long(end));
        auto f = efiling::moveRegisteredOffices(presenterId, batch);
        failed.insert(failed.end(), f.begin(), f.end());
        next = end;
        const int shown = int(std::min<size_t>(100, next));
        char text[32];
        std::snprintf(text, sizeof text, "%3d%% Completed", shown);
        percent = text;
        w.setProgress(kProgress, shown);
        finished = next >= companies.size();
      }
      // This runs once: it stops the timer, shows completion and closes the window. With no
      // companies it happens on the opening event.
      if (finished && !closing) {
        closing = true;
        w.setTimer(0);
        percent = "Process Completed";
        w.display();
        w.post(rt::EVENT_CLOSEWINDOW);
      }
    }
  }
  // Failures are shown after the window's scope has ended, each name set off by "|".
  if (!failed.empty()) {
    std::string list;
    for (const auto& n : failed) list += "|" + n;
    rt::message("The Registered Office address of these companies could not be updated:" + list +
                    "||Please update them from the Company screen.",
                "Change of Address", rt::Icon::Exclamation);
  }
}

namespace {
// The presenter id arrives as text in p1; strtol gives 0 for text with no leading digits.
const ProcedureRegistration regOfficeRegistration("UpdateComRegOffice", [](const rt::ThreadParameters& p) {
  UpdateComRegOffice(int32_t(std::strtol(std::string(p.p1).c_str(), nullptr, 10)));
});
}  // namespace

}  // namespace tq
