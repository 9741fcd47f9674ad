/*
 * Runs the workstation's e-mail settings window. It reads the stored settings and forces the
 * method to "SMTP" or "MAPI", then loops on events until the window closes. Save writes a copy
 * with every text field cut to 100 characters and closes the window; Cancel closes it without
 * writing.
 */
#include "mail/mailparam_window.h"

#include "mail/mail_settings.h"
#include "mail/mailparam_controls.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq::mail {

namespace {

void showSmtpGroup(rt::ui::Window& w, const MailSettings& s) { w.hide(MP_SMTP_GROUP, s.method != "SMTP"); }

MailSettings cutToWidths(MailSettings s) {
  for (std::string* t : {&s.username, &s.password, &s.server, &s.fromEmail, &s.fromName, &s.replyTo, &s.bcc})
    *t = rt::cut(*t, 100);
  s.method = s.method == "SMTP" ? "SMTP" : "MAPI";
  return s;
}

}  // namespace

void MailParameters() {
  MailSettings s = readMailSettings();
  if (s.method != "SMTP") s.method = "MAPI";
  rt::ui::Window w("Send Email Parameters for this workstation", "MailParameters");
  declareMailParamWindow(w, s);
  w.open();
  w.select(MP_MAPI);
  for (;;) {
    // Runs before every accept, so the SMTP group is hidden or shown from the value of s.method at
    // that moment.
    showSmtpGroup(w, s);
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == MP_SAVE) {
      saveMailSettings(cutToWidths(s));
      w.close();
    } else if (e.control == MP_CANCEL) {
      w.close();
    }
  }
}

}  // namespace tq::mail
