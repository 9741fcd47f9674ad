// Reading, writing and comparing linking fields through a table's declaration.
#include "main/integrity/link_value.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include "runtime/core/decimal.h"
#include "runtime/core/text.h"
#include "runtime/storage/table.h"

namespace tq::integrity {

namespace {

// Bytes are copied rather than read through a cast, so a field at any offset of the buffer loads
// whatever its alignment.
template <class T>
T load(const char* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The value is converted to T before copying, so a number out of range is cut to the field's
// width: 70000 stored as UInt16 becomes 4464.
template <class T>
void store(char* p, int64_t v) {
  T t = T(v);
  std::memcpy(p, &t, sizeof t);
}

const rt::FieldDecl& declOf(const rt::Table& table, int field) {
  const auto& fields = table.decl().fields;
  // A field number out of range throws instead of reading past the declaration.
  if (field < 0 || size_t(field) >= fields.size()) throw std::logic_error(table.label() + ": no such field");
  return fields[size_t(field)];
}

char* placeOf(const rt::Table& table, const rt::FieldDecl& f) {
  return static_cast<char*>(table.recordBuffer()) + f.offset;
}

[[noreturn]] void notALink(const rt::Table& table, const rt::FieldDecl& f) {
  throw std::logic_error(table.label() + ":" + f.name + " cannot link records");
}

}  // namespace

// A text and a number never match, even where their contents would read alike.
bool sameLink(const LinkValue& a, const LinkValue& b) {
  if (a.isText != b.isText) return false;
  return a.isText ? a.text == b.text : a.number == b.number;
}

bool sameLinkIgnoringCase(const LinkValue& a, const LinkValue& b) {
  if (a.isText != b.isText) return false;
  return a.isText ? rt::equalNoCase(a.text, b.text) : a.number == b.number;
}

// Texts are clipped of trailing blanks, and each whole-number kind widens into int64 without loss.
LinkValue readLink(const rt::Table& table, int field) {
  const rt::FieldDecl& f = declOf(table, field);
  const char* p = placeOf(table, f);
  LinkValue v;
  switch (f.kind) {
    case rt::FieldKind::Text:
    case rt::FieldKind::CString:
      v.isText = true;
      v.text = rt::clip(f.access.getText(p));
      break;
    case rt::FieldKind::Int32: v.number = load<int32_t>(p); break;
    case rt::FieldKind::UInt32: v.number = load<uint32_t>(p); break;
    case rt::FieldKind::Int16: v.number = load<int16_t>(p); break;
    case rt::FieldKind::UInt16: v.number = load<uint16_t>(p); break;
    case rt::FieldKind::UInt8: v.number = load<uint8_t>(p); break;
    // Any kind not listed here, such as Float64 or Decimal, throws.
    default: notALink(table, f);
  }
  return v;
}

void writeLink(rt::Table& table, int field, const LinkValue& value) {
  const rt::FieldDecl& f = declOf(table, field);
  char* p = placeOf(table, f);
  switch (f.kind) {
    case rt::FieldKind::Text:
    // A text field takes only value.text and a number field only value.number; the other member is
    // ignored.
    case rt::FieldKind::CString: f.access.setText(p, value.text); break;
    case rt::FieldKind::Int32: store<int32_t>(p, value.number); break;
    case rt::FieldKind::UInt32: store<uint32_t>(p, value.number); break;
    case rt::FieldKind::Int16: store<int16_t>(p, value.number); break;
    case rt::FieldKind::UInt16: store<uint16_t>(p, value.number); break;
    case rt::FieldKind::UInt8: store<uint8_t>(p, value.number); break;
    default: notALink(table, f);
  }
}

// Signed kinds get their minimum, unsigned kinds zero and doubles their most negative value.
void setLowest(rt::Table& table, int field) {
  const rt::FieldDecl& f = declOf(table, field);
  char* p = placeOf(table, f);
  switch (f.kind) {
    case rt::FieldKind::Int32: store<int32_t>(p, std::numeric_limits<int32_t>::min()); break;
    case rt::FieldKind::Int16: store<int16_t>(p, std::numeric_limits<int16_t>::min()); break;
    case rt::FieldKind::Float64: {
      double d = std::numeric_limits<double>::lowest();
      std::memcpy(p, &d, sizeof d);
      break;
    }
    case rt::FieldKind::Decimal:
      // The text is a minus sign followed by as many nines as digits minus places: 7 digits with 2
      // places give -99999.
      f.access.setDecimal(p, rt::Decimal::fromText("-" + std::string(size_t(f.digits - f.places), '9')));
      break;
    case rt::FieldKind::UInt32: store<uint32_t>(p, 0); break;
    case rt::FieldKind::UInt16: store<uint16_t>(p, 0); break;
    case rt::FieldKind::UInt8: store<uint8_t>(p, 0); break;
    default:
      if (f.access.clear) f.access.clear(p);  // empty text sorts first
  }
}

// Names are looked up on each call, so a misspelt step name throws the first time the step runs,
// not when the routine is built.
int fieldOf(const rt::Table& table, const char* name) {
  int i = table.decl().fieldIndex(name);
  if (i < 0) throw std::logic_error(table.label() + " has no field " + name);
  return i;
}

int keyOf(const rt::Table& table, const char* name) {
  int i = table.decl().keyIndex(name);
  if (i < 0) throw std::logic_error(table.label() + " has no key " + name);
  return i;
}

}  // namespace tq::integrity
