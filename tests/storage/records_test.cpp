// Records and keys: text rules, unique keys and case, key order, positions,
// aliases, per-thread buffers, conditional puts and transactions.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "dictionary/tables/company.h"
#include "dictionary/tables/subscription.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "storage_fixture.h"
#include "test_tables.h"

namespace {

using Records = DataFolderTest;

// Clears the buffer first so fields left by an earlier call don't carry over, and derives both
// GUID texts from the id (id 2 gives "G2" and "X2"), so each company gets its own values; returns
// the add's code for the caller to check.
int addCompany(int id, const std::string& name, int16_t todo = 0) {
  COMPANY.clear();
  COM.COMPANYID = id;
  COM.NAME = name;
  COM.TQ_GUID = "G" + std::to_string(id);
  COM.GUID_3RDPARTY = "X" + std::to_string(id);
  COM.TODO = todo;
  return COMPANY.add();
}

// ASSERT_EQ in a void helper returns only from the helper, so a failed add marks the test failed
// but the caller goes on.
void addWork(int id, const char* code, int date, const char* amount = "0") {
  WORK.clear();
  WRK.ID = id;
  WRK.CODE = code;
  WRK.DATE = date;
  WRK.AMOUNT = rt::Decimal::fromText(amount);
  ASSERT_EQ(WORK.add(), 0) << WORK.errorText();
}

// Starts at the key's first entry, or its last when backward, and collects each ID until the walk
// stops; any stop other than kRecordNotAvailable fails the test.
std::vector<int> walk(int key, bool backward = false) {
  std::vector<int> ids;
  backward ? WORK.setEnd(key) : WORK.set(key);
  while ((backward ? WORK.previous() : WORK.next()) == 0) ids.push_back(WRK.ID);
  EXPECT_EQ(WORK.errorCode(), rt::kRecordNotAvailable);
  return ids;
}

TEST_F(Records, TextIsCutAndComparedWithoutTrailingSpaces) {
  rt::TableUse use(COMPANY);
  std::string longName(60, 'N');
  ASSERT_EQ(addCompany(1, longName), 0);
  ASSERT_EQ(addCompany(2, "Acme Ltd"), 0);
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  // The 60-character name comes back as 50, so NAME keeps only its first 50 characters.
  EXPECT_EQ(COM.NAME.str(), std::string(50, 'N'));
  COMPANY.clear();
  // Trailing spaces don't count in a key lookup, so this finds the record stored as "Acme Ltd".
  COM.NAME = "Acme Ltd     ";
  ASSERT_EQ(COMPANY.get(COM.NAMEKEY), 0);
  EXPECT_EQ(COM.COMPANYID, 2);
  EXPECT_EQ(COM.NAME, "Acme Ltd");
  COMPANY.clear();
  // clear leaves text empty and numbers zero.
  EXPECT_EQ(COM.NAME, "");
  EXPECT_EQ(COM.COMPANYID, 0);
}

TEST_F(Records, UniqueKeysFollowTheirCaseRule) {
  struct Case {
    const char* first;
    const char* second;
    // The expected code of adding `second` after `first`, in the case-insensitive column and in
    // the case-sensitive one.
    int caseInsensitive;
    int caseSensitive;
  } cases[] = {
      {"Acme", "ACME", rt::kDuplicateKey, 0},
      {"Acme", "Acme   ", rt::kDuplicateKey, rt::kDuplicateKey},
      {"café", "CAFÉ", rt::kDuplicateKey, 0},
      {"éclair", "Éclair", rt::kDuplicateKey, 0},  // the same lead byte, a different case after it
      {"Acme", "Acme2", 0, 0},
  };
  rt::TableUse use(UNIQ);
  for (const auto& c : cases) {
    // The table is only open shared here, so empty() is refused.
    ASSERT_EQ(UNIQ.empty(), rt::kAccessDenied);  // only while held exclusively
    for (int sensitive = 0; sensitive < 2; ++sensitive) {
      UNIQ.close();
      // Reopened exclusively so empty() can start each round from no records.
      ASSERT_EQ(UNIQ.open(rt::AccessMode::ReadWriteExclusive), 0);
      ASSERT_EQ(UNIQ.empty(), 0);
      UNIQ.clear();
      (sensitive ? UNQ.CS : UNQ.CI) = c.first;
      // The column not under test gets "one" and then "two", which never collide, so only the
      // tested column can cause kDuplicateKey.
      UNQ.CI = sensitive ? "one" : c.first;
      UNQ.CS = sensitive ? c.first : "one";
      ASSERT_EQ(UNIQ.add(), 0);
      UNIQ.clear();
      UNQ.CI = sensitive ? "two" : c.second;
      UNQ.CS = sensitive ? c.second : "two";
      EXPECT_EQ(UNIQ.add(), sensitive ? c.caseSensitive : c.caseInsensitive)
          << c.first << " / " << c.second << (sensitive ? " case-sensitive" : " case-insensitive");
      EXPECT_EQ(UNIQ.records(), UNIQ.errorCode() == 0 ? 2 : 1);  // a refused add changes nothing
      UNIQ.close();
      // Back to the default open, which the empty() check at the top of the next case relies on.
      ASSERT_EQ(UNIQ.open(), 0);
    }
  }
}

TEST_F(Records, KeysWalkInTheirDeclaredOrder) {
  rt::TableUse use(WORK);
  addWork(1, "b", 300, "-1.5");
  addWork(2, "A", 100, "12.25");
  addWork(3, "B", 200, "-20");
  addWork(4, "a", 400, "0");
  addWork(5, "b", 300, "3");
  // Descending date: newest first; on a key descending throughout, equal
  // values come in descending record order too.
  EXPECT_EQ(walk(WRK.DATEKEY), (std::vector<int>{4, 5, 1, 3, 2}));
  EXPECT_EQ(walk(WRK.DATEKEY, true), (std::vector<int>{2, 3, 1, 5, 4}));
  // Code as capitals ascending, then date descending.
  EXPECT_EQ(walk(WRK.CODEDATEKEY), (std::vector<int>{4, 2, 1, 5, 3}));
  EXPECT_EQ(walk(WRK.CODEDATEKEY, true), (std::vector<int>{3, 5, 1, 2, 4}));
  // Decimals in numeric order, negatives first.
  EXPECT_EQ(walk(WRK.AMOUNTKEY), (std::vector<int>{3, 1, 4, 5, 2}));
  // Key -1 walks in the order the records were added.
  EXPECT_EQ(walk(-1), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Records, SetAtValuesAndRecordNumbersStartAWalk) {
  rt::TableUse use(WORK);
  // Odd IDs get "odd" with dates 10, 30 and 50; even IDs get "even" with 20, 40 and 60.
  for (int i = 1; i <= 6; ++i) addWork(i, i % 2 ? "odd" : "even", i * 10);
  WORK.clear();
  WRK.CODE = "ODD";
  WRK.DATE = 30;
  // On CODEDATEKEY the "odd" entries run 50, 30, 10 (IDs 5, 3, 1), so starting at ODD/30 gives 3
  // and then 1.
  ASSERT_EQ(WORK.setAt(WRK.CODEDATEKEY), 0);
  WRK.CODE = "zzz";  // the position was taken when set
  ASSERT_EQ(WORK.next(), 0);
  EXPECT_EQ(WRK.ID, 3);
  ASSERT_EQ(WORK.next(), 0);
  EXPECT_EQ(WRK.ID, 1);
  EXPECT_EQ(WORK.next(), rt::kRecordNotAvailable);

  WORK.clear();
  WRK.CODE = "odd";
  WRK.DATE = 40;
  WORK.setAt(WRK.CODEDATEKEY);
  ASSERT_EQ(WORK.previous(), 0);
  EXPECT_EQ(WRK.ID, 5);  // backwards from a set point: the last record not after it ("odd" 50)
  ASSERT_EQ(WORK.previous(), 0);
  // Going back crosses into the "even" group, whose last entry in date-descending order is date
  // 20, ID 2.
  EXPECT_EQ(WRK.ID, 2);

  ASSERT_EQ(WORK.getRecordNumber(4), 0);
  // The number is kept so it can be looked up after the delete.
  int64_t four = WORK.recordNumber();
  ASSERT_EQ(WORK.deleteRecord(), 0);
  EXPECT_EQ(WORK.next(), 0);  // the walk goes on after a deleted record
  EXPECT_EQ(WRK.ID, 5);
  EXPECT_EQ(WORK.getRecordNumber(four), rt::kRecordNotFound);
  // Positions just before record number 3, so the next call returns that record itself.
  ASSERT_EQ(WORK.setAtRecordNumber(3), 0);
  ASSERT_EQ(WORK.next(), 0);
  EXPECT_EQ(WRK.ID, 3);
}

TEST_F(Records, ArraysMemosAndDecimalsRoundTrip) {
  rt::TableUse use(WORK);
  WORK.clear();
  WRK.ID = 7;
  WRK.AMOUNT = rt::Decimal::fromText("-12345.675");  // rounds to 2 places
  WRK.HITS = {1, -2, 3};
  WRK.NOTE = "a memo longer than twenty bytes";
  ASSERT_EQ(WORK.add(), 0);
  WORK.clear();
  WRK.ID = 7;
  ASSERT_EQ(WORK.get(WRK.IDKEY), 0);
  EXPECT_EQ(WRK.AMOUNT.toString(), "-12345.68");
  EXPECT_EQ(WRK.HITS, (std::array<int16_t, 3>{1, -2, 3}));
  // The memo keeps only its first 20 bytes.
  EXPECT_EQ(WRK.NOTE.str(), "a memo longer than t");
}

TEST_F(Records, AliasAndMainInstanceSeeEachOthersWrites) {
  rt::TableUse main(COMPANY);
  rt::TableUse alias(ALIAS_COMPANY);
  ALIAS_COMPANY.clear();
  A_COM.COMPANYID = 9;
  A_COM.NAME = "Through The Alias";
  ASSERT_EQ(ALIAS_COMPANY.add(), 0);
  COMPANY.clear();
  COM.COMPANYID = 9;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  EXPECT_EQ(COM.NAME, "Through The Alias");
  // The alias buffer still holds what it added.
  EXPECT_EQ(A_COM.NAME, "Through The Alias");

  std::string seen;
  std::thread other([&] {
    // A new thread needs its own TableUse before it touches COMPANY.
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 9;
    if (COMPANY.get(COM.COMPANYIDKEY) == 0) seen = COM.NAME.str();
  });
  other.join();
  EXPECT_EQ(seen, "Through The Alias");
}

TEST_F(Records, EachThreadHasItsOwnRecordBuffer) {
  rt::TableUse use(COMPANY);
  ASSERT_EQ(addCompany(1, "First"), 0);
  ASSERT_EQ(addCompany(2, "Second"), 0);
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  int otherUsed = -1;
  std::thread other([&] {
    // Read before this thread's TableUse, so 0 shows the count of uses is kept per thread.
    otherUsed = COMPANY.USED;
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 2;
    COMPANY.get(COM.COMPANYIDKEY);
  });
  other.join();
  EXPECT_EQ(otherUsed, 0);
  // The other thread's get of ID 2 left this thread's buffer on ID 1.
  EXPECT_EQ(COM.NAME, "First");
}

TEST_F(Records, AConditionalPutFailsWhenAnotherInstanceChangedTheRecord) {
  rt::TableUse main(COMPANY);
  rt::TableUse alias(ALIAS_COMPANY);
  ASSERT_EQ(addCompany(1, "Original"), 0);
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  ALIAS_COMPANY.clear();
  A_COM.COMPANYID = 1;
  ASSERT_EQ(ALIAS_COMPANY.get(A_COM.COMPANYIDKEY), 0);
  A_COM.NAME = "Changed Elsewhere";
  ASSERT_EQ(ALIAS_COMPANY.putIfUnchanged(), 0);

  COM.NAME = "My Change";
  // The alias's put came after this buffer's get, so the conditional put is refused.
  EXPECT_EQ(COMPANY.putIfUnchanged(), rt::kRecordChanged);
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  EXPECT_EQ(COM.NAME, "Changed Elsewhere");
  COM.NAME = "My Change";
  EXPECT_EQ(COMPANY.putIfUnchanged(), 0);  // read again, then unchanged
  // A put that would duplicate a unique key changes nothing.
  ASSERT_EQ(addCompany(2, "Other"), 0);
  // addCompany left the buffer on the new ID 2, so this put tries to rename it to a name that
  // differs from ID 1's only in case.
  COM.NAME = "my change";
  EXPECT_EQ(COMPANY.put(), rt::kDuplicateKey);
}

TEST_F(Records, TransactionsCommitAllOrNothing) {
  rt::TableUse company(COMPANY);
  rt::TableUse settings(SUBSCRIPTION);
  {
    rt::Transaction tx({&COMPANY, &SUBSCRIPTION}, 2);
    // The status text explains why the transaction failed to start.
    ASSERT_TRUE(tx.active()) << tx.status().text;
    ASSERT_EQ(addCompany(1, "Rolled Back"), 0);
    SUBSCRIPTION.clear();
    ASSERT_EQ(SUBSCRIPTION.add(), 0);
  }  // not committed
  // Leaving the scope without commit undoes the adds to both tables.
  EXPECT_EQ(COMPANY.records(), 0);
  EXPECT_EQ(SUBSCRIPTION.records(), 0);
  {
    rt::Transaction tx({&COMPANY, &SUBSCRIPTION}, 2);
    ASSERT_EQ(addCompany(1, "Kept"), 0);
    SUBSCRIPTION.clear();
    ASSERT_EQ(SUBSCRIPTION.add(), 0);
    EXPECT_EQ(tx.commit(), 0);
  }
  EXPECT_EQ(COMPANY.records(), 1);
  EXPECT_EQ(SUBSCRIPTION.records(), 1);
}

}  // namespace
