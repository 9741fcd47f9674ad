// Indexed data files and in-memory tables on the database engine: one file per
// table with one table "records" in it, one index per key, and a "tq_meta"
// table holding the layout and key signatures and the owner-password check.
//
// Walks along a key or in file order read ahead: one seek of the index reads
// the next records whole, which next()/previous() then serve one by one.
// Before a record is served from a read-ahead, the head of the file (where
// every commit rewrites the change counter) and this connection's write count
// are checked; when either moved (a commit by any connection or process, or a
// write of this thread), the walk seeks again from the current record, so a
// read sees every write committed before it. A read-ahead taken inside a
// transaction of the connection (a write transaction, or the read transaction
// of a list page) is served without reading the head while that transaction
// lasts: no other connection can commit to a file it holds locked.
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "runtime/core/path.h"
#include "runtime/core/work_file.h"
#include "runtime/storage/create_together.h"
#include "runtime/storage/driver.h"
#include "runtime/storage/file_key.h"
#include "runtime/storage/layout_upgrade.h"
#include "runtime/storage/password_check.h"
#include "runtime/storage/record_columns.h"
#include "runtime/storage/share_lock.h"
#include "runtime/storage/sqlite_session.h"
#include "runtime/storage/data_folder.h"

namespace rt {

namespace {

using sqlite::AttachedFile;
using sqlite::Column;
using sqlite::Session;
using sqlite::StatementReset;

// How one key is laid out as an index and walked.
struct KeyPlan {
  std::vector<std::string> exprs;  // column with its collation
  std::vector<int> columns;        // result column of each component
  std::vector<bool> indexDescending;
  bool reversed = false;  // every component descending: the index is ascending and walked backwards
  bool mixed = false;     // components of both directions
};

enum class At { None, Start, End, Bound };

// Records read ahead by one seek: the first batch of a walk (a page of a
// list; less after shorter walks, see endWalk), the later ones (each twice
// the one before, up to kLaterBatch), and those of a streaming (batch) process.
constexpr int kFirstBatch = 24;
constexpr int kLaterBatch = 128;
constexpr int kStreamBatch = 512;

// The head of a data file: bytes 24 to 39, where every commit rewrites the change counter.
using Probe = std::array<unsigned char, 16>;

// One column of a record read ahead: a number, or the place of its text in the arena.
struct Cell {
  size_t offset = 0, size = 0;
  int64_t integer = 0;
  double real = 0;
};

// A record read ahead: its number and version, where its columns start, and
// its values of the walked key.
struct AheadRow {
  int64_t rowid, version;
  size_t firstCell;
  std::vector<sqlite3_value*> keys;
};

// The seeks of one read-ahead in one read transaction of the session.
struct ReadScope {
  Session& session;
  bool own;
  explicit ReadScope(Session& s) : session(s), own(s.beginRead()) {}
  ~ReadScope() {
    if (own) session.endRead();
  }
  ReadScope(const ReadScope&) = delete;
  ReadScope& operator=(const ReadScope&) = delete;
};

class SqliteDriver final : public Driver {
 public:
  SqliteDriver(const TableDecl& decl, void* record) : decl_(decl), record_(record), columns_(sqlite::columnsOf(decl)) {
    memory_ = decl.kind == StorageKind::Memory;
    for (size_t i = 0; i < columns_.size(); ++i) {
      if (i) selectList_ += ", ";
      selectList_ += columns_[i].name;
      kinds_.push_back(decl.fields[size_t(columns_[i].field)].kind);
    }
    selectList_ = "rowid, _v, " + selectList_;
    for (const auto& k : decl.keys) plans_.push_back(planOf(k));
  }

  ~SqliteDriver() override { close(); }

  bool inMemory() const override { return memory_; }
  void* transactionScope() const override { return session_.get(); }

  StorageStatus open(const std::string& path, AccessMode mode) override {
    close();
    if (!memory_) {
      StorageStatus s = lock_.acquire(path, mode);
      if (!s) return s;
    }
    StorageStatus s = attach(path);
    if (s && memory_) s = ensureSchema();
    if (s) s = validate();
    if (s.code == kLayoutMismatch && !memory_ && mode == AccessMode::ReadWriteExclusive && layoutUpgradeEnabled()) {
      s = upgradeLayout();
      if (s) s = validate();
    }
    if (!s) {
      close();
      return s;
    }
    at_ = At::Start;
    posKey_ = -1;
    walkLength_ = walkServed_ = 0;
    walkRead_ = false;
    return {};
  }

  void close() override {
    clearSaved();
    dropAhead();
    stream(false);
    if (session_ && file_) session_->detach(file_);
    file_ = nullptr;
    memoryFile_ = nullptr;
    session_.reset();
    lock_.release();
    rowid_ = 0;
  }

  StorageStatus create(const std::string& path) override {
    CreateTogether* together = memory_ ? nullptr : CreateTogether::current();
    if (!memory_) {
      auto probe = Session::current(folderOf(path));
      if (probe->attached(path)) return storageFailure(kFileAlreadyOpen);
      std::error_code ec;
      std::filesystem::remove(path, ec);
      std::filesystem::remove(path + "-journal", ec);
    }
    StorageStatus s = attach(together ? together->place(path) : path);
    // Created together with other files: nothing waits for the disk until they all are written.
    if (s && together) s = session_->exec("PRAGMA " + file_->schema + ".journal_mode = MEMORY");
    if (s && together) s = session_->exec("PRAGMA " + file_->schema + ".synchronous = OFF");
    if (s) s = memory_ ? ensureSchema() : buildSchema();
    if (memory_ && s) s = emptyRecords();
    close();
    if (!s && together) together->drop(path);
    return s;
  }

  StorageStatus createMissing(const std::string& path) override {
    std::error_code ec;
    if (memory_) return create(path);
    if (CreateTogether::current()) return std::filesystem::exists(path, ec) ? StorageStatus{} : create(path);
    // A journal left beside a file that is gone would be played back into the new one.
    if (!std::filesystem::exists(path, ec)) std::filesystem::remove(path + "-journal", ec);
    // Built whole under a work name, then named only while the name is free.
    WorkFile work(path, 0644, true);
    if (!work.ok()) return storageFailure(kAccessDenied);
    StorageStatus s = attach(work.path());
    if (s) s = buildSchema();
    close();
    if (s && !work.commitNew() && errno != EEXIST)
      s = driverFailure("cannot name the new data file " + path + ": " + std::strerror(errno), errno);
    return s;
  }

  StorageStatus empty() override {
    clearSaved();
    dropAhead();
    rowid_ = 0;
    if (session_) session_->noteWrite();
    return emptyRecords();
  }

  StorageStatus records(int64_t& count) override {
    auto* st = stmt("count", [&] { return "SELECT count(*) FROM " + table(); });
    if (!st) return prepareFailure();
    StatementReset r{st};
    int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) return session_->failure(rc);
    count = sqlite3_column_int64(st, 0);
    return {};
  }

  StorageStatus get(int key) override {
    if (key < 0 || key >= int(plans_.size())) return storageFailure(kRecordNotFound);
    const auto& plan = plans_[size_t(key)];
    sqlite3_stmt* st = stmt("get" + std::to_string(key), [&] {
      std::string sql = "SELECT " + selectList_ + " FROM " + table() + " WHERE ";
      for (size_t i = 0; i < plan.exprs.size(); ++i) sql += (i ? " AND " : "") + plan.exprs[i] + " = ?";
      return sql + orderBy(plan, !plan.reversed) + " LIMIT 1";
    });
    if (!st) return prepareFailure();
    StatementReset r{st};
    const auto& k = decl_.keys[size_t(key)];
    for (size_t i = 0; i < k.components.size(); ++i) bindField(st, int(i) + 1, k.components[i].field);
    dropAhead();
    endWalk();
    StorageStatus s = readOne(st, kRecordNotFound);
    if (s) savePosition(key, st);
    return s;
  }

  StorageStatus getRecordNumber(int64_t recordNumber) override {
    auto* st = stmt("byrow", [&] { return "SELECT " + selectList_ + " FROM " + table() + " WHERE rowid = ?"; });
    if (!st) return prepareFailure();
    StatementReset r{st};
    sqlite3_bind_int64(st, 1, recordNumber);
    dropAhead();
    endWalk();
    StorageStatus s = readOne(st, kRecordNotFound);
    if (s) savePosition(-1, st);
    return s;
  }

  StorageStatus setStart(int key, bool atEnd) override {
    if (key >= int(plans_.size())) return storageFailure(kRecordNotFound);
    clearSaved();
    dropAhead();
    endWalk();
    posKey_ = key;
    at_ = atEnd ? At::End : At::Start;
    return {};
  }

  StorageStatus setAt(int key) override {
    if (key < 0 || key >= int(plans_.size())) return storageFailure(kRecordNotFound);
    // Capture the buffer's key values now: later changes of the buffer do not move the position.
    const auto& k = decl_.keys[size_t(key)];
    auto* st = stmt("capture" + std::to_string(k.components.size()), [&] {
      std::string sql = "SELECT ";
      for (size_t i = 0; i < k.components.size(); ++i) sql += (i ? ", ?" : "?");
      return sql;
    });
    if (!st) return prepareFailure();
    StatementReset r{st};
    for (size_t i = 0; i < k.components.size(); ++i) bindField(st, int(i) + 1, k.components[i].field);
    if (sqlite3_step(st) != SQLITE_ROW) return session_->failure(sqlite3_errcode(session_->db()));
    clearSaved();
    dropAhead();
    endWalk();
    for (size_t i = 0; i < k.components.size(); ++i) saved_.push_back(sqlite3_value_dup(sqlite3_column_value(st, int(i))));
    posKey_ = key;
    at_ = At::Bound;
    savedRowid_ = 0;
    boundIsSet_ = true;
    return {};
  }

  StorageStatus setAtRecordNumber(int64_t recordNumber) override {
    clearSaved();
    dropAhead();
    endWalk();
    posKey_ = -1;
    at_ = At::Bound;
    boundIsSet_ = true;
    savedRowid_ = recordNumber;
    return {};
  }

  StorageStatus next() override { return step(true); }
  StorageStatus previous() override { return step(false); }

  StorageStatus add() override {
    auto* st = stmt("insert", [&] { return insertSql(); });
    if (!st) return prepareFailure();
    StatementReset r{st};
    bindAll(st, 1);
    if (batched()) session_->batchWrite();
    session_->noteWrite();
    int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) return session_->failure(sqlite3_extended_errcode(session_->db()));
    rowid_ = sqlite3_last_insert_rowid(session_->db());
    version_ = 0;
    if (batched())
      if (StorageStatus s = session_->batchWritten(); !s) return s;
    return {};
  }

  StorageStatus put(bool onlyIfUnchanged) override {
    if (rowid_ == 0) return storageFailure(kRecordNotAvailable);
    auto* st = stmt(onlyIfUnchanged ? "putif" : "put", [&] {
      std::string sql = "UPDATE " + table() + " SET _v = _v + 1";
      for (const auto& c : columns_) sql += ", " + c.name + " = ?";
      sql += " WHERE rowid = ?";
      return onlyIfUnchanged ? sql + " AND _v = ?" : sql;
    });
    if (!st) return prepareFailure();
    StatementReset r{st};
    int n = bindAll(st, 1);
    sqlite3_bind_int64(st, n, rowid_);
    if (onlyIfUnchanged) sqlite3_bind_int64(st, n + 1, version_);
    if (batched()) session_->batchWrite();
    session_->noteWrite();
    int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) return session_->failure(sqlite3_extended_errcode(session_->db()));
    if (sqlite3_changes(session_->db()) == 0) return storageFailure(onlyIfUnchanged ? kRecordChanged : kRecordNotFound);
    ++version_;
    if (batched())
      if (StorageStatus s = session_->batchWritten(); !s) return s;
    return {};
  }

  StorageStatus erase() override {
    if (rowid_ == 0) return storageFailure(kRecordNotAvailable);
    auto* st = stmt("delete", [&] { return "DELETE FROM " + table() + " WHERE rowid = ?"; });
    if (!st) return prepareFailure();
    StatementReset r{st};
    sqlite3_bind_int64(st, 1, rowid_);
    if (batched()) session_->batchWrite();
    session_->noteWrite();
    int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) return session_->failure(sqlite3_extended_errcode(session_->db()));
    if (sqlite3_changes(session_->db()) == 0) return storageFailure(kRecordNotFound);
    rowid_ = 0;
    if (batched())
      if (StorageStatus s = session_->batchWritten(); !s) return s;
    return {};
  }

  int64_t recordNumber() const override { return rowid_; }

  // Rewrites the records of a file stored in an older layout in the declared
  // one (layout_upgrade.h), all in one transaction.
  StorageStatus upgradeLayout() {
    std::vector<std::string> stored;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(session_->db(), ("PRAGMA " + file_->schema + ".table_info(records)").c_str(), -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) stored.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    if (stored.empty()) return storageFailure(kLayoutMismatch);
    std::vector<std::string> exprs = upgradeExpressions(decl_, stored);
    std::vector<std::string> indexes;
    sqlite3_prepare_v2(session_->db(),
                       ("SELECT name FROM " + file_->schema + ".sqlite_master WHERE type = 'index' AND tbl_name = 'records' AND sql IS NOT NULL").c_str(),
                       -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) indexes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    // Its own transaction when none is open, so that a failed upgrade leaves
    // every page of the file as it was.
    const bool own = sqlite3_get_autocommit(session_->db()) != 0;
    StorageStatus s = session_->exec(own ? "BEGIN IMMEDIATE" : "SAVEPOINT upgrade");
    if (!s) return s;
    for (const auto& n : indexes)
      if (s) s = session_->exec("DROP INDEX " + file_->schema + ".\"" + n + "\"");
    if (s) s = session_->exec("ALTER TABLE " + file_->schema + ".records RENAME TO records_old");
    if (s) s = session_->exec("DROP TABLE " + file_->schema + ".tq_meta");
    if (s) s = buildSchema();
    if (s) {
      std::string columns, values;
      for (size_t i = 0; i < columns_.size(); ++i) {
        columns += ", " + columns_[i].name;
        values += ", " + exprs[i];
      }
      s = session_->exec("INSERT INTO " + file_->schema + ".records(rowid" + columns + ") SELECT rowid" + values +
                         " FROM " + file_->schema + ".records_old ORDER BY rowid");
    }
    if (s) s = session_->exec("DROP TABLE " + file_->schema + ".records_old");
    if (s) s = session_->exec(own ? "COMMIT" : "RELEASE upgrade");
    if (s) return s;
    if (own) {
      session_->exec("ROLLBACK");
    } else {
      session_->exec("ROLLBACK TO upgrade");
      session_->exec("RELEASE upgrade");
    }
    return s;
  }

  StorageStatus checkIntegrity() override {
    if (!session_ || !file_) return storageFailure(kFileNotOpen);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(session_->db(), ("PRAGMA " + file_->schema + ".integrity_check(20)").c_str(), -1, &st,
                           nullptr) != SQLITE_OK)
      return prepareFailure();
    std::string problems;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      auto* t = sqlite3_column_text(st, 0);
      std::string line = t ? reinterpret_cast<const char*>(t) : "";
      if (line != "ok") problems += (problems.empty() ? "" : "; ") + line;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return session_->failure(sqlite3_extended_errcode(session_->db()));
    if (!problems.empty()) return driverFailure(problems, SQLITE_CORRUPT);
    return {};
  }

  StorageStatus rebuildKeys(const std::string& path) override {
    StorageStatus s = lock_.acquire(path, AccessMode::ReadWriteExclusive);
    if (s) s = attach(path);
    if (s) s = validate(false);
    if (s) s = session_->exec("SAVEPOINT rebuild");
    if (s) {
      std::vector<std::string> names;
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(session_->db(),
                         ("SELECT name FROM " + file_->schema + ".sqlite_master WHERE type = 'index' AND (name LIKE 'k!_%' ESCAPE '!' OR name LIKE 'u!_%' ESCAPE '!')").c_str(),
                         -1, &st, nullptr);
      while (st && sqlite3_step(st) == SQLITE_ROW) names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
      sqlite3_finalize(st);
      for (const auto& n : names)
        if (s) s = session_->exec("DROP INDEX " + file_->schema + ".\"" + n + "\"");
      if (s) s = createIndexes();
      if (s) s = putMeta("keys", decl_.keySignature());
      if (s) s = session_->exec("RELEASE rebuild");
      else {
        session_->exec("ROLLBACK TO rebuild");
        session_->exec("RELEASE rebuild");
      }
    }
    close();
    return s;
  }

  StorageStatus stream(bool on) override {
    if (on == streaming_) return {};
    streaming_ = on;
    if (session_ && file_ && !memory_ && !session_->shared()) return session_->bulk(*file_, on);
    return {};
  }
  void readAhead(int records) override {
    firstBatch_ = std::clamp(records, 1, kStreamBatch);
    walkLength_ = 0;
  }

 private:
  static std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? dataFolder() : path.substr(0, slash == 0 ? 1 : slash);
  }

  KeyPlan planOf(const KeyDecl& k) const {
    KeyPlan p;
    bool anyAsc = false, anyDesc = false;
    for (const auto& c : k.components) (c.descending ? anyDesc : anyAsc) = true;
    p.reversed = anyDesc && !anyAsc;
    p.mixed = anyDesc && anyAsc;
    for (const auto& c : k.components) {
      const auto& f = decl_.fields[size_t(c.field)];
      std::string e = "\"" + upper(f.name) + "\"";
      if (f.kind == FieldKind::Text || f.kind == FieldKind::CString) e += k.nocase() ? " COLLATE TQNOCASE" : " COLLATE RTRIM";
      p.exprs.push_back(e);
      p.indexDescending.push_back(p.mixed && c.descending);
      for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].field == c.field) p.columns.push_back(int(i) + 2);
    }
    return p;
  }

  static std::string upper(std::string s) {
    for (auto& c : s)
      if (c >= 'a' && c <= 'z') c = char(c - 32);
    return s;
  }

  std::string table() const { return file_->schema + ".records"; }

  // Writes of bulk work on a data file join the thread's batch of writes.
  bool batched() const { return streaming_ && !memory_; }

  // The file's prepared statement `id`; `sql` gives its text, asked for only
  // when the statement is made (every record read or written finds it made).
  template <class MakeSql>
  sqlite3_stmt* stmt(const std::string& id, const MakeSql& sql) {
    const auto made = file_->statements.find(id);
    return made != file_->statements.end() ? made->second : session_->statement(*file_, id, sql());
  }

  StorageStatus prepareFailure() const {
    int rc = sqlite3_extended_errcode(session_->db());
    if ((rc & 0xff) == SQLITE_ERROR) return storageFailure(kInvalidDataFile);
    return session_->failure(rc);
  }

  StorageStatus attach(const std::string& path) {
    session_ = decl_.perThread ? Session::current(memory_ ? dataFolder() : folderOf(path)) : Session::processWide();
    std::string key;
    if (decl_.encrypted && decl_.passwordOf && !memory_) {
      // The page key, derived once per process: attaching the file on another
      // thread costs nothing more. The salt is read through the access-mode
      // lock's descriptor, which is never closed.
      unsigned char salt[16];
      bool known = lock_.held() && lock_.readBytes(salt, sizeof salt, 0);
      key = sqlite::fileKey(decl_.passwordOf(), known ? salt : nullptr);
    }
    return session_->attach(path, key, memory_, file_);
  }

  // The index that orders key k.
  std::string indexSql(size_t k) const {
    const auto& key = decl_.keys[k];
    const auto& plan = plans_[k];
    std::string sql = "CREATE INDEX " + file_->schema + ".\"k_" + upper(key.name) + "\" ON records(";
    for (size_t i = 0; i < plan.exprs.size(); ++i)
      sql += (i ? ", " : "") + plan.exprs[i] + (plan.indexDescending[i] ? " DESC" : "");
    return sql + ")";
  }

  // The index that keeps a unique key unique. A record whose components are
  // all blank (texts empty, numbers 0) is left out of it, so many records may
  // leave an optional unique value such as an outside identifier blank; such
  // records still take their place in the key's order.
  std::string uniqueSql(size_t k) const {
    const auto& key = decl_.keys[k];
    const auto& plan = plans_[k];
    std::string sql = "CREATE UNIQUE INDEX " + file_->schema + ".\"u_" + upper(key.name) + "\" ON records(";
    std::string blank;
    for (size_t i = 0; i < plan.exprs.size(); ++i) {
      sql += (i ? ", " : "") + plan.exprs[i];
      const auto& f = decl_.fields[size_t(key.components[i].field)];
      std::string col = "\"" + upper(f.name) + "\"";
      std::string test;
      switch (f.kind) {
        case FieldKind::Text:
        case FieldKind::CString: test = "coalesce(rtrim(" + col + "), '') = ''"; break;
        case FieldKind::Int32:
        case FieldKind::UInt32:
        case FieldKind::Int16:
        case FieldKind::UInt16:
        case FieldKind::UInt8:
        case FieldKind::Float64: test = "coalesce(" + col + ", 0) = 0"; break;
        default: test = "0"; break;
      }
      blank += (i ? " AND " : "") + test;
    }
    return sql + ") WHERE NOT (" + blank + ")";
  }

  StorageStatus createIndexes() {
    for (size_t k = 0; k < decl_.keys.size(); ++k) {
      StorageStatus s = session_->exec(indexSql(k));
      if (s && decl_.keys[k].unique()) s = session_->exec(uniqueSql(k));
      if (!s) return s;
    }
    return {};
  }

  StorageStatus putMeta(const std::string& name, const std::string& value) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(session_->db(), ("INSERT OR REPLACE INTO " + file_->schema + ".tq_meta(name, value) VALUES(?, ?)").c_str(),
                       -1, &st, nullptr);
    if (!st) return prepareFailure();
    sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, value.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return session_->failure(rc);
    return {};
  }

  StorageStatus buildSchema() {
    StorageStatus s = session_->exec("SAVEPOINT build");
    if (!s) return s;
    std::string sql = "CREATE TABLE " + file_->schema + ".records(_v INTEGER NOT NULL DEFAULT 0";
    for (const auto& c : columns_) sql += ", " + c.name + " " + sqlite::columnType(decl_.fields[size_t(c.field)]);
    sql += ")";
    s = session_->exec("CREATE TABLE " + file_->schema + ".tq_meta(name TEXT PRIMARY KEY, value TEXT)");
    if (s) s = session_->exec(sql);
    if (s) s = createIndexes();
    if (s) s = putMeta("label", decl_.label);
    if (s) s = putMeta("layout", decl_.layoutSignature());
    if (s) s = putMeta("keys", decl_.keySignature());
    if (s && decl_.password != PasswordKind::None && decl_.passwordOf)
      s = putMeta("password", sqlite::makePasswordCheck(decl_.passwordOf()));
    if (s) return session_->exec("RELEASE build");
    session_->exec("ROLLBACK TO build");
    session_->exec("RELEASE build");
    return s;
  }

  StorageStatus ensureSchema() {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(session_->db(), ("SELECT count(*) FROM " + file_->schema + ".sqlite_master WHERE name = 'records'").c_str(),
                       -1, &st, nullptr);
    bool present = st && sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) > 0;
    sqlite3_finalize(st);
    return present ? StorageStatus{} : buildSchema();
  }

  StorageStatus emptyRecords() {
    auto* st = stmt("empty", [&] { return "DELETE FROM " + table(); });
    if (!st) return prepareFailure();
    StatementReset r{st};
    int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) return session_->failure(sqlite3_extended_errcode(session_->db()));
    return {};
  }

  // Checks the file against the declaration: a data file of ours, the owner
  // password, the record layout and the keys.
  StorageStatus validate(bool checkKeys = true) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(session_->db(), ("SELECT name, value FROM " + file_->schema + ".tq_meta").c_str(), -1, &st, nullptr);
    if (rc != SQLITE_OK) {
      int ext = sqlite3_extended_errcode(session_->db());
      sqlite3_finalize(st);
      if ((ext & 0xff) == SQLITE_ERROR) return storageFailure(kInvalidDataFile);
      return session_->failure(ext);
    }
    std::string layout, keys, password;
    bool hasPassword = false;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      auto* v = sqlite3_column_text(st, 1);
      std::string value = v ? reinterpret_cast<const char*>(v) : "";
      if (name == "layout") layout = value;
      else if (name == "keys") keys = value;
      else if (name == "password") {
        password = value;
        hasPassword = true;
      }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return session_->failure(rc);
    if (decl_.password != PasswordKind::None && decl_.passwordOf) {
      if (!hasPassword || !sqlite::passwordMatches(password, decl_.passwordOf())) return storageFailure(kAccessDenied);
    } else if (hasPassword) {
      return storageFailure(kAccessDenied);
    }
    // A text field widened since the file was made reads as it is.
    if (!storedLayoutFits(layout, decl_.layoutSignature())) return storageFailure(kLayoutMismatch);
    if (!checkKeys) return {};
    if (keys != decl_.keySignature()) return storageFailure(kInvalidKeyFile);
    // Every declared index must be there.
    rc = sqlite3_prepare_v2(session_->db(),
                            ("SELECT count(*) FROM " + file_->schema + ".sqlite_master WHERE type = 'index' AND name LIKE 'k!_%' ESCAPE '!'").c_str(),
                            -1, &st, nullptr);
    int indexes = (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    if (indexes != int(decl_.keys.size())) return storageFailure(kInvalidKeyFile);
    return {};
  }

  std::string insertSql() const {
    std::string sql = "INSERT INTO " + table() + "(", values;
    for (size_t i = 0; i < columns_.size(); ++i) {
      sql += (i ? ", " : "") + columns_[i].name;
      values += i ? ", ?" : "?";
    }
    return sql + ") VALUES(" + values + ")";
  }

  int bindAll(sqlite3_stmt* st, int first) {
    for (const auto& c : columns_) sqlite::bindColumn(st, first++, decl_, c, record_);
    return first;
  }

  void bindField(sqlite3_stmt* st, int param, int field) {
    for (const auto& c : columns_)
      if (c.field == field) {
        sqlite::bindColumn(st, param, decl_, c, record_);
        return;
      }
  }

  StorageStatus readOne(sqlite3_stmt* st, int notFound) {
    int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) return storageFailure(notFound);
    if (rc != SQLITE_ROW) return session_->failure(sqlite3_extended_errcode(session_->db()));
    readRow(st);
    return {};
  }

  // Stores the row `st` stands on in the record buffer.
  void readRow(sqlite3_stmt* st) {
    rowid_ = sqlite3_column_int64(st, 0);
    version_ = sqlite3_column_int64(st, 1);
    for (size_t i = 0; i < columns_.size(); ++i) sqlite::readColumn(st, int(i) + 2, decl_, columns_[i], record_);
  }

  void clearSaved() {
    for (auto* v : saved_) sqlite3_value_free(v);
    saved_.clear();
    boundIsSet_ = false;
  }

  void savePosition(int key, sqlite3_stmt* st) {
    clearSaved();
    posKey_ = key;
    at_ = At::Bound;
    savedRowid_ = rowid_;
    if (key >= 0)
      for (int col : plans_[size_t(key)].columns) saved_.push_back(sqlite3_value_dup(sqlite3_column_value(st, col)));
  }

  std::string orderBy(const KeyPlan& p, bool indexForward) const {
    std::string sql = " ORDER BY ";
    for (size_t i = 0; i < p.exprs.size(); ++i)
      sql += p.exprs[i] + ((p.indexDescending[i] != !indexForward) ? " DESC, " : ", ");
    return sql + (indexForward ? "rowid" : "rowid DESC");
  }

  // Reads the record after (forward) or before the position: from the
  // read-ahead while the file is unchanged, else by a new seek.
  StorageStatus step(bool forward) {
    if (at_ == At::None) at_ = At::Start;
    if ((at_ == At::End && forward) || (at_ == At::Start && !forward)) return storageFailure(kRecordNotAvailable);
    if (streaming_) session_->batchRead();
    if (aheadKey_ == posKey_ && aheadForward_ == forward && aheadAt_ < ahead_.size() && serveAhead()) return {};
    bool continued = aheadKey_ == posKey_ && aheadForward_ == forward;
    for (int tries = 0; tries < 3; ++tries) {
      bool stale = false;
      StorageStatus s = fillAhead(forward, continued, stale);
      if (stale) continue;
      if (!s) return s;
      if (serveAhead()) return {};
    }
    // The file keeps changing under the read-ahead: one record at a time.
    dropAhead();
    return stepOnce(forward);
  }

  // A new position ends the walk before it: when that walk read ahead, the
  // records its caller took size the first read-ahead of the walks after it.
  // A table looked up by a short walk per row of a report (a member's
  // movements) then reads about as many records as it uses, and a long walk
  // still doubles its read-ahead from there.
  void endWalk() {
    if (walkRead_) walkLength_ = walkServed_;
    walkRead_ = false;
    walkServed_ = 0;
  }

  int firstBatchNow() const {
    return walkLength_ > 0 ? std::min(firstBatch_, std::max(2, walkLength_ + 1)) : firstBatch_;
  }

  void dropAhead() {
    for (size_t i = aheadAt_; i < ahead_.size(); ++i)
      for (auto* v : ahead_[i].keys) sqlite3_value_free(v);
    ahead_.clear();
    cells_.clear();
    arena_.clear();
    aheadAt_ = 0;
    aheadKey_ = kNoWalk;
  }

  // The head of the file as it stands now. An in-memory table's is read from
  // the engine's memory file, which the commits of every connection rewrite.
  bool probeFile(Probe& p) {
    if (!memory_) return lock_.readBytes(p.data(), p.size(), 24);
    if (!memoryFile_ && (sqlite3_file_control(session_->db(), file_->schema.c_str(), SQLITE_FCNTL_FILE_POINTER,
                                              &memoryFile_) != SQLITE_OK ||
                         !memoryFile_ || !memoryFile_->pMethods))
      memoryFile_ = nullptr;
    if (!memoryFile_) return false;
    int rc = memoryFile_->pMethods->xRead(memoryFile_, p.data(), int(p.size()), 24);
    return rc == SQLITE_OK || rc == SQLITE_IOERR_SHORT_READ;
  }

  static bool isBytes(FieldKind k) {
    return k == FieldKind::Text || k == FieldKind::CString || k == FieldKind::Memo || k == FieldKind::Decimal ||
           k == FieldKind::Blob;
  }

  // Keeps the row `st` stands on in the read-ahead.
  void keepRow(sqlite3_stmt* st) {
    AheadRow r{sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1), cells_.size(), {}};
    for (size_t i = 0; i < columns_.size(); ++i) {
      sqlite::CellValue v = sqlite::cellOf(st, int(i) + 2, kinds_[i]);
      Cell c;
      if (isBytes(kinds_[i])) {
        c.offset = arena_.size();
        c.size = v.bytes.size();
        arena_.append(v.bytes);
      } else {
        c.integer = v.integer;
        c.real = v.real;
      }
      cells_.push_back(c);
    }
    if (posKey_ >= 0)
      for (int col : plans_[size_t(posKey_)].columns) r.keys.push_back(sqlite3_value_dup(sqlite3_column_value(st, col)));
    ahead_.push_back(std::move(r));
  }

  // Serves the next record of the read-ahead; false (read-ahead dropped) when
  // the file or this connection wrote since the read-ahead was taken.
  bool serveAhead() {
    Probe now;
    bool locked = aheadLocked_ && session_->inTransaction() && session_->transactionSerial() == aheadSerial_;
    // Taken in a write transaction that has ended: the head was not read then.
    if (!locked && aheadUnprobed_) {
      dropAhead();
      return false;
    }
    if (session_->writeCount() != aheadWrites_ || (!locked && (!probeFile(now) || now != aheadProbe_))) {
      dropAhead();
      return false;
    }
    AheadRow& r = ahead_[aheadAt_];
    for (size_t i = 0; i < columns_.size(); ++i) {
      const Cell& c = cells_[r.firstCell + i];
      sqlite::CellValue v;
      if (isBytes(kinds_[i])) v.bytes = std::string_view(arena_).substr(c.offset, c.size);
      v.integer = c.integer;
      v.real = c.real;
      sqlite::storeColumn(v, decl_, columns_[i], record_);
    }
    rowid_ = r.rowid;
    version_ = r.version;
    clearSaved();
    posKey_ = aheadKey_;
    at_ = At::Bound;
    savedRowid_ = rowid_;
    saved_ = std::move(r.keys);
    r.keys.clear();
    ++aheadAt_;
    ++walkServed_;
    return true;
  }

  // Seeks from the position and reads ahead the next records along the walk;
  // kRecordNotAvailable when there are none. `stale`
  // is set when a commit fell between two of the seeks.
  StorageStatus fillAhead(bool forward, bool continued, bool& stale) {
    int limit = streaming_ ? kStreamBatch : continued ? std::min(2 * batch_, kLaterBatch) : firstBatchNow();
    walkRead_ = true;
    batch_ = limit;
    dropAhead();
    ReadScope read(*session_);
    stale = false;
    aheadWrites_ = session_->writeCount();
    // Taken inside a transaction that outlasts this call: its locks keep the file as read.
    aheadLocked_ = !read.own && session_->inTransaction() && !session_->shared();
    aheadUnprobed_ = aheadLocked_ && session_->writing();
    aheadSerial_ = session_->transactionSerial();
    bool probed = false;
    // Keeps the records `st` gives (at most `limit` in all). The head of the
    // file is read while the statement holds its read lock, so it belongs to
    // the records read.
    auto collect = [&](sqlite3_stmt* st) -> StorageStatus {
      int rc = SQLITE_DONE;
      bool first = true;
      while (int(ahead_.size()) < limit && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        // Inside a write transaction the head cannot move: it is not read
        // (one system call less for every seek of a batch of writes).
        if (first && !aheadUnprobed_) {
          Probe p{};
          if (!probeFile(p)) stale = true;
          if (probed && p != aheadProbe_) stale = true;
          aheadProbe_ = p;
          probed = true;
          first = false;
        }
        keepRow(st);
      }
      if (rc != SQLITE_ROW && rc != SQLITE_DONE) return session_->failure(sqlite3_extended_errcode(session_->db()));
      return {};
    };
    sqlite3_stmt* st = nullptr;
    if (posKey_ < 0) {
      bool bound = at_ == At::Bound;
      bool inclusive = bound && boundIsSet_;
      std::string id = std::string("ra") + (forward ? "f" : "b") + (bound ? (inclusive ? "i" : "x") : "");
      st = stmt(id, [&] {
        std::string where;
        if (bound) where = std::string(" WHERE rowid ") + (forward ? (inclusive ? ">=" : ">") : (inclusive ? "<=" : "<")) + " ?";
        return "SELECT " + selectList_ + " FROM " + table() + where + " ORDER BY rowid" + (forward ? "" : " DESC") + " LIMIT ?";
      });
      if (!st) return prepareFailure();
      StatementReset r{st};
      int p = 1;
      if (bound) sqlite3_bind_int64(st, p++, savedRowid_);
      sqlite3_bind_int(st, p, limit);
      if (StorageStatus s = collect(st); !s) return s;
    } else {
      const KeyPlan& plan = plans_[size_t(posKey_)];
      bool indexForward = forward != plan.reversed;
      std::string dir = indexForward ? "f" : "b";
      if (at_ == At::Start || at_ == At::End) {
        st = stmt("rs" + std::to_string(posKey_) + dir,
                  [&] { return "SELECT " + selectList_ + " FROM " + table() + orderBy(plan, indexForward) + " LIMIT ?"; });
        if (!st) return prepareFailure();
        StatementReset r{st};
        sqlite3_bind_int(st, 1, limit);
        if (StorageStatus s = collect(st); !s) return s;
      } else {
        // The records equal to the position on every component come first,
        // then those equal on one component less, and so on: each level is one
        // seek of the index.
        int64_t rowid = boundIsSet_ ? (indexForward ? INT64_MIN : INT64_MAX) : savedRowid_;
        size_t n = plan.exprs.size();
        size_t top = n + 1;  // blank records may share a unique key's value: always break ties by record number
        for (size_t level = top; level-- > 0 && int(ahead_.size()) < limit;) {
          st = stmt("r" + std::to_string(posKey_) + dir + std::to_string(level), [&] {
            std::string sql = "SELECT " + selectList_ + " FROM " + table() + " WHERE ";
            for (size_t i = 0; i < level && i < n; ++i) sql += plan.exprs[i] + " = ? AND ";
            if (level == n) {
              sql += std::string("rowid ") + (indexForward ? ">" : "<") + " ?";
            } else {
              bool up = indexForward != plan.indexDescending[level];
              sql += plan.exprs[level] + (up ? " > ?" : " < ?");
            }
            return sql + orderBy(plan, indexForward) + " LIMIT ?";
          });
          if (!st) return prepareFailure();
          StatementReset r{st};
          for (size_t i = 0; i < level && i < n; ++i) sqlite3_bind_value(st, int(i) + 1, saved_[i]);
          int p;
          if (level == n) {
            sqlite3_bind_int64(st, int(n) + 1, rowid);
            p = int(n) + 2;
          } else {
            sqlite3_bind_value(st, int(level) + 1, saved_[level]);
            p = int(level) + 2;
          }
          sqlite3_bind_int(st, p, limit - int(ahead_.size()));
          if (StorageStatus s = collect(st); !s) return s;
          if (stale) return {};
        }
      }
    }
    aheadKey_ = posKey_;
    aheadForward_ = forward;
    if (ahead_.empty()) return storageFailure(kRecordNotAvailable);
    return {};
  }

  // One seek per record: the walk of files that keep changing under a read-ahead.
  StorageStatus stepOnce(bool forward) {
    if (posKey_ < 0) return stepPhysical(forward);
    const KeyPlan& plan = plans_[size_t(posKey_)];
    bool indexForward = forward != plan.reversed;
    sqlite3_stmt* st = nullptr;
    StorageStatus s;
    std::string dir = indexForward ? "f" : "b";
    auto base = [&] { return "SELECT " + selectList_ + " FROM " + table(); };
    if (at_ == At::Start || at_ == At::End) {
      // From the start of the key (forward) or its end (backward).
      st = stmt("w" + std::to_string(posKey_) + dir, [&] { return base() + orderBy(plan, indexForward) + " LIMIT 1"; });
      if (!st) return prepareFailure();
      StatementReset r{st};
      s = readOne(st, kRecordNotAvailable);
      if (s) savePosition(posKey_, st);
      return s;
    }
    // A bound from setAt has no record of its own: the records equal to it come next.
    int64_t rowid = boundIsSet_ ? (indexForward ? INT64_MIN : INT64_MAX) : savedRowid_;
    const char* op = indexForward ? ">" : "<";
    size_t n = plan.exprs.size();
    // Within the longest equal prefix first, then shorter ones: every query is
    // one seek of the index. After a record of a unique key, no other record
    // has all its values, so the search starts one level up.
    size_t top = n + 1;  // blank records may share a unique key's value: always break ties by record number
    for (size_t level = top; level-- > 0;) {
      st = stmt("w" + std::to_string(posKey_) + dir + std::to_string(level), [&] {
        std::string sql = base() + " WHERE ";
        for (size_t i = 0; i < level && i < n; ++i) sql += plan.exprs[i] + " = ? AND ";
        if (level == n) {
          sql += std::string("rowid ") + op + " ?";
        } else {
          bool up = indexForward != plan.indexDescending[level];
          sql += plan.exprs[level] + (up ? " > ?" : " < ?");
        }
        return sql + orderBy(plan, indexForward) + " LIMIT 1";
      });
      if (!st) return prepareFailure();
      StatementReset r{st};
      for (size_t i = 0; i < level && i < n; ++i) sqlite3_bind_value(st, int(i) + 1, saved_[i]);
      if (level == n) sqlite3_bind_int64(st, int(n) + 1, rowid);
      else sqlite3_bind_value(st, int(level) + 1, saved_[level]);
      s = readOne(st, kRecordNotAvailable);
      if (s) {
        savePosition(posKey_, st);
        return s;
      }
      if (s.code != kRecordNotAvailable) return s;
    }
    return s;
  }


  StorageStatus stepPhysical(bool forward) {
    sqlite3_stmt* st;
    if (at_ == At::Start || at_ == At::End) {
      st = stmt(forward ? "pf" : "pb", [&] {
        return "SELECT " + selectList_ + " FROM " + table() + (forward ? " ORDER BY rowid LIMIT 1" : " ORDER BY rowid DESC LIMIT 1");
      });
      if (!st) return prepareFailure();
    } else {
      bool inclusive = boundIsSet_;
      std::string id = std::string(forward ? "pf" : "pb") + (inclusive ? "i" : "x");
      st = stmt(id, [&] {
        std::string cmp = forward ? (inclusive ? ">=" : ">") : (inclusive ? "<=" : "<");
        return "SELECT " + selectList_ + " FROM " + table() + " WHERE rowid " + cmp + " ? ORDER BY rowid" +
               (forward ? "" : " DESC") + " LIMIT 1";
      });
      if (!st) return prepareFailure();
      sqlite3_bind_int64(st, 1, savedRowid_);
    }
    StatementReset r{st};
    StorageStatus s = readOne(st, kRecordNotAvailable);
    if (s) savePosition(-1, st);
    return s;
  }

  const TableDecl& decl_;
  void* record_;
  std::vector<Column> columns_;
  std::vector<KeyPlan> plans_;
  std::string selectList_;
  bool memory_ = false;

  std::shared_ptr<Session> session_;
  AttachedFile* file_ = nullptr;
  ShareLock lock_;

  int64_t rowid_ = 0;    // current record
  int64_t version_ = 0;  // its version as read
  At at_ = At::None;
  int posKey_ = -1;
  std::vector<sqlite3_value*> saved_;  // key values of the position
  int64_t savedRowid_ = 0;
  bool boundIsSet_ = false;  // the position came from setAt/setAtRecordNumber

  // The read-ahead: the next records of the walk along aheadKey_ (-1: file
  // order) in direction aheadForward_, read when the head of the file was
  // aheadProbe_ and this connection's write count aheadWrites_; their
  // columns are in cells_, their texts in arena_.
  static constexpr int kNoWalk = -2;
  std::vector<FieldKind> kinds_;  // of each column
  std::vector<AheadRow> ahead_;
  std::vector<Cell> cells_;
  std::string arena_;
  size_t aheadAt_ = 0;
  int aheadKey_ = kNoWalk;
  bool aheadForward_ = true;
  int firstBatch_ = kFirstBatch;  // of a new walk
  int walkLength_ = 0;   // records taken by the last walk that read ahead; 0 unknown
  int walkServed_ = 0;   // records served to the current walk
  bool walkRead_ = false;  // the current walk has read ahead
  int batch_ = kFirstBatch;       // size of the last read-ahead
  Probe aheadProbe_{};
  uint64_t aheadWrites_ = 0;
  bool aheadLocked_ = false;  // taken inside the transaction counted by aheadSerial_
  bool aheadUnprobed_ = false;  // ... a write transaction, without reading the head
  uint64_t aheadSerial_ = 0;
  bool streaming_ = false;
  sqlite3_file* memoryFile_ = nullptr;  // of an in-memory table, once asked for
};

}  // namespace

std::unique_ptr<Driver> makeSqliteDriver(const TableDecl& decl, void* record) {
  return std::make_unique<SqliteDriver>(decl, record);
}

}  // namespace rt
