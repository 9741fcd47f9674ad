#pragma once
// mailparam's one window, "Send Email Parameters for this workstation": the
// e-mail method and the SMTP settings of this workstation. "Save" writes
// them all (the SMTP settings are kept when the method goes back to "MAPI");
// "Cancel" or the close box writes nothing.
namespace tq::mail {

void MailParameters();

}  // namespace tq::mail
