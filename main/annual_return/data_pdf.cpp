/*
 * Efile363aDataPDF prints the five 363a data reports while holding ReturnLock, so a recalculation
 * cannot change the work files and totals they read. It then joins the five PDFs from the
 * temporary folder, in a fixed order, into one file named through PDF_SETTEMPFILENAME. Print
 * options for the company are offered only after the lock is released, and only when the join
 * succeeded.
 */
#include <string>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "main/annual_return/efile_363a_window.h"
#include "main/annual_return/return_lock.h"
#include "main/annual_return/return_setup.h"
#include "reports/efiling/efiling_reports.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

void Efile363aDataPDF() {
  using namespace annual_return;
  rt::TableUse companies(COMPANY), presenters(PRESENTERS);
  std::vector<std::string> parts;
  {
    // The work files and totals as they stand now: a recalculation in the
    // window waits until the five print-outs have read them.
    ReturnLock lock;
    // The company and presenter are read before the reports that print them.
    readCompanyAndPresenter(currentCompanyId());
    EF363A_SECS_REPORT();
    EF363A_DIRECTORS_REPORT();
    EF363A_SHOLDERS_REPORT();
    EF363A_SHARES_REPORT();
    EF363A_CURRENCIES_REPORT();
    std::string folder = GLO::TEMPFOLDER.clip();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    // The parts are joined in this order: secretaries, directors, shareholders, shares,
    // currencies.
    for (const char* name : {"ef363a_secretaries.pdf", "ef363a_directors.pdf", "ef363a_shareholders.pdf",
                             "ef363a_shares.pdf", "ef363a_currencies.pdf"})
      parts.push_back(folder + name);
    PDF_SETTEMPFILENAME("363a eFiling Report", COM.REGNO.clip());
    PDF_LONGDESCRIPTION = "Form 363a eFile Data.";
    // A failed join returns without print options, and the lock is released on leaving the block.
    if (!joinParts(parts, PDF_FILENAME.clip(), false, PDF_EMAILSUBJECT.clip(), "")) return;
  }
  // The lock has been released by this point, so a recalculation is no longer held back while the
  // print options are shown.
  hooks().printOptions(COM.COMPANYID, 1);
}

namespace {
const ProcedureRegistration kDataPdf(proc::Efile363aDataPDF, [](const rt::ThreadParameters&) { Efile363aDataPDF(); });
}  // namespace

}  // namespace tq
