// The instruction form's drop lists: endings, declarants and their
// positions; and on the form, a document that is not found, the agent's
// office as registered office and a client taken from the officer list.
#include <gtest/gtest.h>

#include "dictionary/globals/thread_globals.h"
#include "formations/instructions/instruction_lists.h"
#include "formations/instructions/updatecompany_controls.h"
#include "formations/instructions/updatecompany_window.h"
#include "formations/instructions/updateofficer_controls.h"
#include "runtime/shell/shell.h"
#include "runtime/ui/keys.h"

#include <filesystem>
#include <fstream>
#include "instructions_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"

using namespace tq::ef;

namespace {

// Checks the instruction form's lists and their behaviour on the form. Pure checks cover the
// company-name endings taken from an articles record and how the declarant's position is chosen. A
// fixture then opens the amend form on a thread and runs a script against it. Those scripts check
// a document that cannot be found, the agent's office standing in as registered office, and taking
// a client from the officer list, along with the RTM tab and the officer form reached from the
// list.
TEST(Lists, EndingsAndDeclarantPositions) {
  ARTICLES_RECORD a{};
  a.LIMITED_STYLE1 = "Limited";
  a.LIMITED_STYLE3 = "Ltd";
  EXPECT_EQ(endingsOf(a), (std::vector<std::string>{"Limited", "Ltd"}));
  a = ARTICLES_RECORD{};
  a.LIMITED_ALLOWBLANK = 1;
  EXPECT_EQ(endingsOf(a), (std::vector<std::string>{""}));

  ListEntry both{"Ann Smith", 1, true, true}, director{"Bob Jones", 2, true, false};
  EXPECT_EQ(declarantPosition(both, ""), "Secretary");
  EXPECT_EQ(declarantPosition(both, "Director"), "Director");
  EXPECT_EQ(declarantPosition(director, ""), "Director");
  EXPECT_EQ(declarantPosition(director, "Secretary"), "Director");
}

// Seeds a price matrix, a VAT rate from 2011 and a firm with last number 41 before every form
// test.
class ListsOnTheForm : public InstructionTest {
 protected:
  void SetUp() override {
    InstructionTest::SetUp();
    eft::addMatrix(eft::matrix());
    eft::addVatRate(rt::makeDate(1, 1, 2011), "20.00");
    eft::addFirm(41);
  }
  // Opens "Amend Details" for the stored "Acme Widgets" instruction (request 2) on its own thread
  // and runs the script on it. Afterwards it accepts any messages with OK, closes the window if it
  // is still open, answers any further prompts with Yes and waits for the thread. This cleanup
  // lets the thread end whatever state the script left.
  void run(const std::function<void(rt::ui::TestDriver&, int)>& script) {
    rt::ui::TestDriver d;
    const int t = rt::start([](const rt::ThreadParameters&) {
      rt::TableUse use(ECORPATION);
      ECORPATION.clear();
      EFO.COMPANYNAME = "Acme Widgets";
      ECORPATION.get(EFO.NAMEKEY);
      tq::GLOBALREQUEST = 2;
      updatecompany();
    });
    d.settle();
    script(d, d.window("Amend Details"));
    d.settle();
    for (const auto& m : d.pendingMessages()) d.answer(m.text, rt::BUTTON_OK);
    if (d.hasWindow("Amend Details")) d.closeWindow(d.window("Amend Details"));
    d.settle();
    for (const auto& m : d.pendingMessages()) d.answer(m.text, rt::BUTTON_YES);
    ASSERT_TRUE(rt::waitThread(t));
  }
};

TEST_F(ListsOnTheForm, DocumentsOfficeDeclarantAndClient) {
  rt::putIni("Brackwater", "Office 1", "Agent House", "ecorp.ini");
  rt::putIni("Brackwater", "Office 2", "1 Agent Street", "ecorp.ini");
  rt::putIni("Brackwater", "Office 4", "London", "ecorp.ini");
  rt::putIni("Brackwater", "Office 5", "EC1 1AA", "ecorp.ini");
  std::filesystem::create_directories(data() + "/docs");
  std::ofstream(data() + "/docs/bespoke.doc") << "articles";
  rt::shell::Recorder shell;
  ECORPATION_RECORD o = eft::instruction();
  o.TYPE_SUBSCRIBERFLAG = 3;
  o.DECLARANTNAME = "Nobody Here";
  eft::addInstruction(o);
  eft::addOfficer("Acme Widgets", 1, "Smith", "Ann", 100);
  run([&](rt::ui::TestDriver& d, int w) {
    // The stored declarant is not among the instruction's officers, so the form shows it blank.
    EXPECT_EQ(d.read(w, DECLARANTNAME), "") << "not an officer of the instruction";
    d.chooseValue(w, DECLARANTNAME, "Ann Smith");
    EXPECT_EQ(d.read(w, DECLARANTPOSITION), "Director");

    // Option "3" asks for a file of articles. Typing a name that does not exist gives a "File Not
    // Found" message, clears the field and leaves the view button disabled.
    d.chooseValue(w, COMPANYOPTION, "3");
    d.type(w, MEMARTSFILENAME, "missing.doc");
    ASSERT_EQ(d.pendingMessages().size(), 1u);
    EXPECT_EQ(d.pendingMessages()[0].title, "File Not Found");
    d.answer(d.pendingMessages()[0].text, rt::BUTTON_OK);
    EXPECT_EQ(d.read(w, MEMARTSFILENAME), "");
    EXPECT_FALSE(d.enabled(w, BUTTON19));
    d.press(w, BROWSEMEMARTSFILENAME);
    d.answerFile(data() + "/docs/bespoke.doc");
    d.settle();
    // A file picked from inside the docs folder is kept by its bare name, and viewing it sends the
    // full path to the shell.
    EXPECT_EQ(d.read(w, MEMARTSFILENAME), "bespoke.doc") << "kept by its name inside the docs folder";
    d.press(w, BUTTON19);
    ASSERT_EQ(shell.requests().size(), 1u);
    EXPECT_EQ(shell.requests()[0].target, data() + "/docs/bespoke.doc");

    // Ticking the agent as secretary fills the address from the ini's Office lines and locks it.
    // Unticking empties and unlocks it again.
    d.check(w, BWA_AS_SECRETARY, true);
    EXPECT_EQ(d.read(w, ADD1), "Agent House");
    EXPECT_FALSE(d.enabled(w, ADD1));
    d.check(w, BWA_AS_SECRETARY, false);
    EXPECT_EQ(d.read(w, ADD1), "") << "the agent's office is taken out again";
    EXPECT_TRUE(d.enabled(w, ADD1));

    // Row 1 of the officer list, copied with BUTTON35, fills the client name and address fields
    // from that officer.
    d.chooseRow(w, LIST, 1);
    d.press(w, BUTTON35);
    EXPECT_EQ(d.read(w, MRBIGNAME), "Ann Smith");
    EXPECT_EQ(d.read(w, MRBIGADD1), "2 Low Road");
    EXPECT_EQ(d.read(w, MRBIGADD3), "York");
  });
}

// Articles with RTM_ADDRESS_NEEDED show the RTM tab, force quick entry off and keep TAB3 disabled
// until a property address is typed. The officer list opens the amend form on a row, the
// new-person form on Insert, and a New|Edit|Delete menu on the Apps key.
TEST_F(ListsOnTheForm, RtmArticlesAskForThePropertyAndTheListOpensTheOfficerForm) {
  {
    rt::TableUse use(ARTICLES);
    ARTICLES.clear();
    ARTICLES.NEWREF = "5";
    ARTICLES.NAME = "RTM articles";
    ARTICLES.RTM_ADDRESS_NEEDED = 1;
    ARTICLES.MINIMUM_DIRECTORS = 1;
    ARTICLES.MINIMUM_MEMBERS = 1;
    ARTICLES.GUARANTEE = "x";
    ASSERT_EQ(ARTICLES.add(), 0);
  }
  ECORPATION_RECORD o = eft::instruction();
  o.QUICKFLAG = 1;
  o.MRBIGNAME = "Joe Bloggs";
  o.MRBIGADD1 = "3 Side Street";
  o.MRBIGADDCOUNTRY = "United Kingdom";
  o.DECLARANTNAME = "Ann Smith";
  o.PAD_SUPPLY = 0;
  eft::addInstruction(o);
  eft::addOfficer("Acme Widgets", 1, "Smith", "Ann", 1);  // a member
  run([&](rt::ui::TestDriver& d, int w) {
    EXPECT_TRUE(d.visible(w, TAB_RTM));
    EXPECT_EQ(d.read(w, QUICKFLAG), "0") << "no quick entry for an RTM company";
    EXPECT_FALSE(d.enabled(w, TAB3)) << "no property address yet";
    d.press(w, BUTTONRTM);
    d.type(w, RTM_ADD1, "Flats 1-9, Hull");
    EXPECT_TRUE(d.enabled(w, TAB3));
    d.openRow(w, LIST, 1);
    ASSERT_TRUE(d.hasWindow("Amending Entry"));
    d.press(d.window("Amending Entry"), tq::ef::OF_CANCEL);
    d.pressKey(w, LIST, rt::ui::KEY_INSERT);
    ASSERT_TRUE(d.hasWindow("New Person"));
    d.press(d.window("New Person"), tq::ef::OF_CANCEL);
    d.pressKey(w, LIST, rt::ui::KEY_APPS);
    EXPECT_EQ(d.pendingPopup().value_or(""), "New|Edit|Delete");
    // Choice 1 of the popup leads to the "New Person" form.
    d.answerPopup(1);
    ASSERT_TRUE(d.hasWindow("New Person"));
    d.press(d.window("New Person"), tq::ef::OF_CANCEL);
  });
}

}  // namespace
