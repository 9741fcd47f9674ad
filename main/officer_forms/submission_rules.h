#pragma once
// The rules of the officer form submissions that need no window: what each
// outcome of a send shows and writes, the log texts, the form family of each
// submission and the change summary (BuildChangeReason).
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::officer_forms {

// The form families filed by the shared submission frame.
enum class Family { Appointment, Termination, Change, Form288a, Form288b, Form288c };

// The families of the pre-2009 forms file under a fixed form code and name
// only directors and secretaries in the log.
bool preSeries(Family family);
// "288a", "288b", "288c"; empty for the 2009 families (they file under EFILE:FORMREF).
std::string fixedFormCode(Family family);
// The change families are filed once per company by their windows: they show
// no outcome and return it.
bool looping(Family family);

// The authority title: the form code and the family's suffix for an LLP or a company.
std::string authorityTitle(Family family, std::string_view formCode, bool llp);

// The wait text of the communication window.
std::string waitText(std::string_view formCode);

// What an interactive submission shows for an outcome and how it leaves the log.
struct OutcomeEffect {
  enum class Shown { StandardMessage, BlankAnswerBox, NoIdentifierBox, GatewayErrorBox };
  Shown shown = Shown::StandardMessage;
  std::string messageKey;     // for StandardMessage
  bool headerTouched = false; // false: the row stays "Not Submitted"
  bool rejected = false;      // status "Rejected" (else "Submitted - awaiting response")
  std::string memo;           // memo text A-D; empty for the rest
  bool transactionRow = false;
  bool timesFromRow = false;  // submitted date and time are the transaction row's (else now)
};
OutcomeEffect outcomeEffect(int32_t outcome);

// Memo texts A to D of the rejections that have no transaction row.
std::string memoText(int32_t outcome);

// The header memo after an outcome: the explanation (A-D or empty) and, for a
// rejection with a contact reference, two CR LF, "Contact/Ref. " and the
// reference; for outcome 0 "Contact/Ref. " and the reference alone.
std::string headerMemo(int32_t outcome, std::string_view contactReference);

// The transaction row's reject text of a gateway error and its examiner comment.
std::string gatewayRejectText(int32_t number, std::string_view errorText);
std::string rejectExaminerComment();

// The exchange kept in the transaction row: submission and answer.
std::string exchangeRecord(std::string_view document, std::string_view answer);

// The boxes of the interactive members.
inline constexpr std::string_view kProblemCaption = "Problem sending XML Submission";
std::string blankAnswerText(std::string_view gatewayAddress);
std::string noIdentifierText();
std::string gatewayErrorText(int32_t number, std::string_view errorText);

// The longest document sent or stored.
inline constexpr size_t kDocumentLimit = 500000;

// Change summary of the change forms.
struct ChangeFlags {
  bool name = false, address = false, otherDirectorships = false, other = false;
  std::string otherType, otherText;
  std::string appointmentType;     // EFILE:APPOINTMENT_TYPE; "1" a secretary
  std::string nationality;         // PER:NATIONAILTY
  std::string occupation;          // ACTUALOCCUPATION
  bool occupationOverridden = false;  // DIR:OVERRIDEOCCUPATION not blank
  int32_t personId = 0;            // GLO:PERSONID
  int32_t newDateOfBirth = 0;      // F288_CHANGE_NEW_DOB
};
std::string changeReason(const ChangeFlags& flags);

}  // namespace tq::officer_forms

namespace tq {
// Sets REASON and OTHER_CHANGE from the change hand-over values and the
// thread's PERSON, DIRECTORS and EFILE buffers.
void BuildChangeReason();
}  // namespace tq
