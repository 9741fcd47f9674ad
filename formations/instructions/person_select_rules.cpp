/*
 * Decides which Select Person columns sort the list and how a heading click changes the order: the
 * current column reverses, another sorting column starts ascending.
 */
#include "formations/instructions/person_select_rules.h"

namespace tq::ef {

bool sortsPersons(int column) {
  switch (column) {
    case 1: case 4: case 7: case 8: case 9: case 11: return true;
    default: return false;
  }
}

PersonOrder afterPersonHeadingClick(PersonOrder order, int column) {
  if (!sortsPersons(column)) return order;
  if (column == order.column) return {column, !order.descending};
  return {column, false};
}

}  // namespace tq::ef
