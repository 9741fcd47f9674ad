// The "Company List Totals" window.
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "functions/company_list/COUNTCOLISTRECORDS.h"
#include "main/company_list/CountCompanyList.h"
#include "runtime/core/picture.h"
#include "runtime/ui/window.h"

namespace tq {

void CompanyListTotals() {
  using namespace rt::ui;
  // Counts the current company list; the count becomes the displayed total unless counting is
  // disabled, in which case 0 is shown.
  int32_t listed = COUNTCOLISTRECORDS();
  GLO::COLISTFILTERCOUNT = GLO::DISABLECOLISTFILTERCOUNT ? 0 : listed;
  std::string displayed = rt::format(int64_t(GLO::COLISTFILTERCOUNT.load()), "@n-14");
  // The total is ACTUAL_COMPANIES as the last recount left it; it is not counted here.
  std::string total = rt::format(int64_t(ACTUAL_COMPANIES.load()), "@n-14");
  Window w("Company List Totals", "");
  // A modal, centred window; both totals are read-only entries.
  w.at({0, 0, 140, 62}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, 1, "Displayed:", {8, 8, 50, 10});
  w.add(Kind::Entry, TOTALS_DISPLAYED, "", {62, 6, 70, 12}).flags(CF_READONLY).picture("@n-14").use(displayed);
  w.add(Kind::Prompt, 3, "Total:", {8, 24, 50, 10});
  w.add(Kind::Entry, TOTALS_TOTAL, "", {62, 22, 70, 12}).flags(CF_READONLY).picture("@n-14").use(total);
  w.add(Kind::Button, TOTALS_OK, "OK", {82, 42, 50, 14}).flags(CF_DEFAULT);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    // The loop runs until accept() returns no event; OK closes the window by posting a close
    // event.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == TOTALS_OK) w.post(rt::EVENT_CLOSEWINDOW);
  }
}

}  // namespace tq
