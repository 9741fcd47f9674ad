/*
 * Runs the import on a worker thread while the calling thread keeps the progress window answering
 * events. The worker's progress callback copies the latest state under a mutex and posts an event;
 * each such event redraws from the copy stored at that moment. Escape sets an atomic flag that the
 * worker's abort check consumes, and the abort question is asked from the worker thread. After the
 * run, the window is closed and drained, and then any error is shown; outside silent mode, the
 * totals are shown with an offer to open the log.
 */
#include "import/import_progress_window.h"

#include <atomic>
#include <chrono>
#include <mutex>

#include "import/import_progress_controls.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/shell/shell.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace imp {

namespace {

// What the run's thread hands to the window.
struct Shared {
  std::mutex mutex;
  ImportProgress progress;
  // Set by the window thread and cleared by exchange in the worker's check, so one press of Escape
  // asks at most once.
  std::atomic<bool> escape{false};
};

void showProgress(rt::ui::Window& w, ImportProgressValues& v, const ImportProgress& p) {
  v.companyName = p.company;
  // A zero total leaves the count blank; 3 of 10 companies shows "3 / 10".
  v.companyCount = p.companiesTotal ? std::to_string(p.companiesDone) + " / " + std::to_string(p.companiesTotal) : "";
  // A zero total becomes a range of 0 to 1, so the bar never gets an empty range.
  w.control(IP_COMPANY_BAR).range(0, p.companiesTotal ? p.companiesTotal : 1);
  w.setProgress(IP_COMPANY_BAR, p.companiesDone);
  v.personName = p.person;
  v.personCount = p.personsTotal ? std::to_string(p.personsDone) + " / " + std::to_string(p.personsTotal) : "";
  // Between companies, and for a company without persons, the persons bar shows full.
  const bool full = p.personsTotal == 0;
  w.control(IP_PERSON_BAR).range(0, full ? 1 : p.personsTotal);
  w.setProgress(IP_PERSON_BAR, full ? 1 : p.personsDone);
  w.display();
}

// Runs the import on a thread of its own; the window takes its events meanwhile.
ImportRunResult runWhileShowing(rt::ui::Window& w, ImportProgressValues& v, const ImportFiles& files,
                                ImportRunOptions options) {
  Shared shared;
  rt::ui::Window* win = &w;
  options.progress = [&shared, win](const ImportProgress& p) {
    {
      std::lock_guard lock(shared.mutex);
      shared.progress = p;
    }
    win->post(EVENT_IMPORT_PROGRESS);
  };
  options.abortRequested = [&shared] {
    if (!shared.escape.exchange(false)) return false;
    return rt::message(kAbortQuestion, "Abort", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                       rt::BUTTON_NO) == rt::BUTTON_YES;
  };
  ImportRunResult result;
  // The worker captures `result`, `shared` and `options` by reference; the waitThread below keeps
  // them alive until the worker ends.
  const int worker = rt::start([&](const rt::ThreadParameters&) {
    result = ImportCSVs(files, options);
    win->post(EVENT_IMPORT_DONE);
  });
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE also ends the loop without the done event, and the wait below still holds the
    // return until the worker has finished.
    if (e.code == EVENT_IMPORT_DONE || e.code == rt::EVENT_NONE) break;
    if (e.code == EVENT_IMPORT_PROGRESS) {
      ImportProgress p;
      {
        std::lock_guard lock(shared.mutex);
        p = shared.progress;
      }
      showProgress(w, v, p);
    } else if (e.code == rt::EVENT_ALERTKEY && e.param == rt::ui::KEY_ESC) {
      shared.escape = true;
    } else if (e.code == rt::EVENT_CLOSEWINDOW) {
      w.keepOpen();  // the run ends first
    }
  }
  rt::waitThread(worker, std::chrono::hours(24));
  return result;
}

}  // namespace

// The lines are joined with "|" as in kAbortQuestion; with 2 failures, "2 companies could not be
// imported." comes before the question.
std::string completeMessage(const ImportCounters& counters) {
  std::string text = "The import process has finished.|";
  for (const auto& line : totalsLines(counters)) text += line + "|";
  if (counters.companiesFailed)
    text += std::to_string(counters.companiesFailed) + " companies could not be imported.|";
  return text + "||Do you wish to view the log file?";
}

ImportRunResult RunImportInWindow(const ImportFiles& files, ImportRunOptions options) {
  ImportProgressValues v;
  rt::ui::Window w("Importing CSVs...", "ImportCSVs");
  declareImportProgressWindow(w, v);
  w.open();
  // The run starts by itself, as if "Start" had been pressed.
  w.disable(IP_START);
  w.disable(IP_CLOSE);
  w.unhide(IP_ESCAPE_PROMPT);
  ImportRunResult result;
  {
    rt::ui::WaitCursor wait(&w);
    result = runWhileShowing(w, v, files, options);
  }
  w.close();
  // Takes the events still queued after closing, such as late progress posts, until none is left.
  while (w.accept().code != rt::EVENT_NONE) {
  }
  if (!result.error.empty()) rt::message(result.error, "Import Companies", rt::Icon::Exclamation);
  // The closing message appears only for a run that finished without an abort or an error;
  // answering Yes opens the log through the shell.
  if (!options.silentMode && !result.aborted && result.error.empty()) {
    if (rt::message(completeMessage(result.counters), "Import Complete", rt::Icon::Information,
                    rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_YES) == rt::BUTTON_YES)
      rt::shell::execute(result.logPath);
  }
  return result;
}

}  // namespace imp
