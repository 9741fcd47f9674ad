/*
 * Builds the four share-capital extracts for one class of one company: allotments in the FROM_DATE
 * to TO_DATE window that are not subscriber entries. Every extract walks the same movements
 * through eachAllotment, which loads the class into SHA first. The class totals feed one row each
 * in the class and currency tables, per-member net totals go into the member table, and each
 * movement goes into the movement table. The extracts share the EF363_NOSHARES and
 * EF363_AGGNOMINAL globals as running totals, so each extract resets them before summing.
 */
#include "main/companyforms/extracts_882.h"

#include <cstdlib>
#include <functional>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/tables/efiling_work/efile_363a_scap1_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap2_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap3_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap4_csv.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "functions/capital/capital_text.h"
#include "main/annual_return/return_rules.h"
#include "main/annual_return/table_work.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

// A COID that is blank or not a number gives 0 here.
int32_t companyId() { return int32_t(std::strtol(rt::clip(COID.view()).c_str(), nullptr, 10)); }

// The chosen class of the company into SHA; false when there is none.
bool readClass() {
  SHARETYPES.clear();
  if (SHARETYPEID_88_2 == 0) return false;
  SHA.SHARETYPEID = SHARETYPEID_88_2;
  // Both the lookup and the company test must pass, so a class id belonging to another company
  // counts as no class.
  return SHARETYPES.get(SHA.SHARETYOEIDKEY) == 0 && SHA.COMPANYID == companyId();
}

bool selected() {
  // Both date bounds are inclusive, and subscriber movements are never taken.
  return MOV.TYPE.clip() == "Allotment" && MOV.DATE >= FROM_DATE && MOV.DATE <= TO_DATE && MOV.SUBSCRIBER == 0 &&
         MOV.SHARETYPEID == SHARETYPEID_88_2;
}

// Each selected movement of the company in the order of COMPANYMEMBERKEY
// (class, member), its class in SHA.
void eachAllotment(const std::function<void()>& row) {
  if (!readClass()) return;
  const int32_t company = companyId();
  MOVEMENTS.clear();
  MOV.COMPANYID = company;
  MOV.SHARETYPEID = SHARETYPEID_88_2;
  // The key leads with company and class, so the walk below stops at the first movement of another
  // company or class.
  if (MOVEMENTS.setAt(MOV.COMPANYMEMBERKEY) != 0) return;
  while (MOVEMENTS.next() == 0 && MOV.COMPANYID == company && MOV.SHARETYPEID == SHARETYPEID_88_2)
    if (selected()) row();
}

void readMember() {
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = MOV.MEMBE_COMPANYRID.view();
  // A blank link or a failed lookup leaves MEMBERS cleared, so a later row gets empty member
  // fields rather than those of the previous movement. PERSON is handled the same way below.
  if (MOV.MEMBE_COMPANYRID.clip().empty() || MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
  PERSON.clear();
  PER.PERSONID = MEM.PERSONID;
  if (MEM.PERSONID == 0 || PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
}

// A blank currency defaults to GBP; any other value is cut to three characters.
std::string currency() { return SHA.S_2.clip().empty() ? std::string("GBP") : rt::cut(SHA.S_2.clip(), 3); }
// A nominal value that does not parse counts as 0, which adds nothing to the aggregate.
rt::Decimal nominal() { return rt::Decimal::parse(SHA.S_1.clip()).value_or(rt::Decimal(0)); }

}  // namespace

void Extract_ef882_currencies() {
  rt::TableUse classes(SHARETYPES), moves(MOVEMENTS), out(EFILE_363A_SCAP2_CSV, rt::AccessMode::ReadWriteExclusive);
  annual_return::emptyRows(EFILE_363A_SCAP2_CSV);
  EF363A_NOCURRENCIES = rt::Decimal(0);
  EF363_NOSHARES = rt::Decimal(0);
  EF363_AGGNOMINAL = rt::Decimal(0);
  bool any = false;
  eachAllotment([&] {
    any = true;
    EF363_NOSHARES += MOV.NOSHARES.value();
    EF363_AGGNOMINAL += MOV.NOSHARES.value() * nominal();
  });
  // No allotments, or allotments netting to zero shares, leave the table empty and the currency
  // count at 0.
  if (!any || EF363_NOSHARES.value().isZero()) return;
  EFILE_363A_SCAP2_CSV.clear();
  EF363SCAP2.NUMBERSHARES = capital::plainNumber(EF363_NOSHARES);
  EF363SCAP2.AGGREGATENOMVAL = capital::plainNumber(EF363_AGGNOMINAL);
  EF363SCAP2.SHARECURRENCY = currency();
  // The count becomes 1 only if the row is stored. For example, 100 and 50 shares at a nominal of
  // 0.50 give 150 shares and an aggregate of 75.
  if (EFILE_363A_SCAP2_CSV.add() == 0) EF363A_NOCURRENCIES = rt::Decimal(1);
}

void Extract_ef882_members() {
  rt::TableUse classes(SHARETYPES), moves(MOVEMENTS), members(MEMBERS), people(PERSON),
      out(EFILE_363A_SCAP3_CSV, rt::AccessMode::ReadWriteExclusive);
  annual_return::emptyRows(EFILE_363A_SCAP3_CSV);
  EF363A_NOMEMBERS = 0;
  EF363A_NEGATIVE_PROBLEM = 0;
  ERRORLOG4 = "";
  EF363_NOSHARES = rt::Decimal(0);
  bool pending = false;
  std::string link;
  EFILE_363A_SCAP3_CSV_RECORD row{};
  // Writes the member held in `row` with the running total. A group that nets to zero writes
  // nothing and is not counted.
  auto flush = [&] {
    if (!pending || EF363_NOSHARES.value().isZero()) return;
    row.NUMBERSHARES = capital::plainNumber(EF363_NOSHARES);
    if (EF363_NOSHARES.value().sign() < 0) EF363A_NEGATIVE_PROBLEM = 1;
    int filled = 0;
    for (const auto* f : {&row.ADD1, &row.ADD2, &row.ADD3, &row.ADD_TOWN, &row.ADD_COUNTY, &row.ADD_POSTCODE,
                          &row.ADD_COUNTRY})
      filled += f->clip().empty() ? 0 : 1;
    // Counts the non-empty address parts among the seven fields. Fewer than three is logged only
    // when the folio is non-blank, and the log is capped at 10000 characters.
    if (filled < 3 && !row.FOLIO.clip().empty())
      ERRORLOG4 = rt::cut(rt::clip(ERRORLOG4.view()) + "Member: " + row.FOLIO.clip() + ": " + row.SURNAME.clip() +
                              ", " + row.FORENAMES.clip() + " - Address must have at least 3 lines\r\n",
                          10000);
    EF363SCAP3 = row;
    if (EFILE_363A_SCAP3_CSV.add() == 0) ++EF363A_NOMEMBERS;
  };
  eachAllotment([&] {
    const std::string thisLink = MOV.MEMBE_COMPANYRID.clip();
    // Movements arrive ordered by member within the class, so a change of link ends a group. For
    // example, A 10, A −3, B 5 writes A with 7 and B with 5.
    if (!pending || thisLink != link) {
      // The flush must come before the reset, so that it writes the previous member's total.
      flush();
      pending = true;
      link = thisLink;
      EF363_NOSHARES = MOV.NOSHARES.value();
    } else {
      EF363_NOSHARES += MOV.NOSHARES.value();
    }
    readMember();
    // The row is rebuilt from each movement's lookup, so a group ends up holding the details read
    // for its last movement.
    row = {};
    row.SURNAME = PER.SURNAME.view();
    row.FORENAMES = PER.FORENAMES.view();
    row.SURNAME_JOINT = MEM.USER_3.view();
    row.FORENAMES_JOINT = MEM.USER_2.view();
    row.SHARECLASS = SHA.DESCRIPTION.view();
    row.ADD1 = PER.ADDRESS1.view();
    row.ADD2 = PER.ADDRESS2.view();
    row.ADD3 = PER.ADDRESS3.view();
    row.ADD_TOWN = PER.ADDRESSTOWN.view();
    row.ADD_COUNTY = PER.ADDRESSCOUNTY.view();
    row.ADD_COUNTRY = PER.ADDRESSCOUNTRY.view();
    row.ADDCOUNTRYISO = PER.COUNTRYISO.view();
    row.ADD_POSTCODE = PER.ADDRESSPOSTCODE.view();
    row.FOLIO = MEM.MEMBERID.view();
  });
  // Writes the last group, which no later change of link would flush.
  flush();
}

void Extract_ef882_sharetypes() {
  rt::TableUse classes(SHARETYPES), moves(MOVEMENTS), out(EFILE_363A_SCAP1_CSV, rt::AccessMode::ReadWriteExclusive);
  annual_return::emptyRows(EFILE_363A_SCAP1_CSV);
  EF363A_NOSHARETYPES = 0;
  EF363A_TOTAL_NOSHARES = rt::Decimal(0);
  EF363A_TOTAL_AGGNOMINAL = rt::Decimal(0);
  EF363_NOSHARES = rt::Decimal(0);
  EF363_AGGNOMINAL = rt::Decimal(0);
  bool any = false;
  eachAllotment([&] {
    any = true;
    EF363_NOSHARES += MOV.NOSHARES.value();
    EF363_AGGNOMINAL += MOV.NOSHARES.value() * nominal();
  });
  // As in the currency extract, nothing is written and all counts stay zero unless the class nets
  // to a nonzero number of shares.
  if (!any || EF363_NOSHARES.value().isZero()) return;
  EFILE_363A_SCAP1_CSV.clear();
  EF363SCAP1.SHARECLASS = SHA.DESCRIPTION.view();
  EF363SCAP1.SHARECURRENCY = currency();
  EF363SCAP1.NUMBERSHARES = capital::plainNumber(EF363_NOSHARES);
  EF363SCAP1.AGGREGATENOMVAL = capital::plainNumber(EF363_AGGNOMINAL);
  EF363SCAP1.PAID_PER_SHARE = capital::plainNumber(PAID_PER_SHARE);
  EF363SCAP1.NOMINAL_PER_SHARE = SHA.S_1.clip();
  // The totals are published only when the row is stored.
  if (EFILE_363A_SCAP1_CSV.add() == 0) {
    EF363A_NOSHARETYPES = 1;
    EF363A_TOTAL_NOSHARES = EF363_NOSHARES.value();
    EF363A_TOTAL_AGGNOMINAL = EF363_AGGNOMINAL.value();
  }
}

void Extract_ef882_movements() {
  rt::TableUse classes(SHARETYPES), moves(MOVEMENTS), members(MEMBERS), people(PERSON), out(EFILE_363A_SCAP4_CSV);
  // Adds one row per selected movement, without emptying the table first, and ignores the result
  // of each add.
  eachAllotment([] {
    readMember();
    EFILE_363A_SCAP4_CSV.clear();
    EF363SCAP4.SHARECLASS = SHA.DESCRIPTION.view();
    EF363SCAP4.FOLIO = MEM.MEMBERID.view();
    EF363SCAP4.NUMBERSHARES = capital::plainNumber(MOV.NOSHARES);
    EF363SCAP4.DATE = annual_return::dmy(MOV.DATE);
    EF363SCAP4.TYPE = MOV.TYPE.view();
    EF363SCAP4.SUBSCRIBER = std::to_string(MOV.SUBSCRIBER);
    EFILE_363A_SCAP4_CSV.add();
  });
}

}  // namespace tq
