#pragma once
// A transaction over several tables open on the calling thread: every write
// between begin and commit reaches the files all together or not at all, also
// when the process ends in between. Rolls back unless committed.
#include <initializer_list>
#include <vector>

#include "runtime/storage/storage_error.h"

namespace rt {

class Table;

class Transaction {
 public:
  // Begins, waiting at most `waitSeconds` for the other writers of the files;
  // status() tells whether it began (kFileLocked when the wait ran out).
  Transaction(std::initializer_list<Table*> tables, int waitSeconds);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  const StorageStatus& status() const { return status_; }
  bool active() const { return active_; }

  int commit();
  void rollback();

 private:
  void* scope_ = nullptr;
  StorageStatus status_;
  bool active_ = false;
};

// A part of the calling thread's active transaction that can be undone on
// its own: release() keeps its writes in the transaction, rollback() undoes
// them and leaves the transaction open; undone unless released.
class Savepoint {
 public:
  explicit Savepoint(Table& any);
  ~Savepoint();
  Savepoint(const Savepoint&) = delete;
  Savepoint& operator=(const Savepoint&) = delete;

  bool active() const { return active_; }
  const StorageStatus& status() const { return status_; }
  int release();
  void rollback();

 private:
  void* scope_ = nullptr;
  StorageStatus status_;
  bool active_ = false;
};

// The reads of the calling thread's tables while it lives share one read
// transaction: they see one state of the files, and each file's change
// counter is checked once instead of at every read (a page of a list that
// reads a record of a second table for each of its rows). Nothing is to be
// written meanwhile. Inside a transaction it does nothing.
class ReadTogether {
 public:
  explicit ReadTogether(Table& any);
  ~ReadTogether();
  ReadTogether(const ReadTogether&) = delete;
  ReadTogether& operator=(const ReadTogether&) = delete;

 private:
  void* scope_ = nullptr;
  bool own_ = false;
};

}  // namespace rt
