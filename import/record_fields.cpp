/*
 * Writes imported text cells into record buffers by field name and compares two buffers field by
 * field. Field declarations are found through a per-thread cache keyed by table declaration.
 * setField turns a cell into the field's kind and writes it at the field's offset, and
 * fixedFieldsDiffer reads fields back the same way, by kind, offset and stride.
 */
#include "import/record_fields.h"

#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "import/import_columns.h"
#include "import/import_files.h"
#include "runtime/core/decimal.h"
#include "runtime/storage/table_decl.h"

namespace imp {

// Every imported cell is set by its field's name.
const rt::FieldDecl* fieldNamed(const rt::Table& table, std::string_view name) {
  // thread_local so lookups take no lock; each thread fills its own map for a table at its first
  // lookup of that table.
  thread_local std::unordered_map<const rt::TableDecl*, std::unordered_map<std::string_view, const rt::FieldDecl*>>
      byTable;
  auto& fields = byTable[&table.decl()];
  if (fields.empty())
    for (const auto& f : table.decl().fields) fields.emplace(f.name, &f);
  const auto it = fields.find(name);
  return it == fields.end() ? nullptr : it->second;
}

namespace {

// Narrows to T and copies the bytes, so the field need not be aligned; a value too big for an
// unsigned T keeps its low bits, e.g. 300 into uint8_t gives 44.
template <class T>
void put(char* at, long long v) {
  const T t = static_cast<T>(v);
  std::memcpy(at, &t, sizeof t);
}

// Byte widths of the plain number kinds, compared with memcmp; 0 for kinds not compared that way.
std::size_t numberSize(rt::FieldKind kind) {
  switch (kind) {
    case rt::FieldKind::Int32: case rt::FieldKind::UInt32: return 4;
    case rt::FieldKind::Int16: case rt::FieldKind::UInt16: return 2;
    case rt::FieldKind::UInt8: return 1;
    case rt::FieldKind::Float64: return 8;
    default: return 0;
  }
}

}  // namespace

std::vector<ResolvedColumn> resolveColumns(const rt::Table& table, const FieldColumn* begin, const FieldColumn* end) {
  std::vector<ResolvedColumn> out;
  // The column index is found by the file's name for the column, the record field by the record's
  // name, which may differ.
  for (const FieldColumn* c = begin; c != end; ++c) out.push_back({personColumn(c->rowField), fieldNamed(table, c->field), c->date});
  return out;
}

void setField(const rt::Table& table, void* record, std::string_view field, std::string_view value, bool isDate) {
  setField(fieldNamed(table, field), record, value, isDate);
}

void setField(const rt::FieldDecl* f, void* record, std::string_view value, bool isDate) {
  // A "|" cell keeps the stored value, and a field the record lacks is skipped, so unmatched
  // columns do nothing.
  if (value == "|" || !f) return;
  char* at = static_cast<char*>(record) + f->offset;
  if (isDate) {
    put<int32_t>(at, importDate(value, false));
    return;
  }
  // Integer kinds take the cell's leading-digit value; decimals are parsed from the text itself
  // and other kinds take the text through the field's setter.
  const long long n = cellNumber(value);
  switch (f->kind) {
    case rt::FieldKind::Int32: put<int32_t>(at, n); break;
    case rt::FieldKind::UInt32: put<uint32_t>(at, n); break;
    case rt::FieldKind::Int16: put<int16_t>(at, n); break;
    case rt::FieldKind::UInt16: put<uint16_t>(at, n); break;
    case rt::FieldKind::UInt8: put<uint8_t>(at, n); break;
    case rt::FieldKind::Decimal:
      if (f->access.setDecimal) f->access.setDecimal(at, rt::Decimal::fromText(value));
      break;
    default:
      if (f->access.setText) f->access.setText(at, value);
      break;
  }
}

bool fixedFieldsDiffer(const rt::Table& table, const void* a, const void* b) {
  for (const auto& f : table.decl().fields) {
    if (f.kind == rt::FieldKind::Memo || f.kind == rt::FieldKind::Blob) continue;
    // Array fields are compared element by element, stride bytes apart; the first differing
    // element ends the walk.
    for (int e = 0; e < f.count; ++e) {
      const char* ea = static_cast<const char*>(a) + f.offset + e * f.stride;
      const char* eb = static_cast<const char*>(b) + f.offset + e * f.stride;
      // Decimals are compared as values, fields with a text reader by their text, and the rest by
      // raw bytes.
      if (f.kind == rt::FieldKind::Decimal && f.access.getDecimal) {
        rt::Decimal da, db;
        f.access.getDecimal(ea, da);
        f.access.getDecimal(eb, db);
        if (!(da == db)) return true;
      } else if (f.access.getText) {
        if (f.access.getText(ea) != f.access.getText(eb)) return true;
      } else if (const std::size_t size = numberSize(f.kind); size && std::memcmp(ea, eb, size) != 0) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace imp
