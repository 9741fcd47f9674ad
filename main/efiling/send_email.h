#pragma once
// SendEfileEmail: sends one e-mail of the e-filing side through the given SMTP
// server (the copy address only as a blind copy) and writes the outcome to the
// e-mail sending log. 1 when the server accepted it, 0 when it was not sent
// (this workstation may not send e-mail, or the transport's error).
#include <cstdint>
#include <string_view>

namespace tq {

uint8_t SendEfileEmail(int16_t port, uint8_t ssl, std::string_view user, std::string_view password,
                       std::string_view server, std::string_view sender, std::string_view recipients,
                       std::string_view copyAddress, std::string_view subject, std::string_view messageText,
                       std::string_view attachmentList);

}  // namespace tq
