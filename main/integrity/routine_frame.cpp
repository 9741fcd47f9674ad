// Related tables and the transaction of a referential-integrity routine.
#include "main/integrity/routine_frame.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "main/integrity/check_open.h"
#include "main/common/saved_error.h"
#include "runtime/storage/table.h"
#include "runtime/storage/transaction.h"

namespace tq::integrity {

namespace {

// The bound covers `first` plus `others`; beginUpTo is instantiated once for every count from 16
// down to 0.
constexpr size_t kMaxTables = 16;

// The transaction takes an initializer list, so the vector's elements are expanded into one at
// compile time.
template <size_t... I>
std::unique_ptr<rt::Transaction> beginOver(const std::vector<rt::Table*>& t, std::index_sequence<I...>) {
  return std::make_unique<rt::Transaction>(std::initializer_list<rt::Table*>{t[I]...},
                                           RoutineTransaction::kWaitSeconds);
}

// This recursion finds the instantiation whose N equals the runtime size: for 3 tables it tests
// 16, 15, … down to 3 and builds from t[0], t[1], t[2].
template <size_t N>
std::unique_ptr<rt::Transaction> beginUpTo(const std::vector<rt::Table*>& t) {
  if constexpr (N == 0) {
    throw std::logic_error("a transaction needs at least one table");
  } else {
    if (t.size() == N) return beginOver(t, std::make_index_sequence<N>{});
    return beginUpTo<N - 1>(t);
  }
}

}  // namespace

RelatedTables::RelatedTables(const std::vector<TableRef>& tables) {
  for (const TableRef& ref : tables) {
    rt::Table& t = ref.instance();
    // Only the first user of a table opens it; later users just raise the shared counter.
    if (t.USED == 0) CHECKOPEN(t, true);
    ++t.USED;
    tables_.push_back(&t);
  }
}

RelatedTables::~RelatedTables() {
  for (rt::Table* t : tables_) {
    // A counter already at or below 0 is reset to 0 and the table closed, so it never stays
    // negative.
    if (--t->USED <= 0) {
      t->USED = 0;
      t->close();
    }
  }
}

RoutineTransaction::RoutineTransaction(rt::Table& first, const std::vector<TableRef>& others) {
  std::vector<rt::Table*> tables{&first};
  for (const TableRef& ref : others) tables.push_back(&ref.instance());
  if (tables.size() > kMaxTables) throw std::logic_error("too many tables for one transaction");
  // The size check above guarantees the recursion meets a matching N.
  transaction_ = beginUpTo<kMaxTables>(tables);
  // Only a transaction that began is registered, so a failed one is never rolled back through
  // RISAVEERROR; the caller tests began().
  if (transaction_->active()) {
    setOpenTransaction(transaction_.get());
    registered_ = true;
  }
}

RoutineTransaction::~RoutineTransaction() {
  // Running rollback on every destruction undoes each early return in the engine without explicit
  // calls.
  rollback();
  unregister();
}

void RoutineTransaction::unregister() {
  if (registered_) setOpenTransaction(nullptr);
  registered_ = false;
}

bool RoutineTransaction::began() const { return transaction_->active(); }

const rt::StorageStatus& RoutineTransaction::status() const { return transaction_->status(); }

int RoutineTransaction::commit() {
  // The registration is dropped whatever the commit returns.
  int code = transaction_->commit();
  unregister();
  return code;
}

void RoutineTransaction::rollback() { transaction_->rollback(); }

}  // namespace tq::integrity
