#include "main/officer_forms/submission_rules.h"

#include "main/officer_forms/change_handover.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/paths/FIXCRLF.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::officer_forms {

namespace {
const std::string kCrLf = "\r\n";
const std::string kMarked = "This instruction has been marked as \"Rejected\".";
}  // namespace

bool preSeries(Family family) {
  return family == Family::Form288a || family == Family::Form288b || family == Family::Form288c;
}

std::string fixedFormCode(Family family) {
  switch (family) {
    case Family::Form288a: return "288a";
    case Family::Form288b: return "288b";
    case Family::Form288c: return "288c";
    default: return {};
  }
}

bool looping(Family family) { return family == Family::Change || family == Family::Form288c; }

std::string authorityTitle(Family family, std::string_view formCode, bool llp) {
  std::string code = rt::clip(formCode);
  if (preSeries(family)) llp = false;
  switch (family) {
    case Family::Appointment:
    case Family::Form288a:
      return code + (llp ? " (Appointment of an LLP Member)" : " (Appointment of a Director or Secretary)");
    case Family::Termination:
    case Family::Form288b:
      return code + (llp ? " (Termination of Appointment of an LLP Member)"
                         : " (Termination of Appointment of a Director or Secretary)");
    case Family::Change:
    case Family::Form288c:
      break;
  }
  return code + (llp ? " (Change in Particulars of an LLP Member)"
                     : " (Change in Particulars of a Director or Secretary)");
}

std::string waitText(std::string_view formCode) {
  return "Submitting Form " + rt::clip(formCode) + kCrLf + "Please wait ...";
}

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
  e.headerTouched = e.rejected = true;
  e.memo = memoText(outcome);
  return e;
}

std::string headerMemo(int32_t outcome, std::string_view contactReference) {
  const std::string ref = rt::clip(contactReference);
  const OutcomeEffect e = outcomeEffect(outcome);
  if (!e.rejected) return ref.empty() ? std::string() : "Contact/Ref. " + ref;
  std::string memo = e.memo;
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

std::string changeReason(const ChangeFlags& f) {
  std::string reason, detail;
  auto addChange = [&](std::string_view what) {
    reason = rt::clip(reason);
    reason += reason.empty() ? "Change of" : ",";
    reason += what;
  };
  if (f.name) reason = "Change of Name";
  if (f.address) addChange(" Address");
  if (f.otherDirectorships && rt::clip(f.appointmentType) != "1") addChange(" Other Directorships");
  const std::string type = rt::clip(f.otherType);
  if (rt::clip(f.appointmentType) == "1") {
    if (f.other && type == "Other") detail = "Other: " + rt::clip(f.otherText);
  } else if (f.other) {
    if (type == "Nationality") detail = "Nationality to " + rt::clip(f.nationality);
    else if (type == "Occupation") {
      if (f.personId == 0 || !f.occupationOverridden) detail = "Occupation to " + rt::clip(f.occupation);
    } else if (type == "Date of Birth") {
      detail = "Date of Birth to " + (f.newDateOfBirth ? rt::format(f.newDateOfBirth, "@d06") : std::string());
    } else {
      detail = "Other: " + rt::clip(f.otherText);
    }
  }
  if (!rt::clip(detail).empty())
    reason = rt::clip(reason).empty() ? "Change " + rt::clip(detail) : rt::clip(reason) + ", " + rt::clip(detail);
  return rt::cut(reason, 100);
}

}  // namespace tq::officer_forms

namespace tq {

void BuildChangeReason() {
  const officer_forms::ChangeHandOver c = officer_forms::currentChange();
  officer_forms::ChangeFlags f;
  f.name = c.name != 0;
  f.address = c.address != 0;
  f.otherDirectorships = c.otherDirectorships != 0;
  f.other = c.other != 0;
  f.otherType = c.otherType;
  f.otherText = c.otherText;
  f.appointmentType = EFILE.APPOINTMENT_TYPE.str();
  f.nationality = PER.NATIONAILTY.str();
  f.occupation = ACTUALOCCUPATION();
  f.occupationOverridden = !DIR.OVERRIDEOCCUPATION.blank();
  f.personId = c.personId;
  f.newDateOfBirth = c.newDob;
  REASON = officer_forms::changeReason(f);
  OTHER_CHANGE = REASON.str();
}

}  // namespace tq
