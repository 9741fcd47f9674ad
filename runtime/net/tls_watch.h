#pragma once
// Private to runtime/net: what a mail or FTP conversation shows of its move
// to TLS, told from the commands and replies libcurl passes to its debug
// callback: whether the server offered TLS on the plain connection, and
// whether a login went out. Nothing of what it sees is kept.
#include <curl/curl.h>

namespace rt::net::detail {

enum class Dialogue { Smtp, Pop3, Ftp };

struct TlsWatch {
  explicit TlsWatch(Dialogue d) : dialogue(d) {}
  Dialogue dialogue;
  // The server offered TLS: STARTTLS or STLS were asked for (the library asks
  // only when the server's list of capabilities offers it), or FTP's AUTH was
  // accepted.
  bool offered = false;
  bool loginSent = false;  // a user name or password went out
  bool authAsked = false;  // FTP: the last command sent was AUTH
};

// Lets `watch` see the conversations of `h` from now on; `watch` must outlive them.
void watchTls(CURL* h, TlsWatch* watch);

}  // namespace rt::net::detail
