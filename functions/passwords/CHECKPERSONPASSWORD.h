#pragma once
// CHECKPERSONPASSWORD: the password rule for opening a person who is an
// officer or member of several companies (the person in the PERSON buffer;
// DIRECTORS, MEMBERS and COMPANY open on the calling thread).
#include <cstdint>

namespace tq {

// With `dontAsk` = 1 only classifies: 13 linked to no company, 3 none of the
// companies protected, 4 all protected, 5 some protected. Otherwise: 2 no
// password needed (not all protected), 1 a right password (any company's or
// the master password) was given, 0 refused after one attempt.
uint8_t CHECKPERSONPASSWORD(uint8_t dontAsk = 0);

}  // namespace tq
