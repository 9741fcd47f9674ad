#pragma once
// TriggerManager: a base class for hooks before and after the inserts,
// updates and deletes of one table. The hooks of the class itself let every
// operation through; a derived class overrides them.
#include <string>

#include "runtime/storage/file_callback.h"
#include "runtime/storage/table.h"

namespace tq {

class TriggerManager : public rt::FileCallback {
 public:
  TriggerManager() = default;
  // Registers the object as the hooks of `table`.
  explicit TriggerManager(rt::Table& table) { SETUP(table); }
  ~TriggerManager() override;
  TriggerManager(const TriggerManager&) = delete;
  TriggerManager& operator=(const TriggerManager&) = delete;

  virtual void SETUP() {}
  // Registers with `table`; does nothing when already registered.
  virtual void SETUP(rt::Table& table);

  // Before an operation: inserts go to PREINSERT, deletes to PREDELETE,
  // updates to PREUPDATE, anything else is let through.
  bool functionCalled(rt::Table& table, rt::TableOp op, bool nested) override;
  // After an operation: POSTINSERT, POSTDELETE or POSTUPDATE.
  bool functionDone(rt::Table& table, rt::TableOp op, int code, bool nested) override;

  virtual bool PREDELETE() { return true; }
  virtual bool POSTDELETE() { return true; }
  virtual bool PREINSERT() { return true; }
  virtual bool POSTINSERT() { return true; }
  virtual bool PREUPDATE() { return true; }
  virtual bool POSTUPDATE() { return true; }

  // The copy switch: when on, every read keeps a copy of the record as read.
  bool keepCopy = false;
  // The record as last read (its comma-separated form); blank before any read.
  const std::string& recordAsRead() const { return copy_; }

 protected:
  rt::Table* table() const { return table_; }

 private:
  rt::Table* table_ = nullptr;
  bool enclosing_ = false;  // inside an enclosing operation: no hooks until it completes
  std::string copy_;
};

}  // namespace tq
