/*
 * Shows a modal window that e-mails one file, the path in PDF_FILENAME, to one of three
 * recipients. The recipients are the support address from the first CONTACTS row, the registrar
 * address from the ini file, or an address the user types. The rights check and the
 * one-window-per-process claim both come before anything else. Opening reads CONTACTS, stamps
 * MM::DATE and fixes the attachment list once. The rules lambda then keeps the To address, its
 * read-only state and the Send and View buttons in step with the chosen recipient. Send fills
 * MM:TOADDRESS, MM:SUBJECT and MM:MESSAGETEXT, hands the files to sendAttachedMail and closes the
 * window.
 */
#include "functions/mail/EMAIL_TEXTFILE.h"

#include <atomic>
#include <filesystem>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/mm.h"
#include "dictionary/tables/contacts.h"
#include "functions/mail/attached_mail.h"
#include "functions/mail/mail_date.h"
#include "functions/mail/one_instance.h"
#include "functions/paths/URLHANDLER.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/text_value.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {
namespace {

// Holds the thread number of the open window, or 0 when there is none; OneInstance claims and
// releases it.
std::atomic<int> textFileWindowOpen{0};
constexpr std::string_view kTextFileAccessKey = "Email Data Files";
constexpr std::string_view kTextFileRights = "Access|||||||||||||||||||||||||||||||";
// These values match the radio values "0", "1" and "2", which the option control stores in
// emailTo.
enum Recipient { SUPPLIER = 0, REGISTRAR = 1, OTHER = 2 };

// An empty path gives false without touching the file system; the error_code overload turns a
// missing or unreadable path into false instead of an exception, and a directory also gives false.
bool textFileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string registrarEmailAddress() {
  return rt::getIni("Email", "Companies House Address", "enquiries@companieshouse.gov.uk", "tessalon.ini");
}

void EMAIL_TEXTFILE() {
  // A cancelled run returns before the rights check and before claiming the window, so nothing is
  // shown.
  if (CANCELFLAG == "Y") return;
  // A refused user gets the security message and returns before OneInstance, so an open window is
  // neither blocked nor brought forward.
  if (!rt::ds_Holds(rt::ds_Allowed(kTextFileAccessKey, kTextFileRights), kTextFileRights, "Access")) {
    rt::ds_SecwinMessage();
    return;
  }
  // The claim lives for the whole function, and its destructor frees the mark on every return;
  // when another thread holds it, that window is asked to come forward and this call ends.
  OneInstance instance(textFileWindowOpen);
  if (!instance.claimed()) return;
  std::string support;
  {
    rt::TableUse contacts(CONTACTS);
    CONTACTS.set();
    // The first row supplies the support address; when there is no row the buffer is cleared, so
    // support ends up empty.
    if (CONTACTS.next() != 0) CONTACTS.clear();
    support = CON.EMAIL_SUPPORT.clip();
  }
  MM::DATE = mailDate(rt::today());
  const std::string attachment = PDF_FILENAME.clip(), registrar = registrarEmailAddress();
  // The file as found at opening; a missing one is not attached.
  std::vector<MailFile> files;
  // Existence is checked only here: a file created later is not attached, and a missing one leaves
  // files empty, so the mail goes without attachments.
  if (textFileExists(attachment)) files.push_back({PDF_FILEDESCRIPTION.clip(), attachment});

  using namespace rt::ui;
  // REGISTRAR is the default, so the first rules() call on opening fills To with the registrar
  // address.
  int emailTo = REGISTRAR;
  // The read-only entry is bound to shownPath, a copy, so the attachment path used by View and by
  // files is not a control's variable.
  std::string to, subject = MM::SUBJECT.str(), details = MM::MESSAGETEXT.str(), note, shownPath = attachment;
  Window w("Email XML data", "Email_TextFile");
  w.at({0, 0, 320, 262}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED).alertKey(rt::kSetAccessKey);
  w.add(Kind::Sheet, EMAILTEXT_SHEET, "", {4, 4, 312, 236});
  w.add(Kind::Tab, EMAILTEXT_TAB, "Tab 1").parent(EMAILTEXT_SHEET);
  w.add(Kind::Option, EMAILTEXT_EMAILTO, "", {64, 18, 246, 14}).use(emailTo).parent(EMAILTEXT_TAB);
  w.add(Kind::Radio, EMAILTEXT_SUPPLIER, "Software Supplier", {66, 20, 76, 10}).value("0").parent(EMAILTEXT_EMAILTO);
  w.add(Kind::Radio, EMAILTEXT_REGISTRAR, "Companies House", {146, 20, 76, 10}).value("1").parent(EMAILTEXT_EMAILTO);
  w.add(Kind::Radio, EMAILTEXT_OTHER, "Other", {226, 20, 60, 10}).value("2").parent(EMAILTEXT_EMAILTO);
  w.add(Kind::Prompt, EMAILTEXT_TO_PROMPT, "To:", {10, 20, 50, 10}).parent(EMAILTEXT_TAB);
  w.add(Kind::Prompt, EMAILTEXT_ADDRESS_PROMPT, "Email address:", {10, 38, 50, 10}).parent(EMAILTEXT_TAB);
  w.add(Kind::Entry, EMAILTEXT_TO, "", {64, 36, 246, 12}).use(to).parent(EMAILTEXT_TAB)
      .tip("Enter / edit \"To\" address of email message.");
  w.add(Kind::Prompt, EMAILTEXT_SUBJECT_PROMPT, "Subject:", {10, 54, 50, 10}).parent(EMAILTEXT_TAB);
  w.add(Kind::Entry, EMAILTEXT_SUBJECT, "", {64, 52, 246, 12}).use(subject).parent(EMAILTEXT_TAB)
      .tip("Enter / edit subject of email message.");
  w.add(Kind::Prompt, EMAILTEXT_ATTACHMENT_PROMPT, "Attachment:", {10, 70, 50, 10}).parent(EMAILTEXT_TAB);
  w.add(Kind::Entry, EMAILTEXT_ATTACHMENT, "", {64, 68, 200, 12}).use(shownPath).flags(CF_READONLY)
      .parent(EMAILTEXT_TAB);
  w.add(Kind::Button, EMAILTEXT_VIEW, "View", {268, 67, 42, 14}).parent(EMAILTEXT_TAB)
      .tip("This will open the attachment file in your default file viewer.");
  w.add(Kind::Prompt, EMAILTEXT_DETAILS_PROMPT, "Details:", {10, 86, 50, 10}).parent(EMAILTEXT_TAB);
  w.add(Kind::Text, EMAILTEXT_DETAILS, "", {64, 84, 246, 70}).use(details).parent(EMAILTEXT_TAB);
  w.add(Kind::Prompt, EMAILTEXT_NOTE_PROMPT, "Note from user / contact details:", {10, 158, 120, 10})
      .parent(EMAILTEXT_TAB);
  w.add(Kind::Text, EMAILTEXT_NOTE, "", {64, 170, 246, 64}).use(note).parent(EMAILTEXT_TAB);
  w.add(Kind::Button, EMAILTEXT_SEND, "Send Email", {210, 244, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, EMAILTEXT_EXIT, "Exit", {264, 244, 50, 14}).flags(CF_CANCEL);

  // For SUPPLIER and REGISTRAR this overwrites to on every call, so typed text is lost on
  // switching to them, while OTHER keeps whatever to holds. Send stays enabled for SUPPLIER even
  // with an empty support address. Otherwise Send needs a non-blank address: with OTHER and "  ",
  // the clip is empty and Send is disabled.
  auto rules = [&] {
    if (emailTo == SUPPLIER) to = support;
    if (emailTo == REGISTRAR) to = registrar;
    w.readOnly(EMAILTEXT_TO, emailTo != OTHER);
    w.enable(EMAILTEXT_SEND, emailTo == SUPPLIER || !rt::clip(to).empty());
    // View depends only on the path being non-empty, not on the file existing.
    w.enable(EMAILTEXT_VIEW, !attachment.empty());
    w.display();
  };
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_OPENWINDOW) rules();
    if (e.code == rt::EVENT_GAINFOCUS) w.display();
    if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) rt::ds_SetAccess(kTextFileAccessKey, kTextFileRights);
    // Only accepted input and new selections reach the switch.
    if (e.code != rt::EVENT_ACCEPTED && e.code != rt::EVENT_NEWSELECTION) continue;
    switch (e.control) {
      case EMAILTEXT_EMAILTO:
        // Choosing the supplier asks for confirmation. No, which is also the default button,
        // switches to Other with an empty address and puts the cursor in To, so Send stays
        // disabled until an address is typed.
        if (emailTo == SUPPLIER &&
            rt::message("You should not send XML support emails to your Software Supplier|unless instructed to do so "
                        "by them||Are you sure you wish to do this?",
                        "Warning", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                        rt::BUTTON_NO) == rt::BUTTON_NO) {
          emailTo = OTHER;
          to.clear();
          rules();
          w.select(EMAILTEXT_TO);
          break;
        }
        rules();
        break;
      case EMAILTEXT_TO:
        // Re-run after each edit of To, so Send is enabled as soon as the address is non-blank.
        rules();
        break;
      case EMAILTEXT_VIEW:
        URLHANDLER(0, attachment, 0);
        break;
      case EMAILTEXT_SEND: {
        // The address is recomputed here, so it matches the recipient choice even if rules() has
        // not run since the last change.
        if (emailTo == SUPPLIER) to = support;
        if (emailTo == REGISTRAR) to = registrar;
        MM::TOADDRESS = rt::clip(to);
        MM::SUBJECT = subject;
        std::string userNote = rt::clip(note);
        // For example, details "abc" with no note gives "\r\nabc\r\n\r\nNote from user:\r\n\r\n**
        // NO NOTE ENTERED **".
        MM::MESSAGETEXT = "\r\n" + rt::clip(details) + "\r\n\r\nNote from user:\r\n\r\n" +
                          (userNote.empty() ? std::string("** NO NOTE ENTERED **") : userNote);
        sendAttachedMail(files);
        // The window closes after the hand-off; sendAttachedMail does not wait for the mail
        // program.
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
      }
      case EMAILTEXT_EXIT:
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
    }
  }
}

}  // namespace tq
