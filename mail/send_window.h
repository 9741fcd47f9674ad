#pragma once
// EF_MAILOUT: mailout's SMTP send. The window "Sending Emails" stays open
// while the message travels on a worker thread; "Cancel" stops the transport.
// An error or a cancel is told here ("Email: <subject> - <error>", "Email:
// <subject> ** Cancelled by user **"); the result is 1 only when the server
// took the message.
#include <cstdint>
#include <string>
#include <vector>

namespace tq::mail {

struct SmtpSend {
  std::string username, password, server;
  long long port = 0;  // 0: 25
  std::string from, to, bcc, subject, text;
  std::vector<std::string> attachments;  // the copies to attach, named as the recipient sees them
  uint8_t ssl = 0;                       // 1: TLS from the first byte; 0: STARTTLS when offered
  std::string replyTo;
};

uint8_t EF_MAILOUT(const SmtpSend& p);

}  // namespace tq::mail
