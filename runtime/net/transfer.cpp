/*
 * Runs one request through libcurl's multi interface on the calling thread. perform() repeats
 * attempt() up to the asked number of times. attempt() builds a State that the header, write and
 * progress callbacks share through their user pointers, sets the handle's options, and lets
 * drive() poll until the transfer ends, is cancelled or stays idle too long. It then turns the
 * outcome into a Result. A body goes to memory, or to a SaveFile whose temporary file replaces the
 * target only when every check passed.
 */
#include "runtime/net/transfer.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "runtime/net/curl_init.h"
#include "runtime/net/settings.h"

namespace rt::net {

namespace {

using Clock = std::chrono::steady_clock;

// The file an answer is saved to: a temporary file beside the target,
// renamed over it once the transfer completed.
class SaveFile {
 public:
  explicit SaveFile(const std::string& target) : target_(target) {
    // The temporary file sits in the target's folder, e.g. "report.pdf" gives
    // "report.pdf.partA1b2C3", so the final rename stays within that folder.
    std::string pattern = target + ".partXXXXXX";
    int fd = mkstemp(pattern.data());
    // On failure file_ stays null and temp_ stays empty, so ok() is false and the destructor
    // removes nothing.
    if (fd < 0) return;
    file_ = fdopen(fd, "wb");
    if (!file_) {
      ::close(fd);
      unlink(pattern.c_str());
      return;
    }
    temp_ = pattern;
  }
  // A file not committed is removed here, so an ended or failed transfer leaves the target as it
  // was.
  ~SaveFile() { discard(); }
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  bool ok() const { return file_ != nullptr; }
  bool write(const char* data, size_t size) { return file_ && fwrite(data, 1, size, file_) == size; }

  bool commit() {
    if (!file_) return false;
    // Data is flushed and synced before the rename so that the target is replaced only by a
    // complete file; a failing fclose also counts as a failure.
    bool good = fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    good = fclose(file_) == 0 && good;
    file_ = nullptr;
    if (good && rename(temp_.c_str(), target_.c_str()) == 0) {
      temp_.clear();
      return true;
    }
    // file_ is already null here, so discard() only unlinks the temporary file.
    discard();
    return false;
  }

  void discard() {
    if (file_) fclose(file_);
    file_ = nullptr;
    if (!temp_.empty()) unlink(temp_.c_str());
    temp_.clear();
  }

 private:
  std::string target_;
  std::string temp_;
  FILE* file_ = nullptr;
};

// Shared by the three callbacks; every pointer refers to an object of attempt() that lives until
// the transfer has ended.
struct State {
  const Request* request = nullptr;
  Result* result = nullptr;
  const ProgressFn* progress = nullptr;
  const std::atomic<bool>* cancel = nullptr;
  SaveFile* save = nullptr;
  bool writeFailed = false;
  bool stopByCaller = false;
  long long uploaded = 0;
  // Starts at -1 so that the first report() call reaches the caller even when nothing was received
  // yet.
  long long lastReported = -1;
  // The last HTTP status line, without its line end; statusText() takes the reason from it.
  std::string statusLine;
};

bool cancelled(const State& st) { return st.stopByCaller || (st.cancel && st.cancel->load()); }

void report(State& st) {
  Progress& p = st.result->progress;
  // Calls the caller's function only when the received count changed since the last call; a false
  // return stops the transfer at the next progress callback or loop of drive().
  if (!st.progress || !*st.progress || p.received == st.lastReported) return;
  st.lastReported = p.received;
  if (!(*st.progress)(p)) st.stopByCaller = true;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto& st = *static_cast<State*>(user);
  size_t n = size * count;
  std::string line(data, n);
  // A new status line starts a new answer (after a redirect or "100 Continue").
  if (line.rfind("HTTP/", 0) == 0) {
    // headers and headerLength hold only the last answer, while received keeps counting the bytes
    // of every answer.
    st.result->headers.clear();
    st.result->progress.headerLength = 0;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    st.statusLine = line;
  }
  st.result->headers.append(data, n);
  st.result->progress.headerLength += static_cast<long long>(n);
  st.result->progress.received += static_cast<long long>(n);
  // Returning any count other than n would make libcurl end the transfer with an error.
  return n;
}

size_t onWrite(char* data, size_t size, size_t count, void* user) {
  auto& st = *static_cast<State*>(user);
  size_t n = size * count;
  if (st.save) {
    if (!st.save->write(data, n)) {
      st.writeFailed = true;
      // Returning 0 makes libcurl stop with a write error; writeFailed lets attempt() report it as
      // ERROR_SAVE instead.
      return 0;
    }
  } else {
    st.result->body.append(data, n);
  }
  st.result->progress.bodyReceived += static_cast<long long>(n);
  st.result->progress.received += static_cast<long long>(n);
  return n;
}

int onTransferInfo(void* user, curl_off_t dlTotal, curl_off_t, curl_off_t, curl_off_t ulNow) {
  auto& st = *static_cast<State*>(user);
  // A total of 0 means libcurl does not know the length yet, so the value seen before is kept.
  if (dlTotal > 0) st.result->progress.contentLength = dlTotal;
  st.uploaded = ulNow;
  report(st);
  // A nonzero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK.
  return cancelled(st) ? 1 : 0;
}

// The reason of a status line ("HTTP/1.1 404 Not Found" gives "Not Found");
// "HTTP status 404" when it gives none.
std::string statusText(const std::string& statusLine, long status) {
  auto space = statusLine.find(' ');
  auto reason = space == std::string::npos ? std::string::npos : statusLine.find(' ', space + 1);
  // The reason is whatever follows the second space; "HTTP/2 404" has only one space and gives
  // "HTTP status 404".
  if (reason != std::string::npos && reason + 1 < statusLine.size()) return statusLine.substr(reason + 1);
  return "HTTP status " + std::to_string(status);
}

bool isHttp(const std::string& url) {
  // Only the first five characters are lowered, so "http:" and "HTTPS:" in any case match, while
  // "ftp:" does not.
  auto lower = url.substr(0, 5);
  for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.rfind("http", 0) == 0;
}

void setOptions(CURL* h, const Request& rq, State& st, curl_slist* headers, char* errorBuffer) {
  curl_easy_setopt(h, CURLOPT_URL, rq.url.c_str());
  // Keeps libcurl from using signals, as the transfer runs on the caller's thread.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &st);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onWrite);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &st);
  // Progress callbacks are off unless this is cleared; cancel and progress reports depend on them.
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onTransferInfo);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &st);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  // Only these four schemes are accepted, whatever the URL asks for.
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https,ftp,ftps");
  // A secure transfer is never redirected to a plain one.
  bool secure = rq.url.size() >= 8 && isHttp(rq.url) && (rq.url[4] == 's' || rq.url[4] == 'S') && rq.url[5] == ':';
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
  // The request's own CA file takes the place of the one in the settings; when both are blank,
  // libcurl's default store is used.
  std::string ca = rq.caFile.empty() ? caFile() : rq.caFile;
  if (!ca.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, ca.c_str());
  // An empty proxy string turns off any proxy, including one named by the environment.
  if (!rq.allowProxy) curl_easy_setopt(h, CURLOPT_PROXY, "");
  if (rq.openTimeoutMs > 0) curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, rq.openTimeoutMs);
  if (!rq.user.empty()) curl_easy_setopt(h, CURLOPT_USERNAME, rq.user.c_str());
  if (!rq.password.empty()) curl_easy_setopt(h, CURLOPT_PASSWORD, rq.password.c_str());
  if (rq.method == Method::Post) {
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    // libcurl reads the body from rq.body without copying it, so the request must stay unchanged
    // until the transfer ends.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, rq.body.data());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(rq.body.size()));
  }
  // The list stays in use during the transfer; attempt() frees it only after drive() returned.
  if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, 0L);  // FTP: binary
}

// Drives the transfer and watches the caller's cancel and the inactivity time.
CURLcode drive(CURL* h, State& st, const Request& rq, bool& inactive) {
  CURLM* m = curl_multi_init();
  curl_multi_add_handle(m, h);
  CURLcode code = CURLE_OK;
  auto lastActivity = Clock::now();
  long long lastCount = -1;
  // Set once the connection is ready (pretransfer time above zero); inactivity is only counted
  // from then on, so a slow connect falls under the open timeout instead.
  bool open = false;
  int running = 1;
  for (;;) {
    curl_multi_perform(m, &running);
    if (!running) break;
    if (cancelled(st)) {
      code = CURLE_ABORTED_BY_CALLBACK;
      break;
    }
    if (!open) {
      curl_off_t pre = 0;
      curl_easy_getinfo(h, CURLINFO_PRETRANSFER_TIME_T, &pre);
      if (pre > 0) {
        open = true;
        lastActivity = Clock::now();
      }
    }
    // Any change in the bytes received or sent counts as activity and restarts the idle clock.
    long long count = st.result->progress.received + st.uploaded;
    if (count != lastCount) {
      lastCount = count;
      lastActivity = Clock::now();
    }
    if (open && rq.inactivityTimeoutMs > 0 &&
        Clock::now() - lastActivity > std::chrono::milliseconds(rq.inactivityTimeoutMs)) {
      inactive = true;
      code = CURLE_OPERATION_TIMEDOUT;
      break;
    }
    // Waits at most 20 ms for socket activity, so cancel and the idle time are checked at least
    // that often.
    curl_multi_poll(m, nullptr, 0, 20, nullptr);
  }
  // Only a transfer that ran to its end leaves a result message; after a cancel or an idle stop,
  // code keeps what the loop set.
  if (running == 0) {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &left))
      if (msg->msg == CURLMSG_DONE) code = msg->data.result;
  }
  curl_multi_remove_handle(m, h);
  curl_multi_cleanup(m);
  return code;
}

Result attempt(const Request& rq, const ProgressFn& progress, const std::atomic<bool>* cancel) {
  Result res;
  State st;
  st.request = &rq;
  st.result = &res;
  st.progress = &progress;
  st.cancel = cancel;

  std::unique_ptr<SaveFile> save;
  if (!rq.saveTo.empty()) {
    save = std::make_unique<SaveFile>(rq.saveTo);
    if (!save->ok()) {
      res.error = ERROR_SAVE;
      res.errorText = "The file could not be created";
      return res;
    }
    st.save = save.get();
  }

  CURL* h = curl_easy_init();
  curl_slist* headers = nullptr;
  // Each header goes out as "name: value".
  for (auto& [name, value] : rq.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());
  char errorBuffer[CURL_ERROR_SIZE] = {};
  setOptions(h, rq, st, headers, errorBuffer);

  bool inactive = false;
  CURLcode code = drive(h, st, rq, inactive);
  // Status and length are read before curl_easy_cleanup, after which the handle is gone.
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &res.status);
  curl_off_t length = -1;
  curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (length >= 0) res.progress.contentLength = length;
  curl_slist_free_all(headers);
  curl_easy_cleanup(h);

  // The order decides which cause is reported when several apply: cancel, then inactivity, then a
  // failed write to the file, then libcurl's error, then an HTTP status, and the file is committed
  // only when all of them passed.
  if (cancelled(st)) {
    res.error = ERROR_CANCELLED;
    res.errorText = "Cancelled";
  } else if (inactive) {
    res.error = ERROR_INACTIVE;
    // A timeout of 30000 ms gives "No data received for 3000 hundredths of a second".
    res.errorText = "No data received for " + std::to_string(rq.inactivityTimeoutMs / 10) +
                    " hundredths of a second";
  } else if (st.writeFailed) {
    res.error = ERROR_SAVE;
    res.errorText = "The file could not be written";
  } else if (code != CURLE_OK) {
    // libcurl's errors keep their CURLcode number as the error.
    res.error = static_cast<int>(code);
    res.errorText = curl_easy_strerror(code);
    if (errorBuffer[0]) res.errorText += std::string(": ") + errorBuffer;
  } else if (rq.failOnHttpError && isHttp(rq.url) && res.status >= 400) {
    res.error = static_cast<int>(res.status);
    res.errorText = statusText(st.statusLine, res.status);
  } else if (save && !save->commit()) {
    res.error = ERROR_SAVE;
    res.errorText = "The file could not be written";
  } else {
    res.ok = true;
  }
  return res;
}

}  // namespace

Result perform(const Request& request, const ProgressFn& progress, const std::atomic<bool>* cancel) {
  detail::ensureCurl();
  // A count of 0 or below still gives one attempt.
  int attempts = request.attempts < 1 ? 1 : request.attempts;
  Result res;
  for (int i = 1; i <= attempts; ++i) {
    res = attempt(request, progress, cancel);
    res.attemptsMade = i;
    // A cancel or an error of the save file ends at once, without another attempt.
    if (res.ok || res.error == ERROR_CANCELLED || res.error == ERROR_SAVE || i == attempts) break;
    // The wait between attempts ends early when the cancel flag is set, as it is checked every 10
    // ms.
    auto until = Clock::now() + std::chrono::milliseconds(request.retryDelayMs);
    while (Clock::now() < until && !(cancel && cancel->load()))
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return res;
}

}  // namespace rt::net
