/*
 * Builds the body of an AR01 annual return from the e-filing work files. ar01Request gathers the
 * company row, the return record and the rows of the director, secretary, capital, shareholding
 * and movement files into a FilingRequest. writeAr01 then writes the form's elements, starting at
 * nesting level 5. It calls helpers for addresses, officers, inspection locations and
 * shareholdings; each helper opens and closes its own elements one level deeper than it was given.
 * ar01Body passes the request to filing::formBody and carries the returned cut flag into the
 * BodyInput, and BuildXML_AR01 starts all of this from an envelope number and a signing date.
 */
#include "main/companyforms/ar01_body.h"

#include "dictionary/tables/efiling_work/efile_363a_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_dir_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap1_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap3_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap4_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_sec_csv.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "functions/capital/capital_text.h"
#include "main/annual_return/return_rules.h"
#include "main/companyforms/return_xml.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text.h"

namespace tq::companyforms {

namespace {

// The officer rows of both work files share their field names.
template <class R>
void serviceAddress(filing::FormSubmission& xml, const R& r, int level) {
  xml.open("ServiceAddress", level);
  // A first service-address line of "<RegOffAddr>" stands for the registered office. Only a
  // SameAsRegisteredOffice flag is written then, not the address lines.
  if (r.SERVICEADDRESS1.clip() == "<RegOffAddr>") {
    xml.value("SameAsRegisteredOffice", "true", level + 1);
  } else {
    xml.open("Address", level + 1);
    xml.value("Premise", r.SERVICEADDRESS1.view(), level + 2, 50);
    xml.value("Street", r.SERVICEADDRESS2.view(), level + 2, 50);
    xml.value("Thoroughfare", r.SERVICEADDRESS3.view(), level + 2, 50);
    xml.value("PostTown", r.SERVICEADDRESSTOWN.view(), level + 2, 50);
    xml.value("County", r.SERVICEADDRESSCOUNTY.view(), level + 2, 50);
    // The ISO value "OTHER" writes the free-text country as OtherForeignCountry; any other value
    // is written as Country.
    if (r.SERVICEADDRESSCOUNTRYISO.clip() == "OTHER")
      xml.value("OtherForeignCountry", r.SERVICEADDRESSCOUNTRY.view(), level + 2, 50);
    else
      xml.value("Country", r.SERVICEADDRESSCOUNTRYISO.view(), level + 2, 50);
    xml.value("Postcode", r.SERVICEADDRESSPOSTCODE.view(), level + 2, 8);
    xml.close("Address", level + 1);
  }
  xml.close("ServiceAddress", level);
}

// Corporate officers always get their full service address, with no registered-office shortcut.
template <class R>
void corporateAddress(filing::FormSubmission& xml, const R& r, int level) {
  xml.open("Address", level);
  xml.value("Premise", r.SERVICEADDRESS1.view(), level + 1, 50);
  xml.value("Street", r.SERVICEADDRESS2.view(), level + 1, 50);
  xml.value("Thoroughfare", r.SERVICEADDRESS3.view(), level + 1, 50);
  xml.value("PostTown", r.SERVICEADDRESSTOWN.view(), level + 1, 50);
  xml.value("County", r.SERVICEADDRESSCOUNTY.view(), level + 1, 50);
  if (r.SERVICEADDRESSCOUNTRYISO.clip() == "OTHER")
    xml.value("OtherForeignCountry", r.SERVICEADDRESSCOUNTRY.view(), level + 1, 50);
  else
    xml.value("Country", r.SERVICEADDRESSCOUNTRYISO.view(), level + 1, 50);
  xml.value("Postcode", r.SERVICEADDRESSPOSTCODE.view(), level + 1, 8);
  xml.close("Address", level);
}

template <class R>
void corporateOfficer(filing::FormSubmission& xml, const R& r, int level) {
  xml.open("Corporate", level);
  // A corporate officer's name is held in the surname field.
  xml.value("CorporateName", r.SURNAME.view(), level + 1);
  corporateAddress(xml, r, level + 1);
  xml.open("CompanyIdentification", level + 1);
  // CORPORATEEEA "1" picks the EEA block, which has place and number only. Any other value writes
  // NonEEA, which adds the governing law and the legal form.
  const bool eea = r.CORPORATEEEA.clip() == "1";
  xml.open(eea ? "EEA" : "NonEEA", level + 2);
  xml.value("PlaceRegistered", r.CORPORATEPLACEOFREGISTRATION.view(), level + 3, 50);
  xml.value("RegistrationNumber", r.CORPORATEREGNO.view(), level + 3, 50);
  if (!eea) {
    xml.value("LawGoverned", r.CORPORATELAWGOVERNED.view(), level + 3, 50);
    xml.value("LegalForm", r.CORPORATELEGALFORM.view(), level + 3, 50);
  }
  xml.close(eea ? "EEA" : "NonEEA", level + 2);
  xml.close("CompanyIdentification", level + 1);
  xml.close("Corporate", level);
}

template <class R>
void previousNames(filing::FormSubmission& xml, const R& r, int level) {
  // Nothing is written when both the previous forename and the previous surname are blank.
  if (r.PREVIOUS_FORENAMES.clip().empty() && r.PREVIOUS_SURNAME.clip().empty()) return;
  xml.open("PreviousNames", level);
  xml.value("Forename", r.PREVIOUS_FORENAMES.view(), level + 1);
  xml.value("Surname", r.PREVIOUS_SURNAME.view(), level + 1);
  xml.close("PreviousNames", level);
}

std::string countryOfResidence(const EFILE_363A_DIR_CSV_RECORD& r) {
  // A residential first line of "<ServAddr>" means the residential address is the service address,
  // so the country then comes from the service-address fields. In both cases "OTHER" takes the
  // free-text country.
  if (r.ADD1.clip() != "<ServAddr>")
    return r.ADDCOUNTRYISO.clip() == "OTHER" ? r.ADD_COUNTRY.str() : r.ADDCOUNTRYISO.str();
  return r.SERVICEADDRESSCOUNTRYISO.clip() == "OTHER" ? r.SERVICEADDRESSCOUNTRY.str()
                                                      : r.SERVICEADDRESSCOUNTRYISO.str();
}

// Person of a director (with nationality and occupation) or an LLP member.
void directorPerson(filing::FormSubmission& xml, const EFILE_363A_DIR_CSV_RECORD& r, bool director, int level) {
  using namespace returnxml;
  xml.open("Person", level);
  xml.value("Title", r.TITLE.view(), level + 1);
  xml.value("Forename", r.FORENAMES.view(), level + 1);
  xml.value("Surname", r.SURNAME.view(), level + 1);
  serviceAddress(xml, r, level + 1);
  xml.value("DOB", isoDate(r.DOB.view()), level + 1);
  // Nationality and occupation are written for directors only; LLP members leave them out.
  if (director) {
    xml.value("Nationality", r.NATIONALITY.view(), level + 1);
    xml.value("Occupation", r.OCCUPATION.view(), level + 1);
  }
  xml.value("CountryOfResidence", countryOfResidence(r), level + 1, 50);
  previousNames(xml, r, level + 1);
  xml.close("Person", level);
}

void secretary(filing::FormSubmission& xml, const EFILE_363A_SEC_CSV_RECORD& r, int level) {
  xml.open("Secretary", level);
  // CORPORATE_INDICATOR "1" makes a corporate secretary. A person secretary gets no date of birth,
  // nationality or country of residence.
  if (r.CORPORATE_INDICATOR.clip() == "1") {
    corporateOfficer(xml, r, level + 1);
  } else {
    xml.open("Person", level + 1);
    xml.value("Title", r.TITLE.view(), level + 2);
    xml.value("Forename", r.FORENAMES.view(), level + 2);
    xml.value("Surname", r.SURNAME.view(), level + 2);
    serviceAddress(xml, r, level + 2);
    previousNames(xml, r, level + 2);
    xml.close("Person", level + 1);
  }
  xml.close("Secretary", level);
}

void ar01RegisteredOffice(filing::FormSubmission& xml, const filing::FilingRequest& r, int level) {
  const auto& office = r.company.office;
  xml.open("RegisteredOfficeAddress", level);
  xml.value("Premise", office[0], level + 1, 50);
  xml.value("Street", office[1], level + 1, 50);
  xml.value("PostTown", office[2], level + 1, 50);
  xml.value("County", office[3], level + 1, 50);
  xml.value("Country", r.filedReturn().officeCountryIso, level + 1, 50);
  xml.value("Postcode", office[4], level + 1, 8);
  xml.close("RegisteredOfficeAddress", level);
}

void sail(filing::FormSubmission& xml, const filing::InspectionLocation& at, bool llp, int level) {
  // A blank first line skips both the address and every register entry.
  if (rt::clip(at.line1).empty()) return;
  xml.open("SailAddress", level);
  xml.value("Premise", at.line1, level + 1, 50);
  xml.value("Street", at.line2, level + 1, 50);
  xml.value("PostTown", at.town, level + 1, 50);
  xml.value("County", at.county, level + 1, 50);
  xml.value("Country", at.countryIso, level + 1, 50);
  xml.value("Postcode", at.postcode, level + 1, 8);
  xml.close("SailAddress", level);
  const std::string& flags = at.registers;
  // Character i of the register flags marks register i. For example, flags "0100100000000" write
  // two SailRegisterList elements, DIR and SEC. A flag string shorter than 13 characters is read
  // only as far as it goes.
  for (int i = 1; i <= 13 && i <= int(flags.size()); ++i) {
    if (flags[size_t(i - 1)] != '1') continue;
    xml.open("SailRegisterList", level);
    xml.value("RecordType", sailRecordType(i, llp), level + 1);
    xml.close("SailRegisterList", level);
  }
}

std::string amalgamatedName(const EFILE_363A_SCAP3_CSV_RECORD& r) {
  std::string joint = rt::clip(r.FORENAMES_JOINT.view()) + " " + rt::clip(r.SURNAME_JOINT.view());
  // Trims the leading space, so a blank joint forename does not leave one behind.
  joint.erase(0, joint.find_first_not_of(' '));
  // Forenames "A", surname "B" and a joint holder "C D" give "A B & C D (jointly)". The names are
  // cut to 150 characters and clipped before the suffix is added.
  std::string whole = rt::clip(r.FORENAMES.view()) + " " + rt::clip(r.SURNAME.view()) + " & " + joint;
  whole.erase(0, std::min(whole.size(), whole.find_first_not_of(' ')));
  return rt::clip(rt::cut(whole, 150)) + " (jointly)";
}

void transfers(filing::FormSubmission& xml, const EFILE_363A_SCAP3_CSV_RECORD& h,
               const std::vector<EFILE_363A_SCAP4_CSV_RECORD>& movements, int level) {
  using namespace returnxml;
  for (const auto& m : movements) {
    // Only Transfer movements with this holding's share class and folio are written, each as its
    // own Transfers element.
    if (m.SHARECLASS.clip() != h.SHARECLASS.clip() || m.FOLIO.clip() != h.FOLIO.clip() || m.TYPE.clip() != "Transfer")
      continue;
    xml.open("Transfers", level);
    xml.value("DateOfTransfer", isoDate(m.DATE.view()), level + 1);
    // The absolute value of the movement's share count is written, so "-250" is written as 250.
    xml.value("NumberSharesTransferred", capital::plainNumber(rt::Decimal::fromText(m.NUMBERSHARES.clip()).abs()),
              level + 1);
    xml.close("Transfers", level);
  }
}

void shareholdings(filing::FormSubmission& xml, const filing::ReturnParticulars& p, int level) {
  for (const auto& holding : p.holdings) {
    const EFILE_363A_SCAP3_CSV_RECORD& h = holding.line;
    xml.open("Shareholdings", level);
    xml.value("ShareClass", h.SHARECLASS.view(), level + 1);
    xml.value("NumberHeld", h.NUMBERSHARES.view(), level + 1);
    transfers(xml, h, p.movements, level + 1);
    xml.open("Shareholders", level + 1);
    xml.open("Name", level + 2);
    // A joint holder gives one amalgamated name; otherwise surname and forename are written
    // separately.
    if (!h.SURNAME_JOINT.clip().empty()) {
      xml.value("AmalgamatedName", amalgamatedName(h), level + 3);
    } else {
      xml.value("Surname", h.SURNAME.view(), level + 3);
      xml.value("Forename", h.FORENAMES.view(), level + 3);
    }
    xml.close("Name", level + 2);
    // The address is written only when its first or second line is non-blank.
    if (!h.ADD1.clip().empty() || !h.ADD2.clip().empty()) {
      xml.open("Address", level + 2);
      xml.value("Premise", h.ADD1.view(), level + 3, 50);
      xml.value("Street", h.ADD2.view(), level + 3, 50);
      xml.value("Thoroughfare", h.ADD3.view(), level + 3, 50);
      xml.value("PostTown", h.ADD_TOWN.view(), level + 3, 50);
      xml.value("County", h.ADD_COUNTY.view(), level + 3, 50);
      if (h.ADDCOUNTRYISO.clip() == "OTHER") xml.value("OtherForeignCountry", h.ADD_COUNTRY.view(), level + 3, 50);
      else xml.value("Country", h.ADDCOUNTRYISO.view(), level + 3, 50);
      xml.value("Postcode", h.ADD_POSTCODE.view(), level + 3, 8);
      xml.close("Address", level + 2);
    }
    xml.close("Shareholders", level + 1);
    xml.close("Shareholdings", level);
  }
}

// The rows of a work file in its order, as the thread's buffer `buffer` reads them.
template <class R>
std::vector<R> rowsOf(rt::Table& t, const R& buffer) {
  std::vector<R> out;
  // The table is cleared and set to its start; if set fails, the result is empty. Each successful
  // next fills `buffer`, which is copied, so `buffer` must be the record buffer of `t`.
  t.clear();
  if (t.set() == 0)
    while (t.next() == 0) out.push_back(buffer);
  return out;
}

void director(filing::FormSubmission& xml, const EFILE_363A_DIR_CSV_RECORD& r, int level) {
  xml.open("Director", level);
  // A blank forename marks a corporate director.
  if (!r.FORENAMES.clip().empty()) directorPerson(xml, r, true, level + 1);
  else corporateOfficer(xml, r, level + 1);
  xml.close("Director", level);
}

void member(filing::FormSubmission& xml, const EFILE_363A_DIR_CSV_RECORD& r, int level) {
  xml.open("Member", level);
  // A member is designated when the occupation field holds any text.
  xml.value("DesignatedInd", r.OCCUPATION.clip().empty() ? "false" : "true", level + 1);
  if (!r.FORENAMES.clip().empty()) directorPerson(xml, r, false, level + 1);
  else corporateOfficer(xml, r, level + 1);
  xml.close("Member", level);
}

}  // namespace

std::string sailRecordType(int i, bool llp) {
  static const char* kTypes[] = {"MEMBER", "DIR", "DIRCONTRACT", "DIRINDEM", "SEC", "RESMEET", "OWNSHRPURCH",
                                 "OWNSHRCAP", "DEB", "INVEST", "INTEREST", "CHARGEEWNI", "CHARGESC"};
  // Numbers outside 1 to 13 give an empty string. Register 1 of an LLP gives LLPMEMBERS instead of
  // MEMBER.
  if (i < 1 || i > 13) return {};
  if (i == 1 && llp) return "LLPMEMBERS";
  return kTypes[i - 1];
}

std::string companyCategory(std::string_view code) {
  static const char* kCategories[] = {"PLC",          "BYSHR",        "BYGUAR", "BYSHREXUNDSEC60", "BYGUAREXUNDSEC60",
                                      "UNLCWSHRCAP",  "UNLCWOSHRCAP", "LLP",    "PLC"};
  const std::string c = rt::clip(code);
  // Only a single digit from 1 to 9 maps: "8" gives "LLP", and both "1" and "9" give "PLC".
  // Anything else gives an empty string.
  if (c.size() != 1 || c[0] < '1' || c[0] > '9') return {};
  return kCategories[c[0] - '1'];
}

void writeAr01(filing::FormSubmission& xml, const filing::FilingRequest& r) {
  using namespace returnxml;
  const filing::ReturnParticulars& p = r.filedReturn();
  const EFILE_363A_CSV_RECORD& ret = p.annualReturn;
  const std::string code = ret.TYPECOMPANY.clip();
  const int level = 5;
  xml.value("CompanyCategory", companyCategory(code), level, 160);
  // A return date that cannot be read gives 0.
  const int32_t madeUp = rt::readDate(ret.ANNUALRETDATE.clip(), "@d06").value_or(0);
  // Code 9 always writes trading on a regulated market. Code 1 writes "0" only for return dates on
  // or after the revised-forms date. Other codes write no element.
  if (code == "9") xml.value("TradingOnRegulatedMarket", "1", level);
  else if (code == "1" && madeUp >= annual_return::revisedFormsDate()) xml.value("TradingOnRegulatedMarket", "0", level);
  xml.value("MadeUpDate", isoDate(ret.ANNUALRETDATE.view()), level);
  const std::string sic[4] = {ret.SIC1.clip(), ret.SIC2.clip(), ret.SIC3.clip(), ret.SIC4.clip()};
  // If any SIC code is set, all four are written, blanks included.
  if (!sic[0].empty() || !sic[1].empty() || !sic[2].empty() || !sic[3].empty()) {
    xml.open("SICCodes", level);
    for (const auto& s : sic) xml.value("SICCode", s, level + 1);
    xml.close("SICCodes", level);
  }
  ar01RegisteredOffice(xml, r, level);
  // Code 8 marks an LLP: register 1 takes the LLP type, and the officers below are written as
  // members.
  sail(xml, p.inspection, code == "8", level);
  for (const auto& d : p.directors) {
    xml.open("Officer", level);
    if (code == "8") member(xml, d, level + 1);
    else director(xml, d, level + 1);
    xml.close("Officer", level);
  }
  for (const auto& s : p.secretaries) {
    xml.open("Officer", level);
    secretary(xml, s, level + 1);
    xml.close("Officer", level);
  }
  // The statement of capital is written only when readStatementOfCapital returned one.
  if (p.statementOfCapital) writeStatementOfCapital(xml, *p.statementOfCapital, level);
  const bool plc = code == "1" || code == "9";
  // No issued share classes gives NONE. Otherwise codes 1 and 9 give FULLPLC, and the other codes
  // give FULL.
  xml.value("TypeOfMembersList", p.issuedClasses.empty() ? "NONE" : plc ? "FULLPLC" : "FULL", level);
  // Shareholdings are listed only for codes 1, 2, 4, 6 and 9.
  if (code == "1" || code == "2" || code == "4" || code == "6" || code == "9") shareholdings(xml, p, level);
}

filing::FilingForm ar01Form() {
  using namespace returnxml;
  return returnForm("AR01", "AnnualReturn", "/v2-1/schema/forms/AnnualReturn-v2-5-1.xsd", writeAr01);
}

filing::FilingRequest ar01Request(EFILE_COMPANY_CSV_RECORD& row, const BodyInput& in) {
  using namespace returnxml;
  // The company part comes from returnRequest. The office lines added next are the ones
  // ar01RegisteredOffice writes.
  filing::FilingRequest r = returnRequest(row, ar01Form(), in);
  const std::string_view office[5] = {row.ADD1.view(), row.ADD2.view(), row.ADD3.view(), row.ADD4.view(),
                                      row.ADD5.view()};
  for (int i = 0; i < 5; ++i) r.company.office[i] = office[i];
  filing::ReturnParticulars p;
  p.annualReturn = EF363;
  p.officeCountryIso = row.ADDCOUNTRYISO.view();
  // The inspection location comes from the row's service-address fields, and its register flags
  // come from OTHER_CHANGE.
  p.inspection = {std::string(row.SERVICEADDRESS1.view()), std::string(row.SERVICEADDRESS2.view()),
                  std::string(row.SERVICEADDRESSTOWN.view()), std::string(row.SERVICEADDRESSCOUNTY.view()),
                  std::string(row.SERVICEADDRESSCOUNTRYISO.view()), std::string(row.SERVICEADDRESSPOSTCODE.view()),
                  row.OTHER_CHANGE.str()};
  // Each work file is read whole in its own order, so officers, holdings and transfers appear in
  // the XML in file order.
  p.directors = rowsOf(EFILE_363A_DIR_CSV, EF363DIR);
  p.secretaries = rowsOf(EFILE_363A_SEC_CSV, EF363SEC);
  p.statementOfCapital = readStatementOfCapital();
  p.issuedClasses = rowsOf(EFILE_363A_SCAP1_CSV, EF363SCAP1);
  for (const auto& line : rowsOf(EFILE_363A_SCAP3_CSV, EF363SCAP3)) p.holdings.push_back({line, false});
  p.movements = rowsOf(EFILE_363A_SCAP4_CSV, EF363SCAP4);
  r.particulars = std::move(p);
  return r;
}

std::string ar01Body(BodyInput& in) {
  bool cut = false;
  std::string text = filing::formBody(ar01Request(EFILE, in), in.submissionNumber, in.dateSigned, &cut);
  // The flag only ever turns on, so one cut body marks the whole BodyInput.
  in.cutOff = in.cutOff || cut;
  return text;
}

}  // namespace tq::companyforms

namespace tq {

std::string BuildXML_AR01(int32_t envelope, int32_t dateSigned) {
  companyforms::BodyInput in = companyforms::threadBodyInput(envelope, dateSigned);
  return companyforms::ar01Body(in);
}

}  // namespace tq
