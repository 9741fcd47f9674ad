#include "main/companyforms/data_pdf_882.h"

#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "main/annual_return/return_lock.h"
#include "main/annual_return/return_setup.h"
#include "reports/efiling/efiling_reports.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

void Efile882DataPDF() {
  using namespace annual_return;
  rt::TableUse companies(COMPANY), presenters(PRESENTERS);
  {
    // The work files as they stand when the print-out starts: a refresh of
    // the window's totals waits until the three reports have read them and
    // the joined copy is written; the user's print options come after.
    ReturnLock lock;
    readCompanyAndPresenter(currentCompanyId());
    EF882_SHOLDERS_REPORT();
    EF882_SHARES_REPORT();
    EF882_CURRENCIES_REPORT();
    std::string folder = GLO::TEMPFOLDER.clip();
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    std::vector<std::string> parts;
    for (const char* name : {"ef882_shareholders.pdf", "ef882_shares.pdf", "ef882_currencies.pdf"})
      if (std::filesystem::exists(folder + name)) parts.push_back(folder + name);
    PDF_LONGDESCRIPTION = "Form 88_2 eFile Data.";
    PDF_SETTEMPFILENAME("Form 88_2 eFile data", "");
    if (parts.empty() || !joinParts(parts, PDF_FILENAME.clip(), true, PDF_EMAILSUBJECT.clip(), "")) return;
  }
  hooks().printOptions(annual_return::currentCompanyId(), 0);
}

namespace {
const ProcedureRegistration kDataPdf882(proc::Efile882DataPDF, [](const rt::ThreadParameters&) { Efile882DataPDF(); });
}  // namespace

}  // namespace tq
