#pragma once
// DateCriteria: the form that edits the practice's date criteria — the four
// system thresholds (through the globals ACTION1..ACTION4) and the ten user
// dates' descriptions, headings and thresholds in the MINWIZ record. Sets
// GLOBALRESPONSE to 1 after a save, 2 otherwise. One instance per process: a
// second call brings the open form forward and returns.
#include "runtime/ui/keys.h"

namespace tq {

void DateCriteria();

namespace date_criteria {

// Control ids of the form.
enum : int {
  SHEET = 1,
  SYSTEM_TAB,
  USER_TAB,
  OK_BUTTON,
  CANCEL_BUTTON,
  ACTION_ENTRY = 10,  // + 0..3: ACTION1..ACTION4
  DATE_ENTRY = 20,    // + 0..9: MINWIZ:DATE1..DATE10
  HEADING_ENTRY = 30, // + 0..9: MINWIZ:DCOMAB1..DCOMAB10
  DAYS_ENTRY = 40,    // + 0..9: MINWIZ:DRED1..DRED10
  PROMPTS = 100,      // labels, signs and units
};

// Ctrl+': puts back the value the focused entry had when the form last saved.
constexpr int KEY_RECALL = rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3;

}  // namespace date_criteria

}  // namespace tq
