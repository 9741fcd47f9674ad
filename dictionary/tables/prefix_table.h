#pragma once
// A table whose prefix is its own label (CERTLOG, prefix CERTLOG): one
// per-thread object that is both the table and its record buffer, so that
// CERTLOG.CERTNO names a field and CERTLOG.open() the table, as the prefix
// and the label do elsewhere.
#include "dictionary/table_frame.h"

namespace tq {

template <class R>
class RecordTable : public R, public rt::Table {
 public:
  explicit RecordTable(const rt::TableDecl& decl) : R{}, rt::Table(decl, static_cast<R*>(this)) {}
  R& record = *this;
};

}  // namespace tq

#define TQ_TABLE_SAME_PREFIX(LABEL, Record, ...)                                               \
  inline const ::rt::TableDecl& LABEL##_DECL() {                                              \
    static const ::rt::TableDecl d = ::tq::frame::declare<Record>(#LABEL, #LABEL, {__VA_ARGS__}); \
    return d;                                                                                  \
  }                                                                                            \
  inline thread_local ::tq::RecordTable<Record> LABEL{LABEL##_DECL()};
