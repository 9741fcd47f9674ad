/*
 * Holds the screen-free rules of the list. It maps clicked columns to sort orders and back, and
 * marks the ordering header with a direction sign. It turns an instruction's flags and fields into
 * the row's status icon, name and reference. It also decides which records each list admits.
 */
#include "formations/company_list_rules.h"

#include "runtime/core/text.h"

namespace tq::ecorp::list {

// Columns 4 to 7 map to orders 0 to 3. For example, column 5 gives BY_INSTRUCTED, while icon
// columns 1 to 3 give -1, which headerClicked ignores.
int formationOrderOfColumn(int column) { return column >= 4 && column <= 7 ? column - 4 : -1; }
int searchOrderOfColumn(int column) { return column >= 1 && column <= 3 ? column - 1 : -1; }
int columnOfFormationOrder(int order) { return order + 4; }
int columnOfSearchOrder(int order) { return order + 1; }
bool descendingWhenChosen(int formationOrder) { return formationOrder == BY_INSTRUCTED; }

std::string headerText(std::string_view text, bool current, bool descending) {
  if (!current) return std::string(text);
  return (descending ? "\u00ab" : "\u00bb") + std::string(text);
}

// Checks run in order, so hold wins over submission. holdFlag 1 with submitted 0 gives the red
// exclamation, and holdFlag 1 with submitted 5 gives the green one. Without a hold, a positive
// date gives a tick and 0 a cross, while a negative submitted value gives ICON_NONE.
Icon statusIcon(uint8_t holdFlag, int32_t submitted) {
  if (holdFlag == 1 && submitted == 0) return ICON_REDEXCL;
  if (holdFlag == 1 && submitted > 0) return ICON_GREXCL;
  if (submitted > 0) return ICON_GRTICK;
  if (submitted == 0) return ICON_REDCR;
  return ICON_NONE;
}

std::string proposedName(std::string_view name, std::string_view limited) {
  // The name and its ending are each clipped, joined by one space, and the result is cut to 160
  // characters.
  return rt::cut(rt::clip(name) + " " + rt::clip(limited), 160);
}

std::string formationReference(std::string_view account, int32_t id) {
  return id > 0 ? rt::clip(account) + "/" + std::to_string(id) : std::string();
}

bool inFormationsList(uint8_t hideFlag, int16_t typeInstruction, bool includeHidden) {
  // Only records with typeInstruction 0 are admitted. Hidden ones are admitted as well when the
  // check box is ticked.
  return (hideFlag == 0 || includeHidden) && typeInstruction == 0;
}

bool inSearchList(int16_t typeInstruction) { return typeInstruction == 1; }

}  // namespace tq::ecorp::list
