#pragma once
// One instance of a declared table: its record buffer, open state, position,
// use counter and last error. Each thread has its own instance of every
// per-thread table; operations report 0 or a failure code (storage_error.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/storage/access_mode.h"
#include "runtime/storage/file_callback.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/table_decl.h"

namespace rt {

class Driver;

class Table {
 public:
  // `record` is the instance's record buffer, laid out as the declaration says.
  Table(const TableDecl& decl, void* record);
  virtual ~Table();
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const TableDecl& decl() const { return decl_; }
  const std::string& label() const { return decl_.label; }

  // Use counter: procedures open the table when it is 0 and close it when
  // their decrement brings it back to 0.
  int USED = 0;

  int open(AccessMode mode = AccessMode::ReadWriteShared);
  void close();
  bool isOpen() const { return open_; }
  AccessMode accessMode() const { return mode_; }
  // The name under which the table was (or will be) opened.
  std::string fileName() const;

  int create();  // an empty file in place of any existing one
  int remove();  // deletes the file (table closed)
  int empty();   // deletes every record (table open exclusively)
  int records();  // number of records, or -1 with the error set

  void clear();  // record buffer: text to spaces, numbers to 0, memos empty

  int get(int key);                       // the record equal to the buffer on every component of `key`
  int getRecordNumber(int64_t recordNumber);
  int set(int key = -1);                  // start of `key` (-1: physical order)
  int setEnd(int key = -1);               // end of `key`, for previous()
  int setAt(int key);                     // at the buffer's values of `key`
  int setAtRecordNumber(int64_t recordNumber);  // physical order from that record
  int next();
  int previous();

  int add();  // also appends a line to a comma-separated or text file
  int append() { return add(); }
  int put();
  // put() that fails with kRecordChanged when another instance has written
  // the record since this one read it.
  int putIfUnchanged();
  int deleteRecord();

  int64_t recordNumber() const;  // of the current record; 0 when none

  // Instructions to the storage layer: "Recover=10" (recover a file left locked).
  int send(std::string_view instruction);
  // Bulk work (import, conversion, batch processes) until flush(): walks read
  // ahead in larger batches, the file gets a page cache that holds its keys,
  // and writes outside a transaction are committed in batches (by a few
  // thousand records or seconds, when a transaction begins, and at flush(),
  // which sets the error of a batch that could not be committed). Every read
  // still sees the writes committed before it.
  void stream();
  void flush();
  // The number of records the next walk reads in its first batch: a list
  // asks for its page, so one seek fills it.
  void readAhead(int records);
  // Rebuilds every key of the (closed) table's file.
  int rebuildKeys();

  const StorageStatus& lastError() const { return error_; }
  int errorCode() const { return error_.code; }
  const std::string& errorText() const { return error_.text; }

  void setCallback(FileCallback* callback) { callback_ = callback; }
  FileCallback* callback() const { return callback_; }

  Driver* driver() const { return driver_; }
  void* recordBuffer() const { return record_; }

 private:
  int done(StorageStatus s);
  int run(TableOp op, StorageStatus (Table::*body)());
  bool before(TableOp op);
  void after(TableOp op);
  StorageStatus resolvePath(std::string& path, bool mustExist) const;

  const TableDecl& decl_;
  void* record_;
  Driver* driver_;  // owned
  StorageStatus error_;
  bool open_ = false;
  bool inCallback_ = false;
  AccessMode mode_ = AccessMode::ReadWriteShared;
  std::string openedName_;
  FileCallback* callback_ = nullptr;
};

}  // namespace rt
