#pragma once
// Private to the storage drivers: the columns of a declaration (one per field,
// one per element of an array) and the moving of values between a record
// buffer and a statement.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/storage/table_decl.h"

namespace rt::sqlite {

struct Column {
  int field;     // index into the declaration's fields
  int element;   // 0 unless the field is an array
  std::string name;  // quoted: "NAME", or "DATE[3]" for an array element (never the name of another field)
};

std::vector<Column> columnsOf(const TableDecl& decl);

// The SQL type and default of a column's field ("TEXT NOT NULL DEFAULT ''").
std::string columnType(const FieldDecl& f);

// Binds the column's value in `record` to parameter `param`.
void bindColumn(sqlite3_stmt* st, int param, const TableDecl& decl, const Column& c, const void* record);
// Stores result column `col` into the column's place in `record`.
void readColumn(sqlite3_stmt* st, int col, const TableDecl& decl, const Column& c, void* record);

// A column value as the engine gave it: the text or bytes (texts, memos,
// blobs, decimals) or the number. `bytes` points into the statement's row.
struct CellValue {
  std::string_view bytes;
  int64_t integer = 0;
  double real = 0;
};
CellValue cellOf(sqlite3_stmt* st, int col, FieldKind kind);
// Stores a value into the column's place in `record`.
void storeColumn(const CellValue& v, const TableDecl& decl, const Column& c, void* record);

// Decimal values as text that sorts in numeric order: "P" or "N" and 32 digits.
std::string encodeDecimal(const FieldDecl& f, const void* field);
void decodeDecimal(const FieldDecl& f, void* field, std::string_view text);

}  // namespace rt::sqlite
