#include "loopback_server.h"

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testnet {

int listenLoopback(int& port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  int one = 1;
  // Allows rebinding a local address still held by recently closed connections.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The zeroed port lets the system pick a free one, which getsockname then reads back.
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  listen(fd, 16);
  socklen_t len = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  port = ntohs(a.sin_port);
  return fd;
}

int acceptOne(int fd) { return accept(fd, nullptr, nullptr); }

// Only the session startTls made is freed here; one passed to the constructor belongs to the
// thread that created it.
Conn::~Conn() {
  if (own_) {
    SSL_shutdown(own_);
    SSL_free(own_);
  }
}

bool Conn::startTls(SSL_CTX* tls) {
  SSL* ssl = SSL_new(tls);
  SSL_set_fd(ssl, fd_);
  if (SSL_accept(ssl) <= 0) {
    SSL_free(ssl);
    return false;
  }
  buf_.clear();  // nothing typed before the handshake counts after it
  ssl_ = own_ = ssl;
  return true;
}

bool Conn::fill() {
  char b[4096];
  // A result of zero or less, from either path, means the peer closed or an error occurred.
  int n = ssl_ ? SSL_read(ssl_, b, sizeof b) : static_cast<int>(::read(fd_, b, sizeof b));
  if (n <= 0) return false;
  buf_.append(b, static_cast<size_t>(n));
  return true;
}

bool Conn::readLine(std::string& line) {
  for (;;) {
    auto nl = buf_.find('\n');
    if (nl != std::string::npos) {
      line = buf_.substr(0, nl);
      // Lines ending in CRLF lose the CR as well, so "USER x\r\n" gives "USER x".
      if (!line.empty() && line.back() == '\r') line.pop_back();
      buf_.erase(0, nl + 1);
      return true;
    }
    if (!fill()) return false;
  }
}

bool Conn::readBytes(size_t n, std::string& out) {
  while (buf_.size() < n)
    if (!fill()) return false;
  out = buf_.substr(0, n);
  buf_.erase(0, n);
  return true;
}

bool Conn::write(std::string_view data) {
  while (!data.empty()) {
    // Either call may write only part of the data; the loop sends the rest.
    int n = ssl_ ? SSL_write(ssl_, data.data(), static_cast<int>(data.size()))
                 : static_cast<int>(::send(fd_, data.data(), data.size(), MSG_NOSIGNAL));
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

TcpServer::TcpServer(Handler handler, SSL_CTX* tls) : handler_(std::move(handler)), tls_(tls) {
  // A client that gives up mid-answer (a cancelled transfer) closes its end; TLS
  // writes go through write(), so the broken pipe must not end the test program.
  std::signal(SIGPIPE, SIG_IGN);
  listenFd_ = listenLoopback(port_);
  acceptor_ = std::thread([this] { run(); });
}

void TcpServer::run() {
  for (;;) {
    int fd = accept(listenFd_, nullptr, nullptr);
    // The destructor's shutdown of the listening socket makes accept fail, which ends this loop.
    if (fd < 0 || stopping_) {
      if (fd >= 0) ::close(fd);
      return;
    }
    connections_++;
    // Both vectors are walked by the destructor, so they are changed only under the lock.
    std::lock_guard<std::mutex> lock(mutex_);
    clientFds_.push_back(fd);
    threads_.emplace_back([this, fd] {
      SSL* ssl = nullptr;
      if (tls_) {
        ssl = SSL_new(tls_);
        SSL_set_fd(ssl, fd);
        // On a failed handshake the thread ends at once; the fd stays in clientFds_ for the
        // destructor to close.
        if (SSL_accept(ssl) <= 0) {
          SSL_free(ssl);
          return;
        }
      }
      Conn c(fd, ssl);
      handler_(c);
      if (ssl) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
      }
      ::shutdown(fd, SHUT_RDWR);
    });
  }
}

void TcpServer::waitStop() {
  std::unique_lock<std::mutex> lock(mutex_);
  // The predicate covers a stop that came before the wait began as well as spurious wake-ups.
  stop_.wait(lock, [this] { return stopping_.load(); });
}

TcpServer::~TcpServer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    // Shutting the client sockets down wakes handlers blocked in reads, so their threads can be
    // joined below.
    for (int fd : clientFds_) ::shutdown(fd, SHUT_RDWR);
  }
  stop_.notify_all();
  ::shutdown(listenFd_, SHUT_RDWR);
  // The acceptor is joined first, so no thread is added to threads_ while they are being joined.
  acceptor_.join();
  ::close(listenFd_);
  for (auto& t : threads_) t.join();
  for (int fd : clientFds_) ::close(fd);
}

}  // namespace testnet
