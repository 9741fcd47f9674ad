#pragma once
// The rows a procedure fills for a list. Handing them to the screen shares
// them instead of copying; the first change after that copies once, so the
// screen keeps showing what it was given until the next display.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/ui/types.h"

namespace rt::ui {

class ListRows {
 public:
  ListRows() : rows_(std::make_shared<std::vector<Row>>()) {}

  std::size_t size() const { return rows_->size(); }
  bool empty() const { return rows_->empty(); }
  const Row& operator[](std::size_t i) const { return (*rows_)[i]; }
  const std::vector<Row>& all() const { return *rows_; }

  // Changes; positions are 0-based.
  Row& at(std::size_t i) { return (*writable())[i]; }
  void add(Row row) { writable()->push_back(std::move(row)); }
  void insert(std::size_t i, Row row) {
    auto* v = writable();
    v->insert(v->begin() + static_cast<std::ptrdiff_t>(i), std::move(row));
  }
  void put(std::size_t i, Row row) { (*writable())[i] = std::move(row); }
  void erase(std::size_t i) {
    auto* v = writable();
    v->erase(v->begin() + static_cast<std::ptrdiff_t>(i));
  }
  void clear() {
    if (rows_.use_count() > 1)
      rows_ = std::make_shared<std::vector<Row>>();
    else
      rows_->clear();
    ++version_;
  }
  void replace(std::vector<Row> rows) {
    rows_ = std::make_shared<std::vector<Row>>(std::move(rows));
    ++version_;
  }

  // What the screen shows; shares the rows.
  RowsSnapshot snapshot() const { return rows_; }
  // Grows with every change, so a window knows when to show the rows again.
  unsigned long version() const { return version_; }

 private:
  std::vector<Row>* writable() {
    if (rows_.use_count() > 1) rows_ = std::make_shared<std::vector<Row>>(*rows_);
    ++version_;
    return rows_.get();
  }
  std::shared_ptr<std::vector<Row>> rows_;
  unsigned long version_ = 1;
};

}  // namespace rt::ui
