/*
 * Lets the user mail the current PDF hand-over as an attachment. It first checks the cancel flag
 * and an access right, and allows one window at a time. It then fills the To, subject, attachment
 * and message fields from the hand-over globals. Send can copy the PDF to the temporary folder and
 * password-protect that copy, makes sure the message starts with the attachment notice, fills the
 * MM mail globals and sends. The password is wiped from memory when the window closes.
 */
#include "functions/mail/EMAIL_PDF.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/mm.h"
#include "dictionary/tables/contacts.h"
#include "functions/mail/attached_mail.h"
#include "functions/mail/mail_date.h"
#include "functions/mail/one_instance.h"
#include "functions/paths/ADDSLASH.h"
#include "functions/paths/URLHANDLER.h"
#include "functions/pdf/WRITEPDF_PASSWORD.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/rights/rights.h"
#include "runtime/ui/window.h"

namespace tq {
namespace {

std::atomic<int> openInstance{0};
constexpr std::string_view kAccessKey = "Email Data Files";
constexpr std::string_view kRights = "Access|||||||||||||||||||||||||||||||";
constexpr std::string_view kAttached = "A file is attached to this message in Adobe Acrobat (PDF) format in respect of";

// False for an empty path or one that is not a regular file; a filesystem error counts as missing.
bool fileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The attachment: the PDF, or a protected copy of it; none when the file is
// missing (the mail goes without it).
std::vector<MailFile> attachmentOf(const std::string& description, const std::string& source, bool encrypt,
                                   const std::string& password) {
  std::string name = description, path = source;
  if (encrypt) {
    // The protected copy is written under Reports in the temporary folder with an "encrypted_"
    // name, so the original PDF is left unchanged.
    name = "encrypted_" + description;
    path = ADDSLASH(GLO::TEMPFOLDER.str()) + "Reports/" + name;
    std::error_code ec;
    std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) std::filesystem::remove(path, ec);  // no half-written copy is sent
    else WRITEPDF_PASSWORD(path, password);
  }
  // Checked after any copy, so a failed protected copy also leaves the list empty.
  if (!fileExists(path)) return {};
  return {{name, path}};
}

}  // namespace

void EMAIL_PDF(const rt::ThreadParameters&) {
  if (CANCELFLAG == "Y") return;
  // Without the "Access" right, the security message is shown and no window opens.
  if (!rt::ds_Holds(rt::ds_Allowed(kAccessKey, kRights), kRights, "Access")) {
    rt::ds_SecwinMessage();
    return;
  }
  OneInstance instance(openInstance);
  if (!instance.claimed()) return;
  {
    // Positions CONTACTS on its first row, or clears the buffer when there is none, before the
    // window opens.
    rt::TableUse contacts(CONTACTS);
    CONTACTS.set();
    if (CONTACTS.next() != 0) CONTACTS.clear();
  }
  MM::DATE = mailDate(rt::today());

  using namespace rt::ui;
  std::string subject = PDF_EMAILSUBJECT.clip();
  // The default message is the notice, the subject and the presenter footer, cut to 2000
  // characters.
  std::string note = rt::cut(std::string(kAttached) + " " + subject + ".\r\n\r\n" + PRESENTER_EMAILFOOTER.clip(), 2000);
  // The document is the hand-over's at opening: the one shown is the one sent.
  const std::string description = PDF_FILEDESCRIPTION.clip();
  std::string to = PDF_COEMAIL.str(), mailSubject = subject, attachment = PDF_FILENAME.clip(), password;
  int encrypt = 0;
  MM::MESSAGETEXT = "";

  Window w("Email copy of Form/Report", "Email_PDF");
  w.at({0, 0, 300, 200}).flags(WF_SYSTEM_MENU | WF_CENTRED).alertKey(rt::kSetAccessKey);
  w.add(Kind::Sheet, EMAILPDF_SHEET, "", {4, 4, 292, 172});
  w.add(Kind::Tab, EMAILPDF_TAB, "Tab 1").parent(EMAILPDF_SHEET);
  w.add(Kind::Prompt, EMAILPDF_TO_PROMPT, "To:", {10, 22, 50, 10}).parent(EMAILPDF_TAB);
  w.add(Kind::Entry, EMAILPDF_TO, "", {64, 20, 226, 12}).use(to).parent(EMAILPDF_TAB)
      .tip("Enter / edit \"To\" address of email message.");
  w.add(Kind::Prompt, EMAILPDF_SUBJECT_PROMPT, "Subject:", {10, 38, 50, 10}).parent(EMAILPDF_TAB);
  w.add(Kind::Entry, EMAILPDF_SUBJECT, "", {64, 36, 226, 12}).use(mailSubject).parent(EMAILPDF_TAB)
      .tip("Enter / edit subject of email message.");
  w.add(Kind::Prompt, EMAILPDF_ATTACHMENT_PROMPT, "Attachment:", {10, 54, 50, 10}).parent(EMAILPDF_TAB);
  w.add(Kind::Entry, EMAILPDF_ATTACHMENT, "", {64, 52, 180, 12}).use(attachment).flags(CF_READONLY)
      .parent(EMAILPDF_TAB);
  w.add(Kind::Button, EMAILPDF_VIEW, "View", {248, 51, 42, 14}).parent(EMAILPDF_TAB)
      .tip("This will open the attachment file in your default file viewer.");
  w.add(Kind::Prompt, EMAILPDF_MESSAGE_PROMPT, "Message:", {10, 70, 50, 10}).parent(EMAILPDF_TAB);
  w.add(Kind::Text, EMAILPDF_NOTE, "", {64, 68, 226, 70}).use(note).parent(EMAILPDF_TAB)
      .tip("Enter / edit the text of the message that will be sent with the attache file.");
  w.add(Kind::Check, EMAILPDF_ENCRYPT, "Password-protect PDF before sending", {64, 144, 140, 10}).use(encrypt)
      .parent(EMAILPDF_TAB);
  w.add(Kind::Entry, EMAILPDF_PASSWORD, "", {208, 142, 82, 12}).picture("@s20").flags(CF_PASSWORD | CF_DISABLED)
      .use(password).parent(EMAILPDF_TAB);
  w.add(Kind::Button, EMAILPDF_SEND, "Send Email", {190, 180, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, EMAILPDF_EXIT, "Exit", {244, 180, 50, 14}).flags(CF_CANCEL);

  // Keeps the controls in step with the state. The password is cleared when protection is off, its
  // entry is enabled only when protection is on, and View is enabled only when there is an
  // attachment name.
  auto rules = [&] {
    if (!encrypt) password.clear();
    w.enable(EMAILPDF_PASSWORD, encrypt != 0);
    w.enable(EMAILPDF_VIEW, !attachment.empty());
  };
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_GAINFOCUS) w.display();
    if (e.code == rt::EVENT_OPENWINDOW) rules();
    // The alert key passes this function's access key and rights to ds_SetAccess.
    if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) rt::ds_SetAccess(kAccessKey, kRights);
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case EMAILPDF_ENCRYPT:
        rules();
        break;
      case EMAILPDF_VIEW:
        URLHANDLER(0, attachment, 0);
        break;
      case EMAILPDF_SEND: {
        // A blank password with protection ticked keeps the window open and puts focus on the
        // password entry.
        if (encrypt && rt::clip(password).empty()) {
          rt::message("You must enter a password if you want|to password-protect the PDF file.", "No Password Entered",
                      rt::Icon::Exclamation, rt::BUTTON_OK);
          w.select(EMAILPDF_PASSWORD);
          break;
        }
        std::vector<MailFile> files = attachmentOf(description, attachment, encrypt != 0, rt::clip(password));
        std::string text = rt::clip(note);
        // Compares the first 18 characters in lower case. A note the user rewrote without the
        // notice gets the notice put in front, followed by a colon and a line break.
        if (rt::lower(rt::cut(text, 18)) != "a file is attached") text = std::string(kAttached) + ":\r\n" + text;
        MM::TOADDRESS = rt::clip(to);
        MM::SUBJECT = mailSubject;
        MM::MESSAGETEXT = "\r\n" + text;
        sendAttachedMail(files);
        // The window closes once sendAttachedMail returns.
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
      }
      case EMAILPDF_EXIT:
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
    }
  }
  // Overwrites the password's characters with zeros before the string is destroyed.
  password.assign(password.size(), '\0');
}

}  // namespace tq
