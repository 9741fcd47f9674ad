// The member form and the member selection driven headless: the folio
// change with its refusals and what carries the new link, and the answers of
// the member selection.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/person.h"
#include "main/members/change_member_folio.h"
#include "main/members/member_form_controls.h"
#include "main/members/select_member_window.h"
#include "main/members/select_member_rules.h"
#include "main/members/member_form_window.h"
#include "members_fixture.h"
#include "runtime/core/date.h"

namespace {

using rt::ui::TestDriver;

class MemberForm : public MembersTest {
 protected:
  // Company 45 has members 0001 (Ann Smith) and 0002 (Bob Jones) and an ordinary "A" class.
  void SetUp() override {
    MembersTest::SetUp();
    mfix::addCompany(45, "Alpha Ltd");
    mfix::addPerson(1, "Smith", "Ann");
    mfix::addPerson(2, "Jones", "Bob");
    mfix::addMember(45, 1, "0001");
    mfix::addMember(45, 2, "0002");
    mfix::addClass(1, 45, "Ordinary", "A");
  }

  // Loads the company and member and then the person, without checking that the person was found.
  // It sets COID and GLOBALREQUEST before UpdateMembers: 2 opens "Amending Member Details", 3 asks
  // to delete, and 1 (in a later test) adds a new member.
  static void openMember(const std::string& folio, int request) {
    rt::TableUse m(MEMBERS), p(PERSON), c(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 45;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    MEMBERS.clear();
    MEM.MEMBERID = folio;
    MEM.COMPANYID = 45;
    ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    PERSON.get(PER.BYPERSONID);
    tq::COID = "45";
    tq::GLOBALREQUEST = request;
    tq::UpdateMembers();
  }
};

TEST_F(MemberForm, AFolioChangeIsRefusedBlankOrTakenAndOtherwiseCarriedEverywhere) {
  mfix::addMovement(45, "0001", 1, "Allotment", 100, rt::makeDate(1, 1, 2021));
  const int32_t out = mfix::addMovement(45, "0001", 1, "Transfer", -10, rt::makeDate(1, 2, 2021));
  const int32_t in = mfix::addMovement(45, "0002", 1, "Transfer", 10, rt::makeDate(1, 2, 2021));
  {
    rt::TableUse use(MOVEMENTS), w(DIVI_WAIVERS);
    // Links the two transfers to each other in both directions, each naming the other's folio.
    for (auto [id, match, other] : {std::tuple{out, in, "0002"}, std::tuple{in, out, "0001"}}) {
      MOVEMENTS.clear();
      MOV.MOVEMENTID = id;
      ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
      MOV.MATCHINGMOVEMENTID = match;
      MOV.OTHER_MEMBERID = other;
      ASSERT_EQ(MOVEMENTS.put(), 0);
    }
    DIVI_WAIVERS.clear();
    DIVW.DIVIID = 1;
    // The waiver is keyed by folio, "C" and company id, the same form the folio change must
    // rewrite.
    DIVW.MEMBER_CO_ID = "0001C45";
    ASSERT_EQ(DIVI_WAIVERS.add(), 0);
  }
  run([] { openMember("0001", 2); },
      [](TestDriver& d) {
        const int member = d.window("Amending Member Details");
        d.press(member, tq::MB_CHANGE_FOLIO);
        const int folio = d.window("Change Member Folio Number");
        // Saving with no new folio is refused with the "Folio Blank" message.
        d.press(folio, tq::CMF_SAVE);
        ASSERT_EQ(d.pendingMessages().size(), 1u);
        EXPECT_EQ(d.pendingMessages()[0].title, "Folio Blank");
        d.answer("Folio cannot be blank!", rt::BUTTON_OK);
        // "0002" belongs to the other member, so it is refused and the change window stays open.
        d.type(folio, tq::CMF_NEW, "0002");
        d.press(folio, tq::CMF_SAVE);
        d.answer("Folio Already Exists!", rt::BUTTON_OK);
        EXPECT_TRUE(d.hasWindow("Change Member Folio Number"));
        d.type(folio, tq::CMF_NEW, "0007");
        d.press(folio, tq::CMF_SAVE);  // the member form saves at once and closes
      });
  std::vector<std::string> links;
  for (const auto& m : mfix::movements()) links.push_back(m.MEMBE_COMPANYRID.clip() + "/" + m.OTHER_MEMBERID.clip());
  // In movement order: the allotment, with no other member, is re-keyed. The outgoing transfer is
  // re-keyed. The incoming transfer keeps its own key, but its OTHER_MEMBERID now names 0007.
  EXPECT_EQ(links, (std::vector<std::string>{"0007C45/", "0007C45/0002", "0002C45/0007"}));
  rt::TableUse m(MEMBERS), w(DIVI_WAIVERS);
  DIVI_WAIVERS.set();
  ASSERT_EQ(DIVI_WAIVERS.next(), 0);
  EXPECT_EQ(DIVW.MEMBER_CO_ID, "0007C45");
  MEMBERS.clear();
  MEM.MEMBERID = "0007";
  MEM.COMPANYID = 45;
  ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
  // The member is found under the new folio with a matching member-company key, and a note records
  // the change.
  EXPECT_EQ(MEM.MEMBER_COMPANYID, "0007C45");
  EXPECT_NE(MEM.NOTES.str().find(": Changed Folio from 0001 to 0007"), std::string::npos);
}

TEST_F(MemberForm, AMemberWithMovementsCannotBeDeleted) {
  mfix::addMovement(45, "0001", 1, "Allotment", 100, rt::makeDate(1, 1, 2021));
  // Request 3 is a delete. It is refused because the member has a movement, and both members
  // remain.
  run([] { openMember("0001", 3); }, [](TestDriver&) {});
  EXPECT_EQ(shown(), (std::vector<std::string>{
                         "Cannot Delete Member: This member has share transactions, and therefore cannot be deleted."}));
  EXPECT_EQ(mfix::count(MEMBERS), 2);
}

// The member selection over company `company`, leaving out `leftOut`; its answer.
int selectMember(const std::string& company, const std::string& leftOut) {
  // Sets the globals SelectMember reads: the company, the folio to leave out, the date 1/6/2022
  // and request 4. It returns whatever SelectMember leaves in GLOBALRESPONSE.
  rt::TableUse m(MEMBERS), p(PERSON);
  tq::COID = company;
  tq::TEMP_MEMBERID = leftOut;
  tq::M_TEMPDATE = rt::makeDate(1, 6, 2022);
  tq::M_FLAG = 0;
  MEMBERS.clear();
  tq::GLOBALREQUEST = 4;
  tq::SelectMember();
  return tq::GLOBALRESPONSE;
}

TEST_F(MemberForm, TheMemberSelectionAnswersCancelledWhenThereIsNoOneToChoose) {
  mfix::addCompany(46, "Empty Ltd");
  std::atomic<int> answer{-1};
  run([&] { answer = selectMember("46", ""); },
      [](TestDriver& d) {
        const int w = d.window("Select a Member");
        // An empty list disables OK, so Cancel is the only way out, and it answers 2.
        EXPECT_TRUE(d.rows(w, tq::SM_LIST).empty());
        EXPECT_FALSE(d.enabled(w, tq::SM_OK));
        d.press(w, tq::SM_CANCEL);
      });
  EXPECT_EQ(answer, 2);
  // With members, the one left out is not listed; OK answers the highlighted one.
  run([&] { answer = selectMember("45", "0001"); },
      [](TestDriver& d) {
        const int w = d.window("Select a Member");
        ASSERT_EQ(d.rows(w, tq::SM_LIST).size(), 1u);
        // The folio is read from column 3 of row 1.
        EXPECT_EQ(d.cell(w, tq::SM_LIST, 1, 3), "0002");
        d.press(w, tq::SM_OK);
      });
  EXPECT_EQ(answer, 1);
}

TEST(SelectMemberRules, ListsMembersOnTheDateOrAll) {
  const int32_t entered = rt::makeDate(1, 1, 2020), ceased = rt::makeDate(30, 6, 2022);
  using tq::members::memberListed;
  // The arguments are: entered, ceased, the date, list all, the folio and the folio left out. A
  // member is not listed on the day it ceased but is listed the day before.
  EXPECT_FALSE(memberListed(entered, ceased, ceased, false, "0001", ""));
  EXPECT_TRUE(memberListed(entered, ceased, ceased - 1, false, "0001", ""));
  // Listing all includes members who have ceased.
  EXPECT_TRUE(memberListed(entered, ceased, ceased, true, "0001", ""));
  EXPECT_TRUE(tq::members::notMemberOn(entered, ceased, ceased));
  // A member who entered after the date, with no ceasing date, is not listed.
  EXPECT_FALSE(memberListed(entered, 0, entered - 1, false, "0001", ""));
  // The folio is compared with trailing spaces ignored, so "0001 " is still left out, even when
  // listing all.
  EXPECT_FALSE(memberListed(entered, 0, entered, true, "0001 ", "0001"));
}

}  // namespace

namespace {

TEST_F(MemberForm, ANewMemberTakesTheProposedFolioAndAFailedAddLeavesNoExportRow) {
  // The person selection answers person 2 at once.
  tq::registerProcedure(tq::proc::SelectPerson, [](const rt::ThreadParameters&) {
    PERSON.clear();
    PER.PERSONID = 2;
    PERSON.get(PER.BYPERSONID);
    tq::GLOBALRESPONSE = 1;
  });
  // With OZL export enabled, each added member should leave one export row.
  GLO::OZL_ENABLED = 1;
  auto insert = [&](const std::string& folio) {
    run(
        [] {
          rt::TableUse m(MEMBERS), p(PERSON), c(COMPANY);
          COMPANY.clear();
          COM.COMPANYID = 45;
          ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
          MEMBERS.clear();
          MEM.COMPANYID = 45;
          tq::COID = "45";
          tq::GLOBALREQUEST = 1;
          tq::UpdateMembers();
        },
        [&](TestDriver& d) {
          const int w = d.window("New Member Details");
          // The proposed folio is the next one after 0002. The surname comes from the chosen
          // person, and the shares tab stays disabled for a member not yet saved.
          EXPECT_EQ(d.read(w, tq::MB_FOLIO), "0003");
          EXPECT_EQ(d.read(w, tq::MB_SURNAME), "Jones");
          EXPECT_FALSE(d.enabled(w, tq::MB_TAB_SHARES));
          // An empty folio keeps the proposed "0003".
          if (!folio.empty()) d.type(w, tq::MB_FOLIO, folio);
          d.press(w, tq::MB_SAVE);
          // If the window is still open after Save, the add failed. The messages are dismissed and
          // the form is cancelled with confirmation.
          if (d.hasWindow("New Member Details")) {
            for (const auto& m : d.pendingMessages()) d.answer(m.text, rt::BUTTON_OK);
            d.press(w, tq::MB_CANCEL);
            d.answer("Are you sure you want to cancel?", rt::BUTTON_YES);
          }
        });
  };
  // "0001" is taken, so the add fails with the duplicate message and leaves neither a member nor
  // an export row.
  insert("0001");
  EXPECT_NE(std::find(shown().begin(), shown().end(),
                      "Creates Duplicate: This record cannot be added, as it would create a duplicate entry in the file"),
            shown().end());
  EXPECT_EQ(mfix::count(MEMBERS), 2);
  EXPECT_EQ(mfix::count(OZL_EXPORT), 0);
  // The proposed folio is accepted, adding the third member and exactly one export row.
  insert("");
  EXPECT_EQ(mfix::count(MEMBERS), 3);
  EXPECT_EQ(mfix::count(OZL_EXPORT), 1);
  rt::TableUse m(MEMBERS);
  MEMBERS.clear();
  MEM.MEMBERID = "0003";
  MEM.COMPANYID = 45;
  ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
  EXPECT_EQ(MEM.MEMBER_COMPANYID, "0003C45");
  EXPECT_EQ(MEM.PERSONID, 2);
  // The new member's UNIQUEREF starts with "UID:".
  EXPECT_EQ(MEM.UNIQUEREF.str().rfind("UID:", 0), 0u);
}

}  // namespace


namespace {

// An LLP member whose service address was the registered office (2) or an
// address of its own (3), put back to the residential address of a person who
// has none: the form offers the address the option pointed to.
TEST_F(MemberForm, GoingBackToAResidentialAddressThePersonLacksOffersTheOneInUse) {
  mfix::addCompany(50, "Beta LLP", "LLP");
  {
    rt::TableUse c(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 50;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    // This registered office supplies the address offered for option 2.
    COM.ADD1 = "1 Office Row", COM.ADD2 = "Floor 2", COM.ADD3 = "Leeds", COM.ADD4 = "West Yorkshire";
    COM.ADD5 = "LS1 1AA", COM.ADD_COUNTRY = "United Kingdom", COM.COUNTRYISO = "GB";
    ASSERT_EQ(COMPANY.put(), 0);
  }
  struct Case {
    int opening;
    unsigned answer;
    const char* from;
    std::vector<std::string> address;  // line 1, line 3, town, postcode, country code afterwards
  };
  const std::vector<Case> cases = {
      {2, rt::BUTTON_YES, "Registered Office", {"1 Office Row", "", "Leeds", "LS1 1AA", "GB"}},
      {3, rt::BUTTON_YES, "Other", {"9 Own Lane", "Hamlet", "York", "YO1 9ZZ", "FR"}},
      {3, rt::BUTTON_NO, "Other", {"", "", "", "", ""}},
  };
  // Each case gets a fresh person, starting at 11, who has no residential address.
  int32_t person = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.opening) + (c.answer == rt::BUTTON_YES ? " yes" : " no"));
    ++person;
    mfix::addPerson(person, "Brown", "Cy");
    mfix::addMember(50, person, std::to_string(person));
    {
      rt::TableUse m(MEMBERS);
      MEMBERS.clear();
      MEM.MEMBERID = std::to_string(person);
      MEM.COMPANYID = 50;
      ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
      MEM.SERVICEADDRESSOPTION = uint8_t(c.opening);
      // Only option 3 gets an address of its own on the membership.
      if (c.opening == 3) {
        MEM.SERVICEADDRESS1 = "9 Own Lane", MEM.SERVICEADDRESS3 = "Hamlet", MEM.SERVICEADDRESSTOWN = "York";
        MEM.SERVICEADDRESSPOSTCODE = "YO1 9ZZ", MEM.SERVICEADDRESSCOUNTRY = "France";
        MEM.SERVICEADDRESSCOUNTRYISO = "FR";
      }
      ASSERT_EQ(MEMBERS.put(), 0);
    }
    std::string asked;
    run(
        [&] {
          rt::TableUse m(MEMBERS), p(PERSON), co(COMPANY);
          COMPANY.clear();
          COM.COMPANYID = 50;
          ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
          MEMBERS.clear();
          MEM.MEMBERID = std::to_string(person);
          MEM.COMPANYID = 50;
          ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
          PERSON.clear();
          PER.PERSONID = person;
          // The person is loaded without checking that it was found.
          PERSON.get(PER.BYPERSONID);
          tq::COID = "50";
          tq::GLOBALREQUEST = 2;
          tq::UpdateMembers();
        },
        [&](TestDriver& d) {
          const int w = d.window("Amending Member Details");
          // Clears any messages the form shows when it opens, before the option is changed.
          for (const auto& m : d.pendingMessages()) d.answer(m.text, rt::BUTTON_OK);
          // Choosing option 1, the residential address, raises the question because the person has
          // none.
          d.chooseValue(w, tq::MB_SERVICE_OPTION, "1");
          ASSERT_EQ(d.pendingMessages().size(), 1u);
          const auto question = d.pendingMessages()[0];
          EXPECT_EQ(question.title, "Service Address");
          EXPECT_EQ(question.icon, rt::Icon::Information);
          EXPECT_EQ(question.defaultButton, unsigned(rt::BUTTON_YES));
          asked = question.text;
          d.answer(question.text, c.answer);
          // Going back to the option it had asks nothing.
          d.chooseValue(w, tq::MB_SERVICE_OPTION, std::to_string(c.opening));
          EXPECT_TRUE(d.pendingMessages().empty());
          // The member form is cancelled and the cancellation confirmed. The person's address is
          // checked afterwards, so a copy made on Yes is expected to remain in PERSON.
          d.press(w, tq::MB_CANCEL);
          for (const auto& m : d.pendingMessages()) d.answer(m.text, rt::BUTTON_YES);
        });
    EXPECT_EQ(asked, std::string("You have changed the Service Address option from \"") + c.from +
                         "\" to \"Residential Address\" but this person does not have a Residential Address.||Do "
                         "you want to make this person's \"Residential Address\" the same as the " +
                         (c.opening == 2 ? "Registered Office Address?" : "\"Other\" Service Address?"));
    rt::TableUse p(PERSON);
    PERSON.clear();
    PER.PERSONID = person;
    ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
    EXPECT_EQ((std::vector<std::string>{PER.ADDRESS1.clip(), PER.ADDRESS3.clip(), PER.ADDRESSTOWN.clip(),
                                        PER.ADDRESSPOSTCODE.clip(), PER.COUNTRYISO.clip()}),
              c.address);
  }
}

}  // namespace
