#include "reports/registers/register_run.h"

#include <string_view>

#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/register_parts.h"
#include "reports/registers/workstation_lock.h"

namespace tq::registers {

RegisterRunResult runRegisterParts(std::string_view companyType, uint8_t residential) {
  WorkstationLock lock;
  RegisterRunResult result;
  for (const RegisterPart& part : registerParts()) {
    std::string_view name = part.procedure;
    if (part.order == 16) name = sectionSevenProcedure(companyType);
    const ProcedureName* procedure = findProcedureName(name);
    if (!procedure || !procedureRegistered(*procedure)) {
      // The part's old file must not enter the join either.
      partPath(part.file);
      result.notAvailable.emplace_back(name);
      continue;
    }
    bool takesOption = name == "PRINTREGDIRECTORS" || name == "PRINT_REG_MEMBERS";
    partFailure().clear();
    callProcedure(*procedure, takesOption ? std::to_string(residential) : std::string());
    if (!partFailure().empty()) {
      // A register without one of its parts is not the register asked for.
      result.failedPart = partDescription(part);
      result.failure = partFailure();
      partFailure().clear();
      return result;
    }
  }
  result.files = existingPartFiles();
  return result;
}

}  // namespace tq::registers
