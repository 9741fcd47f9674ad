#pragma once
// SENDMAPI_SMTP_EMAIL: hands the calling thread's message (MM:) and the
// attachment list (ATTACHMENTQUEUE) to the mail program: writes the mail drop,
// "Email_msg_<id>.tps" and "Email_att_<id>.tps" in the temporary folder, and
// runs mailout from the program folder with the temporary folder and the
// hand-off identifier as its two arguments. Procedures call it through
// sendAttachedMail (functions/mail/attached_mail.h), which holds the queue's
// lock around it.
#include <cstdint>
#include <string>

namespace tq {

// `dontShowMessage` 1 asks mailout for no confirmation; `wait` 1 returns only
// after mailout has ended. When mailout cannot be started the user is told
// ("Could not run ...") and the drop stays for the temporary folder's next
// emptying.
void SENDMAPI_SMTP_EMAIL(uint8_t dontShowMessage = 0, uint8_t wait = 0);

// The hand-off identifier of a day and clock reading: yyyymmdd_hhmmsshh.
std::string mailDropIdentifier(int32_t date, int32_t time);

}  // namespace tq
