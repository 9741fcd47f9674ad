/*
 * Holds the machinery the office reports share. A Hooks object, built on first use, hands the
 * written PDF to the print options. TableSource walks one table key forwards or backwards for a
 * report view. A modal progress window can show a Cancel button. OfficeFrame fills a ReportFrame
 * from the PDF hand-over globals, owns the progress window it gives the frame a raw pointer to,
 * and leaves the run's result in GLOBALRESPONSE.
 */
#include "reports/office/office_report.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "functions/pdf/PDF_PRINTOPTIONS.h"
#include "runtime/core/message.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/table.h"
#include "runtime/ui/window.h"

namespace tq::office {

Hooks& hooks() {
  // The default does not pass the PDF path on; it gives PDF_PRINTOPTIONS only the company ID and
  // the default-no-save switch.
  static Hooks h{[](const std::string&, int32_t companyId, uint8_t defaultNoSave) {
                   PDF_PRINTOPTIONS(companyId, 0, 0, {}, defaultNoSave);
                 },
                 true};
  return h;
}

TableSource::TableSource(rt::Table& table, int key, std::string displayName)
    : table_(table), key_(key), name_(std::move(displayName)) {}

int TableSource::start(std::string_view) {
  // The direction is fixed when reading starts; a zero return becomes READ_OK and any other code
  // is passed back as an error.
  int rc = backwards ? table_.setEnd(key_) : table_.set(key_);
  return rc == 0 ? rt::report::READ_OK : rc;
}

int TableSource::next() {
  int rc = backwards ? table_.previous() : table_.next();
  // Running off either end of the key is reported as READ_END, so the view stops normally instead
  // of failing.
  if (rc == rt::kRecordNotAvailable) return rt::report::READ_END;
  return rc == 0 ? rt::report::READ_OK : rc;
}

std::string TableSource::errorText() const { return table_.errorText(); }

namespace {

enum : int { PROGRESS_BAR = 1, USER_TEXT, PERCENT_TEXT, CANCEL_BUTTON };
// A private event code that poll posts as a marker for the end of the queued events.
constexpr int kPoll = rt::EVENT_USER + 1;

// The progress window of a report run, driven from the run's own loop: each
// poll posts an event to the window and takes the events queued before it, so
// a Cancel pressed in between is seen at the next batch.
class ProgressWindow : public ReportProgressDisplay {
 public:
  explicit ProgressWindow(bool cancelShown) : cancelShown_(cancelShown) {}
  void open(const std::string& title, const std::string& userText, const std::string& percentText) override {
    using namespace rt::ui;
    user_ = userText;
    percent_ = percentText;
    w_.setTitle(title);
    w_.at({0, 0, 140, 64}).flags(WF_MODAL | WF_CENTRED);
    w_.add(Kind::Progress, PROGRESS_BAR, "", {10, 14, 120, 12}).range(0, 100);
    w_.add(Kind::String, USER_TEXT, "", {4, 2, 132, 10}).use(user_);
    w_.add(Kind::String, PERCENT_TEXT, "", {4, 30, 132, 10}).use(percent_);
    auto& cancel = w_.add(Kind::Button, CANCEL_BUTTON, "Cancel", {50, 44, 40, 14});
    if (!cancelShown_) cancel.flags(CF_HIDDEN);
    w_.open();
    // An immediate poll takes the events the opening queued, so none are left for the first cancel
    // check.
    poll();
  }
  void setPercent(int percent, const std::string& percentText) override {
    percent_ = percentText;
    w_.setProgress(PROGRESS_BAR, percent);
    w_.display(PERCENT_TEXT);
  }
  bool cancelPressed() override { return poll(); }
  void close() override {
    // The isOpen check makes a second close, such as the destructor's after an explicit close, do
    // nothing.
    if (!w_.isOpen()) return;
    w_.post(rt::EVENT_CLOSEWINDOW);
    while (w_.accept().code != rt::EVENT_NONE) {
    }
  }
  ~ProgressWindow() override { close(); }

 private:
  bool poll() {
    if (!w_.isOpen()) return false;
    bool cancelled = false;
    w_.post(kPoll);
    for (;;) {
      rt::Event e = w_.accept();
      // Events are taken only until the queue empties or the marker comes back, so one poll never
      // waits for events posted after it.
      if (e.code == rt::EVENT_NONE || e.code == kPoll) break;
      if (e.code == rt::EVENT_ACCEPTED && e.control == CANCEL_BUTTON) cancelled = true;
      // A close event met during a poll is refused, so the window stays open until close() is
      // called.
      if (e.code == rt::EVENT_CLOSEWINDOW) w_.keepOpen();
    }
    return cancelled;
  }
  bool cancelShown_;
  std::string user_, percent_;
  rt::ui::Window w_{"Progress...", "OfficeReportProgress"};
};

}  // namespace

std::unique_ptr<ReportProgressDisplay> progressWindow(bool cancelShown) {
  // With progress windows switched off, the frame's progress pointer is null.
  if (!hooks().progressWindows) return nullptr;
  return std::make_unique<ProgressWindow>(cancelShown);
}

OfficeFrame::OfficeFrame(rt::report::Report& report, rt::report::View& view, std::string userText, long total,
                         int32_t companyId, uint8_t defaultNoSave)
    : frame(report, view), progress(progressWindow()) {
  // These values are read from the globals when the frame is built, so PDF_FILENAME and the other
  // hand-over globals must be set before construction.
  frame.outputFile = PDF_FILENAME.clip();
  frame.userText = std::move(userText);
  frame.recordsToProcess = total;
  frame.productName = GLO::PRODUCTNAME.clip();
  frame.emailSubject = PDF_EMAILSUBJECT.clip();
  frame.progress = progress.get();
  // hooks() is looked up at print time, so a test that replaces printOptions after construction
  // still takes the PDF; an empty printOptions skips the hand-over.
  frame.printOptions = [companyId, defaultNoSave](const std::string& pdf) {
    if (hooks().printOptions) hooks().printOptions(pdf, companyId, defaultNoSave);
  };
}

int OfficeFrame::run() {
  std::error_code ec;
  std::filesystem::path out(frame.outputFile);
  // Missing parent folders of the output file are created first; a failure is left in ec and not
  // reported here.
  if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
  int response = frame.run();
  GLOBALRESPONSE = response;
  return response;
}

}  // namespace tq::office
