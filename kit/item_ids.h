#pragma once
// Ids of the headers and tasks of a task panel or Outlook bar: random,
// positive and not yet used.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace tq {

inline std::int32_t newItemId(std::mt19937& random, const std::vector<std::int32_t>& used) {
  std::uniform_int_distribution<std::int32_t> d(1, 2147483647);
  for (;;) {
    std::int32_t id = d(random);
    if (std::find(used.begin(), used.end(), id) == used.end()) return id;
  }
}

}  // namespace tq
