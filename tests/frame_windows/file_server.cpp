/*
 * Serves a map of paths to bodies over a loopback TCP server, one request per connection. Each
 * connection's handler reads the request line, skips headers up to the blank line, and takes the
 * path between the first and last spaces. It counts that path, misses included, and answers 200
 * with the stored body or 404 "not here", then closes. put and requests share files_ and counts_
 * with the handler under mutex_.
 */
#include "file_server.h"

#include "tests/net/loopback_server.h"

FileServer::FileServer() {
  server_ = std::make_unique<testnet::TcpServer>([this](testnet::Conn& c) {
    std::string line, header;
    if (!c.readLine(line)) return;
    while (c.readLine(header) && !header.empty()) {
    }
    // For "GET /info.tps HTTP/1.1" the path is "/info.tps"; a query string stays part of the path.
    auto sp1 = line.find(' '), sp2 = line.rfind(' ');
    std::string path = line.substr(sp1 + 1, sp2 - sp1 - 1);
    std::string status = "404 Not Found", body = "not here";
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ++counts_[path];
      auto it = files_.find(path);
      if (it != files_.end()) {
        status = "200 OK";
        body = it->second;
      }
    }
    c.write("HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body);
  });
}

FileServer::~FileServer() = default;

void FileServer::put(const std::string& path, std::string body) {
  std::lock_guard<std::mutex> lock(mutex_);
  files_[path] = std::move(body);
}

std::string FileServer::base() const { return "http://127.0.0.1:" + std::to_string(server_->port()); }

int FileServer::requests(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = counts_.find(path);
  return it == counts_.end() ? 0 : it->second;
}
