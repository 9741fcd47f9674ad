// The mail transport's move to TLS: the login waits for TLS whenever the
// server offers it, goes over a plain connection only when the settings
// choose one and the server offers no TLS, and never after an offered upgrade
// was refused. An attachment that cannot be read is named before anything is
// sent.
#include <gtest/gtest.h>

#include "mail_test_servers.h"
#include "runtime/net/mail.h"
#include "scratch.h"
#include "tls_identity.h"

namespace {

using testnet::MailTestServer;
using testnet::SeenLogin;
using testnet::TlsOffer;

// Expected when the server offers no TLS and the settings forbid a plain login; errors are
// compared by their start only.
const char* const kNoTls = "The server offers no encrypted connection, so the user name and password were not sent.";

// One combination of the server's TLS offer and the plain-login setting, with what the server
// should have received and what the result should report.
struct Case {
  TlsOffer offer;
  bool plainAllowed;
  std::vector<SeenLogin> logins;  // what the server was given
  bool plainLogin;                // the result says the login went in clear
  std::string error;              // the start of the error; blank: sent
};

// Each offer with plain logins forbidden and then allowed: an offered upgrade is used either way,
// no offer logs in clear only when allowed, and a refused upgrade stops the login in both cases.
const Case kCases[] = {
    {TlsOffer::Offered, false, {{"clerk", "s3cret!", true}}, false, ""},
    {TlsOffer::Offered, true, {{"clerk", "s3cret!", true}}, false, ""},
    {TlsOffer::None, false, {}, false, kNoTls},
    {TlsOffer::None, true, {{"clerk", "s3cret!", false}}, true, ""},
    {TlsOffer::OfferedThenRefused, false, {}, false, "The server did not complete the encrypted connection it offers"},
    {TlsOffer::OfferedThenRefused, true, {}, false, "The server did not complete the encrypted connection it offers"},
};

std::string describe(const Case& c) {
  // Indexed by the enum's value, so the names follow the order None, Offered, OfferedThenRefused.
  const char* offers[] = {"no TLS", "TLS", "TLS refused"};
  return std::string(offers[int(c.offer)]) + (c.plainAllowed ? ", plain allowed" : "");
}

class MailTls : public ::testing::Test {
 protected:
  // The settings file is written in the scratch folder, which Scratch makes the settings folder.
  void SetUp() override {
    // The stand-ins' certificate is trusted by the workstation's settings.
    testnet::writeFile(dir.path("tessalon.ini"), "[Downloads]\r\nCA File=" + identity.certFile() + "\r\n");
  }
  // Every case uses the same account; only the port and the plain-login setting change.
  rt::net::MailServer server(int port, bool plainAllowed) const {
    rt::net::MailServer s;
    s.host = "127.0.0.1";
    s.port = port;
    s.user = "clerk";
    s.password = "s3cret!";
    s.plainLoginAllowed = plainAllowed;
    return s;
  }
  testnet::Scratch dir;
  // Declared after dir, so it is made once the scratch folder exists and destroyed before that
  // folder is removed.
  testnet::TlsIdentity identity{dir.path("mail.pem")};
};

rt::net::OutgoingMail message() {
  rt::net::OutgoingMail m;
  m.from = "office@example.test";
  m.to = {"client@example.test"};
  m.subject = "Hello";
  m.text = "text";
  return m;
}

TEST_F(MailTls, Pop3LogsInOverTlsWheneverTheServerOffersIt) {
  for (const Case& c : kCases) {
    // A new server per case, so its records of commands and logins start empty.
    MailTestServer pop3(MailTestServer::Protocol::Pop3, c.offer, identity.context());
    std::vector<size_t> numbers;
    rt::net::MailResult r;
    {
      // The session lives in its own block, so it is destroyed before the server's records are
      // checked.
      rt::net::Pop3Session session(server(pop3.port(), c.plainAllowed));
      r = session.list(numbers);
    }
    EXPECT_EQ(r.ok, c.error.empty()) << describe(c) << ": " << r.error;
    // Compared as a prefix; an empty expected error matches any error text, while the check above
    // requires success.
    EXPECT_EQ(r.error.substr(0, c.error.size()), c.error) << describe(c);
    EXPECT_EQ(r.plainLogin, c.plainLogin) << describe(c);
    EXPECT_EQ(pop3.logins(), c.logins) << describe(c);
    // With TLS offered, STLS must come right after CAPA, before any USER sends the name.
    if (c.offer == TlsOffer::Offered) {
      const auto commands = pop3.commands();
      ASSERT_GE(commands.size(), 3u) << describe(c);
      EXPECT_EQ(commands[0], "CAPA") << describe(c);
      EXPECT_EQ(commands[1], "STLS") << describe(c);  // before USER
    }
  }
}

TEST_F(MailTls, SmtpSendsNoPasswordWithoutTlsUnlessTheSettingsChooseAPlainConnection) {
  for (const Case& c : kCases) {
    MailTestServer smtp(MailTestServer::Protocol::Smtp, c.offer, identity.context());
    const rt::net::MailResult r = rt::net::sendMail(server(smtp.port(), c.plainAllowed), message());
    EXPECT_EQ(r.ok, c.error.empty()) << describe(c) << ": " << r.error;
    EXPECT_EQ(r.error.substr(0, c.error.size()), c.error) << describe(c);
    EXPECT_EQ(r.plainLogin, c.plainLogin) << describe(c);
    EXPECT_EQ(smtp.logins(), c.logins) << describe(c);
    const auto commands = smtp.commands();
    // A message was delivered if DATA arrived, over a plain or a TLS connection.
    const bool delivered = std::find(commands.begin(), commands.end(), "DATA") != commands.end() ||
                           std::find(commands.begin(), commands.end(), "DATA/tls") != commands.end();
    EXPECT_EQ(delivered, c.error.empty()) << describe(c);
  }
}

TEST_F(MailTls, AnAttachmentThatCannotBeReadIsNamedAndNothingIsSent) {
  // TLS is offered and plain logins are forbidden, so the final good send goes over TLS.
  MailTestServer smtp(MailTestServer::Protocol::Smtp, TlsOffer::Offered, identity.context());
  rt::net::OutgoingMail m = message();
  testnet::writeFile(dir.path("here.pdf"), "%PDF");
  m.attachments = {dir.path("here.pdf"), dir.path("missing.pdf")};
  rt::net::MailResult r = rt::net::sendMail(server(smtp.port(), false), m);
  EXPECT_FALSE(r.ok);
  // The missing attachment is named even though the one before it can be read.
  EXPECT_EQ(r.error, "The attachment " + dir.path("missing.pdf") + " could not be read: No such file or directory.");
  m.attachments = {dir.folder()};
  r = rt::net::sendMail(server(smtp.port(), false), m);
  EXPECT_EQ(r.error, "The attachment " + dir.folder() + " is not a file.");
  // Neither failed send opened a connection: attachments are checked before anything is sent.
  EXPECT_EQ(smtp.connections(), 0);
  m.attachments = {dir.path("here.pdf")};
  r = rt::net::sendMail(server(smtp.port(), false), m);
  // Once every attachment can be read, the same server accepts the message.
  EXPECT_TRUE(r.ok) << r.error;
}

}  // namespace
