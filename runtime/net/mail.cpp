/*
 * Sends one message over SMTP and runs a POP3 session through libcurl, with the same handle
 * settings applied by common(): certificate and host checks, no proxy, timeouts, the cancel
 * callback and the login. Without ssl, a login is first tried with TLS required (CURLUSESSL_ALL).
 * When libcurl reports CURLE_USE_SSL_FAILED, the TlsWatch attached to the handle tells whether the
 * server offered TLS, which picks the refusal text. Only a server that offered no TLS, with
 * plainLoginAllowed set, leads to a retry with CURLUSESSL_NONE. SMTP makes a fresh handle for each
 * attempt, while the POP3 Impl keeps one handle from its first command until close().
 */
#include "runtime/net/mail.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "runtime/net/curl_init.h"
#include "runtime/net/mime_message.h"
#include "runtime/net/settings.h"
#include "runtime/net/tls_watch.h"

namespace rt::net {

namespace {

using detail::Dialogue;
using detail::TlsWatch;

// Limit, in milliseconds, on the connection phase of every SMTP and POP3 handle.
constexpr long kConnectTimeoutMs = 30000;
const char* const kNoTlsOffered =
    "The server offers no encrypted connection, so the user name and password were not sent.";
// Together with a LOW_SPEED_LIMIT of 1 byte per second, a transfer that moves less than one byte
// per second for 60 seconds is aborted.
constexpr long kLowSpeedSeconds = 60;

// Header values never carry a line break, so a subject or name taken from a
// received message cannot add header lines of its own.
std::string oneLine(std::string_view s) {
  std::string out(s);
  for (auto& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

// Envelope addresses go in angle brackets, as MAIL FROM and RCPT TO take them, and oneLine keeps a
// line break in an address from starting a new command.
std::string angle(const std::string& address) { return "<" + oneLine(address) + ">"; }

std::string url(const char* plain, const char* secure, const MailServer& s, int defaultPort, std::string_view path) {
  std::string host = oneLine(s.host);
  if (host.find(':') != std::string::npos && host.front() != '[') host = "[" + host + "]";
  return std::string(s.ssl ? secure : plain) + "://" + host + ":" + std::to_string(s.port ? s.port : defaultPort) +
         "/" + std::string(path);
}

// Progress callback that libcurl calls during the transfer; a nonzero return aborts it with
// CURLE_ABORTED_BY_CALLBACK, which resultOf turns into "Cancelled". A null cancel pointer never
// aborts.
int onProgress(void* p, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* cancel = static_cast<const std::atomic<bool>*>(p);
  return cancel && cancel->load() ? 1 : 0;
}

// Write callback that appends each received chunk to the std::string given as WRITEDATA and
// reports every byte consumed; returning a smaller count would make libcurl fail the transfer.
size_t collect(char* data, size_t size, size_t n, void* out) {
  static_cast<std::string*>(out)->append(data, size * n);
  return size * n;
}

// errorBuffer must stay alive for as long as the handle transfers, because libcurl writes its
// message there. The empty proxy string turns off any proxy, including one from the environment,
// and NOPROGRESS 0 is required for the progress callback to run at all. The user name and password
// are set only when non-empty.
void common(CURL* h, const MailServer& s, const std::atomic<bool>* cancel, char* errorBuffer) {
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  // A blank caFile() leaves libcurl's default certificate store in use.
  const std::string ca = caFile();
  if (!ca.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, ca.c_str());
  curl_easy_setopt(h, CURLOPT_PROXY, "");
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));
  if (!s.user.empty()) curl_easy_setopt(h, CURLOPT_USERNAME, s.user.c_str());
  if (!s.password.empty()) curl_easy_setopt(h, CURLOPT_PASSWORD, s.password.c_str());
}

// The refusal of a login whose move to TLS the server offered but did not complete.
std::string upgradeFailed(const std::string& why) {
  return "The server did not complete the encrypted connection it offers (" + why +
         "), so the user name and password were not sent.";
}

// Cancellation gets its own text; otherwise the handle's detailed message is preferred, and
// curl_easy_strerror's generic text is used only when the buffer is empty.
MailResult resultOf(CURLcode code, const char* errorBuffer) {
  MailResult r;
  r.ok = code == CURLE_OK;
  if (!r.ok) {
    r.error = code == CURLE_ABORTED_BY_CALLBACK ? "Cancelled" : (errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
  }
  return r;
}

// Uses gmtime_r on the current time, so the Date header is always in UTC with a fixed +0000
// offset.
std::string dateLine() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S +0000", &tm);
  return buf;
}

// The bare address of a sender line for the envelope.
std::string envelopeAddress(const std::string& shown) {
  // The first address parsed from the shown line, kept as written; when none parses, the flattened
  // line itself goes to the envelope.
  auto list = addressesOf(shown, true);
  return list.empty() ? oneLine(shown) : list.front();
}

// Last component after either '/' or '\\'; for example "C:\\a\\b.pdf" gives "b.pdf", and a path
// with neither separator is returned whole.
std::string fileNameOf(const std::string& path) {
  auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Why one of the files cannot be attached, blank when each can be read: the
// file is named before anything goes to the server.
std::string unreadableAttachment(const std::vector<std::string>& files) {
  // Each file is opened and then checked with fstat on that same descriptor, so the regular-file
  // test applies to what was actually opened; the first failure ends the check.
  for (const auto& path : files) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "The attachment " + path + " could not be read: " + std::strerror(errno) + ".";
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!regular) return "The attachment " + path + " is not a file.";
  }
  return {};
}

// Keeps the raw CURLcode beside the result so sendMail can tell a failed TLS requirement
// (CURLE_USE_SSL_FAILED) from every other failure.
struct Attempt {
  MailResult result;
  CURLcode code = CURLE_OK;
};

// One SMTP conversation that sends the message; `useSsl` is how a plain
// connection moves to TLS (unused with `ssl`).
Attempt sendOnce(const MailServer& server, const OutgoingMail& mail, const std::vector<std::string>& files,
                 const std::atomic<bool>* cancel, long useSsl, TlsWatch& watch) {
  Attempt a;
  CURL* h = curl_easy_init();
  if (!h) {
    a.result.error = "The mail transport could not start.";
    a.code = CURLE_FAILED_INIT;
    return a;
  }
  // Zeroed so resultOf finds an empty message when libcurl wrote none.
  char errorBuffer[CURL_ERROR_SIZE] = {};
  common(h, server, cancel, errorBuffer);
  detail::watchTls(h, &watch);
  const std::string target = url("smtp", "smtps", server, 25, "");
  curl_easy_setopt(h, CURLOPT_URL, target.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // With ssl the connection is TLS from the start, so USE_SSL is left unset.
  if (!server.ssl) curl_easy_setopt(h, CURLOPT_USE_SSL, useSsl);
  const std::string from = angle(envelopeAddress(mail.from));
  curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.c_str());
  curl_slist* rcpt = nullptr;
  std::string toLine;
  // Each To address is both a recipient and part of the To header, while the Bcc addresses below
  // only join the recipient list and so never appear in the message.
  for (auto& to : mail.to) {
    rcpt = curl_slist_append(rcpt, angle(to).c_str());
    toLine += (toLine.empty() ? "" : ", ") + oneLine(to);
  }
  for (auto& bcc : mail.bcc) rcpt = curl_slist_append(rcpt, angle(bcc).c_str());
  curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt);

  // For an SMTP MIME post, libcurl sends these entries as the message's top-level headers; every
  // value taken from the mail passes through oneLine first.
  curl_slist* headers = nullptr;
  headers = curl_slist_append(headers, ("Date: " + dateLine()).c_str());
  headers = curl_slist_append(headers, ("From: " + oneLine(mail.from)).c_str());
  headers = curl_slist_append(headers, ("To: " + toLine).c_str());
  if (!mail.replyTo.empty()) headers = curl_slist_append(headers, ("Reply-To: " + oneLine(mail.replyTo)).c_str());
  headers = curl_slist_append(headers, ("Subject: " + oneLine(mail.subject)).c_str());
  headers = curl_slist_append(headers, "MIME-Version: 1.0");
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);

  // The body comes first, as quoted-printable UTF-8 text, followed by each file as base64
  // application/octet-stream named by its last path component; libcurl reads the files while it
  // sends.
  curl_mime* mime = curl_mime_init(h);
  curl_mimepart* body = curl_mime_addpart(mime);
  curl_mime_data(body, mail.text.data(), mail.text.size());
  curl_mime_type(body, "text/plain; charset=utf-8");
  curl_mime_encoder(body, "quoted-printable");
  for (auto& path : files) {
    curl_mimepart* file = curl_mime_addpart(mime);
    curl_mime_filedata(file, path.c_str());
    curl_mime_filename(file, fileNameOf(path).c_str());
    curl_mime_type(file, "application/octet-stream");
    curl_mime_encoder(file, "base64");
  }
  curl_easy_setopt(h, CURLOPT_MIMEPOST, mime);
  // The result is taken before anything is freed; the MIME tree, both lists and the handle are
  // then released whatever the outcome.
  a.code = curl_easy_perform(h);
  a.result = resultOf(a.code, errorBuffer);
  curl_mime_free(mime);
  curl_slist_free_all(headers);
  curl_slist_free_all(rcpt);
  curl_easy_cleanup(h);
  return a;
}

}  // namespace

MailResult sendMail(const MailServer& server, const OutgoingMail& mail, const std::atomic<bool>* cancel) {
  std::vector<std::string> files = mail.attachments;
  // attachmentPath comes first, and every file is checked before any connection is opened.
  if (!mail.attachmentPath.empty()) files.insert(files.begin(), mail.attachmentPath);
  if (std::string problem = unreadableAttachment(files); !problem.empty()) return {false, problem};
  detail::ensureCurl();
  TlsWatch watch(Dialogue::Smtp);
  // Without a login there is nothing to keep from a plain connection.
  if (server.ssl || server.user.empty()) return sendOnce(server, mail, files, cancel, CURLUSESSL_TRY, watch).result;
  // With a login and no ssl, TLS is required first, and any outcome other than
  // CURLE_USE_SSL_FAILED is final.
  Attempt a = sendOnce(server, mail, files, cancel, CURLUSESSL_ALL, watch);
  if (a.code != CURLE_USE_SSL_FAILED) return a.result;
  // TLS was offered but not completed, so the credentials are never sent in plain and the error
  // keeps libcurl's reason.
  if (watch.offered) {
    a.result.error = upgradeFailed(a.result.error);
    return a.result;
  }
  if (!server.plainLoginAllowed) {
    a.result.error = kNoTlsOffered;
    return a.result;
  }
  // The server offers no TLS and the settings choose a plain connection.
  TlsWatch plain(Dialogue::Smtp);
  // A fresh watch, so loginSent reflects only this plain attempt and plainLogin tells the caller
  // whether the credentials actually went out.
  a = sendOnce(server, mail, files, cancel, CURLUSESSL_NONE, plain);
  a.result.plainLogin = plain.loginSent;
  return a.result;
}

// State of one POP3 session: the handle, its error buffer and the output string are shared by
// every command, so commands run one after another on the same connection.
struct Pop3Session::Impl {
  MailServer server;
  const std::atomic<bool>* cancel = nullptr;
  CURL* h = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  std::string out;
  TlsWatch watch{Dialogue::Pop3};
  // How the plain connection moves to TLS: required before a login, until the
  // server is found to offer none and the settings allow a plain one.
  long useSsl = CURLUSESSL_ALL;
  // Set once the session has fallen back to a plain login; it keeps the fallback from being tried
  // a second time.
  bool plain = false;

  // Creates the handle on the first command only. The TLS level is fixed here: CURLUSESSL_TRY
  // without a login, else the current useSsl.
  CURL* handle() {
    if (!h) {
      detail::ensureCurl();
      h = curl_easy_init();
      if (h) {
        common(h, server, cancel, errorBuffer);
        detail::watchTls(h, &watch);
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "pop3,pop3s");
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &out);
        if (!server.ssl) curl_easy_setopt(h, CURLOPT_USE_SSL, server.user.empty() ? long(CURLUSESSL_TRY) : useSsl);
      }
    }
    return h;
  }

  // Clears the output and the error text so that each command's result reflects only its own
  // transfer.
  CURLcode perform(CURL* c) {
    out.clear();
    errorBuffer[0] = 0;
    return curl_easy_perform(c);
  }

  // Runs one command on the shared handle: an empty path with no command lists, a message number
  // alone retrieves, and DELE with noBody deletes without reading a body.
  MailResult run(std::string_view path, const char* command, bool noBody) {
    CURL* c = handle();
    if (!c) return {false, "The mail transport could not start."};
    const std::string target = url("pop3", "pop3s", server, 110, path);
    curl_easy_setopt(c, CURLOPT_URL, target.c_str());
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, command);
    curl_easy_setopt(c, CURLOPT_NOBODY, noBody ? 1L : 0L);
    CURLcode code = perform(c);
    // The fallback applies only to the first refusal of a login without ssl; the handle is reused
    // with USE_SSL set to NONE, so later commands stay plain too.
    if (code == CURLE_USE_SSL_FAILED && !server.ssl && !server.user.empty() && !plain) {
      MailResult refused = resultOf(code, errorBuffer);
      if (watch.offered) return {false, upgradeFailed(refused.error)};
      if (!server.plainLoginAllowed) return {false, kNoTlsOffered};
      // The server offers no TLS and the settings choose a plain connection.
      plain = true;
      useSsl = CURLUSESSL_NONE;
      curl_easy_setopt(c, CURLOPT_USE_SSL, useSsl);
      code = perform(c);
    }
    MailResult r = resultOf(code, errorBuffer);
    // Reported only after a fallback, and only when the watch saw the login go out.
    r.plainLogin = plain && watch.loginSent;
    return r;
  }
};

Pop3Session::Pop3Session(MailServer server, const std::atomic<bool>* cancel) : impl_(std::make_unique<Impl>()) {
  impl_->server = std::move(server);
  impl_->cancel = cancel;
}

Pop3Session::~Pop3Session() { close(); }

// Each line that starts with a positive number contributes that number, while the size after it
// and lines without a leading number, such as the closing ".", are ignored. For example "1
// 120\r\n2 340\r\n.\r\n" gives {1, 2}.
MailResult Pop3Session::list(std::vector<size_t>& numbers) {
  numbers.clear();
  MailResult r = impl_->run("", nullptr, false);
  if (!r.ok) return r;
  size_t at = 0;
  const std::string& text = impl_->out;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    char* stop = nullptr;
    const unsigned long n = std::strtoul(line.c_str(), &stop, 10);
    if (stop != line.c_str() && n > 0) numbers.push_back(n);
    at = end + 1;
  }
  return r;
}

MailResult Pop3Session::retrieve(size_t number, std::string& raw) {
  MailResult r = impl_->run(std::to_string(number), nullptr, false);
  // On success the output is moved out; the next perform clears whatever is left.
  raw = r.ok ? std::move(impl_->out) : std::string();
  return r;
}

MailResult Pop3Session::remove(size_t number) { return impl_->run(std::to_string(number), "DELE", true); }

// Resetting h makes a second call, such as the destructor's after an explicit close, do nothing.
void Pop3Session::close() {
  if (impl_ && impl_->h) {
    curl_easy_cleanup(impl_->h);  // sends QUIT on the open connection
    impl_->h = nullptr;
  }
}

}  // namespace rt::net
