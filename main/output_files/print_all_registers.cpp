/*
 * Produces the combined registers PDF. Under a workstation lock it reads the current company's
 * type, runs the register parts with the residential flag, and joins the part files into one
 * temporary "Registers" PDF. Only after the locked block ends is the file handed to the print
 * options, or to a hook that replaces them. A failed part, an empty result or a failed join is
 * reported, and nothing reaches the print options.
 */
#include "main/output_files/print_all_registers.h"

#include <atomic>
#include <cstdlib>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/tables/company.h"
#include "functions/pdf/PDF_PRINTOPTIONS.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "main/common/current_company.h"
#include "main/output_files/print_registers_rules.h"
#include "reports/registers/register_run.h"
#include "reports/registers/workstation_lock.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"

namespace tq::output_files {

namespace {

// The hook is atomic so it can be set from one thread and read on the registers thread; null means
// PDF_PRINTOPTIONS is used.
std::atomic<void (*)(int32_t)> printOptionsHook{nullptr};

}  // namespace

void setPrintOptionsHook(void (*hook)(int32_t)) { printOptionsHook = hook; }

bool CombineRegisterPDFs(const std::vector<std::string>& files) {
  // An empty list is reported and returns false, so no PDF name is set.
  if (files.empty()) {
    rt::message("There was no information for the report - nothing will be printed.", "No Report Information",
                rt::Icon::Exclamation);
    return false;
  }
  PDF_LONGDESCRIPTION = "Registers.";
  // Sets PDF_FILENAME, which then names the join target.
  PDF_SETTEMPFILENAME("Registers");
  std::string error;
  if (!joinRegisterParts(files, PDF_FILENAME.clip(), error)) {
    rt::message("The registers could not be put together into one PDF:||" + error + "||Nothing has been printed.",
                "Print Registers", rt::Icon::Exclamation);
    return false;
  }
  return true;
}

void PrintAllRegisters(std::string_view residential) {
  // Only exactly "1" prints residential addresses; anything else gives 0.
  const uint8_t flag = residential == "1" ? 1 : 0;
  const int32_t companyId = currentCompanyId();
  bool written = false;
  {
    // Another run's parts must not replace these files before they are joined.
    registers::WorkstationLock lock;
    std::string type;
    {
      rt::TableUse use(COMPANY);
      COMPANY.clear();
      COM.COMPANYID = companyId;
      // If the company is not found, the type stays blank and is passed on as such.
      if (COMPANY.get(COM.COMPANYIDKEY) == 0) type = COM.TYPECOMPANY.clip();
    }
    registers::RegisterRunResult result = registers::runRegisterParts(type, flag);
    // A failed part stops the run before any joining, and the partial files are not combined.
    if (!result.failure.empty()) {
      rt::message("The registers could not be put together into one PDF:||" + result.failedPart +
                      " could not be written (" + result.failure + ").||Nothing has been printed.",
                  "Print Registers", rt::Icon::Exclamation);
      return;
    }
    written = CombineRegisterPDFs(result.files);
  }
  // Nothing goes to the print options unless the join succeeded.
  if (!written) return;
  if (auto hook = printOptionsHook.load())
    hook(companyId);
  else
    PDF_PRINTOPTIONS(companyId);
}

}  // namespace tq::output_files
