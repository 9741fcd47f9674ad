#pragma once
// One network transfer as the callers describe it, and what came of it. The
// scheme of the address chooses the protocol (http, https, ftp; mail
// protocols use the same shapes). Nothing here knows the transfer library.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rt::net {

enum class Method { Get, Post };

struct Request {
  std::string url;
  Method method = Method::Get;
  std::vector<std::pair<std::string, std::string>> headers;  // name, value
  std::string body;  // POST body

  // Account (FTP and later mail). Sent through the protocol, never logged.
  std::string user;
  std::string password;

  // Where the answer's body goes: a file, written under a temporary name in
  // the same folder and renamed over `saveTo` only when the transfer
  // completed; blank keeps it in Result::body.
  std::string saveTo;

  // Whether the workstation's proxy (http_proxy, https_proxy, no_proxy of
  // the environment) may be used; false always connects directly.
  bool allowProxy = true;
  // Milliseconds allowed to open the connection (including the TLS
  // handshake), and without any traffic once it is open; 0 = no limit.
  long openTimeoutMs = 0;
  long inactivityTimeoutMs = 0;
  // An HTTP status of 400 or more ends the transfer as an error.
  bool failOnHttpError = true;
  // Certificates trusted besides the system's: a PEM file; blank = the
  // "CA File" setting (see settings.h).
  std::string caFile;
  // FTP: how many times the whole transfer is tried, and the pause between
  // tries in milliseconds.
  int attempts = 1;
  long retryDelayMs = 0;
};

// How far a transfer has come. Sizes are in bytes; contentLength is -1 while
// the answer's length is not known (no Content-Length, no FTP size).
struct Progress {
  long long contentLength = -1;
  long long headerLength = 0;  // bytes of the answer's header lines
  long long received = 0;      // header and body bytes received so far
  long long bodyReceived = 0;
};

// Error numbers beside the transfer library's own (which are small positive
// numbers): an HTTP status of 400 or more is reported as that status.
constexpr int ERROR_INACTIVE = 1001;   // no traffic for the inactivity time
constexpr int ERROR_SAVE = 1002;       // the answer could not be written to its file
constexpr int ERROR_CANCELLED = 1003;  // cancelled by the caller

struct Result {
  bool ok = false;
  int error = 0;           // 0 when ok
  std::string errorText;   // says what went wrong; never holds a password
  long status = 0;         // HTTP status or FTP reply code of the last answer
  std::string headers;     // the answer's header lines (HTTP)
  std::string body;        // the answer's body when not saved to a file
  Progress progress;
  int attemptsMade = 0;
};

// Called from the transferring thread as data arrive; returning false cancels.
using ProgressFn = std::function<bool(const Progress&)>;

}  // namespace rt::net
