// Windows the company form opens on its own thread share its record buffer:
// the form's unsaved edits come back as the user left them, whether the
// called window was cancelled or saved, and the form's save writes them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "company_fixture.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "main/chdata/auth_code_controls.h"
#include "main/company/company_controls.h"
#include "main/officers/update_directors_controls.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq::coform;
using namespace cofixture;
using rt::ui::TestDriver;

class CalledFormsTest : public CompanyFormTest {
 protected:
  void SetUp() override {
    CompanyFormTest::SetUp();
    addCompany(1, "Kept Ltd", "01234567");
    addOfficer(1, 1, 1, "Smith");
  }
  // Types a note and an address line into the company form, opens the
  // officer from its list, lets `inOfficer` end the officer form, then saves
  // the company; the note and line shown on return.
  std::pair<std::string, std::string> editAroundOfficer(const std::function<void(TestDriver&, int)>& inOfficer) {
    std::pair<std::string, std::string> shownOnReturn;
    runForm(2, 1, [&](TestDriver& d, int w) {
      d.type(w, NOTES, "Typed, not yet saved");
      d.type(w, ADD1, "7 Unsaved Street");
      d.chooseRow(w, BROWSE_OFFICERS, 1);
      d.press(w, CHANGE3);
      int officer = d.window("Amending Director Entry");
      inOfficer(d, officer);
      d.settle();
      ASSERT_FALSE(d.hasWindow("Amending Director Entry"));
      shownOnReturn = {d.read(w, NOTES), d.read(w, ADD1)};
      d.press(w, OK);
      answerTitled(d, "Change of Registered Office", rt::BUTTON_NO);
    });
    return shownOnReturn;
  }
  void expectSaved() {
    rt::TableUse use(COMPANY);
    ASSERT_TRUE(readCompany(1));
    EXPECT_EQ(rt::clip(COM.NOTES.view()), "Typed, not yet saved");
    EXPECT_EQ(COM.ADD1.clip(), "7 Unsaved Street");
    EXPECT_EQ(COM.NAME.clip(), "Kept Ltd");
  }
};

TEST_F(CalledFormsTest, TheCompanysUnsavedEditsSurviveAnOfficerOpenedAndCancelled) {
  auto shownOnReturn = editAroundOfficer([](TestDriver& d, int officer) { d.press(officer, tq::officers::UD_CANCEL); });
  EXPECT_EQ(shownOnReturn.first, "Typed, not yet saved");
  EXPECT_EQ(shownOnReturn.second, "7 Unsaved Street");
  expectSaved();
}

TEST_F(CalledFormsTest, TheCompanysUnsavedEditsSurviveAnOfficerSaved) {
  auto shownOnReturn = editAroundOfficer([](TestDriver& d, int officer) {
    d.type(officer, tq::officers::UD_REASON, "Moved abroad");
    d.press(officer, tq::officers::UD_SAVE);
    // The officer's own questions on saving (an unfiled appointment) are declined.
    for (int i = 0; i < 5 && d.hasWindow("Amending Director Entry"); ++i) {
      d.settle();
      for (const auto& m : d.pendingMessages()) d.answer(m.text, m.captions.empty() ? unsigned(rt::BUTTON_NO) : 2u);
    }
  });
  EXPECT_EQ(shownOnReturn.first, "Typed, not yet saved");
  EXPECT_EQ(shownOnReturn.second, "7 Unsaved Street");
  expectSaved();
  rt::TableUse use(DIRECTORS);
  DIRECTORS.clear();
  DIR.DIRECTORID = 1;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  EXPECT_EQ(DIR.REASON_LEFT.clip(), "Moved abroad");
}

// The e-filing windows read the code from the stored company: entered through
// "...", it is offered for saving at once.
TEST_F(CalledFormsTest, AnAuthenticationCodeEnteredIsOfferedForSavingWithTheCompany) {
  std::string offer;
  runForm(2, 1, [&](TestDriver& d, int w) {
    d.press(w, BUTTON_TAG);
    const int code = d.window("Company Authentication Code");
    d.type(code, tq::chdata::CAC_CODE, "ABC123");
    d.check(code, tq::chdata::CAC_REGISTERED, true);
    d.press(code, tq::chdata::CAC_OK);
    d.settle();
    offer = answerTitled(d, "Record not Saved", rt::BUTTON_YES);
    d.settle();
    d.press(w, CANCEL);  // nothing left unsaved: no question
  });
  EXPECT_EQ(offer,
            "The Company Authentication Code is used for e-filing only once this Company is saved.||Do you want to "
            "save changes now?");
  for (const std::string& m : shown()) EXPECT_EQ(m.find("Update Cancelled"), std::string::npos) << m;
  rt::TableUse use(COMPANY);
  ASSERT_TRUE(readCompany(1));
  EXPECT_EQ(COM.EF_TAG.clip(), "ABC123");
  EXPECT_EQ(COM.EF_TAG_ACCEPTED, 1);
}

}  // namespace
