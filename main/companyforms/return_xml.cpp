#include "main/companyforms/return_xml.h"

#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/stc_currencies.h"
#include "functions/capital/capital_text.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/regno/FORMATREGNOFOREFILING.h"
#include "functions/text/REPLACEBRACKETS.h"
#include "main/filing/form_submission.h"
#include "runtime/core/text.h"

namespace tq::companyforms::returnxml {

namespace {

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

void writeClasses(XmlBuffer& xml, const std::string& currency, int level) {
  SHARETYPECAPITAL.clear();
  STC.CURRENCY = currency;
  if (SHARETYPECAPITAL.setAt(STC.BYCURRENCYSHARETYPE) != 0) return;
  while (SHARETYPECAPITAL.next() == 0) {
    if (rt::upper(rt::clip(STC.CURRENCY.view())) != rt::upper(currency)) continue;
    open(xml, "Shares", level);
    value(xml, "ShareClass", REPLACEBRACKETS(rt::clip(STC.SHARETYPEDESCRIPTION.view())), level + 1, 50);
    value(xml, "PrescribedParticulars", STC.RIGHTS.view(), level + 1, 4000);
    value(xml, "NumShares", capital::plainNumber(STC.NOSHARES), level + 1);
    value(xml, "AmountPaidDuePerShare", capital::perShareText(STC.PAID_PER_SHARE), level + 1);
    value(xml, "AmountUnpaidPerShare", capital::perShareText(STC.UNPAID_PER_SHARE), level + 1);
    value(xml, "AggregateNominalValue", capital::sixPlaceText(STC.AGGREGATE_NOMINAL_VALUE), level + 1);
    close(xml, "Shares", level);
  }
}

}  // namespace

void value(XmlBuffer& xml, std::string_view name, std::string_view v, int level, int32_t limit) {
  WriteXMLElement(xml, limit, limit == 0 ? 1 : 0, v, name, 0, uint8_t(level));
}
void open(XmlBuffer& xml, std::string_view tag, int level) { WriteXMLElement(xml, 0, 1, "", tag, 1, uint8_t(level)); }
void close(XmlBuffer& xml, std::string_view name, int level) {
  WriteXMLElement(xml, 0, 1, "", "/" + std::string(name), 1, uint8_t(level));
}

void writeHead(XmlBuffer& xml, EFILE_COMPANY_CSV_RECORD& row, bool secondSeries, std::string_view formIdentifier,
               const BodyInput& in) {
  row.COMPANYNUMBER = filing::normalisedCompanyNumber(row.COMPANYNUMBER.view());
  const std::string base = efiling::formsNamespace();
  const std::string header = base + "/Header";
  const std::string schema =
      efiling::schemaBase() +
      (secondSeries ? "/v2-1/schema/forms/FormSubmission-v2-5.xsd" : "/v1-0/schema/forms/FormSubmission-v1-1.xsd");
  open(xml,
       "FormSubmission xmlns=\"" + attr(header) + "\" xmlns:bs=\"" + attr(base) + "\" xmlns:xsi=\"" + kXsi +
           "\" xsi:schemaLocation=\"" + attr(header) + " " + attr(schema) + "\"",
       2);
  open(xml, "FormHeader", 3);
  if (secondSeries) {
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

void openFormElement(XmlBuffer& xml, std::string_view name, std::string_view schemaPath, int level) {
  const std::string base = efiling::formsNamespace();
  open(xml,
       std::string(name) + " xmlns=\"" + attr(base) + "\" xmlns:xsi=\"" + kXsi + "\" xsi:schemaLocation=\"" +
           attr(base) + " " + attr(efiling::schemaBase() + std::string(schemaPath)) + "\"",
       level);
}

void writeStatementOfCapital(XmlBuffer& xml, int level) {
  SHARETYPECAPITAL.clear();
  if (SHARETYPECAPITAL.set() != 0 || SHARETYPECAPITAL.next() != 0) return;
  open(xml, "StatementOfCapital", level);
  STC_CURRENCIES.clear();
  if (STC_CURRENCIES.set(STC_CURRENCIES_RECORD::BYSHARECURRENCY) == 0) {
    while (STC_CURRENCIES.next() == 0) {
      const STC_CURRENCIES_RECORD row = STCC;
      std::string currency = rt::clip(row.SHARECURRENCY.view());
      if (currency.empty()) currency = "GBP";
      open(xml, "Capital", level + 1);
      value(xml, "TotalNumberOfIssuedShares", capital::plainNumber(row.NUMBERSHARES), level + 2);
      value(xml, "ShareCurrency", currency, level + 2);
      value(xml, "TotalAggregateNominalValue", capital::plainNumber(row.AGGREGATENOMVAL), level + 2);
      writeClasses(xml, rt::upper(currency) == "GBP" ? std::string() : currency, level + 2);
      close(xml, "Capital", level + 1);
      STCC = row;
    }
  }
  close(xml, "StatementOfCapital", level);
}

std::string finish(XmlBuffer& xml, BodyInput& in) {
  close(xml, "Form", 3);
  close(xml, "FormSubmission", 2);
  in.cutOff = in.cutOff || xml.cutOff;
  return xml.text;
}

std::string isoDate(std::string_view ddmmyyyy) { return filing::isoDate(ddmmyyyy); }
std::string isoDate(int32_t date) { return filing::isoDate(date); }

}  // namespace tq::companyforms::returnxml
