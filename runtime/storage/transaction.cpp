// Transactions on the calling thread's connection. Every table of the thread
// is attached to that one connection in rollback-journal mode, so the
// engine's super-journal commits all files of the transaction or none.
#include "runtime/storage/transaction.h"

#include "runtime/storage/driver.h"
#include "runtime/storage/sqlite_session.h"
#include "runtime/storage/table.h"

namespace rt {

// Every table must be open and report the same non-null scope; the first failure sets the status
// and leaves the transaction inactive. An empty list ends with kFileNotOpen.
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

// Does nothing after commit, a failed begin or an explicit rollback, since those clear active_.
Transaction::~Transaction() { rollback(); }

// When inactive, returns the construction failure or kNoError. active_ is cleared first so a
// failed commit is not rolled back again.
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

// Only nests inside an active transaction of the table's session; otherwise kNotSupported.
Savepoint::Savepoint(Table& any) {
  scope_ = any.isOpen() ? any.driver()->transactionScope() : nullptr;
  auto* session = static_cast<sqlite::Session*>(scope_);
  if (!session || !session->inTransaction()) {
    status_ = storageFailure(kNotSupported);
    return;
  }
  status_ = session->exec("SAVEPOINT tq_part");
  active_ = status_.ok();
}

Savepoint::~Savepoint() { rollback(); }

int Savepoint::release() {
  if (!active_) return status_.code ? status_.code : int(kNoError);
  active_ = false;
  status_ = static_cast<sqlite::Session*>(scope_)->exec("RELEASE tq_part");
  return status_.code;
}

void Savepoint::rollback() {
  if (!active_) return;
  active_ = false;
  auto* session = static_cast<sqlite::Session*>(scope_);
  session->noteWrite();  // what was read ahead since may be gone
  // ROLLBACK TO leaves the savepoint open; the RELEASE removes it while the outer transaction goes
  // on.
  session->exec("ROLLBACK TO tq_part");
  session->exec("RELEASE tq_part");
}

// own_ records whether beginRead started the read, so only that instance ends it; a closed table
// makes this a no-op.
ReadTogether::ReadTogether(Table& any) {
  if (!any.isOpen()) return;
  scope_ = any.driver()->transactionScope();
  if (scope_) own_ = static_cast<sqlite::Session*>(scope_)->beginRead();
}

ReadTogether::~ReadTogether() {
  if (own_) static_cast<sqlite::Session*>(scope_)->endRead();
}

}  // namespace rt
