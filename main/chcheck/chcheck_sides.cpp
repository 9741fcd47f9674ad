/*
 * Builds the two sides of one officer or holding row for the detail comparison. The Companies
 * House side comes from the current CHDATA_OFFICERS or CHDATA_SHAREHOLDINGS buffer. The own side
 * comes from the DIRECTORS, PERSON and COMPANY buffers. Each builder reads whatever those buffers
 * hold at the time, so the caller must load the work-table row and its linked own records first. A
 * side stays default, with present false, when the row's EXISTSINCH or EXISTSINOWN flag is not 1.
 * With country codes, the country is shown as text plus code; otherwise the plain country field is
 * copied.
 */
#include "main/chcheck/chcheck_sides.h"

#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/chdata_officers.h"
#include "dictionary/tables/efiling_work/chdata_shareholdings.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/address/CONCATADDRESS.h"
#include "runtime/core/text.h"

namespace tq::chcheck {

namespace {


// A code, when given, wins and is turned into text. Without a code, a name alone is marked as
// OTHER: code "" and name "Jersey" give "Jersey (OTHER)" with codeOut "OTHER". Both blank give an
// empty string and a blank codeOut.
std::string chCountry(std::string_view code, std::string_view name, std::string& codeOut) {
  codeOut = rt::clip(code);
  if (!codeOut.empty()) return countryText(codeOut);
  if (!rt::clip(name).empty()) {
    codeOut = "OTHER";
    return rt::clip(name) + " (OTHER)";
  }
  return {};
}

// The PERSON buffer's home address, used when no separate service address is chosen and for every
// own holding.
std::string residentialAddress() {
  return CONCATADDRESS(PER.ADDRESS1.clip(), PER.ADDRESS2.clip(), PER.ADDRESS3.clip(), PER.ADDRESSTOWN.clip(),
                       PER.ADDRESSCOUNTY.clip(), PER.ADDRESSPOSTCODE.clip());
}

// Own country as name and code, e.g. "France (FR)". It is empty only when both parts are blank.
std::string ownCountry(std::string_view name, std::string_view code) {
  if (rt::clip(name).empty() && rt::clip(code).empty()) return {};
  return rt::clip(name) + " (" + rt::clip(code) + ")";
}

}  // namespace

// Only an exact "Company Secretary" flag (after clipping) maps to "Secretary". Any other value,
// blank included, counts as "Director".
std::string kindOf(std::string_view directorFlag) {
  return rt::clip(directorFlag) == "Company Secretary" ? "Secretary" : "Director";
}

std::string ownRegisteredOffice() {
  return CONCATADDRESS(COM.ADD1.clip(), COM.ADD2.clip(), COM.ADD3.clip(), COM.ADD4.clip(), COM.ADD5.clip());
}

// The row counts as present only when EXISTSINCH is exactly 1; otherwise every field stays blank.
OfficerSide chOfficerSide(const RuleSet& set) {
  OfficerSide s;
  if (CHDO.EXISTSINCH != 1) return s;
  s.present = true;
  s.kind = CHDO.TYPE.clip();
  s.typeText = officerTypeText(CHDO.CORPORATEINDICATOR == 1, CHDO.CORPORATEEEA == 1, set);
  s.surname = CHDO.SURNAME.clip();
  s.forenames = CHDO.FORENAME.clip();
  s.title = CHDO.TITLE.clip();
  s.honours = CHDO.HONOURS.clip();
  s.nationality = CHDO.NATIONALITY.clip();
  s.occupation = CHDO.OCCUPATION.clip();
  s.dob = CHDO.DOB;
  s.appointed = CHDO.APPOINTMENTDATE;
  s.left = CHDO.RESIGNATIONDATE;
  // The parser writes this exact text into PREMISE when Companies House says the address is the
  // registered office, so both places must keep the same wording.
  s.registeredOffice = CHDO.PREMISE.clip() == "The Company's Registered Office";
  s.address = CONCATADDRESS(joined(CHDO.PREMISE.clip(), CHDO.STREET.clip()), CHDO.THOROUGHFARE.clip(),
                            CHDO.POSTTOWN.clip(), CHDO.COUNTY.clip(), CHDO.POSTCODE.clip());
  // Under country-code rules, countryCode is filled as a side effect of chCountry. Under older
  // rules it stays blank and only the free-text country is kept.
  if (set.countryCodes) s.countryText = chCountry(CHDO.COUNTRYISO.clip(), CHDO.COUNTRY.clip(), s.countryCode);
  else s.countryText = CHDO.COUNTRY.clip();
  s.corporatePlace = CHDO.CORPORATEPLACEOFREGISTRATION.clip();
  s.corporateRegNo = CHDO.CORPORATEREGNO.clip();
  s.corporateLaw = CHDO.CORPORATELAWGOVERNED.clip();
  s.corporateForm = CHDO.CORPORATELEGALFORM.clip();
  return s;
}

OfficerSide ownOfficerSide(const RuleSet& set) {
  OfficerSide s;
  // The own side is only read when the work-table row was linked to an own record. The DIRECTORS
  // and PERSON buffers must hold that linked officer.
  if (CHDO.EXISTSINOWN != 1) return s;
  s.present = true;
  s.kind = kindOf(DIR.DIRECTORFLAG.clip());
  s.typeText = officerTypeText(PER.CORPORATE_INDICATOR != 0, PER.CORPORATEEEA == 1, set);
  s.surname = PER.SURNAME.clip();
  s.forenames = PER.FORENAMES.clip();
  s.title = PER.TITLE.clip();
  s.honours = PER.HONOURS.clip();
  s.nationality = PER.NATIONAILTY.clip();
  // A director-specific occupation override, when not blank, replaces the person's business
  // occupation.
  s.occupation = DIR.OVERRIDEOCCUPATION.clip().empty() ? PER.BUSINESS_OCCUPATION.clip() : DIR.OVERRIDEOCCUPATION.clip();
  s.dob = PER.DATE_BIRTH;
  s.appointed = DIR.DATE_APPOINTED;
  s.left = DIR.DATE_LEFT;
  // Option 2 shows the registered office text and sets the flag that matches the Companies House
  // marker. Option 3 uses the director's own service address fields. Any other value falls back to
  // the person's home address and country.
  switch (DIR.SERVICEADDRESSOPTION) {
    case 2:
      s.registeredOffice = true;
      s.address = "The Company's Registered Office";
      break;
    case 3:
      s.address = CONCATADDRESS(DIR.SERVICEADDRESS1.clip(), DIR.SERVICEADDRESS2.clip(), DIR.SERVICEADDRESS3.clip(),
                                DIR.SERVICEADDRESSTOWN.clip(), DIR.SERVICEADDRESSCOUNTY.clip(),
                                DIR.SERVICEADDRESSPOSTCODE.clip());
      s.countryCode = DIR.SERVICEADDRESSCOUNTRYISO.clip();
      s.countryText = set.countryCodes ? ownCountry(DIR.SERVICEADDRESSCOUNTRY.clip(), s.countryCode)
                                       : DIR.SERVICEADDRESSCOUNTRY.clip();
      break;
    default:
      s.address = residentialAddress();
      s.countryCode = PER.COUNTRYISO.clip();
      s.countryText = set.countryCodes ? ownCountry(PER.ADDRESSCOUNTRY.clip(), s.countryCode) : PER.ADDRESSCOUNTRY.clip();
  }
  s.corporatePlace = PER.CORPORATEPLACEOFREGISTRATION.clip();
  s.corporateRegNo = PER.CORPORATEREGNO.clip();
  s.corporateLaw = PER.CORPORATELAWGOVERNED.clip();
  s.corporateForm = PER.CORPORATELEGALFORM.clip();
  return s;
}

HoldingSide chHoldingSide(const RuleSet& set) {
  HoldingSide s;
  // Holding rows use the CHDATA_SHAREHOLDINGS flags; the country code worked out by chCountry is
  // discarded, as holding sides keep only the country text.
  if (CHDSH.EXISTSINCH != 1) return s;
  s.present = true;
  s.typeText = CHDSH.CORPORATEINDICATOR == 1 ? "Company" : "Person";
  s.surname = CHDSH.SURNAME.clip();
  s.forenames = CHDSH.FORENAME.clip();
  s.shareClass = CHDSH.SHARECLASS.clip();
  s.shares = CHDSH.NUMSHARES.value().toDouble();
  s.address = CONCATADDRESS(joined(CHDSH.PREMISE.clip(), CHDSH.STREET.clip()), CHDSH.THOROUGHFARE.clip(),
                            CHDSH.POSTTOWN.clip(), CHDSH.COUNTY.clip(), CHDSH.POSTCODE.clip());
  std::string code;
  s.countryText = set.countryCodes ? chCountry(CHDSH.COUNTRYISO.clip(), CHDSH.COUNTRY.clip(), code)
                                   : CHDSH.COUNTRY.clip();
  return s;
}

HoldingSide ownHoldingSide(const RuleSet& set) {
  HoldingSide s;
  // A holding row counts on the own side when either the holding or the member is flagged as
  // existing in the own records.
  if (CHDSH.EXISTSINOWN != 1 && CHDSH.MEMBEREXISTSINOWN != 1) return s;
  s.present = true;
  s.typeText = PER.CORPORATE_INDICATOR != 0 ? "Company" : "Person";
  s.surname = PER.SURNAME.clip();
  s.forenames = PER.FORENAMES.clip();
  s.shareClass = CHDSH.SHARECLASS.clip();
  // The own share count is taken from the work-table row (OWNNUMSHARES), not from an own table, so
  // the linking step must have filled it.
  s.shares = CHDSH.OWNNUMSHARES.value().toDouble();
  s.address = residentialAddress();
  // Under country-code rules a blank own ISO code gives no country text at all, even if a country
  // name is stored.
  s.countryText = set.countryCodes ? (PER.COUNTRYISO.clip().empty() ? std::string()
                                                                     : ownCountry(PER.ADDRESSCOUNTRY.clip(), PER.COUNTRYISO.clip()))
                                   : PER.ADDRESSCOUNTRY.clip();
  return s;
}

}  // namespace tq::chcheck
