/*
 * Submits the annual return AR01 (LL AR01 for an LLP) and the allotment return SH01 through
 * `submitReturn`, and keeps the work row of an allotment return. Each submit fills a
 * `ReturnFiling` with the form code, the body builder, the instruction details, the texts and a
 * handler of its own for particular gateway errors. AR01 first loads the first row of each of its
 * work files into the buffers and checks for a share class with no shares, which the handler then
 * uses. The gateway handlers return nothing for any error they do not recognise, and otherwise a
 * pair of box and reject texts.
 */
#include "main/companyforms/return_filings.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_print.h"
#include "functions/efiling/xml_text.h"
#include "main/filing/outcome_rules.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/efile_363a_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_dir_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap1_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap2_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap3_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap4_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_sec_csv.h"
#include "dictionary/tables/member/sharetypeallotmentbreakdown.h"
#include "dictionary/tables/member/sharetypeallotments.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/stc_currencies.h"
#include "functions/capital/capital_text.h"
#include "main/annual_return/return_rules.h"
#include "main/companyforms/ar01_body.h"
#include "main/companyforms/form_rules.h"
#include "main/companyforms/return_submission.h"
#include "main/companyforms/sh01_body.h"
#include "main/filing/work_file.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::companyforms {

// The contact reference is set before the number is taken. A number of 0 counts as failure, and so
// does a failed write; either way the work file is released and the user told before false is
// returned.
bool keepAllotmentReturn(std::string_view formCode, std::string_view contact) {
  EFILE_CONTACT_REF = contact;
  const int32_t number = filing::takeInstructionNumber();
  bool kept = number != 0;
  if (kept) {
    EFILE_COMPANY_CSV_RECORD row = filing::companyWorkRow(number, formCode);
    // The period and the authoriser come from the globals and the COM buffer as they stand at the
    // call.
    row.DATEFROM = annual_return::dmy(FROM_DATE);
    row.DATETO = annual_return::dmy(TO_DATE);
    row.AUTHORISERDESIGNATION = COM.EF_AUTHORISERDESIGNATION.view();
    kept = filing::writeWorkRow(row);
  }
  if (!kept) {
    filing::releaseWorkFile();
    rt::message("The eFiling work file could not be written, so nothing has been filed.", "Companies House eFiling",
                rt::Icon::Exclamation);
  }
  return kept;
}

namespace {
// Each detail line is followed by two CR-LF pairs, giving a blank line between the lines.
const std::string kCrLf2 = "\r\n\r\n";
const char* kFamilyError = "The Companies House XML Gateway returned the following error:";

// `text` with its leading family wording replaced by `wording`.
std::string replaceLead(const std::string& text, const std::string& wording) {
  // Replaces the wording only when the text begins with the family error. For example, that
  // sentence followed by " X" with the wording "W:" gives "W: X"; any other text is returned
  // unchanged.
  if (text.rfind(kFamilyError, 0) != 0) return text;
  return wording + text.substr(std::string(kFamilyError).size());
}

// True as soon as any share class has a zero share count. If the table cannot be set, the result
// is false.
bool anyZeroClass() {
  SHARETYPECAPITAL.clear();
  if (SHARETYPECAPITAL.set() != 0) return false;
  while (SHARETYPECAPITAL.next() == 0)
    if (STC.NOSHARES.value().isZero()) return true;
  return false;
}

// The first row of each work file into its buffer (cleared when it has none).
void readFirst(rt::Table& t) {
  // A failed `set` or `next` clears the buffer again, so an empty work file leaves blank fields
  // rather than stale ones.
  t.clear();
  if (t.set() != 0 || t.next() != 0) t.clear();
}
}  // namespace

std::optional<std::pair<std::string, std::string>> ar01GatewayError(bool shareClassZero, int32_t number,
                                                                    const std::string& errorText) {
  // Applies only when the return has a zero class and the error text contains this exact facet
  // message; in every other case the standard handling applies.
  if (!shareClassZero ||
      errorText.find("InvalidDatatypeFacetException, Message:Value '0' must be greater than or equal to MinInclusive "
                     "'1'") == std::string::npos)
    return std::nullopt;
  const std::string box =
      "The Annual Return cannot be submitted electronically to Companies House due to a known problem with Companies "
      "House eFiling system, which incorrectly considers a Share Class with zero shares as invalid. This software "
      "correctly outputs Share Classes with zero balances if there were transactions for that Share Class within "
      "the period of the return.||You will therefore need to submit this Annual Return on paper as this problem is "
      "unlikely to be resolved quickly by Companies House.||For your information, the Companies House XML Gateway "
      "returned the following error:";
  const std::string reject =
      "The Annual Return cannot be submitted electronically to Companies House due to\r\na known problem with "
      "Companies House eFiling system, which incorrectly considers\r\na Share Class with zero shares as invalid. This "
      "software correctly outputs\r\nShare Classes with zero balances if there were transactions for that Share "
      "Class\r\nwithin the period of the return.\r\n\r\nYou will therefore need to submit this Annual Return on paper "
      "as this problem\r\nis unlikely to be resolved quickly by Companies House.\r\n\r\nFor your information, the "
      "Companies House XML Gateway returned the following error:";
  // The box and reject texts are built by the shared gateway functions, with their leading family
  // sentence replaced by the explanations above.
  return std::make_pair(replaceLead(filing::gatewayErrorText(number, errorText), box),
                        replaceLead(filing::gatewayRejectText(number, errorText), reject));
}

std::optional<std::pair<std::string, std::string>> sh01GatewayError(int32_t today, int32_t number,
                                                                    const std::string& errorText) {
  // Applies only before 1 November 2009, only for error number 9999, and only when the text
  // contains the get_Capital message.
  if (today >= rt::makeDate(1, 11, 2009) || number != 9999 ||
      errorText.find("Can't call method \"get_Capital\" on an undefined value") == std::string::npos)
    return std::nullopt;
  const std::string box =
      "The XML Gateway returned an error indicating a long-term ongoing issue|at Companies House which prevents the "
      "Return of Allotments being|electronically filed. Companies House are aware of this problem|and are working to "
      "resolve it. In the meantime you will need to submit|this form on paper.||For your information, the error "
      "returned was:|Error code: " +
      std::to_string(number) + "|" + rt::clip(errorText) +
      "||The instruction for this form has been marked as \"Rejected\" in the eFiling Log.";
  // The box text is written out here in full, while the reject text is the standard one.
  return std::make_pair(box, filing::gatewayRejectText(number, errorText));
}

std::string ar01Details(std::string_view userLine, std::string_view code, std::string_view contactRef,
                        int32_t nextReturnDate, int32_t directors, int32_t secretaries, int32_t members,
                        int32_t shareTypes, const std::string& currencies, const std::string& shares) {
  // The next return date line is left out when that date is 0. The counts of currencies and shares
  // arrive already formatted as text.
  std::string lines = "Annual Return:" + kCrLf2 + kCrLf2;
  if (nextReturnDate != 0) lines += "Next Return Date: " + annual_return::dmy(nextReturnDate) + kCrLf2;
  lines += "No. Directors: " + std::to_string(directors) + kCrLf2;
  lines += "No. Secretaries: " + std::to_string(secretaries) + kCrLf2;
  lines += "No. Members/Share Types: " + std::to_string(members) + kCrLf2;
  lines += "No. Share Types: " + std::to_string(shareTypes) + kCrLf2;
  lines += "No. Share Currencies: " + currencies + kCrLf2;
  lines += "No. Shares Issued: " + shares;
  return instructionDetails(userLine, code, contactRef, lines);
}

}  // namespace tq::companyforms

namespace tq {

// Returns the result of `submitReturn`. `awaitAuthority` is passed straight through, and
// `changeArDate` is carried in the filing.
bool Submit_AR01(uint8_t awaitAuthority, uint8_t changeArDate) {
  using namespace companyforms;
  // These guards keep the work files and capital tables open through the whole submission,
  // including the body build.
  rt::TableUse s1(EFILE_363A_SCAP1_CSV), s2(EFILE_363A_SCAP2_CSV), s3(EFILE_363A_SCAP3_CSV),
      s4(EFILE_363A_SCAP4_CSV), ret(EFILE_363A_CSV), dirs(EFILE_363A_DIR_CSV), secs(EFILE_363A_SEC_CSV),
      cap(SHARETYPECAPITAL), cur(STC_CURRENCIES);
  for (rt::Table* t : {static_cast<rt::Table*>(&EFILE_363A_SCAP1_CSV), static_cast<rt::Table*>(&EFILE_363A_SCAP2_CSV),
                       static_cast<rt::Table*>(&EFILE_363A_SCAP3_CSV), static_cast<rt::Table*>(&EFILE_363A_SCAP4_CSV),
                       static_cast<rt::Table*>(&EFILE_363A_CSV), static_cast<rt::Table*>(&EFILE_363A_DIR_CSV),
                       static_cast<rt::Table*>(&EFILE_363A_SEC_CSV)})
    readFirst(*t);
  // An LLP changes both the form code and the wording built from it, for example "LL AR01 (Annual
  // Return)".
  const bool llp = isLlp(COM.TYPECOMPANY.view());
  ReturnFiling f;
  f.code = llp ? "LL AR01" : "AR01";
  f.capacity = XmlBuffer::kLarge;
  f.body = [](BodyInput& in) { return ar01Body(in); };
  f.details = ar01Details(USERLOGNAME.str(), f.code, EFILE.REFERENCE.view(), ARDATENEXT, EF363_NODIRECTORS,
                          EF363_NOSECRETARIES, EF363A_NOMEMBERS, EF363A_NOSHARETYPES,
                          capital::plainNumber(EF363A_NOCURRENCIES), capital::plainNumber(EF363A_TOTAL_NOSHARES));
  f.authorityDescription = f.code + " (Annual Return)";
  f.waitText = "Submitting Form " + f.code + "\r\nPlease wait ...";
  f.formDate = ARDATE;
  f.changeArDate = changeArDate;
  f.arDate = ARDATE;
  f.arDateNext = ARDATENEXT;
  // The zero-class check runs once, here, and the handler captures that result by value, so later
  // changes to the table do not affect it.
  f.shareClassZero = anyZeroClass() ? 1 : 0;
  const bool zero = f.shareClassZero == 1;
  f.ownGatewayError = [zero](int32_t n, const std::string& t) { return ar01GatewayError(zero, n, t); };
  return submitReturn(f, awaitAuthority);
}

void Submit_SH01(uint8_t awaitAuthority) {
  using namespace companyforms;
  // These guards keep the capital and allotment tables open while the SH01 body is built.
  rt::TableUse cap(SHARETYPECAPITAL), allot(SHARETYPEALLOTMENTS), breakdown(SHARETYPEALLOTMENTBREAKDOWN),
      cur(STC_CURRENCIES);
  ReturnFiling f;
  f.code = "SH01";
  f.capacity = XmlBuffer::kLarge;
  f.body = [](BodyInput& in) { return sh01Body(in); };
  f.details = returnDetailsHead(USERLOGNAME.str(), "e-FILE Form SH01", EFILE.REFERENCE.view()) +
              "Return of Allotment of Shares:";
  f.authorityDescription = "SH01 (Return of Allotment of shares)";
  f.waitText = "Submitting Form SH01\r\nPlease wait ...";
  // Today's date is captured once, at the call, so the date test in the handler does not depend on
  // when the gateway answers.
  const int32_t today = rt::today();
  f.ownGatewayError = [today](int32_t n, const std::string& t) { return sh01GatewayError(today, n, t); };
  // The result of `submitReturn` is not returned to the caller of SH01.
  submitReturn(f, awaitAuthority);
}


}  // namespace tq
