/*
 * Builds what the return bodies share: a FormSubmission writer headed from the work record, the
 * 2009-series form and request descriptions, and the statement of capital. readStatementOfCapital
 * scans the STC_CURRENCIES totals in currency order and, for each one, collects the matching
 * SHARETYPECAPITAL classes, all through the thread's record buffers. writeStatementOfCapital then
 * nests them as StatementOfCapital, Capital and Shares elements from a given level. finish closes
 * a writer and folds any truncation into the BodyInput.
 */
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

// The classes of `currency` (blank: those of no currency) in key order.
std::vector<SHARETYPECAPITAL_RECORD> classesOf(const std::string& currency) {
  std::vector<SHARETYPECAPITAL_RECORD> out;
  SHARETYPECAPITAL.clear();
  STC.CURRENCY = currency;
  // Scanning starts at the key position for `currency` and runs to the end of the key, keeping
  // only rows whose clipped currency matches it ignoring case. An empty currency therefore keeps
  // only classes with a blank currency. A failed positioning gives an empty list.
  if (SHARETYPECAPITAL.setAt(STC.BYCURRENCYSHARETYPE) != 0) return out;
  while (SHARETYPECAPITAL.next() == 0)
    if (rt::upper(rt::clip(STC.CURRENCY.view())) == rt::upper(currency)) out.push_back(STC);
  return out;
}

std::string currencyOf(const STC_CURRENCIES_RECORD& totals) {
  const std::string currency = rt::clip(totals.SHARECURRENCY.view());
  // A blank currency on a totals row is reported as GBP, both in the written ShareCurrency and
  // when choosing which classes belong to it.
  return currency.empty() ? "GBP" : currency;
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

filing::FilingForm returnForm(std::string_view code, std::string_view element, std::string_view schemaPath,
                              filing::FormWriter write) {
  filing::FilingForm f;
  f.code = code;
  f.series = filing::Series::Second;
  // The identifier and the element name are the same text for every form built here.
  f.identifier = f.element = element;
  f.schema = schemaPath;
  f.write = write;
  f.capacity = XmlBuffer::kLarge;
  return f;
}

filing::FilingRequest returnRequest(EFILE_COMPANY_CSV_RECORD& row, filing::FilingForm form, const BodyInput& in) {
  // The company number is normalised in the caller's row, so the change outlasts the call.
  row.COMPANYNUMBER = filing::normalisedCompanyNumber(row.COMPANYNUMBER.view());
  return filing::workRecordRequest(row, std::move(form), in.presenterName, in.presenterTelephone,
                                   in.packageReference);
}

std::optional<std::vector<filing::CapitalCurrency>> readStatementOfCapital() {
  SHARETYPECAPITAL.clear();
  // Gives no statement at all, rather than an empty one, when SHARETYPECAPITAL has no first row;
  // callers then write no StatementOfCapital element.
  if (SHARETYPECAPITAL.set() != 0 || SHARETYPECAPITAL.next() != 0) return std::nullopt;
  std::vector<filing::CapitalCurrency> out;
  STC_CURRENCIES.clear();
  if (STC_CURRENCIES.set(STC_CURRENCIES_RECORD::BYSHARECURRENCY) == 0) {
    while (STC_CURRENCIES.next() == 0) {
      const STC_CURRENCIES_RECORD row = STCC;
      const std::string currency = currencyOf(row);
      // A GBP or blank totals row takes the classes with a blank currency; totals in USD take the
      // classes whose currency reads USD, ignoring case.
      out.push_back({row, classesOf(rt::upper(currency) == "GBP" ? std::string() : currency)});
      // The currency row is put back into STCC as it was read, so next() continues the scan from
      // it.
      STCC = row;
    }
  }
  return out;
}

void writeStatementOfCapital(filing::FormSubmission& xml, const std::vector<filing::CapitalCurrency>& capital,
                             int level) {
  xml.open("StatementOfCapital", level);
  for (const auto& c : capital) {
    xml.open("Capital", level + 1);
    const int in = level + 2;
    xml.value("TotalNumberOfIssuedShares", capital::plainNumber(c.totals.NUMBERSHARES), in);
    xml.value("ShareCurrency", currencyOf(c.totals), in);
    xml.value("TotalAggregateNominalValue", capital::plainNumber(c.totals.AGGREGATENOMVAL), in);
    for (const auto& k : c.classes) {
      xml.open("Shares", in);
      xml.value("ShareClass", REPLACEBRACKETS(rt::clip(k.SHARETYPEDESCRIPTION.view())), in + 1, 50);
      xml.value("PrescribedParticulars", k.RIGHTS.view(), in + 1, 4000);
      xml.value("NumShares", capital::plainNumber(k.NOSHARES), in + 1);
      xml.value("AmountPaidDuePerShare", capital::perShareText(k.PAID_PER_SHARE), in + 1);
      xml.value("AmountUnpaidPerShare", capital::perShareText(k.UNPAID_PER_SHARE), in + 1);
      xml.value("AggregateNominalValue", capital::sixPlaceText(k.AGGREGATE_NOMINAL_VALUE), in + 1);
      xml.close("Shares", in);
    }
    xml.close("Capital", level + 1);
  }
  xml.close("StatementOfCapital", level);
}

void writeStatementOfCapital(filing::FormSubmission& xml, int level) {
  if (const auto capital = readStatementOfCapital()) writeStatementOfCapital(xml, *capital, level);
}

std::string finish(filing::FormSubmission& xml, BodyInput& in) {
  bool cut = false;
  std::string text = xml.finish(&cut);
  // A cut reported by an earlier writer is kept: the flag is only ever set here, never cleared.
  in.cutOff = in.cutOff || cut;
  return text;
}

std::string isoDate(std::string_view ddmmyyyy) { return filing::isoDate(ddmmyyyy); }
std::string isoDate(int32_t date) { return filing::isoDate(date); }

}  // namespace tq::companyforms::returnxml
