#pragma once
// E-mail over libcurl: one message sent by SMTP (MIME with an optional file
// attachment; blind copies only in the envelope) and a POP3 session that lists,
// fetches and deletes messages. With `ssl` the connection is encrypted from
// the start; without it the connection moves to TLS whenever the server offers
// it (STARTTLS, STLS). The server's certificate and name are always checked.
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
  // Without `ssl`, no login goes out before the connection has moved to TLS.
  // A server that offers no TLS at all gets the user name and password over
  // the plain connection only with `plainLoginAllowed` (the user's settings
  // choose a connection without SSL); a server whose offered upgrade was
  // refused or failed never gets them.
  bool plainLoginAllowed = false;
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
  // The user name and password went over a plain connection (allowed, and
  // the server offered no TLS): for the caller to say so in its log.
  bool plainLogin = false;
};

MailResult sendMail(const MailServer& server, const OutgoingMail& mail, const std::atomic<bool>* cancel = nullptr);

// One POP3 session: a single connection kept open from the first command to
// close(); deletions become final only when close() ends the session. The
// result of the command that opened the connection tells whether the login
// went over a plain connection.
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
