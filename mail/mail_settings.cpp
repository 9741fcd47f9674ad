/*
 * Reads and writes the mailout section of mailparam.ini. The SMTP password goes through
 * QUELLON_ENCRYPT with the key file in the settings folder: it is sealed on save and opened on
 * read. Saving first makes the file owner-only. Then it writes each key and reports whether all
 * writes succeeded.
 */
#include "mail/mail_settings.h"

#include <filesystem>

#include "runtime/core/ini.h"
#include "runtime/core/settings_folder.h"
#include "runtime/core/text.h"
#include "runtime/core/work_file.h"
#include "runtime/net/sealed_secret.h"

namespace tq::mail {

namespace {

std::string keyFile() { return rt::settingsFolder() + "/mailparam.key"; }

std::string text100(std::string_view entry, std::string_view defaultValue = {}) {
  // The entry, or its default when absent, cut to 100 characters.
  return rt::cut(rt::getIni(kMailSection, entry, defaultValue, kMailIni), 100);
}

// The settings file is made private before the first entry goes in; an
// existing file keeps its mode on every rewrite, so it is set once more here.
void keepPrivate() {
  const std::string path = rt::iniPath(kMailIni);
  std::error_code ec;
  // Created empty with mode 0600 only when missing; errors here land in ec and are not reported.
  if (!std::filesystem::exists(path, ec)) rt::createNewFile(path, "", 0600);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace, ec);
}

}  // namespace

std::string QUELLON_ENCRYPT(std::string_view text, uint8_t decrypt) {
  const std::string value = rt::clip(text);
  // Only 1 opens; any other value, 2 included, seals.
  auto result = decrypt == 1 ? rt::net::openSecret(value, keyFile()) : rt::net::sealSecret(value, keyFile());
  // A failed seal or open gives blank, so a stored password that does not open reads as an empty
  // password.
  return result ? *result : std::string();
}

MailSettings readMailSettings() {
  MailSettings s;
  s.method = rt::cut(rt::getIni(kMailSection, "Method", "MAPI", kMailIni), 20);
  s.username = text100("SMTP_username");
  s.password = rt::cut(QUELLON_ENCRYPT(rt::getIni(kMailSection, "SMTP_password", "", kMailIni), 1), 100);
  s.server = text100("SMTP_server");
  s.port = rt::getIniNumber(kMailSection, "SMTP_port", 25, kMailIni);
  // Any nonzero stored number becomes 1.
  s.ssl = rt::getIniNumber(kMailSection, "SMTP_ssl", 0, kMailIni) != 0 ? 1 : 0;
  s.fromEmail = text100("SMTP_fromEmail");
  s.fromName = text100("SMTP_fromName");
  s.replyTo = text100("SMTP_ReplyTo");
  s.bcc = text100("SMTP_bcc");
  return s;
}

bool saveMailSettings(const MailSettings& s) {
  keepPrivate();
  bool ok = true;
  auto put = [&](std::string_view entry, std::string_view value) {
    // putIni runs before the && test, so every key is written even after a failure, and ok stays
    // false from then on.
    ok = rt::putIni(kMailSection, entry, value, kMailIni) && ok;
  };
  put("SMTP_username", rt::clip(s.username));
  put("SMTP_password", QUELLON_ENCRYPT(s.password));
  put("SMTP_server", rt::clip(s.server));
  put("SMTP_port", std::to_string(s.port));
  put("SMTP_fromName", rt::clip(s.fromName));
  put("SMTP_fromEmail", rt::clip(s.fromEmail));
  put("SMTP_ssl", std::to_string(int(s.ssl)));
  put("SMTP_bcc", rt::clip(s.bcc));
  put("Method", rt::clip(s.method));
  put("SMTP_ReplyTo", rt::clip(s.replyTo));
  return ok;
}

}  // namespace tq::mail
