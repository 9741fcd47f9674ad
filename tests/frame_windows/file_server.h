#pragma once
// A loopback HTTP server that serves a set of files by path (404 for the
// rest) and counts the requests of each path.
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace testnet {
class TcpServer;
}

class FileServer {
 public:
  FileServer();
  ~FileServer();
  void put(const std::string& path, std::string body);
  std::string base() const;  // "http://127.0.0.1:<port>"
  int requests(const std::string& path) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> files_;
  std::map<std::string, int> counts_;
  std::unique_ptr<testnet::TcpServer> server_;
};
