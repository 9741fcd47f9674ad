#pragma once
// RIDELETE:PERSON: deletes the person in the PERSON buffer with its filing
// reminders and other directorships, in one transaction over PERSON,
// DIRECTORS, FILINGACTION, MEMBERS and OTHERDIRECTORSHIPS (2-second lock
// wait); refused while the person is an officer or member of any company.
#include <cstdint>

namespace tq {

// 0 = deleted and committed; 1 = not deleted (warning shown, nothing changed).
// PERSON is open on the calling thread with the person read.
int32_t RIDELETE_PERSON();

}  // namespace tq
