/*
 * Runs SMTP or POP3 conversations over TcpServer: after a greeting, each line's first word is
 * upper-cased, recorded (with "/tls" on a secure connection) and used to pick the answer. Logins
 * are decoded from SMTP AUTH PLAIN or gathered from POP3 USER then PASS, and stored under the
 * mutex with whether TLS was on. STARTTLS and STLS upgrade the connection only when the offer is
 * Offered; with OfferedThenRefused the capability is announced but the upgrade command gets an
 * error.
 */
#include "mail_test_servers.h"

#include <openssl/evp.h>

#include <algorithm>

namespace testnet {

namespace {

std::string upper(std::string s) {
  // Passing the char as unsigned char keeps bytes above 127 valid input for toupper.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}

std::string base64Decoded(const std::string& text) {
  // Decoding never yields more bytes than the text has characters, so this buffer is large enough.
  std::string out(text.size(), '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
  if (n < 0) return {};
  size_t padding = 0;
  // EVP_DecodeBlock counts padding as zero bytes in its length, so the trailing '=' signs are
  // subtracted: "YQ==" reports 3 bytes and is cut to the 1 byte "a".
  for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) ++padding;
  out.resize(size_t(n) - std::min(padding, size_t(n)));
  return out;
}

}  // namespace

MailTestServer::MailTestServer(Protocol protocol, TlsOffer offer, SSL_CTX* tls) : offer_(offer), tls_(tls) {
  server_ = std::make_unique<TcpServer>([this, protocol](Conn& c) {
    if (protocol == Protocol::Smtp) smtp(c);
    else pop3(c);
  });
}

// Stops the server first, joining its connection threads while the records they write still exist.
MailTestServer::~MailTestServer() { server_.reset(); }

std::vector<std::string> MailTestServer::commands() const {
  std::lock_guard lock(mutex_);
  return commands_;
}

std::vector<SeenLogin> MailTestServer::logins() const {
  std::lock_guard lock(mutex_);
  return logins_;
}

void MailTestServer::note(const Conn& c, const std::string& command) {
  std::lock_guard lock(mutex_);
  commands_.push_back(command + (c.secure() ? "/tls" : ""));
}

void MailTestServer::login(const Conn& c, const std::string& user, const std::string& password) {
  std::lock_guard lock(mutex_);
  logins_.push_back({user, password, c.secure()});
}

void MailTestServer::smtp(Conn& c) {
  c.write("220 stand-in ready\r\n");
  std::string line;
  while (c.readLine(line)) {
    // Without a space, find gives npos and the whole line is taken as the verb.
    const std::string verb = upper(line.substr(0, line.find(' ')));
    note(c, verb);
    if (verb == "EHLO") {
      // STARTTLS is announced only on a plain connection, so an EHLO repeated after the upgrade
      // leaves it out.
      const bool offer = offer_ != TlsOffer::None && !c.secure();
      c.write("250-stand-in\r\n" + std::string(offer ? "250-STARTTLS\r\n" : "") + "250 AUTH PLAIN\r\n");
    } else if (verb == "STARTTLS" && offer_ == TlsOffer::Offered && !c.secure()) {
      c.write("220 go ahead\r\n");
      // A failed handshake ends the conversation.
      if (!c.startTls(tls_)) return;
    } else if (verb == "STARTTLS") {
      c.write("454 TLS not available now\r\n");
    } else if (verb == "AUTH") {
      // 11 is the length of "AUTH PLAIN ", so what follows is the inline response; without one the
      // server asks for it with 334.
      std::string response = line.size() > 11 ? line.substr(11) : "";  // "AUTH PLAIN <response>"
      if (response.empty()) {
        c.write("334 \r\n");
        if (!c.readLine(response)) return;
      }
      const std::string plain = base64Decoded(response);  // authzid NUL user NUL password
      // The user lies between the first and second NUL and the password after the second; without
      // a second NUL the password is empty.
      const size_t a = plain.find('\0'), b = plain.find('\0', a + 1);
      login(c, plain.substr(a + 1, b - a - 1), b == std::string::npos ? "" : plain.substr(b + 1));
      c.write("235 accepted\r\n");
    } else if (verb == "MAIL" || verb == "RCPT" || verb == "RSET" || verb == "NOOP") {
      c.write("250 ok\r\n");
    } else if (verb == "DATA") {
      c.write("354 go on\r\n");
      // The message lines are read and dropped up to the lone ".".
      while (c.readLine(line) && line != ".") {
      }
      c.write("250 accepted\r\n");
    } else if (verb == "QUIT") {
      c.write("221 bye\r\n");
      return;
    } else {
      c.write("502 not implemented\r\n");
    }
  }
}

void MailTestServer::pop3(Conn& c) {
  c.write("+OK stand-in ready\r\n");
  std::string line, user;
  while (c.readLine(line)) {
    const std::string verb = upper(line.substr(0, line.find(' ')));
    // The argument is everything after the first space, or empty when there is none.
    const std::string arg = line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
    note(c, verb);
    if (verb == "CAPA") {
      const bool offer = offer_ != TlsOffer::None && !c.secure();
      c.write("+OK\r\n" + std::string(offer ? "STLS\r\n" : "") + "USER\r\n.\r\n");
    } else if (verb == "STLS" && offer_ == TlsOffer::Offered && !c.secure()) {
      c.write("+OK begin TLS\r\n");
      if (!c.startTls(tls_)) return;
    } else if (verb == "USER") {
      // Kept for the PASS that follows on the same connection, which records the pair.
      user = arg;
      c.write("+OK\r\n");
    } else if (verb == "PASS") {
      login(c, user, arg);
      c.write("+OK\r\n");
    } else if (verb == "LIST") {
      c.write("+OK\r\n.\r\n");
    } else if (verb == "QUIT") {
      c.write("+OK bye\r\n");
      return;
    } else {
      c.write("-ERR not now\r\n");
    }
  }
}

}  // namespace testnet
