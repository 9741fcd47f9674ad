#pragma once
// The parent-child rules of the referential-integrity routines, declared as
// data: each routine names its table, the tables it opens and takes into its
// transaction, and its relation steps in order. One engine runs them all.
#include <vector>

#include "main/integrity/link_value.h"

namespace rt {
class Table;
}

namespace tq::integrity {

// A table as a routine sees it: the calling thread's instance and the label
// its messages name.
struct TableRef {
  rt::Table& (*instance)();
  const char* label;
};

enum class Action { Cascade, Restrict };

struct DeleteRoutine;

// One delete relation: walk `childKey` of the child from the parent's value
// of `parentField`; cascade removes the children (running `nested` for each
// first), restrict refuses while one exists.
struct DeleteStep {
  TableRef child;
  Action action;
  const char* childKey;
  const char* parentField;
  const char* childField;
  const DeleteRoutine* nested = nullptr;
};

struct DeleteRoutine {
  TableRef parent;
  std::vector<TableRef> related;  // opened on demand and taken into the transaction, in order
  std::vector<DeleteStep> steps;
};

// One update relation: when the parent's `parentField` differs from the old
// value kept by its snapshot, every child holding the old value gets the new.
struct UpdateStep {
  TableRef child;
  const char* childKey;
  const char* parentField;
  const char* childField;
  LinkValue (*oldValue)();
};

struct UpdateRoutine {
  TableRef table;
  std::vector<TableRef> children;
  std::vector<UpdateStep> steps;
  bool transacted = true;  // false for an in-memory work table
};

// Runs a routine on the current record of its table (ri_delete.h and
// ri_update.h tell the results).
unsigned char runDelete(const DeleteRoutine& routine);
unsigned char runUpdate(const UpdateRoutine& routine, unsigned char fromForm);

}  // namespace tq::integrity

// A TableRef of a dictionary table: TQ_REF(COMPANY, "Company").
#define TQ_REF(LABEL, NAME) ::tq::integrity::TableRef{[]() -> ::rt::Table& { return LABEL; }, NAME}
