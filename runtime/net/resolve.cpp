/*
 * Resolves a host with getaddrinfo for stream sockets of either family and returns, as text, the
 * first IPv4 address found, else the first IPv6 one. An empty name or a failed lookup gives a
 * blank string.
 */
#include "runtime/net/resolve.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

namespace rt::net {

std::string resolveHost(std::string_view host) {
  std::string name(host);
  if (name.empty()) return {};
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (getaddrinfo(name.c_str(), nullptr, &hints, &list) != 0 || !list) return {};
  std::string v4, v6;
  for (addrinfo* a = list; a; a = a->ai_next) {
    char buf[INET6_ADDRSTRLEN] = {};
    if (a->ai_family == AF_INET && v4.empty()) {
      inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr, buf, sizeof buf);
      v4 = buf;
    } else if (a->ai_family == AF_INET6 && v6.empty()) {
      inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(a->ai_addr)->sin6_addr, buf, sizeof buf);
      v6 = buf;
    }
  }
  freeaddrinfo(list);
  return v4.empty() ? v6 : v4;
}

}  // namespace rt::net
