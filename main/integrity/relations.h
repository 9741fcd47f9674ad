#pragma once
// The parent-child rules of the referential-integrity routines, declared as
// data: each routine names its table, the tables it opens and takes into its
// transaction, and its relation steps in order. One engine runs them all.
#include <functional>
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

// Writes of other tables that make one save with the record (a form's
// satellite rows): their tables are opened before the transaction begins and
// taken into it, and `write` runs inside it after the dependants and before
// the record itself, so a refused or failed save leaves them as they were.
// `write` returns false when a write failed, after RISAVEERROR (which rolls
// the transaction back) and telling the user. It shows nothing otherwise:
// the transaction holds the files while it runs.
struct SaveAlong {
  std::vector<TableRef> tables;
  std::function<bool()> write;
};

// Runs a routine on the current record of its table (ri_delete.h and
// ri_update.h tell the results).
unsigned char runDelete(const DeleteRoutine& routine);
unsigned char runUpdate(const UpdateRoutine& routine, unsigned char fromForm, const SaveAlong* along = nullptr);

// The tables of a routine and of what is saved along with it, each once and
// never the routine's own table.
std::vector<TableRef> tablesWith(const rt::Table& table, const std::vector<TableRef>& tables, const SaveAlong* along);

}  // namespace tq::integrity

// A TableRef of a dictionary table: TQ_REF(COMPANY, "Company").
#define TQ_REF(LABEL, NAME) ::tq::integrity::TableRef{[]() -> ::rt::Table& { return LABEL; }, NAME}
