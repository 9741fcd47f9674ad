#include "main/efiling/send_email.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/mm.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/comms_log.h"
#include "main/efiling/mail_log_texts.h"
#include "main/efiling/mail_wait_window.h"
#include "runtime/core/text.h"
#include "runtime/net/mail.h"
#include "runtime/net/mime_message.h"

namespace tq {

namespace {

constexpr size_t kMessageLimit = 50000;

// The one path of an attachment list, without its quotes.
std::string attachmentPath(std::string_view list) {
  std::string path = rt::clip(rt::trimLeft(list));
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = path.substr(1, path.size() - 2);
  return path;
}

std::vector<std::string> addressList(std::string_view list) { return rt::net::addressesOf(list, true); }

}  // namespace

uint8_t SendEfileEmail(int16_t port, uint8_t ssl, std::string_view user, std::string_view password,
                       std::string_view server, std::string_view sender, std::string_view recipients,
                       std::string_view copyAddress, std::string_view subject, std::string_view messageText,
                       std::string_view attachmentList) {
  if (!GLO::WORKSTATIONCANEMAIL) return 0;
  rt::net::MailServer s;
  s.host = rt::clip(server);
  // The stored port is a signed 16-bit field: ports above 32767 come back negative.
  s.port = port == 0 ? 25 : uint16_t(port);
  s.ssl = ssl != 0;
  s.user = rt::clip(user);
  s.password = rt::clip(password);
  // SSL off: TLS still when the server offers it; the login goes in clear only
  // to a server that offers none.
  s.plainLoginAllowed = !s.ssl;
  rt::net::OutgoingMail m;
  m.from = std::string(sender);
  m.to = addressList(recipients);
  m.bcc = addressList(copyAddress);
  m.subject = rt::clip(subject);
  m.text = rt::clip(rt::cut(messageText, kMessageLimit));
  m.attachmentPath = attachmentPath(attachmentList);
  rt::net::MailResult r;
  bool cancelled = false;
  if (m.to.empty()) {
    r.error = "No recipient address.";
  } else {
    efiling::MailWaitWindow wait("Sending Emails", "Sending emails - please wait ....", "SendEfileEmail");
    cancelled = !wait.run([&] { r = rt::net::sendMail(s, m, wait.cancelFlag()); });
  }
  if (r.plainLogin)
    WriteCommsLog("(Send Email) Companies House " + m.subject + ": " + std::string(efiling::kPlainLoginNote));
  // A message the server took before the cancel reached the transport counts as sent.
  if (cancelled && !r.ok)
    WriteCommsLog("(Send Email) Companies House " + m.subject + ": ** Cancelled by user **");
  else if (r.ok)
    WriteCommsLog("(Send Email) Companies House: " + m.subject + " - 1 email sent.");
  else
    WriteCommsLog("(Send Email) Companies House " + m.subject + ": " + r.error);
  return r.ok ? 1 : 0;
}

namespace {

// By name (the presenter form's test e-mail): the thread's presenter sends
// MM:MESSAGETEXT with MM:SUBJECT to MM:TOADDRESS; GLOBALRESPONSE 1 when sent.
ProcedureRegistration registerSendEfileEmail(proc::SendEfileEmail, [](const rt::ThreadParameters&) {
  const std::string sender = "\"" + PRE.NAME.clip() + "\" <" + PRE.CSQ_EMAILADDRESS.clip() + ">";
  GLOBALRESPONSE = SendEfileEmail(PRE.CHEF_SMTP_PORT, PRE.CHEF_SMTP_SSL, PRE.CHEF_SMTP_USERNAME.clip(),
                                  PRE.CHEF_SMTP_PASSWORD.clip(), PRE.CHEF_SMTP_SERVER.clip(), sender,
                                  MM::TOADDRESS.clip(), PRE.CHEF_CC_EMAIL.clip(), MM::SUBJECT.clip(),
                                  MM::MESSAGETEXT.clip(), "")
                       ? 1
                       : 2;
});

}  // namespace

}  // namespace tq
