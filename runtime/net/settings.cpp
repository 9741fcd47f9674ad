/*
 * Reads each network setting from tessalon.ini on every call; for the two switches, any nonzero
 * number turns the switch on.
 */
#include "runtime/net/settings.h"

#include "runtime/core/ini.h"

namespace rt::net {

bool httpProxyAllowed() { return getIniNumber("Proxy", "Use HTTP Proxy", 1, "tessalon.ini") != 0; }

bool httpsProxyAllowed() { return getIniNumber("Proxy", "Use HTTPS Proxy", 0, "tessalon.ini") != 0; }

std::string caFile() { return getIni("Downloads", "CA File", "", "tessalon.ini"); }

}  // namespace rt::net
