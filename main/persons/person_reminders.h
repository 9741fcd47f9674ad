#pragma once
// The filing-action reminders of a change of a person's particulars: one per
// current appointment that the change concerns (hidden companies left out)
// and one per LLP membership, all with one link text. Works in the calling
// thread's buffers; PERSON holds the changed person, and PERSON, DIRECTORS,
// MEMBERS, COMPANY and FILINGACTION are open (the person form's save calls it
// inside its transaction).
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/tables/person/person.h"
#include "functions/filing_actions/next_filing_action_id.h"

namespace tq {

struct AddedReminders {
  std::vector<std::string> forms;  // form number of each reminder added, in order
  std::string linkText;            // shared by them; blank when none was due
};

// Compares the person with `opening`; when anything changed, adds the
// reminders dated `dateOfChange`. A reminder that cannot be added is reported
// ("Error adding FilingAction entry:") and the walk goes on.
AddedReminders AddFilingAction_PersonChange(const PERSON_RECORD& opening, int32_t dateOfChange);

// The message shown in direct mode for each reminder added.
std::string reminderCreatedText(const std::string& formNumber);

}  // namespace tq
