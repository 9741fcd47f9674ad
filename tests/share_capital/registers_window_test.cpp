// The location of registers driven headless: the record stored on OK and the
// reminders of the record as stored.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/events/filingaction.h"
#include "main/share_capital/registers_controls.h"
#include "main/share_capital/registers_window.h"
#include "members_fixture.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"

namespace sc = tq::share_capital;
using rt::ui::TestDriver;

namespace {

// Tests drive the "Location of Registers" window for company 5 and check both the stored registers
// row and the filing reminders it leaves. The registers helper sets the current company, loads its
// row into the company buffer and opens the window, with XML mode set to 0 by the fixture.
// reminders lists the form numbers of every filing action in id order. An inspection address
// stored on OK asks about AD02, and a ticked record asks about AD03; each "No" to those questions
// still leaves one reminder.
std::vector<std::string> reminders() {
  rt::TableUse use(FILINGACTION);
  std::vector<std::string> out;
  // Ordering by id lists the reminders in the order they were made.
  FILINGACTION.set(FIA.BYFILINGACTIONID);
  while (FILINGACTION.next() == 0) out.push_back(FIA.FORMNO.clip());
  return out;
}

}  // namespace

class LocationOfRegistersTest : public MembersTest {
 protected:
  void SetUp() override {
    MembersTest::SetUp();
    mfix::addCompany(5, "Acme Ltd");
    GLO::XML_MODE = 0;
  }
  void registers(const std::function<void(TestDriver&)>& script) {
    run(
        [] {
          tq::COID = "5";
          rt::TableUse c(COMPANY);
          COM.COMPANYID = 5;
          COMPANY.get(COM.COMPANYIDKEY);
          tq::LocationOfRegisters();
        },
        script);
  }
};

TEST_F(LocationOfRegistersTest, ANewInspectionAddressIsStoredAndReminded) {
  registers([](TestDriver& d) {
    int w = d.window("Location of Registers");
    d.type(w, sc::LR_ADDRESS_BASE, "1 High Street");
    // The address lines are numbered from a base control; base + 2 is stored as SAIL_TOWN.
    d.type(w, sc::LR_ADDRESS_BASE + 2, "Leeds");
    d.press(w, sc::LR_OK);
    // Declining to produce AD02 now still leaves one AD02 reminder.
    d.answer("Do you wish to produce Form AD02 now?", rt::BUTTON_NO);
  });
  EXPECT_EQ(reminders(), std::vector<std::string>{"AD02"});
  rt::TableUse use(REGISTERS);
  REGISTERS.clear();
  REG.COMPANYID = 5;
  ASSERT_EQ(REGISTERS.get(REG.COMPANYIDKEY), 0);
  EXPECT_EQ(REG.SAIL_TOWN.clip(), "Leeds");
}

TEST_F(LocationOfRegistersTest, CancelStoresNothingAndATickedRecordIsRemindedAtEveryClosing) {
  registers([](TestDriver& d) {
    int w = d.window("Location of Registers");
    d.type(w, sc::LR_ADDRESS_BASE, "1 High Street");
    // Cancelling a typed address writes no row and asks nothing.
    d.press(w, sc::LR_CANCEL);
  });
  EXPECT_TRUE(reminders().empty());
  registers([](TestDriver& d) {
    int w = d.window("Location of Registers");
    d.chooseTab(w, sc::LR_POST_SHEET, sc::LR_TAB_RECORDS);
    // Ticking a record on the records tab makes OK ask about AD03.
    d.check(w, sc::LR_RECORD_BASE, true);
    d.press(w, sc::LR_OK);
    d.answer("Do you wish to produce Form AD03 now?", rt::BUTTON_NO);
  });
  registers([](TestDriver& d) {
    // Cancelling with the ticked record already stored asks about AD03 again and adds a second
    // reminder.
    d.press(d.window("Location of Registers"), sc::LR_CANCEL);
    d.answer("Do you wish to produce Form AD03 now?", rt::BUTTON_NO);
  });
  EXPECT_EQ(reminders(), (std::vector<std::string>{"AD03", "AD03"}));
}
