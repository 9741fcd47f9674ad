#pragma once
// One officer row of the persons file ("Director" or "Company Secretary"):
// the appointment is found by its unique reference or outside identifier (in
// any company), else by person, role and appointment date in the current
// company; then topped up, added or deleted.
#include "import/row_step.h"

namespace imp {

void ImportDirectorRow(RowStep& step);

}  // namespace imp
