/*
 * Installs a libcurl debug callback that reads each command going out and, for FTP, the first
 * reply line after AUTH, and sets the watch's flags from them. Turning verbose mode on is what
 * makes libcurl call the callback at all.
 */
#include "runtime/net/tls_watch.h"

#include <strings.h>

#include <string_view>

namespace rt::net::detail {

namespace {

int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* p) {
  auto* w = static_cast<TlsWatch*>(p);
  if (!w) return 0;
  const std::string_view line(data, size);
  const auto starts = [&](std::string_view word) {
    return line.size() >= word.size() && ::strncasecmp(line.data(), word.data(), word.size()) == 0;
  };
  if (type == CURLINFO_HEADER_OUT) {
    switch (w->dialogue) {
      case Dialogue::Smtp:
        if (starts("STARTTLS")) w->offered = true;
        if (starts("AUTH ")) w->loginSent = true;
        break;
      case Dialogue::Pop3:
        if (starts("STLS")) w->offered = true;
        if (starts("USER ") || starts("PASS ") || starts("APOP ") || starts("AUTH ")) w->loginSent = true;
        break;
      case Dialogue::Ftp:
        // Set again on every FTP command, so it is true only while AUTH was the last command sent.
        w->authAsked = starts("AUTH ");
        if (starts("USER ") || starts("PASS ")) w->loginSent = true;
        break;
    }
  } else if (type == CURLINFO_HEADER_IN && w->dialogue == Dialogue::Ftp && w->authAsked) {
    // A first reply line after AUTH starting with 234 or 334 counts as TLS accepted; any other
    // reply only clears authAsked.
    if (starts("234") || starts("334")) w->offered = true;
    w->authAsked = false;
  }
  return 0;
}

}  // namespace

void watchTls(CURL* h, TlsWatch* watch) {
  curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, onDebug);
  curl_easy_setopt(h, CURLOPT_DEBUGDATA, watch);
  curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
}

}  // namespace rt::net::detail
