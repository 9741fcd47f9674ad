#pragma once
// SELECTIONSCREEN: the window "Report Criteria" of the selected company list.
// Its controls edit the criteria globals directly; "OK" leaves CANCELFLAG
// "N", "Cancel", the close box and Escape leave "Y". Runs on the caller's thread.
namespace tq {

void SELECTIONSCREEN();

namespace selection_screen {

// Control ids of the window. The row of criterion i (0 client references to
// 5 share transactions) has its check at CHECK + i, its group at GROUP + i,
// its "From:" and "To:" prompts and entries at FROM_PROMPT/FROM/TO_PROMPT/TO + i
// and, for the dates, its calendar buttons at FROM_CAL/TO_CAL + i.
enum : int {
  INTRO1 = 1,
  INTRO2,
  SEARCH_FOR,
  SEARCH_CRITERIA,
  PRESENTER_TEXT,
  MANAGER_TEXT,
  OK_BUTTON,
  CANCEL_BUTTON,
  CHECK = 10,
  GROUP = 20,
  FROM_PROMPT = 30,
  FROM = 40,
  TO_PROMPT = 50,
  TO = 60,
  FROM_CAL = 70,
  TO_CAL = 80,
};

}  // namespace selection_screen

}  // namespace tq
