/*
 * Shows a window that edits the service address held in the DIRECTORS buffer, with the country
 * picked from a drop list of COUNTRIES codes in display order. countryChanged runs once after the
 * window opens and again after each event while the window stays open. Unless the code is "OTHER",
 * it locks the name field and fills it from the COUNTRIES row with that code. The caller's
 * GLOBALREQUEST is read once and then cleared. GLOBALRESPONSE becomes 1 only when OK is accepted
 * and the request was not 4; otherwise it is 2.
 */
#include "main/officers/service_address_window.h"

#include <vector>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/settings/countries.h"
#include "main/common/standard_warning.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

std::string countryName(const std::string& code) {
  COUNTRIES.clear();
  COU.CODE = code;
  // An unknown code gives an empty name, and that empty name then replaces the stored country
  // name.
  if (COUNTRIES.get(COU.BYCODE) != rt::kNoError) return {};
  return COU.NAME.clip();
}

// The country name follows the code unless the code is "OTHER".
void countryChanged(rt::ui::Window& w) {
  const bool other = DIR.SERVICEADDRESSCOUNTRYISO == "OTHER";
  w.readOnly(DSA_COUNTRY, !other);
  if (!other) DIR.SERVICEADDRESSCOUNTRY = countryName(DIR.SERVICEADDRESSCOUNTRYISO.clip());
  w.display(DSA_COUNTRY);
}

}  // namespace

void UpdateServiceAddress() {
  using namespace rt::ui;
  const int request = GLOBALREQUEST;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  rt::TableUse c(COUNTRIES), d(DIRECTORS);
  std::vector<std::string> codes;
  COUNTRIES.clear();
  if (COUNTRIES.set(COU.BYDISPLAYORDER) == rt::kNoError) {
    for (;;) {
      const int rc = COUNTRIES.next();
      // kRecordNotAvailable ends the scan normally. Any other failure shows a warning, answers 2
      // and returns before the window is built.
      if (rc == rt::kRecordNotAvailable) break;
      if (rc != rt::kNoError) {
        STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Countries");
        GLOBALRESPONSE = 2;
        return;
      }
      codes.push_back(COU.CODE.clip());
    }
  }
  // With no countries the code is cleared. With a blank code the first code in display order is
  // chosen, so the drop list starts on a listed entry.
  if (codes.empty()) DIR.SERVICEADDRESSCOUNTRYISO.clear();
  else if (DIR.SERVICEADDRESSCOUNTRYISO.blank()) DIR.SERVICEADDRESSCOUNTRYISO = codes.front();
  Window w("Directors Service Address for this company", "UpdateServiceAddress");
  w.at({0, 0, 260, 130}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, DSA_SHEET, "", {2, 2, 256, 104});
  w.add(Kind::Tab, DSA_TAB, "Service Address").parent(DSA_SHEET);
  bind(w.add(Kind::Entry, DSA_LINE1, "", {60, 20, 190, 10}).parent(DSA_TAB), DIR.SERVICEADDRESS1);
  w.add(Kind::Prompt, DSA_ADDRESS_PROMPT, "Address:", {6, 20, 50, 10}).parent(DSA_TAB);
  bind(w.add(Kind::Entry, DSA_LINE2, "", {60, 32, 190, 10}).parent(DSA_TAB), DIR.SERVICEADDRESS2);
  bind(w.add(Kind::Entry, DSA_LINE3, "", {60, 44, 190, 10}).parent(DSA_TAB), DIR.SERVICEADDRESS3);
  w.add(Kind::Prompt, DSA_TOWN_PROMPT, "Town:", {6, 56, 50, 10}).parent(DSA_TAB);
  bind(w.add(Kind::Entry, DSA_TOWN, "", {60, 56, 190, 10}).parent(DSA_TAB), DIR.SERVICEADDRESSTOWN);
  w.add(Kind::Prompt, DSA_COUNTY_PROMPT, "County:", {6, 68, 50, 10}).parent(DSA_TAB);
  bind(w.add(Kind::Entry, DSA_COUNTY, "", {60, 68, 190, 10}).parent(DSA_TAB), DIR.SERVICEADDRESSCOUNTY);
  w.add(Kind::Prompt, DSA_POSTCODE_PROMPT, "Postcode:", {6, 80, 50, 10}).parent(DSA_TAB);
  bind(w.add(Kind::Entry, DSA_POSTCODE, "", {60, 80, 80, 10}).parent(DSA_TAB), DIR.SERVICEADDRESSPOSTCODE);
  w.add(Kind::Prompt, DSA_COUNTRY_PROMPT, "Country:", {6, 92, 50, 10}).parent(DSA_TAB);
  bind(w.add(Kind::DropList, DSA_COUNTRY_CODE, "", {60, 92, 60, 11}).parent(DSA_TAB).choices(codes),
       DIR.SERVICEADDRESSCOUNTRYISO);
  bind(w.add(Kind::Entry, DSA_COUNTRY, "", {124, 92, 126, 10}).parent(DSA_TAB), DIR.SERVICEADDRESSCOUNTRY);
  w.add(Kind::Button, DSA_OK, "OK", {206, 110, 48, 14}).flags(CF_DEFAULT);
  w.open();
  w.select(DSA_LINE1);
  countryChanged(w);
  int response = 2;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == DSA_OK) {
      // Request 4 still answers 2 after OK, and the edited values remain in DIR either way.
      response = request == 4 ? 2 : 1;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
    // The isOpen check skips the refresh once the posted close has been processed.
    if (w.isOpen()) countryChanged(w);
  }
  GLOBALRESPONSE = response;
}

namespace {
const ProcedureRegistration kServiceAddressRegistration(proc::UpdateServiceAddress, [](const rt::ThreadParameters&) {
  UpdateServiceAddress();
});
}  // namespace

}  // namespace tq
