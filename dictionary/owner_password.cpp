// Owner-password settings with their defaults.
#include "dictionary/owner_password.h"

#include <cstdlib>

namespace tq {

namespace {

std::string setting(const char* variable, const char* fallback) {
  const char* v = std::getenv(variable);
  // A variable that is unset and a variable that is set but empty both give the fallback. Any
  // other value is returned exactly as set, spaces included.
  return v && *v ? std::string(v) : std::string(fallback);
}

}  // namespace

std::string ownerPassword() { return setting("TESSALON_OWNER_PASSWORD", "517"); }

std::string priceListPassword() { return setting("TESSALON_PRICELIST_PASSWORD", "QXNVRTM"); }

}  // namespace tq
