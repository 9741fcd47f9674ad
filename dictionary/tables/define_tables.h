/*
 * Turns each table header's field and key lists into runtime descriptions. FieldType maps a C++
 * member type to a field kind, element count, length, digits, places and, for text and decimal
 * types, an accessor table. fieldSpec packs these, with the member's offset and element size, into
 * an rt::FieldSpec. The record macro gathers the specs into a RecordLayout, and the table macros
 * build a TableDecl once through declare and bind table instances and their record references to
 * it.
 */
#pragma once
// The defining half of the table frame. A source file that includes this
// header FIRST and then table headers defines those tables: each record's
// field and key tables (static arrays), each declaration LABEL_DECL() and each
// instance LABEL with its record buffer PREFIX. Every table is defined in
// exactly one such file (one per topic folder); every other file includes the
// table headers alone and sees extern declarations.
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "dictionary/table_frame.h"

namespace tq::frame {

// Type-erased accessors for string-like fields. Each takes the member's address inside a record
// and casts it back to T: get returns a view, set assigns from a string_view, and clear empties
// the field. The two null slots are the decimal accessors, as DecimalAccess fills them.
template <class T>
struct TextAccess {
  static std::string_view get(const void* p) { return static_cast<const T*>(p)->view(); }
  static void set(void* p, std::string_view v) { *static_cast<T*>(p) = v; }
  static void clear(void* p) { static_cast<T*>(p)->clear(); }
  static constexpr rt::FieldAccess value{&get, &set, nullptr, nullptr, &clear};
};

// Decimals pass through rt::Decimal in both directions. clear stores Decimal(0) rather than a
// default-constructed value, and the text slots stay null.
template <class T>
struct DecimalAccess {
  static void get(const void* p, rt::Decimal& out) { out = static_cast<const T*>(p)->value(); }
  static void set(void* p, const rt::Decimal& v) { *static_cast<T*>(p) = v; }
  static void clear(void* p) { *static_cast<T*>(p) = rt::Decimal(0); }
  static constexpr rt::FieldAccess value{nullptr, nullptr, &get, &set, &clear};
};

// Left undefined, so a field of any type without a specialisation below fails to compile.
template <class T>
struct FieldType;

// Numbers carry no length, digits or places; fieldSpec takes their size from sizeof.
template <rt::FieldKind K>
struct NumberType {
  static constexpr rt::FieldKind kind = K;
  static constexpr int count = 1, length = 0, digits = 0, places = 0;
  static constexpr const rt::FieldAccess* access = nullptr;  // read in place
};

// Only these six scalar types are accepted, so int8_t, int64_t, float or bool as a field type fail
// to compile.
template <> struct FieldType<int32_t> : NumberType<rt::FieldKind::Int32> {};
template <> struct FieldType<uint32_t> : NumberType<rt::FieldKind::UInt32> {};
template <> struct FieldType<int16_t> : NumberType<rt::FieldKind::Int16> {};
template <> struct FieldType<uint16_t> : NumberType<rt::FieldKind::UInt16> {};
template <> struct FieldType<uint8_t> : NumberType<rt::FieldKind::UInt8> {};
template <> struct FieldType<double> : NumberType<rt::FieldKind::Float64> {};

// The length is the template capacity, so rt::Text<100> gives length 100.
template <class T, rt::FieldKind K, int L>
struct TextLikeType {
  static constexpr rt::FieldKind kind = K;
  static constexpr int count = 1, length = L, digits = 0, places = 0;
  static constexpr const rt::FieldAccess* access = &TextAccess<T>::value;
};

template <size_t N> struct FieldType<rt::Text<N>> : TextLikeType<rt::Text<N>, rt::FieldKind::Text, int(N)> {};
template <size_t N> struct FieldType<rt::CString<N>> : TextLikeType<rt::CString<N>, rt::FieldKind::CString, int(N)> {};
template <size_t N> struct FieldType<rt::Memo<N>> : TextLikeType<rt::Memo<N>, rt::FieldKind::Memo, int(N)> {};
// Blob has no capacity parameter, so its length is 0.
template <> struct FieldType<rt::Blob> : TextLikeType<rt::Blob, rt::FieldKind::Blob, 0> {};

// rt::Dec<7,2> gives digits 7 and places 2, with length 0.
template <int D, int P>
struct FieldType<rt::Dec<D, P>> {
  static constexpr rt::FieldKind kind = rt::FieldKind::Decimal;
  static constexpr int count = 1, length = 0, digits = D, places = P;
  static constexpr const rt::FieldAccess* access = &DecimalAccess<rt::Dec<D, P>>::value;
};

// Inherits kind, length, digits, places and accessor from the element type and overrides only
// count; std::array<int32_t,3> gives Int32 with count 3.
template <class T, size_t N>
struct FieldType<std::array<T, N>> : FieldType<T> {
  static constexpr int count = int(N);
};

// Lets fieldSpec record the size of one element. std::array<int16_t,4> gives size 2 and count 4,
// not size 8.
template <class T>
struct ElementOf {
  using type = T;
};
template <class T, size_t N>
struct ElementOf<std::array<T, N>> {
  using type = T;
};

// Offset and size are narrowed to uint32_t. The result can be built at compile time, so it can
// fill the constexpr fields[] array.
template <class T>
constexpr rt::FieldSpec fieldSpec(const char* name, size_t offset) {
  return {name,
          FieldType<T>::kind,
          uint32_t(offset),
          uint32_t(sizeof(typename ElementOf<T>::type)),
          FieldType<T>::count,
          FieldType<T>::length,
          FieldType<T>::digits,
          FieldType<T>::places,
          FieldType<T>::access};
}

// Everything of a declaration that is not fields and keys.
struct Storage {
  // Defaults for any attribute a TQ_TABLE line leaves out; designated initialisers in the macros
  // override only the ones they name.
  rt::StorageKind kind = rt::StorageKind::Indexed;
  const char* fileName = "";              // fixed name; "" when fileNameOf or the label gives it
  std::string (*fileNameOf)() = nullptr;  // reads the global that holds the name
  rt::PasswordKind password = rt::PasswordKind::None;
  bool encrypted = false;
  bool createWhenMissing = true;
  bool perThread = true;
  // CSV tables override this: both XSRCH tables pass '|'.
  char quote = '"';
};

// The declaration of a table from its record layout and storage attributes.
rt::TableDecl declare(const char* label, const char* prefix, const rt::RecordLayout& layout, const Storage& s);

}  // namespace tq::frame

// Stringises the member name and takes its offset in Self_. The trailing comma lets a whole field
// list expand into one array initialiser.
#define TQ_FIELD_SPEC_(name, ...) ::tq::frame::fieldSpec<__VA_ARGS__>(#name, offsetof(Self_, name)),
// components is a space-separated list of field names in sort order, such as "COMPANYID
// FILINGSTATUS".
#define TQ_KEY_SPEC_(name, flags, components) ::rt::KeySpec{#name, flags, components},

// Record##_LAYOUT_::layout: the field and key tables of a record structure.
#undef TQ_RECORD_DEFINITION_
// #undef first so that this expansion replaces the one table_frame.h provides. -Winvalid-offsetof
// is silenced for records that are not standard layout. The key array always ends with a null
// KeySpec, so it is never empty even when KEYS expands to nothing, and the count subtracts that
// terminator: 13 listed keys give 14 entries and a count of 13. clear resets a record to a
// value-initialised Record.
#define TQ_RECORD_DEFINITION_(Record, FIELDS, KEYS)                                                   \
  struct Record##_LAYOUT_ {                                                                           \
    using Self_ = Record;                                                                             \
    static void clear(void* r) { *static_cast<Record*>(r) = Record{}; }                               \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")           \
    static constexpr ::rt::FieldSpec fields[] = {FIELDS(TQ_FIELD_SPEC_)};                              \
    _Pragma("GCC diagnostic pop")                                                                     \
    static constexpr ::rt::KeySpec keys[] = {KEYS(TQ_KEY_SPEC_)::rt::KeySpec{nullptr, 0, nullptr}};   \
    static constexpr ::rt::RecordLayout layout{fields, int(std::size(fields)), keys,                  \
                                               int(std::size(keys)) - 1, sizeof(Record), &clear};     \
  };

#undef TQ_TABLE_DEFINITION_
// The function-local static builds the declaration on first call, once, regardless of the order in
// which translation units initialise. Each thread then gets its own TableOf bound to that shared
// declaration, and PREFIX is a thread-local reference to that thread's record buffer.
#define TQ_TABLE_DEFINITION_(LABEL, PREFIX, Record, ...)                                               \
  const ::rt::TableDecl& LABEL##_DECL() {                                                             \
    static const ::rt::TableDecl d = ::tq::frame::declare(#LABEL, #PREFIX, Record##_LAYOUT_::layout, {__VA_ARGS__}); \
    return d;                                                                                         \
  }                                                                                                   \
  thread_local ::tq::TableOf<Record> LABEL{LABEL##_DECL()};                                           \
  thread_local Record& PREFIX = LABEL.record;

#undef TQ_SAME_PREFIX_DEFINITION_
// The prefix is the label itself and the instance is an rt::RecordTable with no separate record
// reference.
#define TQ_SAME_PREFIX_DEFINITION_(LABEL, Record, ...)                                                 \
  const ::rt::TableDecl& LABEL##_DECL() {                                                             \
    static const ::rt::TableDecl d = ::tq::frame::declare(#LABEL, #LABEL, Record##_LAYOUT_::layout, {__VA_ARGS__}); \
    return d;                                                                                         \
  }                                                                                                   \
  thread_local ::tq::RecordTable<Record> LABEL{LABEL##_DECL()};

#undef TQ_ALIAS_DEFINITION_
// The declaration is derived from BASE's through rt::aliasOf, so BASE##_DECL must already be
// declared. The alias still gets its own per-thread instance and record buffer.
#define TQ_ALIAS_DEFINITION_(LABEL, PREFIX, BASE, Record)                                              \
  const ::rt::TableDecl& LABEL##_DECL() {                                                             \
    static const ::rt::TableDecl d = ::rt::aliasOf(BASE##_DECL(), #LABEL, #PREFIX);                    \
    return d;                                                                                         \
  }                                                                                                   \
  thread_local ::tq::TableOf<Record> LABEL{LABEL##_DECL()};                                           \
  thread_local Record& PREFIX = LABEL.record;

#undef TQ_SHARED_DEFINITION_
// Unlike the macros above, nothing here is thread_local: one instance and one record serve every
// thread.
#define TQ_SHARED_DEFINITION_(LABEL, PREFIX, Record, ...)                                              \
  const ::rt::TableDecl& LABEL##_DECL() {                                                             \
    static const ::rt::TableDecl d = ::tq::frame::declare(#LABEL, #PREFIX, Record##_LAYOUT_::layout, {__VA_ARGS__}); \
    return d;                                                                                         \
  }                                                                                                   \
  ::tq::TableOf<Record> LABEL{LABEL##_DECL()};                                                        \
  Record& PREFIX = LABEL.record;
