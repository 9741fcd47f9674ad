// Value forms of the change files.
#include "main/sync_out/sync_out_values.h"

#include <cstdio>
#include <cstring>

#include "dictionary/globals/handover_settings.h"
#include "runtime/core/date.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text.h"
#include "runtime/storage/table.h"

namespace tq {

namespace {

// Copies the bytes at a record offset that may be unaligned into a T, then widens the value to
// long long for printing.
template <class T>
long long load(const char* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return static_cast<long long>(v);
}

}  // namespace

std::string syncOutActionText(const SyncAction& action) {
  const std::string& a = action.value;
  std::string text;
  // Numeric text counts as a request number: 1 and 2 give "Change", while any other number, 0 and
  // 3 included, gives "Delete". Leading blanks are trimmed before conversion.
  if (rt::isNumeric(a)) {
    long long n = std::atoll(rt::trimLeft(a).c_str());
    text = (n == 1 || n == 2) ? "Change" : "Delete";
  } else if (rt::clip(a) == "Insert") {
    text = "Change";
  } else {
    // Other text passes through unchanged, for example "ReplaceAll", and is then cut to 20
    // characters.
    text = a;
  }
  return rt::cut(text, 20);
}

std::string syncOutDate(int32_t date) {
  // A zero date, or any date whose year is 0, gives an empty column.
  if (date == 0 || rt::yearOf(date) == 0) return {};
  char buf[16];
  // Day and month are padded to two digits and the year to four.
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", rt::dayOf(date), rt::monthOf(date), rt::yearOf(date));
  return buf;
}

std::string syncOutTime(int32_t time) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", rt::hourOf(time), rt::minuteOf(time), rt::secondOf(time));
  return buf;
}

std::string syncOutBuild() { return "TQ" + VERNO.clip(); }

std::string fieldText(const rt::Table& table, int field) {
  // The field's declared offset locates its bytes in the raw record buffer, and its kind chooses
  // how they are read.
  const rt::FieldDecl& f = table.decl().fields[size_t(field)];
  const char* p = static_cast<const char*>(table.recordBuffer()) + f.offset;
  switch (f.kind) {
    case rt::FieldKind::Text:
    case rt::FieldKind::CString:
    case rt::FieldKind::Memo: return rt::clip(f.access.getText(p));
    case rt::FieldKind::Int32: return std::to_string(load<int32_t>(p));
    case rt::FieldKind::UInt32: return std::to_string(load<uint32_t>(p));
    case rt::FieldKind::Int16: return std::to_string(load<int16_t>(p));
    case rt::FieldKind::UInt16: return std::to_string(load<uint16_t>(p));
    case rt::FieldKind::UInt8: return std::to_string(load<uint8_t>(p));
    case rt::FieldKind::Decimal: {
      rt::Decimal d;
      f.access.getDecimal(p, d);
      // Decimals are printed with the field's declared number of places.
      return d.toString(f.places);
    }
    // Any field kind not listed above gives empty text.
    default: return {};
  }
}

}  // namespace tq
