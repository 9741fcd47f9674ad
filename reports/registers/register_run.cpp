#include "reports/registers/register_run.h"

#include <string_view>

#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/register_parts.h"
#include "reports/registers/workstation_lock.h"

namespace tq::registers {

namespace {

// Keeps a table that most parts read open from one part to the next, so each
// part finds its file's pages already read instead of opening it afresh. A
// file that cannot be opened quietly is left to the parts, which open it as
// they always do and say why it cannot be read.
class HeldOpen {
 public:
  explicit HeldOpen(rt::Table& table) : table_(table) {
    if (table_.USED == 0 && table_.open(rt::AccessMode::ReadWriteShared) == 0) {
      ++table_.USED;
      held_ = true;
    }
  }
  ~HeldOpen() {
    if (held_ && --table_.USED <= 0) {
      table_.USED = 0;
      table_.close();
    }
  }
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;

 private:
  rt::Table& table_;
  bool held_ = false;
};

}  // namespace

RegisterRunResult runRegisterParts(std::string_view companyType, uint8_t residential) {
  WorkstationLock lock;
  HeldOpen company(COMPANY), persons(PERSON), members(MEMBERS), directors(DIRECTORS), types(SHARETYPES),
      movements(MOVEMENTS);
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
