/*
 * Edits the service address held in the MEMBERS buffer in a modal window. The country codes are
 * read from COUNTRIES in display order for the drop list, and countryChanged keeps the country
 * name in step with the chosen code. The buffer is copied before editing and put back unless the
 * user leaves with OK.
 */
#include "main/members/service_address_window.h"

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/settings/countries.h"
#include "main/common/standard_warning.h"
#include "main/members/service_address_rules.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

// Any code but OTHER makes the name read-only and fills it from COUNTRIES, empty when the code is
// not found; OTHER leaves the typed name alone.
void countryChanged(rt::ui::Window& w) {
  const bool other = MEM.SERVICEADDRESSCOUNTRYISO == "OTHER";
  w.readOnly(SA_COUNTRY, !other);
  if (!other) MEM.SERVICEADDRESSCOUNTRY = members::countryName(MEM.SERVICEADDRESSCOUNTRYISO.clip());
  w.display();
}

}  // namespace

void UpdateMemberServiceAddress() {
  using namespace rt::ui;
  GLOBALREQUEST = 0;
  rt::TableUse c(COUNTRIES), m(MEMBERS);
  const MEMBERS_RECORD kept = MEM;
  std::vector<std::string> codes;
  COUNTRIES.clear();
  if (COUNTRIES.set(COU.BYDISPLAYORDER) == 0) {
    for (;;) {
      const int rc = COUNTRIES.next();
      // The end of the table stops the scan; any other non-zero code is a read error and ends the
      // window with answer 2 before the buffer has changed.
      if (rc == rt::kRecordNotAvailable) break;
      if (rc != 0) {
        STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Countries");
        GLOBALRESPONSE = 2;
        return;
      }
      codes.push_back(COU.CODE.clip());
    }
  }
  // With no countries the code is cleared; a blank code takes the first code in display order.
  if (codes.empty()) MEM.SERVICEADDRESSCOUNTRYISO.clear();
  else if (MEM.SERVICEADDRESSCOUNTRYISO.blank()) MEM.SERVICEADDRESSCOUNTRYISO = codes.front();
  Window w("Members Service Address for this company", "UpdateMemberServiceAddress");
  w.at({0, 0, 260, 130}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, SA_ADDRESS_PROMPT, "Address:", {6, 6, 50, 10});
  rt::ui::bind(w.add(Kind::Entry, SA_LINE1, "", {60, 6, 190, 10}), MEM.SERVICEADDRESS1);
  rt::ui::bind(w.add(Kind::Entry, SA_LINE2, "", {60, 18, 190, 10}), MEM.SERVICEADDRESS2);
  rt::ui::bind(w.add(Kind::Entry, SA_LINE3, "", {60, 30, 190, 10}), MEM.SERVICEADDRESS3);
  w.add(Kind::Prompt, SA_TOWN_PROMPT, "Town:", {6, 42, 50, 10});
  rt::ui::bind(w.add(Kind::Entry, SA_TOWN, "", {60, 42, 190, 10}), MEM.SERVICEADDRESSTOWN);
  w.add(Kind::Prompt, SA_COUNTY_PROMPT, "County:", {6, 54, 50, 10});
  rt::ui::bind(w.add(Kind::Entry, SA_COUNTY, "", {60, 54, 190, 10}), MEM.SERVICEADDRESSCOUNTY);
  w.add(Kind::Prompt, SA_POSTCODE_PROMPT, "Postcode:", {6, 66, 50, 10});
  rt::ui::bind(w.add(Kind::Entry, SA_POSTCODE, "", {60, 66, 80, 10}), MEM.SERVICEADDRESSPOSTCODE);
  w.add(Kind::Prompt, SA_COUNTRY_PROMPT, "Country:", {6, 78, 50, 10});
  rt::ui::bind(w.add(Kind::DropList, SA_COUNTRY_CODE, "", {60, 78, 60, 11}).choices(codes), MEM.SERVICEADDRESSCOUNTRYISO);
  rt::ui::bind(w.add(Kind::Entry, SA_COUNTRY, "", {124, 78, 126, 10}), MEM.SERVICEADDRESSCOUNTRY);
  w.add(Kind::Button, SA_OK, "OK", {150, 110, 48, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, SA_CANCEL, "Cancel", {202, 110, 48, 14});
  w.open();
  w.select(SA_LINE1);
  // Run once after opening so the name field starts in the right read-only state.
  countryChanged(w);
  int response = 2;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == SA_COUNTRY_CODE) countryChanged(w);
    else if (e.control == SA_OK) {
      // OTHER needs a typed name: focus goes to it and the window stays open.
      if (MEM.SERVICEADDRESSCOUNTRYISO == "OTHER" && MEM.SERVICEADDRESSCOUNTRY.blank()) {
        w.select(SA_COUNTRY);
        continue;
      }
      response = 1;
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control == SA_CANCEL) {
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  if (response != 1) MEM = kept;
  GLOBALRESPONSE = response;
}

}  // namespace tq
