// The calendar buttons beside the company form's date entries: each opens
// the calendar on its date, then shows the entry again and puts the focus on
// it, so that the entry's own checks run when it is accepted.
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "functions/dialogs/CALPOP.h"
#include "main/company/company_controls.h"
#include "main/company/company_form.h"
#include "runtime/ui/window.h"

namespace tq::coform {

std::vector<CalendarButton> calendarButtons() {
  const std::pair<int, int32_t*> entries[] = {
      {DATEINCORP, &COM.DATEINCORP},         {DATE_LAST_ACS, &COM.DATE_LAST_ACS},
      {NEXTACSTODATE, &COM.NEXTACSTODATE},   {N1, &COM.N1},
      {DATE_LAST_AR, &COM.DATE_LAST_AR},     {NEXTARTODATE, &COM.NEXTARTODATE},
      {NEXTARDUEDATE, &COM.NEXTARDUEDATE},   {LASTFULLMEMDATE, &COM.LASTFULLMEMDATE},
      {TEMPDATE_ENTRY, &TEMPDATE},           {M_TEMPDATE_ENTRY, &M_TEMPDATE},
  };
  std::vector<CalendarButton> out;
  int button = CALPOPBUTTON;
  for (const auto& [entry, date] : entries) out.push_back({button++, entry, date});
  return out;
}

bool calendarCommand(CompanyForm& f, int control) {
  if (control < CALPOPBUTTON || control > CALPOPBUTTON_LAST) return false;
  for (const CalendarButton& c : calendarButtons()) {
    if (c.button != control) continue;
    CALPOP(*c.date);
    if (c.entry == TEMPDATE_ENTRY || c.entry == M_TEMPDATE_ENTRY) refreshWindow(f, true);  // the lists' as-at date
    if (f.window) {
      f.window->display(c.entry);
      f.window->select(c.entry);
    }
  }
  return true;
}

}  // namespace tq::coform
