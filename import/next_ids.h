#pragma once
// The next free identifiers of the tables an import adds to. The first one a
// batch needs of a table is read from the file; from there they are counted
// on, since no one else can add while the batch's transaction is open. They
// are forgotten when a batch begins and after every rollback.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace rt {
class Table;
}

namespace imp {

// One more than the highest identifier of `table` by its key `key`, whose
// field in the table's buffer is `field`; 1 for an empty table.
int32_t idAfterLast(rt::Table& table, int key, const int32_t& field);

class NextIds {
 public:
  // The next identifier of `table`; `fromFile` reads it when none is known.
  int32_t take(const rt::Table& table, const std::function<int32_t()>& fromFile);
  void forget() { next_.clear(); }

 private:
  std::vector<std::pair<const rt::Table*, int32_t>> next_;
};

}  // namespace imp
