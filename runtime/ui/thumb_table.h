#pragma once
// The key table behind a paged list's scroll thumb: 100 values of the list's
// leading key component spread evenly from its first row to its last, so a
// thumb position finds a place along the key and a row finds its position.
// Numbers are spread as numbers; texts over the characters after the prefix
// the two ends share, read as a number in base 95 over the printable
// characters.
#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace rt::ui {

using ThumbValue = std::variant<int64_t, std::string>;
using ThumbTable = std::array<ThumbValue, 100>;

// <0, 0 or >0 as `a` comes before, with or after `b` (numbers before texts).
int compareThumbValues(const ThumbValue& a, const ThumbValue& b);

// The table from `first` to `last` (both of one kind; `first` may be the
// greater on a descending list). Entry 0 is `first`, entry 99 `last`.
ThumbTable spreadThumbTable(const ThumbValue& first, const ThumbValue& last);

}  // namespace rt::ui
