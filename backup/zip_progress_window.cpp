/*
 * Makes a backup zip on a worker thread while the modal progress window goes on taking events. It
 * then keeps the outcome for lastZipResult and lastZipProblem and writes the folder, time and date
 * of the attempt to the backup ini. The code is atomic and the text sits behind a mutex, so either
 * can be read from any thread.
 */
#include "backup/zip_progress_window.h"

#include <atomic>
#include <chrono>
#include <mutex>

#include "backup/backup_rules.h"
#include "backup/zip_progress_controls.h"
#include "runtime/core/date.h"
#include "runtime/core/halt.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/ui/window.h"
#include "runtime/zip/include_patterns.h"
#include "runtime/zip/zip_writer.h"

namespace tq::backup {

namespace {

std::atomic<int> lastResult{0};
std::mutex problemMutex;
std::string lastProblem;

void note(const rt::zip::ZipResult& r) {
  lastResult = r.code;
  std::lock_guard lock(problemMutex);
  // A negative code keeps the zip kit's text, and success leaves it blank.
  lastProblem = r.code < 0 ? r.text : "";
}

// Writes the zip on a worker while the window takes its events.
rt::zip::ZipResult writeWhileShowing(rt::ui::Window& w, const std::string& archive,
                                     const std::vector<std::string>& files, const std::string& password) {
  rt::zip::ZipResult result;
  rt::ui::Window* win = &w;
  // The worker uses result, archive, files and password by reference; they stay alive because this
  // call waits for the worker below.
  const int worker = rt::start([&, win](const rt::ThreadParameters&) {
    rt::zip::ZipOptions options;
    options.level = 9;
    // At most 64 characters of the password are used.
    options.password = rt::cut(password, 64);
    result = rt::zip::writeZip(archive, files, options);
    win->post(EVENT_ZIP_DONE);
  });
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == EVENT_ZIP_DONE || e.code == rt::EVENT_NONE) break;
    // A close request is refused, so the window stays until the worker posts EVENT_ZIP_DONE.
    if (e.code == rt::EVENT_CLOSEWINDOW) w.keepOpen();  // the zip is finished first
  }
  // Waits so that result is complete before it is returned.
  rt::waitThread(worker, std::chrono::hours(24));
  return result;
}

void recordAttempt(const std::string& folder) {
  rt::putIni(kCopySection, "Folder", rt::clip(folder), kBackupIni);
  rt::putIni(kCopySection, "Time", stampTime(rt::clockNow()), kBackupIni);
  rt::putIni(kCopySection, "Date", stampDate(rt::today()), kBackupIni);
}

}  // namespace

int lastZipResult() { return lastResult; }

std::string lastZipProblem() {
  std::lock_guard lock(problemMutex);
  return lastProblem;
}

uint8_t MakeBackupZip(std::string_view fileSpec, std::string_view zipName, std::string_view folder,
                      std::string_view title, std::string_view password) {
  ZipProgressValues v{std::string(fileSpec), std::string(folder), "", ""};
  rt::ui::Window w("Backup", "MakeBackupZip");
  declareZipProgressWindow(w, v);
  w.open();
  w.setTitle(std::string(title));
  w.hide(ZP_LOOKUP);
  w.hide(ZP_START);
  w.disable(ZP_DESTINATION);
  auto files = rt::zip::expandIncludeSpec(fileSpec);
  if (!files) {
    rt::message("FileSpec ERROR");
    // A spec that cannot be expanded ends the program.
    rt::halt("FileSpec ERROR");
  }
  v.fileName = "Preparing files - please wait ....";
  w.busy(true);
  const rt::zip::ZipResult r =
      writeWhileShowing(w, rt::addSlash(rt::clip(folder)) + std::string(zipName), *files, rt::clip(password));
  w.busy(false);
  note(r);
  w.close();
  while (w.accept().code != rt::EVENT_NONE) {
  }
  recordAttempt(std::string(folder));
  // Returns 1 for any code of 0 or above.
  return r.code < 0 ? 0 : 1;
}

}  // namespace tq::backup
