#pragma once
// UpdatePerson: the person form "Update the Person File", called with
// GLOBALREQUEST 1 (insert), 2 (change), 3 (delete) or 6 (view) and the person
// in the PERSON buffer; answers GLOBALRESPONSE 1 completed or 2 cancelled.
#include <cstdint>

namespace tq {

// `fromForm` 1: opened by the officer form, the member form or the person
// selection (no person password). `leftOutDirector` and `leftOutMember`:
// the caller's own appointment (DIR:DIRECTORID) and membership (member
// number), which the save leaves to the caller.
void UpdatePerson(uint8_t fromForm = 0, int32_t leftOutDirector = 0, int32_t leftOutMember = 0);

}  // namespace tq
