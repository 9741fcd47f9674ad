/*
 * Fetches one address into one file and reports how the transfer ended. DOWNLOADFILE builds a
 * Download record and runs the transfer either hidden, waiting for network events tagged with
 * NO_WINDOW, or under a modal window with a progress bar, a time estimate and Cancel. Both paths
 * finish in ended, which reports oversize or failed transfers and passes complete answers to
 * received for judging and saving. The result stays DOWNLOAD_ENDED unless the user cancels or
 * chooses to open the link, even when the transfer failed.
 */
#include "forms/download_file.h"

#include <filesystem>
#include <string>

#include "dictionary/globals/glo.h"
#include "forms/download_rules.h"
#include "functions/net/desktop_services.h"
#include "functions/net/download_progress.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text_value.h"
#include "runtime/core/thread.h"
#include "runtime/core/work_file.h"
#include "runtime/net/async_transfer.h"
#include "runtime/net/settings.h"
#include "runtime/ui/window.h"

namespace tq::forms {

namespace {

using namespace rt::ui;

namespace download_progress {
enum : int { PROGRESS_LINE = 1, PROGRESS_BAR = 2, CANCEL = 3 };
}  // namespace download_progress

// Events of a download run without a window carry this window number.
constexpr int NO_WINDOW = -2;

struct Download {
  std::string url, fileName;
  uint8_t suppress = 0;
  uint8_t result = DOWNLOAD_ENDED;
  int owner = 0;  // window of the "Open Link" question
  bool tooLarge = false;
};

bool fileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

rt::net::Request makeRequest(const Download& d) {
  rt::net::Request rq;
  rq.url = d.url;
  rq.allowProxy = rt::net::httpProxyAllowed();
  // Opening may take 20 seconds, and a transfer that stays inactive for 90 seconds is ended.
  rq.openTimeoutMs = 20000;
  rq.inactivityTimeoutMs = 90000;
  // A server's error page is judged by its markers like any other answer.
  rq.failOnHttpError = false;
  return rq;
}

void transferFailed(const Download& d, int error, const std::string& text) {
  if (d.suppress) return;
  rt::message(transferErrorText(error, text, fileExists(d.fileName)), kErrorTitle, rt::Icon::Exclamation,
              rt::BUTTON_OK);
}

// The whole answer has arrived: judged, then saved or refused.
void received(Download& d, const rt::net::Result& r) {
  Verdict v = judgeAnswer(examinedText(r.headers, r.body));
  // The catalogue's database is saved whatever its content type.
  if (d.fileName == GLO::FORMSEXP.clip()) v.refused = false;
  if (!v.refused) {
    // The body replaces the file only as a whole, and a failed write is reported in the same way
    // as a transfer error.
    if (!rt::replaceFileWith(d.fileName, r.body, 0644)) transferFailed(d, rt::net::ERROR_SAVE, "The file could not be written");
    return;
  }
  if (d.suppress) return;
  // A refused answer leaves any existing file untouched. The question's second button, Open Link,
  // hands the address to the desktop shell and marks the result DOWNLOAD_LINK_OPENED.
  unsigned answer = rt::message(refusedText(v.type, fileExists(d.fileName)), kProblemTitle, rt::Icon::Information,
                                "&OK|Open Link", 1);
  if (answer == 2) {
    desktop::shellOpen(d.url);
    d.result = DOWNLOAD_LINK_OPENED;
  }
}

void ended(Download& d, const std::optional<rt::net::Result>& r) {
  // The size check comes first because an abandoned transfer arrives here with no result, which
  // would otherwise be reported as a transfer without an answer.
  if (d.tooLarge) return transferFailed(d, rt::net::ERROR_SAVE, "The answer is larger than a form can be");
  if (!r) return transferFailed(d, rt::net::ERROR_CANCELLED, "The transfer ended without an answer");
  if (r->ok) return received(d, *r);
  transferFailed(d, r->error, r->errorText);
}

// An answer beyond the limit is abandoned.
bool overLimit(Download& d, const rt::net::Progress& p) {
  // The answer is abandoned when either the bytes already received or the declared length exceed
  // kMaxDownloadBytes.
  if (p.received <= kMaxDownloadBytes && p.contentLength <= kMaxDownloadBytes) return false;
  d.tooLarge = true;
  return true;
}

void runHidden(Download& d) {
  rt::net::AsyncTransfer transfer;
  transfer.start(makeRequest(d), rt::thisThread(), NO_WINDOW);
  for (;;) {
    // The filter accepts only done and progress events that carry NO_WINDOW, and an empty wait
    // simply waits again.
    auto e = rt::waitEvent([](const rt::Event& e) {
      return e.window == NO_WINDOW && (e.code == rt::net::EVENT_NET_DONE || e.code == rt::net::EVENT_NET_PROGRESS);
    });
    if (!e) continue;
    if (e->code == rt::net::EVENT_NET_PROGRESS) {
      if (overLimit(d, transfer.progress())) {
        transfer.cancel();
        return ended(d, std::nullopt);
      }
      continue;
    }
    return ended(d, transfer.result());
  }
}

struct Shown {
  std::string progressLine, timeLeft;
  long long percent = 0;
  int32_t startTime = 0;
};

void showProgress(Shown& s, const rt::net::Progress& p) {
  // Progress of unknown length leaves the display as it was; otherwise the total used for the line
  // and the bar is the content length plus the header length.
  if (p.contentLength <= 0) return;
  const int64_t total = p.contentLength + p.headerLength;
  s.progressLine = downloadProgressLine(total, p.received, s.timeLeft);
  s.percent = downloadPercent(total, p.received);
}

void tick(Shown& s) {
  const int32_t now = rt::clockNow();
  // A clock reading earlier than the start moves the start to now, so the elapsed time passed to
  // estimateText is never negative.
  if (now < s.startTime) s.startTime = now;
  s.timeLeft = estimateText(now - s.startTime, int32_t(s.percent));
}

void runShown(Download& d) {
  using namespace download_progress;
  Shown s;
  Window w("Downloading File", "DOWNLOADFILE");
  w.at({0, 0, 240, 56}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED).timer(10);
  w.add(Kind::String, PROGRESS_LINE, "", {6, 6, 228, 10}).use(s.progressLine);
  w.add(Kind::Progress, PROGRESS_BAR, "", {6, 20, 228, 10}).range(0, 100).use(s.percent);
  w.add(Kind::Button, CANCEL, "Cancel", {184, 36, 50, 14}).flags(CF_CANCEL);
  w.open();
  d.owner = w.id();
  s.startTime = rt::clockNow();
  rt::net::AsyncTransfer transfer;
  transfer.start(makeRequest(d), rt::thisThread(), w.id());
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::net::EVENT_NET_PROGRESS) {
      auto p = transfer.progress();
      if (overLimit(d, p)) {
        transfer.cancel();
        ended(d, std::nullopt);
        w.close();
      } else {
        showProgress(s, p);
      }
    } else if (e.code == rt::EVENT_TIMER) {
      tick(s);
    } else if (e.code == rt::net::EVENT_NET_DONE) {
      ended(d, transfer.result());
      w.close();
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == CANCEL) {
      transfer.cancel();
      // Cancel is the only place that sets DOWNLOAD_CANCELLED; the bulk downloads answer that
      // result by asking whether to continue.
      d.result = DOWNLOAD_CANCELLED;
      if (!d.suppress) rt::message(kCancelText, kCancelTitle, rt::Icon::Information, rt::BUTTON_OK);
      w.close();
    }
  }
  // Stops the transfer however the loop ended, including a window closed before any done event
  // arrived.
  transfer.cancel();
}

}  // namespace

uint8_t DOWNLOADFILE(std::string_view url, std::string_view fileName, uint8_t suppressMessages) {
  Download d;
  // The address and file name are cut to 200 and 400 characters and then clipped before use.
  d.url = rt::clip(url.substr(0, 200));
  d.fileName = rt::clip(fileName.substr(0, 400));
  d.suppress = suppressMessages;
  // 2 runs with no window at all; 0 and 1 both show the progress window, and any non-zero value
  // silences the messages.
  if (suppressMessages == 2) runHidden(d);
  else runShown(d);
  return d.result;
}

}  // namespace tq::forms
