/*
 * Keeps the five members-list boxes of the annual return consistent, checks them against the
 * changes found in the period, and words the statement-of-capital problems. The window keeps the
 * boxes as ints and passes them here as a MembersBoxes.
 */
#include "main/annual_return/info_rules.h"

namespace tq::annual_return {

// Ticking any box unticks the other four. Unticking "no changes" ticks the full list on paper.
// Unticking either paper box ticks the other paper box only for a company with share classes.
// Unticking an "other format" box changes nothing.
void applyBoxRule(MembersBoxes& b, MembersBoxes::Box which, bool shareClasses) {
  using B = MembersBoxes;
  const bool on = b[which];
  auto only = [&b](B::Box keep) {
    for (int i = 0; i < 5; ++i)
      if (i != keep) b.box[i] = false;
  };
  switch (which) {
    case B::NoChanges:
      if (on) {
        only(B::NoChanges);
      } else {
        b[B::ChangesOnPaper] = b[B::ChangesOther] = b[B::ListOther] = false;
        b[B::ListOnPaper] = true;
      }
      break;
    case B::ChangesOnPaper:
      if (on) only(B::ChangesOnPaper);
      else b[B::ListOnPaper] = shareClasses;
      break;
    case B::ChangesOther:
      if (on) only(B::ChangesOther);
      break;
    case B::ListOnPaper:
      if (on) only(B::ListOnPaper);
      else b[B::ChangesOnPaper] = shareClasses;
      break;
    case B::ListOther:
      if (on) only(B::ListOther);
      break;
  }
}

// Applied in enum order to all-false boxes: with share classes the result is the full list on
// paper alone, and without share classes every box ends unticked.
void applyAllBoxRules(MembersBoxes& b, bool shareClasses) {
  for (int i = 0; i < 5; ++i) applyBoxRule(b, MembersBoxes::Box(i), shareClasses);
}

std::string changesCheck(MembersBoxes& b, bool changes) {
  using B = MembersBoxes;
  std::string text;
  if (b[B::NoChanges] && changes)
    text = "Changes were found within the date range specified,|so you cannot select \"There were no changes in the "
           "period\".";
  else if ((b[B::ChangesOnPaper] || b[B::ChangesOther]) && !changes)
    text = "No changes were found within the date range specified, so you must either|supply a \"Full list\" or "
           "select \"There were no changes in the period\".";
  // An inconsistent choice is replaced by the full list on paper, which is valid whether or not
  // there were changes.
  if (!text.empty()) {
    for (bool& box : b.box) box = false;
    b[B::ListOnPaper] = true;
  }
  return text;
}

std::string capitalProblems(bool mismatched, bool blankVotingRights, bool nilPayable) {
  std::string t;
  // Each problem ends with a blank line, so several problems read as separate paragraphs.
  const std::string br = "\r\n\r\n";
  if (mismatched) t += "The Statement of Capital could not be calculated as there are mismatched transfers." + br;
  if (blankVotingRights)
    t += "One or more share classes included in this return have a blank entry for \"Voting Rights\". If this "
         "return is filed without completing this information it will be rejected by Companies House." +
         br;
  if (nilPayable)
    t += "One or more share transactions included in this return have a \"payable\" value of nil. If this return is "
         "filed as-is, it will be rejected by Companies House. You need to correct your data. Alternatively, you "
         "may tick the box on the previous window to treat these transactions as \"fully paid\"." +
         br;
  return t;
}

}  // namespace tq::annual_return
