#pragma once
// The frame every table declaration is written on. One list of fields and one
// list of keys per table give both the typed record structure (members named
// as the fields, keys as enumerators: COM.NAME, COM.NAMEKEY) and the
// declaration the storage layer works from.
//
//   #define TQ_COMPANY_FIELDS(F) F(COMPANYID, int32_t) F(NAME, rt::Text<50>) F(NOTES, rt::Memo<4000>)
//   #define TQ_COMPANY_KEYS(K)   K(COMPANYIDKEY, rt::KEY_PRIMARY | rt::KEY_NOCASE, "COMPANYID")
//   TQ_RECORD(COMPANY_RECORD, TQ_COMPANY_FIELDS, TQ_COMPANY_KEYS)
//
// Field types: rt::Text<N>, rt::CString<N>, int32_t, uint32_t, int16_t,
// uint16_t, uint8_t, double, rt::Dec<D,P>, std::array<T,N> for "x N",
// rt::Memo<N> and rt::Blob. Key components are blank-separated field names,
// "-" in front of a descending one.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "dictionary/owner_password.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text.h"
#include "runtime/storage/memo.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"

namespace tq::frame {

template <class T>
struct TextAccess {
  static std::string_view get(const void* p) { return static_cast<const T*>(p)->view(); }
  static void set(void* p, std::string_view v) { *static_cast<T*>(p) = v; }
  static void clear(void* p) { static_cast<T*>(p)->clear(); }
};

template <class T>
struct FieldType;

template <class T, rt::FieldKind K>
struct NumberType {
  static constexpr rt::FieldKind kind = K;
  static constexpr int count = 1, length = 0, digits = 0, places = 0;
  static rt::FieldAccess access() { return {}; }
};

template <> struct FieldType<int32_t> : NumberType<int32_t, rt::FieldKind::Int32> {};
template <> struct FieldType<uint32_t> : NumberType<uint32_t, rt::FieldKind::UInt32> {};
template <> struct FieldType<int16_t> : NumberType<int16_t, rt::FieldKind::Int16> {};
template <> struct FieldType<uint16_t> : NumberType<uint16_t, rt::FieldKind::UInt16> {};
template <> struct FieldType<uint8_t> : NumberType<uint8_t, rt::FieldKind::UInt8> {};
template <> struct FieldType<double> : NumberType<double, rt::FieldKind::Float64> {};

template <class T, rt::FieldKind K, int L>
struct TextLikeType {
  static constexpr rt::FieldKind kind = K;
  static constexpr int count = 1, length = L, digits = 0, places = 0;
  static rt::FieldAccess access() {
    rt::FieldAccess a;
    a.getText = &TextAccess<T>::get;
    a.setText = &TextAccess<T>::set;
    a.clear = &TextAccess<T>::clear;
    return a;
  }
};

template <size_t N> struct FieldType<rt::Text<N>> : TextLikeType<rt::Text<N>, rt::FieldKind::Text, int(N)> {};
template <size_t N> struct FieldType<rt::CString<N>> : TextLikeType<rt::CString<N>, rt::FieldKind::CString, int(N)> {};
template <size_t N> struct FieldType<rt::Memo<N>> : TextLikeType<rt::Memo<N>, rt::FieldKind::Memo, int(N)> {};
template <> struct FieldType<rt::Blob> : TextLikeType<rt::Blob, rt::FieldKind::Blob, 0> {};

template <int D, int P>
struct FieldType<rt::Dec<D, P>> {
  using T = rt::Dec<D, P>;
  static constexpr rt::FieldKind kind = rt::FieldKind::Decimal;
  static constexpr int count = 1, length = 0, digits = D, places = P;
  static void get(const void* p, rt::Decimal& out) { out = static_cast<const T*>(p)->value(); }
  static void set(void* p, const rt::Decimal& v) { *static_cast<T*>(p) = v; }
  static void clear(void* p) { *static_cast<T*>(p) = rt::Decimal(0); }
  static rt::FieldAccess access() {
    rt::FieldAccess a;
    a.getDecimal = &get;
    a.setDecimal = &set;
    a.clear = &clear;
    return a;
  }
};

template <class T, size_t N>
struct FieldType<std::array<T, N>> : FieldType<T> {
  static constexpr int count = int(N);
};

template <class T>
struct ElementOf {
  using type = T;
};
template <class T, size_t N>
struct ElementOf<std::array<T, N>> {
  using type = T;
};

template <class T>
rt::FieldDecl field(const char* name, size_t offset) {
  rt::FieldDecl f;
  f.name = name;
  f.kind = FieldType<T>::kind;
  f.offset = offset;
  f.count = FieldType<T>::count;
  f.stride = sizeof(typename ElementOf<T>::type);
  f.length = FieldType<T>::length;
  f.digits = FieldType<T>::digits;
  f.places = FieldType<T>::places;
  f.access = FieldType<T>::access();
  return f;
}

// Everything of a declaration that is not fields and keys.
struct Storage {
  rt::StorageKind kind = rt::StorageKind::Indexed;
  const char* fileName = "";            // fixed name; "" when fileNameOf or the label gives it
  std::string (*fileNameOf)() = nullptr;  // reads the global that holds the name
  rt::PasswordKind password = rt::PasswordKind::None;
  bool encrypted = false;
  bool createWhenMissing = true;
  bool perThread = true;
  char quote = '"';
};

template <class R>
rt::TableDecl declare(const char* label, const char* prefix, const Storage& s) {
  rt::TableDecl d;
  d.label = label;
  d.prefix = prefix;
  d.kind = s.kind;
  d.fileName = s.fileName;
  d.fileNameOf = s.fileNameOf;
  d.password = s.password;
  d.passwordOf = s.password == rt::PasswordKind::Data        ? &tq::ownerPassword
                 : s.password == rt::PasswordKind::PriceList ? &tq::priceListPassword
                                                             : nullptr;
  d.encrypted = s.encrypted;
  d.createWhenMissing = s.createWhenMissing;
  d.perThread = s.perThread;
  d.quote = s.quote;
  d.fields = R::fieldDecls();
  d.keys = rt::makeKeys(d.fields, R::keySpecs());
  d.recordSize = sizeof(R);
  d.clearRecord = [](void* r) { *static_cast<R*>(r) = R{}; };
  return d;
}

template <class R>
struct RecordHolder {
  R record{};
};

}  // namespace tq::frame

namespace tq {

// A table instance with its typed record buffer.
template <class R>
class TableOf : private frame::RecordHolder<R>, public rt::Table {
 public:
  explicit TableOf(const rt::TableDecl& decl) : rt::Table(decl, &this->frame::RecordHolder<R>::record) {}
  using frame::RecordHolder<R>::record;
};

}  // namespace tq

#define TQ_MEMBER_(name, ...) __VA_ARGS__ name{};
#define TQ_FIELD_DECL_(name, ...) ::tq::frame::field<__VA_ARGS__>(#name, offsetof(Self_, name)),
#define TQ_KEY_ENUM_(name, flags, components) name,
#define TQ_KEY_SPEC_(name, flags, components) ::rt::KeySpec{#name, flags, components},

// The record structure of a table: its fields as members, its keys as the
// enumerators of Record::Key, and the lists the declaration is built from.
#define TQ_RECORD(Record, FIELDS, KEYS)                                           \
  struct Record {                                                                 \
    FIELDS(TQ_MEMBER_)                                                            \
    enum Key : int { KEYS(TQ_KEY_ENUM_) KEY_COUNT_ };                             \
    static std::vector<::rt::FieldDecl> fieldDecls() {                            \
      using Self_ = Record;                                                       \
      _Pragma("GCC diagnostic push")                                              \
      _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")                    \
      return {FIELDS(TQ_FIELD_DECL_)};                                            \
      _Pragma("GCC diagnostic pop")                                               \
    }                                                                             \
    static std::vector<::rt::KeySpec> keySpecs() { return {KEYS(TQ_KEY_SPEC_)}; } \
  };

// A per-thread table: its declaration LABEL_DECL(), the calling thread's
// instance LABEL and its record buffer PREFIX (COMPANY, COM.NAME).
#define TQ_TABLE(LABEL, PREFIX, Record, ...)                                                   \
  inline const ::rt::TableDecl& LABEL##_DECL() {                                              \
    static const ::rt::TableDecl d = ::tq::frame::declare<Record>(#LABEL, #PREFIX, {__VA_ARGS__}); \
    return d;                                                                                  \
  }                                                                                            \
  inline thread_local ::tq::TableOf<Record> LABEL{LABEL##_DECL()};                             \
  inline thread_local Record& PREFIX = LABEL.record;

// An alias: a second per-thread instance over the file of BASE, with a
// label and prefix of its own.
#define TQ_ALIAS(LABEL, PREFIX, BASE, Record)                                                   \
  inline const ::rt::TableDecl& LABEL##_DECL() {                                              \
    static const ::rt::TableDecl d = ::rt::aliasOf(BASE##_DECL(), #LABEL, #PREFIX);            \
    return d;                                                                                  \
  }                                                                                            \
  inline thread_local ::tq::TableOf<Record> LABEL{LABEL##_DECL()};                             \
  inline thread_local Record& PREFIX = LABEL.record;

// A table with one instance for the whole process (declared with .perThread = false).
#define TQ_SHARED_TABLE(LABEL, PREFIX, Record, ...)                                            \
  inline const ::rt::TableDecl& LABEL##_DECL() {                                              \
    static const ::rt::TableDecl d = ::tq::frame::declare<Record>(#LABEL, #PREFIX, {__VA_ARGS__}); \
    return d;                                                                                  \
  }                                                                                            \
  inline ::tq::TableOf<Record> LABEL{LABEL##_DECL()};                                          \
  inline Record& PREFIX = LABEL.record;
