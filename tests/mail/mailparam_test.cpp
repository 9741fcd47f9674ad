// mailparam: the settings file's round trip, the sealed password, and the
// window's method switch, "Save" and "Cancel".
#include <gtest/gtest.h>

#include <filesystem>

#include "mail/mail_settings.h"
#include "mail/mailparam_controls.h"
#include "mail/mailparam_window.h"
#include "mail_fixture.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"

namespace fs = std::filesystem;
using tq::mail::MailSettings;

namespace {

class MailParamTest : public ::testing::Test {
 protected:
  testnet::Scratch scratch;
  std::string ini() const { return scratch.path("mailparam.ini"); }
  // Reads the raw stored value. "(none)" marks a missing key, so it differs from a key stored
  // blank.
  std::string stored(const char* key) const { return rt::getIni("mailout", key, "(none)", "mailparam.ini"); }
};

// Masking with perms::all drops everything but the permission bits.
fs::perms permsOf(const std::string& path) { return fs::status(path).permissions() & fs::perms::all; }

// With nothing saved, the defaults are MAPI, port 25, ssl 0 and a blank password. Each password,
// whether with leading blanks, 100 characters long or empty, must come back exactly. A non-empty
// one must appear nowhere in the file and be stored with a "v1:" prefix. An empty one is stored as
// empty.
TEST_F(MailParamTest, SettingsComeBackAsSavedAndThePasswordIsNeverStoredReadable) {
  MailSettings none = tq::mail::readMailSettings();
  EXPECT_EQ(none.method, "MAPI");
  EXPECT_EQ(none.port, 25);
  EXPECT_EQ(none.ssl, 0);
  EXPECT_EQ(none.password, "");
  for (std::string password : {std::string("  lead blanks kept"), std::string(100, 'p'), std::string("")}) {
    MailSettings s;
    s.method = "SMTP";
    s.username = "mailer";
    s.password = password;
    s.server = "smtp.example.test";
    s.port = 587;
    s.ssl = 1;
    s.fromEmail = "office@practice.test";
    s.fromName = "The Practice";
    s.replyTo = "replies@practice.test";
    s.bcc = "archive@practice.test";
    ASSERT_TRUE(tq::mail::saveMailSettings(s));
    MailSettings back = tq::mail::readMailSettings();
    EXPECT_EQ(back.password, password);
    EXPECT_EQ(back.method, "SMTP");
    EXPECT_EQ(back.port, 587);
    EXPECT_EQ(back.ssl, 1);
    EXPECT_EQ(back.replyTo, "replies@practice.test");
    if (!password.empty()) {
      EXPECT_EQ(testnet::readFile(ini()).find(password), std::string::npos);
      EXPECT_EQ(stored("SMTP_password").rfind("v1:", 0), 0u);
    } else {
      EXPECT_EQ(stored("SMTP_password"), "");
    }
  }
  // Both the settings file and mailparam.key end up readable and writable by the owner alone.
  EXPECT_EQ(permsOf(ini()), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(permsOf(scratch.path("mailparam.key")), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(MailParamTest, AStoredPasswordThatDoesNotOpenReadsBlank) {
  MailSettings s;
  s.password = "secret";
  ASSERT_TRUE(tq::mail::saveMailSettings(s));
  std::string sealed = stored("SMTP_password");
  std::string flipped = sealed;
  // Position 10 lies past the "v1:" prefix, so the change falls inside the sealed body. 'A'
  // becomes 'B' and any other character becomes 'A', so the value always differs.
  flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
  struct {
    const char* what;
    std::string value;
  } cases[] = {{"tampered", flipped},
               {"cut short", sealed.substr(0, sealed.size() - 4)},
               {"old scrambled form", "018004002017000017"},
               {"not base64", "v1:***"}};
  // Each damaged value yields a blank password instead of an error.
  for (auto& c : cases) {
    ASSERT_TRUE(rt::putIni("mailout", "SMTP_password", c.value, "mailparam.ini"));
    EXPECT_EQ(tq::mail::readMailSettings().password, "") << c.what;
  }
  // Another workstation's key opens nothing either.
  ASSERT_TRUE(rt::putIni("mailout", "SMTP_password", sealed, "mailparam.ini"));
  EXPECT_EQ(tq::mail::readMailSettings().password, "secret");
  fs::remove(scratch.path("mailparam.key"));
  EXPECT_EQ(tq::mail::readMailSettings().password, "");
}

TEST_F(MailParamTest, TheWindowShowsSmtpSettingsOnlyForSmtpAndSavesOrCancels) {
  rt::ui::TestDriver driver;
  // MailParameters runs on its own thread while the driver works its window. waitThread returns
  // once Save or Cancel has closed it.
  int t = rt::start([](const rt::ThreadParameters&) { tq::mail::MailParameters(); });
  driver.settle();
  int w = driver.window("Send Email Parameters for this workstation");
  EXPECT_EQ(driver.read(w, tq::mail::MP_METHOD), "MAPI");
  EXPECT_FALSE(driver.visible(w, tq::mail::MP_SMTP_GROUP));
  EXPECT_EQ(driver.read(w, tq::mail::MP_PORT), "25");
  EXPECT_EQ(driver.read(w, tq::mail::MP_SSL), "0");
  driver.chooseValue(w, tq::mail::MP_METHOD, "SMTP");
  EXPECT_TRUE(driver.visible(w, tq::mail::MP_SMTP_GROUP));
  driver.type(w, tq::mail::MP_SERVER, "smtp.example.test");
  driver.type(w, tq::mail::MP_PASSWORD, "typed secret");
  driver.type(w, tq::mail::MP_PORT, "465");
  driver.check(w, tq::mail::MP_SSL, true);
  // Switching back to MAPI hides the SMTP fields but keeps what was typed, and Save writes it all.
  driver.chooseValue(w, tq::mail::MP_METHOD, "MAPI");
  EXPECT_FALSE(driver.visible(w, tq::mail::MP_SMTP_GROUP));
  driver.press(w, tq::mail::MP_SAVE);
  ASSERT_TRUE(rt::waitThread(t));
  MailSettings saved = tq::mail::readMailSettings();
  EXPECT_EQ(saved.method, "MAPI");  // the SMTP settings are kept for later
  EXPECT_EQ(saved.server, "smtp.example.test");
  EXPECT_EQ(saved.password, "typed secret");
  EXPECT_EQ(saved.port, 465);
  EXPECT_EQ(saved.ssl, 1);

  const std::string before = testnet::readFile(ini());
  t = rt::start([](const rt::ThreadParameters&) { tq::mail::MailParameters(); });
  driver.settle();
  w = driver.window("Send Email Parameters for this workstation");
  // The saved password is shown opened in the password field.
  EXPECT_EQ(driver.read(w, tq::mail::MP_PASSWORD), "typed secret");
  driver.chooseValue(w, tq::mail::MP_METHOD, "SMTP");  // the server is typed where it shows
  driver.type(w, tq::mail::MP_SERVER, "other.example.test");
  driver.press(w, tq::mail::MP_CANCEL);
  ASSERT_TRUE(rt::waitThread(t));
  // After Cancel the file is byte for byte what it was, although a field was changed.
  EXPECT_EQ(testnet::readFile(ini()), before);
}

}  // namespace
