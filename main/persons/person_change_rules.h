#pragma once
// Rules of saving a changed person that need no window: which changes must be
// notified, the filing-action reminder prepared for them, the form numbers by
// date, role and corporate indicator, the duplicate mark kept by the form's
// exclusion tick, the unique reference of a new person and the link text of
// one change.
#include <cstdint>
#include <string>

#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/person/person.h"
#include "functions/filing_actions/link_text.h"

namespace tq::persons {

// 1 October 2009: the first day of the 2009 series of officer forms.
int32_t firstDayOf2009Forms();

// The change form of an appointment: "288c" before 1 October 2009, else
// "CH01".."CH04" by role ("Director", "Company Secretary", compared exactly,
// trailing blanks ignored) and corporate indicator (0 or 1). Empty for any
// other role or indicator from 1 October 2009.
std::string changeFormNumber(int32_t dateOfChange, std::string_view role, int corporateIndicator);
// The change form of an LLP membership: "LLP288c", "LL CH01" or "LL CH02".
std::string llpChangeFormNumber(int32_t dateOfChange, int corporateIndicator);

// True when a field that may have to be notified changed (names, occupation,
// nationality, residential address, country, officer names), compared in
// upper case. The date of birth is asked about separately.
bool notifiableChange(const PERSON_RECORD& now, const PERSON_RECORD& opening);
bool nameChangedUpper(const PERSON_RECORD& now, const PERSON_RECORD& opening);

// The prompt of the date of change; `dobChanged` adds " (other than Date of Birth)".
std::string dateOfChangePrompt(bool dobChanged);

// The duplicate mark written by a save: with the exclusion ticked 0 and 2
// become 2, 1 and 3 become 3; without it 0 and 2 become 0, 1 and 3 become 1.
uint8_t duplicateMarkOnSave(uint8_t mark, bool excluded);

// The text of which a new person's unique reference is made: surname | forenames |
// date of birth dd/mm/yyyy (blank for none) | postcode | identifier.
std::string uniqueRefSource(const PERSON_RECORD& p);

// The link text of one change.
using tq::linkText;

// dd/mm/yyyy, blank for 0.
std::string dmy(int32_t date);

// What a save with a date of change must remind of.
struct ReminderPlan {
  bool any = false;             // some difference found: reminders are due
  bool everyAppointment = false;  // secretaries are concerned too
  bool llp = false;             // LLP memberships are concerned
  bool addressChanged = false;
  FILINGACTION_RECORD change{};  // the fields that are the same on every reminder of the save
};

// Compares the person with its opening copy (exactly, case significant).
ReminderPlan planReminders(const PERSON_RECORD& now, const PERSON_RECORD& opening);

// Whether an appointment takes a reminder: its role, the switches and its
// service-address option; then whether it was current on the date of change.
bool appointmentConcerned(const ReminderPlan& plan, std::string_view role, int serviceAddressOption);
bool currentOn(int32_t date, int32_t appointed, int32_t left);

}  // namespace tq::persons
