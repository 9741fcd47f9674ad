// The "Form 42 Information" tab of the share transaction form driven
// headless: the section 2 fields by the class's type of securities, the
// missing NI number and PAYE reference in red, the shared fields of the
// transaction and the download of HMRC's form.
#include <gtest/gtest.h>

#include <cstdlib>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/person.h"
#include "main/members/movement_form_controls.h"
#include "main/members/movement_form_window.h"
#include "members_fixture.h"
#include "runtime/core/date.h"
#include "runtime/shell/shell.h"
#include "runtime/ui/types.h"

namespace {

using rt::ui::TestDriver;

// Drives the Form 42 tab of the share transaction form headless. given() seeds company 45, one
// member holding 100 shares from an allotment on a class with the chosen type of securities. It
// then writes the PAYE reference, the NI number, the Form 42 flag and a payable total into the
// stored records. onForm42Tab loads the company, member, person and movement, opens the form in
// change mode, switches to the tab, runs the script and cancels without saving. A parameterised
// suite covers types A to G, and single tests cover a class with no type, missing references and
// the download button.
class Form42Window : public MembersTest {
 protected:
  // Alpha Ltd with its PAYE reference; Ann Smith, an employee with an NI
  // number, holding 100 shares allotted on 1 June 2020 with Form 42 applying.
  void given(const std::string& typeOfSecurities, const std::string& ni = "AB123456C",
             const std::string& paye = "123/AB456") {
    mfix::addCompany(45, "Alpha Ltd");
    mfix::addPerson(1, "Smith", "Ann");
    mfix::addMember(45, 1, "0001", 1);
    mfix::addClass(1, 45, "Ordinary", typeOfSecurities);
    movement_ = mfix::addMovement(45, "0001", 1, "Allotment", 100, rt::makeDate(1, 6, 2020));
    // The fixture rows exist by now, so each record is fetched by key, changed and put back, and
    // the form reads these stored values.
    rt::TableUse c(COMPANY), p(PERSON), m(MOVEMENTS);
    COMPANY.clear();
    COM.COMPANYID = 45;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    COM.PAYE_REFERENCE = paye;
    ASSERT_EQ(COMPANY.put(), 0);
    PERSON.clear();
    PER.PERSONID = 1;
    ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
    PER.NI_NUMBER = ni;
    ASSERT_EQ(PERSON.put(), 0);
    MOVEMENTS.clear();
    MOV.MOVEMENTID = movement_;
    ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
    MOV.FORM42APPLIES = 1;
    MOV.PAYABLE_TOTAL = rt::Decimal(250);
    ASSERT_EQ(MOVEMENTS.put(), 0);
  }

  // Opens the movement in the form, shows its Form 42 tab, runs `script` and
  // cancels without saving.
  void onForm42Tab(const std::function<void(TestDriver&, int)>& script) {
    // The movement id is copied so the setup lambda captures a plain value rather than the
    // fixture.
    const int32_t id = movement_;
    run(
        [id] {
          rt::TableUse c(COMPANY), m(MEMBERS), p(PERSON), mv(MOVEMENTS);
          COMPANY.clear();
          COM.COMPANYID = 45;
          ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
          MEMBERS.clear();
          MEM.MEMBERID = "0001";
          MEM.COMPANYID = 45;
          ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
          PERSON.clear();
          // The person is found through the member's PERSONID, so the form gets the holder of
          // folio 0001.
          PER.PERSONID = MEM.PERSONID;
          ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
          MOVEMENTS.clear();
          MOV.MOVEMENTID = id;
          ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
          // Request 2 opens the form in change mode, which is the "Amending Share Transaction"
          // window.
          tq::GLOBALREQUEST = 2;
          tq::UpdateMovements();
        },
        [&](TestDriver& d) {
          const int w = d.window("Amending Share Transaction");
          d.chooseTab(w, tq::MF_SHEET, tq::MF_TAB_F42);
          script(d, w);
          d.press(w, tq::MF_CANCEL);
          // Answering Yes to "Update Cancelled" confirms the cancel, so nothing typed by a script
          // is written.
          for (const auto& m : d.pendingMessages())
            if (m.title == "Update Cancelled") d.answer(m.text, rt::BUTTON_YES);
        });
  }

  int32_t movement_ = 0;
};

// For each type, the case gives whether the (2.09) reduction and (2.10) elections fields are
// enabled, and what each must read. In these cases F alone enables the reduction, reading "x". B,
// C and D enable elections, reading "1". A, E and G enable neither.
struct TypeCase {
  std::string type;
  bool reduction, elections;         // (2.09) and (2.10) enabled
  std::string natureOfReduction, electionsValue;
};

class Form42WindowByType : public Form42Window, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(Form42WindowByType, ShowsSectionTwoAndAsksForWhatTheTypeNeeds) {
  const TypeCase& c = GetParam();
  given(c.type);
  onForm42Tab([&](TestDriver& d, int w) {
    EXPECT_EQ(d.read(w, tq::MF_F42_GROUP), "Form 42 Section 2 (Security Type " + c.type + " was selected)");
    // The name shows as initial and surname. The NI field has no background colour when a number
    // is present.
    EXPECT_EQ(d.read(w, tq::MF_F42_NAME), "A. Smith");
    EXPECT_EQ(d.read(w, tq::MF_F42_NI), "AB123456C");
    EXPECT_EQ(d.background(w, tq::MF_F42_NI), rt::ui::COLOUR_NONE);
    EXPECT_EQ(d.read(w, tq::MF_F42_EMPLOYER), "Alpha Ltd");
    EXPECT_EQ(d.read(w, tq::MF_F42_PAYE), "123/AB456");
    EXPECT_EQ(d.read(w, tq::MF_F42_DESCRIPTION), "Ordinary");
    EXPECT_EQ(d.read(w, tq::MF_F42_DATE), "01/06/2020");
    EXPECT_EQ(d.read(w, tq::MF_F42_SHARES), "100");
    EXPECT_EQ(d.read(w, tq::MF_F42_TYPE), c.type);
    EXPECT_EQ(d.read(w, tq::MF_F42_TOTAL), "250.00");
    EXPECT_EQ(d.enabled(w, tq::MF_F42_REDUCTION), c.reduction);
    EXPECT_EQ(d.enabled(w, tq::MF_F42_ELECTIONS), c.elections);
    EXPECT_EQ(d.read(w, tq::MF_F42_REDUCTION), c.natureOfReduction);
    EXPECT_EQ(d.read(w, tq::MF_F42_ELECTIONS), c.electionsValue);
    // Every section 2 control is visible except the recipient note.
    for (int id : tq::kForm42GroupControls)
      if (id != tq::MF_F42_RECIPIENT_NOTE) { EXPECT_TRUE(d.visible(w, id)) << id; }
    EXPECT_FALSE(d.visible(w, tq::MF_F42_RECIPIENT_NOTE)) << "an allotment has no other member";
  });
}

// The name generator labels each instance by its type, such as TypeA.
INSTANTIATE_TEST_SUITE_P(Types, Form42WindowByType,
                         ::testing::Values(TypeCase{"A", false, false, "", ""}, TypeCase{"B", false, true, "", "1"},
                                           TypeCase{"C", false, true, "", "1"}, TypeCase{"D", false, true, "", "1"},
                                           TypeCase{"E", false, false, "", ""}, TypeCase{"F", true, false, "x", ""},
                                           TypeCase{"G", false, false, "", ""}),
                         [](const auto& info) { return "Type" + info.param.type; });

TEST_F(Form42Window, AClassWithoutATypeClearsTheInformationAndHidesTheGroup) {
  // The movement's FORM42APPLIES is set to 1 in given(), yet the tab reads 0 when the class has no
  // type. The group and its controls are hidden while the download stays visible.
  given("");
  onForm42Tab([&](TestDriver& d, int w) {
    EXPECT_EQ(d.read(w, tq::MF_F42_APPLIES), "0");
    EXPECT_FALSE(d.visible(w, tq::MF_F42_GROUP));
    for (int id : tq::kForm42GroupControls) EXPECT_FALSE(d.visible(w, id)) << id;
    EXPECT_TRUE(d.visible(w, tq::MF_F42_DOWNLOAD));
  });
}

TEST_F(Form42Window, AMissingNiNumberAndPayeReferenceShowInWhiteOnRed) {
  // The PAYE reference is a single space here, and it is still reported as missing, just like the
  // empty NI number.
  given("A", "", " ");
  onForm42Tab([&](TestDriver& d, int w) {
    constexpr rt::ui::Colour red = rt::ui::rgb(255, 0, 0);
    for (auto [id, text] : {std::pair{int(tq::MF_F42_NI), "[Person's NI No. missing]"},
                            std::pair{int(tq::MF_F42_PAYE), "[Company PAYE Ref. missing]"}}) {
      EXPECT_EQ(d.read(w, id), text);
      EXPECT_EQ(d.background(w, id), red);
    }
    // The tab's number of securities is the transaction's number of shares.
    d.type(w, tq::MF_F42_SHARES, "120");
    EXPECT_EQ(d.read(w, tq::MF_SHARES), "120");
  });
}

TEST_F(Form42Window, TheDownloadButtonOpensHmrcsFormThroughTheShell) {
  given("A");
  // The site's base address comes from this environment variable. The Recorder captures shell
  // requests rather than carrying them out. The variable is unset after the run so later tests do
  // not see it.
  setenv("TESSALON_HMRC_SITE", "https://hmrc.example.test/", 1);
  rt::shell::Recorder recorder;
  onForm42Tab([&](TestDriver& d, int w) { d.press(w, tq::MF_F42_DOWNLOAD); });
  unsetenv("TESSALON_HMRC_SITE");
  // One Open request is made, for the form's path under the base address.
  ASSERT_EQ(recorder.requests().size(), 1u);
  EXPECT_EQ(recorder.requests()[0].target, "https://hmrc.example.test/shareschemes/form42-2007.pdf");
  EXPECT_EQ(recorder.requests()[0].verb, rt::shell::Verb::Open);
}

}  // namespace
