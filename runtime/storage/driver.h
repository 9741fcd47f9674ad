#pragma once
// What a table instance asks of its storage driver (one per storage kind).
// Drivers work on the instance's record buffer; they keep the position.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/storage/access_mode.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/table_decl.h"

namespace rt {

class Driver {
 public:
  virtual ~Driver() = default;

  // `path` is the resolved file name (the real name on disk when it exists).
  virtual StorageStatus open(const std::string& path, AccessMode mode) = 0;
  virtual void close() = 0;
  virtual StorageStatus create(const std::string& path) = 0;
  // Makes the file only while none has its name: a creator that finds the
  // file made meanwhile by another (thread or process) keeps that one, which
  // is never seen half made.
  virtual StorageStatus createMissing(const std::string& path) = 0;
  virtual StorageStatus empty() = 0;
  virtual StorageStatus records(int64_t& count) = 0;

  virtual StorageStatus get(int key) = 0;                // exact match on the key's values in the buffer
  virtual StorageStatus getRecordNumber(int64_t recordNumber) = 0;
  virtual StorageStatus setStart(int key, bool atEnd) = 0;  // key -1: physical order
  virtual StorageStatus setAt(int key) = 0;              // first record not less than the buffer's key values
  virtual StorageStatus setAtRecordNumber(int64_t recordNumber) = 0;  // physical order, from that record
  virtual StorageStatus next() = 0;
  virtual StorageStatus previous() = 0;

  virtual StorageStatus add() = 0;
  virtual StorageStatus put(bool onlyIfUnchanged) = 0;
  virtual StorageStatus erase() = 0;

  virtual int64_t recordNumber() const = 0;  // of the current record; 0 when none
  virtual StorageStatus rebuildKeys(const std::string& path) { return storageFailure(kNotSupported); }
  // The engine's own check of the open file's pages and indexes.
  virtual StorageStatus checkIntegrity() { return storageFailure(kNotSupported); }
  // Bulk work on (true) or over (false); false reports a failure to commit
  // the writes batched meanwhile.
  virtual StorageStatus stream(bool on) { return {}; }
  virtual void readAhead(int records) {}
  // True when the file behind this driver lives only in memory.
  virtual bool inMemory() const { return false; }
  // An opaque handle of the connection a transaction runs on (indexed and memory tables).
  virtual void* transactionScope() const { return nullptr; }
};

// While one lives on the calling thread, a table's create() makes its file
// only while no file has its name (the opening protocol's creation of a
// file found missing): one made meanwhile by another thread or program is
// kept and opened.
class CreatingMissing {
 public:
  CreatingMissing();
  ~CreatingMissing();
  CreatingMissing(const CreatingMissing&) = delete;
  CreatingMissing& operator=(const CreatingMissing&) = delete;
  static bool active();

 private:
  bool outer_;
};

std::unique_ptr<Driver> makeSqliteDriver(const TableDecl& decl, void* record);
std::unique_ptr<Driver> makeSequentialDriver(const TableDecl& decl, void* record);

}  // namespace rt
