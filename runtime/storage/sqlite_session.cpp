// The per-thread database connection and its attached files.
#include "runtime/storage/sqlite_session.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "runtime/core/path.h"
#include "runtime/storage/share_lock.h"
#include "runtime/storage/txn_files.h"

namespace rt::sqlite {

namespace {

constexpr int kDefaultBusyMs = 10000;
// Page cache of an attached file, in KiB: ordinary work keeps list pages and
// key walks in memory; bulk work keeps the pages of all indexes that grow with
// the table, so adds cost about the same at a million records as at ten
// thousand. Memory is taken only as pages are read.
constexpr int kCacheKiB = 8 * 1024;
constexpr int kBulkCacheKiB = 512 * 1024;
// A batch of bulk writes: large enough that a commit writes each changed page
// of the indexes once for many records, short enough that other writers of the
// file wait well within their lock wait.
constexpr int kBatchWrites = 20000;
constexpr auto kBatchSeconds = std::chrono::seconds(3);
constexpr const char* kAnchorName = ".tessalon-txn";
// A byte of the anchor file far beyond the engine's own lock bytes: each
// connection waiting for a lock holds a shared lock on it while it waits.
constexpr off_t kWaitingByte = 0x7F000010;
// A writer yields to those already waiting for at most this long.
constexpr auto kLongestYield = std::chrono::milliseconds(250);

bool lockWaitingByte(int fd, short type, int command) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = kWaitingByte;
  fl.l_len = 1;
  for (;;) {
    int rc = ::fcntl(fd, command, &fl);
    if (rc == 0) return command != F_OFD_GETLK || fl.l_type != F_UNLCK;
    if (errno != EINTR) return false;
  }
}

thread_local std::shared_ptr<Session> threadSession;

unsigned char capital(unsigned char prev, unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (prev == 0xC3 && c >= 0xA0 && c <= 0xBE && c != 0xB7) return c - 0x20;
  return c;
}

}  // namespace

int compareAsCapitals(void*, int na, const void* a, int nb, const void* b) {
  auto* pa = static_cast<const unsigned char*>(a);
  auto* pb = static_cast<const unsigned char*>(b);
  while (na > 0 && pa[na - 1] == ' ') --na;
  while (nb > 0 && pb[nb - 1] == ' ') --nb;
  int n = na < nb ? na : nb;
  // Equal bytes are equal in capitals too: the common start is passed over
  // as it stands (keys of one index mostly share theirs).
  int i = 0;
  while (i < n && pa[i] == pb[i]) ++i;
  unsigned char prevA = i ? pa[i - 1] : 0, prevB = prevA;
  for (; i < n; ++i) {
    unsigned char ca = capital(prevA, pa[i]), cb = capital(prevB, pb[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
    prevA = pa[i];
    prevB = pb[i];
  }
  return na == nb ? 0 : (na < nb ? -1 : 1);
}

std::shared_ptr<Session> Session::current(const std::string& folder) {
  if (threadSession && threadSession->files_.empty() && threadSession->folder_ != folder &&
      !threadSession->inTransaction())
    threadSession.reset();
  if (!threadSession) threadSession.reset(new Session(folder, false));
  return threadSession;
}

std::shared_ptr<Session> Session::processWide() {
  static std::shared_ptr<Session> s(new Session("", true));
  return s;
}

Session::Session(const std::string& folder, bool shared) : shared_(shared), folder_(folder) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI |
              (shared ? SQLITE_OPEN_FULLMUTEX : SQLITE_OPEN_NOMUTEX);
  std::string anchor = joinPath(folder, kAnchorName);
  if (folder.empty() || sqlite3_open_v2(anchor.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // A folder we cannot write to: each file still commits atomically on its own.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    sqlite3_open_v2(":memory:", &db_, flags, nullptr);
  } else if (int fd = takeDescriptor(anchor, true, anchorDev_, anchorIno_); fd >= 0)
    anchorFd_ = fd;
  random_ = unsigned(reinterpret_cast<uintptr_t>(this) >> 4) ^ unsigned(::getpid());
  setWait(kDefaultBusyMs);
  sqlite3_busy_handler(db_, &Session::onBusy, this);
  sqlite3_commit_hook(db_, &Session::onCommit, this);
  // Plans never depend on bound values: without this, a statement whose
  // search meets the condition of a unique key's partial index is compiled
  // again each time a new value is bound.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_QPSG, 1, nullptr);
  // A data file may come from outside (a downloaded catalogue): its schema
  // may call no function that is not harmless.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_create_collation(db_, "TQNOCASE", SQLITE_UTF8, nullptr, compareAsCapitals);
  sqlite3_rollback_hook(db_, [](void* self) { ++static_cast<Session*>(self)->ends_; }, this);
}

Session::~Session() {
  endBatch();
  sqlite3_finalize(beginRead_);
  sqlite3_finalize(endRead_);
  for (auto& [path, f] : files_)
    for (auto& [id, s] : f->statements) sqlite3_finalize(s);
  sqlite3_close_v2(db_);
  if (counted_) noteTransactionEnded();
  if (anchorFd_ >= 0) {
    markWaiting(false);
    giveBackDescriptor(anchorFd_, anchorDev_, anchorIno_);
  }
}

// Waits for the engine's lock in short steps of varying length, measured by
// the clock, until the connection's wait is used up. A waiter marks itself,
// and a writer that comes back for its next write lets the marked ones go
// first (see yieldToWaiters): a writer that has just finished cannot take the
// lock again and again from those that were waiting.
int Session::onBusy(void* self, int count) {
  auto* s = static_cast<Session*>(self);
  auto now = std::chrono::steady_clock::now();
  if (count == 0) {
    s->busySince_ = now;
    s->markWaiting(true);
  }
  if (now - s->busySince_ >= std::chrono::milliseconds(s->waitMs_)) {
    s->markWaiting(false);
    return 0;
  }
  s->random_ = s->random_ * 1103515245u + 12345u;
  std::this_thread::sleep_for(std::chrono::microseconds(200 + (s->random_ >> 8) % 800));
  return 1;
}

int Session::onCommit(void* self) {
  auto* session = static_cast<Session*>(self);
  ++session->ends_;
  session->markWaiting(false);
  return 0;
}

void Session::markWaiting(bool on) {
  if (anchorFd_ < 0 || waiting_ == on) return;
  waiting_ = on;
  lockWaitingByte(anchorFd_, on ? F_RDLCK : F_UNLCK, F_OFD_SETLK);
}

bool Session::othersWaiting() const {
  // Asks whether a write lock could be had: only the marks of other
  // connections stand in its way.
  return anchorFd_ >= 0 && lockWaitingByte(anchorFd_, F_WRLCK, F_OFD_GETLK);
}

void Session::yieldToWaiters() {
  if (anchorFd_ < 0 || waiting_ || !othersWaiting()) return;
  auto until = std::chrono::steady_clock::now() + std::min<std::chrono::steady_clock::duration>(
                                                      kLongestYield, std::chrono::milliseconds(waitMs_));
  while (othersWaiting() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::microseconds(100));
}

void Session::noteWrite() {
  ++writes_;
  if (!inTransaction()) yieldToWaiters();
}

void Session::endTransaction() {
  markWaiting(false);
  if (counted_) noteTransactionEnded();
  counted_ = false;
}

bool Session::attached(const std::string& path) const { return files_.count(path) != 0; }

StorageStatus Session::failure(int rc) const {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return storageFailure(kFileLocked);
    case SQLITE_NOTADB:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN: return storageFailure(kAccessDenied);
    case SQLITE_CONSTRAINT:
      if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY) return storageFailure(kDuplicateKey);
      break;
    default: break;
  }
  return driverFailure(sqlite3_errmsg(db_), rc);
}

StorageStatus Session::exec(const std::string& sql) {
  int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failure(sqlite3_extended_errcode(db_));
  return {};
}

StorageStatus Session::attach(const std::string& path, const std::string& key, bool memory, AttachedFile*& out) {
  auto it = files_.find(path);
  if (it != files_.end()) {
    ++it->second->refs;
    out = it->second.get();
    return {};
  }
  auto f = std::make_unique<AttachedFile>();
  f->schema = "f" + std::to_string(++nextSchema_);
  f->path = path;
  std::string target = memory ? "file:/tq-memory-" + path + "?vfs=memdb" : path;
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db_, ("ATTACH DATABASE ? AS " + f->schema + " KEY ?").c_str(), -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(st, 1, target.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_blob(st, 2, key.data(), int(key.size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (rc != SQLITE_OK) rc = sqlite3_extended_errcode(db_);
  StorageStatus s = rc == SQLITE_OK ? StorageStatus{} : failure(rc);
  sqlite3_finalize(st);
  if (!s) return s;
  // A larger page cache than the engine's default keeps list pages and key walks in memory.
  sqlite3_exec(db_, ("PRAGMA " + f->schema + ".cache_size = -" + std::to_string(kCacheKiB)).c_str(), nullptr, nullptr, nullptr);
  f->refs = 1;
  out = f.get();
  files_.emplace(path, std::move(f));
  return {};
}

StorageStatus Session::bulk(AttachedFile& file, bool on) {
  StorageStatus s;
  streams_ = std::max(0, streams_ + (on ? 1 : -1));
  if (!streams_) s = endBatch();
  int before = file.bulk;
  file.bulk = std::max(0, file.bulk + (on ? 1 : -1));
  if ((before == 0) == (file.bulk == 0)) return s;
  int kib = file.bulk ? kBulkCacheKiB : kCacheKiB;
  // Lowering the size gives the pages beyond it back at once.
  sqlite3_exec(db_, ("PRAGMA " + file.schema + ".cache_size = -" + std::to_string(kib)).c_str(), nullptr, nullptr, nullptr);
  return s;
}

StorageStatus Session::batchWrite() {
  if (batchOpen_ || inTransaction() || shared_) return {};
  // Without a batch the write commits on its own, as any write outside a transaction.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return {};
  batchOpen_ = true;
  batchWrites_ = 0;
  batchStart_ = std::chrono::steady_clock::now();
  return {};
}

StorageStatus Session::batchWritten() {
  if (batchOpen_) {
    ++batchWrites_;
    batchRead();
  }
  StorageStatus s = std::move(batchFailure_);
  batchFailure_ = {};
  return s;
}

void Session::batchRead() {
  if (!batchOpen_) return;
  if (batchWrites_ < kBatchWrites && std::chrono::steady_clock::now() - batchStart_ < kBatchSeconds) return;
  // A commit kept from its turn by readers stays open and is tried again later;
  // one that failed and took the batch with it is told at the next write or flush().
  int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) batchOpen_ = false;
  else if (!inTransaction()) {
    batchOpen_ = false;
    batchFailure_ = failure(sqlite3_extended_errcode(db_));
    ++writes_;
  }
}

StorageStatus Session::endBatch() {
  StorageStatus s = std::move(batchFailure_);
  batchFailure_ = {};
  if (!batchOpen_) return s;
  batchOpen_ = false;
  StorageStatus c = commit();
  return s ? c : s;
}

void Session::detach(AttachedFile* file) {
  if (!file || --file->refs > 0) return;
  for (auto& [id, s] : file->statements) sqlite3_finalize(s);
  file->statements.clear();
  sqlite3_exec(db_, ("DETACH DATABASE " + file->schema).c_str(), nullptr, nullptr, nullptr);
  files_.erase(file->path);
}

sqlite3_stmt* Session::statement(AttachedFile& file, const std::string& id, const std::string& sql) {
  auto it = file.statements.find(id);
  if (it != file.statements.end()) return it->second;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) return nullptr;
  file.statements.emplace(id, st);
  return st;
}

bool Session::beginRead() {
  if (shared_ || inTransaction()) return false;
  if (!beginRead_) sqlite3_prepare_v3(db_, "BEGIN", -1, SQLITE_PREPARE_PERSISTENT, &beginRead_, nullptr);
  if (!endRead_) sqlite3_prepare_v3(db_, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &endRead_, nullptr);
  if (!beginRead_ || !endRead_) return false;
  int rc = sqlite3_step(beginRead_);
  sqlite3_reset(beginRead_);
  return rc == SQLITE_DONE;
}

void Session::endRead() {
  sqlite3_step(endRead_);
  sqlite3_reset(endRead_);
  ++ends_;
}

StorageStatus Session::begin(int waitSeconds) {
  // Inside a transaction of this connection a transaction nests as a
  // savepoint: its rollback undoes only its own writes, and its commit leaves
  // them to the outer transaction's end.
  if (depth_ > 0 && inTransaction()) {
    StorageStatus s = exec("SAVEPOINT tq_" + std::to_string(depth_));
    if (s) ++depth_;
    return s;
  }
  if (StorageStatus s = endBatch(); !s) return s;
  if (inTransaction()) return storageFailure(kTransactionActive);
  // Super-journals left by a transaction that was killed before its end.
  if (!shared_) removeStaleSuperJournals(folder_, kAnchorName);
  noteTransactionStarted();
  counted_ = true;
  setWait(waitSeconds > 0 ? waitSeconds * 1000 : 0);
  yieldToWaiters();
  StorageStatus s = exec("BEGIN IMMEDIATE");
  markWaiting(false);
  if (!s) {
    setWait(kDefaultBusyMs);
    endTransaction();
  } else {
    depth_ = 1;
  }
  return s;
}

StorageStatus Session::commit() {
  if (depth_ > 1) {
    --depth_;
    if (!inTransaction()) return storageFailure(kTransactionActive);  // the outer one already ended
    return exec("RELEASE tq_" + std::to_string(depth_));
  }
  depth_ = 0;
  StorageStatus s = exec("COMMIT");
  if (!s) rollback();
  setWait(kDefaultBusyMs);
  endTransaction();
  return s;
}

void Session::rollback() {
  ++writes_;
  if (depth_ > 1) {
    --depth_;
    ++ends_;  // records read ahead inside the savepoint may be gone
    if (inTransaction()) {
      std::string name = "tq_" + std::to_string(depth_);
      sqlite3_exec(db_, ("ROLLBACK TO " + name).c_str(), nullptr, nullptr, nullptr);
      sqlite3_exec(db_, ("RELEASE " + name).c_str(), nullptr, nullptr, nullptr);
    }
    return;
  }
  depth_ = 0;
  if (inTransaction()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  setWait(kDefaultBusyMs);
  endTransaction();
}

bool Session::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

}  // namespace rt::sqlite
