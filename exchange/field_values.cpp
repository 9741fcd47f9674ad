/*
 * Reads and writes whole-number fields of a record buffer at a given address, choosing the width
 * from the field's declared kind, and sorts field kinds into text and whole numbers. Kinds outside
 * these sets read as 0 and are not written.
 */
#include "exchange/field_values.h"

#include <cstring>

namespace tq::exchange {

bool isText(rt::FieldKind k) {
  return k == rt::FieldKind::Text || k == rt::FieldKind::CString || k == rt::FieldKind::Memo;
}

bool isWhole(rt::FieldKind k) {
  switch (k) {
    case rt::FieldKind::Int32:
    case rt::FieldKind::UInt32:
    case rt::FieldKind::Int16:
    case rt::FieldKind::UInt16:
    case rt::FieldKind::UInt8: return true;
    default: return false;
  }
}

// memcpy reads the bytes in native order without needing an aligned address. An unsigned 32-bit
// value widens into int64_t without turning negative.
int64_t wholeAt(const rt::FieldDecl& f, const char* p) {
  switch (f.kind) {
    case rt::FieldKind::Int32: { int32_t v; std::memcpy(&v, p, 4); return v; }
    case rt::FieldKind::UInt32: { uint32_t v; std::memcpy(&v, p, 4); return v; }
    case rt::FieldKind::Int16: { int16_t v; std::memcpy(&v, p, 2); return v; }
    case rt::FieldKind::UInt16: { uint16_t v; std::memcpy(&v, p, 2); return v; }
    case rt::FieldKind::UInt8: return uint8_t(*p);
    default: return 0;
  }
}

// The value is narrowed to the field's width, keeping its low bits: 70000 written to an Int16
// field reads back as 4464.
void setWhole(const rt::FieldDecl& f, char* p, int64_t n) {
  switch (f.kind) {
    case rt::FieldKind::Int32: { int32_t v = int32_t(n); std::memcpy(p, &v, 4); break; }
    case rt::FieldKind::UInt32: { uint32_t v = uint32_t(n); std::memcpy(p, &v, 4); break; }
    case rt::FieldKind::Int16: { int16_t v = int16_t(n); std::memcpy(p, &v, 2); break; }
    case rt::FieldKind::UInt16: { uint16_t v = uint16_t(n); std::memcpy(p, &v, 2); break; }
    case rt::FieldKind::UInt8: *reinterpret_cast<uint8_t*>(p) = uint8_t(n); break;
    default: break;
  }
}

}  // namespace tq::exchange
