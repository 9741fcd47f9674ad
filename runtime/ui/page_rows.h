#pragma once
// The rows a page-loaded list holds: at most one page, the highlighted one,
// and rows added at either edge (the row at the other edge drops out). `Row`
// has a member `row`, the rt::ui::Row the list shows.
#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/ui/types.h"

namespace rt::ui {

template <class Row>
class PageRows {
 public:
  void setLines(int lines) { lines_ = std::max(1, lines); }  // the number of rows the list shows
  int lines() const { return lines_; }

  const std::vector<Row>& rows() const { return rows_; }
  std::vector<rt::ui::Row> shownRows() const {
    std::vector<rt::ui::Row> out;
    out.reserve(rows_.size());
    for (const auto& r : rows_) out.push_back(r.row);
    return out;
  }
  int highlight() const { return highlight_; }  // 0-based, -1 when the page is empty
  void setHighlight(int index) { highlight_ = rows_.empty() ? -1 : std::clamp(index, 0, int(rows_.size()) - 1); }
  const Row* highlighted() const {
    return highlight_ >= 0 && highlight_ < int(rows_.size()) ? &rows_[size_t(highlight_)] : nullptr;
  }
  // Removes the highlighted row from the page (after a delete).
  void removeHighlighted() {
    if (!highlighted()) return;
    rows_.erase(rows_.begin() + highlight_);
    setHighlight(highlight_);
  }

 protected:
  // Adds a row after the last (`down`) or before the first.
  void add(Row&& row, bool down) {
    if (int(rows_.size()) >= lines_) {
      if (down) rows_.erase(rows_.begin());
      else rows_.pop_back();
    }
    if (down) rows_.push_back(std::move(row));
    else rows_.insert(rows_.begin(), std::move(row));
  }

  std::vector<Row> rows_;
  int highlight_ = -1;
  int lines_ = 1;
};

}  // namespace rt::ui
