#pragma once
// A TCP server on 127.0.0.1 for the tests: each connection is handled on a
// thread of its own by the handler given, in plain text or in TLS. Handlers
// that must hold a connection open wait with waitStop(); destroying the
// server releases them and closes every connection.
#include <openssl/ssl.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testnet {

class Conn {
 public:
  Conn(int fd, SSL* ssl) : fd_(fd), ssl_(ssl) {}
  ~Conn();
  Conn(const Conn&) = delete;
  Conn& operator=(const Conn&) = delete;
  bool readLine(std::string& line);  // without the line end; false at the end
  bool readBytes(size_t n, std::string& out);
  bool write(std::string_view data);
  int fd() const { return fd_; }
  // Moves the plain connection to TLS (STARTTLS and its kin); false when the
  // client's handshake fails.
  bool startTls(SSL_CTX* tls);
  bool secure() const { return ssl_ != nullptr; }

 private:
  bool fill();
  int fd_;
  SSL* ssl_;
  SSL* own_ = nullptr;  // the session startTls made
  std::string buf_;
};

class TcpServer {
 public:
  using Handler = std::function<void(Conn&)>;
  explicit TcpServer(Handler handler, SSL_CTX* tls = nullptr);
  ~TcpServer();
  int port() const { return port_; }
  // Blocks until the server is being destroyed.
  void waitStop();
  int connections() const { return connections_; }

 private:
  void run();
  Handler handler_;
  SSL_CTX* tls_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> connections_{0};
  std::mutex mutex_;
  std::condition_variable stop_;
  std::vector<int> clientFds_;
  std::vector<std::thread> threads_;
  std::thread acceptor_;
};

// A listening socket on 127.0.0.1 with a free port; returns the fd, sets port.
int listenLoopback(int& port);
// Accepts one connection on `fd`; -1 on failure.
int acceptOne(int fd);

}  // namespace testnet
