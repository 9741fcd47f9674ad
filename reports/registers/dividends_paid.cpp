/*
 * Prints section 9 of the combined register: each dividend of the current company dated from
 * FROM_DATE to TO_DATE, with the number of shares that ranked for it. A key-range view over
 * DIVIDENDS is filtered by company, period and ranking. The filter calls rankShares, which sums
 * the movements of the dividend's share type that ranksForDividend accepts. printRecord then adds
 * that sum to a pending entry. Runs of consecutive identical dividends merge into one entry,
 * printed when the key changes and once more after the last record.
 */
#include "reports/registers/dividends_paid.h"

#include <string>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "reports/office/layout_parts.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/register_parts.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace registers {

// A movement ranks when it is registered and dated on or before the registered date, and its
// member does not waive and has not ceased by then (0 means never ceased). Example: registered
// 80000, movement dated 79990, member ceased 80000: the ceased date is not later than the
// registered date, so the movement does not rank.
bool ranksForDividend(int32_t movementDate, bool unregistered, int32_t memberCeased, bool memberWaives,
                      int32_t registered) {
  return !unregistered && movementDate <= registered && (memberCeased == 0 || memberCeased > registered) &&
         !memberWaives;
}

}  // namespace registers

void PRINT_DIVI_HISTORY_COMPANY_2() {
  namespace rr = rt::report;
  using namespace office::layout;
  using namespace registers;
  if (REGISTER_PRINT_9 != 1) {
    partPath("Print_divi_history_company_2.pdf");  // no file of an earlier run may stay for the join
    return partSwitchedOff();
  }
  if (!startPart("Print_divi_history_company_2.pdf")) return partSwitchedOff();
  DIVIDATE_FROM = FROM_DATE;
  DIVIDATE_TO = TO_DATE;
  std::string titleText =
      "For the Period " + rt::format(DIVIDATE_FROM, "@d6") + " to " + rt::format(DIVIDATE_TO, "@d6");
  SNO = sectionPrefix(9, PRINT_PAGENUMBERS == 1);
  NO_DATA = 1;
  rt::TableUse dividends(DIVIDENDS), types(SHARETYPES), companies(COMPANY), movements(MOVEMENTS), members(MEMBERS);
  const int32_t coid = static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64());
  COMPANY.clear();
  COM.COMPANYID = coid;
  if (COMPANY.get(COM.COMPANYIDKEY) == 0) COMP_NUMBER = "Company Reg. No. " + COM.REGNO.clip();

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(10);
  report.bodyX = 500;
  report.bodyY = 1927;
  report.bodyH = 9042;
  std::string name = ARLONGCONAME.clip(), number = COMP_NUMBER.clip(), prefix = SNO.clip();
  rr::Band& h = report.pageHeader;
  h.x = 500, h.y = 490, h.h = 1400;
  h.add(office::layout::block(&name, 52, 177, 3700, 170, arial(10, BOLD)));
  h.add(label("List of Dividends Paid for all Shareholders", 3906, 167, 3438, 220, arial(12, BOLD)));
  h.add(field(&number, 52, 354, 2200, 160, arial(8, BOLD)));
  h.add(field(&titleText, 2292, 354, 5000, 180, arial(10), rr::Align::Right));
  h.add(rule(0, 600, 7344));
  auto col = [&](const char* t, double x) { h.add(label(t, x, 1150, 2800, 170, arial(8, BOLD))); };
  col("Date Paid", 115);
  col("Date Reg'd", 729);
  col("Class of Shares / Description of Dividend", 1427);
  col("No. Shares", 5302);
  col("Rate per Share", 6385);
  const rr::Control* longName = &h.controls.front();
  report.pageFooter.x = 500, report.pageFooter.y = 10979;
  sectionFooter(report.pageFooter, 7344, &prefix);

  struct Entry {
    std::string paid, registered, type, description, shares, rate;
  } entry;
  rr::Band line{rr::BandKind::GroupFooter};
  line.h = 460;
  line.add(field(&entry.paid, 21, 21, 650, 180, arial(10)));
  line.add(field(&entry.registered, 688, 21, 700, 180, arial(10)));
  line.add(field(&entry.type, 1396, 21, 3200, 180, arial(10, BOLD)));
  line.add(office::layout::block(&entry.description, 1396, 230, 3115, 180, arial(10)));
  line.add(field(&entry.shares, 4635, 230, 1300, 180, arial(10), rr::Align::Right));
  line.add(field(&entry.rate, 6021, 230, 1300, 180, arial(10), rr::Align::Right));

  // The shares that rank for the dividend in the buffer, and whether any movement did.
  rt::Decimal ranking;
  bool anyRow = false;
  // Recomputes ranking and anyRow for the dividend in the DIV buffer. It positions MOVEMENTS at
  // the first movement of that share type and reads forward until the type changes, looking up
  // each movement's member. A member that cannot be found leaves MEMBERS cleared, so its ceased
  // date and waive flag come from the cleared buffer.
  auto rankShares = [&] {
    ranking = rt::Decimal();
    anyRow = false;
    const int32_t type = DIV.SHARETYPEID, registered = DIV.REGISTERED_DATE;
    MOVEMENTS.clear();
    MOV.SHARETYPEID = type;
    // No movement of this type at all: ranking stays zero and anyRow false, so the filter drops
    // the dividend.
    if (MOVEMENTS.setAt(MOV.SHARETYPEKEY) != 0) return;
    while (MOVEMENTS.next() == 0 && MOV.SHARETYPEID == type) {
      MEMBERS.clear();
      MEM.MEMBER_COMPANYID = MOV.MEMBE_COMPANYRID.clip();
      if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
      if (!ranksForDividend(MOV.DATE, MOV.UNREGISTERED != 0, MEM.DATE_CEASED, MEM.N_1 == 1, registered)) continue;
      ranking += MOV.NOSHARES.value();
      anyRow = true;
    }
  };
  KeyRangeSource source(
      DIVIDENDS, DIV.COIDKEY, "Dividends", [coid] { DIV.COID = coid; }, [coid] { return DIV.COID == coid; });
  rr::View view(source);
  view.setFilter([&, coid] {
    if (DIV.COID != coid || REGISTER_PRINT_9 != 1 || DIV.DATE < DIVIDATE_FROM || DIV.DATE > DIVIDATE_TO) return false;
    rankShares();
    return anyRow;
  });
  // Consecutive dividends that agree in every field print as one entry.
  std::string pendingKey;
  rt::Decimal pendingShares;
  bool pending = false;
  // Prints the pending entry with its accumulated shares; with nothing pending it prints nothing.
  auto flush = [&](rr::Report& r) {
    if (!pending) return;
    entry.shares = numberText(pendingShares, "@n-22");
    r.print(line);
    pending = false;
  };
  PartRun run(report, view, "", 500, 25);
  run.frame.longName = longName;
  run.frame.printRecord = [&](rr::Report& r) {
    // The merge key joins every dividend field with '|', so two dividends that differ only in
    // ranking shares fall together. Example: two consecutive rows alike but ranking 100 and 50
    // shares print one entry of 150.
    std::string key = std::to_string(DIV.COID) + "|" + std::to_string(DIV.SHARETYPEID) + "|" + std::to_string(DIV.DATE) +
                      "|" + DIV.RATE.value().toString() + "|" + DIV.TAXRATE.value().toString() + "|" +
                      std::to_string(DIV.REGISTERED_DATE) + "|" + DIV.DESCRIPTION.clip() + "|" + DIV.SIGNED_BY.clip() +
                      "|" + DIV.NARRATIVE.str();
    if (pending && key != pendingKey) flush(r);
    if (!pending) {
      pendingKey = key;
      pendingShares = rt::Decimal();
      SHARETYPES.clear();
      SHA.SHARETYPEID = DIV.SHARETYPEID;
      // An unknown share type leaves SHARETYPES cleared, and the class line takes the cleared
      // description.
      if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
      entry = {rt::format(DIV.DATE, "@d06"), rt::format(DIV.REGISTERED_DATE, "@d06"), SHA.DESCRIPTION.clip(),
               DIV.DESCRIPTION.clip(), "", numberText(DIV.RATE.value(), "@N19.8")};
      pending = true;
    }
    // ranking is the value the filter computed for this same dividend, so this relies on each
    // record being filtered immediately before it is printed.
    pendingShares += ranking;
    NO_DATA = 0;
  };
  // The last pending entry is printed here, since no later key change will flush it.
  run.frame.afterLast = flush;
  DIVIDENDS.stream();
  run.run();
  DIVIDENDS.flush();
}

namespace {
ProcedureRegistration regDividends("PRINT_DIVI_HISTORY_COMPANY_2",
                                   [](const rt::ThreadParameters&) { PRINT_DIVI_HISTORY_COMPANY_2(); });
}  // namespace

}  // namespace tq
