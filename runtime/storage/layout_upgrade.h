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
#include <string_view>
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

// Whether a file whose stored layout signature is `stored` reads as the
// declaration whose signature is `declared` as it is: the same fields in the
// same order, each of the same kind and size, except that a text or C-string
// field may be stored narrower than it is declared now. The engine keeps a
// text at its own length, so a widened field reads every stored value whole
// and takes longer ones; such a file needs no upgrade. A field declared
// narrower than stored would cut what the file holds, and is no fit.
bool storedLayoutFits(std::string_view stored, std::string_view declared);

// The expression, one per column of the declaration in column order, that
// gives the column's value from a row of the stored table whose columns are
// `stored` (names as the engine lists them, without quotes).
std::vector<std::string> upgradeExpressions(const TableDecl& decl, const std::vector<std::string>& stored);

}  // namespace rt
