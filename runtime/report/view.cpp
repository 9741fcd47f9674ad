/*
 * Implements view reading and progress counting: next() pulls primary records until one passes the
 * filter, bracketing the reads with the source's beginReads and endReads.
 */
#include "runtime/report/view.h"

#include <cstdio>

namespace rt::report {

int View::open() {
  read_ = 0;
  int rc = primary_.start(order_);
  open_ = rc == READ_OK;
  return rc;
}

// Every primary record read counts in recordsRead, filtered out or not. The shared read ends on
// end or error, or after holdAcross_ returned records, and the next call begins another.
int View::next() {
  if (!open_) return READ_END;
  if (!reading_) {
    primary_.beginReads();
    reading_ = true;
  }
  int rc;
  while (true) {
    rc = primary_.next();
    if (rc != READ_OK) break;
    ++read_;
    for (auto& join : joins_) join();
    if (!filter_ || filter_()) break;
  }
  if (rc != READ_OK || ++held_ >= holdAcross_) endReads();
  return rc;
}

void View::endReads() {
  if (!reading_) return;
  reading_ = false;
  held_ = 0;
  primary_.endReads();
}

bool Progress::add(long amount) {
  processed_ += amount;
  if (percent_ >= 100 || total_ <= 0) return false;
  // Example: total 200, processed 3 gives 1; the result is capped at 100.
  long long pct = static_cast<long long>(processed_) * 100 / total_;
  int now = pct > 100 ? 100 : static_cast<int>(pct);
  if (now == percent_) return false;
  percent_ = now;
  changed_ = true;
  return true;
}

std::string Progress::text() const {
  if (!changed_) return "0% Completed";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%3d%% Completed", percent_);
  return buf;
}

}  // namespace rt::report
