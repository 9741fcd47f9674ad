#include "main/companyforms/return_xml.h"

#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/stc_currencies.h"
#include "functions/capital/capital_text.h"
#include "functions/text/REPLACEBRACKETS.h"
#include "main/filing/form_submission.h"
#include "main/filing/work_file.h"
#include "runtime/core/text.h"

namespace tq::companyforms::returnxml {

namespace {

void writeClasses(filing::FormSubmission& xml, const std::string& currency, int level) {
  SHARETYPECAPITAL.clear();
  STC.CURRENCY = currency;
  if (SHARETYPECAPITAL.setAt(STC.BYCURRENCYSHARETYPE) != 0) return;
  while (SHARETYPECAPITAL.next() == 0) {
    if (rt::upper(rt::clip(STC.CURRENCY.view())) != rt::upper(currency)) continue;
    xml.open("Shares", level);
    xml.value("ShareClass", REPLACEBRACKETS(rt::clip(STC.SHARETYPEDESCRIPTION.view())), level + 1, 50);
    xml.value("PrescribedParticulars", STC.RIGHTS.view(), level + 1, 4000);
    xml.value("NumShares", capital::plainNumber(STC.NOSHARES), level + 1);
    xml.value("AmountPaidDuePerShare", capital::perShareText(STC.PAID_PER_SHARE), level + 1);
    xml.value("AmountUnpaidPerShare", capital::perShareText(STC.UNPAID_PER_SHARE), level + 1);
    xml.value("AggregateNominalValue", capital::sixPlaceText(STC.AGGREGATE_NOMINAL_VALUE), level + 1);
    xml.close("Shares", level);
  }
}

}  // namespace

filing::FormSubmission returnWriter(EFILE_COMPANY_CSV_RECORD& row, bool secondSeries, std::string_view formIdentifier,
                                    std::string_view element, std::string_view schemaPath, const BodyInput& in,
                                    size_t capacity) {
  const filing::FormHead h = filing::workRecordHead(
      row, secondSeries ? filing::Series::Second : filing::Series::First, formIdentifier, in.presenterName,
      in.presenterTelephone, in.packageReference, in.submissionNumber, in.dateSigned);
  return filing::FormSubmission(h, element, schemaPath, capacity);
}

void writeStatementOfCapital(filing::FormSubmission& xml, int level) {
  SHARETYPECAPITAL.clear();
  if (SHARETYPECAPITAL.set() != 0 || SHARETYPECAPITAL.next() != 0) return;
  xml.open("StatementOfCapital", level);
  STC_CURRENCIES.clear();
  if (STC_CURRENCIES.set(STC_CURRENCIES_RECORD::BYSHARECURRENCY) == 0) {
    while (STC_CURRENCIES.next() == 0) {
      const STC_CURRENCIES_RECORD row = STCC;
      std::string currency = rt::clip(row.SHARECURRENCY.view());
      if (currency.empty()) currency = "GBP";
      xml.open("Capital", level + 1);
      xml.value("TotalNumberOfIssuedShares", capital::plainNumber(row.NUMBERSHARES), level + 2);
      xml.value("ShareCurrency", currency, level + 2);
      xml.value("TotalAggregateNominalValue", capital::plainNumber(row.AGGREGATENOMVAL), level + 2);
      writeClasses(xml, rt::upper(currency) == "GBP" ? std::string() : currency, level + 2);
      xml.close("Capital", level + 1);
      STCC = row;
    }
  }
  xml.close("StatementOfCapital", level);
}

std::string finish(filing::FormSubmission& xml, BodyInput& in) {
  bool cut = false;
  std::string text = xml.finish(&cut);
  in.cutOff = in.cutOff || cut;
  return text;
}

std::string isoDate(std::string_view ddmmyyyy) { return filing::isoDate(ddmmyyyy); }
std::string isoDate(int32_t date) { return filing::isoDate(date); }

}  // namespace tq::companyforms::returnxml
