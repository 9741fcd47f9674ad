/*
 * Maps an e-filing outcome code to a fixed message. The code, with trailing blanks removed, is
 * looked up in a constant table by exact comparison, and the matching row's text and icon are
 * shown in a box titled "Companies House eFiling". An unknown code still produces a box naming the
 * code, so it is shown rather than ignored.
 */
#include "functions/messages/STANDARDMESSAGE.h"

#include "runtime/core/message.h"
#include "runtime/core/text_value.h"

namespace tq {
namespace {

// One row of the table: the outcome code, the icon shown with it, and its message text.
struct Outcome {
  std::string_view code;
  rt::Icon icon;
  std::string_view text;
};

// Searched from the top by a linear scan, so the codes must stay unique: only the first match is
// shown.
constexpr Outcome kOutcomes[] = {
    {"efile_ok", rt::Icon::Information,
     "The electronic filing instruction was sent successfully, and will initially be|shown in the eFiling Log as "
     "\"Submitted - Awaiting Response\".||Please check the eFiling Log in due course to monitor whether Companies|"
     "House has Accepted or Rejected this instruction."},
    {"efile_offline", rt::Icon::Information,
     "This workstation is set not to send or receive Companies House instructions, so this instruction HAS NOT YET "
     "BEEN SUBMITTED.||This instruction has been added to the eFiling Log to be sent by the eFiling Server or another "
     "workstation."},
    {"efile_problem", rt::Icon::Exclamation,
     "There was a problem sending the electronic filing instruction, so this instruction HAS NOT YET BEEN "
     "SUBMITTED.||This may be caused by a problem connecting to the Internet, your security settings, or incorrect "
     "eFiling parameter settings.||The instruction has been added to the eFiling Log ready to be re-sent."},
    {"efile_cancelled", rt::Icon::Exclamation,
     "The eFiling submission was cancelled by the user.||The instruction for this form has been added to the efiling "
     "log and marked as \"Not Submitted\"."},
    {"efile_tx_id", rt::Icon::Exclamation,
     "The Transaction ID received from the Companies House XML Gateway did not match the Transaction ID "
     "submitted.||The instruction for this form has been marked as \"Rejected\" in the efiling log."},
    {"efile_unrecog", rt::Icon::Exclamation,
     "The Companies House XML Gateway returned an unrecognised response.||The instruction for this form HAS NOT YET "
     "BEEN SUBMITTED and has been marked as \"Rejected\" in the efiling log."},
};

}  // namespace

void STANDARDMESSAGE(std::string_view messageType) {
  std::string code = rt::clip(messageType);
  for (const auto& o : kOutcomes)
    if (o.code == code) {
      rt::message(o.text, "Companies House eFiling", o.icon, rt::BUTTON_OK);
      return;
    }
  // Reached only when no row matched; for example "efile_OK" differs in case from "efile_ok" and
  // lands here.
  rt::message("Undefined standard message: " + code, "StandardMessage", rt::Icon::Exclamation, rt::BUTTON_OK);
}

}  // namespace tq
