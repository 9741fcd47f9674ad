#pragma once
// The "Processing Records" window of a pass of the registers that prints
// nothing (the significant holdings, the directors' interests of the
// register): the line naming the work, the share of the records read, no
// Cancel, and "Process Completed" before it closes.
#include <memory>
#include <string>

#include "reports/engine/report_frame.h"
#include "runtime/report/view.h"

namespace tq::registers {

class PassProgress {
 public:
  // `total`: the records the pass may read, for the percentage.
  PassProgress(const std::string& line, long total);
  ~PassProgress();
  PassProgress(const PassProgress&) = delete;
  PassProgress& operator=(const PassProgress&) = delete;
  // One more record read.
  void read();

 private:
  std::unique_ptr<ReportProgressDisplay> window_;
  rt::report::Progress counter_;
  long inBatch_ = 0;
};

}  // namespace tq::registers
