#pragma once
// A small FTP server for the tests: passive mode (EPSV and PASV), binary
// RETR of one file that is published only from a given attempt on (earlier
// logins see 550). It records the USER and PASS sent, and can hold a RETR
// before its data flow until released. Given a tree of files instead, it
// also knows its folders (CWD elsewhere is 550), deletes (DELE) and stores
// (STOR) files, and records those commands. Given a TLS context it takes
// AUTH TLS and moves the control and (after PROT P) the data connections to
// TLS; without one it refuses AUTH.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "loopback_server.h"

namespace testnet {

class FtpTestServer {
 public:
  FtpTestServer(std::string path, std::string content, int publishedAtAttempt = 1);
  // A tree: absolute path to content; its folders are the files' folders.
  explicit FtpTestServer(std::map<std::string, std::string> files);
  ~FtpTestServer();
  std::map<std::string, std::string> files() const;
  // "DELE /X/Y/FILE", "STOR /X/Y/FILE", in the order received.
  std::vector<std::string> changes() const;
  int port() const { return server_->port(); }
  int attempts() const;  // logins so far
  std::vector<std::pair<std::string, std::string>> logins() const;  // user, password
  // From now on AUTH TLS is taken with this context (which must outlive the server).
  void offerTls(SSL_CTX* tls);
  // Every command's name in the order received, "/tls" after those that came
  // over TLS: "AUTH", "USER/tls", ...
  std::vector<std::string> commands() const;
  // From now on RETR waits before answering until release() is called.
  void hold();
  void release();

 private:
  void handle(Conn& c);
  bool folderExists(const std::string& folder) const;
  std::map<std::string, std::string> files_;
  bool tree_ = false;
  std::vector<std::string> changes_;
  int publishedAt_;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool holding_ = false;
  int attempts_ = 0;
  std::vector<std::pair<std::string, std::string>> logins_;
  std::vector<std::string> commands_;
  SSL_CTX* tls_ = nullptr;
  std::unique_ptr<TcpServer> server_;
};

}  // namespace testnet
