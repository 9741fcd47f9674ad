#pragma once
// The dialog "Your report has been created" (view, print, e-mail, or close,
// which deletes the PDF) and the window that e-mails the PDF. Each keeps the
// path and title it was given, so a later report does not change them.
#include <string>

namespace tq::ef {

enum ReportCreatedControl : int { RC_ICON = 1, RC_TEXT, RC_VIEW, RC_PRINT, RC_EMAIL, RC_CLOSE };
enum EmailReportControl : int {
  ER_SHEET = 20, ER_TAB, ER_TO, ER_SUBJECT, ER_ATTACHMENT, ER_VIEW, ER_NOTE, ER_SEND, ER_EXIT
};

// Runs on the report's thread.
void ReportCreated(const std::string& pdf, const std::string& title);

// Started on a thread of its own; one at a time (a second start brings the
// open window forward). Refuses to send when the PDF is gone.
void EmailReportPDF(const std::string& pdf, const std::string& title);

// The message text sent for `note`.
std::string reportMailText(const std::string& note);

}  // namespace tq::ef
