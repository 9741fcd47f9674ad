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

using namespace returnxml;

// The officer rows of both work files share their field names.
template <class R>
void serviceAddress(filing::FormSubmission& xml, const R& r, int level) {
  xml.open("ServiceAddress", level);
  if (r.SERVICEADDRESS1.clip() == "<RegOffAddr>") {
    xml.value("SameAsRegisteredOffice", "true", level + 1);
  } else {
    xml.open("Address", level + 1);
    xml.value("Premise", r.SERVICEADDRESS1.view(), level + 2, 50);
    xml.value("Street", r.SERVICEADDRESS2.view(), level + 2, 50);
    xml.value("Thoroughfare", r.SERVICEADDRESS3.view(), level + 2, 50);
    xml.value("PostTown", r.SERVICEADDRESSTOWN.view(), level + 2, 50);
    xml.value("County", r.SERVICEADDRESSCOUNTY.view(), level + 2, 50);
    if (r.SERVICEADDRESSCOUNTRYISO.clip() == "OTHER")
      xml.value("OtherForeignCountry", r.SERVICEADDRESSCOUNTRY.view(), level + 2, 50);
    else
      xml.value("Country", r.SERVICEADDRESSCOUNTRYISO.view(), level + 2, 50);
    xml.value("Postcode", r.SERVICEADDRESSPOSTCODE.view(), level + 2, 8);
    xml.close("Address", level + 1);
  }
  xml.close("ServiceAddress", level);
}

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
void corporate(filing::FormSubmission& xml, const R& r, int level) {
  xml.open("Corporate", level);
  xml.value("CorporateName", r.SURNAME.view(), level + 1);
  corporateAddress(xml, r, level + 1);
  xml.open("CompanyIdentification", level + 1);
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
  if (r.PREVIOUS_FORENAMES.clip().empty() && r.PREVIOUS_SURNAME.clip().empty()) return;
  xml.open("PreviousNames", level);
  xml.value("Forename", r.PREVIOUS_FORENAMES.view(), level + 1);
  xml.value("Surname", r.PREVIOUS_SURNAME.view(), level + 1);
  xml.close("PreviousNames", level);
}

std::string countryOfResidence(const EFILE_363A_DIR_CSV_RECORD& r) {
  if (r.ADD1.clip() != "<ServAddr>")
    return r.ADDCOUNTRYISO.clip() == "OTHER" ? r.ADD_COUNTRY.str() : r.ADDCOUNTRYISO.str();
  return r.SERVICEADDRESSCOUNTRYISO.clip() == "OTHER" ? r.SERVICEADDRESSCOUNTRY.str()
                                                      : r.SERVICEADDRESSCOUNTRYISO.str();
}

// Person of a director (with nationality and occupation) or an LLP member.
void directorPerson(filing::FormSubmission& xml, const EFILE_363A_DIR_CSV_RECORD& r, bool director, int level) {
  xml.open("Person", level);
  xml.value("Title", r.TITLE.view(), level + 1);
  xml.value("Forename", r.FORENAMES.view(), level + 1);
  xml.value("Surname", r.SURNAME.view(), level + 1);
  serviceAddress(xml, r, level + 1);
  xml.value("DOB", isoDate(r.DOB.view()), level + 1);
  if (director) {
    xml.value("Nationality", r.NATIONALITY.view(), level + 1);
    xml.value("Occupation", r.OCCUPATION.view(), level + 1);
  }
  xml.value("CountryOfResidence", countryOfResidence(r), level + 1, 50);
  previousNames(xml, r, level + 1);
  xml.close("Person", level);
}

// The officer writers share the caller's text and level.
thread_local filing::FormSubmission* gXml = nullptr;
thread_local int gLevel = 0;

void secretary(filing::FormSubmission& xml, const EFILE_363A_SEC_CSV_RECORD& r, int level) {
  xml.open("Secretary", level);
  if (r.CORPORATE_INDICATOR.clip() == "1") {
    corporate(xml, r, level + 1);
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

void registeredOffice(filing::FormSubmission& xml, const EFILE_COMPANY_CSV_RECORD& row, int level) {
  xml.open("RegisteredOfficeAddress", level);
  xml.value("Premise", row.ADD1.view(), level + 1, 50);
  xml.value("Street", row.ADD2.view(), level + 1, 50);
  xml.value("PostTown", row.ADD3.view(), level + 1, 50);
  xml.value("County", row.ADD4.view(), level + 1, 50);
  xml.value("Country", row.ADDCOUNTRYISO.view(), level + 1, 50);
  xml.value("Postcode", row.ADD5.view(), level + 1, 8);
  xml.close("RegisteredOfficeAddress", level);
}

void sail(filing::FormSubmission& xml, const EFILE_COMPANY_CSV_RECORD& row, bool llp, int level) {
  if (row.SERVICEADDRESS1.clip().empty()) return;
  xml.open("SailAddress", level);
  xml.value("Premise", row.SERVICEADDRESS1.view(), level + 1, 50);
  xml.value("Street", row.SERVICEADDRESS2.view(), level + 1, 50);
  xml.value("PostTown", row.SERVICEADDRESSTOWN.view(), level + 1, 50);
  xml.value("County", row.SERVICEADDRESSCOUNTY.view(), level + 1, 50);
  xml.value("Country", row.SERVICEADDRESSCOUNTRYISO.view(), level + 1, 50);
  xml.value("Postcode", row.SERVICEADDRESSPOSTCODE.view(), level + 1, 8);
  xml.close("SailAddress", level);
  const std::string flags = row.OTHER_CHANGE.str();
  for (int i = 1; i <= 13 && i <= int(flags.size()); ++i) {
    if (flags[size_t(i - 1)] != '1') continue;
    xml.open("SailRegisterList", level);
    xml.value("RecordType", sailRecordType(i, llp), level + 1);
    xml.close("SailRegisterList", level);
  }
}

std::string amalgamatedName(const EFILE_363A_SCAP3_CSV_RECORD& r) {
  std::string joint = rt::clip(r.FORENAMES_JOINT.view()) + " " + rt::clip(r.SURNAME_JOINT.view());
  joint.erase(0, joint.find_first_not_of(' '));
  std::string whole = rt::clip(r.FORENAMES.view()) + " " + rt::clip(r.SURNAME.view()) + " & " + joint;
  whole.erase(0, std::min(whole.size(), whole.find_first_not_of(' ')));
  return rt::clip(rt::cut(whole, 150)) + " (jointly)";
}

void transfers(filing::FormSubmission& xml, const EFILE_363A_SCAP3_CSV_RECORD& h, int level) {
  EFILE_363A_SCAP4_CSV.clear();
  if (EFILE_363A_SCAP4_CSV.set() != 0) return;
  while (EFILE_363A_SCAP4_CSV.next() == 0) {
    if (EF363SCAP4.SHARECLASS.clip() != h.SHARECLASS.clip() || EF363SCAP4.FOLIO.clip() != h.FOLIO.clip() ||
        EF363SCAP4.TYPE.clip() != "Transfer")
      continue;
    xml.open("Transfers", level);
    xml.value("DateOfTransfer", isoDate(EF363SCAP4.DATE.view()), level + 1);
    xml.value("NumberSharesTransferred",
          capital::plainNumber(rt::Decimal::fromText(EF363SCAP4.NUMBERSHARES.clip()).abs()), level + 1);
    xml.close("Transfers", level);
  }
}

void shareholdings(filing::FormSubmission& xml, int level) {
  EFILE_363A_SCAP3_CSV.clear();
  if (EFILE_363A_SCAP3_CSV.set() != 0) return;
  while (EFILE_363A_SCAP3_CSV.next() == 0) {
    const EFILE_363A_SCAP3_CSV_RECORD h = EF363SCAP3;
    xml.open("Shareholdings", level);
    xml.value("ShareClass", h.SHARECLASS.view(), level + 1);
    xml.value("NumberHeld", h.NUMBERSHARES.view(), level + 1);
    transfers(xml, h, level + 1);
    xml.open("Shareholders", level + 1);
    xml.open("Name", level + 2);
    if (!h.SURNAME_JOINT.clip().empty()) {
      xml.value("AmalgamatedName", amalgamatedName(h), level + 3);
    } else {
      xml.value("Surname", h.SURNAME.view(), level + 3);
      xml.value("Forename", h.FORENAMES.view(), level + 3);
    }
    xml.close("Name", level + 2);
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
    EF363SCAP3 = h;
  }
}

bool anyRow(rt::Table& t) {
  t.clear();
  return t.set() == 0 && t.next() == 0;
}

}  // namespace

std::string sailRecordType(int i, bool llp) {
  static const char* kTypes[] = {"MEMBER", "DIR", "DIRCONTRACT", "DIRINDEM", "SEC", "RESMEET", "OWNSHRPURCH",
                                 "OWNSHRCAP", "DEB", "INVEST", "INTEREST", "CHARGEEWNI", "CHARGESC"};
  if (i < 1 || i > 13) return {};
  if (i == 1 && llp) return "LLPMEMBERS";
  return kTypes[i - 1];
}

std::string companyCategory(std::string_view code) {
  static const char* kCategories[] = {"PLC",          "BYSHR",        "BYGUAR", "BYSHREXUNDSEC60", "BYGUAREXUNDSEC60",
                                      "UNLCWSHRCAP",  "UNLCWOSHRCAP", "LLP",    "PLC"};
  const std::string c = rt::clip(code);
  if (c.size() != 1 || c[0] < '1' || c[0] > '9') return {};
  return kCategories[c[0] - '1'];
}

std::string ar01Body(BodyInput& in) {
  filing::FormSubmission xml = returnWriter(EFILE, true, "AnnualReturn", "AnnualReturn",
                                            "/v2-1/schema/forms/AnnualReturn-v2-5-1.xsd", in, XmlBuffer::kLarge);
  gXml = &xml;
  const std::string code = EF363.TYPECOMPANY.clip();
  const int level = 5;
  xml.value("CompanyCategory", companyCategory(code), level, 160);
  const int32_t madeUp = rt::readDate(EF363.ANNUALRETDATE.clip(), "@d06").value_or(0);
  if (code == "9") xml.value("TradingOnRegulatedMarket", "1", level);
  else if (code == "1" && madeUp >= annual_return::revisedFormsDate()) xml.value("TradingOnRegulatedMarket", "0", level);
  xml.value("MadeUpDate", isoDate(EF363.ANNUALRETDATE.view()), level);
  const std::string sic[4] = {EF363.SIC1.clip(), EF363.SIC2.clip(), EF363.SIC3.clip(), EF363.SIC4.clip()};
  if (!sic[0].empty() || !sic[1].empty() || !sic[2].empty() || !sic[3].empty()) {
    xml.open("SICCodes", level);
    for (const auto& s : sic) xml.value("SICCode", s, level + 1);
    xml.close("SICCodes", level);
  }
  registeredOffice(xml, EFILE, level);
  sail(xml, EFILE, code == "8", level);
  gLevel = level + 1;
  EFILE_363A_DIR_CSV.clear();
  if (EFILE_363A_DIR_CSV.set() == 0) {
    while (EFILE_363A_DIR_CSV.next() == 0) {
      xml.open("Officer", level);
      if (code == "8") BuildXML_AR01_Member();
      else BuildXML_AR01_Director();
      xml.close("Officer", level);
    }
  }
  EFILE_363A_SEC_CSV.clear();
  if (EFILE_363A_SEC_CSV.set() == 0) {
    while (EFILE_363A_SEC_CSV.next() == 0) {
      xml.open("Officer", level);
      secretary(xml, EF363SEC, level + 1);
      xml.close("Officer", level);
    }
  }
  writeStatementOfCapital(xml, level);
  const bool plc = code == "1" || code == "9";
  xml.value("TypeOfMembersList", !anyRow(EFILE_363A_SCAP1_CSV) ? "NONE" : plc ? "FULLPLC" : "FULL", level);
  if (code == "1" || code == "2" || code == "4" || code == "6" || code == "9") shareholdings(xml, level);
  gXml = nullptr;
  return finish(xml, in);
}

}  // namespace tq::companyforms

namespace tq {

void BuildXML_AR01_Director() {
  using namespace companyforms;
  using namespace companyforms::returnxml;
  filing::FormSubmission& xml = *gXml;
  const int level = gLevel;
  xml.open("Director", level);
  if (!EF363DIR.FORENAMES.clip().empty()) directorPerson(xml, EF363DIR, true, level + 1);
  else corporate(xml, EF363DIR, level + 1);
  xml.close("Director", level);
}

void BuildXML_AR01_Member() {
  using namespace companyforms;
  using namespace companyforms::returnxml;
  filing::FormSubmission& xml = *gXml;
  const int level = gLevel;
  xml.open("Member", level);
  xml.value("DesignatedInd", EF363DIR.OCCUPATION.clip().empty() ? "false" : "true", level + 1);
  if (!EF363DIR.FORENAMES.clip().empty()) directorPerson(xml, EF363DIR, false, level + 1);
  else corporate(xml, EF363DIR, level + 1);
  xml.close("Member", level);
}

std::string BuildXML_AR01(int32_t envelope, int32_t dateSigned) {
  companyforms::BodyInput in = companyforms::threadBodyInput(envelope, dateSigned);
  return companyforms::ar01Body(in);
}

}  // namespace tq
