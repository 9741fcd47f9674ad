// The e-filing mail steps and TLS: with the presenter's "Use SSL" off the
// connection still moves to TLS when the server offers it; a login that goes
// in clear, or one kept back, is said in the communications log.
#include <gtest/gtest.h>

#include "../net/mail_test_servers.h"
#include "../net/tls_identity.h"
#include "dictionary/globals/glo.h"
#include "efiling_fixture.h"
#include "main/efiling/receive_email.h"
#include "main/efiling/send_email.h"
#include "runtime/core/ini.h"

namespace {

using testnet::MailTestServer;
using testnet::SeenLogin;
using testnet::TlsOffer;

// The fixture turns workstation e-mail on and, before each test, makes a fresh TLS identity in the
// test folder for the mail test servers.
class MailTlsLog : public EfilingTest {
 protected:
  void SetUp() override {
    EfilingTest::SetUp();
    GLO::WORKSTATIONCANEMAIL = 1;
    identity = std::make_unique<testnet::TlsIdentity>(folder() + "/mail.pem");
    // The identity's certificate file is written to tessalon.ini as the "Downloads" / "CA File"
    // setting, so the mail steps look up that certificate while these tests run.
    rt::putIni("Downloads", "CA File", identity->certFile(), "tessalon.ini");
  }
  std::unique_ptr<testnet::TlsIdentity> identity;
};

// Both steps must log this exact tail. Each check puts its own step heading before it, "(Receive
// Email) ... Presenter ID P: " or "(Send Email) ... Hello: ".
const std::string kClear =
    "the server offers no encrypted connection, so the user name and password were sent unencrypted, as the "
    "presenter's settings choose (SSL off).";

TEST_F(MailTlsLog, TheLogSaysWhenAPasswordWentInClearOrWasKeptBack) {
  // Each case gives what the server does about TLS and what must follow. Offered: the login goes
  // over TLS and no warning is logged. None: the login goes in clear and kClear is logged.
  // OfferedThenRefused: no login reaches the server, a kept-back message is logged, and both calls
  // return 0 instead of 1.
  struct Case {
    TlsOffer offer;
    bool overTls, inClear, keptBack;
  } cases[] = {
      {TlsOffer::Offered, true, false, false},
      {TlsOffer::None, false, true, false},
      {TlsOffer::OfferedThenRefused, false, false, true},
  };
  for (const Case& c : cases) {
    MailTestServer pop3(MailTestServer::Protocol::Pop3, c.offer, identity->context());
    // Cleared per case so the "secret" check at the end sees only this case's output.
    GLO::SENDRECEIVELOG.clear();
    EXPECT_EQ(tq::ReceiveEfileEmails("P", "csq", "pop-secret", "127.0.0.1", pop3.port(), 0), c.keptBack ? 0 : 1);
    std::string log = GLO::RECEIVEEMAILLOG.str();
    EXPECT_EQ(log.find("(Receive Email) Companies House Presenter ID P: " + kClear) != std::string::npos, c.inClear)
        << log;
    EXPECT_EQ(log.find("so the user name and password were not sent.") != std::string::npos, c.keptBack) << log;
    // When the login is kept back, the server must have recorded no user name or password at all.
    const std::vector<SeenLogin> none;
    // Otherwise exactly one login arrives, with the credentials passed in and with its TLS flag
    // equal to the case's overTls.
    EXPECT_EQ(pop3.logins(), c.keptBack ? none : std::vector<SeenLogin>({{"csq", "pop-secret", c.overTls}}));

    // A new SMTP server with the same TLS offer repeats the checks for the send step.
    MailTestServer smtp(MailTestServer::Protocol::Smtp, c.offer, identity->context());
    EXPECT_EQ(tq::SendEfileEmail(int16_t(smtp.port()), 0, "sender", "smtp-secret", "127.0.0.1", "csq@example.test",
                                 "client@example.test", "", "Hello", "text", ""),
              c.keptBack ? 0 : 1);
    log = GLO::MAILOUTLOG.str();
    EXPECT_EQ(log.find("(Send Email) Companies House Hello: " + kClear) != std::string::npos, c.inClear) << log;
    // The send step words its kept-back message differently from the receive step's "were not
    // sent" line.
    EXPECT_EQ(log.find("(Send Email) Companies House Hello: The server did not complete the encrypted connection") !=
                  std::string::npos,
              c.keptBack)
        << log;
    EXPECT_EQ(smtp.logins(), c.keptBack ? none : std::vector<SeenLogin>({{"sender", "smtp-secret", c.overTls}}));
    // Neither the POP3 nor the SMTP password may reach the shared send/receive log in any case.
    EXPECT_EQ(GLO::SENDRECEIVELOG.str().find("secret"), std::string::npos);
    // Both mail logs are emptied at the end of each case, so the next case's find() calls cannot
    // match lines left from an earlier one.
    GLO::MAILOUTLOG.clear();
    GLO::RECEIVEEMAILLOG.clear();
  }
}

}  // namespace
