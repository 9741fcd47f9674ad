/*
 * Answers one HTTP request per connection: reads the request line and the header lines up to the
 * blank one, records them under the mutex, then picks the answer from the request target. Raw
 * answers set by the test take precedence over the fixed paths, and absolute targets are answered
 * as a proxy would.
 */
#include "http_test_server.h"

namespace testnet {

// server_ is the last member, so it is destroyed first and its handler threads end before
// requests_ and mutex_ go.
HttpTestServer::HttpTestServer(SSL_CTX* tls)
    : server_(std::make_unique<TcpServer>([this](Conn& c) { handle(c); }, tls)) {}

std::vector<std::string> HttpTestServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

void HttpTestServer::handle(Conn& c) {
  std::string line, request;
  if (!c.readLine(line)) return;
  request = line;
  std::string header;
  while (c.readLine(header) && !header.empty()) request += "\n" + header;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(request);
  }
  // The target lies between the first and last spaces: "GET /file HTTP/1.1" gives sp1 3 and sp2 9,
  // so the target is "/file".
  auto sp1 = line.find(' '), sp2 = line.rfind(' ');
  std::string target = line.substr(sp1 + 1, sp2 - sp1 - 1);
  auto answer = [&](const std::string& status, const std::string& body) {
    c.write("HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body);
  };
  if (auto raw = rawAnswers.find(target); raw != rawAnswers.end()) {
    c.write(raw->second);
    // The handler's thread then waits until the server is destroyed, so the client sees the
    // connection stay open after the raw answer.
    if (holdOpen.count(target)) server_->waitStop();
  } else if (target.rfind("http://", 0) == 0) {
    answer("200 OK", "proxied:" + target);
  } else if (target == "/file") {
    answer("200 OK", fileBody);
  } else if (target == "/missing") {
    answer("404 Not Found", "<html>not here</html>");
  } else if (target == "/nolength") {
    c.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nbody without a length");
  } else if (target == "/moved") {
    c.write("HTTP/1.1 302 Found\r\nLocation: " + movedTo + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  } else if (target == "/stall") {
    c.write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n0123456789");
    // The other 99990 bytes never come; the thread waits until the server is destroyed.
    server_->waitStop();
  } else {
    answer("200 OK", "path:" + target);
  }
}

}  // namespace testnet
