// The report-created dialog and the report e-mail window.
#include "formations/instructions/report_created_window.h"

#include <filesystem>

#include "dictionary/globals/mm.h"
#include "functions/mail/mail_date.h"
#include "formations/instructions/formation_globals.h"
#include "formations/instructions/instruction_email.h"
#include "formations/instructions/mail_handoff.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/shell/shell.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::ef {
namespace {

using namespace rt::ui;
// Notify code sent to a running report e-mail window, which then brings itself forward.
constexpr int kComeForward = 1;
// This sentence begins the default note, and reportMailText looks for its opening words.
const std::string kSentence = "A file is attached to this message in Adobe Acrobat (PDF) format in respect of ";

}  // namespace

// The clipped note keeps its text when its first 18 characters, lowercased, read "a file is
// attached". Otherwise kSentence is put before it. CR LF always leads. E.g. "Accounts" becomes CR
// LF, kSentence, "Accounts".
std::string reportMailText(const std::string& note) {
  std::string text = rt::clip(note);
  if (rt::lower(text.substr(0, 18)) != "a file is attached") text = kSentence + text;
  return "\r\n" + text;
}

// View and Print hand the PDF to the shell. Email runs EmailReportPDF on its own thread. Only
// Close deletes the PDF, so an e-mail window left open can outlive the file.
void ReportCreated(const std::string& pdf, const std::string& title) {
  Window w("Report: " + rt::clip(title), "ReportCreated");
  w.at({0, 0, 200, 70}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Image, RC_ICON, "info", {10, 8, 16, 16});
  w.add(Kind::Prompt, RC_TEXT, "Your report has been created", {30, 10, 160, 10});
  w.add(Kind::Button, RC_VIEW, "View", {10, 40, 40, 14})
      .tip("Open the report in your default PDF viewer where\nit can be previewed and printed.");
  w.add(Kind::Button, RC_PRINT, "Print", {54, 40, 40, 14}).tip("Print the report using your default PDF viewer.");
  w.add(Kind::Button, RC_EMAIL, "Email as PDF", {98, 40, 50, 14})
      .tip("Send the report as a PDF attachment to your default\nemail software ready for you to email.");
  w.add(Kind::Button, RC_CLOSE, "Close", {152, 40, 40, 14});
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case RC_VIEW: rt::shell::execute(pdf); break;
      case RC_PRINT: rt::shell::execute(pdf, rt::shell::Verb::Print); break;
      case RC_EMAIL:
        // The lambda holds copies of pdf and title for the new thread.
        rt::start([pdf, title](const rt::ThreadParameters&) { EmailReportPDF(pdf, title); }, {}, {}, {}, 25000);
        break;
      case RC_CLOSE: {
        std::error_code ec;
        // The error_code form ignores a failed delete instead of throwing.
        std::filesystem::remove(pdf, ec);
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
      }
      default: break;
    }
  }
}

// Only one e-mail window runs at a time.
void EmailReportPDF(const std::string& pdf, const std::string& title) {
  int32_t none = 0;
  // The slot takes this thread's id only when it holds 0. Otherwise `none` receives the running
  // thread's id, which is told to come forward.
  if (!EF_EMAILPDFTHREAD.compare_exchange_strong(none, rt::thisThread())) {
    rt::notify(none, kComeForward);
    return;
  }
  // The slot is reset to 0 on every return, including after the window closes.
  struct Release {
    ~Release() { EF_EMAILPDFTHREAD = 0; }
  } release;
  const std::string subject = rt::clip(title);
  // Default message: kSentence, the clipped title, a full stop and a blank line.
  std::string note = kSentence + subject + ".\r\n\r\n";
  MM::TOADDRESS = "";
  MM::SUBJECT = subject;
  MM::DATE = mailDate(rt::today());
  MM::MESSAGETEXT = "";
  std::string to, subjectText = subject;
  // The PDF's file name alone, used in the not-found message and as the attachment's name.
  const std::string shown = std::filesystem::path(pdf).filename().string();

  Window w("Email copy of Form/Report in Adobe Acrobat (PDF) Format", "EmailReportPDF");
  w.at({0, 0, 320, 200});
  w.add(Kind::Sheet, ER_SHEET, "", {4, 4, 312, 170});
  w.add(Kind::Tab, ER_TAB, "Tab 1").parent(ER_SHEET);
  w.add(Kind::Prompt, ER_TO + 100, "To:", {10, 24, 50, 10}).parent(ER_TAB);
  w.add(Kind::Entry, ER_TO, "", {64, 24, 240, 11}).parent(ER_TAB).use(to)
      .tip("Enter / edit \"To\" address of email message.");
  w.add(Kind::Prompt, ER_SUBJECT + 100, "Subject:", {10, 38, 50, 10}).parent(ER_TAB);
  w.add(Kind::Entry, ER_SUBJECT, "", {64, 38, 240, 11}).parent(ER_TAB).use(subjectText)
      .tip("Enter / edit subject of email message.");
  w.add(Kind::Prompt, ER_ATTACHMENT + 100, "Attachment:", {10, 52, 50, 10}).parent(ER_TAB);
  w.add(Kind::String, ER_ATTACHMENT, pdf, {64, 52, 180, 10}).parent(ER_TAB);
  w.add(Kind::Button, ER_VIEW, "View PDF", {250, 50, 50, 14}).parent(ER_TAB)
      .tip("This will open the PDF file in your default PDF viewer.\nNB. A PDF viewer must already have been "
           "installed\n(eg. The free Adobe Acrobat Viewer)");
  w.add(Kind::Prompt, ER_NOTE + 100, "Message:", {10, 66, 50, 10}).parent(ER_TAB);
  w.add(Kind::Text, ER_NOTE, "", {64, 66, 240, 100}).parent(ER_TAB).use(note)
      .tip("Enter / edit the text of the message that will be sent with the attache file.");
  w.add(Kind::Button, ER_SEND, "Send Email", {200, 180, 54, 14});
  w.add(Kind::Button, ER_EXIT, "Exit", {260, 180, 54, 14});
  w.open();
  // View is disabled when no PDF path was given.
  w.enable(ER_VIEW, !rt::clip(pdf).empty());
  w.select(ER_TO);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // A second request only brings this window forward and redraws it.
    if (e.code == rt::EVENT_NOTIFY && e.param == kComeForward) {
      w.showWindow(true);
      w.display();
      continue;
    }
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case ER_VIEW: rt::shell::execute(pdf); break;
      case ER_SEND: {
        std::error_code ec;
        // The file is checked again because ReportCreated's Close may already have deleted it. The
        // error_code form makes a failed check count as missing.
        if (rt::clip(pdf).empty() || !std::filesystem::is_regular_file(pdf, ec)) {
          rt::message("The report " + shown + " is no longer there, so it cannot be sent.|Please print the report "
                      "again.",
                      "Report Not Found", rt::Icon::Exclamation, rt::BUTTON_OK);
          break;
        }
        // MM is filled from the entries, with FROM blank and the note passed through
        // reportMailText. The window closes after the hand-off.
        MM::FROM = "";
        MM::TOADDRESS = rt::clip(to);
        MM::SUBJECT = subjectText;
        MM::MESSAGETEXT = reportMailText(note);
        handOffMail({{shown, pdf}});
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
      }
      case ER_EXIT: w.post(rt::EVENT_CLOSEWINDOW); break;
      default: break;
    }
  }
}

}  // namespace tq::ef
