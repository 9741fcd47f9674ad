#pragma once
// What the minutes lists show: the paged view of a company's minutes by date
// (with its locator and thumb), the sort mark of a heading, and the locators of
// the lists held in memory (standard minutes by name, members by folio).
#include <cstdint>
#include <string>
#include <vector>

#include "main/common/paged_list.h"
#include "runtime/ui/types.h"

namespace tq::minutes {

// The minutes of a company over MIN:COMPANYIDKEY (date ascending, equal dates
// as the key holds them): a row shows the date dd/mm/yyyy (blank for 0) and
// the subject, its key is MIN:ID; the locator reads the typed text as a date.
common::PagedView minuteView(int32_t company);
// The typed locator text as a day number: dd/mm/yyyy once it reads as a date,
// else the digits as a day number (0 when none).
int32_t locatorDate(const std::string& text);
// "»Date" ascending, "«Date" descending (likewise any caption).
std::string dateHeading(bool descending);
std::string sortHeading(const std::string& caption, bool descending);

// The locator of a list held in memory: typed characters of code 32 and
// above build a text of up to 30 characters, Backspace takes the last off, a
// key more than 2 seconds after the previous one starts a new text.
struct TypedText {
  std::string text;
  int32_t last = -1000;  // clock of the last key (hundredths of a second)
  // Applies one typed key (runtime/ui/keys.h code and its text); false when it typed nothing.
  bool type(int key, const std::string& typed, int32_t clockNow);
};
// The row (0-based) of the first name at or after `text` (case ignored) in a
// list sorted by name, ascending or descending; the last row when none; -1
// for an empty list.
int rowAtOrAfter(const std::vector<std::string>& names, const std::string& text, bool descending);

}  // namespace tq::minutes
