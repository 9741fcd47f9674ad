#pragma once
// The actions of the filing-action reminders list on the reminder in the
// calling thread's FILINGACTION buffer: the password rule, finding the
// reminder's company, the company-type check, the hand-over values and the
// form screen called by name ("Produce Form/eFile"), and the date filed asked
// after a deleted officer reminder. FILINGACTION, COMPANY, PERSON, DIRECTORS,
// MEMBERS and PRESENTERS are open on the calling thread.
#include <string>

#include "main/events/filing_action_rules.h"

namespace tq::events {

// Reads the first company (in COM:REGNOKEY order) with the reminder's
// registration number into COMPANY; false (buffer cleared) when there is none.
bool readReminderCompany();

// The company password prompt for the company in the COMPANY buffer; true
// when the typed password opens it (after "The password entered was
// incorrect." otherwise).
bool askCompanyPassword();

// Applies the password rule `check` to the reminder in the buffer; true when
// the action may go on. The reminder is read back into the buffer.
bool passPasswordCheck(PasswordCheck check);

// FindReminderCompany: the first company with the reminder's registration
// number, its hand-over globals, and the question when another company has
// the same number. False when the action ends here (no company, or the
// user's "No"); the reminders of that number and form may then be deleted.
bool FindReminderCompany();

// CheckReminderCompanyType: false, after the message, when the form's family
// does not fit the type of the company in the buffer; the reminder is then
// deleted.
bool CheckReminderCompanyType();

// The hand-over parts, from the buffers.
void setCompanyHandOver();
void setOfficerHandOver();
void setMemberHandOver();
// The values set just before `screen` opens.
void setScreenHandOver(std::string_view screen);

// "Produce Form/eFile" for the reminder in the buffer (already re-read, the
// password rule and the right passed): loads the records, checks the
// company type, sets the hand-over values and calls the screen by name.
void ProduceReminderForm();

// After a deleted "288a", "288b" or "288c" reminder (still in the buffer):
// asks the date filed of its appointment when that is 0, and writes it.
void askDateFiledAfterDelete();

}  // namespace tq::events
