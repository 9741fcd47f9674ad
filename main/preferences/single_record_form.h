#pragma once
// The save step shared by the forms over a one-record settings table: add in
// insert mode, otherwise write through the table's update routine only when
// the record differs from the copy taken at opening, with the retry question
// and the re-read after a change by another station.
#include <functional>
#include <string_view>

namespace tq::forms {

enum class SaveOutcome { Saved, Unchanged, Abandoned, StayOpen };

struct SaveStep {
  bool insertMode = false;
  std::function<int()> add;               // the table's add(); 0 on success
  std::function<std::string()> addError;  // the table's error text after a failed add
  std::function<bool()> changed;          // the record differs from the copy
  std::function<unsigned char()> update;  // the update routine (0, 1 or 2)
  std::string_view label;                 // the table, for the warnings
};

SaveOutcome runSave(const SaveStep& step);

// "Do you want to save the changes to this record?": BUTTON_YES, BUTTON_NO or BUTTON_CANCEL.
unsigned askSaveChanges();

}  // namespace tq::forms
