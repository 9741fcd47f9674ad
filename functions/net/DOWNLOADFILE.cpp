/*
 * Downloads one URL into a file through an asynchronous transfer whose progress and completion
 * arrive as events. With a window, the modal "Downloading File" loop updates a progress line, a
 * bar and a time estimate, and ends on completion or Cancel. Without one, downloadHidden waits on
 * the calling thread for events tagged with no window. The timeouts come from tessalon.ini.
 */
#include "functions/net/DOWNLOADFILE.h"

#include <string>

#include "functions/net/download_progress.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "runtime/net/settings.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

enum : int { PROGRESS_LINE = 1, PROGRESS_BAR = 2, CANCEL = 3 };

// Events of a download run without a window carry this window number.
constexpr int NO_WINDOW = -1;

// The return values: RECEIVED on success, CANCELLED when Cancel was pressed, FAILED otherwise.
constexpr uint8_t RECEIVED = 1, CANCELLED = 99, FAILED = 0;

rt::net::Request makeRequest(const std::string& url, const std::string& file) {
  rt::net::Request rq;
  rq.url = url;
  rq.saveTo = file;
  rq.headers = {{"Pragma", "no-cache"}, {"Cache-Control", "No-Cache"}};
  rq.allowProxy = rt::net::httpProxyAllowed();
  // The ini values are multiplied by 10 to give milliseconds; for example, the default of 1000
  // gives an open timeout of 10000 ms.
  rq.openTimeoutMs = static_cast<long>(rt::getIniNumber("Downloads", "AsyncOpenTimeOut", 1000, "tessalon.ini")) * 10;
  rq.inactivityTimeoutMs = static_cast<long>(rt::getIniNumber("Downloads", "InActiveTimeout", 500, "tessalon.ini")) * 10;
  return rq;
}

void showError(const rt::net::Result& r) {
  rt::message("This file could not be downloaded.||Error " + std::to_string(r.error) + " = " + r.errorText +
                  "||Press \"OK\" to continue.",
              "Error downloading file", rt::Icon::Exclamation, rt::BUTTON_OK);
}

// The download without a window: waits for the end on the caller's thread.
uint8_t downloadHidden(const rt::net::Request& rq, uint8_t suppressMessages) {
  rt::net::AsyncTransfer transfer;
  transfer.start(rq, rt::thisThread(), NO_WINDOW);
  for (;;) {
    auto e = rt::waitEvent([](const rt::Event& e) {
      return e.window == NO_WINDOW && (e.code == rt::net::EVENT_NET_DONE || e.code == rt::net::EVENT_NET_PROGRESS);
    });
    // A wait that returns no event simply waits again.
    if (!e) continue;
    if (e->code == rt::net::EVENT_NET_PROGRESS) {
      transfer.progress();
      continue;
    }
    auto r = transfer.result();
    if (r && r->ok) return RECEIVED;
    if (r && !suppressMessages) showError(*r);
    return FAILED;
  }
}

}  // namespace

uint8_t DOWNLOADFILE(std::string_view url, std::string_view fileName, uint8_t suppressMessages, uint8_t hideWindow) {
  std::string locUrl(url.substr(0, 200));
  std::string saveFileName(fileName.substr(0, 255));
  auto rq = makeRequest(locUrl, saveFileName);
  // A suppressMessages of 2 forces the hidden path even when a window was wanted. On that path a
  // failure message still shows when suppressMessages is 0 and hideWindow is set.
  if (suppressMessages == 2 || hideWindow) return downloadHidden(rq, suppressMessages);

  std::string progressLine, timeLeftText;
  long long progressPercent = 0;
  uint8_t returnValue = FAILED;

  Window w("Downloading File", "DOWNLOADFILE");
  w.at({0, 0, 240, 56}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED).timer(100);
  w.add(Kind::String, PROGRESS_LINE, "", {6, 6, 228, 10}).use(progressLine);
  w.add(Kind::Progress, PROGRESS_BAR, "", {6, 20, 228, 10}).range(0, 100).use(progressPercent);
  w.add(Kind::Button, CANCEL, "Cancel", {184, 36, 50, 14}).flags(CF_CANCEL);
  w.open();

  int32_t startTime = rt::clockNow();
  rt::net::AsyncTransfer transfer;
  transfer.start(rq, rt::thisThread(), w.id());

  while (true) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    switch (e.code) {
      case rt::net::EVENT_NET_PROGRESS: {
        auto p = transfer.progress();
        // Without a known content length, the line and the bar stay as they were; the total counts
        // the headers as well as the body.
        if (p.contentLength > 0) {
          int64_t total = p.contentLength + p.headerLength;
          progressLine = downloadProgressLine(total, p.received, timeLeftText);
          progressPercent = downloadPercent(total, p.received);
        }
        break;
      }
      case rt::EVENT_TIMER: {
        int32_t now = rt::clockNow();
        // If the clock reads earlier than the start, the start is reset so the elapsed time never
        // goes negative.
        if (now < startTime) startTime = now;
        // The estimate uses the elapsed clock units and the percent reached so far; it appears in
        // the progress line at the next progress event.
        timeLeftText = estimateText(now - startTime, static_cast<int32_t>(progressPercent));
        break;
      }
      case rt::net::EVENT_NET_DONE: {
        auto r = transfer.result();
        if (r && r->ok) {
          returnValue = RECEIVED;
        } else if (r && !suppressMessages) {
          showError(*r);
        }
        w.close();
        break;
      }
      case rt::EVENT_ACCEPTED:
        if (e.control == CANCEL) {
          transfer.cancel();
          returnValue = CANCELLED;
          w.close();
        }
        break;
      default:
        break;
    }
  }
  // Cancelling again after the loop stops any transfer still running when the window closed some
  // other way, such as through the system menu.
  transfer.cancel();
  return returnValue;
}

}  // namespace tq
