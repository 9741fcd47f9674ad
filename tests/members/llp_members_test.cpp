// An LLP member: the forms of its reminders by date, the personal
// authentication data check and the forms menu as tables; the change of
// service address carried into the person's other LLP memberships, driven
// headless.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "functions/dialogs/ASKFORDATE.h"
#include "main/companyforms/llp_screens_window.h"
#include "main/members/llp_member_filing.h"
#include "main/members/llp_member_rules.h"
#include "main/members/member_menu.h"
#include "members_fixture.h"
#include "runtime/core/date.h"

namespace {

using rt::ui::TestDriver;
using namespace tq::members;

int32_t llpDate(int day, int month, int year) { return rt::makeDate(day, month, year); }

// Dates before 1/10/2009, and a date of 0, give the old LLP288 forms. Later dates give the LL
// forms, and for an appointment or change, corporate members get the 02 variants.
TEST(LlpMemberRules, ReminderFormsByDateAndKind) {
  struct Case {
    LlpEvent event;
    int32_t date;
    bool corporate;
    const char* form;
  };
  const Case cases[] = {
      {LlpEvent::Appointment, llpDate(30, 9, 2009), false, "LLP288a"},
      {LlpEvent::Appointment, llpDate(1, 10, 2009), false, "LL AP01"},
      {LlpEvent::Appointment, llpDate(1, 10, 2009), true, "LL AP02"},
      {LlpEvent::Appointment, 0, true, "LLP288a"},
      {LlpEvent::Termination, llpDate(1, 10, 2009), true, "LL TM01"},
      {LlpEvent::Termination, llpDate(30, 9, 2009), false, "LLP288b"},
      {LlpEvent::Change, llpDate(1, 10, 2009), false, "LL CH01"},
      {LlpEvent::Change, llpDate(2, 10, 2009), true, "LL CH02"},
      {LlpEvent::Change, llpDate(30, 9, 2009), true, "LLP288c"},
  };
  // Streaming the expected form labels any failing row.
  for (const auto& c : cases) EXPECT_EQ(llpReminderForm(c.event, c.date, c.corporate), c.form) << c.form;
  // Whether the 2009 screens are used follows the date: 1/1/2026 does use them and 1/1/2009 does
  // not.
  EXPECT_TRUE(llpScreens2009(0, llpDate(1, 1, 2026)));
  EXPECT_FALSE(llpScreens2009(0, llpDate(1, 1, 2009)));
}

// There are nine item slots, of which exactly three must be completed, each with three characters.
TEST(LlpMemberRules, PersonalAuthenticationDataCheck) {
  using Items = std::array<std::string, 9>;
  // Items 1, 3, 5 and 6 are filled, which is four. Too many items leaves the slot list cleared.
  PadCheck four = checkPersonalAuthData(Items{"LON", "", "123", "", "ABC", "456", "", "", ""}, true);
  EXPECT_EQ(four.message, "* Too many Personal Authentication Data items - only 3 required *");
  EXPECT_EQ(four.slots[0], "");

  // Item 3 has only two characters, so the length message is given and the accepted items are
  // cleared.
  PadCheck shortOne = checkPersonalAuthData(Items{"LON", "", "12", "", "", "", "", "", "BOB"}, true);
  EXPECT_EQ(shortOne.message, "* All completed Personal Authentication Data fields must have 3 characters *");
  EXPECT_EQ(shortOne.items[0], "");

  // Items 2 and 4 are filled but ignored. Items 1, 5 and 9 count, and their positions and texts
  // are returned in order.
  PadCheck good = checkPersonalAuthData(Items{"LON", "XXX", "", "YYY", "ABC", "", "", "", "BOB"}, true);
  EXPECT_EQ(good.message, "");
  EXPECT_EQ(good.slots, (std::array<std::string, 3>{"1", "5", "9"}));  // items 2 and 4 never count
  EXPECT_EQ(good.items, (std::array<std::string, 3>{"LON", "ABC", "BOB"}));
  EXPECT_TRUE(good.tabEnabled);

  // Only items 1 and 5 count, which is too few.
  PadCheck two = checkPersonalAuthData(Items{"LON", "", "", "", "ABC", "", "", "", ""}, true);
  EXPECT_EQ(two.message, "* Insufficient Personal Authentication Data items - 3 required *");

  // With the check switched off, nothing is reported, the tab is disabled and no slots are
  // recorded.
  PadCheck off = checkPersonalAuthData(Items{"LON", "", "1", "", "", "", "", "", ""}, false);
  EXPECT_EQ(off.message, "");
  EXPECT_FALSE(off.tabEnabled);
  EXPECT_EQ(off.slots[0], "");
}

TEST(MemberMenu, EntriesByCompanyKindPersonAndSeries) {
  // Keeps only the entry ids so whole menus can be compared.
  auto names = [](const std::vector<MenuEntry>& e) {
    std::vector<int32_t> ids;
    for (const auto& x : e) ids.push_back(x.id);
    return ids;
  };
  // With the first flag false, the menu is 1, 2, 3 whatever the other flags are.
  EXPECT_EQ(names(memberMenuEntries(false, false, true)), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(names(memberMenuEntries(false, true, false)), (std::vector<int32_t>{1, 2, 3}));
  // With the first flag true, the menu is 1 and 0 followed by three form entries. The second flag
  // picks 102/122 over 101/121, and the third flag false switches to 4, 5, 6.
  EXPECT_EQ(names(memberMenuEntries(true, false, true)), (std::vector<int32_t>{1, 0, 101, 111, 121}));
  EXPECT_EQ(names(memberMenuEntries(true, true, true)), (std::vector<int32_t>{1, 0, 102, 111, 122}));
  EXPECT_EQ(names(memberMenuEntries(true, true, false)), (std::vector<int32_t>{1, 0, 4, 5, 6}));
  EXPECT_EQ(memberMenuEntries(true, false, true)[2].name, "Form LL AP01 - Appointment of Member of an LLP");
}

class LlpMembers : public MembersTest {
 protected:
  // Four LLP companies and one person are set up. Company 48 is archived, so it is hidden from the
  // cross-company search.
  void SetUp() override {
    MembersTest::SetUp();
    mfix::addCompany(45, "Alpha LLP", "LLP");
    mfix::addCompany(46, "Beta LLP", "LLP");
    mfix::addCompany(47, "Gamma LLP", "LLP");
    mfix::addCompany(48, "Hidden LLP", "LLP");
    mfix::addPerson(1, "Smith", "Ann");
    {
      rt::TableUse c(COMPANY);
      COMPANY.clear();
      COM.COMPANYID = 48;
      ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
      COM.ARCHIVE_FLAG = 1;
      ASSERT_EQ(COMPANY.put(), 0);
    }
  }
  static void addMembership(int32_t company, const char* folio, int option, const char* line1) {
    mfix::addMember(company, 1, folio);
    rt::TableUse m(MEMBERS);
    MEMBERS.clear();
    MEM.MEMBERID = folio;
    MEM.COMPANYID = company;
    ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
    MEM.SERVICEADDRESSOPTION = uint8_t(option);
    MEM.SERVICEADDRESS1 = line1;
    MEM.SERVICEADDRESSTOWN = "Leeds";
    MEM.UNIQUEREF = std::string("MEM-") + folio + "-" + std::to_string(company);
    ASSERT_EQ(MEMBERS.put(), 0);
  }
  // Runs the change of service address of membership 0001 of company 45,
  // changed to "2 New St", dated 15/03/2024.
  void change(const std::function<void(TestDriver&)>& script) {
    // The body of the run records the membership as opened, then saves the new address before
    // calling the routine. The routine can therefore compare the old address in f.opening with the
    // new one in MEMBERS.
    run(
        [] {
          rt::TableUse m(MEMBERS), a(ALIAS_MEMBERS), c(COMPANY), p(PERSON), fa(FILINGACTION);
          MEMBERS.clear();
          MEM.MEMBERID = "0001";
          MEM.COMPANYID = 45;
          ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
          COMPANY.clear();
          COM.COMPANYID = 45;
          ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
          PERSON.clear();
          PER.PERSONID = 1;
          ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
          LlpFiling f;
          f.opening = MEM;
          MEM.SERVICEADDRESS1 = "2 New St";
          ASSERT_EQ(MEMBERS.put(), 0);
          LLPChangeOfServiceAddress(f);
        },
        [&](TestDriver& dr) {
          // The routine first asks for the date of the change. Only after that does the test's own
          // script run.
          int w = dr.window("Enter Date");
          dr.type(w, tq::ASKFORDATE_DATE, "15/03/2024");
          dr.press(w, tq::ASKFORDATE_OK);
          dr.settle();
          script(dr);
        });
  }
  // Returns every filing reminder in BYFILINGACTIONID order, which is the order the tests index
  // by.
  static std::vector<FILINGACTION_RECORD> reminders() {
    rt::TableUse use(FILINGACTION);
    std::vector<FILINGACTION_RECORD> out;
    FILINGACTION.clear();
    FILINGACTION.set(FIA.BYFILINGACTIONID);
    while (FILINGACTION.next() == 0) out.push_back(FIA);
    return out;
  }
  static std::string serviceLine1(int32_t company, const char* folio) {
    rt::TableUse m(MEMBERS);
    MEMBERS.clear();
    MEM.MEMBERID = folio;
    MEM.COMPANYID = company;
    EXPECT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
    // The field is clipped so it compares with the plain text.
    return MEM.SERVICEADDRESS1.clip();
  }
};

TEST_F(LlpMembers, AloneTheChangeAddsOneReminderForThisMembership) {
  addMembership(45, "0001", 3, "1 Old St");
  change([](TestDriver&) {});
  ASSERT_FALSE(shown().empty());
  // A single membership gets an information message only, and no questions.
  EXPECT_EQ(shown()[0],
            "Change of Service Address: There are no other LLP Membership entries for this person|across all "
            "companies, so only the change for this LLP Member needs to be filed.");
  auto r = reminders();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].FORMNO.clip(), "LL CH01");
  // The reminder is an LL CH01 with the status-change mark, dated with the date typed at the
  // prompt.
  EXPECT_EQ(r[0].LLP288C_STATUSCHANGE, 1);
  EXPECT_EQ(r[0].EVENTDATE, llpDate(15, 3, 2024));
}

TEST_F(LlpMembers, TheChangeIsCarriedIntoOtherMembershipsWithLinkedReminders) {
  addMembership(45, "0001", 3, "1 Old St");
  addMembership(46, "0001", 3, "1 Old St");  // needs the new address
  // Gammas membership is counted as an other entry but already matches the new address.
  addMembership(47, "0001", 3, "2 New St");  // already has it
  addMembership(48, "0001", 3, "1 Old St");  // hidden company: left out
  change([](TestDriver& dr) {
    // Yes to copying the address to the other membership, then Yes to the overwrite warning, and
    // finally No to producing the change form now.
    dr.answer(dr.pendingMessages().at(0).text, rt::BUTTON_YES);  // reflect in the other entry
    dr.settle();
    dr.answer("WARNING!|The existing service address information will be overwritten.|Are you sure you want to do this?",
              rt::BUTTON_YES);
    dr.settle();
    dr.answer(dr.pendingMessages().at(0).text, rt::BUTTON_NO);  // produce the change form later
  });
  ASSERT_GE(shown().size(), 1u);
  // Two other memberships are counted, from companies 46 and 47. The archived company 48 is not
  // among them.
  EXPECT_NE(shown()[0].find("There are 2 other LLP Membership|entries"), std::string::npos);
  EXPECT_NE(shown()[0].find("1 of these already reflect"), std::string::npos);
  EXPECT_EQ(serviceLine1(46, "0001"), "2 New St");
  EXPECT_EQ(serviceLine1(48, "0001"), "1 Old St");
  auto r = reminders();
  // There is one reminder for Alpha and one for Beta. Gamma already had the address, so it gets
  // none.
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].COMPANYNAME.clip(), "Alpha LLP");
  EXPECT_EQ(r[1].COMPANYNAME.clip(), "Beta LLP");
  EXPECT_FALSE(r[0].LINKID_STRING.blank());
  // Both reminders carry the same non-blank link id.
  EXPECT_EQ(r[0].LINKID_STRING.clip(), r[1].LINKID_STRING.clip());
  EXPECT_EQ(r[1].FORMCH_09_CHANGE_SERVICE_ADDRESS, 1);
  EXPECT_EQ(r[1].FORMNO.clip(), "LL CH01");
}

// The appointment screen of the 2009 forms called by name from the member's
// filing routines: the form produced there is known to the member form,
// which then asks no more about it when it closes.
TEST_F(LlpMembers, AFormProducedOnItsScreenIsKnownToTheMemberForm) {
  // The printed form is replaced by a no-op so that pressing Produce prints nothing.
  tq::registerProcedure(tq::proc::FORM_LLAP01, [](const rt::ThreadParameters&) {});  // the printed form
  addMembership(45, "0001", 1, "");
  // Starts at 9 so that a routine which never sets the value cannot pass as 1.
  uint8_t produced = 9;
  run(
      [&] {
        rt::TableUse m(MEMBERS), a(ALIAS_MEMBERS), c(COMPANY), p(PERSON), fa(FILINGACTION);
        MEMBERS.clear();
        MEM.MEMBERID = "0001";
        MEM.COMPANYID = 45;
        ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
        // An entry date after 1/10/2009 selects the LL AP01 screen.
        MEM.DATE_ENTERED = llpDate(1, 3, 2024);
        ASSERT_EQ(MEMBERS.put(), 0);
        COMPANY.clear();
        COM.COMPANYID = 45;
        ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
        PERSON.clear();
        PER.PERSONID = 1;
        ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
        LlpFiling f;
        f.opening = MEM;
        // The form globals are set from f before the screen opens.
        SetLLPFormGlobals(f);
        OpenLLPScreen(LlpScreen::Appointment, f, false);
        produced = f.appointmentProduced;
        // The close steps run after produced has been read. The test then checks that they show no
        // "Appointment:" message.
        llpCloseSteps(f, false);
      },
      [](TestDriver& dr) {
        int w = dr.window("Appointment Form (LL AP01-02)");
        dr.press(w, tq::LLS_PRODUCE);
        dr.press(w, tq::LLS_CLOSE);
        dr.settle();
        // Not known as produced, the form would ask to produce it again.
        for (const auto& m : dr.pendingMessages())
          if (m.title == "Appointment") dr.answer(m.text, rt::BUTTON_NO);
      });
  EXPECT_EQ(produced, 1);
  // Fails on any shown message that starts with "Appointment:".
  for (const std::string& m : shown()) EXPECT_EQ(m.rfind("Appointment:", 0), std::string::npos) << m;
}

}  // namespace
