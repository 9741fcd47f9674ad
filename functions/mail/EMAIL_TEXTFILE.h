#pragma once
// EMAIL_TEXTFILE: the window "Email XML data", which e-mails an e-filing XML
// file (PDF_FILENAME, shown as PDF_FILEDESCRIPTION) with the details the
// caller put in MM:MESSAGETEXT and the user's note, to the software supplier's
// support address, the registrar or any address, through the mail drop.
// Secured by "Email Data Files"; one instance at a time; runs on the caller's
// thread after the caller has set MM:SUBJECT, MM:MESSAGETEXT, PDF_FILENAME
// and PDF_FILEDESCRIPTION.
#include <string>

namespace tq {

enum EMAIL_TEXTFILE_CONTROL {
  EMAILTEXT_SHEET = 1,
  EMAILTEXT_TAB,
  EMAILTEXT_EMAILTO,
  EMAILTEXT_SUPPLIER,
  EMAILTEXT_REGISTRAR,
  EMAILTEXT_OTHER,
  EMAILTEXT_TO_PROMPT,
  EMAILTEXT_ADDRESS_PROMPT,
  EMAILTEXT_TO,
  EMAILTEXT_SUBJECT_PROMPT,
  EMAILTEXT_SUBJECT,
  EMAILTEXT_ATTACHMENT_PROMPT,
  EMAILTEXT_ATTACHMENT,
  EMAILTEXT_VIEW,
  EMAILTEXT_DETAILS_PROMPT,
  EMAILTEXT_DETAILS,
  EMAILTEXT_NOTE_PROMPT,
  EMAILTEXT_NOTE,
  EMAILTEXT_SEND,
  EMAILTEXT_EXIT,
};

void EMAIL_TEXTFILE();

// The registrar's enquiries address: tessalon.ini, section "Email", entry
// "Companies House Address", with the published address as the default.
std::string registrarEmailAddress();

}  // namespace tq
