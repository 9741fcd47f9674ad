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
void serviceAddress(XmlBuffer& xml, const R& r, int level) {
  open(xml, "ServiceAddress", level);
  if (r.SERVICEADDRESS1.clip() == "<RegOffAddr>") {
    value(xml, "SameAsRegisteredOffice", "true", level + 1);
  } else {
    open(xml, "Address", level + 1);
    value(xml, "Premise", r.SERVICEADDRESS1.view(), level + 2, 50);
    value(xml, "Street", r.SERVICEADDRESS2.view(), level + 2, 50);
    value(xml, "Thoroughfare", r.SERVICEADDRESS3.view(), level + 2, 50);
    value(xml, "PostTown", r.SERVICEADDRESSTOWN.view(), level + 2, 50);
    value(xml, "County", r.SERVICEADDRESSCOUNTY.view(), level + 2, 50);
    if (r.SERVICEADDRESSCOUNTRYISO.clip() == "OTHER")
      value(xml, "OtherForeignCountry", r.SERVICEADDRESSCOUNTRY.view(), level + 2, 50);
    else
      value(xml, "Country", r.SERVICEADDRESSCOUNTRYISO.view(), level + 2, 50);
    value(xml, "Postcode", r.SERVICEADDRESSPOSTCODE.view(), level + 2, 8);
    close(xml, "Address", level + 1);
  }
  close(xml, "ServiceAddress", level);
}

template <class R>
void corporateAddress(XmlBuffer& xml, const R& r, int level) {
  open(xml, "Address", level);
  value(xml, "Premise", r.SERVICEADDRESS1.view(), level + 1, 50);
  value(xml, "Street", r.SERVICEADDRESS2.view(), level + 1, 50);
  value(xml, "Thoroughfare", r.SERVICEADDRESS3.view(), level + 1, 50);
  value(xml, "PostTown", r.SERVICEADDRESSTOWN.view(), level + 1, 50);
  value(xml, "County", r.SERVICEADDRESSCOUNTY.view(), level + 1, 50);
  if (r.SERVICEADDRESSCOUNTRYISO.clip() == "OTHER")
    value(xml, "OtherForeignCountry", r.SERVICEADDRESSCOUNTRY.view(), level + 1, 50);
  else
    value(xml, "Country", r.SERVICEADDRESSCOUNTRYISO.view(), level + 1, 50);
  value(xml, "Postcode", r.SERVICEADDRESSPOSTCODE.view(), level + 1, 8);
  close(xml, "Address", level);
}

template <class R>
void corporate(XmlBuffer& xml, const R& r, int level) {
  open(xml, "Corporate", level);
  value(xml, "CorporateName", r.SURNAME.view(), level + 1);
  corporateAddress(xml, r, level + 1);
  open(xml, "CompanyIdentification", level + 1);
  const bool eea = r.CORPORATEEEA.clip() == "1";
  open(xml, eea ? "EEA" : "NonEEA", level + 2);
  value(xml, "PlaceRegistered", r.CORPORATEPLACEOFREGISTRATION.view(), level + 3, 50);
  value(xml, "RegistrationNumber", r.CORPORATEREGNO.view(), level + 3, 50);
  if (!eea) {
    value(xml, "LawGoverned", r.CORPORATELAWGOVERNED.view(), level + 3, 50);
    value(xml, "LegalForm", r.CORPORATELEGALFORM.view(), level + 3, 50);
  }
  close(xml, eea ? "EEA" : "NonEEA", level + 2);
  close(xml, "CompanyIdentification", level + 1);
  close(xml, "Corporate", level);
}

template <class R>
void previousNames(XmlBuffer& xml, const R& r, int level) {
  if (r.PREVIOUS_FORENAMES.clip().empty() && r.PREVIOUS_SURNAME.clip().empty()) return;
  open(xml, "PreviousNames", level);
  value(xml, "Forename", r.PREVIOUS_FORENAMES.view(), level + 1);
  value(xml, "Surname", r.PREVIOUS_SURNAME.view(), level + 1);
  close(xml, "PreviousNames", level);
}

std::string countryOfResidence(const EFILE_363A_DIR_CSV_RECORD& r) {
  if (r.ADD1.clip() != "<ServAddr>")
    return r.ADDCOUNTRYISO.clip() == "OTHER" ? r.ADD_COUNTRY.str() : r.ADDCOUNTRYISO.str();
  return r.SERVICEADDRESSCOUNTRYISO.clip() == "OTHER" ? r.SERVICEADDRESSCOUNTRY.str()
                                                      : r.SERVICEADDRESSCOUNTRYISO.str();
}

// Person of a director (with nationality and occupation) or an LLP member.
void directorPerson(XmlBuffer& xml, const EFILE_363A_DIR_CSV_RECORD& r, bool director, int level) {
  open(xml, "Person", level);
  value(xml, "Title", r.TITLE.view(), level + 1);
  value(xml, "Forename", r.FORENAMES.view(), level + 1);
  value(xml, "Surname", r.SURNAME.view(), level + 1);
  serviceAddress(xml, r, level + 1);
  value(xml, "DOB", isoDate(r.DOB.view()), level + 1);
  if (director) {
    value(xml, "Nationality", r.NATIONALITY.view(), level + 1);
    value(xml, "Occupation", r.OCCUPATION.view(), level + 1);
  }
  value(xml, "CountryOfResidence", countryOfResidence(r), level + 1, 50);
  previousNames(xml, r, level + 1);
  close(xml, "Person", level);
}

// The officer writers share the caller's text and level.
thread_local XmlBuffer* gXml = nullptr;
thread_local int gLevel = 0;

void secretary(XmlBuffer& xml, const EFILE_363A_SEC_CSV_RECORD& r, int level) {
  open(xml, "Secretary", level);
  if (r.CORPORATE_INDICATOR.clip() == "1") {
    corporate(xml, r, level + 1);
  } else {
    open(xml, "Person", level + 1);
    value(xml, "Title", r.TITLE.view(), level + 2);
    value(xml, "Forename", r.FORENAMES.view(), level + 2);
    value(xml, "Surname", r.SURNAME.view(), level + 2);
    serviceAddress(xml, r, level + 2);
    previousNames(xml, r, level + 2);
    close(xml, "Person", level + 1);
  }
  close(xml, "Secretary", level);
}

void registeredOffice(XmlBuffer& xml, const EFILE_COMPANY_CSV_RECORD& row, int level) {
  open(xml, "RegisteredOfficeAddress", level);
  value(xml, "Premise", row.ADD1.view(), level + 1, 50);
  value(xml, "Street", row.ADD2.view(), level + 1, 50);
  value(xml, "PostTown", row.ADD3.view(), level + 1, 50);
  value(xml, "County", row.ADD4.view(), level + 1, 50);
  value(xml, "Country", row.ADDCOUNTRYISO.view(), level + 1, 50);
  value(xml, "Postcode", row.ADD5.view(), level + 1, 8);
  close(xml, "RegisteredOfficeAddress", level);
}

void sail(XmlBuffer& xml, const EFILE_COMPANY_CSV_RECORD& row, bool llp, int level) {
  if (row.SERVICEADDRESS1.clip().empty()) return;
  open(xml, "SailAddress", level);
  value(xml, "Premise", row.SERVICEADDRESS1.view(), level + 1, 50);
  value(xml, "Street", row.SERVICEADDRESS2.view(), level + 1, 50);
  value(xml, "PostTown", row.SERVICEADDRESSTOWN.view(), level + 1, 50);
  value(xml, "County", row.SERVICEADDRESSCOUNTY.view(), level + 1, 50);
  value(xml, "Country", row.SERVICEADDRESSCOUNTRYISO.view(), level + 1, 50);
  value(xml, "Postcode", row.SERVICEADDRESSPOSTCODE.view(), level + 1, 8);
  close(xml, "SailAddress", level);
  const std::string flags = row.OTHER_CHANGE.str();
  for (int i = 1; i <= 13 && i <= int(flags.size()); ++i) {
    if (flags[size_t(i - 1)] != '1') continue;
    open(xml, "SailRegisterList", level);
    value(xml, "RecordType", sailRecordType(i, llp), level + 1);
    close(xml, "SailRegisterList", level);
  }
}

std::string amalgamatedName(const EFILE_363A_SCAP3_CSV_RECORD& r) {
  std::string joint = rt::clip(r.FORENAMES_JOINT.view()) + " " + rt::clip(r.SURNAME_JOINT.view());
  joint.erase(0, joint.find_first_not_of(' '));
  std::string whole = rt::clip(r.FORENAMES.view()) + " " + rt::clip(r.SURNAME.view()) + " & " + joint;
  whole.erase(0, std::min(whole.size(), whole.find_first_not_of(' ')));
  return rt::clip(rt::cut(whole, 150)) + " (jointly)";
}

void transfers(XmlBuffer& xml, const EFILE_363A_SCAP3_CSV_RECORD& h, int level) {
  EFILE_363A_SCAP4_CSV.clear();
  if (EFILE_363A_SCAP4_CSV.set() != 0) return;
  while (EFILE_363A_SCAP4_CSV.next() == 0) {
    if (EF363SCAP4.SHARECLASS.clip() != h.SHARECLASS.clip() || EF363SCAP4.FOLIO.clip() != h.FOLIO.clip() ||
        EF363SCAP4.TYPE.clip() != "Transfer")
      continue;
    open(xml, "Transfers", level);
    value(xml, "DateOfTransfer", isoDate(EF363SCAP4.DATE.view()), level + 1);
    value(xml, "NumberSharesTransferred",
          capital::plainNumber(rt::Decimal::fromText(EF363SCAP4.NUMBERSHARES.clip()).abs()), level + 1);
    close(xml, "Transfers", level);
  }
}

void shareholdings(XmlBuffer& xml, int level) {
  EFILE_363A_SCAP3_CSV.clear();
  if (EFILE_363A_SCAP3_CSV.set() != 0) return;
  while (EFILE_363A_SCAP3_CSV.next() == 0) {
    const EFILE_363A_SCAP3_CSV_RECORD h = EF363SCAP3;
    open(xml, "Shareholdings", level);
    value(xml, "ShareClass", h.SHARECLASS.view(), level + 1);
    value(xml, "NumberHeld", h.NUMBERSHARES.view(), level + 1);
    transfers(xml, h, level + 1);
    open(xml, "Shareholders", level + 1);
    open(xml, "Name", level + 2);
    if (!h.SURNAME_JOINT.clip().empty()) {
      value(xml, "AmalgamatedName", amalgamatedName(h), level + 3);
    } else {
      value(xml, "Surname", h.SURNAME.view(), level + 3);
      value(xml, "Forename", h.FORENAMES.view(), level + 3);
    }
    close(xml, "Name", level + 2);
    if (!h.ADD1.clip().empty() || !h.ADD2.clip().empty()) {
      open(xml, "Address", level + 2);
      value(xml, "Premise", h.ADD1.view(), level + 3, 50);
      value(xml, "Street", h.ADD2.view(), level + 3, 50);
      value(xml, "Thoroughfare", h.ADD3.view(), level + 3, 50);
      value(xml, "PostTown", h.ADD_TOWN.view(), level + 3, 50);
      value(xml, "County", h.ADD_COUNTY.view(), level + 3, 50);
      if (h.ADDCOUNTRYISO.clip() == "OTHER") value(xml, "OtherForeignCountry", h.ADD_COUNTRY.view(), level + 3, 50);
      else value(xml, "Country", h.ADDCOUNTRYISO.view(), level + 3, 50);
      value(xml, "Postcode", h.ADD_POSTCODE.view(), level + 3, 8);
      close(xml, "Address", level + 2);
    }
    close(xml, "Shareholders", level + 1);
    close(xml, "Shareholdings", level);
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
  XmlBuffer xml(XmlBuffer::kLarge);
  gXml = &xml;
  writeHead(xml, EFILE, true, "AnnualReturn", in);
  value(xml, "DateSigned", isoDate(in.dateSigned), 3);
  open(xml, "Form", 3);
  openFormElement(xml, "AnnualReturn", "/v2-1/schema/forms/AnnualReturn-v2-5-1.xsd", 4);
  const std::string code = EF363.TYPECOMPANY.clip();
  const int level = 5;
  value(xml, "CompanyCategory", companyCategory(code), level, 160);
  const int32_t madeUp = rt::readDate(EF363.ANNUALRETDATE.clip(), "@d06").value_or(0);
  if (code == "9") value(xml, "TradingOnRegulatedMarket", "1", level);
  else if (code == "1" && madeUp >= annual_return::revisedFormsDate()) value(xml, "TradingOnRegulatedMarket", "0", level);
  value(xml, "MadeUpDate", isoDate(EF363.ANNUALRETDATE.view()), level);
  const std::string sic[4] = {EF363.SIC1.clip(), EF363.SIC2.clip(), EF363.SIC3.clip(), EF363.SIC4.clip()};
  if (!sic[0].empty() || !sic[1].empty() || !sic[2].empty() || !sic[3].empty()) {
    open(xml, "SICCodes", level);
    for (const auto& s : sic) value(xml, "SICCode", s, level + 1);
    close(xml, "SICCodes", level);
  }
  registeredOffice(xml, EFILE, level);
  sail(xml, EFILE, code == "8", level);
  gLevel = level + 1;
  EFILE_363A_DIR_CSV.clear();
  if (EFILE_363A_DIR_CSV.set() == 0) {
    while (EFILE_363A_DIR_CSV.next() == 0) {
      open(xml, "Officer", level);
      if (code == "8") BuildXML_AR01_Member();
      else BuildXML_AR01_Director();
      close(xml, "Officer", level);
    }
  }
  EFILE_363A_SEC_CSV.clear();
  if (EFILE_363A_SEC_CSV.set() == 0) {
    while (EFILE_363A_SEC_CSV.next() == 0) {
      open(xml, "Officer", level);
      secretary(xml, EF363SEC, level + 1);
      close(xml, "Officer", level);
    }
  }
  writeStatementOfCapital(xml, level);
  const bool plc = code == "1" || code == "9";
  value(xml, "TypeOfMembersList", !anyRow(EFILE_363A_SCAP1_CSV) ? "NONE" : plc ? "FULLPLC" : "FULL", level);
  if (code == "1" || code == "2" || code == "4" || code == "6" || code == "9") shareholdings(xml, level);
  close(xml, "AnnualReturn", 4);
  gXml = nullptr;
  return finish(xml, in);
}

}  // namespace tq::companyforms

namespace tq {

void BuildXML_AR01_Director() {
  using namespace companyforms;
  using namespace companyforms::returnxml;
  XmlBuffer& xml = *gXml;
  const int level = gLevel;
  open(xml, "Director", level);
  if (!EF363DIR.FORENAMES.clip().empty()) directorPerson(xml, EF363DIR, true, level + 1);
  else corporate(xml, EF363DIR, level + 1);
  close(xml, "Director", level);
}

void BuildXML_AR01_Member() {
  using namespace companyforms;
  using namespace companyforms::returnxml;
  XmlBuffer& xml = *gXml;
  const int level = gLevel;
  open(xml, "Member", level);
  value(xml, "DesignatedInd", EF363DIR.OCCUPATION.clip().empty() ? "false" : "true", level + 1);
  if (!EF363DIR.FORENAMES.clip().empty()) directorPerson(xml, EF363DIR, false, level + 1);
  else corporate(xml, EF363DIR, level + 1);
  close(xml, "Member", level);
}

std::string BuildXML_AR01(int32_t envelope, int32_t dateSigned) {
  companyforms::BodyInput in = companyforms::threadBodyInput(envelope, dateSigned);
  return companyforms::ar01Body(in);
}

}  // namespace tq
