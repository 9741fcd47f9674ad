#pragma once
// The workstation's network settings, read from tessalon.ini each time they
// are asked for: the two proxy switches of section "Proxy" and the file of
// extra trusted certificates.
#include <string>

namespace rt::net {

// "Proxy" / "Use HTTP Proxy" (default 1): plain HTTP requests and downloads
// may go through the workstation's proxy.
bool httpProxyAllowed();

// "Proxy" / "Use HTTPS Proxy" (default 0): the same for the HTTPS gateway requests.
bool httpsProxyAllowed();

// "Downloads" / "CA File" (default blank): a PEM file of certificates that
// HTTPS trusts besides the system's certificate folder.
std::string caFile();

}  // namespace rt::net
