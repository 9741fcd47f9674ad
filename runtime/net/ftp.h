#pragma once
// An FTP session: one control connection kept across commands, passive data
// connections, binary transfers. The control and data connections move to TLS
// (AUTH TLS) before the login; a server that refuses it gets the user name and
// password over the plain connection only when the account allows a plain
// login, and a server whose accepted TLS then fails never gets them. Each
// command completes or fails on its own; a failure leaves its text in error().
// The password goes to the library only; no command, error text or log
// carries it.
#include <memory>
#include <string>

namespace rt::net {

struct FtpAccount {
  std::string host;      // "name" or "name:port"
  std::string user, password;
  // The user's settings choose a plain connection: a server that refuses TLS
  // is logged in to without it.
  bool plainLoginAllowed = false;
  std::string caFile;    // extra trusted certificates (blank: the workstation's)
  long timeoutSeconds = 60;
};

class FtpSession {
 public:
  explicit FtpSession(FtpAccount account);
  ~FtpSession();
  FtpSession(const FtpSession&) = delete;
  FtpSession& operator=(const FtpSession&) = delete;

  // The folder the server starts in (the login's home).
  bool currentDir(std::string& folder);
  // Makes `folder` ("/A/B/", absolute) the current folder; fails when the
  // server has no such folder.
  bool changeDir(const std::string& folder);
  // The file `name` of the current folder into `localPath`, written under a
  // work name beside it and renamed once whole.
  bool getFile(const std::string& name, const std::string& localPath);
  bool putFile(const std::string& localPath, const std::string& name);
  bool deleteFile(const std::string& name);
  // Ends the session (QUIT).
  void quit();

  const std::string& error() const { return error_; }
  const std::string& folder() const { return folder_; }
  // The server refused TLS and the session logs in over a plain connection.
  bool plainLogin() const { return plain_; }

 private:
  struct Handle;
  bool perform(const std::string& url, const char* what);
  std::string url(const std::string& folder, const std::string& name) const;
  FtpAccount account_;
  std::unique_ptr<Handle> h_;
  std::string folder_ = "/";
  std::string error_;
  bool plain_ = false;
};

}  // namespace rt::net
