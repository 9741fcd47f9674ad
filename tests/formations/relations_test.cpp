// The integrity of the formation files: deletes and renames carry to the
// officers and their other directorships in one transaction, a search order
// stands alone, and a change by another station is reported, not overwritten.
#include "dictionary/tables/company_search/es_favourites.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "dictionary/tables/formation/efodir.h"
#include "formations_fixture.h"
#include "main/integrity/ecorp_relations.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"

namespace {

using Strings = std::vector<std::string>;

class Relations : public FormationsTest {};

// Positions ECORPATION on the named instruction by its name key; the RI routines below act on this
// current record.
void readInstruction(const std::string& name) {
  ECORPATION.clear();
  EFO.COMPANYNAME = name;
  ASSERT_EQ(ECORPATION.get(ECORPATION_RECORD::NAMEKEY), 0) << name;
}

TEST_F(Relations, DeletingAnInstructionTakesItsOfficersAndTheirOtherDirectorshipsOnly) {
  addInstruction("Acme", {1, 2});
  addInstruction("Acme Two", {3});
  // "Bare" has no officers, so deleting it must leave all three officers in place.
  addInstruction("Bare");
  rt::TableUse use(ECORPATION);
  readInstruction("Bare");
  EXPECT_EQ(tq::RIDelete_Ecorpation(), 0);
  EXPECT_EQ(officers(), (Strings{"Acme:1", "Acme:2", "Acme Two:3"}));
  readInstruction("Acme");
  // Deleting "Acme" removes officers 1 and 2 and their directorships, leaving only Acme Two's
  // officer 3 and directorship 3.
  EXPECT_EQ(tq::RIDelete_Ecorpation(), 0);
  EXPECT_EQ(instructionNames(), (Strings{"Acme Two"}));
  EXPECT_EQ(officers(), (Strings{"Acme Two:3"}));
  EXPECT_EQ(otherDirectorships(), (std::vector<int32_t>{3}));
  EXPECT_TRUE(shown().empty());
}

TEST_F(Relations, RenamingMovesEveryOfficerAndAnUnchangedNameTouchesNone) {
  addInstruction("Acme", {1, 2});
  addInstruction("Other", {3});
  rt::TableUse use(ECORPATION);
  readInstruction("Acme");
  // The key is saved before the edit so the update can compare the old company name with the new
  // one.
  tq::RISaveKey_Ecorpation();
  EFO.T1 = "ref";
  // With zero Puts allowed, any officer write fails; the update still returns 0 because only T1
  // changed and no officer is written.
  RefuseAfter noPut(rt::TableOp::Put, 0);
  EFDIRECTORS.setCallback(&noPut);  // an officer write would fail
  EXPECT_EQ(tq::RIUpdate_Ecorpation(1), 0);
  EFDIRECTORS.setCallback(nullptr);
  readInstruction("Acme");
  tq::RISaveKey_Ecorpation();
  // The rename moves both Acme officers to the new name, while directorships, keyed by officer id,
  // stay 1, 2, 3.
  EFO.COMPANYNAME = "Acme Renamed";
  EXPECT_EQ(tq::RIUpdate_Ecorpation(1), 0);
  EXPECT_EQ(instructionNames(), (Strings{"Acme Renamed", "Other"}));
  EXPECT_EQ(officers(), (Strings{"Acme Renamed:1", "Acme Renamed:2", "Other:3"}));
  EXPECT_EQ(otherDirectorships(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(Relations, AFailureMidRenameLeavesTheInstructionAndEveryOfficerAsBefore) {
  addInstruction("Acme", {1, 2, 3});
  rt::TableUse use(ECORPATION);
  rt::TableUse officersUse(EFDIRECTORS);
  readInstruction("Acme");
  tq::RISaveKey_Ecorpation();
  EFO.COMPANYNAME = "Renamed";
  // One officer Put is allowed, then the second is refused; the update returns 1 and rolls back,
  // so the name and all three officers are as before.
  RefuseAfter second(rt::TableOp::Put, 1);
  EFDIRECTORS.setCallback(&second);
  EXPECT_EQ(tq::RIUpdate_Ecorpation(1), 1);
  EFDIRECTORS.setCallback(nullptr);
  EXPECT_EQ(instructionNames(), (Strings{"Acme"}));
  EXPECT_EQ(officers(), (Strings{"Acme:1", "Acme:2", "Acme:3"}));
  ASSERT_EQ(shown().size(), 1u);
  // 24 is the length of the "Update Operation Error: " prefix.
  EXPECT_EQ(shown()[0].substr(0, 24), "Update Operation Error: ");
  EXPECT_NE(shown()[0].find("Probable Cause: EFDirectors."), std::string::npos) << shown()[0];
}

TEST_F(Relations, ASearchOrderIsDeletedAloneAndNeverTouchesTheOfficers) {
  // Type 1 with a submitted value of 5 makes this a search order rather than a formation
  // instruction.
  addInstruction("Land search (E-S Ref. AB1/1)", {}, 0, 5, 1);
  addInstruction("Acme", {1});
  rt::TableUse orders(ALIAS_ECORPATION);
  ALIAS_ECORPATION.clear();
  A_EFO.COMPANYNAME = "Land search (E-S Ref. AB1/1)";
  ASSERT_EQ(ALIAS_ECORPATION.get(ECORPATION_RECORD::NAMEKEY), 0);
  // Any officer open is refused, yet the delete returns 0 and the officer file stays closed,
  // showing it was not opened.
  RefuseAfter nothing(rt::TableOp::Open, 0);
  EFDIRECTORS.setCallback(&nothing);  // opening the officers would fail
  EXPECT_EQ(tq::RIDelete_Alias_Ecorpation(), 0);
  EFDIRECTORS.setCallback(nullptr);
  EXPECT_FALSE(EFDIRECTORS.isOpen());
  EXPECT_EQ(instructionNames(), (Strings{"Acme"}));
  EXPECT_EQ(officers(), (Strings{"Acme:1"}));
}

TEST_F(Relations, AnOfficerDeleteAndRenumberCarryToItsOtherDirectorships) {
  addInstruction("Acme", {1, 2});
  rt::TableUse use(EFDIRECTORS);
  EFDIRECTORS.clear();
  EFD.DIRECTORID = 1;
  ASSERT_EQ(EFDIRECTORS.get(EFDIRECTORS_RECORD::IDKEY), 0);
  // Renumbering officer 1 to 7 moves its directorship from 1 to 7; deleting officer 2 then removes
  // directorship 2.
  tq::RISaveKey_EFDirectors();
  EFD.DIRECTORID = 7;
  EXPECT_EQ(tq::RIUpdate_EFDirectors(1), 0);
  EXPECT_EQ(otherDirectorships(), (std::vector<int32_t>{2, 7}));
  EFDIRECTORS.clear();
  EFD.DIRECTORID = 2;
  ASSERT_EQ(EFDIRECTORS.get(EFDIRECTORS_RECORD::IDKEY), 0);
  EXPECT_EQ(tq::RIDelete_EFDirectors(), 0);
  EXPECT_EQ(officers(), (Strings{"Acme:7"}));
  EXPECT_EQ(otherDirectorships(), (std::vector<int32_t>{7}));
}

TEST_F(Relations, AChangeByAnotherStationAnswersTwoAndShowsTheStoredRecord) {
  struct Case {
    unsigned char fromForm;
    const char* message;
  } cases[] = {
      {1, "Record Was Not Updated: This record was changed by another station. Those changes will now be displayed. "
          "Use the Ditto Button or Ctrl+' to recall your changes."},
      {0, "Update Operation Error: This record was changed by another station."},
  };
  addFirm("Firm", "AB1");
  for (const Case& c : cases) {
    // Messages are cleared for each case so shown() holds only that case's message.
    rt::headless::clearMessages();
    rt::TableUse use(BWA);
    BWA.clear();
    ASSERT_EQ(BWA.set(), 0);
    ASSERT_EQ(BWA.next(), 0);
    // Another station changes the record meanwhile.
    int other = rt::start([](const rt::ThreadParameters&) {
      rt::TableUse there(BWA);
      BWA.clear();
      BWA.set();
      BWA.next();
      BWA.NAME = "Changed Elsewhere";
      BWA.put();
    });
    ASSERT_TRUE(rt::waitThread(other));
    BWA.FAX = "typed";
    // The save is refused with 2 and the buffer is reloaded with the stored record, so the other
    // station's NAME appears and the typed FAX is gone.
    EXPECT_EQ(tq::RIUpdate_BWA(c.fromForm), 2);
    EXPECT_EQ(shown(), (Strings{c.message}));
    EXPECT_EQ(BWA.NAME.clip(), "Changed Elsewhere");
    EXPECT_NE(BWA.FAX.clip(), "typed");
    // The buffer now holds the stored version, so a second save with a new FAX succeeds.
    BWA.FAX = "saved";  // the second save of the stored version goes through
    EXPECT_EQ(tq::RIUpdate_BWA(c.fromForm), 0);
  }
}

TEST_F(Relations, FavouritesAreChangedAndDeletedByTheirOwnRoutines) {
  rt::TableUse use(ES_FAVOURITES);
  ES_FAVOURITES.clear();
  ESF.CATEGORY = "Favourites";
  ESF.DESCRIPTION = "Land";
  ASSERT_EQ(ES_FAVOURITES.add(), 0);
  // Reading back by category and description makes the new row current for the update and delete
  // routines.
  ASSERT_EQ(ES_FAVOURITES.get(ES_FAVOURITES_RECORD::CATEGORYDESCRKEY), 0);
  ESF.DESCRIPTION = "Land registry";
  EXPECT_EQ(tq::RIUpdate_ES_Favourites(1), 0);
  EXPECT_EQ(tq::RIDelete_ES_Favourites(), 0);
  EXPECT_EQ(ES_FAVOURITES.records(), 0);
}

}  // namespace
