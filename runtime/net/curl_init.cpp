#include "runtime/net/curl_init.h"

#include <curl/curl.h>

#include <mutex>

namespace rt::net::detail {

// `call_once` runs the global set-up exactly once, even when threads race.
void ensureCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace rt::net::detail
