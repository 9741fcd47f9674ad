#pragma once
// The rules of the Action Filters window, apart from the window itself: the
// eighteen criteria with their captions, the days text of a threshold, the
// control-state rules run after every event, the option's choices, and the
// two description texts the list and the reports print as the filter's heading.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::colist {

constexpr int kFilterCriteria = 18;

// Criteria by index: 0 last accounts, 1 next accounts, 2 last annual return,
// 3 next annual return, 4 To Do, 5 Companies House data check, 6 client
// authority outstanding, 7 filing action, 8..17 user dates 1 to 10 (the
// order in which the description lists them).
uint8_t& filterCriterion(int index);
// The criterion's caption with its days text: the four dated criteria with
// ACTION1, minus ACTION2, ACTION3 and minus ACTION4; a user date with its
// MINWIZ:DCOMAB and MINWIZ:DRED from the calling thread's MINWIZ buffer.
std::string filterCriterionCaption(int index);

// The caption cut of trailing blanks, then " > n days ago" for a positive n,
// " < -n days to go" for a negative n, nothing for 0.
std::string filterDaysText(std::string_view caption, int days);

// Appends one criterion to GLO::ACTIONFILTERDESCRIPTION, joined to what it
// holds by the option's word ("OR", "AND").
void appendFilterCriterion(std::string_view caption, int days);

// Rebuilds GLO::ACTIONFILTERDESCRIPTION and
// GLO::ACTIONFILTERDESCRIPTION_MANAGERPRESENTER from the filter variables.
void buildFilterDescriptions();

// What the window enables after the control-state rules.
struct FilterControlState {
  bool ok = true, month = false, presenter = false, manager = false;
};
// The rules run after every event: the month follows "Year End in:", the
// option follows the ticked criteria, "OK" needs a criterion for "OR" and
// "AND", and "All Presenters"/"All Managers" blank and lock their lists.
FilterControlState applyFilterRules();

// A radio of the option chosen (the option already holds its value): "ALL"
// unticks every criterion, "ANY" ticks every one; both untick the year end.
void chooseFilterOption();

// "Show All Companies": every presenter and manager, option "ALL", nothing
// ticked; the inclusion of hidden companies stays.
void showAllFilterCompanies();

}  // namespace tq::colist
