/*
 * Shows the Companies House import dialog with its entry bound to COM.REGNO and its check box
 * bound to a local flag, which is returned. Both buttons only post a close request; the event loop
 * ends when accept yields EVENT_NONE. The procedure registration stores the returned flag in
 * GLOBALRESPONSE.
 */
#include "main/chdata/import_company_window.h"

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::chdata {

uint8_t ImportCHCompany() {
  using namespace rt::ui;
  rt::TableUse companies(COMPANY);
  uint8_t upperCase = 0;
  Window w("Import data from Companies House", "ImportCHCompany");
  w.at({0, 0, 240, 96}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, ICC_REGNO_PROMPT, "Company Registration No.", {8, 10, 90, 10});
  bind(w.add(Kind::Entry, ICC_REGNO, "", {100, 9, 80, 12}), COM.REGNO);
  bind(w.add(Kind::Check, ICC_UPPERCASE, "Import company name in UPPERCASE", {100, 25, 136, 10}), upperCase);
  w.add(Kind::Prompt, ICC_TEXT,
        "You can import the basic company data, including company name, registered office and key dates etc. from "
        "the live Companies House database.",
        {8, 40, 224, 30});
  w.add(Kind::Button, ICC_IMPORT, "Import Data", {100, 76, 64, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, ICC_MANUAL, "Enter Manually", {168, 76, 64, 14}).flags(CF_CANCEL);
  w.open();
  w.select(ICC_REGNO);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    // Enter Manually blanks the registration number, so the caller finds none to import; Import
    // Data leaves the typed number in COM.REGNO.
    if (e.control == ICC_MANUAL) {
      COM.REGNO = "";
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control == ICC_IMPORT) {
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  // 1 when the box was ticked, 0 otherwise, whichever button closed the window.
  return upperCase;
}

namespace {

// The company form reads the upper-case choice from GLOBALRESPONSE.
ProcedureRegistration importCompanyRegistration(proc::ImportCHCompany.view(),
                          [](const rt::ThreadParameters&) { GLOBALRESPONSE = ImportCHCompany(); });

}  // namespace

}  // namespace tq::chdata
