// The one engine behind every RIDelete_ routine: a transaction over the
// parent and its related tables, the relation steps in order (nested steps
// for each child that has its own), then the parent's removal.
#include <stdexcept>

#include "main/integrity/relations.h"
#include "main/integrity/routine_frame.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "runtime/storage/table.h"

namespace tq::integrity {

namespace {

bool runDeleteSteps(const DeleteRoutine& routine, rt::Table& parent);

// Clears the child's buffer and positions `key` at the first child of `value`.
// The key's first component must be the child's linking field.
bool positionAtChildren(rt::Table& child, int key, int childField, const LinkValue& value) {
  const rt::KeyDecl& k = child.decl().keys[size_t(key)];
  if (k.components.empty() || k.components.front().field != childField)
    throw std::logic_error(child.label() + ":" + k.name + " does not start with the linking field");
  child.clear();
  writeLink(child, childField, value);
  for (size_t i = 1; i < k.components.size(); ++i) setLowest(child, k.components[i].field);
  return child.setAt(key) == rt::kNoError;
}

enum class Read { Child, Other, End, Failed };

// Reads the next record in key order and tells whether it is a child of
// `value`. Records whose link differs only in letter case sort among the
// children but are not theirs: they are passed over.
Read nextChild(rt::Table& child, int childField, const LinkValue& value) {
  for (;;) {
    int rc = child.next();
    if (rc == rt::kRecordNotAvailable) return Read::End;
    if (rc != rt::kNoError) return Read::Failed;
    LinkValue held = readLink(child, childField);
    if (sameLink(held, value)) return Read::Child;
    if (!sameLinkIgnoringCase(held, value)) return Read::Other;
  }
}

bool retrievalFailed(rt::Table& child, const char* label) {
  RISAVEERROR(child);
  STANDARDWARNING(WARN_RETRIEVAL_ERROR, label);
  return false;
}

bool runDeleteStep(const DeleteStep& step, rt::Table& parent) {
  rt::Table& child = step.child.instance();
  const int childField = fieldOf(child, step.childField);
  const int key = keyOf(child, step.childKey);
  const LinkValue value = readLink(parent, fieldOf(parent, step.parentField));
  // A blank text would reach the children of every parent whose link is blank.
  if (value.blankText()) return true;
  if (!positionAtChildren(child, key, childField, value)) return retrievalFailed(child, step.child.label);
  for (;;) {
    switch (nextChild(child, childField, value)) {
      case Read::End:
      case Read::Other: return true;
      case Read::Failed: return retrievalFailed(child, step.child.label);
      case Read::Child: break;
    }
    if (step.action == Action::Restrict) {
      STANDARDWARNING(WARN_RESTRICTED_DELETE, step.child.label);
      return false;
    }
    if (step.nested && !runDeleteSteps(*step.nested, child)) return false;
    if (child.deleteRecord() != rt::kNoError) {
      RISAVEERROR(child);
      STANDARDWARNING(WARN_DELETE_ERROR, step.child.label);
      return false;
    }
  }
}

bool runDeleteSteps(const DeleteRoutine& routine, rt::Table& parent) {
  for (const DeleteStep& step : routine.steps)
    if (!runDeleteStep(step, parent)) return false;
  return true;
}

}  // namespace

unsigned char runDelete(const DeleteRoutine& routine) {
  rt::Table& parent = routine.parent.instance();
  const char* label = routine.parent.label;
  const int64_t position = parent.recordNumber();
  RelatedTables related(routine.related);
  RoutineTransaction transaction(parent, routine.related);
  if (!transaction.began()) {
    RISAVEERROR(transaction.status());
    STANDARDWARNING(WARN_FRAMING_ERROR, "Delete", label);
    return 1;
  }
  // The record as stored now; one that another station removed meanwhile is
  // reported and nothing else is deleted in its place.
  if (position == 0 || parent.getRecordNumber(position) != rt::kNoError) {
    if (position == 0) RISAVEERROR(rt::storageFailure(rt::kRecordNotAvailable));
    else RISAVEERROR(parent);
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, label);
    return 1;
  }
  if (!runDeleteSteps(routine, parent)) {
    transaction.rollback();
    return 1;
  }
  if (parent.deleteRecord() != rt::kNoError) {
    RISAVEERROR(parent);
    STANDARDWARNING(WARN_DELETE_ERROR, label);
    return 1;
  }
  if (transaction.commit() != rt::kNoError) {
    RISAVEERROR(transaction.status());
    STANDARDWARNING(WARN_DELETE_ERROR, label);
    return 1;
  }
  return 0;
}

}  // namespace tq::integrity
