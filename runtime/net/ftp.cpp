// FTP sessions over libcurl.
#include "runtime/net/ftp.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "runtime/core/work_file.h"
#include "runtime/net/curl_init.h"
#include "runtime/net/settings.h"
#include "runtime/net/tls_watch.h"

namespace rt::net {

// The session's transfer and the multi handle that runs it: the control
// connection stays in the multi handle's cache between commands.
struct FtpSession::Handle {
  // The comma operator runs `ensureCurl` before `curl_easy_init`.
  CURL* curl = (detail::ensureCurl(), curl_easy_init());
  CURLM* multi = curl_multi_init();
  curl_slist* quote = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  ~Handle() {
    if (multi) curl_multi_cleanup(multi);
    if (quote) curl_slist_free_all(quote);
    if (curl) curl_easy_cleanup(curl);
  }
};

namespace {

// Returning the full count tells libcurl the data were taken.
size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

size_t toFile(char* data, size_t size, size_t count, void* fd) {
  size_t n = size * count, done = 0;
  while (done < n) {
    ssize_t w = ::write(*static_cast<int*>(fd), data + done, n - done);
    // Returning 0, less than `n`, makes libcurl abort with a write error.
    if (w <= 0) return 0;
    done += size_t(w);
  }
  return n;
}

size_t fromFile(char* data, size_t size, size_t count, void* fd) {
  // A return of 0 ends the upload; a read error aborts it.
  ssize_t r = ::read(*static_cast<int*>(fd), data, size * count);
  return r < 0 ? CURL_READFUNC_ABORT : size_t(r);
}

std::string escaped(CURL* c, const std::string& part) {
  char* e = curl_easy_escape(c, part.c_str(), int(part.size()));
  // A null result from the escape call gives an empty string.
  std::string out = e ? e : "";
  curl_free(e);
  return out;
}

// A file name a command may carry: no folder part and no line breaks, so it
// can neither leave the current folder nor start another command.
bool plainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char ch : name)
    if (ch == '/' || ch == '\\' || ch < 32 || ch == 127) return false;
  return true;
}

// Runs the handle's transfer to its end. The wait between steps is kept
// short: at some steps (opening a passive data connection, the reply to a
// store) the library sets no timer though it could go on at once, and would
// otherwise sit out a whole second each time.
CURLcode runTransfer(CURLM* multi, CURL* curl) {
  // The handle is added for one transfer and removed at the end, so it can be set up afresh for
  // the next command.
  if (!multi || curl_multi_add_handle(multi, curl) != CURLM_OK) return CURLE_FAILED_INIT;
  CURLcode result = CURLE_OK;
  int running = 1;
  while (running) {
    CURLMcode mc = curl_multi_perform(multi, &running);
    // The 20 ms poll bounds each wait at steps where the library sets no timer.
    if (mc == CURLM_OK && running) mc = curl_multi_poll(multi, nullptr, 0, 20, nullptr);
    if (mc != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
  }
  int left = 0;
  // The DONE message for this handle gives the transfer's own result.
  while (CURLMsg* m = curl_multi_info_read(multi, &left))
    if (m->msg == CURLMSG_DONE && m->easy_handle == curl) result = m->data.result;
  curl_multi_remove_handle(multi, curl);
  return result;
}

}  // namespace

FtpSession::FtpSession(FtpAccount account) : account_(std::move(account)), h_(std::make_unique<Handle>()) {}

FtpSession::~FtpSession() = default;

std::string FtpSession::url(const std::string& folder, const std::string& name) const {
  // "%2F" makes the path absolute from the server's root, whatever the login's home.
  std::string u = "ftp://" + account_.host + "/%2F";
  size_t at = 0;
  while (at < folder.size()) {
    size_t slash = folder.find('/', at);
    if (slash == std::string::npos) slash = folder.size();
    if (slash > at) u += escaped(h_->curl, folder.substr(at, slash - at)) + "/";
    at = slash + 1;
  }
  return u + escaped(h_->curl, name);
}

bool FtpSession::perform(const std::string& address, const char* what) {
  CURL* c = h_->curl;
  if (!c) {
    error_ = "The network library could not be started.";
    return false;
  }
  h_->errorBuffer[0] = 0;
  curl_easy_setopt(c, CURLOPT_URL, address.c_str());
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, h_->errorBuffer);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(c, CURLOPT_USERNAME, account_.user.c_str());
  curl_easy_setopt(c, CURLOPT_PASSWORD, account_.password.c_str());
  // Once `plain_` is set, later commands of the session skip TLS from the start.
  curl_easy_setopt(c, CURLOPT_USE_SSL, long(plain_ ? CURLUSESSL_NONE : CURLUSESSL_ALL));
  detail::TlsWatch watch(detail::Dialogue::Ftp);
  detail::watchTls(c, &watch);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  std::string ca = account_.caFile.empty() ? caFile() : account_.caFile;
  if (!ca.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.c_str());
  curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
  curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);  // binary
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, account_.timeoutSeconds);
  curl_easy_setopt(c, CURLOPT_PROXY, "");
  CURLcode rc = runTransfer(h_->multi, c);
  // A plain retry happens only when TLS was refused and the settings allow a plain login.
  // `watch.offered` separates a server that offers TLS but fails it, which is never retried plain.
  if (rc == CURLE_USE_SSL_FAILED && !plain_) {
    const std::string why = h_->errorBuffer[0] ? h_->errorBuffer : curl_easy_strerror(rc);
    if (watch.offered) {
      error_ = std::string(what) + ": the server did not complete the encrypted connection it offers (" + why +
               "), so the user name and password were not sent.";
      return false;
    }
    if (!account_.plainLoginAllowed) {
      error_ = std::string(what) + ": the server offers no encrypted connection, so the user name and password "
                                   "were not sent.";
      return false;
    }
    // The server refuses TLS and the settings choose a plain connection.
    plain_ = true;
    h_->errorBuffer[0] = 0;
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_NONE));
    rc = runTransfer(h_->multi, c);
  }
  // The watch ends here; the handle keeps no pointer to it.
  curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);
  curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, nullptr);
  curl_easy_setopt(c, CURLOPT_DEBUGDATA, nullptr);
  if (rc == CURLE_OK) return true;
  error_ = std::string(what) + ": " + (h_->errorBuffer[0] ? h_->errorBuffer : curl_easy_strerror(rc));
  return false;
}

bool FtpSession::currentDir(std::string& folder) {
  CURL* c = h_->curl;
  // `reset` drops the previous command's options, and `perform` sets the common ones again.
  curl_easy_reset(c);
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, discard);
  if (!perform("ftp://" + account_.host + "/", "The server could not be reached")) return false;
  char* entry = nullptr;
  // The entry path belongs to the handle; with none, "/" is used.
  curl_easy_getinfo(c, CURLINFO_FTP_ENTRY_PATH, &entry);
  folder = entry ? entry : "/";
  return true;
}

bool FtpSession::changeDir(const std::string& folder) {
  CURL* c = h_->curl;
  curl_easy_reset(c);
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, discard);
  // A trailing slash makes it a folder address, so "pub" becomes "pub/". `folder_` changes only on
  // success.
  std::string f = folder.empty() || folder.back() != '/' ? folder + "/" : folder;
  if (!perform(url(f, ""), ("The folder " + f + " could not be opened").c_str())) return false;
  folder_ = f;
  return true;
}

bool FtpSession::getFile(const std::string& name, const std::string& localPath) {
  if (!plainName(name)) {
    error_ = "A server file name must be a plain name.";
    return false;
  }
  rt::WorkFile work(localPath);
  if (!work.ok()) {
    error_ = "The file " + localPath + " could not be written.";
    return false;
  }
  int fd = work.fd();
  CURL* c = h_->curl;
  curl_easy_reset(c);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, toFile);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &fd);
  // On failure the WorkFile destructor removes the partial file, and `localPath` is left as it
  // was.
  if (!perform(url(folder_, name), ("The file " + name + " could not be fetched").c_str())) return false;
  if (!work.commit()) {
    error_ = "The file " + localPath + " could not be written.";
    return false;
  }
  return true;
}

bool FtpSession::putFile(const std::string& localPath, const std::string& name) {
  if (!plainName(name)) {
    error_ = "A server file name must be a plain name.";
    return false;
  }
  int fd = ::open(localPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    error_ = "The file " + localPath + " could not be read.";
    return false;
  }
  struct stat st {};
  ::fstat(fd, &st);
  CURL* c = h_->curl;
  curl_easy_reset(c);
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_READFUNCTION, fromFile);
  curl_easy_setopt(c, CURLOPT_READDATA, &fd);
  // The size is given to libcurl before the upload starts.
  curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(st.st_size));
  bool ok = perform(url(folder_, name), ("The file " + name + " could not be sent").c_str());
  ::close(fd);
  return ok;
}

bool FtpSession::deleteFile(const std::string& name) {
  if (!plainName(name)) {
    error_ = "A server file name must be a plain name.";
    return false;
  }
  CURL* c = h_->curl;
  curl_easy_reset(c);
  if (h_->quote) curl_slist_free_all(h_->quote);
  // The list lives in `Handle` because libcurl reads it during `perform`; DELE runs after the
  // bodiless request on the current folder.
  h_->quote = curl_slist_append(nullptr, ("DELE " + name).c_str());
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, discard);
  curl_easy_setopt(c, CURLOPT_POSTQUOTE, h_->quote);
  bool ok = perform(url(folder_, ""), ("The file " + name + " could not be deleted").c_str());
  // The option is cleared before the next delete or the destruction of `Handle` frees the list.
  curl_easy_setopt(c, CURLOPT_POSTQUOTE, nullptr);
  return ok;
}

// The new Handle starts without the cached control connection; destroying the old one closes it.
void FtpSession::quit() { h_ = std::make_unique<Handle>(); }

}  // namespace rt::net
