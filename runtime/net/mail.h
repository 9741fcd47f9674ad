#pragma once
// E-mail over libcurl: one message sent by SMTP (MIME with an optional file
// attachment; blind copies only in the envelope) and a POP3 session that lists,
// fetches and deletes messages. With `ssl` the connection is encrypted from
// the start; without it SMTP still moves to TLS when the server offers
// STARTTLS. The server's certificate and name are always checked.
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace rt::net {

struct MailServer {
  std::string host;
  int port = 0;  // 0: 25 for SMTP, 110 for POP3
  bool ssl = false;
  std::string user, password;
  // With a user name and no `ssl`: the plain connection must move to TLS
  // before the login, else the send stops and nothing of the login is sent.
  bool loginOnlyOverTls = false;
};

struct OutgoingMail {
  std::string from;                 // as shown: "Name" <address> or a bare address
  std::vector<std::string> to;      // addresses, shown in the To line
  std::vector<std::string> bcc;     // addresses, never shown in the message
  std::string subject, text;
  std::string attachmentPath;       // empty: a plain message
  std::vector<std::string> attachments;  // further files, each named by its own file name
  std::string replyTo;              // addresses for replies; blank: no Reply-To line
};

struct MailResult {
  bool ok = false;
  std::string error;  // the transport's error text; never holds the password
};

MailResult sendMail(const MailServer& server, const OutgoingMail& mail, const std::atomic<bool>* cancel = nullptr);

// One POP3 session: a single connection kept open from the first command to
// close(); deletions become final only when close() ends the session.
class Pop3Session {
 public:
  explicit Pop3Session(MailServer server, const std::atomic<bool>* cancel = nullptr);
  ~Pop3Session();
  Pop3Session(const Pop3Session&) = delete;
  Pop3Session& operator=(const Pop3Session&) = delete;

  // The numbers of the messages in the mailbox.
  MailResult list(std::vector<size_t>& numbers);
  MailResult retrieve(size_t number, std::string& raw);
  MailResult remove(size_t number);
  // Ends the session (QUIT), making deletions final.
  void close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt::net
