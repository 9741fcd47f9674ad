// Copying a formation instruction: the copy's name, what it keeps and loses,
// its officers under new identifiers, and all or nothing on a failure.
#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "formations/copy_company.h"
#include "formations/ecorp_globals.h"
#include "formations_fixture.h"
#include "runtime/core/message.h"
#include "runtime/storage/file_callback.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"
#include "runtime/storage/transaction.h"

namespace {

using Strings = std::vector<std::string>;
using tq::ecorp::CopyCompany;

// Runs CopyCompany directly against the formation tables and checks the copy's name and counter,
// which fields it keeps or resets, and how its officers are renumbered. Each test seeds
// instructions with addInstruction and reads results back through the fixture's instructionNames,
// officers and shown; shown holds the displayed messages, each as title, colon and text. The tests
// also check that a No answer, a refused officer add or a missing original leaves the tables as
// they were. The instruction helper fetches one record by its name key so that a test can inspect
// the copy's fields.
class Copying : public FormationsTest {};

ECORPATION_RECORD instruction(const std::string& name) {
  rt::TableUse use(ECORPATION);
  // The buffer is cleared first, so the NAMEKEY lookup uses the name alone.
  ECORPATION.clear();
  EFO.COMPANYNAME = name;
  // A failed lookup is reported with the name, but the buffer is still returned, so the field
  // checks after it fail as well.
  EXPECT_EQ(ECORPATION.get(ECORPATION_RECORD::NAMEKEY), 0) << name;
  return EFO;
}

TEST_F(Copying, NamesTakeTheFirstFreeCopyNumber) {
  addInstruction("Acme");
  const int before = tq::ecorp::COPYCOUNTER.load();
  CopyCompany("Acme");
  // The second copy of Acme finds "Acme (copy)" taken and takes number 2; copying the copy appends
  // a second suffix instead of counting up.
  CopyCompany("Acme");
  CopyCompany("Acme (copy)");
  EXPECT_EQ(instructionNames(), (Strings{"Acme", "Acme (copy 2)", "Acme (copy)", "Acme (copy) (copy)"}));
  // COPYCOUNTER is global and not reset between tests, so it is checked against its value from
  // before the copies.
  EXPECT_EQ(tq::ecorp::COPYCOUNTER.load(), before + 3);
  EXPECT_EQ(shown().back(), "Copy Company: A new company named \"Acme (copy) (copy)\" has been created.||You may now "
                            "edit the details of the new company as required, and then submit instructions.");
}

TEST_F(Copying, WithEveryCopyNumberTakenNothingIsAdded) {
  addInstruction("Acme");
  {
    rt::TableUse use(ECORPATION);
    rt::Transaction t({&ECORPATION}, 2);
    // copyName is the same naming the copier uses, so numbers 1 to 999 fill every name the copier
    // could choose.
    for (int n = 1; n <= 999; ++n) {
      ECORPATION.clear();
      EFO.COMPANYNAME = tq::ecorp::copyName("Acme", n);
      ASSERT_EQ(ECORPATION.add(), 0);
    }
    ASSERT_EQ(t.commit(), 0);
  }
  CopyCompany("Acme");
  // 1000 is the original plus its 999 copies; the refused copy added nothing.
  EXPECT_EQ(instructionNames().size(), 1000u);
  EXPECT_EQ(shown().back().substr(0, 72),
            "Copy Company: There are already 999 copies of this company in existence.");
  EXPECT_NE(shown().back().find("Action: DUPLICATE(Ecorpation) limit exceeded|Errorcode: 40: "), std::string::npos);
}

TEST_F(Copying, OfficersGetConsecutiveIdentifiersAboveTheHighestAndLoseTheirOwnDetails) {
  // Acme's officers are 5 and 3, and Other's 40 is the highest identifier in the table.
  addInstruction("Acme", {5, 3});
  addInstruction("Other", {40}, 0, 100);
  CopyCompany("Acme");
  // The copies take 41 and 42, counting up from the highest identifier across all instructions,
  // not from Acme's own.
  EXPECT_EQ(officers(), (Strings{"Acme:3", "Acme:5", "Other:40", "Acme (copy):41", "Acme (copy):42"}));
  rt::TableUse use(EFDIRECTORS);
  for (int32_t id : {41, 42}) {
    EFDIRECTORS.clear();
    EFD.DIRECTORID = id;
    ASSERT_EQ(EFDIRECTORS.get(EFDIRECTORS_RECORD::IDKEY), 0);
    EXPECT_TRUE(EFD.NOTES.str().empty());
    EXPECT_TRUE(EFD.T1.blank());
  }
  EXPECT_EQ(otherDirectorships(), (std::vector<int32_t>{3, 5, 40}));  // not copied
}

TEST_F(Copying, TheCopyLosesItsProgressAndAQuickOneItsOfficersAndAddresses) {
  addInstruction("Quick", {1});
  {
    rt::TableUse use(ECORPATION);
    ECORPATION.clear();
    EFO.COMPANYNAME = "Quick";
    ASSERT_EQ(ECORPATION.get(ECORPATION_RECORD::NAMEKEY), 0);
    // The original is marked quick and given an id, submission, reference, address, bank, objects
    // reference and notes; the checks below show each one cleared or replaced on the copy.
    EFO.QUICKFLAG = 1;
    EFO.ID = 12;
    EFO.SUBMITTED = 80000;
    EFO.T1 = "our ref";
    EFO.ADD1 = "1 High Street";
    EFO.BANK = "Bank";
    EFO.OBJECTS_REF = 910;
    EFO.POSTOCT09 = 0;
    EFO.NOTES = "notes";
    ASSERT_EQ(ECORPATION.put(), 0);
  }
  // The copy's articles come from these firm defaults, so they are set before copying.
  tq::ecorp::FIRMVALUES.defaultArticles = "Standard";
  tq::ecorp::FIRMVALUES.defaultArticlesRef = "7";
  CopyCompany("Quick");
  ECORPATION_RECORD c = instruction("Quick (copy)");
  EXPECT_EQ(c.ID, 0);
  EXPECT_EQ(c.SUBMITTED, 0);
  EXPECT_TRUE(c.T1.blank());
  EXPECT_TRUE(c.ADD1.blank());
  EXPECT_TRUE(c.BANK.blank());
  EXPECT_TRUE(c.NOTES.str().empty());
  // The objects reference is not carried over from 910; the copy gets 500 with the unrestricted
  // description.
  EXPECT_EQ(c.OBJECTS_REF, 500);
  EXPECT_EQ(c.OBJECTS_DESCRIPTION.clip(), "*UNRESTRICTED*");
  EXPECT_EQ(c.ARTICLES_REF, 7);
  EXPECT_EQ(c.ARTICLES_DESCRIPTION.clip(), "Standard");
  // POSTOCT09 is 1 on the copy even though the original holds 0.
  EXPECT_EQ(c.POSTOCT09, 1);
  // The copy of a quick instruction gets no officers.
  EXPECT_EQ(officers(), (Strings{"Quick:1"}));
}

TEST_F(Copying, NoToTheQuestionChangesNothing) {
  addInstruction("Acme", {1});
  // The scripted No answers the copy question, so nothing is added.
  rt::headless::scriptAnswer(rt::BUTTON_NO);
  CopyCompany("Acme");
  EXPECT_EQ(instructionNames(), (Strings{"Acme"}));
  // Only the question itself was shown; no result message followed.
  EXPECT_EQ(shown().size(), 1u);
}

// Refuses every add of one table.
struct RefuseAdd : rt::FileCallback {
  // Returns false only for Add, which stops every add on the table it is set on; functionDone
  // accepts every result.
  bool functionCalled(rt::Table&, rt::TableOp op, bool) override { return op != rt::TableOp::Add; }
  bool functionDone(rt::Table&, rt::TableOp, int, bool) override { return true; }
};

TEST_F(Copying, AnOfficerThatCannotBeAddedLeavesNoHalfCopy) {
  addInstruction("Acme", {1, 2});
  RefuseAdd refuse;
  rt::TableUse use(EFDIRECTORS);
  // Only officer adds are refused; Acme being the only instruction afterwards shows that the
  // copy's instruction record was not kept either.
  EFDIRECTORS.setCallback(&refuse);
  CopyCompany("Acme");
  // Cleared straight after the copy, because the callback object is local to this test.
  EFDIRECTORS.setCallback(nullptr);
  EXPECT_EQ(instructionNames(), (Strings{"Acme"}));
  EXPECT_EQ(officers(), (Strings{"Acme:1", "Acme:2"}));
  EXPECT_NE(shown().back().find("The company has not been copied.|"), std::string::npos) << shown().back();
  EXPECT_NE(shown().back().find("Action: ADD(EfDirectors)|Errorcode: 5: "), std::string::npos) << shown().back();
}

TEST_F(Copying, AMissingInstructionIsReported) {
  CopyCompany("Nowhere");
  // A name with no instruction fails at the first read, and nothing is added.
  EXPECT_NE(shown().back().find("Action: GET(Ecorpation)|Errorcode: 35: "), std::string::npos) << shown().back();
  EXPECT_TRUE(instructionNames().empty());
}

}  // namespace
