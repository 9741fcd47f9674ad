#pragma once
// The line form of a record in a comma-separated file: fields in declared
// order, separated by commas; text values always quoted with the table's quote
// character (doubled inside the value), trailing spaces left off; numbers bare.
#include <string>
#include <string_view>

#include "runtime/storage/table_decl.h"

namespace rt {

std::string formatCsvLine(const TableDecl& decl, const void* record);
// Fills `record` from a line; fields the line lacks are cleared.
void parseCsvLine(const TableDecl& decl, void* record, std::string_view line);

}  // namespace rt
