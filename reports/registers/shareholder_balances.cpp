/*
 * Prints section 7: each member's holding in each share class of the current company up to
 * TO_DATE, grouped by class with a class total. Movements are read along the company-member key,
 * and movementJoin supplies the MEM, PER and SHA fields used, before the filter picks which
 * movements count. printRecord finds breaks by comparing each movement's class and member with the
 * previous one. It closes the previous member line and class before opening the new ones, and
 * afterLast closes the last group. MOVEMENTS.stream() is called before the run and flush() after
 * it.
 */
#include "reports/registers/shareholder_balances.h"

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "reports/office/layout_parts.h"
#include "reports/registers/certificate_log.h"
#include "reports/registers/movement_join.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/register_parts.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace registers {

// A blank joined name gives a blank result, which keeps the member line to one row; otherwise
// holderName's text is prefixed with "& ".
std::string secondHolder(std::string_view title, std::string_view forenames, std::string_view surname) {
  std::string joined = holderName(title, forenames, surname);
  return joined.empty() ? std::string() : "& " + joined;
}

}  // namespace registers

void PRINT_SHAREHOLDER_BALANCES() {
  namespace rr = rt::report;
  using namespace office::layout;
  using namespace registers;
  // NO_DATA and SNO are set before the switch check, so a switched-off section still leaves them
  // set for this part.
  if (!startPart("Print_shareholder_balances.pdf")) return partSwitchedOff();
  NO_DATA = 1;
  SNO = sectionPrefix(7, PRINT_PAGENUMBERS == 1);
  if (REGISTER_PRINT_7 != 1) return partSwitchedOff();
  rt::TableUse movements(MOVEMENTS), types(SHARETYPES), companies(COMPANY), members(MEMBERS), persons(PERSON);
  const int32_t coid = static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64());

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(10);
  report.bodyX = 510;
  report.bodyY = 1385;
  report.bodyH = 9573;
  std::string name = ARLONGCONAME.clip(), number = COMP_NUMBER.clip(), prefix = SNO.clip();
  std::string description, folio, combined, holding, total;
  rr::Band& h = report.pageHeader;
  h.x = 500, h.y = 500, h.h = 896;
  h.add(office::layout::block(&name, 52, 177, 3479, 170, arial(10, BOLD)));
  h.add(field(&number, 52, 354, 3400, 160, arial(8, BOLD)));
  h.add(label("List of Members (including shareholdings)", 3854, 167, 3450, 220, arial(12, BOLD)));
  h.add(rule(0, 542, 7344));
  const rr::Control* longName = &h.controls.front();
  report.pageFooter.x = 510, report.pageFooter.y = 10979;
  sectionFooter(report.pageFooter, 7365, &prefix);

  rr::Band classHead{rr::BandKind::GroupHeader}, memberLine{rr::BandKind::GroupFooter},
      classFoot{rr::BandKind::GroupFooter};
  classHead.h = 406;
  classHead.add(field(&description, 42, 10, 3844, 180, arial(10, BOLD | 8192)));
  classHead.add(label("Shareholding as at", 5927, 10, 1400, 180, arial(10, BOLD)));
  classHead.add(computed([] { return rt::format(TO_DATE, "@d6"); }, 6448, 188, 900, 180, arial(10, BOLD)));
  classHead.add(label("Folio", 42, 188, 600, 180, arial(10, BOLD)));
  classHead.add(label("Member Name", 813, 188, 1500, 180, arial(10, BOLD)));
  memberLine.h = 230;
  memberLine.add(field(&folio, 42, 21, 677, 180, arial(10)));
  memberLine.add(office::layout::block(&combined, 813, 21, 4979, 180, arial(10)));
  memberLine.add(field(&holding, 5875, 21, 1313, 180, arial(10), rr::Align::Right));
  classFoot.h = 402;
  classFoot.add(rule(6302, 52, 906));
  classFoot.add(field(&total, 5708, 115, 1479, 180, arial(10, BOLD), rr::Align::Right));
  classFoot.add(rule(6302, 354, 906));

  // By class and member within the company (the order of the dates does not
  // change a sum).
  KeyRangeSource source(
      MOVEMENTS, MOV.COMPANYMEMBERKEY, "Movements", [coid] { MOV.COMPANYID = coid; },
      [coid] { return MOV.COMPANYID == coid; });
  rr::View view(source);
  view.addJoin(movementJoin());
  // The part writes no data file: 25 movements and what they join read in one read of the files.
  view.holdReadsAcross(25);
  // A movement counts only if it is dated on or before TO_DATE, is registered, and has a member
  // company id. Its member must not have ceased, must have ceased after TO_DATE, or M_FLAG must be
  // 1. For example, a member who ceased before TO_DATE is left out entirely when M_FLAG is 0.
  view.setFilter([coid] {
    return REGISTER_PRINT_7 == 1 && MOV.COMPANYID == coid && !MEM.MEMBER_COMPANYID.blank() && MOV.DATE <= TO_DATE &&
           (MEM.DATE_CEASED == 0 || MEM.DATE_CEASED > TO_DATE || M_FLAG == 1) && MOV.UNREGISTERED == 0;
  });
  // `started` marks that a record has been seen; lastClass and lastMember hold the previous
  // movement's key for break detection.
  bool started = false;
  int32_t lastClass = 0;
  std::string lastMember;
  rt::Decimal memberSum, classSum;
  // The member line shows the member whose movements it closes.
  std::string nextFolio, nextCombined;
  // folio and combined still hold the member being closed, because printRecord calls this before
  // it overwrites them for the next member.
  auto closeMember = [&](rr::Report& r) {
    holding = numberText(memberSum, "@n-17");
    r.print(memberLine);
  };
  PartRun run(report, view, "List of Members (inc. holdings)", 2, 25);
  run.frame.longName = longName;
  run.frame.printRecord = [&](rr::Report& r) {
    // A new class always starts a new member, and members compare case-insensitively. For example,
    // movements (class 1, A, 100), (1, a, 50), (1, B, 20), (2, A, 10) print A 150 at B; then B 20,
    // a class total of 170 and the class 2 header at the fourth movement; afterLast prints A 10
    // and a total of 10.
    const bool newClass = !started || MOV.SHARETYPEID != lastClass;
    const bool newMember = newClass || rt::upper(MOV.MEMBE_COMPANYRID.clip()) != rt::upper(lastMember);
    if (started && newMember) closeMember(r);
    if (started && newClass) {
      total = numberText(classSum, "@n-17");
      r.print(classFoot);
    }
    if (newClass) {
      classSum = rt::Decimal();
      description = SHA.DESCRIPTION.clip();
      r.print(classHead);
    }
    if (newMember) {
      memberSum = rt::Decimal();
      // Also left in STOCK_FROM_NAME2 as a global for the member being started.
      std::string second = secondHolder(MEM.USER_1.clip(), MEM.USER_2.clip(), MEM.USER_3.clip());
      STOCK_FROM_NAME2 = second;
      folio = MEM.MEMBERID.clip();
      combined = rt::clip(PER.FORENAMES.clip() + " " + PER.SURNAME.clip());
      // Drops the leading space an empty forename leaves, so "" and "Smith" give "Smith". A second
      // holder goes on its own row, indented by three spaces.
      if (combined.find_first_not_of(' ') != std::string::npos) combined = combined.substr(combined.find_first_not_of(' '));
      if (!second.empty()) combined += "\r\n   " + second;
    }
    started = true;
    lastClass = MOV.SHARETYPEID;
    lastMember = MOV.MEMBE_COMPANYRID.clip();
    memberSum += MOV.NOSHARES.value();
    classSum += MOV.NOSHARES.value();
    NO_DATA = 0;
  };
  // With no movements, nothing is printed at all, not even a class header, and NO_DATA stays 1.
  run.frame.afterLast = [&](rr::Report& r) {
    if (!started) return;
    closeMember(r);
    total = numberText(classSum, "@n-17");
    r.print(classFoot);
  };
  MOVEMENTS.stream();
  run.run();
  MOVEMENTS.flush();
}

namespace {
// The run calls this procedure for section 7 unless the company type has no holdings, in which
// case it calls sectionSevenProcedure's other name.
ProcedureRegistration registerShareholderBalances("PRINT_SHAREHOLDER_BALANCES",
                                  [](const rt::ThreadParameters&) { PRINT_SHAREHOLDER_BALANCES(); });
}  // namespace

}  // namespace tq
