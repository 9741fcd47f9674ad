#pragma once
// UpdateDirectors, the officer appointment form "Update the Directors File":
// one appointment of a person as director or company secretary of one
// company. Called on the opener's thread with GLOBALREQUEST 1 (insert: the
// DIRECTORS buffer cleared but for its company or person), 2, 3 or 6 and the
// appointment in the DIRECTORS buffer; answers GLOBALRESPONSE 1 when it saved
// or deleted, else 2. Saving says which forms are due (the filing-action
// reminders) and offers to produce them.
namespace tq {

void UpdateDirectors();

}  // namespace tq
