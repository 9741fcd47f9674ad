#pragma once
// The workstation's e-mail settings, "mailparam.ini" section "mailout" in the
// settings folder: written by mailparam, read by mailout at every send. The
// SMTP password is kept sealed (QUELLON_ENCRYPT) under the workstation's key
// "mailparam.key" beside it; the file is kept readable by the user alone.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::mail {

inline constexpr const char* kMailIni = "mailparam.ini";
inline constexpr const char* kMailSection = "mailout";

struct MailSettings {
  std::string method = "MAPI";  // "MAPI" or "SMTP"
  std::string username, password, server;  // password: as typed, never stored so
  long long port = 25;
  uint8_t ssl = 0;
  std::string fromEmail, fromName, replyTo, bcc;
};

// Every key with its default; texts cut to 100 characters. A stored password
// that does not open (an old scrambled value, another key) reads blank.
MailSettings readMailSettings();

// Writes all ten keys in their order; false when the file cannot be written.
bool saveMailSettings(const MailSettings& s);

// The password's stored form (`decrypt` 0) or the password of a stored form
// (`decrypt` 1); blank when it cannot be made or opened.
std::string QUELLON_ENCRYPT(std::string_view text, uint8_t decrypt = 0);

}  // namespace tq::mail
