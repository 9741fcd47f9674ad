// Allotment lines for the return of allotment, movement references, member
// date checks, transfer balances and marking movements fully paid.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypeallotmentbreakdown.h"
#include "dictionary/tables/member/sharetypeallotments.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "functions/allotments/CHECKMEMBERSLEFTBALANCES.h"
#include "functions/allotments/GETNEXTMOVEMENTTXNO.h"
#include "functions/allotments/MARKMOVFULLYPAID.h"
#include "functions/allotments/POPULATESHARETYPEALLOTMENTS.h"
#include "functions/allotments/VALIDATETRANSFERS.h"
#include "functions/allotments/movement_reference.h"
#include "rules_fixture.h"
#include "runtime/core/date.h"

namespace {

// Takes the day, month and year in that order and passes them to rt::makeDate.
int32_t day(int d, int m, int y) { return rt::makeDate(d, m, y); }

// One movement row. The later fields have defaults so a case can stop after shares. Amounts are
// given as text and are parsed as Decimal by add().
struct Move {
  const char* member;
  int32_t shareType;
  int32_t date;
  const char* type;
  const char* ref;
  int shares;
  const char* payableTotal = "0";
  const char* credited = "0";
  int16_t subscriber = 0;
  uint8_t unregistered = 0;
  int32_t company = 1;
  const char* payablePerShare = "0";
};

class Allotments : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // Every table the rules below read or write is held for the test, and COID chooses company 1.
    hold({&SHARETYPES, &MEMBERS, &PERSON, &MOVEMENTS, &SHARETYPEALLOTMENTS, &SHARETYPEALLOTMENTBREAKDOWN});
    tq::COID = "1";
    addClass(1, "Ordinary", "1.00", "GBP");
    addClass(2, "Preference", "0.50", "USD");
  }

  // The record buffer is cleared first so no field carries over from an earlier row. An ASSERT
  // failing here only leaves this helper, not the test.
  void addClass(int32_t id, const char* description, const char* nominal, const char* currency) {
    SHARETYPES.clear();
    SHA.SHARETYPEID = id;
    SHA.COMPANYID = 1;
    SHA.DESCRIPTION = description;
    SHA.S_1 = nominal;
    SHA.S_2 = currency;
    SHA.ROUNDINGPLACES = 2;
    ASSERT_EQ(SHARETYPES.add(), 0);
  }

  struct Person {
    const char* memberKey;
    const char* memberId;
    int32_t personId;
    const char* title;
    const char* forenames;
    const char* surname;
    int32_t entered = 0, ceased = 0;
  };
  // The member and the person are linked by personId. FILEDAS is formed as surname, a blank, then
  // forenames, and is copied onto the person.
  void addMember(const Person& p) {
    MEMBERS.clear();
    MEM.COMPANYID = 1;
    MEM.MEMBER_COMPANYID = p.memberKey;
    MEM.MEMBERID = p.memberId;
    MEM.PERSONID = p.personId;
    MEM.FILEDAS = std::string(p.surname) + " " + p.forenames;
    MEM.DATE_ENTERED = p.entered;
    MEM.DATE_CEASED = p.ceased;
    ASSERT_EQ(MEMBERS.add(), 0);
    PERSON.clear();
    PER.PERSONID = p.personId;
    PER.TITLE = p.title;
    PER.FORENAMES = p.forenames;
    PER.SURNAME = p.surname;
    PER.FILEDAS = MEM.FILEDAS;
    ASSERT_EQ(PERSON.add(), 0);
  }

  // Movement ids count up from lastId_, so reading in BYMOVEMENTID order returns the rows in the
  // order they were added.
  void add(std::initializer_list<Move> moves) {
    for (const Move& m : moves) {
      MOVEMENTS.clear();
      MOV.MOVEMENTID = ++lastId_;
      MOV.COMPANYID = m.company;
      MOV.MEMBE_COMPANYRID = m.member;
      MOV.SHARETYPEID = m.shareType;
      MOV.DATE = m.date;
      MOV.TYPE = m.type;
      MOV.ALLOT_TRANSFER_NUMBER = m.ref;
      MOV.NOSHARES = rt::Decimal(m.shares);
      MOV.PAYABLE_PER_SHARE = rt::Decimal::fromText(m.payablePerShare);
      MOV.PAYABLE_TOTAL = rt::Decimal::fromText(m.payableTotal);
      MOV.AMOUNT_CREDITED = rt::Decimal::fromText(m.credited);
      MOV.SUBSCRIBER = m.subscriber;
      MOV.UNREGISTERED = m.unregistered;
      ASSERT_EQ(MOVEMENTS.add(), 0);
    }
  }

  int32_t lastId_ = 0;
};

TEST_F(Allotments, LinesGroupAllotmentsByClassAndAmountsPerShare) {
  addMember({"1-1", "1", 11, "Mr", "Alexander Christopher James", "Smith"});
  addMember({"1-2", "2", 12, "", "Mary", "Jones"});
  const int32_t d = day(1, 3, 2010);
  add({
      {"1-1", 1, d, "Allotment", "A0001", 20, "20", "10"},      // 0.50 paid, 0.50 unpaid: a line of its own
      {"1-1", 1, d, "Allotment", "A0002", 100, "100", "100"},
      {"1-2", 1, d, "Allotment", "A0003", 50, "50", "50"},
      {"1-1", 1, d, "Allotment", "A0004", 30, "30", "30"},       // same member and line: one allottee row
      {"1-2", 2, d, "Allotment", "A0005", 40, "20", "20"},
      {"1-2", 2, d, "Allotment", "A0006", -40, "-20", "-20"},   // cancels the line above
      {"1-2", 1, d, "Allotment", "A0007", 10, "10", "10", 1},   // subscriber
      {"1-2", 1, d, "Transfer", "T0001", 10, "10", "10"},
      {"1-2", 1, d, "allotment", "A0008", 10, "10", "10"},      // not exactly "Allotment"
      {"1-2", 1, day(2, 3, 2010), "Allotment", "A0009", 10, "10", "10"},  // after the period
      {"1-2", 1, day(28, 2, 2010), "Allotment", "A0010", 10, "10", "10"},  // before it
  });
  // The call must leave the caller's class record buffer as it found it.
  SHA.DESCRIPTION = "caller's class";
  tq::POPULATESHARETYPEALLOTMENTS(day(1, 3, 2010), day(1, 3, 2010));
  EXPECT_EQ(SHA.DESCRIPTION.clip(), "caller's class");

  std::vector<std::string> lines;
  SHARETYPEALLOTMENTS.set(STA.BYCURRENCYSHARETYPE);
  while (SHARETYPEALLOTMENTS.next() == 0)
    lines.push_back(std::to_string(STA.SHARETYPEALLOTMENTID) + " [" + STA.CURRENCY.clip() + "] " +
                    STA.SHARETYPEDESCRIPTION.clip() + " " + STA.PAYABLE_PER_SHARE.value().toString() + "/" +
                    STA.PAID_PER_SHARE.value().toString() + "/" + STA.UNPAID_PER_SHARE.value().toString() + " x" +
                    STA.NOSHARES.value().toString() + " nominal " + STA.NOMINALVALUE_PERSHARE.value().toString());
  EXPECT_EQ(lines, (std::vector<std::string>{"2 [] Ordinary 1/1/0 x180 nominal 1",
                                             "1 [] Ordinary 1/0.5/0.5 x20 nominal 1"}));

  std::vector<std::string> allottees;
  SHARETYPEALLOTMENTBREAKDOWN.set(STAB.BYSTA_ID_MEMBERCOMPANYID);
  while (SHARETYPEALLOTMENTBREAKDOWN.next() == 0)
    allottees.push_back(std::to_string(STAB.SHARETYPEALLOTMENTID) + " " + STAB.MEMBER_COMPANYID.clip() + " " +
                        STAB.MEMBERID.clip() + " " + STAB.SURNAME.clip() + ", " + STAB.FORENAMES.clip() + " x" +
                        STAB.NOSHARES.value().toString());
  EXPECT_EQ(allottees, (std::vector<std::string>{"1 1-1 1 Smith, Alexander Christophe x20",
                                                 "2 1-1 1 Smith, Alexander Christophe x130",
                                                 "2 1-2 2 Jones, Mary x50",
                                                 "3 1-2 2 Jones, Mary x0"}));  // the cancelled line's row stays
}

TEST(MovementReference, NextNumberKeepsPrefixAndWidthAndDropsTheTail) {
  struct Case {
    const char *kept, *type, *next;
  } cases[] = {
      {"", "Allotment", "A0001"}, {"", "Transfer", "T0001"},  {"A0009", "Allotment", "A0010"},
      {"T0041/07", "Transfer", "T0042"}, {"0099", "Allotment", "0100"}, {"A99", "Allotment", "A100"},
      {"T-0041", "Transfer", "T-0042"},  {"A0041B", "Allotment", "A0042"}, {"T7 2009", "Transfer", "T8"},
      {"REF", "Allotment", "REF0001"},   {"A99999999999999999999", "Allotment", "A100000000000000000000"},
  };
  // Worked: the digits after the prefix are incremented without losing width ("A0009" → "A0010"),
  // grow when they overflow ("A99" → "A100"), and anything after the first run of digits is
  // dropped ("T0041/07" → "T0042"). A reference with no digits gets "0001" appended. The last case
  // goes past 64-bit range, so the increment must work on the digits themselves.
  for (const auto& c : cases) EXPECT_EQ(tq::allotments::nextMovementReference(c.kept, c.type), c.next) << c.kept;
}

TEST_F(Allotments, NextReferenceFollowsTheHighestOfTheTypeInTheCompany) {
  add({{"1-1", 1, day(1, 1, 2010), "Allotment", "A0001", 10},
       {"1-1", 2, day(2, 1, 2010), "Allotment", "a0002", 10},   // any class; compared in upper case
       {"1-1", 1, day(3, 1, 2010), "Transfer", "T0009", 10},
       {"2-1", 1, day(1, 1, 2010), "Allotment", "A0777", 10, "0", "0", 0, 0, 2}});  // another company
  MOVEMENTS.clear();
  MOV.COMPANYID = 1;
  // The caller is left standing on A0001 partway through a walk of the movements. The call must
  // not disturb that walk.
  ASSERT_EQ(MOVEMENTS.setAt(MOV.COIDDATETFFOLIOKEY), 0);
  ASSERT_EQ(MOVEMENTS.next(), 0);  // the caller stands on A0001
  MOV.TYPE = "Allotment";
  MOV.SHARETYPEID = 2;
  // The reference the user typed must survive the lookup unchanged.
  MOV.ALLOT_TRANSFER_NUMBER = "typed";

  // "a0002", compared in upper case, is the highest Allotment reference in company 1, so the next
  // is A0003. Company 2's A0777 is ignored.
  EXPECT_EQ(tq::GETNEXTMOVEMENTTXNO(), "A0003");
  EXPECT_EQ(tq::NEXT_ALL_NO.clip(), "A0003");
  EXPECT_EQ(tq::THISSHARETYPEID, 2);
  EXPECT_EQ(tq::THISTYPE.clip(), "Allotment");
  EXPECT_EQ(MOV.ALLOT_TRANSFER_NUMBER.clip(), "typed");
  ASSERT_EQ(MOVEMENTS.next(), 0);
  // The next read continues from A0001, which shows the caller's position was restored.
  EXPECT_EQ(MOV.ALLOT_TRANSFER_NUMBER.clip(), "a0002");  // the walk goes on where it was

  MOVEMENTS.clear();
  MOV.TYPE = "Balance B/Fwd";
  // With no earlier reference of that type, numbering starts at 0001 after the type's letter. The
  // cases shown all use the type's first letter.
  EXPECT_EQ(tq::GETNEXTMOVEMENTTXNO(), "B0001");
}

TEST_F(Allotments, MembersWhoseDatesContradictTheirHoldingsAreListed) {
  const int32_t ceased = day(31, 12, 2009), toDate = day(31, 12, 2010);
  addMember({"1-1", "1", 11, "Mr", "John", "Smith", day(1, 1, 2005), ceased});
  addMember({"1-2", "2", 12, "", "Mary", "Jones", day(1, 1, 2005), ceased});
  addMember({"1-3", "3", 13, "Dr", "Ann", "Brown", day(1, 1, 2005), day(1, 1, 2011)});
  addMember({"1-4", "4", 14, "", "", "Acme Ltd", day(1, 1, 2010)});
  add({{"1-1", 1, day(1, 1, 2006), "Allotment", "A1", 10},
       {"1-1", 2, day(1, 1, 2006), "Allotment", "A2", 5},
       {"1-1", 2, day(1, 6, 2009), "Transfer", "T1", -5},        // 10 and 0: still a holder
       {"1-2", 1, day(1, 1, 2006), "Allotment", "A3", 10},
       {"1-2", 1, day(1, 6, 2009), "Transfer", "T2", -10},
       {"1-2", 1, day(1, 7, 2009), "Transfer", "T3", 10, "0", "0", 0, 1},  // unregistered
       {"1-2", 1, day(1, 1, 2011), "Allotment", "A4", 10},               // after the to-date
       {"1-3", 1, day(1, 1, 2006), "Allotment", "A5", 10},               // ceases after the to-date
       {"1-4", 1, day(1, 6, 2009), "Allotment", "A6", 10}});             // before entry

  // The existing text loses its trailing blanks before the messages are added. Each message ends
  // with "\r\n" and includes the person's title when there is one.
  std::string text = "Earlier problem.   ";
  EXPECT_EQ(tq::CHECKMEMBERSLEFTBALANCES(1, toDate, text, 2000), 1);
  EXPECT_EQ(text,
            "Earlier problem."
            "Member: Acme Ltd has a \"Date Entered\" of 01/01/2010 but has share transactions before that date.\r\n"
            "Member: Mr John Smith has a \"Date Ceased\" of 31/12/2009 but has a non-zero shareholding as at that "
            "date.\r\n");

  rt::Text<40> shortText;
  // A 40-character Text keeps only the first 40 characters of the messages.
  EXPECT_EQ(tq::CHECKMEMBERSLEFTBALANCES(1, toDate, shortText), 1);
  EXPECT_EQ(shortText.str(), "Member: Acme Ltd has a \"Date Entered\" of");

  rt::Text<40> none = "unchanged";
  // Company 2 has no members, so the call returns 0 and leaves the text unchanged.
  EXPECT_EQ(tq::CHECKMEMBERSLEFTBALANCES(2, toDate, none), 0);
  EXPECT_EQ(none.str(), "unchanged");
}

TEST_F(Allotments, TransfersThatDoNotNetToZeroAreReported) {
  const int32_t d1 = day(1, 2, 2010), d2 = day(2, 2, 2010);
  add({{"1-1", 1, d1, "Transfer", "T0001", -100},
       {"1-2", 1, d1, "Transfer", "T0001", 90},   // the acquiring leg records 90
       {"1-1", 1, d1, "Transfer", "T0004", -7},
       {"1-2", 1, d1, "Transfer", "T0004", 7},    // balanced
       {"1-1", 2, d1, "Transfer", "T0002", -5},
       {"1-2", 2, d2, "Transfer", "T0002", 5},    // legs on two dates
       {"1-2", 2, d2, "Transfer", "T0003", 1},
       {"1-2", 2, d2, "Transfer", "T0005", 3, "0", "0", 0, 1},  // unregistered
       {"1-2", 2, d2, "Allotment", "A0001", 3},
       {"1-2", 2, day(3, 2, 2010), "Transfer", "T0006", 3}});  // after the date

  // Each transfer is balanced per reference and date. Worked: T0001 is −100 + 90 = −10. Preference
  // has T0002 −5 and +5 on two dates plus T0003 +1, totalling 1, written as "share" in the
  // singular. The unregistered transfer, the allotment and T0006 after the date are all left out.
  EXPECT_EQ(tq::VALIDATETRANSFERS(1, d2),
            "Share Type: Ordinary shows an imbalance of transfers of -10 shares (should be 0) comprising:\r\n"
            "  Transfer T0001 on 01/02/2010 shows a net balance of -10 shares\r\n"
            "Share Type: Preference shows an imbalance of transfers of 1 share (should be 0) comprising:\r\n"
            "  Transfer T0002 on 01/02/2010 shows a net balance of -5 shares\r\n"
            "  Transfer T0002 on 02/02/2010 shows a net balance of 5 shares\r\n"
            "  Transfer T0003 on 02/02/2010 shows a net balance of 1 share\r\n"
            "\r\nPlease correct your data. For share transaction details, go to the \"Share Transactions\" tab of "
            "the relevant share type.\r\n");
  // With a date before every transfer, there is nothing to report, so the result is an empty
  // string.
  EXPECT_EQ(tq::VALIDATETRANSFERS(1, d1 - 1), "");
}

TEST_F(Allotments, FullyPaidAtParFillsOnlyMovementsWithoutAPayableAmount) {
  const int32_t d = day(1, 1, 2010);
  add({{"1-1", 1, d, "Allotment", "A1", 100},
       {"1-1", 1, d, "Allotment", "A2", 50, "0", "40"},                          // credited 40.00 stays
       {"1-1", 1, d, "Transfer", "T1", 10},
       {"1-1", 1, d, "Allotment", "A3", 10, "20", "20", 0, 0, 1, "2"},           // already payable
       {"1-1", 2, d, "Allotment", "A4", 10},                                     // another class
       {"1-1", 1, day(1, 1, 2012), "Balance B/Fwd", "B1", 5},                     // after the period
       {"1-1", 1, day(1, 1, 2011), "Other", "O1", 7},
       {"1-1", 1, d, "Other", "O2", 4},                                           // sorts after B1 by type
       {"1-1", 1, day(1, 1, 2009), "Allotment", "A5", 3}});                       // before the period

  // Scans in id order and returns the first movement with this reference, giving payable per
  // share, total and credited. A missing reference returns "missing".
  auto amounts = [&](const char* ref) {
    MOVEMENTS.set(MOV.BYMOVEMENTID);
    while (MOVEMENTS.next() == 0)
      if (MOV.ALLOT_TRANSFER_NUMBER == ref)
        return MOV.PAYABLE_PER_SHARE.value().toString() + " " + MOV.PAYABLE_TOTAL.value().toString() + " " +
               MOV.AMOUNT_CREDITED.value().toString();
    return std::string("missing");
  };
  // Three movements in class 1 within the period have no payable amount: A1, A2 and O2. Each is
  // set to 1 per share, the class nominal, with total = shares × 1. A credited amount that is
  // already set, such as A2's 40, is kept.
  EXPECT_EQ(tq::MARKMOVFULLYPAID(1, 1, d, day(31, 12, 2010)), 3);
  EXPECT_EQ(amounts("A1"), "1 100 100");
  EXPECT_EQ(amounts("A2"), "1 50 40");
  EXPECT_EQ(amounts("T1"), "0 0 0");
  EXPECT_EQ(amounts("A3"), "2 20 20");
  EXPECT_EQ(amounts("A4"), "0 0 0");
  EXPECT_EQ(amounts("B1"), "0 0 0");
  EXPECT_EQ(amounts("O1"), "0 0 0");
  EXPECT_EQ(amounts("O2"), "1 4 4");
  EXPECT_EQ(amounts("A5"), "0 0 0");

  // The dates bound each movement, whatever its type sorts as.
  EXPECT_EQ(tq::MARKMOVFULLYPAID(1, 1, day(1, 1, 2011)), 2);
  EXPECT_EQ(amounts("B1"), "1 5 5");
  EXPECT_EQ(amounts("O1"), "1 7 7");
  EXPECT_EQ(amounts("A5"), "0 0 0");
}

}  // namespace
