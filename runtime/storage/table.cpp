// A table instance: open state, use of the driver, hooks and the last error.
#include "runtime/storage/table.h"

#include <filesystem>
#include <system_error>

#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/storage/driver.h"
#include "runtime/storage/data_folder.h"

namespace rt {

namespace {

// Indexed and Memory tables share the SQLite driver, while Csv and Text share the sequential one;
// a kind outside these four yields nullptr.
std::unique_ptr<Driver> makeDriver(const TableDecl& decl, void* record) {
  switch (decl.kind) {
    case StorageKind::Indexed:
    case StorageKind::Memory: return makeSqliteDriver(decl, record);
    case StorageKind::Csv:
    case StorageKind::Text: return makeSequentialDriver(decl, record);
  }
  return nullptr;
}

}  // namespace

// The Table owns the released driver and deletes it in the destructor; clear() then resets the
// record buffer through the declaration's clearRecord, if there is one.
Table::Table(const TableDecl& decl, void* record) : decl_(decl), record_(record), driver_(makeDriver(decl, record).release()) {
  clear();
}

// Closing first lets the driver close and the Close hooks run while the driver still exists.
Table::~Table() {
  close();
  delete driver_;
}

// While open this is the name taken at open time, so a later change of the declaration's current
// name does not alter it.
std::string Table::fileName() const { return open_ ? openedName_ : decl_.currentFileName(); }

// Storing the status as the last error and returning its code lets every operation end with
// `return done(...)`.
int Table::done(StorageStatus s) {
  error_ = std::move(s);
  return error_.code;
}

// With no callback, or while a hook is already running, the operation proceeds; the inCallback_
// flag keeps table calls made from inside a hook from re-entering the hooks. Callers turn a false
// result into kAccessDenied.
bool Table::before(TableOp op) {
  if (!callback_ || inCallback_) return true;
  inCallback_ = true;
  bool go = callback_->functionCalled(*this, op, false);
  inCallback_ = false;
  return go;
}

void Table::after(TableOp op) {
  if (!callback_ || inCallback_) return;
  inCallback_ = true;
  callback_->functionDone(*this, op, error_.code, false);
  inCallback_ = false;
}

// A memory table's "path" is its upper-cased name. For files, backslashes become slashes, so
// "sub\Cust.dat" resolves to dataFolder/sub/Cust.dat. Likewise "/x.dat" keeps folder "/". An
// existing file differing only in letter case is used under its stored name. The path is filled
// even when the folder is missing; the failure is reported only when `mustExist` is set.
StorageStatus Table::resolvePath(std::string& path, bool mustExist) const {
  std::string name = decl_.currentFileName();
  if (decl_.kind == StorageKind::Memory) {
    path = upper(name);
    return {};
  }
  for (auto& c : name)
    if (c == '\\') c = '/';
  std::string folder, base = name;
  auto slash = name.find_last_of('/');
  if (slash != std::string::npos) {
    folder = name.substr(0, slash);
    base = name.substr(slash + 1);
    if (folder.empty()) folder = "/";
  }
  // A name without a folder, or with a relative one, is the data folder's.
  if (!isAbsolutePath(folder)) folder = folder.empty() ? dataFolder() : joinPath(dataFolder(), folder);
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    path = joinPath(folder, base);
    return mustExist ? storageFailure(kPathNotFound) : StorageStatus{};
  }
  auto found = findFileNoCase(folder, base);
  path = joinPath(folder, found ? *found : base);
  if (!found && mustExist) return storageFailure(kFileNotFound);
  return {};
}

// Opening an open table succeeds without reopening and without hooks. Memory tables need not exist
// beforehand. The after hook runs on failure too, but not when before vetoes.
int Table::open(AccessMode mode) {
  if (open_) return done({});
  if (!before(TableOp::Open)) return done(storageFailure(kAccessDenied));
  std::string path;
  StorageStatus s = resolvePath(path, decl_.kind != StorageKind::Memory);
  if (s) s = driver_->open(path, mode);
  if (s) {
    open_ = true;
    mode_ = mode;
    openedName_ = decl_.currentFileName();
  }
  done(std::move(s));
  after(TableOp::Open);
  return error_.code;
}

// before's result is ignored, so a hook cannot veto a close; the last error is cleared.
void Table::close() {
  if (!open_) return;
  before(TableOp::Close);
  driver_->close();
  open_ = false;
  error_ = {};
  after(TableOp::Close);
}

namespace {
// Per-thread flag that CreatingMissing saves and restores, so nested scopes leave it true until
// the outermost one ends.
thread_local bool creatingMissing = false;
}  // namespace

CreatingMissing::CreatingMissing() : outer_(creatingMissing) { creatingMissing = true; }
CreatingMissing::~CreatingMissing() { creatingMissing = outer_; }
bool CreatingMissing::active() { return creatingMissing; }

int Table::create() {
  if (open_) return done(storageFailure(kFileAlreadyOpen));
  if (!before(TableOp::Create)) return done(storageFailure(kAccessDenied));
  std::string path;
  StorageStatus s = resolvePath(path, false);
  // Inside a CreatingMissing scope the driver's createMissing is used instead of create.
  if (s) s = CreatingMissing::active() ? driver_->createMissing(path) : driver_->create(path);
  done(std::move(s));
  after(TableOp::Create);
  return error_.code;
}

int Table::remove() {
  if (open_) return done(storageFailure(kFileAlreadyOpen));
  // A memory table has no file: removing it succeeds at once, without hooks.
  if (decl_.kind == StorageKind::Memory) return done({});
  if (!before(TableOp::Remove)) return done(storageFailure(kAccessDenied));
  std::string path;
  StorageStatus s = resolvePath(path, true);
  if (s) {
    std::error_code ec;
    // filesystem::remove returns false when nothing was deleted, which is also reported as
    // kAccessDenied.
    if (!std::filesystem::remove(path, ec) || ec) s = storageFailure(kAccessDenied);
    // The engine's side files are removed too; their absence or failure is ignored through `ec`.
    for (const char* side : {"-journal", "-wal", "-shm"}) std::filesystem::remove(path + side, ec);
  }
  done(std::move(s));
  after(TableOp::Remove);
  return error_.code;
}

int Table::empty() {
  if (!open_) return done(storageFailure(kFileNotOpen));
  // Emptying needs exclusive read/write mode unless the driver is in memory.
  if (mode_ != AccessMode::ReadWriteExclusive && !driver_->inMemory()) return done(storageFailure(kAccessDenied));
  if (!before(TableOp::Empty)) return done(storageFailure(kAccessDenied));
  done(driver_->empty());
  after(TableOp::Empty);
  return error_.code;
}

int Table::records() {
  if (!open_) {
    done(storageFailure(kFileNotOpen));
    return -1;
  }
  int64_t n = 0;
  done(driver_->records(n));
  // The count is narrowed to int; -1 signals failure, with the reason kept as the last error.
  return error_.code ? -1 : int(n);
}

void Table::clear() {
  if (decl_.clearRecord) decl_.clearRecord(record_);
}

// Returns kFileNotOpen early, before any hook runs.
#define TQ_NEEDS_OPEN() \
  if (!open_) return done(storageFailure(kFileNotOpen))

// Reads have no before hook, so they cannot be vetoed; only after is called.
int Table::get(int key) {
  TQ_NEEDS_OPEN();
  done(driver_->get(key));
  after(TableOp::Get);
  return error_.code;
}

int Table::getRecordNumber(int64_t recordNumber) {
  TQ_NEEDS_OPEN();
  done(driver_->getRecordNumber(recordNumber));
  after(TableOp::Get);
  return error_.code;
}

// Positioning calls (set, setEnd, setAt) call no hooks at all.
int Table::set(int key) {
  TQ_NEEDS_OPEN();
  return done(driver_->setStart(key, false));
}

int Table::setEnd(int key) {
  TQ_NEEDS_OPEN();
  return done(driver_->setStart(key, true));
}

int Table::setAt(int key) {
  TQ_NEEDS_OPEN();
  return done(driver_->setAt(key));
}

int Table::setAtRecordNumber(int64_t recordNumber) {
  TQ_NEEDS_OPEN();
  return done(driver_->setAtRecordNumber(recordNumber));
}

int Table::next() {
  TQ_NEEDS_OPEN();
  done(driver_->next());
  after(TableOp::Next);
  return error_.code;
}

int Table::previous() {
  TQ_NEEDS_OPEN();
  done(driver_->previous());
  after(TableOp::Previous);
  return error_.code;
}

int Table::add() {
  TQ_NEEDS_OPEN();
  // The access mode is checked before the hook, so a read-only table fails without calling it.
  if (!writes(mode_)) return done(storageFailure(kAccessDenied));
  if (!before(TableOp::Add)) return done(storageFailure(kAccessDenied));
  done(driver_->add());
  after(TableOp::Add);
  return error_.code;
}

int Table::put() {
  TQ_NEEDS_OPEN();
  if (!writes(mode_)) return done(storageFailure(kAccessDenied));
  if (!before(TableOp::Put)) return done(storageFailure(kAccessDenied));
  done(driver_->put(false));
  after(TableOp::Put);
  return error_.code;
}

int Table::putIfUnchanged() {
  TQ_NEEDS_OPEN();
  if (!writes(mode_)) return done(storageFailure(kAccessDenied));
  if (!before(TableOp::Put)) return done(storageFailure(kAccessDenied));
  // Passing true asks the driver for the conditional put, which can fail with kRecordChanged.
  done(driver_->put(true));
  after(TableOp::Put);
  return error_.code;
}

int Table::deleteRecord() {
  TQ_NEEDS_OPEN();
  if (!writes(mode_)) return done(storageFailure(kAccessDenied));
  if (!before(TableOp::Delete)) return done(storageFailure(kAccessDenied));
  done(driver_->erase());
  after(TableOp::Delete);
  return error_.code;
}

#undef TQ_NEEDS_OPEN

// A closed table reports record number 0.
int64_t Table::recordNumber() const { return open_ ? driver_->recordNumber() : 0; }

int Table::send(std::string_view instruction) {
  // Locks of this layer are released by the system when their holder ends, so
  // there is never a file left locked to recover; the instruction is accepted.
  (void)instruction;
  return done({});
}

void Table::stream() {
  if (open_) driver_->stream(true);
}

void Table::flush() {
  // Only the result of ending the stream becomes the last error; starting one records nothing.
  if (open_) done(driver_->stream(false));
}

void Table::readAhead(int records) {
  if (open_) driver_->readAhead(records);
}

int Table::rebuildKeys() {
  // Key rebuilding needs the table closed and its file present, and calls no hooks.
  if (open_) return done(storageFailure(kFileAlreadyOpen));
  std::string path;
  StorageStatus s = resolvePath(path, true);
  if (s) s = driver_->rebuildKeys(path);
  return done(std::move(s));
}

}  // namespace rt
