#pragma once
// What the list of instructions decides without a screen: the orders of its
// two lists, their header marks, the rows' texts and icons, and the filters.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::ecorp::list {

// Icons of the formations list, numbered from 1 in this order.
enum Icon { ICON_NONE = 0, ICON_CA06 = 1, ICON_GREXCL, ICON_GRTICK, ICON_REDCR, ICON_REDEXCL, ICON_QUICK };
inline constexpr const char* kIcons[] = {"ca06.ico", "grexcl.ico", "grtick.ico", "redcr.ico", "redexcl.ico",
                                         "s_quik1.ico"};

// Orders of the formations list and of the search-orders list.
enum FormationOrder { BY_NAME = 0, BY_INSTRUCTED, BY_REF, BY_OURREF };
enum SearchOrder { BY_DESCRIPTION = 0, BY_DATE, BY_SEARCH_OURREF };

// The order a click on column `column` (1-based) chooses; -1 for a column
// that orders nothing (the icons).
int formationOrderOfColumn(int column);
int searchOrderOfColumn(int column);
int columnOfFormationOrder(int order);
int columnOfSearchOrder(int order);
// The direction an order takes when it is chosen.
bool descendingWhenChosen(int formationOrder);

// A sortable column's header: its text with » (ascending) or « (descending)
// in front when it gives the order.
std::string headerText(std::string_view text, bool current, bool descending);

// The status icon of an instruction.
Icon statusIcon(uint8_t holdFlag, int32_t submitted);
// "Proposed Name": name and ending, at most 160 characters.
std::string proposedName(std::string_view name, std::string_view limited);
// "E-F Ref.": account "/" number, blank for a number of 0 or less.
std::string formationReference(std::string_view account, int32_t id);

// Whether a record belongs in the formations list / the search-orders list.
bool inFormationsList(uint8_t hideFlag, int16_t typeInstruction, bool includeHidden);
bool inSearchList(int16_t typeInstruction);

}  // namespace tq::ecorp::list
