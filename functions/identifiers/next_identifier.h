#pragma once
// The identifier rule of new company and event rows: the identifier of the
// last row in file order plus one (1 for an empty table), read without
// disturbing the caller's current row, buffer or position.
#include <cstdint>

#include "runtime/storage/table.h"

namespace tq::ids {

template <class Record, class Field>
int32_t nextAfterLastRow(rt::Table& table, Record& buffer, Field Record::*id) {
  Record saved = buffer;
  int64_t position = table.recordNumber();
  int32_t result = 1;
  if (table.setEnd(-1) == 0 && table.previous() == 0) {
    result = buffer.*id + 1;
    if (position > 0) table.getRecordNumber(position);
  }
  buffer = saved;
  return result;
}

}  // namespace tq::ids
