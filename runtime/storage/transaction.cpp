// Transactions on the calling thread's connection. Every table of the thread
// is attached to that one connection in rollback-journal mode, so the
// engine's super-journal commits all files of the transaction or none.
#include "runtime/storage/transaction.h"

#include "runtime/storage/driver.h"
#include "runtime/storage/sqlite_session.h"
#include "runtime/storage/table.h"

namespace rt {

Transaction::Transaction(std::initializer_list<Table*> tables, int waitSeconds) {
  for (Table* t : tables) {
    if (!t->isOpen()) {
      status_ = storageFailure(kFileNotOpen);
      return;
    }
    void* scope = t->driver()->transactionScope();
    if (!scope || (scope_ && scope != scope_)) {
      status_ = storageFailure(kNotSupported);
      return;
    }
    scope_ = scope;
  }
  if (!scope_) {
    status_ = storageFailure(kFileNotOpen);
    return;
  }
  status_ = static_cast<sqlite::Session*>(scope_)->begin(waitSeconds);
  active_ = status_.ok();
}

Transaction::~Transaction() { rollback(); }

int Transaction::commit() {
  if (!active_) return status_.code ? status_.code : int(kNoError);
  active_ = false;
  status_ = static_cast<sqlite::Session*>(scope_)->commit();
  return status_.code;
}

void Transaction::rollback() {
  if (!active_) return;
  active_ = false;
  static_cast<sqlite::Session*>(scope_)->rollback();
}

ReadTogether::ReadTogether(Table& any) {
  if (!any.isOpen()) return;
  scope_ = any.driver()->transactionScope();
  if (scope_) own_ = static_cast<sqlite::Session*>(scope_)->beginRead();
}

ReadTogether::~ReadTogether() {
  if (own_) static_cast<sqlite::Session*>(scope_)->endRead();
}

}  // namespace rt
