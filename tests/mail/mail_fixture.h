#pragma once
// The mail programs' tests: a scratch settings folder with a hand-off folder
// in it, hand-offs written as a sender writes them, mailout's run on a thread
// of its own, the SMTP server of the tests (STARTTLS and a login, started
// from Python's aiosmtpd) and a hand-made SMTP dialogue for loopback servers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../net/loopback_server.h"
#include "../net/scratch.h"
#include "mail/mail_settings.h"
#include "runtime/core/message.h"

struct HandOff {
  std::string from = "ignored@sender.test", to = "client@example.test", subject = "Accounts",
              text = "Please find the accounts attached.";
  uint8_t dontShow = 0;
  std::vector<std::pair<std::string, std::string>> attachments;  // path, display name
};

class MailoutTest : public ::testing::Test {
 protected:
  void SetUp() override;
  std::string handOffFolder() const { return scratch_.folder() + "/handoff"; }
  const testnet::Scratch& scratch() const { return scratch_; }
  // Writes the two hand-off files; returns the identifier.
  std::string writeHandOff(const HandOff& h, const std::string& id = "20261217_10203040");
  // Runs mailout's MAIN with these arguments on a thread; its exit code.
  int runMailout(const std::vector<std::string>& arguments);
  // Starts it without waiting; the thread's number.
  int startMailout(const std::vector<std::string>& arguments, int& exitCode);
  // The texts of the messages shown since the last run began.
  std::vector<std::string> messages() const;
  // SMTP settings aimed at a loopback server.
  tq::mail::MailSettings smtpTo(int port, uint8_t ssl, const std::string& user = "");
  // Files left in the hand-off folder, by name.
  std::vector<std::string> leftInHandOff() const;
  void trust(const std::string& certFile);

 private:
  testnet::Scratch scratch_;
};

// The tests' SMTP server: STARTTLS offered and required, a login required
// over TLS (user "mailer", password "s3cret pw").
class StartTlsServer {
 public:
  StartTlsServer(const std::string& folder, const std::string& certFile, const std::string& keyFile);
  ~StartTlsServer();
  int port() const { return port_; }
  struct Received {
    std::string from;
    std::vector<std::string> rcpt;
    std::string data;
  };
  std::vector<Received> messages() const;
  std::vector<std::string> logins() const;  // "user password" of each login

 private:
  std::string folder_;
  int port_ = 0, pid_ = -1, stdinFd_ = -1;
};

// Writes the private key of a TLS identity's context as PEM.
void writePrivateKey(void* sslContext, const std::string& path);

// What a hand-made SMTP server does.
enum class Dialogue { Accept, RejectRecipient, NoStartTls };

// One SMTP conversation on `c`: the commands seen go to `commands` and the
// message to `data` (both may be null).
void smtpDialogue(testnet::Conn& c, Dialogue d, std::vector<std::string>* commands, std::string* data);

// The attachments of a MIME message: file name and decoded bytes, in order.
std::vector<std::pair<std::string, std::string>> attachmentsOf(const std::string& message);
// The value of a header line of the message's head; blank when missing.
std::string headerOf(const std::string& message, const std::string& name);
