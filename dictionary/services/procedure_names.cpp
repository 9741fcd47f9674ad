/*
 * Expands TQ_PROCEDURE_NAMES a second time into one constant array in list order. procedureNames
 * returns it whole, and findProcedureName searches it one entry at a time for an exact match.
 */
#include "dictionary/services/procedure_names.h"

namespace tq {

namespace {

#define TQ_PROCEDURE_NAME_ENTRY(name) proc::name,
constexpr ProcedureName kNames[] = {TQ_PROCEDURE_NAMES(TQ_PROCEDURE_NAME_ENTRY)};
#undef TQ_PROCEDURE_NAME_ENTRY

}  // namespace

std::span<const ProcedureName> procedureNames() { return kNames; }

const ProcedureName* findProcedureName(std::string_view name) {
  for (const ProcedureName& n : kNames)
    if (n.view() == name) return &n;
  return nullptr;
}

}  // namespace tq
