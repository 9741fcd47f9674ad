#pragma once
// A small FTP server for the tests: passive mode (EPSV and PASV), binary
// RETR of one file that is published only from a given attempt on (earlier
// logins see 550). It records the USER and PASS sent, and can hold a RETR
// before its data flow until released.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "loopback_server.h"

namespace testnet {

class FtpTestServer {
 public:
  FtpTestServer(std::string path, std::string content, int publishedAtAttempt = 1);
  ~FtpTestServer();
  int port() const { return server_->port(); }
  int attempts() const;  // logins so far
  std::vector<std::pair<std::string, std::string>> logins() const;  // user, password
  // From now on RETR waits before answering until release() is called.
  void hold();
  void release();

 private:
  void handle(Conn& c);
  std::string path_, content_;
  int publishedAt_;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool holding_ = false;
  int attempts_ = 0;
  std::vector<std::pair<std::string, std::string>> logins_;
  std::unique_ptr<TcpServer> server_;
};

}  // namespace testnet
