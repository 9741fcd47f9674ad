/*
 * Builds the fixed texts of a Consentry authority request: the subject carrying the reference from
 * consentryReference, the message body ending in InstructionID and AttachmentChecksum marker
 * lines, the window notes, and the reasons Consentry is unavailable. Each function only assembles
 * text from its arguments.
 */
#include "main/efiling/request_authority_rules.h"

#include <cstdio>

#include "main/efiling/mail_reply_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq::efiling {

namespace {

// Pads to twelve digits, so 42 becomes 000000000042; the buffer holds any 32-bit value with room
// to spare.
std::string twelve(uint32_t n) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%012u", n);
  return buf;
}

// Day and month are zero-padded to two digits and the year to four, each split from the day number
// by the rt date helpers.
std::string ddmmyyyy(int32_t d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", rt::dayOf(d), rt::monthOf(d), rt::yearOf(d));
  return buf;
}

}  // namespace

std::string authoritySubject(std::string_view form, int32_t instructionId, uint32_t checksum) {
  return "Form " + std::string(form) + " requires authorisation (" + consentryReference(instructionId, checksum) + ")";
}

std::string authorityMessage(const AuthorityMessageInput& in) {
  const std::string rule(58, '=');
  std::string t = "Form:        " + in.form + "\r\nDated:       " + ddmmyyyy(in.date) + "\r\nCompany:     " +
                  in.companyName;
  // The Reference line appears only when the clipped reference is non-blank.
  if (!rt::clip(in.reference).empty()) t += "\r\nReference:   " + in.reference;
  // The two ** marker lines sit between rules of 58 equals signs, after the request text and
  // footer.
  t += "\r\n\r\nThe above form is attached as a PDF.\r\n\r\n" + in.requestText + "\r\n\r\n" + in.footer +
       "\r\n\r\n\r\n" + rule + "\r\n**InstructionID=" + twelve(uint32_t(in.instructionId)) +
       "\r\n**AttachmentChecksum=" + twelve(in.checksum) + "\r\n" + rule;
  // The whole message, markers included, goes through rt::cut at 10000 characters.
  return rt::cut(t, 10000);
}

std::string consentryNotAvailableText(char which) {
  const std::string explanation =
      "Consentry works in conjunction with eFiling to obtain authority from your client to electronically file "
      "forms at Companies House. ||Once you have specified the form data and ticked the \"Request Authority from "
      "Client\" box, the software handles the rest automatically|and will only release the eFiling instruction for "
      "filing once the client has emailed their authority.  The whole process is completely paperless.|| -  An "
      "email is automatically sent to client with attached PDF of completed form, requesting authority to eFile "
      "the form | -  eFiling instruction automatically added to eFiling queue on hold, \"Awaiting Authorisation\" "
      "| -  Client replies \"I Agree\" to the email | -  The email reply is retrieved by the software and, if "
      "authorised, the on hold eFiling instruction is sent to Companies House | -  Email automatically sent to "
      "client confirming that the form has been eFiled";
  std::string closing = "Consentry cannot be used here because ";
  // 'A' and 'B' pick the two presenter wordings; any other character, 0 included, gets the
  // Consentry-disabled wording.
  if (which == 'A')
    closing += "one or more of the Presenters listed is not set|to use Companies House eFiling, therefore Consentry "
               "is currently unavailable.";
  else if (which == 'B')
    closing += "the Presenter for this company is not set|to use Companies House eFiling, therefore Consentry is "
               "currently unavailable.";
  else
    closing += "the Presenter for this company uses|Companies House eFiling, but has Consentry set to disabled.";
  // The explanation and the closing reason are joined by the same '||' separator used inside both
  // texts.
  return explanation + "||" + closing;
}

std::string authorityNote() {
  return "This instruction will be added to the eFiling queue, and a PDF copy will be sent to the client to "
         "authorise. Once authorisation has been received, the form will be eFiled automatically by the receiving "
         "workstation on the next Send/Receive.";
}

std::string authorityFirstOfMultiNote() {
  return "This is the first email that will be sent as part of this multi-filing. Please enter the correct email "
         "address above, which will be used for ALL the Consentry emails in this filing.";
}

}  // namespace tq::efiling
