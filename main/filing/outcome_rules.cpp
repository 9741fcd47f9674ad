/*
 * Turns the numeric outcome of a send into what the submission shows and writes in the e-filing
 * log, and builds every text those steps use. outcomeEffect is the hub: headerMemo derives from
 * it, and the memo it carries comes from memoText, so the four codes handled there and the
 * effect's rejected cases must stay in step. Log texts join lines with CR LF, while the box texts
 * use "|" separators.
 */
#include "main/filing/outcome_rules.h"

#include "functions/paths/FIXCRLF.h"
#include "runtime/core/text.h"

namespace tq::filing {

namespace {
const std::string kCrLf = "\r\n";
const std::string kMarked = "This instruction has been marked as \"Rejected\".";
}  // namespace

std::string waitText(std::string_view formCode) {
  return "Submitting Form " + rt::clip(formCode) + kCrLf + "Please wait ...";
}

// Only outcomes 999991 to 999994 have a memo, each ending with the rejected notice on its own
// line; any other outcome gives an empty string.
std::string memoText(int32_t outcome) {
  switch (outcome) {
    case 999991:
      return "The Transaction ID received from the Companies House XML Gateway did not match the Transaction ID "
             "submitted." + kCrLf + kMarked;
    case 999992:
      return "The Companies House XML Gateway returned an unrecognised response." + kCrLf + kMarked;
    case 999993:
      return "The response to the XML request was totally blank." + kCrLf + kMarked;
    case 999994:
      return "The response to the XML request did not contain a valid \"TransactionID\" section." + kCrLf + kMarked;
    default:
      return {};
  }
}

// There are three groups of outcomes. 0, 999990 and 999999 return early with a standard message.
// 999991 to 999994 fall through to the shared tail as rejections without a transaction row. Every
// other number is taken as a gateway error, rejected with both a row and a box.
OutcomeEffect outcomeEffect(int32_t outcome) {
  using S = OutcomeEffect::Shown;
  OutcomeEffect e;
  switch (outcome) {
    case 0:
      e.messageKey = "efile_ok";
      e.headerTouched = e.transactionRow = e.timesFromRow = true;
      return e;
    case 999990:
      e.messageKey = "efile_cancelled";
      return e;
    case 999999:
      e.messageKey = "efile_problem";
      return e;
    case 999991:
    case 999992:
      // Only these two keep StandardMessage as what is shown; 999993 and 999994 pick a box
      // instead.
      e.messageKey = outcome == 999991 ? "efile_tx_id" : "efile_unrecog";
      break;
    case 999993:
      e.shown = S::BlankAnswerBox;
      break;
    case 999994:
      e.shown = S::NoIdentifierBox;
      break;
    default:
      e.shown = S::GatewayErrorBox;
      e.headerTouched = e.rejected = e.transactionRow = e.timesFromRow = true;
      return e;
  }
  // Only 999991 to 999994 reach this point, so memoText always has a text here.
  e.headerTouched = e.rejected = true;
  e.memo = memoText(outcome);
  return e;
}

std::string headerMemo(int32_t outcome, std::string_view contactReference) {
  const std::string ref = rt::clip(contactReference);
  const OutcomeEffect e = outcomeEffect(outcome);
  // Not rejected covers outcome 0, and also 999990 and 999999, which never reach the log because
  // headerTouched is false. A gateway error is rejected but has an empty memo, so it gets only the
  // reference part below.
  if (!e.rejected) return ref.empty() ? std::string() : "Contact/Ref. " + ref;
  std::string memo = e.memo;
  // For example, outcome 999993 with reference "R1" gives the blank-response memo, two CR LF, then
  // "Contact/Ref. R1". With no reference the memo is returned unclipped.
  if (!ref.empty()) memo = rt::clip(memo) + kCrLf + kCrLf + "Contact/Ref. " + ref;
  return memo;
}

std::string gatewayRejectText(int32_t number, std::string_view errorText) {
  return "The Companies House XML Gateway returned the following error:" + kCrLf + "Error code: " +
         std::to_string(number) + kCrLf + rt::clip(errorText);
}

std::string rejectExaminerComment() {
  return "This instruction has been returned because of invalid instruction data, and Companies House will have "
         "no record of this submission. It has been marked as \"Rejected\" in the eFiling Log." + kCrLf +
         "See Rejection Details.";
}

// The answer goes through FIXCRLF, while the document is only clipped.
std::string exchangeRecord(std::string_view document, std::string_view answer) {
  return "-----XML Submission-----" + kCrLf + kCrLf + rt::clip(document) + kCrLf + kCrLf +
         "-----Companies House XML Response-----" + kCrLf + kCrLf + FIXCRLF(answer);
}

std::string blankAnswerText(std::string_view gatewayAddress) {
  return "The response to the XML request was totally blank.||This may be due to firewall or proxy settings.|NB: "
         "This process is performing an http post to: " + std::string(gatewayAddress);
}

std::string noIdentifierText() {
  return "The Companies House XML Gateway response contains text, but does not contain a valid \"TransactionID\" "
         "section.";
}

std::string gatewayErrorText(int32_t number, std::string_view errorText) {
  return "The Companies House XML Gateway returned the following error:|Error code: " + std::to_string(number) +
         "|" + rt::clip(errorText) +
         "||The instruction for this form has been marked as \"Rejected\" in the eFiling Log.";
}

}  // namespace tq::filing
