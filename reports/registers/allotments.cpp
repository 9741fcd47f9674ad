/*
 * Prints section 6 of the combined register: the company's registered share movements, grouped by
 * share class and, within each class, by movement kind. Each group has a heading and a footer with
 * its total number of shares. Movements are read in key order for the current company, joined to
 * their member, person and share type, and filtered by date range (or all dates when FLAG is 1),
 * by having a member and by being registered. printRecord compares each record with the previous
 * one, prints any closing footers before the new heading, and afterLast closes the groups still
 * open. Band fields point at local strings, so each string is set before its band prints.
 */
#include "reports/registers/allotments.h"

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "reports/office/layout_parts.h"
#include "reports/registers/movement_join.h"
#include "reports/registers/reg_members_rules.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/register_parts.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace registers {

// Kind and description are clipped, and the kind must match one of the five names exactly, case
// included; any other kind gives "Other movements of ...". For example, kind "Transfer" with
// description "Ordinary" gives "Transfers of Ordinary", while "Balance B/Fwd" puts the description
// first: "Ordinary - Balances Brought Forward".
std::string kindHeading(std::string_view kind, std::string_view classDescription) {
  const std::string k = rt::clip(kind), d = rt::clip(classDescription);
  if (k == "Allotment") return "Allotments of " + d;
  if (k == "Transfer") return "Transfers of " + d;
  if (k == "Purchase Own Shares") return "Purchase of own Shares of " + d;
  if (k == "Reorganisation") return "Reorganisation of " + d;
  if (k == "Balance B/Fwd") return d + " - Balances Brought Forward";
  return "Other movements of " + d;
}

}  // namespace registers

void PRINT_LIST_ALLOTMNTS() {
  namespace rr = rt::report;
  using namespace office::layout;
  using namespace registers;
  // When the part's file is switched off, nothing else runs, so SNO and NO_DATA keep their earlier
  // values.
  if (!startPart("Print_list_allotments.pdf")) return partSwitchedOff();
  // Stays 1 unless printRecord prints at least one movement.
  NO_DATA = 1;
  // The directors' all-dates tick is this section's all-dates switch too.
  std::string dateRange = FLAG == 1 ? "For All Entries (regardless of dates)"
                                    : "For the Period " + rt::format(FROM_DATE, "@d6") + " to " +
                                          rt::format(TO_DATE, "@d6");
  // The section prefix is set before the section switch is checked, so SNO holds section 6's
  // prefix even when the section is switched off.
  SNO = sectionPrefix(6, PRINT_PAGENUMBERS == 1);
  if (REGISTER_PRINT_6 != 1) return partSwitchedOff();
  rt::TableUse movements(MOVEMENTS), types(SHARETYPES), members(MEMBERS), persons(PERSON);
  // COID is text; it goes through Decimal and is narrowed to 32 bits, and this one value drives
  // both the key positioning and the filter.
  const int32_t coid = static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64());

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(8);
  report.bodyX = 458;
  report.bodyY = 1948;
  report.bodyH = 9010;
  // The fields below store pointers to these locals and read them when a band prints, so the
  // locals must stay alive until run.run() returns.
  std::string name = ARLONGCONAME.clip(), number = COMP_NUMBER.clip(), prefix = SNO.clip();
  std::string heading, memberName, sub, payable, kindTotal, classTotal, classDescription;
  rr::Band& h = report.pageHeader;
  h.x = 490, h.y = 500, h.h = 1427;
  h.add(office::layout::block(&name, 52, 177, 3479, 170, arial(10, BOLD)));
  h.add(field(&number, 52, 354, 3400, 160, arial(8, BOLD)));
  h.add(label("Register of Allotments and Transfers etc.", 4010, 167, 3300, 220, arial(12, BOLD)));
  h.add(field(&dateRange, 2406, 354, 4823, 180, arial(10), rr::Align::Right));
  h.add(rule(0, 542, 7333));
  auto col = [&](const char* t, double x, double y) { h.add(label(t, x, y, 900, 150, arial(8, BOLD))); };
  col("No. Shares", 1667, 1229);
  col("N u m b e r e d", 2906, 1073);
  col("From", 2729, 1219);
  col("To", 3729, 1219);
  col("Payable", 5031, 1104);
  col("per share", 4969, 1229);
  col("Date", 5969, 1104);
  col("Paid", 5979, 1229);
  col("Amount", 6771, 1104);
  col("Credited", 6729, 1229);
  // The first header control is the company name block; the frame receives this pointer through
  // run.frame.longName.
  const rr::Control* longName = &h.controls.front();
  report.pageFooter.x = 438, report.pageFooter.y = 10948;
  sectionFooter(report.pageFooter, 7344, &prefix);

  rr::Band kindHead{rr::BandKind::GroupHeader}, line{rr::BandKind::Detail}, kindFoot{rr::BandKind::GroupFooter},
      classFoot{rr::BandKind::GroupFooter};
  kindHead.h = 260;
  kindHead.add(field(&heading, 10, 10, 5958, 200, arial(9, BOLD | 8192)));
  line.h = 479;
  // Unlike field(), a computed control calls its lambda at print time, so these read whichever
  // movement record is current when line prints.
  auto at = [&](std::function<std::string()> s, double x, double y, double w, rr::FontSpec f,
                rr::Align a = rr::Align::Left) { line.add(computed(std::move(s), x, y, w, 150, f, a)); };
  at([] { return MOV.ALLOT_TRANSFER_NUMBER.clip(); }, 10, 10, 656, arial(8, BOLD));
  at([] { return rt::format(MOV.DATE, "@d6"); }, 729, 10, 650, arial(8));
  line.add(field(&memberName, 1406, 10, 5800, 150, arial(8)));
  line.add(field(&sub, 21, 156, 1292, 150, arial(8, 4096)));
  at([] { return numberText(MOV.NOSHARES.value(), "@n-17"); }, 1354, 156, 906, arial(8), rr::Align::Right);
  at([] { return numberText(MOV.DISTINCTIVE_NUMBERS_FROM.value(), "@n17b"); }, 2271, 156, 800, arial(8),
     rr::Align::Right);
  at([] { return numberText(MOV.DISTINCTIVE_NUMBERS_TO.value(), "@n17b"); }, 3115, 156, 800, arial(8),
     rr::Align::Right);
  line.add(field(&payable, 4135, 156, 1281, 150, arial(8), rr::Align::Right));
  // A zero paid date prints blank instead of being formatted.
  at([] { return MOV.DATE_PAID == 0 ? std::string() : rt::format(MOV.DATE_PAID, "@d6"); }, 5635, 156, 650, arial(8));
  at([] { return numberText(MOV.AMOUNT_CREDITED.value(), "@n15.2"); }, 6302, 156, 958, arial(8), rr::Align::Right);
  at([] { return MOV.COMMENTS.clip().substr(0, 100); }, 10, 292, 5875, arial(8, 4096));
  at([] { return MOV.PAID_REF.clip(); }, 5917, 302, 1344, arial(8));
  kindFoot.h = 340;
  // Each kind footer ends the page, so every kind group starts on a fresh page; the class footer
  // does the same after its total.
  kindFoot.pageAfter = true;
  kindFoot.add(rule(1438, 31, 813));
  kindFoot.add(field(&kindTotal, 1177, 94, 1083, 160, arial(8, BOLD), rr::Align::Right));
  kindFoot.add(rule(1438, 302, 813));
  classFoot.h = 860;
  classFoot.pageAfter = true;
  classFoot.add(field(&classDescription, 10, 260, 5323, 200, arial(10, BOLD | 8192)));
  classFoot.add(label("Total movements", 10, 646, 1200, 200, arial(10, BOLD)));
  classFoot.add(field(&classTotal, 1177, 646, 1563, 200, arial(10, BOLD), rr::Align::Right));

  // Positions on the company/share-type/date key with COMPANYID set, and stops at the first record
  // of another company. The group breaks in printRecord compare each record only with the previous
  // one, so they rely on this key keeping a share type's movements together.
  KeyRangeSource source(
      MOVEMENTS, MOV.COMPANYSHARETYPEDATE, "Movements", [coid] { MOV.COMPANYID = coid; },
      [coid] { return MOV.COMPANYID == coid; });
  rr::View view(source);
  view.addJoin(movementJoin());
  // The part writes no data file: 25 movements and what they join read in one read of the files.
  view.holdReadsAcross(25);
  // Company and switch are checked again for each record. The member join must have found a
  // member, the date range includes both ends unless FLAG is 1, and unregistered movements are
  // left out.
  view.setFilter([coid] {
    return MOV.COMPANYID == coid && REGISTER_PRINT_6 == 1 && !MEM.MEMBER_COMPANYID.blank() &&
           ((MOV.DATE >= FROM_DATE && MOV.DATE <= TO_DATE) || FLAG == 1) && MOV.UNREGISTERED == 0;
  });
  // started, lastClass and lastKind describe the previous printed movement; the two sums hold the
  // NOSHARES totals of the open kind and class groups.
  bool started = false;
  int32_t lastClass = 0;
  std::string lastKind;
  rt::Decimal kindSum, classSum;
  auto closeKind = [&](rr::Report& r) {
    kindTotal = numberText(kindSum, "@n-17");
    r.print(kindFoot);
  };
  auto closeClass = [&](rr::Report& r) {
    classTotal = numberText(classSum, "@n-17");
    r.print(classFoot);
  };
  PartRun run(report, view, "Allotments and Transfers", 2, 25);
  run.frame.longName = longName;
  run.frame.printRecord = [&](rr::Report& r) {
    // A new class always forces a new kind; kinds are compared upper-cased, so "Transfer" and
    // "TRANSFER" stay in one group.
    const bool newClass = !started || MOV.SHARETYPEID != lastClass;
    const bool newKind = newClass || rt::upper(MOV.TYPE.clip()) != rt::upper(lastKind);
    // The kind is closed before the class, and both footers print before the new heading. Trace:
    // movements (class 1, Allotment, 10), (1, Allotment, 5), (1, Transfer, 3), (2, Allotment, 7).
    // The third record prints a kind total of 15; the fourth prints a kind total of 3 and then a
    // class total of 18; afterLast prints 7 and 7.
    if (started && newKind) closeKind(r);
    if (started && newClass) closeClass(r);
    if (newClass) classSum = rt::Decimal();
    if (newKind) {
      kindSum = rt::Decimal();
      heading = kindHeading(MOV.TYPE.clip(), SHA.DESCRIPTION.clip());
      r.print(kindHead);
    }
    started = true;
    lastClass = MOV.SHARETYPEID;
    lastKind = MOV.TYPE.clip();
    // Set after the footers above have printed, so closeClass always shows the description of the
    // class being closed, not the new one.
    classDescription = SHA.DESCRIPTION.clip();
    memberName = MEM.MEMBERID.clip() + ": " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
    sub = MOV.SUBSCRIBER == 1 ? "Subscriber Share" : "";
    rt::Decimal perShare = MOV.PAYABLE_PER_SHARE.value();
    // The decimal places of the picture come from payablePlaces; for example, a result of 2 gives
    // "@n19.2".
    payable = numberText(perShare, "@n19." + std::to_string(payablePlaces(perShare)));
    r.print(line);
    // The sums grow after the line prints, and the footers read them only at the next break.
    kindSum += MOV.NOSHARES.value();
    classSum += MOV.NOSHARES.value();
    NO_DATA = 0;
  };
  // When no movement has printed, no group is open, so nothing is closed.
  run.frame.afterLast = [&](rr::Report& r) {
    if (!started) return;
    closeKind(r);
    closeClass(r);
  };
  MOVEMENTS.stream();
  run.run();
  MOVEMENTS.flush();
}

namespace {
// Makes the part callable by the name PRINT_LIST_ALLOTMNTS; the thread parameters are ignored.
ProcedureRegistration regAllotments("PRINT_LIST_ALLOTMNTS", [](const rt::ThreadParameters&) { PRINT_LIST_ALLOTMNTS(); });
}  // namespace

}  // namespace tq
