/*
 * Declares the controls of the mail parameter window and binds each one to a field of the
 * MailSettings passed in. The method option holds the MAPI and SMTP radios; one group holds every
 * SMTP entry. entry lays out a prompt, an edit field and an optional note on one row; port and SSL
 * are bound directly because they are not strings.
 */
#include "mail/mailparam_controls.h"

#include "mail/mail_settings.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::mail {

using namespace rt::ui;

namespace {

void declareMethod(Window& w, MailSettings& s) {
  w.add(Kind::Prompt, MP_METHOD_PROMPT, "Method:", {8, 10, 40, 10});
  w.add(Kind::Option, MP_METHOD, "", {50, 6, 90, 16}).use(s.method);
  // The radio values "MAPI" and "SMTP" match the default that readMailSettings uses and the
  // case-insensitive "SMTP" test in mailout.
  w.add(Kind::Radio, MP_MAPI, "MAPI", {54, 9, 36, 10}).parent(MP_METHOD).value("MAPI");
  w.add(Kind::Radio, MP_SMTP, "SMTP", {94, 9, 36, 10}).parent(MP_METHOD).value("SMTP");
  w.add(Kind::Prompt, MP_METHOD_NOTE,
        "\"MAPI\" places outgoing emails into your default email client's Outbox to send, whereas \"SMTP\" sends "
        "emails directly using the settings entered below",
        {146, 2, 220, 28});
}

// One entry of the SMTP group with its prompt and, when given, its note.
void entry(Window& w, int prompt, const char* caption, int id, std::string& var, int y, int note = 0,
           const char* noteText = nullptr, unsigned flags = 0) {
  // The prompt sits 2 below the entry's y and the note 2 above it; all three belong to the SMTP
  // group.
  w.add(Kind::Prompt, prompt, caption, {16, y + 2, 84, 10}).parent(MP_SMTP_GROUP);
  w.add(Kind::Entry, id, "", {102, y, 120, 12}).parent(MP_SMTP_GROUP).flags(flags).use(var);
  // A note is added only when a nonzero note id is given.
  if (note) w.add(Kind::Prompt, note, noteText, {228, y - 2, 132, 22}).parent(MP_SMTP_GROUP);
}

void declareSmtp(Window& w, MailSettings& s) {
  w.add(Kind::Group, MP_SMTP_GROUP, "SMTP", {8, 32, 356, 190});
  entry(w, MP_USERNAME_PROMPT, "SMTP User Name:", MP_USERNAME, s.username, 44);
  // Only the password entry gets CF_PASSWORD.
  entry(w, MP_PASSWORD_PROMPT, "SMTP Password:", MP_PASSWORD, s.password, 60, 0, nullptr, CF_PASSWORD);
  entry(w, MP_SERVER_PROMPT, "SMTP Server Name:", MP_SERVER, s.server, 76);
  w.add(Kind::Prompt, MP_PORT_PROMPT, "Port No.", {16, 94, 84, 10}).parent(MP_SMTP_GROUP);
  // port is a long long, so it is bound with bind and picture "@n-14" rather than through entry.
  bind(w.add(Kind::Entry, MP_PORT, "", {102, 92, 60, 12}).parent(MP_SMTP_GROUP).picture("@n-14"), s.port);
  w.add(Kind::Prompt, MP_PORT_NOTE, "(Default Port is usually 25)", {168, 94, 120, 10}).parent(MP_SMTP_GROUP);
  // The uint8_t ssl field is bound to a check box.
  bind(w.add(Kind::Check, MP_SSL, "Use SSL", {102, 108, 60, 10}).parent(MP_SMTP_GROUP), s.ssl);
  entry(w, MP_FROMEMAIL_PROMPT, "From Email Address:", MP_FROMEMAIL, s.fromEmail, 124, MP_FROMEMAIL_NOTE,
        "Sender's email address. NB. SMTP User on SMTP Server must have permission to send as this address");
  entry(w, MP_FROMNAME_PROMPT, "From Name:", MP_FROMNAME, s.fromName, 148, MP_FROMNAME_NOTE,
        "Sender's name to appear in emails as \"From\"");
  entry(w, MP_REPLYTO_PROMPT, "Reply To Email:", MP_REPLYTO, s.replyTo, 172, MP_REPLYTO_NOTE,
        "Optional Email address to send replies");
  entry(w, MP_BCC_PROMPT, "BCC to:", MP_BCC, s.bcc, 196, MP_BCC_NOTE,
        "Optional Email address to which to send a BCC email");
}

}  // namespace

void declareMailParamWindow(Window& w, MailSettings& s) {
  // Centred, with a system menu.
  w.at({0, 0, 372, 250}).flags(WF_CENTRED | WF_SYSTEM_MENU);
  declareMethod(w, s);
  declareSmtp(w, s);
  // Save is the default button and Cancel the cancel button.
  w.add(Kind::Button, MP_SAVE, "Save", {252, 230, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, MP_CANCEL, "Cancel", {308, 230, 50, 14}).flags(CF_CANCEL);
}

}  // namespace tq::mail
