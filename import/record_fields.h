#pragma once
// Imported cells written into record fields by name, and the comparison of
// two record buffers that decides whether a topped-up record is written.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/storage/table.h"

namespace imp {

// A column of the persons file and the field of a record it is read into (an
// appointment or a membership names some fields differently from the file).
struct FieldColumn {
  const char* rowField;  // the column's field name in the persons file
  const char* field;     // the record's field
  bool date;
};

// The field of `table` named `name` (the names found once per thread); null when none.
const rt::FieldDecl* fieldNamed(const rt::Table& table, std::string_view name);

// A column of the persons file with its record field, both looked up once.
struct ResolvedColumn {
  std::size_t column;           // in the persons file
  const rt::FieldDecl* field;   // null when the record has none of that name
  bool date;
};
// The columns of `list` resolved against `table` (kept by the caller in a static).
std::vector<ResolvedColumn> resolveColumns(const rt::Table& table, const FieldColumn* begin, const FieldColumn* end);
template <std::size_t N>
std::vector<ResolvedColumn> resolveColumns(const rt::Table& table, const FieldColumn (&list)[N]) {
  return resolveColumns(table, list, list + N);
}

// Sets `field` of `record` (a buffer of `table`) from an imported cell. A
// cell holding only "|" keeps the stored value. Date fields read dd/mm/yyyy
// (anything else gives no date); numbers read their leading digits; texts are
// cut to the field's width.
void setField(const rt::Table& table, void* record, std::string_view field, std::string_view value,
              bool isDate = false);
void setField(const rt::FieldDecl* field, void* record, std::string_view value, bool isDate);

// Whether the fixed fields (memos and blobs aside) of two buffers of `table` differ.
bool fixedFieldsDiffer(const rt::Table& table, const void* a, const void* b);

}  // namespace imp
