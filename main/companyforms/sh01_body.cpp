#include "main/companyforms/sh01_body.h"

#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/member/sharetypeallotments.h"
#include "functions/capital/capital_text.h"
#include "functions/text/REPLACEBRACKETS.h"
#include "main/companyforms/return_xml.h"
#include "runtime/core/text.h"

namespace tq::companyforms {

using namespace returnxml;

bool hasConsideration(std::string_view text) {
  for (unsigned char c : text)
    if (c > 32) return true;
  return false;
}

std::string sh01Body(BodyInput& in) {
  XmlBuffer xml(XmlBuffer::kLarge);
  writeHead(xml, EFILE, true, "ReturnofAllotmentShares", in);
  value(xml, "DateSigned", isoDate(in.dateSigned), 3);
  open(xml, "Form", 3);
  openFormElement(xml, "ReturnofAllotmentShares", "/v2-1/schema/forms/ReturnofAllotmentShares-v2-5-1.xsd", 4);
  const std::string from = EFILE.DATEFROM.clip(), to = EFILE.DATETO.clip();
  value(xml, "StartPeriodSharesAllotted", isoDate(from), 5);
  if (to != from && !from.empty()) value(xml, "EndPeriodSharesAllotted", isoDate(to), 5);
  writeStatementOfCapital(xml, 5);
  SHARETYPEALLOTMENTS.clear();
  if (SHARETYPEALLOTMENTS.set(SHARETYPEALLOTMENTS_RECORD::BYCURRENCYSHARETYPE) == 0) {
    while (SHARETYPEALLOTMENTS.next() == 0) {
      open(xml, "Allotment", 5);
      value(xml, "ShareClass", REPLACEBRACKETS(STA.SHARETYPEDESCRIPTION.clip()), 6, 50);
      value(xml, "NumShares", capital::plainNumber(STA.NOSHARES), 6);
      value(xml, "AmountPaidDuePerShare", capital::perShareText(STA.PAID_PER_SHARE), 6);
      value(xml, "AmountUnpaidPerShare", capital::perShareText(STA.UNPAID_PER_SHARE), 6);
      value(xml, "ShareCurrency", STA.CURRENCY.clip().empty() ? std::string("GBP") : STA.CURRENCY.clip(), 6);
      value(xml, "ShareValue", capital::perShareText(STA.NOMINALVALUE_PERSHARE), 6);
      if (hasConsideration(STA.NONCASHCONSIDERATIONTEXT.view()))
        value(xml, "Consideration", STA.NONCASHCONSIDERATIONTEXT.view(), 6);
      close(xml, "Allotment", 5);
    }
  }
  close(xml, "ReturnofAllotmentShares", 4);
  return finish(xml, in);
}

}  // namespace tq::companyforms

namespace tq {

std::string BuildXML_SH01(int32_t envelope, int32_t dateSigned) {
  companyforms::BodyInput in = companyforms::threadBodyInput(envelope, dateSigned);
  return companyforms::sh01Body(in);
}

}  // namespace tq
