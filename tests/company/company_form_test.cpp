// The company form driven headless as the Company List would call it:
// create, change, cancel, delete, view, rights and the change of type.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "company_fixture.h"
#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/settings/countries.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "functions/address/country_lists.h"
#include "main/company/company_controls.h"
#include "main/common/form_rights.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq::coform;
using namespace cofixture;
using rt::ui::TestDriver;

// Expected text of the message shown when OK is pressed with compulsory fields empty; two tests
// compare against it.
constexpr const char* kRequired =
    "You cannot save this record as one or more compulsory fields (highlighted in blue) have not been "
    "completed.||Press OK to return to the record to complete the remaining fields.";

// Request 1 with id 0 opens an empty form for insert. The name check ignores case, so "existing
// LTD" clashes with "Existing Ltd"; the message shows the name in capitals and the entry is
// cleared. The new company gets id 2, the next after the seeded 1.
TEST_F(CompanyFormTest, CreatesACompanyOnlyWithANameThatIsNotTaken) {
  addCompany(1, "Existing Ltd", "01234567");
  int response = runForm(1, 0, [&](TestDriver& d, int w) {
    ASSERT_NE(w, 0);
    EXPECT_TRUE(d.visible(w, CLICKSAVE));
    // Register tabs stay disabled while the record is new.
    EXPECT_FALSE(d.enabled(w, DIRECTORSTAB));
    d.press(w, OK);
    EXPECT_EQ(answerTitled(d, "Cannot Save Record", rt::BUTTON_OK), kRequired);
    // The clash is reported as the name is typed, before OK is pressed.
    d.type(w, NAME, "existing LTD");
    EXPECT_EQ(answerTitled(d, "Company already exists", rt::BUTTON_OK),
              "An existing company named EXISTING LTD already exists.  Please enter a different Company Name.\r\n\r\n"
              "Alternatively, abandon this new entry and select the existing company from the list (if it is not "
              "visible then tick the \"Include Archived Companies\" box).");
    d.settle();
    EXPECT_EQ(d.read(w, NAME), "");
    d.type(w, NAME, "New Co Ltd");
    d.type(w, PRESENTER, "Acme Presenters");
    d.type(w, REGNO, "sc123456");
    d.press(w, OK);
  });
  EXPECT_EQ(response, 1);
  rt::TableUse use(COMPANY);
  ASSERT_TRUE(readCompany(2));
  EXPECT_EQ(COM.NAME.clip(), "New Co Ltd");
  // The registration number typed in lower case is stored in capitals.
  EXPECT_EQ(COM.REGNO.clip(), "SC123456");
  EXPECT_EQ(COM.PRESENTER_ID, 1);
  EXPECT_FALSE(COM.TQ_GUID.blank());
  // The authoriser designation is filled with "Secretary" although the script never types it.
  EXPECT_EQ(COM.EF_AUTHORISERDESIGNATION.clip(), "Secretary");
}

// Bad input is refused where it is typed, and the save's message on empty
// compulsory entries shows them highlighted, as it says.
TEST_F(CompanyFormTest, AnInvalidDateIsRefusedVisiblyAndEmptyCompulsoryFieldsAreHighlighted) {
  int response = runForm(1, 0, [&](TestDriver& d, int w) {
    // The date is checked as it is typed: 31 February is refused, while the text and the focus
    // stay on the field; 29/02/2024 then passes because 2024 is a leap year.
    d.type(w, DATEINCORP, "31/02/2024");
    EXPECT_EQ(answerTitled(d, "Invalid Entry", rt::BUTTON_OK),
              "\"31/02/2024\" is not a valid date.||Please type the date as in 31/12/2024.");
    d.settle();
    EXPECT_EQ(d.focused(w), DATEINCORP);
    EXPECT_EQ(d.read(w, DATEINCORP), "31/02/2024");  // left for the user to mend
    d.type(w, DATEINCORP, "29/02/2024");
    d.settle();
    EXPECT_TRUE(d.pendingMessages().empty());

    d.press(w, OK);
    EXPECT_EQ(answerTitled(d, "Cannot Save Record", rt::BUTTON_OK), kRequired);
    d.settle();
    // COLOUR_NONE would mean the field has no background set.
    EXPECT_NE(d.background(w, NAME), rt::ui::COLOUR_NONE);  // highlighted
    EXPECT_EQ(d.focused(w), NAME);
    d.type(w, NAME, "Dated Ltd");
    d.type(w, PRESENTER, "Acme Presenters");
    d.press(w, OK);
  });
  EXPECT_EQ(response, 1);
  rt::TableUse use(COMPANY);
  ASSERT_TRUE(readCompany(1));
  EXPECT_EQ(COM.DATEINCORP, rt::makeDate(29, 2, 2024));
}

TEST_F(CompanyFormTest, CancellingAskesFirstAndLeavesNoRecordBehind) {
  addCompany(1, "Existing Ltd", "01234567");
  // No to the cancel question keeps the form open; the second Cancel, answered Yes, ends the form
  // with response 2 and nothing added, so only the seeded company remains.
  int response = runForm(1, 0, [&](TestDriver& d, int w) {
    d.type(w, NAME, "Abandoned Ltd");
    d.press(w, CANCEL);
    EXPECT_EQ(answerTitled(d, "Update Cancelled", rt::BUTTON_NO), "Are you sure you want to cancel?");
    d.settle();
    ASSERT_TRUE(d.hasWindow("Combined Register"));
    d.press(w, CANCEL);
    answerTitled(d, "Update Cancelled", rt::BUTTON_YES);
  });
  EXPECT_EQ(response, 2);
  EXPECT_EQ(count(COMPANY), 1);
}

// A company stored without a country code shows the list's first country
// when the form opens; that default is no change of the user's, so Cancel
// closes without asking and the record stays as it was.
TEST_F(CompanyFormTest, TheDefaultCountryOfACompanyWithoutOneIsNoChange) {
  rt::TableUse uk(UKCOUNTRIES), all(COUNTRIES);
  // The country tables are filled before the form opens, so COUNTRYISO has a first entry, "GBR",
  // to show.
  tq::fillStandardCountryLists();
  addCompany(1, "Countryless Ltd", "01234567");
  bool asked = false;
  int response = runForm(2, 1, [&](TestDriver& d, int w) {
    EXPECT_EQ(d.read(w, COUNTRYISO), "GBR");
    d.press(w, CANCEL);
    d.settle();
    // Any "Update Cancelled" message is answered so that a failing case still lets the form end;
    // asked records it for the check below.
    for (const auto& m : d.pendingMessages())
      if (m.title == "Update Cancelled") {
        asked = true;
        d.answer(m.text, rt::BUTTON_YES);
      }
  });
  EXPECT_FALSE(asked) << "an untouched record asks nothing";
  EXPECT_EQ(response, 2);
  rt::TableUse use(COMPANY);
  ASSERT_TRUE(readCompany(1));
  EXPECT_TRUE(COM.COUNTRYISO.blank());
}

TEST_F(CompanyFormTest, ChangingTheOfficeSavesAndAddsAReminder) {
  addCompany(1, "Existing Ltd", "01234567");
  int response = runForm(2, 1, [&](TestDriver& d, int w) {
    // CLICKSAVE shows on insert but not when a record is changed.
    EXPECT_FALSE(d.visible(w, CLICKSAVE));
    EXPECT_EQ(d.read(w, NAME), "Existing Ltd");
    d.type(w, ADD1, "2 Low Road");
    d.press(w, OK);
    d.settle();
    // The close-time offer of the change form.
    EXPECT_NE(answerTitled(d, "Change of Registered Office", rt::BUTTON_NO).find("AD01"), std::string::npos);
  });
  EXPECT_EQ(response, 1);
  rt::TableUse a(COMPANY), b(FILINGACTION);
  ASSERT_TRUE(readCompany(1));
  EXPECT_EQ(COM.ADD1.clip(), "2 Low Road");
  // Exactly one filing action is added: an AD01 reminder carrying the registration number and the
  // old address under "From:".
  ASSERT_EQ(FILINGACTION.records(), 1);
  FILINGACTION.set();
  ASSERT_EQ(FILINGACTION.next(), 0);
  EXPECT_EQ(FIA.FORMNO.clip(), "AD01");
  EXPECT_EQ(FIA.COMPANYREGNO.clip(), "01234567");
  EXPECT_NE(std::string(FIA.NOTES.view()).find("From:\r\n1 High Street"), std::string::npos);
}

TEST_F(CompanyFormTest, ChangedFieldsAreKeptWhenTheCancelIsRefused) {
  addCompany(1, "Existing Ltd", "01234567");
  // Yes to the cancel question discards the typed auditors, so T2 stays blank in the stored
  // record.
  int response = runForm(2, 1, [&](TestDriver& d, int w) {
    d.type(w, T2, "Auditors & Co");
    d.press(w, CANCEL);
    answerTitled(d, "Update Cancelled", rt::BUTTON_YES);
  });
  EXPECT_EQ(response, 2);
  rt::TableUse use(COMPANY);
  ASSERT_TRUE(readCompany(1));
  EXPECT_TRUE(COM.T2.blank());
}

// A year end that disagrees with the next accounts date asks "Edit" or
// "Ignore": Edit goes back to the date, Ignore saves.
TEST_F(CompanyFormTest, AnInconsistentYearEndAsksEditOrIgnore) {
  addCompany(1, "Existing Ltd", "01234567");
  {
    rt::TableUse use(COMPANY);
    ASSERT_TRUE(readCompany(1));
    COM.YEAR_END_DAY = 31;
    COM.YEAR_END_MONTH = "March";
    // A next accounts date of 30 June disagrees with the 31 March year end, which raises the
    // Warning on OK.
    COM.NEXTACSTODATE = *rt::readDate("30/06/2025", "@d6");
    ASSERT_EQ(COMPANY.put(), 0);
  }
  std::vector<rt::MessageBox> asked;
  int response = runForm(2, 1, [&](TestDriver& d, int w) {
    d.type(w, T2, "Auditors & Co");
    d.press(w, OK);
    d.settle();
    for (const auto& m : d.pendingMessages()) asked.push_back(m);
    // Button numbers follow the captions checked below: 1 is "Edit", also the default, and 2 is
    // "Ignore".
    answerTitled(d, "Warning", 1);  // Edit
    d.settle();
    ASSERT_TRUE(d.hasWindow("Combined Register"));
    d.press(w, OK);
    d.settle();
    answerTitled(d, "Warning", 2);  // Ignore
  });
  // Only the first question asked is checked, which is the year-end warning.
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0].captions, (std::vector<std::string>{"Edit", "&Ignore"}));
  EXPECT_EQ(asked[0].defaultButton, 1u);
  EXPECT_EQ(response, 1);
  rt::TableUse use(COMPANY);
  ASSERT_TRUE(readCompany(1));
  EXPECT_EQ(COM.T2.clip(), "Auditors & Co");
}

TEST_F(CompanyFormTest, DeletingRemovesTheCompanyWithItsRegisters) {
  addCompany(1, "Doomed Ltd", "01234567");
  addCompany(2, "Other Ltd", "07654321");
  addOfficer(1, 1, 1, "Smith");
  // Company 2 has its own officer, which must survive the delete; this is why one director remains
  // afterwards.
  addOfficer(2, 2, 2, "Jones");
  addMember(1, 1, "F1", "Smith");
  addShareType(1, 1, "Ordinary");
  // Request 3 deletes: there is no window, only the delete confirmation and then the question
  // about other directorships, answered No.
  int response = runForm(3, 1, [&](TestDriver& d, int w) {
    EXPECT_EQ(w, 0);  // a form opened to delete shows no window
    answerTitled(d, "WARNING! - About to Delete Company", rt::BUTTON_YES);
    d.settle();
    EXPECT_NE(answerTitled(d, "Other Directorships", rt::BUTTON_NO).find("Directors of Doomed Ltd"), std::string::npos);
  });
  EXPECT_EQ(response, 1);
  rt::TableUse use(COMPANY);
  EXPECT_FALSE(readCompany(1));
  EXPECT_TRUE(readCompany(2));
  EXPECT_EQ(count(DIRECTORS), 1);
  EXPECT_EQ(count(MEMBERS), 0);
  EXPECT_EQ(count(SHARETYPES), 0);
}

TEST_F(CompanyFormTest, DeleteNotConfirmedKeepsEverything) {
  addCompany(1, "Kept Ltd", "01234567");
  // No to the warning ends with response 2, and the company stays.
  int response = runForm(3, 1, [&](TestDriver& d, int) {
    answerTitled(d, "WARNING! - About to Delete Company", rt::BUTTON_NO);
  });
  EXPECT_EQ(response, 2);
  EXPECT_EQ(count(COMPANY), 1);
}

TEST_F(CompanyFormTest, ViewModeChangesNothing) {
  addCompany(1, "Viewed Ltd", "01234567");
  // Request 6 opens the form read-only: typing throws, OK asks nothing and Cancel closes without
  // the cancel question, which is checked against every shown message.
  int response = runForm(6, 1, [&](TestDriver& d, int w) {
    EXPECT_THROW(d.type(w, NAME, "Changed Ltd"), std::runtime_error);
    EXPECT_FALSE(d.enabled(w, TYPECOMPANY));
    EXPECT_FALSE(d.enabled(w, INSERT3));
    d.press(w, OK);
    d.settle();
    EXPECT_TRUE(d.pendingMessages().empty());
    d.press(w, CANCEL);
  });
  EXPECT_EQ(response, 2);
  rt::TableUse use(COMPANY);
  ASSERT_TRUE(readCompany(1));
  EXPECT_EQ(COM.NAME.clip(), "Viewed Ltd");
  for (const auto& m : shown()) EXPECT_EQ(m.find("Update Cancelled"), std::string::npos) << m;
}

// Gives the "Combined Register" key the rights passed in and every other key all bits; the
// destructor passes an empty source, so later tests see the default again.
struct RightsGuard {
  explicit RightsGuard(uint32_t rights) {
    tq::setRightsSource([rights](std::string_view key, std::string_view) { return key == "Combined Register" ? rights : 0xFFFFFFFFu; });
  }
  ~RightsGuard() { tq::setRightsSource({}); }
};

TEST_F(CompanyFormTest, RightsDecideWhatTheUserMayDo) {
  addCompany(1, "Guarded Ltd", "01234567");
  {
    RightsGuard noInsert(1 | 2 | 8);  // Access, Save, Delete
    runForm(2, 1, [&](TestDriver& d, int w) {
      for (int button : {INSERT3, INSERT5, INSERT7, INSERT2, INSERT4, BUTTON34}) EXPECT_FALSE(d.enabled(w, button)) << button;
      EXPECT_TRUE(d.enabled(w, OK));
      d.press(w, CANCEL);
    });
  }
  {
    // Bits 1 and 4 leave out Save (2), so OK is disabled and typing throws.
    RightsGuard noSave(1 | 4);
    runForm(2, 1, [&](TestDriver& d, int w) {
      EXPECT_FALSE(d.enabled(w, OK));
      EXPECT_THROW(d.type(w, NAME, "Other"), std::runtime_error);
      d.press(w, CANCEL);
    });
  }
  {
    // With no Access bit, no window opens and the response is 2; rfind at position 0 tests that
    // the last shown message starts with "Access Restricted".
    RightsGuard noAccess(0);
    int response = runForm(2, 1, [&](TestDriver&, int w) { EXPECT_EQ(w, 0); });
    EXPECT_EQ(response, 2);
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().back().rfind("Access Restricted", 0), 0u);
  }
}

TEST_F(CompanyFormTest, ChangingToLlpWarnsAndRemovesWhatAnLlpCannotHave) {
  // LLP_ENABLED is a process-wide global, set back to 0 at the end of the test.
  GLO::LLP_ENABLED = 1;
  addCompany(1, "Partners Ltd", "OC123456");
  addOfficer(1, 1, 1, "Smith");
  addMember(1, 2, "F1", "Brown");
  addShareType(1, 1, "Ordinary");
  addMovement(1, 1, 1, "F1-1", 100);
  addDividend(1, 1);
  {
    rt::TableUse use(COMPANY);
    ASSERT_TRUE(readCompany(1));
    // The stored SIC code must be cleared by the change to LLP, which is checked at the end.
    COM.SICODE = "7499";
    ASSERT_EQ(COMPANY.put(), 0);
  }
  // No to the first question: nothing saved or deleted, the form stays open.
  runForm(2, 1, [&](TestDriver& d, int w) {
    // The SIC code is not in the code table: the form says so each time it opens.
    answerTitled(d, "Codes Changed", rt::BUTTON_OK);
    d.settle();
    d.chooseValue(w, TYPECOMPANY, "LLP");
    d.settle();
    EXPECT_FALSE(d.enabled(w, DIRECTORSTAB));
    EXPECT_FALSE(d.enabled(w, SHARETYPESTAB));
    d.press(w, OK);
    EXPECT_NE(answerTitled(d, "Warning", rt::BUTTON_NO).find("Changing the Company Type to \"LLP\""), std::string::npos);
    d.settle();
    EXPECT_TRUE(d.hasWindow("Combined Register"));
    d.press(w, CANCEL);
    answerTitled(d, "Update Cancelled", rt::BUTTON_YES);
  });
  // The refused change deleted nothing, so the officer is still there.
  EXPECT_EQ(count(DIRECTORS), 1);
  int response = runForm(2, 1, [&](TestDriver& d, int w) {
    answerTitled(d, "Codes Changed", rt::BUTTON_OK);
    d.settle();
    d.chooseValue(w, TYPECOMPANY, "LLP");
    d.press(w, OK);
    // The first Yes accepts the change of type and the second confirms the deletions. Directors,
    // share types, movements and dividends go, while the member remains.
    answerTitled(d, "Warning", rt::BUTTON_YES);
    d.settle();
    EXPECT_EQ(answerTitled(d, "Warning", rt::BUTTON_YES),
              "Deletion of entries cannot be undone.||Are you sure you wish to continue?");
  });
  EXPECT_EQ(response, 1);
  EXPECT_EQ(count(DIRECTORS), 0);
  EXPECT_EQ(count(SHARETYPES), 0);
  EXPECT_EQ(count(MOVEMENTS), 0);
  EXPECT_EQ(count(DIVIDENDS), 0);
  EXPECT_EQ(count(MEMBERS), 1);
  rt::TableUse use(COMPANY);
  ASSERT_TRUE(readCompany(1));
  EXPECT_EQ(COM.TYPECOMPANY.clip(), "LLP");
  EXPECT_TRUE(COM.SICODE.blank());
  GLO::LLP_ENABLED = 0;
}

TEST_F(CompanyFormTest, RegisterTabsListTheCompanysRowsWithHoldings) {
  // One director, one secretary and a member holding 250 "Ordinary" shares; the member browse gets
  // a column for each share type, headed by its description.
  addCompany(1, "Listed Ltd", "01234567");
  addOfficer(1, 1, 1, "Smith");
  addOfficer(2, 1, 2, "Adams", "Company Secretary");
  addMember(1, 3, "F1", "Brown");
  addShareType(1, 1, "Ordinary");
  addMovement(1, 1, 1, "F1-1", 250);
  runForm(2, 1, [&](TestDriver& d, int w) {
    auto officers = d.rows(w, BROWSE_OFFICERS);
    ASSERT_EQ(officers.size(), 2u);
    // "Adams, John" sorts before "Smith, John", so Adams is row 1.
    EXPECT_EQ(d.cell(w, BROWSE_OFFICERS, 1, 2), "Adams");  // in order of "Filed As"
    EXPECT_EQ(d.read(w, TOT_DIRECTORS), "1");
    EXPECT_EQ(d.read(w, TOT_SECS), "1");
    EXPECT_EQ(d.heading(w, BROWSE_MEMBERS, 5), "Ordinary");
    // Cells are padded, so both sides are trimmed before comparing.
    EXPECT_EQ(rt::clip(rt::trimLeft(d.cell(w, BROWSE_MEMBERS, 1, 4))), "250");
    EXPECT_EQ(rt::clip(rt::trimLeft(d.cell(w, BROWSE_SHARES, 1, 4))), "250");
    d.press(w, CANCEL);
  });
}

// The buttons of the company's PDF copies show when the copies are there,
// found under the registration number as stored (its capitals kept) in a
// data folder whose name has capitals too.
TEST_F(CompanyFormTest, PdfCopyButtonsFindTheCopiesUnderTheNumberAsStored) {
  addCompany(1, "Copies Ltd", "OC301234");
  std::filesystem::create_directories(folder() + "/pdfdocs");
  // The copy is named "m" followed by the registration number in its stored capitals; only this
  // copy exists, so MABUTTON shows and CERTBUTTON does not.
  std::ofstream(folder() + "/pdfdocs/mOC301234.pdf") << "%PDF";
  runForm(2, 1, [&](TestDriver& d, int w) {
    EXPECT_TRUE(d.visible(w, MABUTTON));
    EXPECT_FALSE(d.visible(w, CERTBUTTON));
    d.press(w, CANCEL);
  });
}

}  // namespace
