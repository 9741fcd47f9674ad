// The proposed officer and member form: its rules (person or corporate body,
// roles, shares), new identifiers, and the form opened from the instruction's
// list: a new member saved, a new row cancelled, a row deleted.
#include <gtest/gtest.h>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/formation/efodir.h"
#include "dictionary/tables/settings/countries.h"
#include "formations/instructions/formation_globals.h"
#include "formations/instructions/updatecompany_controls.h"
#include "formations/instructions/updatecompany_window.h"
#include "formations/instructions/updateofficer_controls.h"
#include "formations/instructions/updateofficer_rules.h"
#include "instructions_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/test_driver.h"

using namespace tq::ef;

namespace {

// Works one EFDIRECTORS_RECORD through the rule functions in turn, each step starting from the
// fields the previous one left.
TEST(OfficerRules, PersonOrCorporateBodyRolesAndShares) {
  EFDIRECTORS_RECORD d{};
  d.COMPANY_FLAG = 1;
  d.FORENAMES = "Ann";
  d.DATE_BIRTH = 100;
  d.SERVICEADDRESSOPTION = 3;
  d.SERVICEADDRESS1 = "9 Other Road";
  // A corporate body (COMPANY_FLAG 1) returns false and loses the person fields: forenames, birth
  // date, and the service-address option and line.
  EXPECT_FALSE(applyPersonOrCorporate(d));
  EXPECT_EQ(d.FORENAMES.str(), "");
  EXPECT_EQ(d.DATE_BIRTH, 0);
  EXPECT_EQ(d.SERVICEADDRESSOPTION, 0);
  EXPECT_EQ(d.SERVICEADDRESS1.str(), "");
  d.CORPORATEEEA = 1;
  d.CORPORATELAWGOVERNED = "English law";
  d.COMPANY_SURNAME = "Officer";
  // applyEea with CORPORATEEEA set clears the governing law.
  applyEea(d);
  EXPECT_EQ(d.CORPORATELAWGOVERNED.str(), "");
  d.COMPANY_FLAG = 0;
  d.DIRECTORFLAG = 1;
  // Back to a person who is a director: true is returned, CORPORATEEEA is cleared, COMPANY_SURNAME
  // is kept, and the service-address option, cleared to 0 above, comes back as 3.
  EXPECT_TRUE(applyPersonOrCorporate(d));
  EXPECT_EQ(d.CORPORATEEEA, 0);
  EXPECT_EQ(d.COMPANY_SURNAME.str(), "Officer") << "kept";
  EXPECT_EQ(d.SERVICEADDRESSOPTION, 3);

  d.DIRECTORFLAG = 0;
  d.CHAIRMANFLAG = 1;
  d.MEMBERFLAG = 0;
  d.NOSHARES = 5;
  d.JOINT_SURNAME = "Smith";
  // Neither director nor member: the chairman flag, the shares and the joint name are all cleared.
  applyRoles(d);
  EXPECT_EQ(d.CHAIRMANFLAG, 0);
  EXPECT_EQ(d.NOSHARES, 0);
  EXPECT_EQ(d.JOINT_SURNAME.str(), "");

  d.MEMBERFLAG = 1;
  // With both flags false and no shares, OK stays disabled with the message; with the third flag
  // set, 3 "B" shares alone enable OK and the prompt names "A" shares; with the first flag also
  // set, the "A" field is hidden and NOSHARES_B is cleared.
  auto s = applyShares(d, false, false);
  EXPECT_FALSE(s.okEnabled);
  EXPECT_EQ(s.message, "Cannot save without entering number of shares");
  d.NOSHARES_B = 3;
  s = applyShares(d, false, true);
  EXPECT_TRUE(s.okEnabled) << "either class counts";
  EXPECT_EQ(s.aPrompt, "No. \"A\" Subscriber Shares:");
  s = applyShares(d, true, true);
  EXPECT_TRUE(s.okEnabled);
  EXPECT_FALSE(s.aShown);
  EXPECT_EQ(d.NOSHARES_B, 0) << "a guarantee company has no shares";
  d.NOSHARES = 2;
  // The question states NOSHARES, 2 here, because NOSHARES_B has already been cleared.
  EXPECT_EQ(sharesQuestion(d), "You have entered a total of 2 subscriber shares for this member.||Is this correct?");
}

class OfficerAddresses : public InstructionTest {};

// Three countries are added with display orders 1 to 3.
TEST_F(OfficerAddresses, CountryNamesFollowTheCodesAndTheServiceAddressItsOption) {
  {
    rt::TableUse use(COUNTRIES);
    for (auto [code, name, order] : {std::tuple{"GBR", "United Kingdom", 1}, std::tuple{"FRA", "France", 2},
                                     std::tuple{"OTHER", "Other", 3}}) {
      COUNTRIES.clear();
      COU.CODE = code;
      COU.NAME = name;
      COU.DISPLAYORDER = order;
      ASSERT_EQ(COUNTRIES.add(), 0);
    }
    // countryList puts GBR first, the country with display order 1.
    EXPECT_EQ(countryList().front().first, "GBR");
    EFDIRECTORS_RECORD d{};
    d.DIRECTORFLAG = 1;
    d.ADDRESSCOUNTRYISO = "FRA";
    d.ADDRESSCOUNTRY = "typed";
    d.SERVICEADDRESSOPTION = 3;
    // A known code replaces a typed country name, and service option 3 for a director gives GBR /
    // United Kingdom as the service country.
    applyAddresses(d);
    EXPECT_EQ(d.ADDRESSCOUNTRY.str(), "France");
    EXPECT_EQ(d.SERVICEADDRESSCOUNTRYISO.str(), "GBR");
    EXPECT_EQ(d.SERVICEADDRESSCOUNTRY.str(), "United Kingdom");
    d.ADDRESSCOUNTRYISO = "OTHER";
    d.ADDRESSCOUNTRY = "Atlantis";
    d.SERVICEADDRESS1 = "1 Road";
    d.SERVICEADDRESSOPTION = 2;
    // Code OTHER keeps the typed name; option 2 clears the service address line and its country
    // code.
    applyAddresses(d);
    EXPECT_EQ(d.ADDRESSCOUNTRY.str(), "Atlantis") << "a typed name stays with OTHER";
    EXPECT_EQ(d.SERVICEADDRESS1.str(), "");
    EXPECT_EQ(d.SERVICEADDRESSCOUNTRYISO.str(), "");
    d.ADDRESSCOUNTRYISO = "ZZZ";
    d.SERVICEADDRESSOPTION = 3;
    d.SERVICEADDRESS1 = "1 Road";
    d.DIRECTORFLAG = 0;
    // An unknown code gives an empty name, and once DIRECTORFLAG is 0, option 3 no longer keeps
    // the service address.
    applyAddresses(d);
    EXPECT_EQ(d.ADDRESSCOUNTRY.str(), "") << "an unknown code has no name";
    EXPECT_EQ(d.SERVICEADDRESS1.str(), "") << "neither director nor secretary";
  }
}

// Each test starts with a matrix, a VAT rate, a firm and one stored instruction; run opens that
// instruction in change mode by the name "Acme Widgets".
class OfficerForm : public InstructionTest {
 protected:
  void SetUp() override {
    InstructionTest::SetUp();
    eft::addMatrix(eft::matrix());
    eft::addVatRate(rt::makeDate(1, 1, 2011), "20.00");
    eft::addFirm(41);
    eft::addInstruction(eft::instruction());
  }
  // Counts every EFDIRECTORS row, whichever instruction it belongs to.
  int officers() {
    rt::TableUse use(EFDIRECTORS);
    return EFDIRECTORS.records();
  }
  // Opens the instruction form in change mode and runs `script` on it.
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
    // Remaining messages are answered Yes both before and after closing, so a confirmation on
    // close cannot keep the thread waiting.
    for (const auto& m : d.pendingMessages()) d.answer(m.text, rt::BUTTON_YES);
    if (d.hasWindow("Amend Details")) d.closeWindow(d.window("Amend Details"));
    d.settle();
    for (const auto& m : d.pendingMessages()) d.answer(m.text, rt::BUTTON_YES);
    ASSERT_TRUE(rt::waitThread(t));
  }
};

// addNewOfficer gives one more than the highest identifier stored: 1 on an empty table and 8 after
// 7; once 8 is removed the highest is 7 again, so 8 is given out again.
TEST_F(OfficerForm, NewIdentifiersFollowTheHighest) {
  EFDIRECTORS_RECORD d{};
  d.SURNAME = "First";
  std::string error;
  EXPECT_EQ(addNewOfficer(d, error), 1);
  eft::addOfficer("Acme Widgets", 7, "Smith", "Ann");
  EXPECT_EQ(addNewOfficer(d, error), 8);
  EXPECT_TRUE(removeOfficer(8, error));
  EXPECT_EQ(addNewOfficer(d, error), 8) << "the highest removed is given again";
}

// Insert opens "New Person" with the director box ticked; ticking member without shares disables
// OK, and 100 shares plus Yes to the shares question save the first row.
TEST_F(OfficerForm, ANewMemberIsAddedFromTheList) {
  run([&](rt::ui::TestDriver& d, int w) {
    EXPECT_FALSE(d.enabled(w, CHANGE));
    d.press(w, INSERT);
    const int o = d.window("New Person");
    EXPECT_EQ(d.read(o, OF_DIRECTOR), "1");
    d.type(o, OF_SURNAME, "Smith");
    d.type(o, OF_FORENAMES, "Ann");
    d.check(o, OF_MEMBER, true);
    EXPECT_FALSE(d.enabled(o, OF_OK));
    EXPECT_EQ(d.read(o, OF_NO_SHARES_MSG), "Cannot save without entering number of shares");
    d.type(o, OF_NOSHARES, "100");
    EXPECT_TRUE(d.enabled(o, OF_OK));
    d.press(o, OF_OK);
    ASSERT_EQ(d.pendingMessages().size(), 1u);
    EXPECT_EQ(d.pendingMessages()[0].title, "Subscriber Shares");
    d.answer(d.pendingMessages()[0].text, rt::BUTTON_YES);
    EXPECT_FALSE(d.hasWindow("New Person"));
    ASSERT_EQ(d.rows(w, LIST).size(), 1u);
    EXPECT_EQ(d.cell(w, LIST, 1, 2), "Smith");
    EXPECT_EQ(d.read(w, TOTSHARES), "100");
    EXPECT_TRUE(d.enabled(w, CHANGE));
  });
  rt::TableUse use(EFDIRECTORS);
  EFDIRECTORS.clear();
  // The first officer takes identifier 1 and is stored against the instruction's company name.
  EFD.DIRECTORID = 1;
  ASSERT_EQ(EFDIRECTORS.get(EFD.IDKEY), 0);
  EXPECT_EQ(EFD.SURNAME.str(), "Smith");
  EXPECT_EQ(EFD.COMPANYNAME.str(), "Acme Widgets");
  EXPECT_EQ(EFD.NOSHARES, 100);
}

// An EFODIR row is stored for identifier 1 before the new row exists; cancelling the new row must
// remove that row along with the officer.
TEST_F(OfficerForm, ACancelledNewRowIsRemovedWithWhatWasImportedForItAndADeleteRemovesARow) {
  {
    rt::TableUse use(EFODIR);
    EFODIR.clear();
    EFODIR.DIRECTORID = 1;  // the identifier the new row will take
    EFODIR.NAME = "Imported Co";
    ASSERT_EQ(EFODIR.add(), 0);
  }
  run([&](rt::ui::TestDriver& d, int w) {
    d.press(w, INSERT);
    const int o = d.window("New Person");
    d.type(o, OF_SURNAME, "Temp");
    d.press(o, OF_CANCEL);
    ASSERT_EQ(d.pendingMessages().size(), 1u);
    EXPECT_EQ(d.pendingMessages()[0].title, "Update Cancelled");
    d.answer(d.pendingMessages()[0].text, rt::BUTTON_YES);
    EXPECT_TRUE(d.rows(w, LIST).empty());
  });
  // Neither the officer nor the EFODIR row survives the cancel.
  EXPECT_EQ(officers(), 0);
  {
    rt::TableUse use(EFODIR);
    EXPECT_EQ(EFODIR.records(), 0);
  }
  // Second part: deleting a stored officer, identifier 3, after Confirm Delete empties both the
  // list and the table.
  eft::addOfficer("Acme Widgets", 3, "Jones", "Bob");
  run([&](rt::ui::TestDriver& d, int w) {
    d.chooseRow(w, LIST, 1);
    d.press(w, DELETE);
    ASSERT_EQ(d.pendingMessages().size(), 1u);
    EXPECT_EQ(d.pendingMessages()[0].title, "Confirm Delete");
    d.answer(d.pendingMessages()[0].text, rt::BUTTON_OK);
    EXPECT_TRUE(d.rows(w, LIST).empty());
  });
  EXPECT_EQ(officers(), 0);
}

// The officer form's conflict case: after Ctrl+' recalls "Mine", a second OK saves it and closes
// the window, so the table ends with "Mine".
TEST_F(OfficerForm, AfterAChangeByAnotherStationCtrlQuoteRecallsTheUsersValue) {
  eft::addOfficer("Acme Widgets", 3, "Jones", "Bob");
  run([&](rt::ui::TestDriver& d, int w) {
    d.chooseRow(w, LIST, 1);
    d.press(w, CHANGE);
    const int o = d.window("Amending Entry");
    d.type(o, OF_SURNAME, "Mine");
    {
      rt::TableUse use(ALIAS_EFDIRECTORS);
      ALIAS_EFDIRECTORS.clear();
      A_EFD.DIRECTORID = 3;
      ASSERT_EQ(ALIAS_EFDIRECTORS.get(A_EFD.IDKEY), 0);
      A_EFD.SURNAME = "Theirs";
      ASSERT_EQ(ALIAS_EFDIRECTORS.put(), 0);
    }
    d.press(o, OF_OK);
    ASSERT_EQ(d.pendingMessages().size(), 1u);
    EXPECT_EQ(d.pendingMessages()[0].title, "Record Was Not Updated");
    d.answer(d.pendingMessages()[0].text, rt::BUTTON_OK);
    EXPECT_EQ(d.read(o, OF_SURNAME), "Theirs");
    d.pressKey(o, OF_SURNAME, rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3);
    EXPECT_EQ(d.read(o, OF_SURNAME), "Mine");
    d.press(o, OF_OK);
    EXPECT_FALSE(d.hasWindow("Amending Entry"));
  });
  rt::TableUse use(EFDIRECTORS);
  EFDIRECTORS.clear();
  EFD.DIRECTORID = 3;
  ASSERT_EQ(EFDIRECTORS.get(EFD.IDKEY), 0);
  EXPECT_EQ(EFD.SURNAME.str(), "Mine");
}

}  // namespace
