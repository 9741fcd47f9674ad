// The share class form's rules and the reminders of the location of registers.
#include <gtest/gtest.h>

#include "main/share_capital/registers_rules.h"
#include "main/share_capital/share_class_rules.h"
#include "runtime/core/date.h"

namespace sc = tq::share_capital;

namespace {
// Parses a decimal literal for exact comparisons in these rule tests.
rt::Decimal dec(const char* s) { return *rt::Decimal::parse(s); }
}  // namespace

TEST(ShareClassRules, StatementFiguresAndNilPaidTests) {
  for (int stored : {0, 1, 7, 255}) EXPECT_EQ(sc::roundingPlacesUsed(stored), 6) << stored;
  for (int stored : {2, 4, 6}) EXPECT_EQ(sc::roundingPlacesUsed(stored), stored);
  EXPECT_TRUE(sc::payableIsZero(dec("0.0000004")));
  EXPECT_FALSE(sc::payableIsZero(dec("0.000001")));
  EXPECT_TRUE(sc::payableIsZero(dec("-0.5")));
  EXPECT_EQ(sc::markedPaidMessage(0), "0 share transactions were updated.");
  EXPECT_EQ(sc::markedPaidMessage(1), "1 share transaction was updated.");
  EXPECT_EQ(sc::decimalsLine(9),
            "Payable/share, Paid/share & Unpaid/share shown to 9 decimal places, as specified in Main Details tab.");
  // A nominal value counts as missing when a class description exists and the value is zero or
  // blank; with no description nothing is reported.
  EXPECT_TRUE(sc::nominalValueMissing("0.000000", "Ordinary"));
  EXPECT_TRUE(sc::nominalValueMissing("", "Ordinary"));
  EXPECT_FALSE(sc::nominalValueMissing("", ""));
  EXPECT_FALSE(sc::nominalValueMissing("1.000000", "Ordinary"));
  // Form 42 letters and entries map by position from 1, so B is 2 and G is 7. A blank letter gives
  // 0.
  EXPECT_EQ(sc::form42Letter(2), "B");
  EXPECT_EQ(sc::form42Entry("G"), 7);
  EXPECT_EQ(sc::form42Entry(""), 0);
}

// Each case starts from a movement with both an election and a reduction nature filled in. Type F
// keeps only the reduction nature, B and D keep only the election, and A and G clear both.
TEST(ShareClassRules, Form42FieldsFollowTheNewTypeOfSecurities) {
  struct Case {
    const char* type;
    bool keepsElection, keepsReduction;
  } cases[] = {{"F", false, true}, {"B", true, false}, {"D", true, false}, {"A", false, false}, {"G", false, false}};
  for (const Case& c : cases) {
    MOVEMENTS_RECORD m{};
    m.F42_RESTRICTIONELECTIONS = "2";
    m.F42_NATUREOFREDUCTION = "y";
    EXPECT_TRUE(sc::alignForm42(m, c.type)) << c.type;
    EXPECT_EQ(!m.F42_RESTRICTIONELECTIONS.blank(), c.keepsElection) << c.type;
    EXPECT_EQ(!m.F42_NATUREOFREDUCTION.blank(), c.keepsReduction) << c.type;
  }
}

// The dates fall either side of 1 October 2009, the change-over the reminders are tested against.
// Every case is compared with the record as opened.
TEST(RegisterReminders, InspectionLocationFormsFollowTheRecordAndTheDate) {
  const int32_t after = rt::makeDate(2, 10, 2009), before = rt::makeDate(30, 9, 2009);
  REGISTERS_RECORD opened{};
  opened.SAIL_ADD1 = "1 High Street";
  opened.SAIL_TOWN = "Leeds";
  opened.SAIL_POSTCODE = "LS1 1AA";
  // Returns a changed copy of the opened record, so each case differs from it only in the fields
  // it sets.
  auto with = [&](auto change) {
    REGISTERS_RECORD r = opened;
    change(r);
    return r;
  };
  using V = std::vector<std::string>;
  struct Case {
    const char* what;
    REGISTERS_RECORD stored;
    bool llp;
    int32_t today;
    uint8_t mode;
    // Mode 2 is the one the cases label Test mode: it gives the later reminders even before the
    // change-over date.
    V forms;
  } cases[] = {
      {"nothing changed", opened, false, after, 0, {}},
      {"punctuation and case only", with([](auto& r) { r.SAIL_ADD1 = "1, high street."; }), false, after, 0, {}},
      {"country only", with([](auto& r) { r.SAIL_COUNTRYISO = "GB-SCT"; }), false, after, 0, {}},
      {"address emptied", with([](auto& r) { r.SAIL_ADD1 = ""; r.SAIL_TOWN = ""; r.SAIL_POSTCODE = ""; }), false,
       after, 0, {"AD02"}},
      {"ticked, not filed", with([](auto& r) { r.SAIL_REGMEM = 1; }), false, after, 0, {"AD03"}},
      {"ticked and filed", with([](auto& r) { r.SAIL_REGMEM = 1, r.SAIL_REGMEM_AD03_FILED = 5; }), false, after, 0,
       {}},
      {"unticked after filing", with([](auto& r) { r.SAIL_REGDIR_AD03_FILED = 5; }), false, after, 0, {"AD04"}},
      {"moved back and filed", with([](auto& r) { r.SAIL_REGDIR_AD03_FILED = 5, r.SAIL_REGDIR_AD04_FILED = 6; }),
       false, after, 0, {}},
      {"LLP numbers", with([](auto& r) { r.SAIL_ADD1 = "2 Low Road", r.SAIL_REGDEB = 1; }), true, after, 0,
       {"LL AD02", "LL AD03"}},
      {"before October 2009", with([](auto& r) { r.SAIL_REGMEM = 1; }), false, before, 0, {}},
      {"before, Test mode", with([](auto& r) { r.SAIL_REGMEM = 1; }), false, before, 2, {"AD03"}},
      {"before, old addresses", with([](auto& r) { r.MEMBER_ADD1 = "9 Elm"; r.DEB_ADD1 = "8 Oak"; r.DIRSERVCONT_ADD1 = "7 Ash"; r.DIRINT_ADD1 = "6 Yew"; }),
       false, before, 0, {"353", "190", "318"}},
      {"before, LLP", with([](auto& r) { r.MEMBER_ADD1 = "9 Elm"; r.DEB_ADD1 = "8 Oak"; }), true, before, 0,
       {"LLP190"}},
  };
  // remindersFor is expected to ignore changes of punctuation, letter case or country only. LLPs
  // get the "LL " or "LLP" forms.
  for (const Case& c : cases) EXPECT_EQ(sc::remindersFor(c.stored, opened, c.llp, c.today, c.mode), c.forms) << c.what;
}

// Ticking a record clears both of its filed dates, while unticking leaves them as they were.
// Clearing non-LLP records turns off the directors' register but keeps the members' register.
TEST(RegisterReminders, TickingClearsTheDatesAndLlpsKeepFourRecords) {
  REGISTERS_RECORD r{};
  const sc::SailRecord& members = sc::sailRecords()[0];
  r.SAIL_REGMEM_AD03_FILED = 5;
  r.SAIL_REGMEM_AD04_FILED = 6;
  sc::tickRecord(r, members, false);
  EXPECT_EQ(r.SAIL_REGMEM_AD03_FILED, 5);
  sc::tickRecord(r, members, true);
  EXPECT_EQ(r.SAIL_REGMEM_AD03_FILED, 0);
  EXPECT_EQ(r.SAIL_REGMEM_AD04_FILED, 0);
  r.SAIL_REGDIR = 1;
  sc::clearNonLlpRecords(r);
  EXPECT_EQ(r.SAIL_REGDIR, 0);
  EXPECT_EQ(r.SAIL_REGMEM, 1);
  int llp = 0;
  // Exactly four of the records are flagged as kept by an LLP.
  for (const auto& s : sc::sailRecords()) llp += s.llp;
  EXPECT_EQ(llp, 4);
  // The first line is split at its first comma, and the spaces after the comma are trimmed.
  sc::TwoLines l = sc::splitFirstLine("Suite 4,   10 High Street");
  EXPECT_EQ(l.line1, "Suite 4");
  EXPECT_EQ(l.line2, "10 High Street");
}
