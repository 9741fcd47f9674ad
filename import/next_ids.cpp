#include "import/next_ids.h"

namespace imp {

int32_t NextIds::take(const rt::Table& table, const std::function<int32_t()>& fromFile) {
  for (auto& [t, next] : next_)
    if (t == &table) return next++;
  const int32_t id = fromFile();
  next_.emplace_back(&table, id + 1);
  return id;
}

}  // namespace imp
