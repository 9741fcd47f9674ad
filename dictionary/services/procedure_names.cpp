#include "dictionary/services/procedure_names.h"

namespace tq {

namespace {

#define TQ_PROCEDURE_NAME_ENTRY(name) proc::name,
constexpr ProcedureName kNames[] = {TQ_PROCEDURE_NAMES(TQ_PROCEDURE_NAME_ENTRY)};
#undef TQ_PROCEDURE_NAME_ENTRY

using enum StandInKind;

// Names no area registers yet. A window's stand-in tells the user what would
// have opened; a routine's runs as a step of other work (after every save, on
// every synchronisation pass) and so does nothing at all.
constexpr StandIn kStandIns[] = {
    {proc::ShowHelp, Window, "The help"},
    {proc::ViewTQLog, Window, "The communications log window"},
    {proc::updatecompany, Window, "The formation instruction form"},
    {proc::updatecompany_old, Window, "The formation instruction form of the earlier generation"},
    {proc::InstructionReport, Window, "The printed formation instruction"},
};

}  // namespace

std::span<const ProcedureName> procedureNames() { return kNames; }

const ProcedureName* findProcedureName(std::string_view name) {
  for (const ProcedureName& n : kNames)
    if (n.view() == name) return &n;
  return nullptr;
}

std::span<const StandIn> standIns() { return kStandIns; }

const StandIn* findStandIn(std::string_view name) {
  for (const StandIn& s : kStandIns)
    if (s.name.view() == name) return &s;
  return nullptr;
}

}  // namespace tq
