// The saves of the members area without their windows: a transfer's two
// sides, a folio change with what carries the member link, a new member with
// its export row, and the holdings totals.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "main/members/folio_rules.h"
#include "main/members/holdings_rules.h"
#include "main/members/member_save.h"
#include "main/members/movement_rules.h"
#include "main/members/movement_save.h"
#include "members_fixture.h"
#include "runtime/core/date.h"

namespace {

// Checks the member and movement saves by calling them directly on the per-test data folder, with
// company 45, members 0001 and 0002 and share class 1 seeded before each test. A transfer is built
// the way the share transaction form builds one: it is added first, then filled in and saved with
// the record number of that add, and the tests then read every movement back in identifier order.
// Refused writes from mfix::RefusedWrites on the movements or certificate log table show that a
// failed write on one side leaves both sides, or every carried member link, as they were.
// movementsTable exists because RefusedWrites takes a function returning the table, not the table
// itself.
rt::Table& movementsTable() { return MOVEMENTS; }

class MemberSaves : public MembersTest {
 protected:
  // The base SetUp must run first, because it makes the private data folder that every add below
  // writes into.
  void SetUp() override {
    MembersTest::SetUp();
    mfix::addCompany(45, "Alpha Ltd");
    mfix::addPerson(1, "Smith", "Ann");
    mfix::addPerson(2, "Jones", "Bob");
    mfix::addMember(45, 1, "0001");
    mfix::addMember(45, 2, "0002");
    mfix::addClass(1, 45, "Ordinary", "A");
  }

  // A new transfer of `shares` from 0001 "To" 0002, added and saved as the form does.
  int32_t newTransfer(long long shares) {
    rt::TableUse use(MOVEMENTS);
    MOVEMENTS.clear();
    MOV.COMPANYID = 45;
    // The member link is the folio, "C" and the company number, so folio 0001 of company 45 is
    // "0001C45".
    MOV.MEMBE_COMPANYRID = "0001C45";
    MOV.SHARETYPEID = 1;
    MOV.TYPE = "Transfer";
    // The flag is "N" for the add and is set to "A" just before the save.
    MOV.FORM42CONVERSIONFLAG = "N";
    // addNewMovement returns 0 on success, and the record number read right after is what
    // saveMovement is given. Request 1 is the one used here for a new movement.
    EXPECT_EQ(tq::members::addNewMovement(), 0);
    const int64_t at = MOVEMENTS.recordNumber();
    MOV.OTHER_MEMBERID = "0002";
    MOV.DATE = rt::makeDate(1, 3, 2021);
    MOV.ALLOT_TRANSFER_NUMBER = "T0001";
    // storedShares gives the sign that this member's side is stored with: 100 shares "To" another
    // member are kept as -100 here, and the other side gets +100.
    MOV.NOSHARES = tq::members::storedShares("Transfer", "To", false, rt::Decimal(shares));
    MOV.FORM42CONVERSIONFLAG = "A";
    // Saving completes this side and adds the 0002 side. Afterwards the buffer holds the 0001
    // side, so MOVEMENTID is that side's identifier.
    EXPECT_EQ(tq::members::saveMovement(1, at, "0001"), 0);
    return MOV.MOVEMENTID;
  }
};

TEST_F(MemberSaves, ANewTransferGetsItsOtherSideLinkedBothWays) {
  const int32_t id = newTransfer(100);
  // Rows come back in identifier order, so the 0001 side, added first, is row 0 and the side added
  // by the save is row 1.
  const auto rows = mfix::movements();
  ASSERT_EQ(rows.size(), 2u);
  const MOVEMENTS_RECORD& from = rows[0];
  const MOVEMENTS_RECORD& to = rows[1];
  EXPECT_EQ(from.MOVEMENTID, id);
  EXPECT_EQ(from.MEMBE_COMPANYRID, "0001C45");
  EXPECT_EQ(to.MEMBE_COMPANYRID, "0002C45");
  EXPECT_EQ(from.NOSHARES.toString(), "-100");
  EXPECT_EQ(to.NOSHARES.toString(), "100");
  // Each side's MATCHINGMOVEMENTID names the other side. The date and reference number are copied
  // to the 0002 side, and its OTHER_MEMBERID points back at 0001.
  EXPECT_EQ(from.MATCHINGMOVEMENTID, to.MOVEMENTID);
  EXPECT_EQ(to.MATCHINGMOVEMENTID, from.MOVEMENTID);
  EXPECT_EQ(to.OTHER_MEMBERID, "0001");
  EXPECT_EQ(to.DATE, from.DATE);
  EXPECT_EQ(to.ALLOT_TRANSFER_NUMBER, "T0001");
}

TEST_F(MemberSaves, AFailedOtherSideLeavesNeitherSideSaved) {
  rt::TableUse use(MOVEMENTS);
  MOVEMENTS.clear();
  MOV.COMPANYID = 45;
  MOV.MEMBE_COMPANYRID = "0001C45";
  MOV.TYPE = "Transfer";
  ASSERT_EQ(tq::members::addNewMovement(), 0);
  const int64_t at = MOVEMENTS.recordNumber();
  MOV.OTHER_MEMBERID = "0002";
  MOV.NOSHARES = rt::Decimal(-40);
  {
    // Inserts refused: the other side cannot be added.
    mfix::RefusedWrites refused(&movementsTable, -1);
    // saveMovement reports the failure with 1, and the 0001 side's write is not kept either: one
    // row remains, with the shares and match it had after addNewMovement.
    EXPECT_EQ(tq::members::saveMovement(1, at, "0001"), 1);
  }
  const auto rows = mfix::movements();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].NOSHARES.toString(), "0");  // as added when the form opened
  EXPECT_EQ(rows[0].MATCHINGMOVEMENTID, 0);
}

TEST_F(MemberSaves, AChangeOfOneSideUpdatesTheOtherOrNeither) {
  const int32_t id = newTransfer(100);
  rt::TableUse use(MOVEMENTS);
  // Each change re-reads the 0001 side by its identifier and saves it with request 2 and record
  // number 0. The shares are negated because this side gives shares away.
  auto change = [&](long long shares) {
    MOVEMENTS.clear();
    MOV.MOVEMENTID = id;
    EXPECT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
    MOV.NOSHARES = rt::Decimal(-shares);
    MOV.DATE = rt::makeDate(2, 3, 2021);
    return tq::members::saveMovement(2, 0, "0001");
  };
  // 60 becomes -60 on the 0001 side and +60 on the 0002 side, which also takes the new date.
  ASSERT_EQ(change(60), 0);
  auto rows = mfix::movements();
  EXPECT_EQ(rows[0].NOSHARES.toString(), "-60");
  EXPECT_EQ(rows[1].NOSHARES.toString(), "60");
  EXPECT_EQ(rows[1].DATE, rt::makeDate(2, 3, 2021));
  {
    mfix::RefusedWrites refused(&movementsTable, 2);  // the other side's record
    // Record 2 is the 0002 side, added second. Refusing its update makes the save return 1, and
    // the 0001 side keeps -60 rather than taking -70.
    EXPECT_EQ(change(70), 1);
  }
  rows = mfix::movements();
  EXPECT_EQ(rows[0].NOSHARES.toString(), "-60");
  EXPECT_EQ(rows[1].NOSHARES.toString(), "60");
}

TEST_F(MemberSaves, DeletingOneSideDeletesTheOther) {
  const int32_t id = newTransfer(10);
  rt::TableUse use(MOVEMENTS);
  MOVEMENTS.clear();
  MOV.MOVEMENTID = id;
  ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
  // Deleting the 0001 side alone empties the table, so the matched 0002 side goes with it.
  EXPECT_EQ(tq::members::deleteMovement(), 0);
  EXPECT_TRUE(mfix::movements().empty());
}

// The member 0001 read for a change, with its snapshot taken.
tq::members::MemberSave readForChange() {
  // Reads member 0001 into the MEM buffer, clears the person and company buffers, and builds a
  // change request (2). Its opening copy and starting folio are taken before the caller edits
  // MEMBERID. The tests call it while MEMBERS, PERSON and COMPANY are held in use.
  MEMBERS.clear();
  MEM.MEMBERID = "0001";
  MEM.COMPANYID = 45;
  EXPECT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
  PERSON.clear();
  COMPANY.clear();
  tq::members::MemberSave s;
  s.request = 2;
  s.opening = MEM;
  s.startFolio = MEM.MEMBERID.clip();
  return s;
}

TEST_F(MemberSaves, AFolioChangeCarriesTheNewLinkEverywhereOrNowhere) {
  newTransfer(25);
  // There are now three movement rows: the transfer's two sides, of which 0002's points back at
  // 0001, and an allotment to 0001. A dividend waiver and a certificate log row below also carry
  // 0001C45.
  mfix::addMovement(45, "0001", 1, "Allotment", 100, rt::makeDate(1, 1, 2021));
  {
    rt::TableUse w(DIVI_WAIVERS), c(CERTLOG);
    DIVI_WAIVERS.clear();
    DIVW.DIVIID = 1;
    DIVW.MEMBER_CO_ID = "0001C45";
    ASSERT_EQ(DIVI_WAIVERS.add(), 0);
    CERTLOG.clear();
    CERTLOG.ID = 1;
    CERTLOG.MEMCOID = "0001C45";
    ASSERT_EQ(CERTLOG.add(), 0);
  }
  rt::TableUse m(MEMBERS), p(PERSON), co(COMPANY);
  {
    tq::members::MemberSave s = readForChange();
    MEM.MEMBERID = "0009";
    // Every write to the certificate log is refused, so the folio change cannot carry that link.
    // writeMember returns 1 and nothing changes anywhere, as the first check of links() shows.
    mfix::RefusedWrites refused([]() -> rt::Table& { return CERTLOG; });
    EXPECT_EQ(tq::members::writeMember(s), 1);
  }
  // Lists each movement as "link/other member", then each waiver's link, then each certificate log
  // row's link, then member 0009's own link or "no 0009".
  auto links = [] {
    std::vector<std::string> out;
    for (const auto& r : mfix::movements()) out.push_back(r.MEMBE_COMPANYRID.clip() + "/" + r.OTHER_MEMBERID.clip());
    rt::TableUse w(DIVI_WAIVERS), c(CERTLOG);
    DIVI_WAIVERS.set();
    while (DIVI_WAIVERS.next() == 0) out.push_back(DIVW.MEMBER_CO_ID.clip());
    CERTLOG.set();
    while (CERTLOG.next() == 0) out.push_back(CERTLOG.MEMCOID.clip());
    MEMBERS.clear();
    MEM.MEMBERID = "0009";
    MEM.COMPANYID = 45;
    out.push_back(MEMBERS.get(MEM.MEMBERIDKEY) == 0 ? MEM.MEMBER_COMPANYID.clip() : "no 0009");
    return out;
  };
  EXPECT_EQ(links(), (std::vector<std::string>{"0001C45/0002", "0002C45/0001", "0001C45/", "0001C45", "0001C45",
                                               "no 0009"}));
  tq::members::MemberSave s = readForChange();
  MEM.MEMBERID = "0009";
  ASSERT_EQ(tq::members::writeMember(s), 0);
  // Once the save succeeds, s.carried is 4 and every entry shows 0009, including the 0002 side's
  // note of its other member.
  EXPECT_EQ(s.carried, 4);
  EXPECT_EQ(links(), (std::vector<std::string>{"0009C45/0002", "0002C45/0009", "0009C45/", "0009C45", "0009C45",
                                               "0009C45"}));
}

TEST_F(MemberSaves, ANewMemberWhoseAddFailsLeavesNoExportRow) {
  // The export is turned on for this test only; MembersTest::TearDown turns it off again.
  GLO::OZL_ENABLED = 1;
  rt::TableUse m(MEMBERS), p(PERSON), co(COMPANY);
  auto add = [](const std::string& folio) {
    MEMBERS.clear();
    MEM.COMPANYID = 45;
    MEM.PERSONID = 1;
    MEM.MEMBERID = folio;
    PERSON.clear();
    PER.SURNAME = "Smith";
    COMPANY.clear();
    tq::members::MemberSave s;
    s.request = 1;
    s.opening = MEM;
    return tq::members::writeMember(s);
  };
  EXPECT_EQ(add("0002"), 1);  // the folio is taken: "Creates Duplicate"
  // The refused add leaves no export row either.
  EXPECT_EQ(mfix::count(OZL_EXPORT), 0);
  ASSERT_EQ(add("0003"), 0);
  // The new member gets its link, "0003C45", and a UNIQUEREF starting with "UID:", and exactly one
  // export row is added.
  EXPECT_EQ(MEM.MEMBER_COMPANYID, "0003C45");
  EXPECT_EQ(MEM.UNIQUEREF.str().rfind("UID:", 0), 0u);
  EXPECT_EQ(mfix::count(OZL_EXPORT), 1);
}

TEST_F(MemberSaves, HoldingTotalsLeaveOutUnregisteredTransfers) {
  const int32_t day = rt::makeDate(1, 1, 2021);
  mfix::addMovement(45, "0001", 1, "Allotment", 100, day);
  mfix::addMovement(45, "0001", 1, "Transfer", -40, day + 1);
  // An unregistered transfer with no date; it is left out of every total below.
  mfix::addMovement(45, "0001", 1, "Transfer", -10, 0, 1);
  // A lower-case "transfer" whose Form 42 state is "N". It counts in the registered total but not
  // in net transfers, and it is the one pending Form 42.
  mfix::addMovement(45, "0001", 1, "transfer", 5, day + 2, 0, "N");
  rt::TableUse mv(MOVEMENTS), s(SHARETYPES);
  // Asked with a lower-case link and no date: registered is 100 - 40 + 5 = 65, net transfers are
  // -40 and allotted is 100, all in the single class.
  tq::members::HoldingTotals t = tq::members::memberHoldings("0001c45", true, 0);
  EXPECT_EQ(t.registered.toString(), "65");
  EXPECT_EQ(t.netTransfers.toString(), "-40");
  EXPECT_EQ(t.allotted.toString(), "100");
  ASSERT_EQ(t.byClass.size(), 1u);
  EXPECT_EQ(t.byClass[0].second.toString(), "65");
  EXPECT_EQ(t.form42Pending, 1);
  // Six lines come back, and the third is the net transfers.
  const auto lines = tq::members::transactionTypeLines(t);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2].first + " " + lines[2].second.toString(), "Net Transfers -40");
  // As at the day of the allotment only.
  t = tq::members::memberHoldings("0001C45", false, day);
  // Only the allotment is dated on or before that day, so registered is 100 and net transfers are
  // 0.
  EXPECT_EQ(t.registered.toString(), "100");
  EXPECT_EQ(t.netTransfers.toString(), "0");
}

TEST(PayablePerShare, IsLeftAtNothingWithoutShares) {
  // With 0 shares no per-share amount is given at all. With -3 shares, 10.00 gives 3.3333333, so
  // the sign plays no part. At 0.3333333 a share, -3 shares total 0.9999999, which is shown to two
  // places as 1.00.
  EXPECT_FALSE(tq::members::payablePerShareOf(rt::Decimal(0), rt::Decimal::fromText("10.00")).has_value());
  EXPECT_EQ(tq::members::payablePerShareOf(rt::Decimal(-3), rt::Decimal::fromText("10.00"))->toString(7),
            "3.3333333");
  EXPECT_EQ(tq::members::payableTotalOf(rt::Decimal(-3), rt::Decimal::fromText("0.3333333")).toString(2), "1.00");
}

}  // namespace
