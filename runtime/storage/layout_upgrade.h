#pragma once
// The upgrade of a data file stored in an older record layout. While it is
// switched on (the conversion program does so at its start), an exclusive
// open of an indexed data file whose stored layout differs from its
// declaration rewrites the file's records in the declared layout, keys built
// anew, inside one engine transaction: the open completes on the upgraded
// file, or the file is left exactly as it was and the open fails. A file in
// the declared layout is opened untouched.
//
// Each declared field takes the stored value of the column of the same name;
// failing that, of its first older name that the file has; failing that, the
// value registered for the field when it is new to a file ("AUTONUMBER": a
// distinct number in every record); else its empty value. Stored columns the
// declaration no longer has are dropped.
#include <string>
#include <utility>
#include <vector>

namespace rt {

struct TableDecl;

struct LayoutUpgrade {
  std::string label;  // the table (or alias) label; an alias also finds its base table's registration
  // Declared field and one older name, both without prefix; a field may have several, tried in order.
  std::vector<std::pair<std::string, std::string>> olderNames;
  // Declared field and the value it takes in every record when it is new to the file.
  std::vector<std::pair<std::string, std::string>> newValues;
};

void registerLayoutUpgrade(LayoutUpgrade upgrade);
void enableLayoutUpgrade(bool on);
bool layoutUpgradeEnabled();

// The expression, one per column of the declaration in column order, that
// gives the column's value from a row of the stored table whose columns are
// `stored` (names as the engine lists them, without quotes).
std::vector<std::string> upgradeExpressions(const TableDecl& decl, const std::vector<std::string>& stored);

}  // namespace rt
