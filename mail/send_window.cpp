/*
 * Sends one e-mail over SMTP on a worker thread while a modal "Sending Emails" window keeps taking
 * events. EF_MAILOUT refuses header values that hold line breaks, opens the window and calls
 * carry. carry builds the server and the message from SmtpSend, starts the worker and waits for
 * either its done event or a cancel. The worker and the window share an Outcome: the window sets
 * its cancel flag, and the worker writes its result before posting EVENT_SEND_DONE. After carry
 * joins the worker, EF_MAILOUT reports an error or a cancel and returns 1 only when the send
 * succeeded.
 */
#include "mail/send_window.h"

#include <atomic>
#include <chrono>

#include "mail/mailout_rules.h"
#include "mail/send_window_controls.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/net/mail.h"
#include "runtime/ui/window.h"

namespace tq::mail {

namespace {

// Turns each CR and LF into a space, so "a\r\nb" becomes "a  b", for use in a one-line message.
std::string oneLine(std::string s) {
  for (auto& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

rt::net::MailServer serverOf(const SmtpSend& p) {
  rt::net::MailServer s;
  s.host = rt::clip(p.server);
  s.port = smtpPort(p.port);
  s.ssl = p.ssl == 1;
  s.user = rt::clip(p.username);
  s.password = rt::clip(p.password);
  // The login goes only over TLS: a server that offers none is refused.
  s.plainLoginAllowed = false;
  return s;
}

rt::net::OutgoingMail mailOf(const SmtpSend& p) {
  rt::net::OutgoingMail m;
  m.from = rt::clip(p.from);
  m.to = recipientList(p.to);
  m.bcc = recipientList(p.bcc);
  m.replyTo = rt::clip(p.replyTo);
  m.subject = rt::clip(p.subject);
  m.text = rt::clip(p.text);
  m.attachments = p.attachments;
  return m;
}

// The worker writes result before it posts EVENT_SEND_DONE; cancel is the flag handed to sendMail
// so the window thread can stop it.
struct Outcome {
  std::atomic<bool> cancel{false};
  rt::net::MailResult result;
};

// Runs the send on a worker while the window takes its events; false when
// the user cancelled (the worker has ended then too).
bool carry(rt::ui::Window& w, const SmtpSend& p, Outcome& out) {
  const rt::net::MailServer server = serverOf(p);
  const rt::net::OutgoingMail mail = mailOf(p);
  rt::ui::Window* win = &w;
  const int worker = rt::start([&, win](const rt::ThreadParameters&) {
    out.result = rt::net::sendMail(server, mail, &out.cancel);
    win->post(EVENT_SEND_DONE);
  });
  bool cancelled = false;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == EVENT_SEND_DONE || e.code == rt::EVENT_NONE) break;
    // The close box is handled as Cancel just below; keepOpen is called first so this event does
    // not close the window.
    if (e.code == rt::EVENT_CLOSEWINDOW) w.keepOpen();
    if ((e.code == rt::EVENT_ACCEPTED && e.control == SEND_CANCEL) || e.code == rt::EVENT_CLOSEWINDOW) {
      out.cancel = true;
      cancelled = true;
      break;
    }
  }
  // Waits for the worker even after a cancel, because its lambda holds references to server, mail
  // and out, which must outlive it.
  rt::waitThread(worker, std::chrono::hours(1));
  // After a cancel, the worker's done event may still arrive; it is removed so a later accept on
  // this window does not see it.
  rt::dropEvents([win](const rt::Event& e) { return e.window == win->id() && e.code == EVENT_SEND_DONE; });
  return !cancelled;
}

}  // namespace

uint8_t EF_MAILOUT(const SmtpSend& p) {
  const std::string subject = oneLine(rt::clip(p.subject));
  // A line break in a header value would add header lines of its own.
  if (holdsLineBreak({p.from, p.to, p.bcc, p.replyTo, p.subject})) {
    rt::message(sendErrorMessage(subject, "An address or the subject holds a line break."));
    return 0;
  }
  std::string prompt = "Sending emails - please wait ....";
  rt::ui::Window w("Sending Emails", "EF_MAILOUT");
  declareSendWindow(w, prompt);
  w.open();
  Outcome out;
  uint8_t result = 0;
  if (!carry(w, p, out)) {
    rt::message(cancelledMessage(subject));
  } else if (out.result.ok) {
    result = 1;
  } else {
    rt::message(sendErrorMessage(subject, out.result.error));
  }
  w.close();
  // Drains the events left after close until accept reports EVENT_NONE.
  while (w.accept().code != rt::EVENT_NONE) {
  }
  return result;
}

}  // namespace tq::mail
