#pragma once
// The list of "People in All Companies" without its window: the seven sort
// orders and their keys, the filter of "Show Duplicates Only", the row of a
// person (icons for the duplicate mark, no company and protection; the
// details of a person whose companies are all protected masked while they
// are hidden), the exclusion toggle, the exclusion task's texts and the
// totals.
#include <cstdint>
#include <string>

#include "main/common/paged_list.h"

namespace tq::persons {

// The columns a click on whose heading chooses an order (1-based): 4
// Surname, 9 Reference, 10 Address 1, 13 Town, 14 County, 15 Postcode and 16
// Country; 0 for another column.
int peopleOrderOfColumn(int column);
constexpr int kPeopleSurnameOrder = 7;

struct PeopleListOptions {
  int order = kPeopleSurnameOrder;  // 1..7
  bool showDuplicates = false;      // "Show Duplicates Only"
  bool showProtected = true;        // details of fully protected persons shown
  bool passwordIcons = true;        // not GLO:DISABLEPERSONPASSWORDICONS
  bool bands = true;                // not BROWSEBARS
};

// The view of the list (PERSON, and DIRECTORS, MEMBERS, COMPANY for the
// password check of each row, open on the calling thread).
common::PagedView peopleListView(const PeopleListOptions& o);

// Icon table of the list, in order.
const std::vector<std::string>& peopleListIcons();
// Headings of the 17 columns, the sort column's marked » (ascending) or « (descending).
std::vector<std::string> peopleListHeadings(int order, bool descending);

// The mark after the exclusion toggle: 0 -> 2, 1 -> 3, 2 -> 0, 3 -> 1.
uint8_t toggledExclusion(uint8_t mark);
struct ExcludeTask {
  const char* text;
  const char* tip;
};
ExcludeTask excludeTaskOf(uint8_t mark);

struct PeopleTotals {
  long all = 0, duplicates = 0, protectedOnly = 0, mixed = 0, unlinked = 0;
};
// Counts over the whole PERSON table (tables as for the view).
PeopleTotals peopleTotals();
std::string totalsText(const PeopleTotals& t);
std::string removeUnlinkedQuestion(const PeopleTotals& t);

}  // namespace tq::persons
