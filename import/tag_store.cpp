#include "import/tag_store.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace imp {

namespace {

constexpr std::size_t kMaxValue = 1024;

// A set of texts held in one block: the values one after another, found
// through a table of open addressing that holds where each value lies. A list
// of a hundred thousand company names takes about the names' own length and
// 11 to 21 bytes a name, where a tree of strings takes some 80 bytes more.
class TextSet {
 public:
  bool insert(std::string_view value) {
    if ((live_ + dead_ + 1) * 4 > slots_.size() * 3) rehash(live_ * 2);
    const std::size_t at = find(value);
    if (slots_[at] != kEmpty && slots_[at] != kGone) return false;
    if (slots_[at] == kGone) --dead_;
    slots_[at] = (static_cast<uint64_t>(text_.size()) << kLengthBits) | value.size();
    text_ += value;
    ++live_;
    return true;
  }
  bool erase(std::string_view value) {
    if (slots_.empty()) return false;
    const std::size_t at = find(value);
    if (slots_[at] == kEmpty || slots_[at] == kGone) return false;
    unused_ += value.size();
    slots_[at] = kGone;
    --live_;
    ++dead_;
    // Texts of erased values are dropped once they outweigh the live ones.
    if (unused_ > text_.size() / 2 + 4096) rehash(slots_.size());
    return true;
  }
  bool contains(std::string_view value) const {
    if (slots_.empty()) return false;
    const uint64_t s = slots_[find(value)];
    return s != kEmpty && s != kGone;
  }
  std::size_t size() const { return live_; }
  void clear() { TextSet().swap(*this); }  // the room is given back too

 private:
  static constexpr uint64_t kEmpty = 0;  // a value is never blank, so never 0 long
  static constexpr uint64_t kGone = ~uint64_t(0);
  static constexpr int kLengthBits = 11;  // values are at most kMaxValue long

  std::string_view textOf(uint64_t slot) const {
    return std::string_view(text_).substr(slot >> kLengthBits, slot & ((uint64_t(1) << kLengthBits) - 1));
  }
  // The slot holding `value`, else the first free one on its way (a slot of
  // an erased value when there is one).
  std::size_t find(std::string_view value) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = std::hash<std::string_view>()(value) & mask;
    std::size_t free = slots_.size();
    for (;; at = (at + 1) & mask) {
      const uint64_t s = slots_[at];
      if (s == kEmpty) return free < slots_.size() ? free : at;
      if (s == kGone) {
        if (free == slots_.size()) free = at;
      } else if (textOf(s) == value) {
        return at;
      }
    }
  }
  // A table of `wanted` slots or more (a power of two), holding the live
  // values only, their texts packed again.
  void rehash(std::size_t wanted) {
    std::size_t n = 16;
    while (n < wanted || n * 3 < (live_ + 1) * 4) n *= 2;
    TextSet out;
    out.slots_.assign(n, kEmpty);
    out.text_.reserve(text_.size() - unused_);
    for (uint64_t s : slots_)
      if (s != kEmpty && s != kGone) out.insert(textOf(s));
    out.swap(*this);
  }
  void swap(TextSet& other) noexcept {
    text_.swap(other.text_);
    slots_.swap(other.slots_);
    std::swap(live_, other.live_);
    std::swap(dead_, other.dead_);
    std::swap(unused_, other.unused_);
  }

  std::string text_;
  std::vector<uint64_t> slots_;  // a power of two in size, at most three quarters in use
  std::size_t live_ = 0, dead_ = 0, unused_ = 0;
};

struct Store {
  std::mutex lock;
  std::map<int16_t, TextSet> lists;
};

Store& store() {
  static Store s;
  return s;
}

bool unused(int16_t list, std::string_view value) {
  return list == 0 || value.find_first_not_of(' ') == std::string_view::npos;
}

std::string_view key(std::string_view value) { return value.substr(0, kMaxValue); }

}  // namespace

int SetTag(int16_t list, std::string_view value) {
  if (unused(list, value)) return 0;
  std::lock_guard guard(store().lock);
  return store().lists[list].insert(key(value)) ? 1 : 0;
}

void ClearTag(int16_t list, std::string_view value) {
  if (unused(list, value)) return;
  std::lock_guard guard(store().lock);
  store().lists[list].erase(key(value));
}

void FlipTag(int16_t list, std::string_view value) {
  if (unused(list, value)) return;
  std::lock_guard guard(store().lock);
  TextSet& set = store().lists[list];
  if (!set.insert(key(value))) set.erase(key(value));
}

int IsTagged(int16_t list, std::string_view value) {
  if (unused(list, value)) return 0;
  std::lock_guard guard(store().lock);
  return store().lists[list].contains(key(value)) ? 1 : 0;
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
