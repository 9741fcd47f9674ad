#pragma once
// Merging two records of one person: the kept person is topped up from the
// other, every appointment, membership, certificate, filing-action reminder
// and other directorship of the other is moved to the kept person, and the
// other is deleted, all in one transaction. A failure anywhere leaves every
// table as it was.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "dictionary/tables/person/person.h"

namespace tq {

// Tops up the kept person from the person to delete and rewrites it (PERSON
// open). 0 done, 1 when either person cannot be read or the rewrite fails.
uint8_t TopUpKeptPerson(int32_t keep, int32_t remove);

namespace persons {

// The top-up rules on two records: the kept record with the gaps filled.
void topUp(PERSON_RECORD& keep, const PERSON_RECORD& remove);

// The narrative of the merge up to its list of companies and the line that
// introduces the changes (the person to delete in `remove`; DIRECTORS and
// COMPANY open).
std::string mergeNarrativeHead(const PERSON_RECORD& remove);
// The lines of the differing fields (one per pair that differs) and the Form
// 42 warning that always ends the narrative; `differs` gets one flag per pair.
std::string mergeNarrativeChanges(const PERSON_RECORD& remove, const PERSON_RECORD& keep, bool differs[14]);
// The labels of the fourteen compared pairs.
const char* const* mergeFieldLabels();

struct MergeChoice {
  int32_t keep = 0, remove = 0;
  std::string keptUniqueRef, keptFiledAs;  // as read when the person to keep was chosen
};

// Top-up, relinking and deletion in one transaction. False after a failure
// (the tables are as they were; the caller tells the user).
bool mergePersons(const MergeChoice& choice);

// Tests: called before each write of the merge with the table's label;
// answering false makes that write fail.
void setMergeWriteCheck(std::function<bool(std::string_view table)> check);

}  // namespace persons
}  // namespace tq
