#pragma once
// PRINTPROBLEMS: the problems an e-filing check found, printed from the
// Problems window. PRINT_SCANNED_DOCS: the index of one company's scanned
// documents (all, or those of one type) from the company form.
#include <string>

namespace tq {

// Called on the Problems window's thread with its text (up to 10000 characters).
void PRINTPROBLEMS(std::string& problems);
// Reads COMP_NAME, ATYPE (1 all types) and STYPE (the chosen type).
void PRINT_SCANNED_DOCS();

}  // namespace tq
