// The officer form's three tabs and the lines and buttons under them.
#include "formations/instructions/updateofficer_controls.h"

#include "dictionary/tables/formation/efdirectors.h"
#include "runtime/ui/binding.h"

namespace tq::ef {

using namespace rt::ui;
using rt::ui::bind;

namespace {

// Adds a prompt with id + 1000, 88 wide and placed 90 to the left of the entry, for example x 16
// for an entry at x 106. It returns the entry so the caller can bind it. layout() relies on the
// +1000 rule to hide a prompt together with its entry.
Control& officerEntry(Window& w, int tab, int id, const char* prompt, Rect at) {
  w.add(Kind::Prompt, id + 1000, prompt, {at.x - 90, at.y, 88, 10}).parent(tab);
  return w.add(Kind::Entry, id, "", at).parent(tab);
}

// Person and corporate fields share screen positions: previous surname and officer surname both
// sit at y 96, and date of birth and governing law at y 152. layout() hides one set, so a new
// field must be added to the matching hide list there.
void declareGeneral(Window& w, UpdateOfficerValues& v) {
  const int T = OF_GENERAL;
  w.add(Kind::Tab, T, "General Details").parent(OF_SHEET);
  bind(w.add(Kind::Check, OF_COMPANY_FLAG, "This \"person\" is a Company", {16, 24, 150, 10}).parent(T),
       EFD.COMPANY_FLAG);
  // The surname's prompt is a String rather than an officerEntry prompt, because layout() switches
  // v.nameTitle between "Surname:" and "Company Name:".
  w.add(Kind::String, OF_NAMETITLE, "", {16, 38, 88, 10}).parent(T).use(v.nameTitle);
  // save() refuses an empty surname and selects this control, so CF_REQUIRED is not the only
  // check.
  bind(w.add(Kind::Entry, OF_SURNAME, "", {106, 38, 200, 11}).parent(T).flags(CF_REQUIRED), EFD.SURNAME);
  bind(officerEntry(w, T, OF_FORENAMES, "Forenames:", {106, 52, 200, 11}), EFD.FORENAMES);
  bind(officerEntry(w, T, OF_TITLE, "Title:", {106, 66, 80, 11}), EFD.TITLE);
  bind(officerEntry(w, T, OF_HONOURS, "Honours:", {106, 80, 80, 11}), EFD.HONOURS);
  bind(officerEntry(w, T, OF_PREVIOUS_NAME, "Previous Surname:", {106, 96, 200, 11}), EFD.PREVIOUS_NAME);
  bind(officerEntry(w, T, OF_PREVIOUS_FORENAME, "Previous Forenames:", {106, 110, 200, 11}), EFD.PREVIOUS_FORENAME);
  bind(officerEntry(w, T, OF_OCCUPATION, "Business Occupation:", {106, 124, 150, 11}), EFD.BUSINESS_OCCUPATION);
  bind(officerEntry(w, T, OF_NATIONALITY, "Nationality:", {106, 138, 100, 11}), EFD.NATIONAILTY);
  bindPicture(officerEntry(w, T, OF_DATE_BIRTH, "Date of Birth:", {106, 152, 60, 11}), EFD.DATE_BIRTH, "@d06b");
  bind(officerEntry(w, T, OF_OFFICER_SURNAME, "Officer Surname:", {106, 96, 200, 11}), EFD.COMPANY_SURNAME);
  bind(officerEntry(w, T, OF_OFFICER_FORENAMES, "Officer Forenames:", {106, 110, 200, 11}), EFD.COMPANY_FORENAMES);
  bind(officerEntry(w, T, OF_PLACEREG, "Place Of Registration:", {106, 124, 150, 11}), EFD.CORPORATEPLACEREG);
  bind(officerEntry(w, T, OF_REGNO, "Registration No:", {106, 138, 100, 11}), EFD.CORPORATEREGNO);
  bind(w.add(Kind::Check, OF_EEA, "Within the EEA", {260, 138, 80, 10}).parent(T), EFD.CORPORATEEEA);
  bind(officerEntry(w, T, OF_LAW, "Governing Law:", {106, 152, 150, 11}), EFD.CORPORATELAWGOVERNED);
  bind(officerEntry(w, T, OF_LEGALFORM, "Legal Form:", {106, 166, 150, 11}), EFD.CORPORATELEGALFORM);
  bind(w.add(Kind::Check, OF_DIRECTOR, "Director", {16, 184, 60, 10}).parent(T), EFD.DIRECTORFLAG);
  bind(w.add(Kind::Check, OF_CHAIRMAN, "Chairman", {80, 184, 60, 10}).parent(T), EFD.CHAIRMANFLAG);
  bind(w.add(Kind::Check, OF_SECRETARY, "Company Secretary", {16, 196, 80, 10}).parent(T), EFD.SECFLAG);
  bind(w.add(Kind::Check, OF_MEMBER, "Member", {16, 208, 60, 10}).parent(T), EFD.MEMBERFLAG);
  // The text comes from v.aPrompt, which applyShares sets to the "A" wording only when the company
  // has A/B shares.
  w.add(Kind::String, OF_NO_ASHARES, "", {16, 222, 110, 10}).parent(T).use(v.aPrompt);
  bind(w.add(Kind::Entry, OF_NOSHARES, "", {130, 222, 60, 11}).parent(T), EFD.NOSHARES);
  // This fixed prompt is hidden and shown together with OF_NOSHARES_B when bShown changes.
  w.add(Kind::String, OF_NO_BSHARES, "No. \"B\" Subscriber Shares:", {16, 236, 110, 10}).parent(T);
  bind(w.add(Kind::Entry, OF_NOSHARES_B, "", {130, 236, 60, 11}).parent(T), EFD.NOSHARES_B);
  // The Joint Members button sits beside the Member check and is hidden by rules() unless
  // MEMBERFLAG is 1.
  w.add(Kind::Button, OF_JOINT, "Joint Members", {80, 206, 60, 12}).parent(T);
}

// The first group's title changes to "Registered Office Address" for a corporate row. The second
// group and the option control are hidden when applyPersonOrCorporate reports that no service
// address is asked for.
void declareAddresses(Window& w, UpdateOfficerValues& v) {
  const int T = OF_ADDRESSES;
  w.add(Kind::Tab, T, "Addresses").parent(OF_SHEET);
  w.add(Kind::Group, OF_ADDRESS_GROUP, "Residential Address", {10, 20, 300, 110}).parent(T);
  bind(officerEntry(w, T, OF_ADDRESS1, "Address:", {106, 30, 180, 11}), EFD.ADDRESS1);
  bind(w.add(Kind::Entry, OF_ADDRESS2, "", {106, 42, 180, 11}).parent(T), EFD.ADDRESS2);
  bind(w.add(Kind::Entry, OF_ADDRESS3, "", {106, 54, 180, 11}).parent(T), EFD.ADDRESS3);
  bind(officerEntry(w, T, OF_TOWN, "Town:", {106, 66, 180, 11}), EFD.ADDRESSTOWN);
  bind(officerEntry(w, T, OF_COUNTY, "County/Region:", {106, 78, 180, 11}), EFD.ADDRESSCOUNTY);
  bind(officerEntry(w, T, OF_POSTCODE, "Postcode:", {106, 90, 80, 11}), EFD.ADDRESSPOSTCODE);
  // The choices are v.countryCodes, which open() fills before declaring the window. The prompt is
  // added separately because officerEntry only makes Entry controls.
  bind(w.add(Kind::DropList, OF_COUNTRYISO, "", {106, 102, 60, 11}).parent(T).choices(v.countryCodes),
       EFD.ADDRESSCOUNTRYISO);
  w.add(Kind::Prompt, OF_COUNTRYISO + 1000, "Country of Residence:", {16, 102, 88, 10}).parent(T);
  bind(officerEntry(w, T, OF_COUNTRY, "Country:", {106, 114, 120, 11}), EFD.ADDRESSCOUNTRY);
  w.add(Kind::Group, OF_SERVICE_GROUP, "Service Address", {10, 136, 300, 130}).parent(T);
  // The radios are children of this option and carry the values 1, 2 and 3. applyAddresses reads
  // these as same as residential, at the registered office and other. They use ids from +2000 so
  // they cannot clash with the +1000 prompts.
  bind(w.add(Kind::Option, OF_SERVICE_OPTION, "", {16, 146, 290, 12}).parent(T), EFD.SERVICEADDRESSOPTION);
  w.add(Kind::Radio, OF_SERVICE_OPTION + 2000, "Same as Residential Address", {16, 146, 106, 10})
      .parent(OF_SERVICE_OPTION).value("1");
  w.add(Kind::Radio, OF_SERVICE_OPTION + 2001, "At Registered Office", {126, 146, 84, 10})
      .parent(OF_SERVICE_OPTION).value("2");
  w.add(Kind::Radio, OF_SERVICE_OPTION + 2002, "Other:", {214, 146, 50, 10}).parent(OF_SERVICE_OPTION).value("3");
  // The service lines below are enabled only while the option is 3, and the country name is
  // read-only unless its code is "OTHER".
  bind(w.add(Kind::Entry, OF_SERVICE1, "", {106, 160, 180, 11}).parent(T), EFD.SERVICEADDRESS1);
  bind(w.add(Kind::Entry, OF_SERVICE2, "", {106, 172, 180, 11}).parent(T), EFD.SERVICEADDRESS2);
  bind(w.add(Kind::Entry, OF_SERVICE3, "", {106, 184, 180, 11}).parent(T), EFD.SERVICEADDRESS3);
  bind(officerEntry(w, T, OF_SERVICETOWN, "Town:", {106, 196, 180, 11}), EFD.SERVICEADDRESSTOWN);
  bind(officerEntry(w, T, OF_SERVICECOUNTY, "County/Region:", {106, 208, 180, 11}), EFD.SERVICEADDRESSCOUNTY);
  bind(officerEntry(w, T, OF_SERVICEPOSTCODE, "Postcode:", {106, 220, 80, 11}), EFD.SERVICEADDRESSPOSTCODE);
  bind(w.add(Kind::DropList, OF_SERVICEISO, "", {106, 232, 60, 11}).parent(T).choices(v.countryCodes),
       EFD.SERVICEADDRESSCOUNTRYISO);
  w.add(Kind::Prompt, OF_SERVICEISO + 1000, "Country of Residence:", {16, 232, 88, 10}).parent(T);
  bind(officerEntry(w, T, OF_SERVICECOUNTRY, "Country:", {106, 244, 120, 11}), EFD.SERVICEADDRESSCOUNTRY);
}

// rules() enables this tab from the authentication state. It shows either the PAC group or the
// items group, depending on whether the row had a PAC when the form opened.
void declarePad(Window& w) {
  const int T = OF_PAD;
  w.add(Kind::Tab, T, "Personal Authentication Data").parent(OF_SHEET);
  w.add(Kind::Group, OF_PAC_GROUP, "Please Enter the 6 character \"PAC\" code:", {10, 20, 300, 30}).parent(T);
  bind(officerEntry(w, T, OF_PAC, "Personal Authentication Code:", {150, 32, 40, 11}), EFD.PAC);
  w.add(Kind::Group, OF_ITEMS_GROUP, "Please provide THREE of the following items of information:", {10, 56, 300, 110})
      .parent(T);
  // Each item advances y by 13, so the seven rows start at 66, 79 and so on up to 144, and the
  // last ends at 155 inside the group that reaches 166.
  int y = 66;
  // Each item is a three-character field, so its entry is only 24 wide.
  auto item = [&](int id, const char* prompt, rt::Text<3>& field) {
    w.add(Kind::Prompt, id + 1000, prompt, {16, y, 180, 10}).parent(T);
    bind(w.add(Kind::Entry, id, "", {200, y, 24, 11}).parent(T), field);
    y += 13;
  };
  item(OF_PAD1, "First 3 characters of Town of Birth:", EFD.PAD_1);
  item(OF_PAD3, "Last 3 digits of Telephone Number:", EFD.PAD_3);
  item(OF_PAD5, "Last 3 characters of National Insurance Number:", EFD.PAD_5);
  item(OF_PAD6, "Last 3 digits of Passport Number:", EFD.PAD_6);
  item(OF_PAD7, "First 3 characters of Mother's Maiden Name:", EFD.PAD_7);
  item(OF_PAD8, "First 3 characters of Eye Colour:", EFD.PAD_8);
  item(OF_PAD9, "First 3 characters of Father's first Forename:", EFD.PAD_9);
  w.add(Kind::Button, OF_REQUEST_PAD, "Send Email Request for Information", {16, 176, 140, 14}).parent(T)
      .tip("Click here to send an email to director/secretary\nrequesting above information.");
}

}  // namespace

// The sheet must be added before the tabs because each tab names OF_SHEET as its parent. The
// message strings and the buttons lie below the sheet, at y 278 and beyond, and stay visible on
// every tab.
void declareUpdateOfficer(Window& w, UpdateOfficerValues& v) {
  w.at({0, 0, 330, 320});
  w.add(Kind::Sheet, OF_SHEET, "", {4, 4, 322, 270});
  declareGeneral(w, v);
  declareAddresses(w, v);
  declarePad(w);
  w.add(Kind::String, OF_PADMSG, "", {8, 278, 300, 10}).use(v.padMessage);
  w.add(Kind::String, OF_NO_SHARES_MSG, "", {8, 290, 300, 10}).use(v.sharesMessage);
  w.add(Kind::Button, OF_IMPORT, "Import Personal Details", {8, 302, 90, 14})
      .tip("Import Personal Details from\nCompany Secretarial Software");
  // CF_DEFAULT makes OK the default button. rules() disables it while applyShares refuses to save.
  w.add(Kind::Button, OF_OK, "OK", {210, 302, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, OF_CANCEL, "Cancel", {266, 302, 50, 14});
}

}  // namespace tq::ef
