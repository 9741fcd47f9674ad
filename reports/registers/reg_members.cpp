/*
 * Prints section 8, the register of members, for the company whose id is held as text in COID.
 * MEMBERS is read along the company key, and each member's company and person records are joined.
 * Members outside the period are filtered out, and each remaining record goes to a MemberRegister
 * block. NO_DATA is set to 1 at the start and cleared as soon as any block prints, so afterwards
 * it tells whether the part printed anything.
 */
#include "reports/registers/reg_members.h"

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
#include "reports/registers/member_register_block.h"
#include "reports/registers/reg_members_rules.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/register_parts.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace rr = rt::report;

void PRINT_REG_MEMBERS(uint8_t residential) {
  using namespace registers;
  if (!startPart("Print_reg_members.pdf")) return partSwitchedOff();
  NO_DATA = 1;
  // SNO and NO_DATA are assigned before the switch test, so they are set even when section 8 is
  // switched off.
  SNO = sectionPrefix(8, PRINT_PAGENUMBERS == 1);
  if (REGISTER_PRINT_8 != 1) return partSwitchedOff();
  rt::TableUse members(MEMBERS), company(COMPANY), person(PERSON), types(SHARETYPES), movements(MOVEMENTS);
  // The numeric value of the COID text is the company id compared with MEM.COMPANYID.
  const int32_t coid = static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64());

  registers::MemberRegister l(false);
  KeyRangeSource source(
      MEMBERS, MEM.COMPANYMEMBERID, "Members", [coid] { MEM.COMPANYID = coid; },
      [coid] { return MEM.COMPANYID == coid; });
  rr::View view(source);
  // The company is the same for every member: read once while its buffer holds it.
  view.addJoin([companyRead = false]() mutable {
    // The company is read only for the first member or when the member's company differs from the
    // one held. A failed get clears the buffer and leaves companyRead false, so the next member
    // tries again.
    if (!companyRead || COM.COMPANYID != MEM.COMPANYID) {
      COMPANY.clear();
      COM.COMPANYID = MEM.COMPANYID;
      companyRead = COMPANY.get(COM.COMPANYIDKEY) == 0;
      if (!companyRead) COMPANY.clear();
    }
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    // A member without a person record gets a cleared PERSON buffer instead of the previous
    // member's particulars.
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
  });
  view.setFilter([coid] {
    return MEM.COMPANYID == coid && REGISTER_PRINT_8 == 1 &&
           memberInPeriod(MEM.MEMBERID.clip(), MEM.DATE_ENTERED, MEM.DATE_CEASED, FROM_DATE, TO_DATE, M_FLAG == 1);
  });
  // The part writes no data file: 25 members and their holdings read in one read of the files.
  view.holdReadsAcross(25);
  MEMBERS.stream();
  PartRun run(l.report(), view, "Register of Members", 0, 25);
  run.frame.longName = l.longName();
  // Each member block is printed with the residential flag as a bool. Any printed block marks the
  // part as having data.
  run.frame.printRecord = [&](rr::Report& r) {
    l.print(r, residential != 0);
    NO_DATA = 0;
  };

  run.run();
  MEMBERS.flush();
}

namespace {
// The thread's first parameter is read as a number; any non-zero value asks for residential
// addresses.
ProcedureRegistration regMembers("PRINT_REG_MEMBERS", [](const rt::ThreadParameters& p) {
  PRINT_REG_MEMBERS(static_cast<uint8_t>(rt::Decimal::fromText(p.p1).toInt64() != 0));
});
}  // namespace

}  // namespace tq
