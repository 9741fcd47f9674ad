// The proposals of folio references, reference numbers and distinctive share
// numbers.
#include <gtest/gtest.h>

#include "dictionary/tables/member/members.h"
#include "main/members/folio_rules.h"
#include "main/members/share_numbering_rules.h"
#include "main/members/share_numbering_windows.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/tables/member/movements.h"
#include "members_fixture.h"
#include "runtime/core/date.h"

namespace {

using tq::members::folioAfter;

// Checks the proposals of the next folio, reference number and distinctive share numbers: as plain
// functions, and for share numbers also through the window that Find_next_share_number opens. Each
// FolioCase gives a company's existing folios, the folio expected and whether the proposal is
// refused; its folios are seeded under company 45, next to a member of company 46. ReferenceCase
// does the same for references on file and a movement type, with no database. The window test runs
// the procedure on its own thread through MembersTest::run and reads and presses the window's
// controls.
struct FolioCase {
  std::vector<std::string> folios;  // of the company's members
  std::string proposed;
  bool refused;
};

class FolioProposal : public MembersTest, public ::testing::WithParamInterface<FolioCase> {};

TEST_P(FolioProposal, FollowsTheHighestFolioOfTheCompany) {
  const FolioCase& c = GetParam();
  mfix::addCompany(45, "Alpha Ltd");
  mfix::addCompany(46, "Beta Ltd");
  mfix::addMember(46, 1, "0500");  // another company's folios play no part
  for (const std::string& folio : c.folios) mfix::addMember(45, 1, folio);
  rt::TableUse use(MEMBERS);
  // The proposal follows the highest folio of company 45 in text order. With 8, 9 and 10 that is
  // 9, whose successor 10 is already taken, so the proposal is refused and left blank.
  const tq::members::FolioProposal p = tq::members::proposeNextFolio(45);
  EXPECT_EQ(p.folio, c.proposed);
  EXPECT_EQ(p.refused, c.refused);
}

// Suffixes after the digits are dropped, so 0012A gives 0013, 0007/A gives 0008 and 12-3 gives 13.
// A lower-case prefix comes back upper-case: a0012 gives A0013.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolioProposal,
    ::testing::Values(FolioCase{{}, "0001", false}, FolioCase{{"0008", "0009"}, "0010", false},
                      FolioCase{{"98", "99"}, "", true},                 // "##": told, left blank
                      FolioCase{{"M011", "M012"}, "M013", false}, FolioCase{{"0012A"}, "0013", false},
                      FolioCase{{"12-3"}, "13", false}, FolioCase{{"8", "9", "10"}, "", true},  // 10 is taken
                      FolioCase{{"0007/A"}, "0008", false}, FolioCase{{"a0012"}, "A0013", false}));

TEST(FolioAfter, KeepsWidthPrefixAndDropsTheSuffix) {
  // No folio gives 0001, and 9 grows in width to 10. 99 gives the ## marker that the proposal
  // refuses, and a folio with no digits gives nothing.
  EXPECT_EQ(folioAfter(""), "0001");
  EXPECT_EQ(folioAfter("9"), "10");
  EXPECT_EQ(folioAfter("99"), "##");
  EXPECT_EQ(folioAfter("A0012"), "A0013");
  EXPECT_EQ(folioAfter("ABC"), "");
}

TEST(MemberLink, IsTheFolioCAndThePlainCompanyNumber) {
  // Trailing spaces of the folio are clipped before the link is built.
  EXPECT_EQ(tq::members::memberLink("0001  ", 45), "0001C45");
}

TEST(FolioChangeNote, FollowsTheNotesOnALineOfItsOwn) {
  const int32_t day = rt::makeDate(3, 4, 2024);
  // Trailing spaces of the old notes and folio are trimmed, and the note goes on a line of its own
  // after CRLF, with the day as dd/mm/yyyy. Empty notes get no leading line break.
  EXPECT_EQ(tq::members::notesAfterFolioChange("Old note  ", day, "0005", "0012"),
            "Old note\r\n03/04/2024: Changed Folio from 0005 to 0012");
  EXPECT_EQ(tq::members::notesAfterFolioChange("", day, "0005 ", "0012"), "03/04/2024: Changed Folio from 0005 to 0012");
  // Notes that are already 4000 characters long come back 4000 long.
  EXPECT_EQ(tq::members::notesAfterFolioChange(std::string(4000, 'x'), day, "1", "2").size(), 4000u);
}

TEST_F(MembersTest, FolioChangeIsRefusedWhenBlankOrTakenIgnoringCase) {
  mfix::addCompany(1, "Alpha Ltd");
  mfix::addMember(1, 1, "A1");
  mfix::addMember(1, 2, "B2");
  rt::TableUse use(MEMBERS);
  MEMBERS.clear();
  MEM.MEMBERID = "A1";
  MEM.COMPANYID = 1;
  ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
  const int64_t own = MEMBERS.recordNumber();
  using tq::members::FolioCheck;
  // The member's own record number is passed, so its own folio in other letter case is accepted,
  // while b2 matches B2 and is taken.
  EXPECT_EQ(tq::members::checkNewFolio(1, own, "  "), FolioCheck::Blank);
  EXPECT_EQ(tq::members::checkNewFolio(1, own, "b2"), FolioCheck::Taken);
  EXPECT_EQ(tq::members::checkNewFolio(1, own, "a1"), FolioCheck::Accepted);  // its own, in other letter case
  EXPECT_EQ(tq::members::checkNewFolio(1, own, "C3"), FolioCheck::Accepted);
}

struct ReferenceCase {
  std::vector<std::string> onFile;
  std::string type, proposed;
};

class ReferenceProposal : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferenceProposal, FollowsTheHighestInTextOrder) {
  const ReferenceCase& c = GetParam();
  // The empty third argument is the earlier value; only the all-blank case below falls back to it.
  EXPECT_EQ(tq::members::nextReference(c.onFile, c.type, ""), c.proposed);
}

// A slash and what follows are dropped, so 12/2008 gives 13. T9 and 99 give nothing. 9 and 10 give
// 10, because 9 is highest in text order and the proposal is not checked against references on
// file. An empty list gives T0001 or A0001 according to the type.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReferenceProposal,
    ::testing::Values(ReferenceCase{{"A0011", "A0012"}, "Allotment", "A0013"},
                      ReferenceCase{{"T12"}, "Transfer", "T13"}, ReferenceCase{{"0099"}, "Allotment", "0100"},
                      ReferenceCase{{"12/2008"}, "Allotment", "13"},
                      ReferenceCase{{"T9"}, "Transfer", ""},  // would go back to T0: nothing proposed
                      ReferenceCase{{"99"}, "Allotment", ""},  // outgrows its width
                      ReferenceCase{{"9", "10"}, "Allotment", "10"}, ReferenceCase{{}, "Transfer", "T0001"},
                      ReferenceCase{{}, "Allotment", "A0001"}, ReferenceCase{{"t0041/07"}, "Transfer", "T0042"}));

TEST(ReferenceProposal, AllBlankKeepsTheValueBefore) {
  EXPECT_EQ(tq::members::nextReference({"", "  "}, "Transfer", "T0005"), "T0005");
}

TEST(ReferenceWindow, NamesTheTypeInThePlural) {
  // "Allotment" is made plural; the other type shown comes back unchanged.
  EXPECT_EQ(tq::members::pluralType("Allotment"), "Allotments");
  EXPECT_EQ(tq::members::pluralType("purchase own shares"), "purchase own shares");
}

TEST(DistinctiveNumbers, ContinueAfterTheHighestLastNumber) {
  // The range starts one after the highest last number and is as long as the share count: after
  // 100, 25 shares are 101-125. 0 shares after 900 give 901-900.
  auto n = tq::members::nextShareNumbers(rt::Decimal(0), rt::Decimal(100));
  EXPECT_EQ(n.from.toString(), "1");
  EXPECT_EQ(n.to.toString(), "100");
  n = tq::members::nextShareNumbers(rt::Decimal(100), rt::Decimal(25));
  EXPECT_EQ(n.from.toString() + "-" + n.to.toString(), "101-125");
  n = tq::members::nextShareNumbers(rt::Decimal(900), rt::Decimal(0));
  EXPECT_EQ(n.from.toString() + "-" + n.to.toString(), "901-900");
}

}  // namespace

namespace {

class NumberingWindows : public MembersTest {};

TEST_F(NumberingWindows, TheShareNumberWindowProposesAfterTheHighestLastNumber) {
  mfix::addCompany(1, "Alpha Ltd");
  mfix::addPerson(1, "Smith", "Ann");
  mfix::addMember(1, 1, "0001");
  mfix::addClass(1, 1, "Ordinary");
  mfix::addClass(2, 1, "Preference");
  const int32_t day = rt::makeDate(1, 1, 2021);
  // Class 1 ends at 900 with the unregistered transfer. Class 2's 5000 belongs to another class
  // and is not counted.
  for (auto [from, to, type, unregistered, shareClass] :
       {std::tuple{1, 100, "Allotment", 0, 1}, std::tuple{1, 50, "Transfer", 0, 1},
        std::tuple{101, 900, "Transfer", 1, 1}, std::tuple{1, 5000, "Allotment", 0, 2}}) {
    // The shares are the length of the range, so 101-900 is 800 shares; the unregistered transfer
    // gets date 0.
    const int32_t id = mfix::addMovement(1, "0001", shareClass, type, to - from + 1, unregistered ? 0 : day, uint8_t(unregistered));
    rt::TableUse use(MOVEMENTS);
    MOVEMENTS.clear();
    MOV.MOVEMENTID = id;
    ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
    MOV.DISTINCTIVE_NUMBERS_FROM = rt::Decimal(from);
    MOV.DISTINCTIVE_NUMBERS_TO = rt::Decimal(to);
    ASSERT_EQ(MOVEMENTS.put(), 0);
  }
  auto open = [&](int button) {
    // The procedure reads its company, class and share count from these globals and writes the
    // accepted range back into THIS_FROM and THIS_TO.
    run([] {
          tq::COID = "1";
          tq::THISSHARETYPEID = 1;
          tq::THISNOSHARES = rt::Decimal(25);
          tq::THIS_FROM = rt::Decimal(0);
          tq::THIS_TO = rt::Decimal(0);
          tq::Find_next_share_number();
        },
        [&](rt::ui::TestDriver& d) {
          const int w = d.window("Previous Share Allotments and Transfers");
          // Three class 1 movements are listed, and 25 shares after 900 give 901-925.
          EXPECT_EQ(d.read(w, tq::SN_COUNT), "3");
          EXPECT_EQ(d.read(w, tq::SN_FROM), "901");  // the unregistered transfer counts
          EXPECT_EQ(d.read(w, tq::SN_TO), "925");
          d.press(w, button);
        });
    // This is read after run returns, once the procedure's thread has ended.
    return tq::THIS_FROM.value().toString() + "-" + tq::THIS_TO.value().toString();
  };
  EXPECT_EQ(open(tq::SN_ACCEPT), "901-925");
  // Cancelling leaves both at the 0 they were set to.
  EXPECT_EQ(open(tq::SN_CANCEL), "0-0");
}

}  // namespace
