#include "import/tag_store.h"

#include <map>
#include <mutex>
#include <set>
#include <string>

namespace imp {

namespace {

constexpr std::size_t kMaxValue = 1024;

struct Store {
  std::mutex lock;
  std::map<int16_t, std::set<std::string, std::less<>>> lists;
};

Store& store() {
  static Store s;
  return s;
}

bool unused(int16_t list, std::string_view value) {
  return list == 0 || value.find_first_not_of(' ') == std::string_view::npos;
}

std::string key(std::string_view value) { return std::string(value.substr(0, kMaxValue)); }

}  // namespace

int SetTag(int16_t list, std::string_view value) {
  if (unused(list, value)) return 0;
  std::lock_guard guard(store().lock);
  return store().lists[list].insert(key(value)).second ? 1 : 0;
}

void ClearTag(int16_t list, std::string_view value) {
  if (unused(list, value)) return;
  std::lock_guard guard(store().lock);
  store().lists[list].erase(key(value));
}

void FlipTag(int16_t list, std::string_view value) {
  if (unused(list, value)) return;
  std::lock_guard guard(store().lock);
  auto& set = store().lists[list];
  auto [it, added] = set.insert(key(value));
  if (!added) set.erase(it);
}

int IsTagged(int16_t list, std::string_view value) {
  if (unused(list, value)) return 0;
  std::lock_guard guard(store().lock);
  auto& set = store().lists[list];
  return set.count(key(value)) ? 1 : 0;
}

int TagCount(int16_t list) {
  if (list == 0) return 0;
  std::lock_guard guard(store().lock);
  return static_cast<int>(store().lists[list].size());
}

void ClearTags(int16_t list) {
  if (list == 0) return;
  std::lock_guard guard(store().lock);
  store().lists[list].clear();
}

}  // namespace imp
