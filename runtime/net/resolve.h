#pragma once
// The address a host name resolves to, for the lines that record where a
// request went.
#include <string>
#include <string_view>

namespace rt::net {

// The first IPv4 (else IPv6) address of `host` as text; a host given as an
// address comes back as it is; blank when it cannot be resolved.
std::string resolveHost(std::string_view host);

}  // namespace rt::net
