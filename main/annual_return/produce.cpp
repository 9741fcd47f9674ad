/*
 * Builds the printed annual return of the current company as one PDF and registers the return's
 * entry points as named procedures. ProduceAnnualReturn holds the return lock for the whole run.
 * When COID differs from the loaded row, it loads the company and presenter. The hand-over values
 * then come either from the information window or from prepareWithoutWindow, and a non-empty
 * ARCANCEL stops the run there. The return date picks one of two paths: the 363a path calls each
 * part procedure and then merges the fixed part files from the temporary folder; the AR01 path
 * collects each part's PDF_FILENAME and joins those files. Last, the company's return dates move
 * on when ARINCREMENTDATE is 1.
 */
#include "main/annual_return/produce.h"

#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/capital/POPULATESHARETYPECAPITAL.h"
#include "functions/paths/part_file.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "main/annual_return/bulk_list.h"
#include "main/annual_return/info_window.h"
#include "main/annual_return/return_lock.h"
#include "main/annual_return/return_rules.h"
#include "main/annual_return/return_setup.h"
#include "main/annual_return/work_tables.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

// Only the text "1" after clipping counts as ticked, so a blank box or any other value is
// unticked.
bool ticked(const rt::Text<1>& box) { return box.clip() == "1"; }

// Both the window and no-window paths call this, the window path after the window closes, so these
// page switches end up the same whatever the window left: every page on, other directorships off.
void setSwitches() {
  ARPRINT_1 = ARPRINT_2 = ARPRINT_3 = ARPRINT_4 = 1;
  ARPRINT_DIRCONT = ARPRINT_SECCONT = 1;
  ARPRINT_ISC = 1;
  ARPRINT_ISSUEDSHCAP = 1;
  ARPRINT_OTHDIRSHPS = 0;
}

// Only the exact clipped text "LLP" counts, and it chooses the LLP forms and drops the members
// list.
bool isLlp() { return COM.TYPECOMPANY.clip() == "LLP"; }

// A "/" is added only to a non-empty folder that lacks one, so an empty folder gives the bare name
// relative to the working directory.
std::string tempPart(std::string_view name) {
  std::string folder = GLO::TEMPFOLDER.clip();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + std::string(name);
}

// Does the window's work with fixed choices. The full list on paper is ticked only when share
// types exist, and any non-zero force wins over given: force 1 with given 1 gives treat 0.
void prepareWithoutWindow(uint8_t& treat, uint8_t given, uint8_t force) {
  using namespace annual_return;
  setSwitches();
  ARCANCEL = "";
  ARINCREMENTDATE = 0;
  ARNOCHANGES = ARCHANGESONPAPER = ARCHANGESOTHER = ARLISTOTHER = "";
  ARLISTONPAPER = NUMSHTYPES != 0 ? "1" : "";
  treat = force != 0 ? 0 : given;
  readRegisterLocations(currentCompanyId());
  resetWorkTables();
  // Reads PRE, so it relies on the presenter row loaded before this call.
  fillPresenterContact();
}

// The first ticked choice wins, in this order: full list on paper, then changes on paper, then a
// bulk export. A bulk choice gives nothing when no bulk folder is set.
void membersList() {
  if (ticked(ARLISTONPAPER)) {
    callProcedure(proc::PRINT_363, "1");
  } else if (ticked(ARCHANGESONPAPER)) {
    callProcedure(proc::PRINT_363_CHANGES, "1");
  } else if (!GLO::BULKSHAREHOLDERFOLDER.clip().empty()) {
    if (ticked(ARLISTOTHER)) BulkShareholderExport("Full");
    else if (ticked(ARCHANGESOTHER)) BulkShareholderExport("Changes");
  }
}

// The Find calls fill the director, secretary, share and (for an LLP) member data before the part
// procedures run, because the parts print from that data; the merge comes last so it sees every
// part file.
void set363a(uint8_t noWindow) {
  using namespace annual_return;
  const bool llp = isLlp();
  ARCOMPANYNAME = std::string(llp ? "Form LLP363 dated " : "Form 363a dated ") + dmy(ARDATE) + " for " +
                  COM.NAME.clip() + " (Company No." + COM.REGNO.clip() + ")";
  FindDirectorsandSec();
  FindContinuedDirectors(0, 1);
  FindShareNumbers();
  if (llp) {
    FindLLPMembers();
    FindContinuedDirectors(1, 0);
  }
  // Each part procedure is called by name and leaves its page in a fixed temporary file that
  // Merge363aParts later looks for.
  for (const std::string& part : printedParts(formSet(ARDATE, llp))) callProcedure(ProcedureName(part));
  COMP_NAME = COM.NAME.view();
  COMP_REG_NO = COM.REGNO.view();
  PDF_COEMAIL = COM.T1.view();
  if (!llp) membersList();
  // Re-reads the company and presenter so that the COM.REGNO used for the merged file name comes
  // from the current company.
  readCompanyAndPresenter(currentCompanyId());
  Merge363aParts(noWindow);
}

void setAR01(uint8_t noWindow, uint8_t treat) {
  using namespace annual_return;
  const bool llp = isLlp();
  std::vector<std::string> parts;
  const std::vector<std::string> names = printedParts(formSet(ARDATE, llp));
  // A return of 0 counts as capital filled. It is never asked for an LLP, whose parts are all
  // printed.
  const bool capital = !llp && POPULATESHARETYPECAPITAL(MOVEMENTS_FROM, ARDATE, treat, 1) == 0;
  for (size_t i = 0; i < names.size(); ++i) {
    // When a company's capital could not be filled, its first part is left out of the set.
    if (!llp && i == 0 && !capital) continue;
    // The name is cleared before each call so that a part writing no file does not hand on the
    // previous part's file to be added twice. It is cleared after each call so the set's own name
    // is set afresh below.
    PDF_FILENAME = "";
    callProcedure(ProcedureName(names[i]));
    std::error_code ec;
    const std::string file = PDF_FILENAME.clip();
    if (!file.empty() && std::filesystem::exists(file, ec)) parts.push_back(file);
    PDF_FILENAME = "";
  }
  PDF_LONGDESCRIPTION = USERLOGNAME.clip() + (llp ? "Form LL AR01 - Annual Return for " : "Form AR01 - Annual Return for ") +
                        COMP_NAME.clip() + "\r\n";
  PDF_SETTEMPFILENAME(llp ? "Form LL AR01" : "Form AR01", COM.REGNO.clip());
  // With stopAtFailure false, an unreadable part is left out and the rest are still joined.
  const bool joined = joinParts(parts, PDF_FILENAME.clip(), false, PDF_EMAILSUBJECT.clip(), "");
  if (!GLO::BULKSHAREHOLDERFOLDER.clip().empty()) {
    if (ticked(ARLISTOTHER)) BulkShareholderExport("Full");
    else if (ticked(ARCHANGESOTHER)) BulkShareholderExport("Changes");
  }
  std::error_code ec;
  // The part files are removed whether or not the join worked, and removal errors are ignored.
  for (const std::string& f : parts) std::filesystem::remove(f, ec);
  // The print options are shown only with the window and a written PDF; without the window the
  // joined file stays named in PDF_FILENAME.
  if (noWindow == 0 && joined) hooks().printOptions(currentCompanyId(), 0);
}

}  // namespace

// Existing part files are taken in form363aPartFiles order. With stopAtFailure true, one
// unreadable part abandons the whole PDF. The email subject serves as both title and subject, and
// the part files are left in place.
void Merge363aParts(uint8_t noWindow) {
  using namespace annual_return;
  const bool llp = isLlp();
  std::vector<std::string> files;
  std::error_code ec;
  for (const std::string& name : form363aPartFiles())
    if (std::filesystem::exists(tempPart(name), ec)) files.push_back(tempPart(name));
  PDF_LONGDESCRIPTION = llp ? "Form LLP363 - Annual Return." : "Form 363a - Annual Return.";
  PDF_SETTEMPFILENAME(llp ? "Form LLP363" : "Form 363a", COM.REGNO.clip());
  const bool joined =
      joinParts(files, PDF_FILENAME.clip(), true, PDF_EMAILSUBJECT.clip(), PDF_EMAILSUBJECT.clip());
  if (noWindow == 0 && joined) hooks().printOptions(currentCompanyId(), 0);
}

void ProduceAnnualReturn(uint8_t noWindow, uint8_t, uint8_t treatAsFullyPaid, uint8_t forceNotFullyPaid) {
  using namespace annual_return;
  // The lock is held for the whole call, early returns included, so a second return waits until
  // this one ends.
  ReturnLock lock;
  rt::TableUse companies(COMPANY), presenters(PRESENTERS);
  for (const std::string& name : form363aPartFiles()) PartFilePath(name);
  // Presenter globals are set only when the company had to be loaded here.
  if (currentCompanyId() != COM.COMPANYID) {
    readCompanyAndPresenter(currentCompanyId());
    setPresenterGlobals();
  }
  uint8_t treat = 0;
  if (noWindow != 0) {
    prepareWithoutWindow(treat, treatAsFullyPaid, forceNotFullyPaid);
  } else {
    treat = AnnualReturnInformation();
    setSwitches();
  }
  // A cancel returns before any table, file or date is written.
  if (!ARCANCEL.clip().empty()) return;
  // An empty, zero or non-numeric COID falls back to the id of the loaded company row.
  if (rt::clip(COID.view()).empty() || currentCompanyId() == 0) COID = std::to_string(COM.COMPANYID);
  if (currentCompanyId() != COM.COMPANYID) readCompanyAndPresenter(currentCompanyId());
  ensureWorkTables();
  writeMainRow();
  ARLONGCONAME = fullCompanyName();
  // Traded is set only for type text exactly "PLC" with the traded flag on a return dated on or
  // after 1 October 2008.
  ARTRADEDPLC = tradedPlc(COM.TYPECOMPANY.view(), COM.TRADEDPLC == 1) && ARDATE >= revisedFormsDate() ? 1 : 0;
  // A return before 1 October 2009 takes the 363a path, any later date the AR01 path.
  if (ARDATE < ar01Date()) set363a(noWindow);
  else setAR01(noWindow, treat);
  // The last-full-list date moves only when the full list on paper is ticked.
  if (ARINCREMENTDATE == 1) moveCompanyDates(ARDATE, ARDATENEXT, ticked(ARLISTONPAPER));
}

namespace {
// Parses base 10 and keeps the low 8 bits: non-numeric text gives 0 and "257" gives 1.
uint8_t byte(const std::string& p) { return uint8_t(std::strtol(p.c_str(), nullptr, 10)); }
// By name: p1 no-window, p2 treat-as-fully-paid, p3 force-not-fully-paid.
const ProcedureRegistration kProduce(proc::ProduceAnnualReturn, [](const rt::ThreadParameters& p) {
  ProduceAnnualReturn(byte(p.p1), 0, byte(p.p2), byte(p.p3));
});
const ProcedureRegistration kMerge(proc::Merge363aParts,
                                   [](const rt::ThreadParameters& p) { Merge363aParts(byte(p.p1)); });
const ProcedureRegistration kFindDirectors(proc::FindDirectorsandSec,
                                           [](const rt::ThreadParameters&) { FindDirectorsandSec(); });
const ProcedureRegistration kFindMembers(proc::FindLLPMembers, [](const rt::ThreadParameters&) { FindLLPMembers(); });
const ProcedureRegistration kFindContinued(proc::FindContinuedDirectors, [](const rt::ThreadParameters& p) {
  FindContinuedDirectors(byte(p.p1), byte(p.p2));
});
const ProcedureRegistration kFindShares(proc::FindShareNumbers, [](const rt::ThreadParameters&) { FindShareNumbers(); });
}  // namespace

}  // namespace tq
