#pragma once
// An HTTP/1.1 server for the download tests (plain or TLS) with fixed paths:
//   /file      200 with Content-Length and the body set in `fileBody`
//   /missing   404 Not Found
//   /nolength  200 without Content-Length, ended by closing the connection
//   /stall     200 announcing 100000 bytes, sends 10, then goes silent
//   /moved     302 to the address in `movedTo`
// Any other path answers 200 "path:" + the path. As a proxy it also takes
// absolute addresses ("GET http://host/x") and answers "proxied:" + address.
// Every request line and its headers are recorded.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "loopback_server.h"

namespace testnet {

class HttpTestServer {
 public:
  explicit HttpTestServer(SSL_CTX* tls = nullptr);
  int port() const { return server_->port(); }
  std::vector<std::string> requests() const;  // request line + "\n" + headers
  std::string fileBody = "hello from the test server\n";
  std::string movedTo;
  // Answers written as they stand for the paths given (set before requests).
  std::map<std::string, std::string> rawAnswers;
  std::set<std::string> holdOpen;  // raw-answer paths whose connection then stays open

 private:
  void handle(Conn& c);
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::unique_ptr<TcpServer> server_;
};

}  // namespace testnet
