/*
 * Builds the significant-shareholdings work tables for one company and prints them.
 * POPULATESIGNIFICANTHOLDINGS reads the company's registered movements up to the to date into
 * plain HoldingMovement values and hands them to registers::computeHoldings. It then writes one
 * SHARETYPEISSUED record per class and one SHAREMEMHOLDING record per class and member, filled out
 * with names from SHARETYPES, MEMBERS and PERSON. PRINT_SIGNIFICANTMEMBERS reads SHAREMEMHOLDING
 * in filed-as and class order through an office report, so it runs after the populate call while
 * those work tables are still held open. Both can also be started by name through the
 * registrations at the end.
 */
#include "reports/registers/significant_holdings.h"

#include <sstream>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharememholding.h"
#include "dictionary/tables/member/sharetypeissued.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "functions/company_list/RESETSIGNIFICANTHOLDINGS.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/registers/pass_progress.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/significant_holdings_rules.h"
#include "reports/registers/workstation_lock.h"
#include "runtime/core/decimal.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"

namespace tq {

void POPULATESIGNIFICANTHOLDINGS(std::string_view companyId, int32_t fromDate, int32_t toDate, int32_t threshold) {
  // GLOBALRESPONSE starts at 2 and becomes 1 only on the last line, so every early return
  // (inverted period, no counted movement) reports 2.
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 2;
  rt::TableUse members(MEMBERS), movements(MOVEMENTS), persons(PERSON), types(SHARETYPES), holdings(SHAREMEMHOLDING),
      issued(SHARETYPEISSUED);
  // The work tables are emptied before the period is checked, so an inverted period leaves them
  // empty rather than holding the previous run's rows.
  RESETSIGNIFICANTHOLDINGS();
  if (toDate < fromDate) return;
  // The company id arrives as text and is parsed as a decimal, then truncated to the integer that
  // MOV.COMPANYID holds.
  const int32_t coid = static_cast<int32_t>(rt::Decimal::fromText(rt::clip(companyId)).toInt64());

  // The company's registered movements up to the to date, in register order.
  registers::PassProgress progress("Checking Significant Shareholdings...", 100);
  std::vector<registers::HoldingMovement> list;
  MOVEMENTS.clear();
  MOV.COMPANYID = coid;
  // Positions at the company's first movement on the company/date key; the loop then stops at the
  // first record of another company or dated after toDate, which relies on that key order. If
  // positioning fails, the list stays empty and nothing is counted.
  if (MOVEMENTS.setAt(MOV.COIDDATETFFOLIOKEY) == 0) {
    MOVEMENTS.stream();
    for (;;) {
      int rc = MOVEMENTS.next();
      progress.read();
      if (rc != 0) {
        // End of file (kRecordNotAvailable) ends the scan quietly; any other read error is shown,
        // and the movements gathered so far are still used.
        if (rc != rt::kRecordNotAvailable)
          rt::message("Error: (" + MOVEMENTS.errorText() + " (" + std::to_string(rc) +
                          ")) attempting to access a record from the Movements file.  Returning to previous window.",
                      "Record Retrieval Error", rt::Icon::Exclamation);
        break;
      }
      if (MOV.COMPANYID != coid || MOV.DATE > toDate) break;
      // Unregistered movements are skipped here, so every HoldingMovement passed on carries
      // unregistered false.
      if (MOV.UNREGISTERED != 0) continue;
      list.push_back({MOV.DATE, MOV.SHARETYPEID, MOV.MEMBE_COMPANYRID.clip(), MOV.NOSHARES.value().toInt64(), false});
    }
    MOVEMENTS.flush();
  }
  // Movements before fromDate stay in the list because they build the opening holdings and issued
  // totals; computeHoldings uses fromDate only to let dates and maxima fall back before the period
  // starts.
  registers::HoldingsResult result = registers::computeHoldings(list, fromDate, toDate, threshold);
  // With no counted movement, both work tables stay empty and GLOBALRESPONSE stays 2.
  if (result.counted == 0) return;

  // Each class's count is the net total of all its counted movements, that is, the shares in issue
  // after the last one.
  for (const auto& [type, count] : result.issued) {
    SHARETYPEISSUED.clear();
    STI.SHARETYPEID = type;
    STI.ISSUED = rt::Decimal(static_cast<long long>(count));
    SHARETYPEISSUED.add();
  }
  for (const registers::HoldingRow& row : result.rows) {
    SHARETYPES.clear();
    SHA.SHARETYPEID = row.shareTypeId;
    // A missing class, member or person clears its buffer, so the row is written with blank names
    // instead of the previous row's.
    if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = row.member;
    if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    // A person id of 0 counts as no person, and no lookup is made.
    if (MEM.PERSONID == 0 || PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    SHAREMEMHOLDING.clear();
    SMH.SHARETYPEID = row.shareTypeId;
    SMH.SHARETYPEDESCRIPTION = SHA.DESCRIPTION.clip();
    SMH.MEMBER_COMPANYID = row.member;
    SMH.MEMBERFILEDAS = PER.FILEDAS.clip();
    SMH.MEMBERSURNAME = PER.SURNAME.clip();
    SMH.MEMBERFORENAMES = PER.FORENAMES.clip();
    SMH.MEMBERID = MEM.MEMBERID.clip();
    SMH.FORCESIGNIFICANTSHAREHOLDER = MEM.FORCESIGNIFICANTSHAREHOLDER;
    // holding is the closing balance after the last counted movement; significantOn 0 means the
    // threshold was not reached in, or held into, the period.
    SMH.HOLDING = rt::Decimal(static_cast<long long>(row.holding));
    SMH.SIGHOLDINGREACHEDON = row.significantOn;
    SMH.MAXHOLDINGPERCENT = row.maxPercent;
    SMH.MAXHOLDINGREACHEDON = row.maxOn;
    SHAREMEMHOLDING.add();
  }
  GLOBALRESPONSE = 1;
}

void PRINT_SIGNIFICANTMEMBERS(uint8_t includeNonSignificant) {
  namespace rr = rt::report;
  using namespace office::layout;
  // NO_DATA stays 1 until printRecord prints a line, which marks whether anything was printed.
  NO_DATA = 1;
  PDF_LONGDESCRIPTION = "Significant Shareholders";
  PDF_SETTEMPFILENAME("Significant Shareholders");
  FOOTER_TEXT = footerText(PRINT_FOOTER == 1);
  // TEMPSTRING is inserted as ready-made text; this function does not format the threshold itself.
  std::string message = "Shareholders who held at least " + TEMPSTRING.clip() +
                        " of the issued shares of any class at any time during the period " +
                        rt::format(FROMDATE, "@d06b") + " to " + rt::format(TODATE, "@d06b");
  if (includeNonSignificant != 0) message += " (including non-significant shareholders)";
  const int32_t coid = static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64());
  rt::TableUse holdings(SHAREMEMHOLDING);

  rr::Report report;
  report.paperCode = 9;
  report.landscape = true;
  report.font = arial(10);
  report.bodyX = 375;
  report.bodyY = 1427;
  report.bodyH = 6021;
  std::string name = ARLONGCONAME.clip(), number = COMP_NUMBER.clip();
  rr::Band& h = report.pageHeader;
  h.x = 375, h.y = 300, h.h = 1100;
  h.add(label("Significant Shareholders", 8948, 42, 2050, 220, arial(12, BOLD)));
  h.add(field(&name, 83, 42, 5200, 200, arial(10, BOLD)));
  h.add(field(&number, 83, 229, 5200, 200, arial(10)));
  h.add(block(&message, 5365, 300, 5635, 400, arial(10, BOLD)));
  h.add(rule(0, 760, 11000));
  auto col = [&](const char* t, double x, double y) { h.add(label(t, x, y, 1400, 150, arial(8, BOLD))); };
  col("Surname", 94, 900);
  col("Forenames", 2344, 900);
  col("Folio", 4635, 900);
  col("Share Type", 5396, 900);
  // This caption sits higher than the others so "Reached On" fits on the line below it.
  col("Significant Holding", 7781, 800);
  col("Reached On", 7969, 930);
  col("Max. %", 9156, 900);
  col("Max. % Reached On", 9750, 900);
  rr::Band& f = report.pageFooter;
  f.x = 375, f.y = 7550, f.h = 250;
  f.add(rule(0, 0, 11000));
  f.add(computed([] { return VERSION_FOOTER.clip(); }, 10, 52, 2900, 160, arial(8)));
  f.add(computed([] { return FOOTER_TEXT.clip(); }, 3042, 52, 2900, 160, arial(8)));
  f.add(label("* = Member is marked as 'always significant' regardless of calculated holdings", 6031, 52, 4200, 160,
              arial(8)));
  addPageNumber(f, 10200, 52, 800, arial(8));

  // Each computed control reads the SHAREMEMHOLDING buffer when it prints, so the values come from
  // the record the view has just read.
  rr::Band line{rr::BandKind::Detail};
  line.h = 200;
  line.add(computed([] { return SMH.MEMBERSURNAME.clip(); }, 10, 10, 2200, 160, arial(8)));
  line.add(computed([] { return SMH.MEMBERFORENAMES.clip(); }, 2260, 10, 2250, 160, arial(8)));
  line.add(computed([] { return SMH.MEMBERID.clip(); }, 4552, 10, 750, 160, arial(8)));
  line.add(computed([] { return SMH.SHARETYPEDESCRIPTION.clip(); }, 5313, 10, 2550, 160, arial(8)));
  line.add(computed([] { return rt::format(SMH.SIGHOLDINGREACHEDON, "@d06b"); }, 7917, 10, 690, 160, arial(8)));
  // The asterisk matches the footer legend for members marked as always significant.
  line.add(computed([] { return SMH.FORCESIGNIFICANTSHAREHOLDER != 0 ? "*" : ""; }, 8615, 10, 100, 160,
                    arial(8, BOLD)));
  line.add(computed([] { return registers::numberText(SMH.MAXHOLDINGPERCENT.value(), "@n6.2"); }, 9031, 10, 500,
                    160, arial(8), rr::Align::Right));
  line.add(computed([] { return rt::format(SMH.MAXHOLDINGREACHEDON, "@d06b"); }, 9990, 10, 700, 160, arial(8)));

  office::TableSource source(SHAREMEMHOLDING, SMH.BYMEMBERFILEDASSHARETYPE, "Sharememholding");
  rr::View view(source);
  // Without includeNonSignificant, a row prints only if its holding reached the threshold
  // (significantOn set) or the member is forced significant.
  view.setFilter([includeNonSignificant] {
    return SMH.SIGHOLDINGREACHEDON > 0 || SMH.FORCESIGNIFICANTSHAREHOLDER == 1 || includeNonSignificant != 0;
  });
  office::OfficeFrame run(report, view, "Significant Shareholders", 0, coid);
  run.frame.noDataMessage = true;
  run.frame.noDataIcon = rt::Icon::Information;
  run.frame.printRecord = [&](rr::Report& r) {
    r.print(line);
    NO_DATA = 0;
  };
  run.run();
}

namespace {
ProcedureRegistration regPopulate("POPULATESIGNIFICANTHOLDINGS", [](const rt::ThreadParameters& p) {
  // p2 holds two day numbers separated by whitespace; a bound that cannot be read, and any bound
  // after it, is left at 0.
  std::istringstream period(p.p2);
  long from = 0, to = 0;
  period >> from >> to;
  POPULATESIGNIFICANTHOLDINGS(p.p1, static_cast<int32_t>(from), static_cast<int32_t>(to),
                              static_cast<int32_t>(rt::Decimal::fromText(p.p3).toInt64()));
});
ProcedureRegistration registerSignificantPrint("PRINT_SIGNIFICANTMEMBERS", [](const rt::ThreadParameters& p) {
  // Any p1 that parses to a non-zero decimal becomes 1.
  PRINT_SIGNIFICANTMEMBERS(static_cast<uint8_t>(rt::Decimal::fromText(p.p1).toInt64() != 0));
});
}  // namespace

}  // namespace tq
