#pragma once
// The person steps shared by officer and member rows: find the row's person
// among the persons of the same surname, top them up, or add a new person.
// The person is left in the PERSON buffer.
#include "import/row_step.h"

namespace imp {

enum class PersonOutcome { Added, Found, NotFound };

// Looks the row's person up; found, tops them up (unless the row deletes);
// not found, adds them (unless the row deletes, which gives NotFound).
PersonOutcome AddPerson(RowStep& step, bool memberRow);

// Applies the row's present person columns to the PERSON buffer's person and
// writes them when a fixed field changed. `memberRow` picks the note's lead text.
void TopUpPerson(RowStep& step, bool memberRow);

// The unique reference of a new person, appointment or membership:
// surname|forenames|date of birth|postcode|`last` of the PERSON buffer's person.
std::string uniqueRefFor(const std::string& last);

}  // namespace imp
