/*
 * Scans one document to a PDF file on a worker thread while a modal "Scanning" window stays
 * responsive. The window's open event starts the worker. Cancel and the close box only set a
 * shared atomic flag, which the scan polls through the request's `cancelRequested`. The worker
 * posts a close event with param 1 back to the window's thread when the scan returns. After the
 * loop the worker is waited for and its result is reported by `tell`. A test hook, swapped under a
 * mutex, runs on the worker before the scan. The file also lists scanners for the selection window
 * and for the form's scanner name.
 */
#include "main/scanning/acquire_scan.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "dictionary/globals/glo.h"
#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq::scanning {

namespace {

// `hookLock` guards `beforeScan`, which `setBeforeScanHook` sets from any thread and the worker
// copies.
std::mutex hookLock;
std::function<void()> beforeScan;

enum ScanningControls : int { SC_TEXT = 1, SC_CANCEL };
enum SelectControls : int { SS_LIST = 1, SS_OK, SS_CANCEL };

// The outcome in the words the users know.
void tell(rt::scan::Result result, const std::string& detail) {
  using rt::scan::Result;
  auto show = [](const std::string& text, const std::string& title) { rt::message(text, title, rt::Icon::Exclamation); };
  switch (result) {
    case rt::scan::OK: break;
    case rt::scan::OPEN_FAILED:
      show("The currently selected TWAIN device cannot be opened.|" + detail, "Cannot open TWAIN device");
      break;
    case rt::scan::ACQUIRE_FAILED:
      show("There was a problem acquiring the image from your scanner.|" + detail, "Acquire Failed");
      break;
    case rt::scan::FILE_OPEN_FAILED:
      show("There was a problem opening a file on your hard disk.|" + detail, "File open error");
      break;
    case rt::scan::INVALID_FORMAT: show("Invalid format", ""); break;
    case rt::scan::WRITE_FAILED:
      show("There was a problem writing a file on your hard disk - disk full?|" + detail, "Write Failed");
      break;
    case rt::scan::CANCELLED: show("The scan was cancelled by the user.", "Scan cancelled by user"); break;
    default:
      // Any result not listed above gets this generic message with its numeric code.
      show("An unexpected error occured. error #" + std::to_string(int(result)), "An unexpected error occured");
  }
}

// The scan itself, on a thread of its own so that the window can take Cancel.
struct ScanJob {
  // `ScanJob` is shared by pointer between the window and the worker, so it lives as long as
  // either. `cancel` is written by the window thread and read by the scan. `done` is written by
  // the worker before it posts its close.
  std::atomic<bool> cancel{false}, done{false};
  // `result` and `detail` are plain fields. They are written only by the worker and read only
  // after `waitThread` has returned.
  rt::scan::Result result = rt::scan::OK;
  std::string detail;
};

}  // namespace

void setBeforeScanHook(std::function<void()> hook) {
  std::lock_guard<std::mutex> lock(hookLock);
  beforeScan = std::move(hook);
}

bool AcquireScanToFile(const ScanSettings& settings, const std::string& outputFile) {
  rt::scan::Request request = scanRequest(settings, GLO::PRODUCTNAME.clip());
  auto job = std::make_shared<ScanJob>();
  request.cancelRequested = [job] { return job->cancel.load(); };
  // Asked after each page when more may follow; 1 gives "1 page has been scanned". Only an
  // explicit Yes continues, because No is the default button.
  request.morePages = [](int pages) {
    return rt::message(std::to_string(pages) + (pages == 1 ? " page has" : " pages have") +
                           " been scanned.||Do you want to scan another page?",
                       "Scan More Pages", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO,
                       rt::BUTTON_NO) == rt::BUTTON_YES;
  };
  rt::ui::Window w("Scanning", "AcquireScanToFile");
  w.at({0, 0, 160, 50}).flags(rt::ui::WF_CENTRED);
  w.add(rt::ui::Kind::String, SC_TEXT, "Scanning - please wait...", {8, 8, 144, 10});
  w.add(rt::ui::Kind::Button, SC_CANCEL, "Cancel", {56, 26, 48, 14}).flags(rt::ui::CF_CANCEL);
  int worker = 0;
  // Taken on the window's thread so the worker can post its close event here rather than to
  // itself.
  const int formThread = rt::thisThread();
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // The `worker == 0` test keeps a second open event from starting a second scan.
    if (e.code == rt::EVENT_OPENWINDOW && worker == 0) {
      worker = rt::start([job, request, outputFile, formThread](const rt::ThreadParameters&) {
        std::function<void()> hook;
        {
          std::lock_guard<std::mutex> lock(hookLock);
          hook = beforeScan;
        }
        // The hook is copied under the lock and called outside it, so a hook that itself calls
        // `setBeforeScanHook` does not block on the same mutex.
        if (hook) hook();
        job->result = rt::scan::acquireToPdf(request, outputFile, &job->detail);
        // `done` is set before the close is posted, so when that close arrives, the check below
        // lets the window shut.
        job->done = true;
        rt::Event done;
        done.code = rt::EVENT_CLOSEWINDOW;
        done.param = 1;
        rt::post(formThread, done);
      });
    }
    if (e.code == rt::EVENT_ACCEPTED && e.control == SC_CANCEL) {
      job->cancel = true;
      w.setText(SC_TEXT, "Cancelling...");
      w.disable(SC_CANCEL);
    }
    // Any close before the scan ends (close box or Esc) only asks for cancel. The window goes once
    // the worker's own close arrives after `done` is set.
    if (e.code == rt::EVENT_CLOSEWINDOW && !job->done) {
      job->cancel = true;  // the close box cancels; the window stays until the scan has stopped
      w.keepOpen();
    }
  }
  // The worker is always waited for, so `result` and `detail` are final before they are reported.
  if (worker) rt::waitThread(worker);
  tell(job->result, job->detail);
  return job->result == rt::scan::OK;
}

// With no stored device, the first device offered is shown. A stored device that is not in the
// list, or a failed listing, shows the stored name as it is.
std::string scannerName() {
  std::string chosen = chosenScanner();
  std::vector<rt::scan::Device> list;
  if (!rt::scan::devices(list)) return chosen;
  for (const auto& d : list)
    if (chosen.empty() || d.name == chosen) return d.label();
  return chosen;
}

bool SelectScanner() {
  std::vector<rt::scan::Device> list;
  std::string error;
  // A listing error is not reported here. With an empty list, OK has no row to choose, so the
  // window ends as cancelled.
  rt::scan::devices(list, &error);
  rt::ui::ListRows rows;
  const std::string chosen = chosenScanner();
  int current = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    rows.add(rt::ui::Row{{{list[i].label()}}, static_cast<long long>(i)});
    // Rows are numbered from 1. `current` stays 0 when the stored device is not offered, and then
    // the first row is selected.
    if (list[i].name == chosen) current = int(i) + 1;
  }
  rt::ui::Window w("Select Scanner", "SelectScanner");
  w.at({0, 0, 220, 120}).flags(rt::ui::WF_SYSTEM_MENU | rt::ui::WF_CENTRED);
  w.add(rt::ui::Kind::List, SS_LIST, "", {4, 4, 212, 90}).column({"Scanner", 200}).rows(rows);
  w.add(rt::ui::Kind::Button, SS_OK, "OK", {120, 100, 46, 14}).flags(rt::ui::CF_DEFAULT);
  w.add(rt::ui::Kind::Button, SS_CANCEL, "Cancel", {170, 100, 46, 14}).flags(rt::ui::CF_CANCEL);
  w.open();
  if (!rows.empty()) w.selectRow(SS_LIST, current ? current : 1);
  bool chose = false;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == SS_OK) {
      int row = w.selectedRow(SS_LIST);
      // A row outside 1..size, such as no selection, chooses nothing, but the window still closes.
      if (row >= 1 && size_t(row) <= list.size()) {
        chooseScanner(list[size_t(row) - 1].name);
        chose = true;
      }
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control == SS_CANCEL) {
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  // Shown for Cancel, for the close box and for OK without a valid row. Each of these leaves the
  // stored device unchanged.
  if (!chose)
    rt::message("The selection of the scanner has been cancelled - please try again.", "Select Scanner Cancelled",
                rt::Icon::Exclamation);
  return chose;
}

}  // namespace tq::scanning
