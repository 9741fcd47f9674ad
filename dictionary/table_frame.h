#pragma once
// The frame every table declaration is written on. One list of fields and one
// list of keys per table give both the typed record structure (members named
// as the fields, keys as enumerators: COM.NAME, COM.NAMEKEY) and the
// declaration the storage layer works from.
//
//   #define TQ_COMPANY_FIELDS(TQ_F) TQ_F(COMPANYID, int32_t) TQ_F(NAME, rt::Text<50>) TQ_F(NOTES, rt::Memo<4000>)
//   #define TQ_COMPANY_KEYS(TQ_K)   TQ_K(COMPANYIDKEY, rt::KEY_PRIMARY | rt::KEY_NOCASE, "COMPANYID")
//   TQ_RECORD(COMPANY_RECORD, TQ_COMPANY_FIELDS, TQ_COMPANY_KEYS)
//   TQ_TABLE(COMPANY, COM, COMPANY_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "COMPANY.TPS")
//   TQ_ALIAS(ALIAS_COMPANY, A_COM, COMPANY, COMPANY_RECORD)
//
// Field types: rt::Text<N>, rt::CString<N>, int32_t, uint32_t, int16_t,
// uint16_t, uint8_t, double, rt::Dec<D,P>, std::array<T,N> for "x N",
// rt::Memo<N> and rt::Blob. Key components are blank-separated field names,
// "-" in front of a descending one. The storage attributes after the record
// are the members of tq::frame::Storage (dictionary/tables/define_tables.h).
//
// Included as it is, a table header declares: the record structure, the
// table's declaration function LABEL_DECL() and the per-thread instance LABEL
// with its record buffer PREFIX as `extern` variables. Exactly one source file
// includes dictionary/tables/define_tables.h before the table headers and so
// defines them (the field tables, declarations and instances of a topic).
#include <array>
#include <cstdint>

#include "runtime/core/decimal.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/memo.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"

namespace tq::frame {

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

// A table whose prefix is its own label (CERTLOG, prefix CERTLOG): one object
// that is both the table and its record buffer, so that CERTLOG.CERTNO names
// a field and CERTLOG.open() the table.
template <class R>
class RecordTable : public R, public rt::Table {
 public:
  explicit RecordTable(const rt::TableDecl& decl) : R{}, rt::Table(decl, static_cast<R*>(this)) {}
  R& record = *this;
};

}  // namespace tq

#define TQ_MEMBER_(name, ...) __VA_ARGS__ name{};
#define TQ_KEY_ENUM_(name, flags, components) name,

// The record structure of a table: its fields as members and its keys as the
// enumerators of Record::Key.
#define TQ_RECORD(Record, FIELDS, KEYS)                       \
  struct Record {                                             \
    FIELDS(TQ_MEMBER_)                                        \
    enum Key : int { KEYS(TQ_KEY_ENUM_) KEY_COUNT_ };         \
  };                                                          \
  TQ_RECORD_DEFINITION_(Record, FIELDS, KEYS)

// A per-thread table: its declaration LABEL_DECL(), the calling thread's
// instance LABEL and its record buffer PREFIX (COMPANY, COM.NAME).
#define TQ_TABLE(LABEL, PREFIX, Record, ...)           \
  const ::rt::TableDecl& LABEL##_DECL();               \
  extern thread_local ::tq::TableOf<Record> LABEL;     \
  extern thread_local Record& PREFIX;                  \
  TQ_TABLE_DEFINITION_(LABEL, PREFIX, Record, __VA_ARGS__)

// A per-thread table whose prefix is its label: LABEL is both the table and
// its record buffer (CERTLOG.open(), CERTLOG.CERTNO).
#define TQ_TABLE_SAME_PREFIX(LABEL, Record, ...)       \
  const ::rt::TableDecl& LABEL##_DECL();               \
  extern thread_local ::tq::RecordTable<Record> LABEL; \
  TQ_SAME_PREFIX_DEFINITION_(LABEL, Record, __VA_ARGS__)

// An alias: a second per-thread instance over the file of BASE, with a
// label and prefix of its own.
#define TQ_ALIAS(LABEL, PREFIX, BASE, Record)          \
  const ::rt::TableDecl& LABEL##_DECL();               \
  extern thread_local ::tq::TableOf<Record> LABEL;     \
  extern thread_local Record& PREFIX;                  \
  TQ_ALIAS_DEFINITION_(LABEL, PREFIX, BASE, Record)

// A table with one instance for the whole process (declared with .perThread = false).
#define TQ_SHARED_TABLE(LABEL, PREFIX, Record, ...)    \
  const ::rt::TableDecl& LABEL##_DECL();               \
  extern ::tq::TableOf<Record> LABEL;                  \
  extern Record& PREFIX;                               \
  TQ_SHARED_DEFINITION_(LABEL, PREFIX, Record, __VA_ARGS__)

// Outside the defining source files the definitions are left out
// (dictionary/tables/define_tables.h gives them their bodies).
#define TQ_RECORD_DEFINITION_(...)
#define TQ_TABLE_DEFINITION_(...)
#define TQ_SAME_PREFIX_DEFINITION_(...)
#define TQ_ALIAS_DEFINITION_(...)
#define TQ_SHARED_DEFINITION_(...)
