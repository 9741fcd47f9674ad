// mailout: refusals of a hand-off, sending by SMTP (STARTTLS with a login,
// TLS from the first byte, refusals, silence), the recipient prompt, the
// hand-over to the desktop's mail program, and what is left afterwards.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "../net/tls_identity.h"
#include "mail/mailout_rules.h"
#include "mail/send_window_controls.h"
#include "mail/to_address_controls.h"
#include "mail_fixture.h"
#include "runtime/core/thread.h"
#include "runtime/core/event.h"
#include "runtime/ui/test_driver.h"

namespace fs = std::filesystem;
using testnet::readFile;
using testnet::writeFile;

namespace {

const std::string kId = "20261217_10203040";

std::vector<std::string> handOffFiles(const std::string& id) {
  return {"Email_att_" + id + ".tps", "Email_msg_" + id + ".tps"};
}

// Each case runs mailout and needs exit code 1 and exactly one error message beginning with the
// expected text. Beginning is checked with rfind(text, 0) == 0. The broken file's message goes on
// with the reader's own error text, so only its start is fixed. No arguments, a missing
// identifier, a blank folder, and identifiers that are path parts or 21 characters long are all
// refused with kNoLocation.
TEST_F(MailoutTest, AHandOffThatCannotBeReadIsRefusedWithExitCodeOne) {
  writeFile(handOffFolder() + "/Email_msg_broken.tps", "not a data file at all, just text");
  writeFile(scratch().folder() + "/Email_msg_x.tps", "outside");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{}, tq::mail::kNoLocation},
      {{handOffFolder()}, tq::mail::kNoLocation},
      {{"", kId}, tq::mail::kNoLocation},
      {{handOffFolder(), "../x"}, tq::mail::kNoLocation},
      {{handOffFolder(), "/etc/passwd"}, tq::mail::kNoLocation},
      {{handOffFolder(), "123456789012345678901"}, tq::mail::kNoLocation},
      {{handOffFolder(), kId}, "File " + handOffFolder() + "/Email_msg_" + kId + ".tps could not be found.||The email has not been sent."},
      {{handOffFolder(), "broken"}, "There was a problem reading " + handOffFolder() + "/Email_msg_broken.tps.|Error: "},
  };
  // messages() only holds what was shown since the latest run began, so each case sees its own
  // single message.
  for (auto& c : cases) {
    EXPECT_EQ(runMailout(c.args), 1) << c.message;
    ASSERT_EQ(messages().size(), 1u) << c.message;
    EXPECT_EQ(messages()[0].rfind(c.message, 0), 0u) << messages()[0];
    EXPECT_EQ(rt::headless::shownMessages()[0].title, "Error");
  }
  EXPECT_TRUE(fs::exists(handOffFolder() + "/Email_msg_broken.tps"));
  EXPECT_EQ(readFile(scratch().folder() + "/Email_msg_x.tps"), "outside");
}

// StartTlsServer takes a certificate file and a key file, so the identity's key is written out
// first. The certificate is trusted so that mailout accepts the upgraded connection.
TEST_F(MailoutTest, SmtpWithStartTlsLogsInAndSendsTheMessageWithItsAttachments) {
  testnet::TlsIdentity identity(scratch().path("server.pem"));
  writePrivateKey(identity.context(), scratch().path("server.key"));
  trust(identity.certFile());
  StartTlsServer server(scratch().path("received"), identity.certFile(), scratch().path("server.key"));
  auto s = smtpTo(server.port(), 0, "mailer");
  s.bcc = "archive@practice.test";
  s.replyTo = "replies@practice.test";
  ASSERT_TRUE(tq::mail::saveMailSettings(s));
  // A binary file, and one whose display name tries to climb out of the folder.
  std::string binary;
  // 7 is odd, so i * 7 % 256 goes through every byte value, NUL, CR and LF among them, before it
  // repeats. For example, i = 37 gives 259 % 256 = 3. This makes the attachment encoding carry
  // arbitrary binary bytes.
  for (int i = 0; i < 3000; ++i) binary += char(i * 7 % 256);
  writeFile(scratch().path("accounts.bin"), binary);
  writeFile(scratch().path("notes.txt"), "notes\r\n");
  writeFile(scratch().path("victim.txt"), "keep");
  HandOff h;
  h.attachments = {{scratch().path("accounts.bin"), "Accounts 2026.pdf"}, {scratch().path("notes.txt"), "../victim.txt"}};
  writeHandOff(h);

  EXPECT_EQ(runMailout({handOffFolder(), kId}), 0);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0],
            "The following email has been successfully sent:|To: client@example.test|BCC: archive@practice.test|"
            "Subject: Accounts");
  EXPECT_EQ(server.logins(), std::vector<std::string>{"mailer s3cret pw"});
  auto got = server.messages();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].from, "office@practice.test");
  // The BCC address is an envelope recipient after the To address, yet no header or body line of
  // the data holds it.
  EXPECT_EQ(got[0].rcpt, (std::vector<std::string>{"client@example.test", "archive@practice.test"}));
  // The From line is senderLine of the settings' sender name and address, with no blank before
  // '<'.
  EXPECT_EQ(headerOf(got[0].data, "From"), "The Practice<office@practice.test>");
  EXPECT_EQ(headerOf(got[0].data, "Reply-To"), "replies@practice.test");
  EXPECT_EQ(headerOf(got[0].data, "Subject"), "Accounts");
  EXPECT_EQ(headerOf(got[0].data, "Bcc"), "");
  EXPECT_EQ(got[0].data.find("archive@practice.test"), std::string::npos);
  auto files = attachmentsOf(got[0].data);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0], std::make_pair(std::string("Accounts 2026.pdf"), binary));
  EXPECT_EQ(files[1], std::make_pair(std::string("victim.txt"), std::string("notes\r\n")));
  // The hand-off and the copies are gone; the attached files and their neighbours stay.
  EXPECT_TRUE(leftInHandOff().empty());
  EXPECT_EQ(readFile(scratch().path("victim.txt")), "keep");
  EXPECT_EQ(readFile(scratch().path("accounts.bin")), binary);
}

TEST_F(MailoutTest, LoopbackServersGiveTheirOutcomeAndTheHandOffIsDeletedEitherWay) {
  testnet::TlsIdentity identity(scratch().path("server.pem"));
  std::string lastData;
  std::vector<std::string> commands;
  std::mutex seen;
  auto handler = [&](Dialogue d) {
    return [&, d](testnet::Conn& c) {
      std::vector<std::string> mine;
      std::string data;
      smtpDialogue(c, d, &mine, &data);
      // The lock serialises the writes to the shared results from the server's connection
      // handlers.
      std::lock_guard lock(seen);
      commands = mine;
      lastData = data;
    };
  };
  // Only this server gets the identity's context, so it speaks TLS from the first byte. The other
  // two speak plain SMTP.
  testnet::TcpServer implicitTls(handler(Dialogue::Accept), identity.context());
  testnet::TcpServer rejecting(handler(Dialogue::RejectRecipient));
  testnet::TcpServer plainOnly(handler(Dialogue::NoStartTls));
  struct Case {
    const char* name;
    int port;
    uint8_t ssl;
    std::string user;
    bool trusted;
    // Failures all begin "Email: <subject> - " followed by the reason.
    std::string message;  // the start of the one message shown
  } cases[] = {
      {"TLS from the first byte", implicitTls.port(), 1, "", true, "The following email has been successfully sent:"},
      {"untrusted certificate", implicitTls.port(), 1, "", false, "Email: Accounts - "},
      {"recipient refused", rejecting.port(), 0, "", true, "Email: Accounts - "},
      {"login without TLS", plainOnly.port(), 0, "mailer", true,
       "Email: Accounts - The server offers no encrypted connection, so the user name and password were not sent."},
  };
  // trust("") trusts no certificate, so the implicit TLS server's certificate is refused. trust is
  // reset on each pass because the previous case may have changed it.
  for (auto& c : cases) {
    if (c.trusted) trust(identity.certFile());
    else trust("");
    ASSERT_TRUE(tq::mail::saveMailSettings(smtpTo(c.port, c.ssl, c.user)));
    writeHandOff(HandOff{});
    // Exit code 0 holds whatever the outcome. Only a hand-off that cannot be read at all gives 1.
    EXPECT_EQ(runMailout({handOffFolder(), kId}), 0) << c.name;
    ASSERT_EQ(messages().size(), 1u) << c.name;
    EXPECT_EQ(messages()[0].rfind(c.message, 0), 0u) << c.name << ": " << messages()[0];
    EXPECT_TRUE(leftInHandOff().empty()) << c.name;
  }
  // The password never crossed the plain connection.
  for (auto& line : commands) EXPECT_EQ(line.rfind("AUTH", 0), std::string::npos) << line;

  // A subject that would add a header line of its own never leaves.
  trust(identity.certFile());
  ASSERT_TRUE(tq::mail::saveMailSettings(smtpTo(implicitTls.port(), 1)));
  HandOff h;
  // CR and LF each show as a blank in the message, giving "Accounts  Bcc:" with two blanks.
  h.subject = "Accounts\r\nBcc: spy@elsewhere.test";
  writeHandOff(h);
  const int before = implicitTls.connections();
  EXPECT_EQ(runMailout({handOffFolder(), kId}), 0);
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "Email: Accounts  Bcc: spy@elsewhere.test - An address or the subject holds a line break."});
  EXPECT_EQ(implicitTls.connections(), before);
  EXPECT_TRUE(leftInHandOff().empty());

  // An attachment that is not there is named, and nothing goes to the server.
  HandOff missing;
  // The message ends with the system's text for the failed open.
  missing.attachments = {{scratch().path("gone.pdf"), "Accounts.pdf"}};
  writeHandOff(missing);
  EXPECT_EQ(runMailout({handOffFolder(), kId}), 0);
  EXPECT_EQ(messages(), std::vector<std::string>{"Email: Accounts - The attachment " + scratch().path("gone.pdf") +
                                                 " could not be read: No such file or directory."});
  EXPECT_EQ(implicitTls.connections(), before);
  EXPECT_TRUE(leftInHandOff().empty());
}

TEST_F(MailoutTest, CancelWhileTheServerIsSilentTellsTheUserAndStillCleansUp) {
  // The handler reaches its server through self. self is set just after construction, as the
  // lambda cannot name the object being built. waitStop keeps the connection open and silent until
  // the server stops.
  testnet::TcpServer* self = nullptr;
  testnet::TcpServer silent([&self](testnet::Conn&) { self->waitStop(); });
  self = &silent;
  ASSERT_TRUE(tq::mail::saveMailSettings(smtpTo(silent.port(), 0)));
  writeFile(scratch().path("a.txt"), "a");
  HandOff h;
  // With a blank subject, the cancel text has an empty subject slot: "Email: " + "" + " **
  // Cancelled by user **".
  h.subject = "";
  h.attachments = {{scratch().path("a.txt"), "a.txt"}};
  writeHandOff(h);
  rt::ui::TestDriver driver;
  int exitCode = -1;
  // startMailout returns at once. exitCode is filled in when the thread ends.
  const int thread = startMailout({handOffFolder(), kId}, exitCode);
  // The worker that sends does not end while the server is silent: the wait
  // is for mailout's own thread, idle in its window.
  ASSERT_TRUE(rt::waitIdle({thread}));
  ASSERT_TRUE(driver.hasWindow("Sending Emails"));
  // Posting EVENT_ACCEPTED with SEND_CANCEL to the window acts as a press of its Cancel button.
  rt::post(thread, rt::Event{rt::EVENT_ACCEPTED, driver.window("Sending Emails"), tq::mail::SEND_CANCEL});
  driver.settle(std::chrono::seconds(20));  // the worker ends on the cancel, the message comes
  ASSERT_EQ(driver.pendingMessages().size(), 1u);
  EXPECT_EQ(driver.pendingMessages()[0].text, "Email:  ** Cancelled by user **");
  // The message waits until it is answered, and mailout's thread only ends after that.
  driver.answer("Email:  ** Cancelled by user **", rt::BUTTON_OK);
  ASSERT_TRUE(rt::waitThread(thread, std::chrono::seconds(20)));
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(leftInHandOff().empty());
  EXPECT_EQ(readFile(scratch().path("a.txt")), "a");
}

// In the first run, OK on an empty entry is refused with a message and the window stays. Cancel
// then ends with exit code 1 and keeps both hand-off files. In the second run, an address is typed
// and the message is sent.
TEST_F(MailoutTest, ABlankRecipientIsAskedForAndCancellingKeepsTheHandOff) {
  testnet::TcpServer server([](testnet::Conn& c) { smtpDialogue(c, Dialogue::Accept, nullptr, nullptr); });
  ASSERT_TRUE(tq::mail::saveMailSettings(smtpTo(server.port(), 0)));
  HandOff h;
  h.to = "";
  writeHandOff(h);
  {
    rt::ui::TestDriver driver;
    int exitCode = -1;
    const int thread = startMailout({handOffFolder(), kId}, exitCode);
    // Settling lets mailout's thread reach the recipient window before the driver looks for it.
    driver.settle();
    const int w = driver.window("Send Email To...");
    driver.press(w, tq::mail::TO_OK);
    driver.answer("You must enter an email address.", rt::BUTTON_OK);
    driver.press(w, tq::mail::TO_CANCEL);
    driver.answer("The email will not be sent.", rt::BUTTON_OK);
    ASSERT_TRUE(rt::waitThread(thread, std::chrono::seconds(20)));
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(leftInHandOff(), handOffFiles(kId));
  }
  {
    rt::ui::TestDriver driver;
    int exitCode = -1;
    // With the extra "/netall" argument the prompt appears in the same way, and the typed address
    // is the one used.
    const int thread = startMailout({handOffFolder(), kId, "/netall"}, exitCode);
    driver.settle();
    const int w = driver.window("Send Email To...");
    driver.type(w, tq::mail::TO_ENTRY, "typed@example.test");
    driver.press(w, tq::mail::TO_OK);
    driver.settle(std::chrono::seconds(20));  // the sending worker ends, the message comes
    ASSERT_EQ(driver.pendingMessages().size(), 1u);
    EXPECT_EQ(driver.pendingMessages()[0].text,
              "The following email has been successfully sent:|To: typed@example.test|Subject: Accounts");
    driver.answer(driver.pendingMessages()[0].text, rt::BUTTON_OK);
    ASSERT_TRUE(rt::waitThread(thread, std::chrono::seconds(20)));
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(leftInHandOff().empty());
  }
}

// The desktop's mail program is a stand-in on the search path that writes
// its arguments, one a line.
TEST_F(MailoutTest, TheMapiMethodHandsTheMessageToTheDesktopMailProgram) {
  // The script writes each argument it gets on a line of its own into the file that MAIL_ARGS
  // names. It overwrites that file on each run.
  const std::string bin = scratch().path("bin");
  fs::create_directories(bin);
  writeFile(bin + "/xdg-email", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$MAIL_ARGS\"\n");
  // owner_all includes execute, so the script can be run.
  fs::permissions(bin + "/xdg-email", fs::perms::owner_all);
  const char* oldPath = std::getenv("PATH");
  // scratch() gives a const reference, and setEnv is not const.
  testnet::Scratch& env = const_cast<testnet::Scratch&>(scratch());
  // bin goes first so that its xdg-email is found before any other. "/usr/bin:/bin" is used when
  // PATH is unset.
  env.setEnv("PATH", bin + ":" + (oldPath ? oldPath : "/usr/bin:/bin"));
  env.setEnv("MAIL_ARGS", scratch().path("args.txt"));
  writeFile(scratch().path("report.pdf"), "%PDF");
  struct Case {
    std::string to;
    uint8_t dontShow;
    std::string args;
    // The number of messages expected: one when dontShow is 0, none when it is 1.
    size_t messages;
  } cases[] = {
      {"client@example.test", 0,
       "--utf8\n--subject\nAccounts\n--body\nPlease find the accounts attached.\n--attach\n" +
           scratch().path("report.pdf") + "\nclient@example.test\n",
       1},
      // An address that would add fields to the mail link is left for the user to fill in.
      {"x@example.test?attach=/etc/passwd", 1,
       "--utf8\n--subject\nAccounts\n--body\nPlease find the accounts attached.\n--attach\n" +
           scratch().path("report.pdf") + "\n",
       0},
  };
  for (auto& c : cases) {
    HandOff h;
    h.to = c.to;
    h.dontShow = c.dontShow;
    h.attachments = {{scratch().path("report.pdf"), "Report.pdf"}};
    writeHandOff(h);
    EXPECT_EQ(runMailout({handOffFolder(), kId}), 0);
    // Each run rewrites args.txt, so each case compares only its own arguments.
    EXPECT_EQ(readFile(scratch().path("args.txt")), c.args);
    ASSERT_EQ(messages().size(), c.messages);
    if (c.messages) {
      EXPECT_EQ(rt::headless::shownMessages()[0].title, "Message sent to Outbox");
    }
    EXPECT_TRUE(leftInHandOff().empty());
    // The attached file is left alone, since the mail program is given its path.
    EXPECT_TRUE(fs::exists(scratch().path("report.pdf")));
  }
}

TEST(MailoutRules, NamesAndTexts) {
  using namespace tq::mail;
  // The folder is joined with one '/' whether or not it already ends in one.
  EXPECT_EQ(messageFileName("/srv/handoff", "X1"), "/srv/handoff/Email_msg_X1.tps");
  EXPECT_EQ(messageFileName("/srv/handoff/", "X1"), "/srv/handoff/Email_msg_X1.tps");
  EXPECT_EQ(attachmentFileName("/srv/handoff", "X1"), "/srv/handoff/Email_att_X1.tps");
  struct {
    const char* id;
    bool valid;
  } ids[] = {{"20261217_10203040", true}, {"a", true}, {"12345678901234567890", true},
             {"123456789012345678901", false}, {"", false}, {"..", false}, {"a/b", false}, {"a b", false}};
  // Up to 20 characters are accepted and 21 are refused. Empty, "..", '/' and a blank are also
  // refused.
  for (auto& c : ids) EXPECT_EQ(validIdentifier(c.id), c.valid) << c.id;
  struct {
    const char* name;
    const char* path;
    const char* plain;
  } names[] = {{"Accounts.pdf", "/x/y.pdf", "Accounts.pdf"},
               {"../../etc/passwd", "/x/y.pdf", "passwd"},
               {"C:\\Docs\\Report.pdf", "/x/y.pdf", "Report.pdf"},
               {"..", "/x/y.pdf", "y.pdf"},
               {"", "/x/y.pdf", "y.pdf"},
               {"dir/", "", "attachment"},
               {"a\nb.txt", "", "ab.txt"}};
  // The name keeps only its last part after '/' or '\' and loses line breaks. When nothing usable
  // is left, the path's file name is used, and "attachment" when both are empty.
  for (auto& c : names) EXPECT_EQ(plainAttachmentName(c.name, c.path), c.plain) << c.name;
  // Trailing blanks of the name are dropped, and no blank separates the name from '<'.
  EXPECT_EQ(senderLine("The Practice ", "o@p.test"), "The Practice<o@p.test>");
  EXPECT_EQ(senderLine("", "o@p.test"), "<o@p.test>");
  EXPECT_EQ(senderLine("", ""), "<>");
  // Port 0 means the default, 25. Any other port is kept.
  EXPECT_EQ(smtpPort(0), 25);
  EXPECT_EQ(smtpPort(2525), 2525);
  EXPECT_EQ(sentMessage("a@b", "", "S"), "The following email has been successfully sent:|To: a@b|Subject: S");
  // Recipients are split at ',' or ';'. A part holding <...> gives only the address inside, and
  // blanks around each part go.
  EXPECT_EQ(recipientList("a@b.test, Name <c@d.test>; e@f.test"),
            (std::vector<std::string>{"a@b.test", "c@d.test", "e@f.test"}));
}


}  // namespace
