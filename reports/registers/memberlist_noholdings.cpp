/*
 * Prints section 7 of the combined register: for the current company, one line per member who has
 * not ceased by the report date, or every member when M_FLAG is 1. Each line shows the folio, the
 * member's name with any second named holder, and "Designated" for a designated member of an LLP.
 * A KeyRangeSource walks MEMBERS for the company, and the view's join reads the member's COMPANY
 * and PERSON records. The filter then picks the members, and PartRun prints each one through
 * printRecord. The detail band's controls point at the local strings `combined` and `designated`,
 * so printRecord must fill both before it prints the band.
 */
#include "reports/registers/memberlist_noholdings.h"

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "reports/office/layout_parts.h"
#include "reports/registers/company_people.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/register_parts.h"
#include "reports/registers/shareholder_balances.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace registers {

// Each part is clipped, joined with one blank and clipped again, and leading blanks are then cut.
// For example, forenames "" and surname "Lee" give " Lee", which becomes "Lee".
std::string memberCombinedName(std::string_view forenames, std::string_view surname, std::string_view second) {
  std::string name = rt::clip(rt::clip(forenames) + " " + rt::clip(surname));
  const size_t first = name.find_first_not_of(' ');
  // All-blank names leave no non-blank character (npos), so the result is empty rather than a
  // failed substr.
  name = first == std::string::npos ? std::string() : name.substr(first);
  // The second holder goes on its own line after CR LF and three blanks, exactly as passed in.
  if (!second.empty()) name += "\r\n   " + std::string(second);
  // The 400-character cap counts the second line and the line break as well.
  return name.substr(0, 400);
}

// Only a company type that reads exactly "LLP" after clipping can give "Designated"; every other
// type is blank whatever the flag.
std::string designatedText(std::string_view companyType, bool designated) {
  return rt::clip(companyType) == "LLP" && designated ? "Designated" : "";
}

}  // namespace registers

void PRINT_MEMBERLIST_NOHOLDINGS() {
  namespace rr = rt::report;
  using namespace office::layout;
  using namespace registers;
  if (!startPart("Print_shareholder_balances.pdf")) return partSwitchedOff();
  // NO_DATA stays 1 until printRecord prints a member.
  NO_DATA = 1;
  SNO = sectionPrefix(7, PRINT_PAGENUMBERS == 1);
  if (REGISTER_PRINT_7 != 1) return partSwitchedOff();
  rt::TableUse members(MEMBERS), companies(COMPANY), persons(PERSON);
  const int32_t coid = currentCompany(), toDate = TO_DATE;
  const bool all = M_FLAG == 1;

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(10);
  report.bodyX = 510;
  report.bodyY = 1531;
  report.bodyH = 9427;
  std::string name = ARLONGCONAME.clip(), number = COMP_NUMBER.clip(), prefix = SNO.clip(), combined, designated;
  rr::Band& h = report.pageHeader;
  h.x = 500, h.y = 500, h.h = 1010;
  h.add(office::layout::block(&name, 52, 177, 3479, 170, arial(10, BOLD)));
  const rr::Control* longName = &h.controls.back();
  h.add(field(&number, 52, 354, 3400, 150, arial(8, BOLD)));
  h.add(label("List of Members", 5927, 167, 1400, 220, arial(12, BOLD)));
  h.add(rule(0, 542, 7344));
  h.add(label("Folio", 63, 823, 700, 170, arial(10, BOLD)));
  h.add(label("Member Name", 833, 823, 2000, 170, arial(10, BOLD)));
  report.pageFooter.x = 510, report.pageFooter.y = 10979;
  sectionFooter(report.pageFooter, 7365, &prefix);

  rr::Band line{rr::BandKind::Detail};
  line.h = 188;
  // The folio is read from the MEMBERS buffer each time the band prints, so it needs no local
  // copy.
  line.add(computed([] { return MEM.MEMBERID.clip(); }, 52, 21, 677, 170, arial(10)));
  line.add(office::layout::block(&combined, 823, 21, 5281, 170, arial(10)));
  line.add(field(&designated, 6177, 21, 1000, 170, arial(10, 400 | 4096)));

  // The source seeds COMPANYID with the current company and stops at the first record of another
  // company.
  KeyRangeSource source(
      MEMBERS, MEM.COMPANYMEMBERID, "Members", [coid] { MEM.COMPANYID = coid; },
      [coid] { return MEM.COMPANYID == coid; });
  rr::View view(source);
  view.addJoin([] {
    COMPANY.clear();
    COM.COMPANYID = MEM.COMPANYID;
    // When a read fails the buffer is cleared, so a line prints blanks rather than the previous
    // member's company or person.
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
  });
  view.setFilter([=] {
    // A member is kept while not ceased (0), if it ceased after the report date, or regardless of
    // that date when `all` is set.
    return MEM.COMPANYID == coid && (MEM.DATE_CEASED == 0 || MEM.DATE_CEASED > toDate || all);
  });
  PartRun run(report, view, "List of Members (inc. holdings)", 2, 25);
  run.frame.longName = longName;
  run.frame.printRecord = [&](rr::Report& r) {
    std::string second = secondHolder(MEM.USER_1.clip(), MEM.USER_2.clip(), MEM.USER_3.clip());
    // The second holder is also published in STOCK_FROM_NAME2 before the line prints.
    STOCK_FROM_NAME2 = second;
    combined = memberCombinedName(PER.FORENAMES.clip(), PER.SURNAME.clip(), second);
    designated = designatedText(COM.TYPECOMPANY.clip(), MEM.LLP_DESIGNATEDMEMBER == 1);
    r.print(line);
    NO_DATA = 0;
  };
  MEMBERS.stream();
  run.run();
  MEMBERS.flush();
}

namespace {
// Registers the section under its procedure identifier so the register run can call it by that
// identifier.
ProcedureRegistration regNoHoldings(proc::PRINT_MEMBERLIST_NOHOLDINGS,
                                    [](const rt::ThreadParameters&) { PRINT_MEMBERLIST_NOHOLDINGS(); });
}  // namespace

}  // namespace tq
