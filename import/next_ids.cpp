/*
 * Hands out identifiers for new records: one file read per table, then counted on in memory.
 */
#include "import/next_ids.h"

#include "runtime/storage/table.h"

namespace imp {

int32_t idAfterLast(rt::Table& table, int key, const int32_t& field) {
  table.readAhead(1);  // only the last one is wanted
  // field refers into the table's buffer, so after previous() it holds the last record's
  // identifier.
  if (table.setEnd(key) == rt::kNoError && table.previous() == rt::kNoError) return field + 1;
  return 1;
}

int32_t NextIds::take(const rt::Table& table, const std::function<int32_t()>& fromFile) {
  for (auto& [t, next] : next_)
    if (t == &table) return next++;
  const int32_t id = fromFile();
  next_.emplace_back(&table, id + 1);
  return id;
}

}  // namespace imp
