#pragma once
// Saving the person in the PERSON buffer from the person form. The person,
// its filing name and authentication data in every appointment and
// membership, the filing-action reminders of a notified change and the rows
// for the export link are written in one transaction: refused or failed, no
// table changes. The synchronisation lines for outside software are files of
// their own and are written only after the commit.
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/tables/person/person.h"

namespace tq {

struct PersonSave {
  // Set by the form when it opens.
  PERSON_RECORD opening{};         // the record as the form opened it (notes included)
  int request = 2;                 // 1 insert, 2 change (the request it was opened with)
  int32_t leftOutDirector = 0;     // appointment the caller writes itself (still synchronised)
  int32_t leftOutMember = 0;       // membership the caller writes itself (not synchronised)
  bool directMode = false;         // opened by "PERGUID": no "Details Changed" question
  bool excluded = false;           // "Exclude from Duplicate Checking" ticked
  uint8_t exportFlagAtOpening = 0;  // PER:DONTEXPORTTOOZL at opening
  // Set by the save.
  int32_t dateOfChange = 0;        // asked for a notified change; 0 when none
  bool changeForms = false;        // "Yes" to "Details Changed"
  std::vector<std::string> remindersAdded;  // form numbers of the reminders of the last save
  int syncLines = 0;               // synchronisation lines written by the last save
};

// The ditto record of the person form: a copy of the last person saved, for
// the whole program run.
PERSON_RECORD personDitto();

// Whether the person holds a directorship, secretaryship or LLP membership in
// a company that is not hidden (DIRECTORS, MEMBERS, COMPANY open).
bool hasVisibleAppointments(int32_t personId);

// The steps before the write: the "Change of DOB" notice, the date of change
// (ASKFORDATE) and the change flags for the change forms, the previous name,
// the duplicate mark, the cleaning of the texts and the unique reference.
void preparePersonSave(PersonSave& s);

// Writes the person: 0 written (or nothing changed), 1 failed (told; nothing
// changed), 2 changed by another station (told; the buffer holds its version).
int writePerson(PersonSave& s);

}  // namespace tq
