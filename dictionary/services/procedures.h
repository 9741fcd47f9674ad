#pragma once
// Procedures known by name. An area registers its procedures when the program
// loads; a caller in another area calls or starts them by name, so the areas
// stay independent. Callers name a procedure by its constant
// (procedure_names.h: tq::proc::UpdateCompany), and an area registers every
// one of them. Only a name read from a record can name no procedure: calling
// it tells the user that this part of the program is not available.
#include <string>
#include <string_view>

#include "dictionary/services/procedure_names.h"
#include "runtime/core/thread.h"

namespace tq {

// Registers `procedure` under `name` (the design's procedure name, e.g.
// "UpdateCompany"); a later registration under the same name replaces it.
void registerProcedure(std::string_view name, rt::Procedure procedure);

// True when an area has registered `name`.
bool procedureRegistered(std::string_view name);

// Calls the procedure on the calling thread and returns when it returns.
void callProcedure(ProcedureName name, std::string_view p1 = {}, std::string_view p2 = {},
                   std::string_view p3 = {});

// Starts the procedure on a new thread and returns its thread number.
int startProcedure(ProcedureName name, std::string_view p1 = {}, std::string_view p2 = {},
                   std::string_view p3 = {}, std::size_t stackBytes = 0);

// What the user is told when a name no procedure is registered under is called.
std::string notAvailableText();

// Registers a procedure when the program loads:
//   static tq::ProcedureRegistration reg("UpdateCompany", [](const rt::ThreadParameters&) { UpdateCompany(); });
struct ProcedureRegistration {
  ProcedureRegistration(std::string_view name, rt::Procedure procedure) {
    registerProcedure(name, std::move(procedure));
  }
};

}  // namespace tq
