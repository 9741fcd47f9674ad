// Moving field values between record buffers and statements.
#include "runtime/storage/record_columns.h"

#include <cstring>

#include "runtime/core/decimal.h"
#include "runtime/core/text.h"

namespace rt::sqlite {

namespace {

// Reads a T through memcpy, so a field at any byte offset of the record buffer can be read
// whatever its alignment.
template <class T>
T load(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class T>
void store(void* p, T v) {
  std::memcpy(p, &v, sizeof v);
}

// Drops trailing spaces only, so blank-padded texts are stored without their padding; leading
// spaces stay, and an all-blank text becomes empty.
std::string_view clipped(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Digits after the sign letter; the fixed width lets encoded decimals compare as text in numeric
// order.
constexpr int kDecimalDigits = 32;

}  // namespace

// Keeps declaration order; an array field named date with a count of 3 gives DATE[1] to DATE[3]
// with elements 0 to 2, while a count of 0 or 1 gives one column without a suffix.
std::vector<Column> columnsOf(const TableDecl& decl) {
  std::vector<Column> cols;
  for (size_t i = 0; i < decl.fields.size(); ++i) {
    const auto& f = decl.fields[i];
    if (f.count <= 1) {
      cols.push_back({int(i), 0, "\"" + upper(f.name) + "\""});
    } else {
      for (int e = 0; e < f.count; ++e)
        cols.push_back({int(i), e, "\"" + upper(f.name) + "[" + std::to_string(e + 1) + "]\""});
    }
  }
  return cols;
}

// Every column is NOT NULL with a blank default; decimals are stored as their encoded text, and
// every kind not named here as an integer.
std::string columnType(const FieldDecl& f) {
  switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::CString:
    case FieldKind::Memo:
    case FieldKind::Decimal: return "TEXT NOT NULL DEFAULT ''";
    case FieldKind::Blob: return "BLOB NOT NULL DEFAULT x''";
    case FieldKind::Float64: return "REAL NOT NULL DEFAULT 0";
    default: return "INTEGER NOT NULL DEFAULT 0";
  }
}

// Rounds to the declared places, then rescales the units to exactly that many decimals: with 2
// places, if rounding leaves 1.5 as units 15 at scale 1, the loop makes 150, which encodes as P,
// 29 zeros and 150.
std::string encodeDecimal(const FieldDecl& f, const void* field) {
  Decimal d;
  f.access.getDecimal(field, d);
  d = d.round(f.places);
  __int128 u = d.units();
  for (int s = d.scale(); s < f.places; ++s) u *= 10;
  for (int s = d.scale(); s > f.places; --s) u /= 10;
  bool negative = u < 0;
  // A negative value keeps its magnitude here and stores each digit's nine's complement below:
  // -1.50 becomes N, 29 nines and 849, so larger magnitudes sort lower and N sorts before P.
  if (negative) u = -u;
  char digits[kDecimalDigits];
  for (int i = kDecimalDigits - 1; i >= 0; --i) {
    digits[i] = char('0' + int(u % 10));
    u /= 10;
  }
  std::string out(1, negative ? 'N' : 'P');
  for (char c : digits) out += negative ? char('9' - (c - '0')) : c;
  return out;
}

// Reads the units back at the field's places, the scale encodeDecimal wrote them at; only a
// leading N means negative, reading stops at the first non-digit, and the column default ''
// decodes to zero.
void decodeDecimal(const FieldDecl& f, void* field, std::string_view text) {
  __int128 u = 0;
  bool negative = !text.empty() && text[0] == 'N';
  for (size_t i = 1; i < text.size(); ++i) {
    int d = text[i] - '0';
    if (d < 0 || d > 9) break;
    u = u * 10 + (negative ? 9 - d : d);
  }
  f.access.setDecimal(field, Decimal::fromUnits(negative ? -u : u, f.places));
}

void bindColumn(sqlite3_stmt* st, int param, const TableDecl& decl, const Column& c, const void* record) {
  const FieldDecl& f = decl.fields[size_t(c.field)];
  // The element's bytes: offset plus stride per element, so element 2 of a field at offset 40 with
  // stride 8 starts at byte 56.
  const char* p = static_cast<const char*>(record) + f.offset + f.stride * size_t(c.element);
  switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::CString: {
      auto v = clipped(f.access.getText(p));
      // SQLITE_STATIC binds without a copy, so these bytes must stay valid and unchanged until the
      // statement is reset or rebound.
      sqlite3_bind_text(st, param, v.data(), int(v.size()), SQLITE_STATIC);
      break;
    }
    case FieldKind::Memo: {
      auto v = f.access.getText(p);
      // A positive length caps the memo at that many bytes; a length of 0 binds the whole text.
      if (f.length > 0 && v.size() > size_t(f.length)) v = v.substr(0, size_t(f.length));
      sqlite3_bind_text(st, param, v.data(), int(v.size()), SQLITE_STATIC);
      break;
    }
    case FieldKind::Blob: {
      auto v = f.access.getText(p);
      sqlite3_bind_blob(st, param, v.data(), int(v.size()), SQLITE_STATIC);
      break;
    }
    case FieldKind::Int32: sqlite3_bind_int64(st, param, load<int32_t>(p)); break;
    case FieldKind::UInt32: sqlite3_bind_int64(st, param, load<uint32_t>(p)); break;
    case FieldKind::Int16: sqlite3_bind_int64(st, param, load<int16_t>(p)); break;
    case FieldKind::UInt16: sqlite3_bind_int64(st, param, load<uint16_t>(p)); break;
    case FieldKind::UInt8: sqlite3_bind_int64(st, param, load<uint8_t>(p)); break;
    case FieldKind::Float64: sqlite3_bind_double(st, param, load<double>(p)); break;
    case FieldKind::Decimal: {
      auto v = encodeDecimal(f, p);
      // The encoded text lives in a local string that ends with this case, so the engine must take
      // its own copy.
      sqlite3_bind_text(st, param, v.data(), int(v.size()), SQLITE_TRANSIENT);
      break;
    }
  }
}

void readColumn(sqlite3_stmt* st, int col, const TableDecl& decl, const Column& c, void* record) {
  storeColumn(cellOf(st, col, decl.fields[size_t(c.field)].kind), decl, c, record);
}

CellValue cellOf(sqlite3_stmt* st, int col, FieldKind kind) {
  CellValue v;
  switch (kind) {
    case FieldKind::Text:
    case FieldKind::CString:
    case FieldKind::Memo:
    case FieldKind::Decimal:
    case FieldKind::Blob: {
      const void* data = kind == FieldKind::Blob ? sqlite3_column_blob(st, col) : sqlite3_column_text(st, col);
      int n = sqlite3_column_bytes(st, col);
      // A NULL or empty column can give a null pointer; the empty literal keeps the view from ever
      // holding null.
      v.bytes = std::string_view(static_cast<const char*>(data ? data : ""), size_t(n));
      break;
    }
    case FieldKind::Float64: v.real = sqlite3_column_double(st, col); break;
    default: v.integer = sqlite3_column_int64(st, col); break;
  }
  return v;
}

void storeColumn(const CellValue& v, const TableDecl& decl, const Column& c, void* record) {
  const FieldDecl& f = decl.fields[size_t(c.field)];
  char* p = static_cast<char*>(record) + f.offset + f.stride * size_t(c.element);
  switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::CString:
    case FieldKind::Memo:
    case FieldKind::Blob: f.access.setText(p, v.bytes); break;
    // Each value is cast to the field's width, keeping its low bits: 70000 stored in an Int16
    // field becomes 4464.
    case FieldKind::Int32: store<int32_t>(p, int32_t(v.integer)); break;
    case FieldKind::UInt32: store<uint32_t>(p, uint32_t(v.integer)); break;
    case FieldKind::Int16: store<int16_t>(p, int16_t(v.integer)); break;
    case FieldKind::UInt16: store<uint16_t>(p, uint16_t(v.integer)); break;
    case FieldKind::UInt8: store<uint8_t>(p, uint8_t(v.integer)); break;
    case FieldKind::Float64: store<double>(p, v.real); break;
    case FieldKind::Decimal: decodeDecimal(f, p, v.bytes); break;
  }
}

}  // namespace rt::sqlite
