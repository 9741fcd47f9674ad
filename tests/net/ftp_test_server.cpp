/*
 * An FTP server on loopback for tests: each accepted control connection runs handle, which reads
 * one command per line, answers with fixed replies, and serves RETR and STOR over a passive data
 * listener that PASV or EPSV opens. The file map, logins, command log, change log and login count
 * are shared by all connections under mutex_, and the accessors return copies for the test thread.
 * TLS exists only after offerTls: AUTH then upgrades the control connection, and PROT P makes
 * DataConn wrap each data connection. hold makes RETR wait until release, and SIZE and RETR report
 * a file only once the number of PASS commands has reached publishedAt_.
 */
#include "ftp_test_server.h"

#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testnet {

namespace {

// A data connection accepted after the 150 reply, in TLS when asked.
class DataConn {
 public:
  // Takes ownership of fd. If the TLS handshake fails, fd is closed and set to -1, so send and
  // receiveAll then do nothing.
  DataConn(int fd, SSL_CTX* tls) : fd_(fd) {
    if (!tls || fd < 0) return;
    ssl_ = SSL_new(tls);
    SSL_set_fd(ssl_, fd);
    if (SSL_accept(ssl_) <= 0) {
      SSL_free(ssl_);
      ssl_ = nullptr;
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~DataConn() {
    if (ssl_) {
      SSL_shutdown(ssl_);
      SSL_free(ssl_);
    }
    if (fd_ >= 0) ::close(fd_);
  }
  void send(const std::string& data) {
    if (ssl_) SSL_write(ssl_, data.data(), int(data.size()));
    else if (fd_ >= 0) ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
  }
  // Reads until the peer closes or an error occurs, which is how STOR learns the upload has ended.
  std::string receiveAll() {
    std::string content;
    char buf[4096];
    for (;;) {
      const long n = ssl_ ? SSL_read(ssl_, buf, sizeof buf) : fd_ >= 0 ? long(::recv(fd_, buf, sizeof buf, 0)) : 0;
      if (n <= 0) break;
      content.append(buf, size_t(n));
    }
    return content;
  }

 private:
  int fd_;
  SSL* ssl_ = nullptr;
};

}  // namespace

// publishedAtAttempt is the number of logins from which SIZE and RETR see the file. A value of 2,
// for example, hides it from the first session.
FtpTestServer::FtpTestServer(std::string path, std::string content, int publishedAtAttempt)
    : publishedAt_(publishedAtAttempt), server_(std::make_unique<TcpServer>([this](Conn& c) { handle(c); })) {
  files_[path] = std::move(content);
}

// With tree_ set, CWD succeeds only for folders that some stored path lies under. publishedAt_ of
// 1 makes the files visible after the first login.
FtpTestServer::FtpTestServer(std::map<std::string, std::string> files)
    : files_(std::move(files)), tree_(true), publishedAt_(1),
      server_(std::make_unique<TcpServer>([this](Conn& c) { handle(c); })) {}

std::map<std::string, std::string> FtpTestServer::files() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return files_;
}

std::vector<std::string> FtpTestServer::changes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return changes_;
}

// For example, "/X99" exists because "/X99/ABC123/COMPANY.EXP" starts with "/X99/". The check adds
// the slash itself so that "/X9" does not match.
bool FtpTestServer::folderExists(const std::string& folder) const {
  if (!tree_ || folder == "/") return true;
  std::string prefix = folder.back() == '/' ? folder : folder + "/";
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& [path, content] : files_)
    if (path.rfind(prefix, 0) == 0) return true;
  return false;
}

FtpTestServer::~FtpTestServer() {
  // Releases a held RETR first, so no handler is left waiting when the TcpServer is destroyed.
  release();
  server_.reset();
}

int FtpTestServer::attempts() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return attempts_;
}

std::vector<std::pair<std::string, std::string>> FtpTestServer::logins() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return logins_;
}

void FtpTestServer::offerTls(SSL_CTX* tls) {
  std::lock_guard<std::mutex> lock(mutex_);
  tls_ = tls;
}

std::vector<std::string> FtpTestServer::commands() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return commands_;
}

void FtpTestServer::hold() {
  std::lock_guard<std::mutex> lock(mutex_);
  holding_ = true;
}

void FtpTestServer::release() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    holding_ = false;
  }
  // The flag changes under the lock, so a RETR that checks it before waiting cannot miss this
  // notify.
  released_.notify_all();
}

void FtpTestServer::handle(Conn& c) {
  c.write("220 test server ready\r\n");
  std::string user, cwd = "/", line;
  int dataListen = -1;
  // tls_ is read once per connection, so offerTls must be called before the client connects.
  SSL_CTX* tls = nullptr;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    tls = tls_;
  }
  bool privateData = false;  // PROT P: data connections in TLS
  auto closeData = [&] {
    if (dataListen >= 0) ::close(dataListen);
    dataListen = -1;
  };
  while (c.readLine(line)) {
    auto sp = line.find(' ');
    // The command is uppercased and the argument kept as sent. cwd never ends in a slash except at
    // the root, so cwd "/X99/ABC123" with "COMPANY.EXP" gives "/X99/ABC123/COMPANY.EXP", while an
    // argument starting with "/" is used as is.
    std::string cmd = line.substr(0, sp), arg = sp == std::string::npos ? "" : line.substr(sp + 1);
    for (auto& ch : cmd) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    std::string full = arg.rfind('/', 0) == 0 ? arg : (cwd == "/" ? "/" : cwd + "/") + arg;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Every command is logged, with "/tls" added once the control connection is encrypted. The
      // tests check that marker.
      commands_.push_back(cmd + (c.secure() ? "/tls" : ""));
    }
    // AUTH is accepted only when TLS was offered and not yet started; otherwise it falls through
    // to 502. A failed handshake ends the session.
    if (cmd == "AUTH" && tls && !c.secure()) {
      c.write("234 go ahead\r\n");
      if (!c.startTls(tls)) break;
    } else if (cmd == "PBSZ" && c.secure()) {
      c.write("200 PBSZ=0\r\n");
    } else if (cmd == "PROT" && c.secure()) {
      privateData = arg == "P";
      c.write("200 protection set\r\n");
    } else if (cmd == "USER") {
      user = arg;
      c.write("331 password please\r\n");
    } else if (cmd == "PASS") {
      std::lock_guard<std::mutex> lock(mutex_);
      logins_.emplace_back(user, arg);
      ++attempts_;
      c.write("230 logged in\r\n");
    } else if (cmd == "PWD") {
      c.write("257 \"" + cwd + "\"\r\n");
    } else if (cmd == "CWD") {
      while (full.size() > 1 && full.back() == '/') full.pop_back();
      if (!folderExists(full)) {
        c.write("550 no such folder\r\n");
        continue;
      }
      cwd = full;
      c.write("250 ok\r\n");
    } else if (cmd == "DELE") {
      std::lock_guard<std::mutex> lock(mutex_);
      if (files_.erase(full) == 0) {
        c.write("550 no such file\r\n");
        continue;
      }
      changes_.push_back("DELE " + full);
      c.write("250 deleted\r\n");
    } else if (cmd == "STOR") {
      // Each transfer needs its own PASV or EPSV, because closeData drops the listener after one
      // use.
      if (dataListen < 0) {
        c.write("425 no data connection\r\n");
        continue;
      }
      int fd = acceptOne(dataListen);
      c.write("150 Ok to send data\r\n");
      // privateData, set by PROT P, decides whether the upload is read through TLS.
      std::string content = DataConn(fd, privateData ? tls : nullptr).receiveAll();
      closeData();
      {
        std::lock_guard<std::mutex> lock(mutex_);
        files_[full] = content;
        changes_.push_back("STOR " + full);
      }
      c.write("226 transfer complete\r\n");
    } else if (cmd == "TYPE") {
      c.write("200 type set\r\n");
    } else if (cmd == "EPSV" || cmd == "PASV") {
      // A new passive request replaces any listener not yet used.
      closeData();
      int port = 0;
      dataListen = listenLoopback(port);
      if (cmd == "EPSV")
        c.write("229 Entering Extended Passive Mode (|||" + std::to_string(port) + "|)\r\n");
      else
        c.write("227 Entering Passive Mode (127,0,0,1," + std::to_string(port / 256) + "," +
                std::to_string(port % 256) + ")\r\n");
    } else if (cmd == "SIZE") {
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = files_.find(full);
      if (it != files_.end() && attempts_ >= publishedAt_)
        c.write("213 " + std::to_string(it->second.size()) + "\r\n");
      else
        c.write("550 no such file\r\n");
    } else if (cmd == "RETR") {
      bool published;
      std::string content;
      bool found;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        // published is sampled before the wait. The file itself is looked up after release, so
        // changes made while held are seen.
        published = attempts_ >= publishedAt_;
        released_.wait(lock, [this] { return !holding_; });
        auto it = files_.find(full);
        found = it != files_.end();
        if (found) content = it->second;
      }
      // On refusal no data connection is accepted, and the listener stays open for a later
      // command.
      if (!found || !published || dataListen < 0) {
        c.write("550 no such file\r\n");
        continue;
      }
      int fd = acceptOne(dataListen);
      c.write("150 Opening BINARY mode data connection (" + std::to_string(content.size()) + " bytes)\r\n");
      DataConn(fd, privateData ? tls : nullptr).send(content);
      closeData();
      c.write("226 transfer complete\r\n");
    } else if (cmd == "QUIT") {
      c.write("221 bye\r\n");
      break;
    } else {
      // Also reached by AUTH when no TLS was offered, and by PBSZ or PROT on a plain connection.
      c.write("502 not implemented\r\n");
    }
  }
  // Closes a passive listener left open when the control connection ends.
  closeData();
}

}  // namespace testnet
