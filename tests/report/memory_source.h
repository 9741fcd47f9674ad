#pragma once
// A record source over a vector of rows, for tests of views and report runs.
#include <string>
#include <vector>

#include "runtime/report/view.h"

namespace tqtest {

struct Row {
  int id = 0;
  std::string name;
};

class MemorySource : public rt::report::RecordSource {
 public:
  std::vector<Row> rows;
  Row current;               // the record buffer
  int failAt = -1;           // index whose read fails with error 90
  std::string lastKey;

  std::string name() const override { return "Company"; }
  int start(std::string_view key) override {
    lastKey = key;
    pos_ = 0;
    return rt::report::READ_OK;
  }
  int next() override {
    if (static_cast<int>(pos_) == failAt) return 90;
    if (pos_ >= rows.size()) return rt::report::READ_END;
    current = rows[pos_++];
    return rt::report::READ_OK;
  }
  std::string errorText() const override { return "Disk read failed"; }

 private:
  size_t pos_ = 0;
};

inline std::vector<Row> numberedRows(int n) {
  std::vector<Row> rows;
  for (int i = 1; i <= n; ++i) rows.push_back({i, "Company " + std::to_string(i)});
  return rows;
}

}  // namespace tqtest
