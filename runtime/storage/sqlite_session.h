#pragma once
// Private to the storage drivers: the calling thread's database connection.
// Every indexed data file and in-memory table a thread opens is attached to
// this one connection, so one transaction can span several files and commit
// them all or none (the engine's multi-file commit through a super-journal
// beside the connection's anchor file).
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/storage/storage_error.h"

namespace rt::sqlite {

struct AttachedFile {
  std::string schema;  // name of the attachment, "f12"
  std::string path;    // the file's absolute path, or the memory table's name
  int refs = 0;
  int bulk = 0;  // tables of this thread doing bulk work on the file (stream() until flush())
  std::unordered_map<std::string, sqlite3_stmt*> statements;
};

class Session {
 public:
  // The calling thread's session; `folder` is where a new session keeps its
  // anchor file (a session without attached files moves to a new folder).
  static std::shared_ptr<Session> current(const std::string& folder);
  // The session of the tables that all threads share (serialised connection).
  static std::shared_ptr<Session> processWide();
  ~Session();

  sqlite3* db() const { return db_; }
  // True for the connection that all threads share.
  bool shared() const { return shared_; }

  // Attaches the file (or returns the attachment this thread already has).
  // `key` is the cipher key ("" for a file in the clear).
  StorageStatus attach(const std::string& path, const std::string& key, bool memory, AttachedFile*& out);
  void detach(AttachedFile* file);
  // True when `path` is attached by this session now.
  bool attached(const std::string& path) const;

  // A prepared statement of `file`, made from `sql` on first use; nullptr on failure.
  sqlite3_stmt* statement(AttachedFile& file, const std::string& id, const std::string& sql);

  // Opens a read transaction for the statements of one read, so that they see
  // one state of the files and check the files' change counters once; false
  // (nothing to end) inside a transaction or on the connection threads share.
  bool beginRead();
  void endRead();

  // A begin inside a transaction of this connection nests as a savepoint;
  // commit and rollback end the innermost one.
  StorageStatus begin(int waitSeconds);
  StorageStatus commit();
  void rollback();
  bool inTransaction() const;
  // A write transaction (begin(), or the batch of bulk writes) is open: no
  // other connection can commit to the files it has locked.
  bool writing() const { return inTransaction() && (depth_ > 0 || batchOpen_); }

  // Counts the ends of this connection's transactions (commit, rollback, end
  // of a read): while the count stands and a transaction is open, the files
  // it has read cannot change under it (no other connection commits to a file
  // another holds a read or write lock on).
  uint64_t transactionSerial() const { return ends_; }

  // Bulk work on `file` (import, conversion, a batch process): a page cache
  // large enough for its indexes while at least one table streams, the
  // ordinary one after. When the thread's last streaming table stops, the
  // batch of writes is committed (its failure is returned).
  StorageStatus bulk(AttachedFile& file, bool on);

  // The batch of bulk writes: a write of a streaming table outside a
  // transaction joins the thread's batch transaction (opened by
  // batchWrite()), which batchWritten() commits once it holds kBatchWrites
  // writes or has been open kBatchSeconds. A transaction that begins commits
  // the batch first.
  StorageStatus batchWrite();
  StorageStatus batchWritten();
  // A read of bulk work: a batch open too long is committed, so a walk that
  // seldom writes never keeps other writers waiting.
  void batchRead();
  StorageStatus endBatch();

  // Counts this connection's writes and rollbacks: records read ahead at one
  // count may be stale at another.
  uint64_t writeCount() const { return writes_; }
  // Called before each write; outside a transaction, a write first lets the
  // writers that are already waiting have their turn.
  void noteWrite();

  // Runs SQL that returns no rows.
  StorageStatus exec(const std::string& sql);
  // The failure of the last call that returned `rc`.
  StorageStatus failure(int rc) const;

 private:
  Session(const std::string& folder, bool shared);
  static int onBusy(void* self, int count);
  static int onCommit(void* self);
  void setWait(int ms) { waitMs_ = ms; }
  void markWaiting(bool on);
  bool othersWaiting() const;
  void yieldToWaiters();
  void endTransaction();

  sqlite3* db_ = nullptr;
  bool shared_ = false;
  sqlite3_stmt* beginRead_ = nullptr;
  sqlite3_stmt* endRead_ = nullptr;
  std::string folder_;
  int nextSchema_ = 0;
  uint64_t writes_ = 0;
  // Waiting for the engine's locks: how long, since when, and the marker on
  // the anchor file that tells other writers someone waits.
  int waitMs_ = 0;
  std::chrono::steady_clock::time_point busySince_;
  int anchorFd_ = -1;
  unsigned long long anchorDev_ = 0, anchorIno_ = 0;
  bool waiting_ = false, counted_ = false;
  unsigned random_ = 0;
  uint64_t ends_ = 0;
  int streams_ = 0;  // tables of this thread doing bulk work
  int depth_ = 0;  // open transactions, the outermost one and its savepoints
  bool batchOpen_ = false;
  StorageStatus batchFailure_;  // of a batch that could not be committed, until told
  int batchWrites_ = 0;
  std::chrono::steady_clock::time_point batchStart_;
  std::unordered_map<std::string, std::unique_ptr<AttachedFile>> files_;
};

// Resets a statement when it goes out of scope, so no read lock outlives a call.
struct StatementReset {
  sqlite3_stmt* s;
  ~StatementReset() {
    if (s) {
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
    }
  }
};

// Comparison of text as capitals (ASCII and accented Latin letters), trailing spaces ignored.
int compareAsCapitals(void*, int na, const void* a, int nb, const void* b);

}  // namespace rt::sqlite
