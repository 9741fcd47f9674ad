#pragma once
// Hooks a table calls before and after each of its operations. The answer of
// the before-call decides whether the operation goes ahead.
namespace rt {

class Table;

enum class TableOp { Open, Close, Create, Remove, Empty, Get, Set, Next, Previous, Add, Put, Delete };

class FileCallback {
 public:
  virtual ~FileCallback() = default;
  // Before `op` on `table`; false stops the operation, which then fails with
  // kAccessDenied. `nested` is true while an enclosing operation of the same
  // table is running (an update that the driver carries out as delete + add).
  virtual bool functionCalled(Table& table, TableOp op, bool nested) = 0;
  // After `op`, with its outcome code (0 = done).
  virtual bool functionDone(Table& table, TableOp op, int code, bool nested) = 0;
};

}  // namespace rt
