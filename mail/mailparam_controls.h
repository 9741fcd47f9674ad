/*
 * Control ids of the mail parameter window, numbered from 1 upward in declaration order.
 * declareMailParamWindow builds that window and binds its controls to the given settings, so the
 * ids and the layout must match.
 */
#pragma once
// The window "Send Email Parameters for this workstation".
namespace rt::ui {
class Window;
}

namespace tq::mail {

struct MailSettings;

enum MailParamControl {
  MP_METHOD_PROMPT = 1,
  MP_METHOD,
  MP_MAPI,
  MP_SMTP,
  MP_METHOD_NOTE,
  MP_SMTP_GROUP,
  MP_USERNAME_PROMPT,
  MP_USERNAME,
  MP_PASSWORD_PROMPT,
  MP_PASSWORD,
  MP_SERVER_PROMPT,
  MP_SERVER,
  MP_PORT_PROMPT,
  MP_PORT,
  MP_PORT_NOTE,
  MP_SSL,
  MP_FROMEMAIL_PROMPT,
  MP_FROMEMAIL,
  MP_FROMEMAIL_NOTE,
  MP_FROMNAME_PROMPT,
  MP_FROMNAME,
  MP_FROMNAME_NOTE,
  MP_REPLYTO_PROMPT,
  MP_REPLYTO,
  MP_REPLYTO_NOTE,
  MP_BCC_PROMPT,
  MP_BCC,
  MP_BCC_NOTE,
  MP_SAVE,
  MP_CANCEL,
};

void declareMailParamWindow(rt::ui::Window& w, MailSettings& s);

}  // namespace tq::mail
