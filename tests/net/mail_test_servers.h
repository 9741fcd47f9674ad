#pragma once
// Small SMTP and POP3 servers for the transport's tests, each offering TLS on
// the plain connection (STARTTLS, STLS) or not, or offering it and then
// refusing it. They record every command's name ("/tls" after those that came
// over TLS) and the logins they were given; messages are accepted and dropped.
#include <openssl/ssl.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "loopback_server.h"

namespace testnet {

enum class TlsOffer { None, Offered, OfferedThenRefused };

struct SeenLogin {
  std::string user, password;
  bool overTls = false;
  bool operator==(const SeenLogin&) const = default;
};

class MailTestServer {
 public:
  enum class Protocol { Smtp, Pop3 };
  // `tls` (which must outlive the server) is used when the offer is taken up.
  MailTestServer(Protocol protocol, TlsOffer offer, SSL_CTX* tls);
  ~MailTestServer();
  int port() const { return server_->port(); }
  int connections() const { return server_->connections(); }
  std::vector<std::string> commands() const;
  std::vector<SeenLogin> logins() const;

 private:
  void smtp(Conn& c);
  void pop3(Conn& c);
  void note(const Conn& c, const std::string& command);
  void login(const Conn& c, const std::string& user, const std::string& password);
  TlsOffer offer_;
  SSL_CTX* tls_;
  mutable std::mutex mutex_;
  std::vector<std::string> commands_;
  std::vector<SeenLogin> logins_;
  std::unique_ptr<TcpServer> server_;
};

}  // namespace testnet
