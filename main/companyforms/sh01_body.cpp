/*
 * Writes the SH01 form body. sh01Request gathers the period, statement of capital and allotment
 * rows from the thread's tables into a FilingRequest; writeSh01 emits them at levels 5 and 6;
 * filing::formBody turns the request into the body text. Truncation of that text is carried back
 * through BodyInput::cutOff.
 */
#include "main/companyforms/sh01_body.h"

#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/member/sharetypeallotments.h"
#include "functions/capital/capital_text.h"
#include "functions/text/REPLACEBRACKETS.h"
#include "main/companyforms/return_xml.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::companyforms {

bool hasConsideration(std::string_view text) {
  // Bytes are compared unsigned, so any byte above 32, including those of 128 and up, counts as
  // content; spaces and control characters alone do not.
  for (unsigned char c : text)
    if (c > 32) return true;
  return false;
}

void writeSh01(filing::FormSubmission& xml, const filing::FilingRequest& r) {
  using namespace returnxml;
  const filing::ReturnParticulars& p = r.filedReturn();
  xml.value("StartPeriodSharesAllotted", isoDate(p.periodFrom), 5);
  // End period is written only for a real range: with both dates 15/03/2010, or with no start
  // date, only the start is sent.
  if (p.periodTo != p.periodFrom && p.periodFrom != 0) xml.value("EndPeriodSharesAllotted", isoDate(p.periodTo), 5);
  if (p.statementOfCapital) writeStatementOfCapital(xml, *p.statementOfCapital, 5);
  for (const auto& a : p.allotments) {
    xml.open("Allotment", 5);
    xml.value("ShareClass", REPLACEBRACKETS(a.SHARETYPEDESCRIPTION.clip()), 6, 50);
    xml.value("NumShares", capital::plainNumber(a.NOSHARES), 6);
    xml.value("AmountPaidDuePerShare", capital::perShareText(a.PAID_PER_SHARE), 6);
    xml.value("AmountUnpaidPerShare", capital::perShareText(a.UNPAID_PER_SHARE), 6);
    // A blank allotment currency is sent as GBP, matching how the statement of capital reports
    // blank currencies.
    xml.value("ShareCurrency", a.CURRENCY.clip().empty() ? std::string("GBP") : a.CURRENCY.clip(), 6);
    xml.value("ShareValue", capital::perShareText(a.NOMINALVALUE_PERSHARE), 6);
    if (hasConsideration(a.NONCASHCONSIDERATIONTEXT.view())) xml.value("Consideration", a.NONCASHCONSIDERATIONTEXT.view(), 6);
    xml.close("Allotment", 5);
  }
}

filing::FilingForm sh01Form() {
  using namespace returnxml;
  return returnForm("SH01", "ReturnofAllotmentShares", "/v2-1/schema/forms/ReturnofAllotmentShares-v2-5-1.xsd",
                    writeSh01);
}

filing::FilingRequest sh01Request(EFILE_COMPANY_CSV_RECORD& row, const BodyInput& in) {
  using namespace returnxml;
  filing::FilingRequest r = returnRequest(row, sh01Form(), in);
  filing::ReturnParticulars p;
  // A date that does not read in the @d06 picture becomes 0.
  p.periodFrom = rt::readDate(row.DATEFROM.clip(), "@d06").value_or(0);
  p.periodTo = rt::readDate(row.DATETO.clip(), "@d06").value_or(0);
  p.statementOfCapital = readStatementOfCapital();
  SHARETYPEALLOTMENTS.clear();
  if (SHARETYPEALLOTMENTS.set(SHARETYPEALLOTMENTS_RECORD::BYCURRENCYSHARETYPE) == 0)
    while (SHARETYPEALLOTMENTS.next() == 0) p.allotments.push_back(STA);
  r.particulars = std::move(p);
  return r;
}

std::string sh01Body(BodyInput& in) {
  bool cut = false;
  std::string text = filing::formBody(sh01Request(EFILE, in), in.submissionNumber, in.dateSigned, &cut);
  in.cutOff = in.cutOff || cut;
  return text;
}

}  // namespace tq::companyforms

namespace tq {

std::string BuildXML_SH01(int32_t envelope, int32_t dateSigned) {
  companyforms::BodyInput in = companyforms::threadBodyInput(envelope, dateSigned);
  return companyforms::sh01Body(in);
}

}  // namespace tq
