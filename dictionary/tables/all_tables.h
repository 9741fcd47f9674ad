#pragma once
// Every table of the dictionary, aliases included, in dictionary order: its
// declaration and a way to make an instance of it with a record buffer of its
// own (for code that works on any table, such as checks of the whole data
// folder).
#include <memory>
#include <vector>

namespace rt {
class Table;
struct TableDecl;
}  // namespace rt

namespace tq {

struct TableEntry {
  const rt::TableDecl& (*decl)();
  std::unique_ptr<rt::Table> (*instance)();  // a new, closed instance
  const char* aliasOf;  // label of the table an alias is declared over; nullptr for the others
};

const std::vector<TableEntry>& allTables();

}  // namespace tq
