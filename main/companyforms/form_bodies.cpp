#include "main/companyforms/form_bodies.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/xml_text.h"
#include "functions/regno/FORMATREGNOFOREFILING.h"
#include "main/companyforms/inspection_records.h"
#include "main/filing/form_submission.h"
#include "runtime/core/text.h"

namespace tq::companyforms {

namespace {

using filing::designationCode;
using filing::isoDate;
using filing::normalisedCompanyNumber;

const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

// Attribute values come from settings; keep them well-formed.
std::string attr(std::string_view v) {
  std::string out;
  for (char c : v) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

void value(XmlBuffer& xml, std::string_view name, std::string_view v, int level, int32_t limit = 0) {
  WriteXMLElement(xml, limit, limit == 0 ? 1 : 0, v, name, 0, uint8_t(level));
}
void open(XmlBuffer& xml, std::string_view tag, int level) { WriteXMLElement(xml, 0, 1, "", tag, 1, uint8_t(level)); }
void close(XmlBuffer& xml, std::string_view name, int level) {
  WriteXMLElement(xml, 0, 1, "", "/" + std::string(name), 1, uint8_t(level));
}

// The two generations of the registrar's form schemas: the forms before
// October 2009 ("/v1-0/.../*-v1-1.xsd") and the 2009 series ("/v2-1/.../*-v2-5.xsd").
enum class Series { First, Second };

std::string schemaAddress(Series s, std::string_view name) {
  return efiling::schemaBase() + (s == Series::First ? "/v1-0/schema/forms/" : "/v2-1/schema/forms/") +
         std::string(name) + (s == Series::First ? "-v1-1.xsd" : "-v2-5.xsd");
}

// The opening of FormSubmission and its FormHeader. The 2009 series splits
// the company number into its digits and letter prefix (CompanyType); the
// earlier forms send the whole number.
void writeHead(XmlBuffer& xml, EFILE_COMPANY_CSV_RECORD& row, Series series, std::string_view formIdentifier,
               const BodyInput& in) {
  row.COMPANYNUMBER = normalisedCompanyNumber(row.COMPANYNUMBER.view());
  const std::string base = efiling::formsNamespace();
  const std::string header = base + "/Header";
  open(xml,
       "FormSubmission xmlns=\"" + attr(header) + "\" xmlns:bs=\"" + attr(base) + "\" xmlns:xsi=\"" + kXsi +
           "\" xsi:schemaLocation=\"" + attr(header) + " " + attr(schemaAddress(series, "FormSubmission")) + "\"",
       2);
  open(xml, "FormHeader", 3);
  if (series == Series::Second) {
    std::string digits, prefix;
    FORMATREGNOFOREFILING(row.COMPANYNUMBER.view(), digits, prefix);
    value(xml, "CompanyNumber", digits, 4);
    value(xml, "CompanyType", prefix, 4);
  } else {
    value(xml, "CompanyNumber", row.COMPANYNUMBER.view(), 4);
  }
  value(xml, "CompanyName", row.COMPANYNAME.view(), 4);
  value(xml, "CompanyAuthenticationCode", row.CACNO.view(), 4);
  value(xml, "PackageReference", in.packageReference, 4);
  value(xml, "FormIdentifier", formIdentifier, 4);
  value(xml, "SubmissionNumber", in.submissionNumber == 0 ? std::string() : envelopeText(in.submissionNumber), 4);
  value(xml, "ContactName", in.presenterName, 4);
  value(xml, "ContactNumber", rt::clip(in.presenterTelephone).empty() ? "None" : in.presenterTelephone, 4);
  close(xml, "FormHeader", 3);
}

void writeAuthority(XmlBuffer& xml, const EFILE_COMPANY_CSV_RECORD& row, const BodyInput& in) {
  open(xml, "Authority", 3);
  value(xml, "Designation", designationCode(row.AUTHORISERDESIGNATION.view()), 4);
  value(xml, "DateSigned", isoDate(in.dateSigned), 4);
  close(xml, "Authority", 3);
}

void openFormElement(XmlBuffer& xml, Series series, std::string_view name, std::string_view schemaName, int level) {
  const std::string base = efiling::formsNamespace();
  open(xml,
       std::string(name) + " xmlns=\"" + attr(base) + "\" xmlns:xsi=\"" + kXsi + "\" xsi:schemaLocation=\"" +
           attr(base) + " " + attr(schemaAddress(series, schemaName)) + "\"",
       level);
}

// Premise to Postcode of the work record's address; `country` is the
// country name or code the form sends.
void writeAddress(XmlBuffer& xml, const EFILE_COMPANY_CSV_RECORD& row, std::string_view country,
                  int32_t countryLimit, int level) {
  value(xml, "Premise", row.ADD1.view(), level, 50);
  value(xml, "Street", row.ADD2.view(), level, 50);
  value(xml, "PostTown", row.ADD3.view(), level, 50);
  value(xml, "County", row.ADD4.view(), level, 50);
  value(xml, "Country", country, level, countryLimit);
  value(xml, "Postcode", row.ADD5.view(), level, 8);
}

std::string finish(XmlBuffer& xml, BodyInput& in) {
  close(xml, "Form", 3);
  close(xml, "FormSubmission", 2);
  in.cutOff = xml.cutOff;
  return xml.text;
}

std::string registeredOffice(EFILE_COMPANY_CSV_RECORD& row, Series series, BodyInput& in) {
  XmlBuffer xml;
  writeHead(xml, row, series, "ChangeRegisteredOfficeAddress", in);
  if (series == Series::Second) value(xml, "DateSigned", isoDate(in.dateSigned), 3);
  else writeAuthority(xml, row, in);
  open(xml, "Form", 3);
  openFormElement(xml, series, "ChangeRegisteredOfficeAddress", "ChangeRegisteredOfficeAddress", 4);
  open(xml, "Address", 5);
  writeAddress(xml, row, series == Series::Second ? row.ADDCOUNTRYISO.view() : row.ADDCOUNTRY.view(), 50, 6);
  close(xml, "Address", 5);
  close(xml, "ChangeRegisteredOfficeAddress", 4);
  return finish(xml, in);
}

}  // namespace

std::string bodyAD01(EFILE_COMPANY_CSV_RECORD& row, BodyInput& in) {
  return registeredOffice(row, Series::Second, in);
}

std::string body287(EFILE_COMPANY_CSV_RECORD& row, BodyInput& in) { return registeredOffice(row, Series::First, in); }

std::string bodyAA01(EFILE_COMPANY_CSV_RECORD& row, int32_t current, int32_t amended, BodyInput& in) {
  XmlBuffer xml;
  writeHead(xml, row, Series::Second, "ChangeAccountingReferenceDate", in);
  value(xml, "DateSigned", isoDate(in.dateSigned), 3);
  open(xml, "Form", 3);
  openFormElement(xml, Series::Second, "ChangeAccountingReferenceDate", "ChangeAccountingReferenceDate", 4);
  value(xml, "AccountRefDate", isoDate(current), 5, 10);
  value(xml, "ChangeToPeriod", amended < current ? "SHORT" : "EXTEND", 5);
  value(xml, "AmendedAccountRefDate", isoDate(amended), 5, 10);
  const std::string reason = row.OTHER_CHANGE.clip();
  if (!reason.empty()) {
    open(xml, "FiveYearExtensionDetails", 5);
    value(xml, "ExtensionReason", reason, 6);
    if (reason == "STATE") value(xml, "ExtensionAuthorisedCode", row.OTHER_CHANGE_TEXT.view(), 6, 4);
    close(xml, "FiveYearExtensionDetails", 5);
  }
  close(xml, "ChangeAccountingReferenceDate", 4);
  return finish(xml, in);
}

std::string body123(EFILE_COMPANY_CSV_RECORD& row, const EFILE_123_CSV_RECORD& f, BodyInput& in) {
  XmlBuffer xml;
  writeHead(xml, row, Series::First, "IncreaseNominalCapital", in);
  writeAuthority(xml, row, in);
  open(xml, "Form", 3);
  openFormElement(xml, Series::First, "IncreaseNominalCapital", "IncreaseNominalCapital", 4);
  value(xml, "ResolutionDate", isoDate(f.DATE_RESOLUTION.view()), 5);
  value(xml, "Currency", f.CURRENCY.view(), 5, 3);
  value(xml, "AmountOfIncrease", f.AMOUNT_INCREASED.view(), 5);
  value(xml, "Conditions", f.CONDITIONS.view(), 5, 1000);
  value(xml, "NominalCapital", f.ORIGINAL_CAPITAL.view(), 5);
  open(xml, "Resolution", 5);
  open(xml, "Capital", 6);
  value(xml, "TotalNominalValue", f.REVISED_CAPITAL.view(), 7);
  value(xml, "Currency", f.CURRENCY.view(), 7, 3);
  value(xml, "ShareValue", f.SHARE_VALUE.view(), 7);
  value(xml, "NumShares", f.REVISED_NUMBER_SHARES.view(), 7);
  close(xml, "Capital", 6);
  value(xml, "ResolutionType", rt::upper(f.TYPE_RESOLUTION.clip()), 6, 20);
  value(xml, "MeetingType", rt::upper(f.TYPE_MEETING.clip()), 6, 20);
  open(xml, "Address", 6);
  writeAddress(xml, row, row.ADDCOUNTRY.view(), 50, 7);
  close(xml, "Address", 6);
  close(xml, "Resolution", 5);
  close(xml, "IncreaseNominalCapital", 4);
  return finish(xml, in);
}

std::string bodyRegisterLocation(EFILE_COMPANY_CSV_RECORD& row, bool members, BodyInput& in) {
  const char* form = members ? "RegisterOfMembers" : "RegisterOfDebentureHolder";
  XmlBuffer xml;
  writeHead(xml, row, Series::First, form, in);
  writeAuthority(xml, row, in);
  open(xml, "Form", 3);
  openFormElement(xml, Series::First, form, form, 4);
  open(xml, "Address", 5);
  writeAddress(xml, row, row.ADDCOUNTRY.view(), 50, 6);
  close(xml, "Address", 5);
  value(xml, "LegibleFormatInd", "true", 5);
  close(xml, form, 4);
  return finish(xml, in);
}

std::string bodyAD02(EFILE_COMPANY_CSV_RECORD& row, BodyInput& in) {
  XmlBuffer xml;
  writeHead(xml, row, Series::Second, "SailAddress", in);
  value(xml, "DateSigned", isoDate(in.dateSigned), 3);
  open(xml, "Form", 3);
  openFormElement(xml, Series::Second, "SailAddress", "SailAddress", 4);
  open(xml, "Address", 5);
  writeAddress(xml, row, row.ADDCOUNTRYISO.view(), 0, 6);
  close(xml, "Address", 5);
  close(xml, "SailAddress", 4);
  return finish(xml, in);
}

std::string bodyRecordsMoved(EFILE_COMPANY_CSV_RECORD& row, bool toSail, bool llp, BodyInput& in) {
  XmlBuffer xml;
  writeHead(xml, row, Series::Second, "RecordChangeOfLocation", in);
  value(xml, "DateSigned", isoDate(in.dateSigned), 3);
  open(xml, "Form", 3);
  // The registrar names this schema file with a lower-case "of".
  openFormElement(xml, Series::Second, "RecordChangeOfLocation", "RecordChangeofLocation", 4);
  value(xml, toSail ? "MoveToSAILAddress" : "MoveToRegisteredOffice", "true", 5);
  const std::string records = row.OTHER_CHANGE.str();
  for (size_t n = 0; n < kInspectionRecords && n < records.size(); ++n) {
    if (records[n] != '1') continue;
    open(xml, "RegisterList", 5);
    value(xml, "RecordType", recordType(n, llp), 6);
    close(xml, "RegisterList", 5);
  }
  close(xml, "RecordChangeOfLocation", 4);
  return finish(xml, in);
}

BodyInput threadBodyInput(int32_t submissionNumber, int32_t dateSigned) {
  BodyInput in;
  in.presenterName = PRE.NAME.str();
  in.presenterTelephone = PRE.TELEPHONE.str();
  in.packageReference = GLO::XML_PACKAGEREF.str();
  in.submissionNumber = submissionNumber;
  in.dateSigned = dateSigned;
  return in;
}

}  // namespace tq::companyforms

namespace tq {

using companyforms::threadBodyInput;

std::string BuildXML_AD01(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  return companyforms::bodyAD01(EFILE, in);
}
std::string BuildXML_287(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  return companyforms::body287(EFILE, in);
}
std::string BuildXML_AA01(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  return companyforms::bodyAA01(EFILE, ACCREFDATE, ACCREFNEWDATE, in);
}
std::string BuildXML_123(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  return companyforms::body123(EFILE, EF123, in);
}
std::string BuildXML_190(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  return companyforms::bodyRegisterLocation(EFILE, false, in);
}
std::string BuildXML_353(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  return companyforms::bodyRegisterLocation(EFILE, true, in);
}
std::string BuildXML_AD02(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  return companyforms::bodyAD02(EFILE, in);
}
std::string BuildXML_AD03(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  return companyforms::bodyRecordsMoved(EFILE, true, COM.TYPECOMPANY.clip() == "LLP", in);
}
std::string BuildXML_AD04(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  return companyforms::bodyRecordsMoved(EFILE, false, COM.TYPECOMPANY.clip() == "LLP", in);
}

}  // namespace tq
