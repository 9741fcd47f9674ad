#pragma once
// ActionFilters: the window that sets which companies the Company List and
// the office reports show. Every control is bound straight to the
// process-wide filter variable it shows; on closing the window rebuilds the
// filter's two description texts. Runs on the caller's thread.
namespace tq {

void ActionFilters();

namespace action_filters {

// Control ids of the window.
enum : int {
  GROUP = 1,
  MANAGER_PROMPT,
  MANAGER_LIST,
  PRESENTER_PROMPT,
  PRESENTER_LIST,
  ALL_PRESENTERS_CHECK,
  ALL_MANAGERS_CHECK,
  OPTION,
  RADIO_ALL,
  RADIO_ANY,
  RADIO_OR,
  RADIO_AND,
  YEAR_END_CHECK,
  MONTH_LIST,
  SHOW_ALL_BUTTON,
  OK_BUTTON,
  HIDDEN_CHECK,
  // CRITERION + i is the check of criterion i (indices of colist::filterCriterion).
  CRITERION = 40,
};

}  // namespace action_filters

}  // namespace tq
