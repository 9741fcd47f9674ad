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
  filing::FormSubmission xml =
      returnWriter(EFILE, true, "ReturnofAllotmentShares", "ReturnofAllotmentShares",
                   "/v2-1/schema/forms/ReturnofAllotmentShares-v2-5-1.xsd", in, XmlBuffer::kLarge);
  const std::string from = EFILE.DATEFROM.clip(), to = EFILE.DATETO.clip();
  xml.value("StartPeriodSharesAllotted", isoDate(from), 5);
  if (to != from && !from.empty()) xml.value("EndPeriodSharesAllotted", isoDate(to), 5);
  writeStatementOfCapital(xml, 5);
  SHARETYPEALLOTMENTS.clear();
  if (SHARETYPEALLOTMENTS.set(SHARETYPEALLOTMENTS_RECORD::BYCURRENCYSHARETYPE) == 0) {
    while (SHARETYPEALLOTMENTS.next() == 0) {
      xml.open("Allotment", 5);
      xml.value("ShareClass", REPLACEBRACKETS(STA.SHARETYPEDESCRIPTION.clip()), 6, 50);
      xml.value("NumShares", capital::plainNumber(STA.NOSHARES), 6);
      xml.value("AmountPaidDuePerShare", capital::perShareText(STA.PAID_PER_SHARE), 6);
      xml.value("AmountUnpaidPerShare", capital::perShareText(STA.UNPAID_PER_SHARE), 6);
      xml.value("ShareCurrency", STA.CURRENCY.clip().empty() ? std::string("GBP") : STA.CURRENCY.clip(), 6);
      xml.value("ShareValue", capital::perShareText(STA.NOMINALVALUE_PERSHARE), 6);
      if (hasConsideration(STA.NONCASHCONSIDERATIONTEXT.view()))
        xml.value("Consideration", STA.NONCASHCONSIDERATIONTEXT.view(), 6);
      xml.close("Allotment", 5);
    }
  }
  return finish(xml, in);
}

}  // namespace tq::companyforms

namespace tq {

std::string BuildXML_SH01(int32_t envelope, int32_t dateSigned) {
  companyforms::BodyInput in = companyforms::threadBodyInput(envelope, dateSigned);
  return companyforms::sh01Body(in);
}

}  // namespace tq
