// The one engine behind every RIUpdate_ routine: in one transaction, the
// changed linking values are carried to the dependants and the record is
// written, failing when another station wrote it since it was read.
//
// The dependants, and the rows saved along with the record, are written
// before the record itself: when one of them cannot be written, the record
// has not been written either, so the storage layer's watch on it still holds
// and the user can save again.
#include "runtime/storage/table.h"

#include "main/integrity/relations.h"
#include "main/integrity/routine_frame.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"

namespace tq::integrity {

namespace {

thread_local int64_t positionBuffer = 0;

bool cascadeFailed(rt::Table& child, int32_t kind, const char* label) {
  RISAVEERROR(child);
  STANDARDWARNING(kind, label);
  return false;
}

bool runUpdateStep(const UpdateStep& step, rt::Table& parent) {
  const LinkValue oldValue = step.oldValue();
  const LinkValue newValue = readLink(parent, fieldOf(parent, step.parentField));
  if (sameLink(oldValue, newValue)) return true;
  // A blank old value would reach the children of every parent whose link is blank.
  if (oldValue.blankText()) return true;
  rt::Table& child = step.child.instance();
  const int childField = fieldOf(child, step.childField);
  const int key = keyOf(child, step.childKey);
  const rt::KeyDecl& k = child.decl().keys[size_t(key)];
  child.clear();
  writeLink(child, childField, oldValue);
  for (size_t i = 1; i < k.components.size(); ++i) setLowest(child, k.components[i].field);
  if (child.setAt(key) != rt::kNoError) return cascadeFailed(child, WARN_RETRIEVAL_ERROR, step.child.label);
  for (;;) {
    int rc = child.next();
    if (rc == rt::kRecordNotAvailable) return true;
    if (rc != rt::kNoError) return cascadeFailed(child, WARN_RETRIEVAL_ERROR, step.child.label);
    LinkValue held = readLink(child, childField);
    if (!sameLinkIgnoringCase(held, oldValue)) return true;
    if (!sameLink(held, oldValue)) continue;  // differs in letter case only: not a dependant
    writeLink(child, childField, newValue);
    if (child.put() != rt::kNoError) return cascadeFailed(child, WARN_UPDATE_ERROR, step.child.label);
  }
}

// Writes the record; on a change by another station shows it and reads the
// stored version back into the buffer (result 2).
unsigned char writeRecord(rt::Table& table, const char* label, unsigned char fromForm) {
  positionBuffer = table.recordNumber();
  if (table.putIfUnchanged() == rt::kNoError) return 0;
  RISAVEERROR(table);
  if (savedError().number != rt::kRecordChanged) {
    STANDARDWARNING(WARN_UPDATE_ERROR, label);
    return 1;
  }
  STANDARDWARNING(fromForm ? WARN_CHANGED_ELSEWHERE : WARN_UPDATE_ERROR, label);
  // Reading the record again also watches it again: a later write is tested
  // against this version.
  if (positionBuffer) table.getRecordNumber(positionBuffer);
  return 2;
}

}  // namespace

std::vector<TableRef> tablesWith(const rt::Table& table, const std::vector<TableRef>& tables, const SaveAlong* along) {
  std::vector<TableRef> all;
  auto add = [&](const TableRef& ref) {
    const rt::Table* t = &ref.instance();
    if (t == &table) return;
    for (const TableRef& have : all)
      if (&have.instance() == t) return;
    all.push_back(ref);
  };
  for (const TableRef& ref : tables) add(ref);
  if (along)
    for (const TableRef& ref : along->tables) add(ref);
  return all;
}

unsigned char runUpdate(const UpdateRoutine& routine, unsigned char fromForm, const SaveAlong* along) {
  rt::Table& table = routine.table.instance();
  const char* label = routine.table.label;
  if (!routine.transacted) return writeRecord(table, label, fromForm);
  const std::vector<TableRef> tables = tablesWith(table, routine.children, along);
  RelatedTables children(tables);
  RoutineTransaction transaction(table, tables);
  if (!transaction.began()) {
    RISAVEERROR(transaction.status());
    STANDARDWARNING(WARN_FRAMING_ERROR, "Update", label);
    return 1;
  }
  for (const UpdateStep& step : routine.steps) {
    if (!runUpdateStep(step, table)) {
      transaction.rollback();
      return 1;
    }
  }
  if (along && along->write && !along->write()) {
    transaction.rollback();
    return 1;
  }
  if (unsigned char result = writeRecord(table, label, fromForm)) return result;
  if (transaction.commit() != rt::kNoError) {
    RISAVEERROR(transaction.status());
    STANDARDWARNING(WARN_UPDATE_ERROR, label);
    return 1;
  }
  return 0;
}

}  // namespace tq::integrity
