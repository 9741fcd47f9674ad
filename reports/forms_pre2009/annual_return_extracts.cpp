/*
 * Builds the annual return's member-list work tables on the caller's thread, working through the
 * shared record buffers (MOV, MEM, PER, COM, ART, ART3) and the GLOBALREQUEST/GLOBALRESPONSE
 * handover. listExtract makes two passes over the company's MOVEMENTS. The first pass feeds
 * MemberBalances. The second looks up each movement's class, member, person and member company,
 * then writes an ARTMP row when the balances and rowListed admit it.
 * EXTRACT_363_MEMBERSWITHCHANGES fills ARTMP3 with member numbers, which the changes variant reads
 * to set RowFacts.hasChanges, so it has to run before EXTRACT_363_CHANGES. Each extract is also
 * registered as a procedure under its own name.
 */
#include "reports/forms_pre2009/annual_return_extracts.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharememholding.h"
#include "dictionary/tables/member/sharetypeissued.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/artmp.h"
#include "dictionary/tables/work_files/artmp3.h"
#include "functions/company_list/CHECKSIGNIFICANTHOLDINGS.h"
#include "functions/company_list/RESETSIGNIFICANTHOLDINGS.h"
#include "reports/forms_pre2009/extract_rules.h"
#include "reports/office/office_report.h"
#include "reports/registers/significant_holdings.h"
#include "runtime/core/file_warning.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"

namespace tq {

namespace {

using namespace forms_pre2009;

// Progress calls cancelPressed once for every 25 fetched rows.
constexpr int kExtractsPerTick = 25;
// With a figure of 100, each fetched row adds one percent: 37 rows show 37%, and anything from 100
// rows on shows 100%.
constexpr long kProgressFigure = 100;

// A COID that is not numeric gives 0 through atol.
int32_t companyId() { return static_cast<int32_t>(std::atol(COID.clip().c_str())); }

// Empties a work table of this thread: exclusively when nobody holds it
// open here, else row by row. False (after the warning) when it cannot.
bool emptyWorkTable(rt::Table& table) {
  std::error_code ec;
  // Any error in creating the work file's folder is ignored here and surfaces later, when the open
  // or empty fails.
  std::filesystem::create_directories(std::filesystem::path(table.fileName()).parent_path(), ec);
  if (!table.isOpen()) {
    // The table is opened exclusively just for the empty, then closed and cleared, so it is left
    // closed with a blank buffer.
    rt::openTable(table, true, rt::AccessMode::ReadWriteExclusive);
    const int rc = table.empty();
    // The error text is read before close so that the warning reports the empty's own failure.
    const std::string text = table.errorText();
    table.close();
    table.clear();
    if (rc == 0) return true;
    rt::fileWarning(rc, text, table.label());
    return false;
  }
  // A table this thread already holds open is first emptied directly. Only when that fails are its
  // rows deleted one at a time.
  if (table.empty() == 0) return true;
  for (;;) {
    // Each turn goes back to the first record and deletes it, so the loop ends when next reports
    // kRecordNotAvailable on an empty table.
    int rc = table.set(-1);
    if (rc == 0) rc = table.next();
    if (rc == rt::kRecordNotAvailable) break;
    if (rc == 0) rc = table.deleteRecord();
    if (rc != 0) {
      rt::fileWarning(rc, table.errorText(), table.label());
      return false;
    }
  }
  table.clear();
  return true;
}

// Rows already written are taken away again after a failure.
void discardRows(rt::Table& table) {
  // The table is flushed first because listExtract writes ARTMP after stream().
  table.flush();
  for (;;) {
    // Any failure simply stops the deletion. No warning is shown here, because the caller has
    // already warned about the failure that led here.
    if (table.set(-1) != 0 || table.next() != 0 || table.deleteRecord() != 0) break;
  }
  table.clear();
}

// A related row by its key into its buffer; a missing row leaves the buffer
// blank. False (after the warning) on any other failure.
bool related(rt::Table& table, int key) {
  const int rc = table.get(key);
  if (rc == 0) return true;
  table.clear();
  // A missing row counts as success with a blank buffer, so a movement whose class or member is
  // gone still goes on with blank fields.
  if (rc == rt::kRecordNotFound) return true;
  rt::fileWarning(rc, table.errorText(), table.label());
  return false;
}

// The window is opened on construction and closed in the destructor, so every return path leaves
// it closed at "Process Completed".
struct Progress {
  std::unique_ptr<ReportProgressDisplay> window;
  long fetched = 0;
  int shown = 0;
  long figure = kProgressFigure;
  explicit Progress(const std::string& userText, long figureOf) : window(office::progressWindow(false)), figure(figureOf) {
    if (window) window->open("Processing Records", userText, "0% Completed");
  }
  void fetchedOne() {
    ++fetched;
    // A figure of zero, as EXTRACT_363_MEMBERSWITHCHANGES passes, turns off both the percentage
    // and the cancelPressed calls.
    if (figure <= 0 || !window) return;
    int p = static_cast<int>(std::min<long>(100, fetched * 100 / figure));
    if (p != shown) {
      shown = p;
      window->setPercent(p, std::to_string(p) + "% Completed");
    }
    if (fetched % kExtractsPerTick == 0) window->cancelPressed();  // the window redraws between batches
  }
  ~Progress() {
    if (!window) return;
    window->setPercent(100, "Process Completed");
    window->close();
  }
};

// The company COID in the COMPANY buffer.
void fetchCompany(int32_t coid) {
  // A company that is not found leaves a blank COMPANY buffer.
  COMPANY.clear();
  COM.COMPANYID = coid;
  if (COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) != 0) COMPANY.clear();
}

// EXTRACT_363 and EXTRACT_363_CHANGES.
bool listExtract(bool changes) {
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  const int32_t coid = companyId();
  const int32_t from = FROM_DATE, to = TO_DATE;
  rt::TableUse useCompany(COMPANY), useMembers(MEMBERS), useMovements(MOVEMENTS), usePerson(PERSON),
      useHoldings(SHAREMEMHOLDING), useIssued(SHARETYPEISSUED), useTypes(SHARETYPES);
  // ARTMP3 is opened only for the changes list, which looks up members in it.
  std::optional<rt::TableUse> useChanges;
  if (changes) useChanges.emplace(ARTMP3);
  // Every failure path answers 2 and puts the company COID back into COMPANY, since the second
  // pass loads each member's company into that buffer.
  auto failed = [&] {
    GLOBALRESPONSE = 2;
    fetchCompany(coid);
    return false;
  };
  // ARTMP is emptied before it is opened deny-write for this run.
  if (!emptyWorkTable(ARTMP)) return failed();
  rt::TableUse useList(ARTMP, rt::AccessMode::ReadWriteDenyWrite);

  // The company is read only when the COMPANY buffer does not already hold it.
  if (COM.COMPANYID != coid) fetchCompany(coid);
  // Both choices depend on the company type, the traded-PLC flag and TO_DATE.
  const bool significant = significantOnly(COM.TYPECOMPANY.view(), COM.TRADEDPLC, to);
  const bool addresses = addressesListed(COM.TYPECOMPANY.view(), COM.TRADEDPLC, to);

  // The balances, before the pass.
  MemberBalances balances(from, to);
  MOVEMENTS.clear();
  MOV.COMPANYID = coid;
  // The scan starts at the first key for this company and stops at the first movement of another
  // company.
  int rc = MOVEMENTS.setAt(MOV.COIDDATETFFOLIOKEY);
  while (rc == 0) {
    rc = MOVEMENTS.next();
    if (rc != 0 || MOV.COMPANYID != coid) break;
    if (MOV.DATE > to || MOV.UNREGISTERED == 1) continue;
    balances.add(MOV.MEMBE_COMPANYRID.view(), MOV.SHARETYPEID, MOV.DATE, MOV.NOSHARES.value().toInt64());
  }
  // kRecordNotAvailable is the normal end of the table. A break on a change of company leaves rc
  // at 0; any other code is a read failure.
  if (rc != 0 && rc != rt::kRecordNotAvailable) {
    rt::fileWarning(rc, MOVEMENTS.errorText(), MOVEMENTS.label());
    return failed();
  }

  // Both branches run before the second pass, so CHECKSIGNIFICANTHOLDINGS reads holdings prepared
  // for this company and period with the same 500.
  if (significant)
    POPULATESIGNIFICANTHOLDINGS(std::to_string(coid), from, to, 500);
  else
    RESETSIGNIFICANTHOLDINGS();
  // These are cleared again after the significant-holdings call, so the final GLOBALRESPONSE is
  // set by this pass alone.
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;

  Progress progress("Extracting Information", kProgressFigure);
  // Rows added after stream() reach the file by the flush on success, or are removed by
  // discardRows on failure.
  ARTMP.stream();
  bool any = false, ok = true;
  MOVEMENTS.clear();
  MOV.COMPANYID = coid;
  rc = MOVEMENTS.setAt(MOV.COIDDATETFFOLIOKEY);
  while (rc == 0 && ok) {
    rc = MOVEMENTS.next();
    if (rc != 0 || MOV.COMPANYID != coid) break;
    progress.fetchedOne();
    // any is set only for movements whose UNREGISTERED is 0, so a company with none of these
    // answers 2.
    if (MOV.UNREGISTERED != 0) continue;
    any = true;
    // The movement's class, member, person and the member's company.
    SHARETYPES.clear();
    SHA.SHARETYPEID = MOV.SHARETYPEID;
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = MOV.MEMBE_COMPANYRID.clip();
    // The && stops at the first failed lookup, so MEMBERS is not read when SHARETYPES fails.
    ok = related(SHARETYPES, SHA.SHARETYOEIDKEY) && related(MEMBERS, MEM.MEMBERCOMPANYIDKEY);
    if (!ok) break;
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    COMPANY.clear();
    COM.COMPANYID = MEM.COMPANYID;
    ok = related(PERSON, PER.BYPERSONID) && related(COMPANY, COMPANY_RECORD::COMPANYIDKEY);
    if (!ok) break;
    if (!balances.qualifies(MOV.MEMBE_COMPANYRID.view(), MOV.SHARETYPEID)) continue;

    ARTMP.clear();
    ART.MEMBER_NAME = sortName(PER.SURNAME.view(), PER.FORENAMES.view());
    ART.CONAME = COM.NAME.clip();
    ART.CONUMBER = COM.REGNO.clip();
    ART.COMPANYID = MOV.COMPANYID;
    ART.MEMBE_COMPANYRID = MOV.MEMBE_COMPANYRID.clip();
    ART.MEMBERID = MEM.MEMBERID.clip();
    ART.SHARE_DESCR = SHA.DESCRIPTION.clip();
    ART.SHARETYPEID = SHA.SHARETYPEID;
    ART.TRANS_DATE = MOV.DATE;
    ART.NO_SHARES = MOV.NOSHARES.value();
    ART.NARRATIVE = MOV.TYPE.clip();
    // Without addressesListed, the address fields stay blank after ARTMP.clear().
    if (addresses) {
      auto lines = addressRows(PER.ADDRESS1.view(), PER.ADDRESS2.view(), PER.ADDRESS3.view(), PER.ADDRESSTOWN.view(),
                               PER.ADDRESSCOUNTY.view(), PER.ADDRESSPOSTCODE.view(), PER.ADDRESSCOUNTRY.view());
      ART.ADD1 = lines[0];
      ART.ADD2 = lines[1];
      ART.ADD3 = lines[2];
      ART.ADD4 = lines[3];
      ART.ADD5 = lines[4];
    }
    ART.TITLE = PER.TITLE.clip();
    ART.SURNAME = PER.SURNAME.clip();
    ART.FORENAMES = PER.FORENAMES.clip();
    // At this point COMPANY holds the member's company. The long name falls back to COM.NAME when
    // CORRESPADDRESS clips to empty.
    if (!changes) {
      const std::string longName = rt::clip(COM.CORRESPADDRESS.view());
      ARLONGCONAME = longName.empty() ? COM.NAME.clip() : longName;
    }

    RowFacts facts{.movementDate = MOV.DATE, .entered = MEM.DATE_ENTERED, .ceased = MEM.DATE_CEASED,
                   .memberId = MEM.MEMBERID.view(), .memberKey = MOV.MEMBE_COMPANYRID.view()};
    if (changes) {
      facts.changesList = true;
      ARTMP3.clear();
      ART3.MEMBERID = MEM.MEMBERID.clip();
      // A member number found in ARTMP3 means that member has changes. Not found means no changes,
      // and any other code aborts the pass.
      const int got = ARTMP3.get(ART3.MEMBERIDKEY);
      if (got != 0 && got != rt::kRecordNotFound) {
        rt::fileWarning(got, ARTMP3.errorText(), ARTMP3.label());
        ok = false;
        break;
      }
      facts.hasChanges = got == 0;
    }
    // CHECKSIGNIFICANTHOLDINGS is asked only for a non-blank member key. A result of 0 marks the
    // row as not significant.
    if (significant && !rt::clip(MOV.MEMBE_COMPANYRID.view()).empty())
      facts.notSignificant = CHECKSIGNIFICANTHOLDINGS(MOV.MEMBE_COMPANYRID.clip(), 500) == 0;
    if (!rowListed(facts, from, to)) continue;
    if (ARTMP.add() != 0) {
      rt::fileWarning(ARTMP.errorCode(), ARTMP.errorText(), ARTMP.label());
      ok = false;
    }
  }
  // The read error is reported only when no earlier failure has already been warned about, so each
  // failure gives one warning.
  if (ok && rc != 0 && rc != rt::kRecordNotAvailable) {
    rt::fileWarning(rc, MOVEMENTS.errorText(), MOVEMENTS.label());
    ok = false;
  }
  if (!ok) {
    discardRows(ARTMP);
    return failed();
  }
  // The rows are made final before COMPANY is put back to the company COID.
  ARTMP.flush();
  fetchCompany(coid);
  // any answers 1 even when rowListed left ARTMP with no rows.
  GLOBALRESPONSE = any ? 1 : 2;
  return true;
}

}  // namespace

bool EXTRACT_363() { return listExtract(false); }

bool EXTRACT_363_CHANGES() { return listExtract(true); }

bool EXTRACT_363_MEMBERSWITHCHANGES() {
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  const int32_t coid = companyId();
  const int32_t from = FROM_DATE, to = TO_DATE;
  // ARTMP3 is emptied before it is opened deny-write. On failure this function does not reload
  // COMPANY.
  if (!emptyWorkTable(ARTMP3)) {
    GLOBALRESPONSE = 2;
    return false;
  }
  rt::TableUse useChanges(ARTMP3, rt::AccessMode::ReadWriteDenyWrite), useMembers(MEMBERS),
      useMovements(MOVEMENTS), usePerson(PERSON);
  // With a figure of 0, the window shows no percentages.
  Progress progress("Checking members with movements", 0);
  bool ok = true, any = false;
  auto addMember = [&] {
    // Blank member numbers are skipped. kDuplicateKey is accepted, so a member with several
    // movements, or one also entered in the period, appears once.
    if (MEM.MEMBERID.blank()) return;
    ARTMP3.clear();
    ART3.MEMBERID = MEM.MEMBERID.clip();
    const int rc = ARTMP3.add();
    if (rc != 0 && rc != rt::kDuplicateKey) {
      rt::fileWarning(rc, ARTMP3.errorText(), ARTMP3.label());
      ok = false;
    }
  };

  MOVEMENTS.clear();
  MOV.COMPANYID = coid;
  int rc = MOVEMENTS.setAt(MOV.COMPANYMEMBERKEY);
  while (rc == 0 && ok) {
    rc = MOVEMENTS.next();
    if (rc != 0 || MOV.COMPANYID != coid) break;
    progress.fetchedOne();
    // Unlike listExtract, any counts every movement of the company, including unregistered ones
    // and those outside the period.
    any = true;
    // Both ends of the period are inclusive.
    if (MOV.DATE < from || MOV.DATE > to || MOV.MEMBE_COMPANYRID.blank() || MOV.UNREGISTERED != 0) continue;
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = MOV.MEMBE_COMPANYRID.clip();
    // A member that is not found leaves MEMBERID blank, so addMember adds nothing for it.
    if (!related(MEMBERS, MEM.MEMBERCOMPANYIDKEY)) {
      ok = false;
      break;
    }
    addMember();
  }
  if (ok && rc != 0 && rc != rt::kRecordNotAvailable) {
    rt::fileWarning(rc, MOVEMENTS.errorText(), MOVEMENTS.label());
    ok = false;
  }
  // Members entered in the period count as members with changes.
  if (ok) {
    MEMBERS.clear();
    MEM.COMPANYID = coid;
    // This second scan walks the company's members in COMPANYIDKEY order.
    rc = MEMBERS.setAt(MEM.COMPANYIDKEY);
    while (rc == 0 && ok) {
      rc = MEMBERS.next();
      if (rc != 0 || MEM.COMPANYID != coid) break;
      if (MEM.DATE_ENTERED >= from && MEM.DATE_ENTERED <= to) addMember();
    }
    if (ok && rc != 0 && rc != rt::kRecordNotAvailable) {
      rt::fileWarning(rc, MEMBERS.errorText(), MEMBERS.label());
      ok = false;
    }
  }
  if (!ok) {
    discardRows(ARTMP3);
    GLOBALRESPONSE = 2;
    return false;
  }
  GLOBALRESPONSE = any ? 1 : 2;
  return true;
}

namespace {
// The registered wrappers discard the bool result, so callers read GLOBALRESPONSE and the work
// tables instead.
ProcedureRegistration registerExtract("EXTRACT_363", [](const rt::ThreadParameters&) { EXTRACT_363(); });
ProcedureRegistration registerWithChanges("EXTRACT_363_MEMBERSWITHCHANGES",
                                          [](const rt::ThreadParameters&) { EXTRACT_363_MEMBERSWITHCHANGES(); });
ProcedureRegistration registerExtractChanges("EXTRACT_363_CHANGES",
                                      [](const rt::ThreadParameters&) { EXTRACT_363_CHANGES(); });
}  // namespace

}  // namespace tq
