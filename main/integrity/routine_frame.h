#pragma once
// What every referential-integrity routine does around its steps: opening the
// related tables on demand with the thread's use counters, and a transaction
// over its tables with the two-second lock wait.
#include <memory>
#include <vector>

#include "main/integrity/relations.h"

namespace rt {
class Transaction;
struct StorageStatus;
}  // namespace rt

namespace tq::integrity {

// Opens each table whose use counter is 0 (creating a missing file) and adds
// 1 to every counter; the destructor subtracts 1 and closes at 0.
class RelatedTables {
 public:
  explicit RelatedTables(const std::vector<TableRef>& tables);
  ~RelatedTables();
  RelatedTables(const RelatedTables&) = delete;
  RelatedTables& operator=(const RelatedTables&) = delete;

 private:
  std::vector<rt::Table*> tables_;
};

// A transaction over `first` and `others`, registered as the one RISAVEERROR
// rolls back. Rolls back unless committed.
class RoutineTransaction {
 public:
  static constexpr int kWaitSeconds = 2;
  RoutineTransaction(rt::Table& first, const std::vector<TableRef>& others);
  ~RoutineTransaction();
  RoutineTransaction(const RoutineTransaction&) = delete;
  RoutineTransaction& operator=(const RoutineTransaction&) = delete;

  bool began() const;
  const rt::StorageStatus& status() const;
  int commit();
  void rollback();

 private:
  void unregister();

  std::unique_ptr<rt::Transaction> transaction_;
  bool registered_ = false;
};

}  // namespace tq::integrity
