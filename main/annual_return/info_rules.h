#pragma once
// The rules of "Annual Return Information" that need no window: the five
// members boxes of the past and present members list and what ticking or
// unticking one does to the others, the messages of its checks.
#include <string>

namespace tq::annual_return {

struct MembersBoxes {
  enum Box { NoChanges, ChangesOnPaper, ChangesOther, ListOnPaper, ListOther };
  bool box[5] = {};
  bool& operator[](Box b) { return box[b]; }
  bool operator[](Box b) const { return box[b]; }
};

// The box `which` has just been ticked or unticked (its new state is in
// `boxes`); `shareClasses` is whether the company has share classes.
void applyBoxRule(MembersBoxes& boxes, MembersBoxes::Box which, bool shareClasses);
// The rules of the five boxes in window order, as the window applies them when it opens.
void applyAllBoxRules(MembersBoxes& boxes, bool shareClasses);

// The boxes after the changes check: `changes` whether the period has changes.
// The message to show ("" when the boxes are consistent); the boxes are reset
// to the full list on paper when it is not.
std::string changesCheck(MembersBoxes& boxes, bool changes);

// The problems text lines of the statement of capital.
std::string capitalProblems(bool mismatched, bool blankVotingRights, bool nilPayable);

}  // namespace tq::annual_return
