#include "reports/registers/pass_progress.h"

#include "reports/office/office_report.h"

namespace tq::registers {

namespace {

// Records read between two redraws of the window.
constexpr long kBatch = 25;

}  // namespace

PassProgress::PassProgress(const std::string& line, long total)
    : window_(office::progressWindow(false)), counter_(total > 0 ? total : 1) {
  if (window_) window_->open("Processing Records", line, "0% Completed");
}

PassProgress::~PassProgress() {
  if (!window_) return;
  window_->setPercent(100, "Process Completed");
  window_->close();
}

void PassProgress::read() {
  if (!window_) return;
  if (counter_.add(1)) window_->setPercent(counter_.percent(), counter_.text());
  if (++inBatch_ == kBatch) {
    inBatch_ = 0;
    window_->cancelPressed();  // lets the window redraw between batches
  }
}

}  // namespace tq::registers
