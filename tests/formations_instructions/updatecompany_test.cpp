// The instruction form driven headless: a new instruction and a name already
// used, the guarantee and contact messages, the steps opening, a record
// changed by another station, a submitted instruction reopened, and a
// submission from the form.
#include <gtest/gtest.h>

#include <functional>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "formations/instructions/updatecompany_controls.h"
#include "formations/instructions/updatecompany_window.h"
#include "instructions_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

using namespace tq::ef;
using rt::ui::TestDriver;

namespace {

// Fixture for updatecompany with a matrix that has CONTACT2 set, a VAT rate of 20.00 from 1
// January 2011 and a firm; tests drive the form through run, or by hand when no window opens.
class UpdateCompanyTest : public InstructionTest {
 protected:
  void SetUp() override {
    InstructionTest::SetUp();
    EFPRICE_RECORD m = eft::matrix();
    // GuaranteeAndContactDetailsAreAskedFor expects a contact message after extra 2 is ordered
    // with this matrix.
    m.CONTACT2 = 1;
    eft::addMatrix(m);
    eft::addVatRate(rt::makeDate(1, 1, 2011), "20.00");
    eft::addFirm(41);
  }

  // Runs the form with `request` on the current instruction `o` (read by
  // name first when stored), drives it with `script` and answers what is left.
  int run(int request, const ECORPATION_RECORD& o, const std::function<void(TestDriver&, int)>& script) {
    TestDriver d;
    int response = 0;
    const int thread = rt::start([&](const rt::ThreadParameters&) {
      rt::TableUse use(ECORPATION);
      EFO = o;
      // Request 1 starts from o as given, as a new instruction; any other request first reads the
      // stored instruction by name.
      if (request != 1) ECORPATION.get(EFO.NAMEKEY);
      tq::GLOBALREQUEST = request;
      updatecompany();
      response = tq::GLOBALRESPONSE;
    });
    d.settle();
    // The window is found by title(request); the script is skipped when the window did not open,
    // and that failure is recorded.
    EXPECT_TRUE(d.hasWindow(title(request))) << "the form did not open";
    if (d.hasWindow(title(request))) script(d, d.window(title(request)));
    d.settle();
    // Leftover messages are answered with their own default button, or OK, for at most 20 rounds,
    // so a message that keeps coming back cannot hang the test.
    for (int i = 0; i < 20 && !d.pendingMessages().empty(); ++i) {
      for (const auto& m : d.pendingMessages()) d.answer(m.text, m.defaultButton ? m.defaultButton : rt::BUTTON_OK);
      d.settle();
    }
    if (d.hasWindow(title(request))) d.closeWindow(d.window(title(request)));
    d.settle();
    // Messages raised by closing are answered Yes.
    for (const auto& m : d.pendingMessages()) d.answer(m.text, rt::BUTTON_YES);
    EXPECT_TRUE(threadEnds(thread));
    shown_.clear();
    // The title of every message shown during the run is kept for shown().
    for (const auto& m : d.shownMessages()) shown_.push_back(m.title);
    return response;
  }
  static std::string title(int request) { return request == 1 ? "New Formation by Brackwater" : "Amend Details"; }
  bool shown(const std::string& title) const {
    return std::find(shown_.begin(), shown_.end(), title) != shown_.end();
  }
  // Answers the first pending message with this title and returns its text; when there is none it
  // records a failure and returns an empty string.
  static std::string answer(TestDriver& d, const std::string& title, unsigned button) {
    for (const auto& m : d.pendingMessages())
      if (m.title == title) {
        const std::string text = m.text;
        d.answer(text, button);
        return text;
      }
    ADD_FAILURE() << "no message titled " << title;
    return {};
  }

  std::vector<std::string> shown_;
};

// A zero record opens as new with its defaults filled in; a taken name brings a message and a
// prompt, and tab 2 stays closed until ADD5 has been typed after ADD1 and ADD3.
TEST_F(UpdateCompanyTest, ANewInstructionIsPrimedAndANameAlreadyUsedIsRefused) {
  eft::addInstruction(eft::instruction("Taken Ltd"));
  ECORPATION_RECORD fresh{};
  const int response = run(1, fresh, [&](TestDriver& d, int w) {
    EXPECT_EQ(d.read(w, VALUEPERSHARE), "1.00");
    EXPECT_EQ(d.read(w, CURRENCY), "UK POUNDS");
    EXPECT_EQ(d.read(w, ADDCOUNTRYCODE), "UNDEF");
    EXPECT_EQ(d.read(w, MONEYLAUNDERAGREE), "0");
    EXPECT_FALSE(d.enabled(w, TAB2));
    d.type(w, COMPANYNAME, "Taken Ltd");
    const std::string text = answer(d, "Instruction already exists", rt::BUTTON_OK);
    // rfind at position 0 checks that the text starts with this sentence, where the name appears
    // in capitals although it was typed as "Taken Ltd".
    EXPECT_EQ(text.rfind("An existing formation instruction for TAKEN LTD already exists.", 0), 0u);
    EXPECT_EQ(d.read(w, PROMPTNAMEMSG), "1st choice Company name already used in previous instruction");
    d.type(w, COMPANYNAME, "Fresh Widgets");
    d.type(w, ADD1, "1 High Street");
    d.type(w, ADD3, "Leeds");
    EXPECT_FALSE(d.enabled(w, TAB2));
    d.type(w, ADD5, "LS1 1AA");
    EXPECT_TRUE(d.enabled(w, TAB2));
    EXPECT_FALSE(d.enabled(w, TAB3)) << "no officers yet";
    EXPECT_EQ(d.read(w, PROMPTNAMEMSG), "");
    d.press(w, OK);
  });
  // Saved with OK: response 1, ID still 0, and POSTOCT09 1, where the earlier form's instructions
  // hold 0.
  EXPECT_EQ(response, 1);
  rt::TableUse use(ECORPATION);
  ECORPATION.clear();
  EFO.COMPANYNAME = "Fresh Widgets";
  ASSERT_EQ(ECORPATION.get(EFO.NAMEKEY), 0);
  EXPECT_EQ(EFO.ID, 0);
  EXPECT_EQ(EFO.POSTOCT09, 1);
}

TEST_F(UpdateCompanyTest, GuaranteeAndContactDetailsAreAskedFor) {
  ECORPATION_RECORD o = eft::instruction();
  o.TYPE_SUBSCRIBERFLAG = 3;
  eft::addInstruction(o);
  eft::addOfficer("Acme Widgets", 1, "Smith", "Ann", 100);
  run(2, o, [&](TestDriver& d, int w) {
    // Choosing option "3" and then ticking guarantee brings a message naming an additional agency
    // charge, and makes S30 visible.
    d.chooseValue(w, COMPANYOPTION, "3");
    d.check(w, GUARANTEE, true);
    EXPECT_NE(answer(d, "Guarantee Company", rt::BUTTON_OK).find("additional Agency charge"), std::string::npos);
    EXPECT_TRUE(d.visible(w, S30));
    d.type(w, extraControl(2, EXTRA_SPIN), "1");
    answer(d, "Enter Contact Details", rt::BUTTON_OK);
    EXPECT_TRUE(d.visible(w, CONTACT_NAME));
    // Cancel asks Update Cancelled, which is answered Yes here.
    d.press(w, CANCEL);
    answer(d, "Update Cancelled", rt::BUTTON_YES);
  });
  EXPECT_TRUE(shown("Guarantee Company"));
  EXPECT_TRUE(shown("Enter Contact Details"));
}

// Another station's write between loading and OK wins: OK reports that the record was not updated
// and reloads "Theirs", Ctrl+' brings back the typed "Mine", and the table ends with "Theirs".
TEST_F(UpdateCompanyTest, ARecordChangedByAnotherStationIsNotOverwritten) {
  ECORPATION_RECORD o = eft::instruction();
  eft::addInstruction(o);
  run(2, o, [&](TestDriver& d, int w) {
    d.type(w, T1, "Mine");
    {
      // Another workstation writes the same instruction meanwhile.
      rt::TableUse use(ALIAS_ECORPATION);
      // ALIAS_ECORPATION is a second handle that reads and writes the same record behind the
      // form's back.
      ALIAS_ECORPATION.clear();
      A_EFO.COMPANYNAME = "Acme Widgets";
      ASSERT_EQ(ALIAS_ECORPATION.get(A_EFO.NAMEKEY), 0);
      A_EFO.T1 = "Theirs";
      ASSERT_EQ(ALIAS_ECORPATION.put(), 0);
    }
    d.press(w, OK);
    EXPECT_NE(answer(d, "Record Was Not Updated", rt::BUTTON_OK).find("changed by another station"), std::string::npos);
    EXPECT_EQ(d.read(w, T1), "Theirs");
    d.pressKey(w, T1, rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3);
    EXPECT_EQ(d.read(w, T1), "Mine") << "Ctrl+' recalls the user's own value";
    // The field is put back to the stored value before Cancel.
    d.type(w, T1, "Theirs");
    d.press(w, CANCEL);
  });
  rt::TableUse use(ECORPATION);
  ECORPATION.clear();
  EFO.COMPANYNAME = "Acme Widgets";
  ASSERT_EQ(ECORPATION.get(EFO.NAMEKEY), 0);
  EXPECT_EQ(EFO.T1.str(), "Theirs");
}

// Not driven through run: answering No to the already-submitted warning ends the form before any
// window opens, with response 2.
TEST_F(UpdateCompanyTest, ASubmittedInstructionAsksFirstAndNoLeavesItAlone) {
  ECORPATION_RECORD o = eft::instruction();
  o.SUBMITTED = rt::makeDate(1, 12, 2026);
  o.ID = 41;
  eft::addInstruction(o);
  TestDriver d;
  int response = 0;
  const int thread = rt::start([&](const rt::ThreadParameters&) {
    rt::TableUse use(ECORPATION);
    EFO = o;
    ECORPATION.get(EFO.NAMEKEY);
    tq::GLOBALREQUEST = 2;
    updatecompany();
    response = tq::GLOBALRESPONSE;
  });
  d.settle();
  EXPECT_EQ(answer(d, "WARNING - Instructions already submitted", rt::BUTTON_NO),
            "This formation instruction has already been submitted.||Do you wish to continue?");
  EXPECT_TRUE(threadEnds(thread));
  EXPECT_EQ(response, 2);
  EXPECT_FALSE(d.hasWindow("Amend Details"));
}

// The ini entry gives the address instructions are mailed to.
TEST_F(UpdateCompanyTest, SubmittingFromTheFormSendsAndCloses) {
  rt::putIni("Email", "Instructions to", "instructions@agent.test", "ecorp.ini");
  ECORPATION_RECORD o = eft::instruction();
  o.MRBIGNAME = "Joe Bloggs";
  o.MRBIGADD1 = "3 Side Street";
  o.MRBIGADDCOUNTRY = "United Kingdom";
  o.DECLARANTNAME = "Ann Smith";
  o.PAD_SUPPLY = 0;
  eft::addInstruction(o);
  eft::addOfficer("Acme Widgets", 1, "Smith", "Ann", 100);
  run(2, o, [&](TestDriver& d, int w) {
    EXPECT_TRUE(d.enabled(w, TAB3));
    // Submit stays disabled until a reply address has been typed and the money-laundering
    // agreement has been ticked.
    EXPECT_FALSE(d.enabled(w, SUBMITBUTTON));
    d.type(w, REPLYEMAIL, "replies@practice.test");
    d.check(w, MONEYLAUNDERAGREE, true);
    EXPECT_TRUE(d.enabled(w, SUBMITBUTTON));
    EXPECT_EQ(d.read(w, CHARGE_TOTAL), "GBP126.00");
    d.press(w, SUBMITBUTTON);
  });
  // After submitting, the last instruction number is expected to be 42 and mailoutRuns(1) to hold
  // one run.
  EXPECT_EQ(eft::lastInstruction(), 42);
  EXPECT_EQ(mailoutRuns(1).size(), 1u);
}

}  // namespace
