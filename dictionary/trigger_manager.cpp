// Dispatch of the storage layer's calls to the trigger hooks.
#include "dictionary/trigger_manager.h"

#include "runtime/storage/csv_format.h"

namespace tq {

// Unhooks only when the table still points at this object, so a table that has since taken another
// callback keeps it.
TriggerManager::~TriggerManager() {
  if (table_ && table_->callback() == this) table_->setCallback(nullptr);
}

// Only the first table is taken. A later call, for the same table or another, returns at once.
void TriggerManager::SETUP(rt::Table& table) {
  if (table_) return;
  table_ = &table;
  table.setCallback(this);
}

// While enclosing_ is set, every call passes with no hook. A nested call sets it and also skips
// the pre hook.
bool TriggerManager::functionCalled(rt::Table& table, rt::TableOp op, bool nested) {
  if (enclosing_) return true;
  if (nested) {
    enclosing_ = true;
    return true;
  }
  switch (op) {
    case rt::TableOp::Add: return PREINSERT();
    case rt::TableOp::Delete: return PREDELETE();
    case rt::TableOp::Put: return PREUPDATE();
    default: return true;
  }
}

bool TriggerManager::functionDone(rt::Table& table, rt::TableOp op, int code, bool nested) {
  if (enclosing_ && !nested) return true;
  enclosing_ = false;
  switch (op) {
    case rt::TableOp::Add: return POSTINSERT();
    case rt::TableOp::Delete: return POSTDELETE();
    case rt::TableOp::Put: return POSTUPDATE();
    case rt::TableOp::Get:
    case rt::TableOp::Next:
    case rt::TableOp::Previous:
      // A successful read with keepCopy on stores the record as a CSV line. An empty result
      // becomes one space, so recordAsRead is non-empty after any such read.
      if (keepCopy && code == 0) {
        copy_ = rt::formatCsvLine(table.decl(), table.recordBuffer());
        if (copy_.empty()) copy_ = " ";
      }
      return true;
    default: return true;
  }
}

}  // namespace tq
