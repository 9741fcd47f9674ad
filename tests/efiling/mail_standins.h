#pragma once
// Loopback mail servers for the e-mail tests: the SMTP capture (a Python
// aiosmtpd server writing each accepted message to a folder) and a POP3
// mailbox served from memory, whose deletions take effect at QUIT.
#include <openssl/ssl.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testnet {
class TcpServer;
}

struct CapturedMail {
  std::string from;
  std::vector<std::string> rcpt;
  std::string data;  // the message as sent
};

class SmtpCapture {
 public:
  explicit SmtpCapture(const std::string& folder);
  ~SmtpCapture();
  int port() const { return port_; }
  std::vector<CapturedMail> messages() const;

 private:
  std::string folder_;
  int port_ = 0;
  int pid_ = -1;
  int stdinFd_ = -1;
};

class Pop3StandIn {
 public:
  // `tls`: the connection is encrypted from the start (POP3S).
  explicit Pop3StandIn(SSL_CTX* tls = nullptr);
  ~Pop3StandIn();
  int port() const;
  void deliver(const std::string& raw);
  std::vector<std::string> mailbox() const;
  // Last USER / PASS seen.
  std::string user() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> mailbox_;
  std::string user_;
  std::unique_ptr<testnet::TcpServer> server_;
};

// A raw message with CR LF line ends.
std::string rawMail(const std::string& from, const std::string& to, const std::string& subject,
                    const std::string& text);
