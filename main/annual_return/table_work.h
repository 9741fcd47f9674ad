#pragma once
// Emptying the annual return's work tables and files.
#include <vector>

namespace rt {
class Table;
}

namespace tq::annual_return {

// Deletes every row of an open table (the whole file at once when this
// thread may, else row by row). 0 or the storage error.
int emptyRows(rt::Table& table);

// The work tables of the printed return, in the temporary folder's
// "annualreturn" sub-folder.
std::vector<rt::Table*> workTables();

}  // namespace tq::annual_return
