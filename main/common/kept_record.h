#pragma once
// A window called on another window's thread shares that window's record
// buffers and table positions. KeptRecord takes a table's buffer (memos
// included) and position when the called window starts and puts both back
// when it ends: the caller finds its record as it left it, unsaved edits
// included, and its next write goes to its own row.
//
//   KeptRecord<COMPANY_RECORD> caller(COMPANY, COM);
#include <cstdint>

#include "runtime/storage/table.h"

namespace tq {

template <class Record>
class KeptRecord {
 public:
  KeptRecord(rt::Table& table, Record& buffer)
      : table_(table), buffer_(buffer), kept_(buffer), position_(table.isOpen() ? table.recordNumber() : 0) {}
  ~KeptRecord() { restore(); }
  KeptRecord(const KeptRecord&) = delete;
  KeptRecord& operator=(const KeptRecord&) = delete;

  // Back to the kept position when the called window moved off it (the row is
  // read again there, so a later write goes to it) and to the kept buffer.
  void restore() {
    if (position_ && table_.isOpen() && table_.recordNumber() != position_) table_.getRecordNumber(position_);
    buffer_ = kept_;
  }

 private:
  rt::Table& table_;
  Record& buffer_;
  const Record kept_;
  const int64_t position_;
};

}  // namespace tq
