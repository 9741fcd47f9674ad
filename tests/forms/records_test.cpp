// The record forms of the catalogue: user-defined forms, types and
// categories, standard forms, and the reports they e-mail.
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/settings/forms_standard.h"
#include "dictionary/tables/settings/forms_types.h"
#include "dictionary/tables/settings/forms_user.h"
#include "forms/forms_globals.h"
#include "forms/link_report.h"
#include "forms/name_lists.h"
#include "forms/record_form.h"
#include "forms/standard_form_window.h"
#include "forms/user_form_rules.h"
#include "forms/user_form_window.h"
#include "forms_fixture.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"

namespace {

using namespace tq::forms;
using rt::ui::TestDriver;

// Opens FORMS_USER only for the count.
int userRows() {
  rt::TableUse use(FORMS_USER);
  return FORMS_USER.records();
}

class Records : public FormsTest {
 protected:
  // Runs a record form with a request on a thread of its own, the record
  // (when not an insert) read by `read` on that thread first.
  int start(void (*form)(), int request, std::function<void()> read = {}) {
    return rt::start([=, this](const rt::ThreadParameters&) {
      // The form thread opens the three tables itself and keeps them open until the form returns,
      // so the read callback and the form can use them there.
      rt::TableUse u(FORMS_USER), t(FORMS_TYPES), s(FORMS_STANDARD);
      if (read) read();
      // The request is set after the read, so any table work in read happens before the form takes
      // GLOBALREQUEST.
      tq::GLOBALREQUEST = request;
      form();
      // GLOBALRESPONSE is copied into the atomic before the thread ends, where the test can read
      // it after waitThread.
      response = tq::GLOBALRESPONSE;
    });
  }
  TestDriver drv;
  std::atomic<int> response{0};
};

// An insert adds its row as soon as the window opens, so there are two rows while it is open and
// one again after a confirmed cancel; a new form starts with the type "download".
TEST_F(Records, NewUserFormHasItsIdentifierAndCancelLeavesNoRow) {
  addUser(4, "Own", "Letter", "EL1", "file", "/srv/el.doc", "el.doc");
  int t = start(&UpdateForms_User, REQUEST_INSERT);
  drv.settle();
  int w = drv.window("Record Will Be Added");
  EXPECT_EQ(userRows(), 2);
  EXPECT_EQ(drv.read(w, 7 /* TYPE */), "download");
  drv.type(w, 4 /* NUMBER */, "X1");
  drv.answerInAdvance("Are you sure you want to cancel?", rt::BUTTON_YES);
  drv.closeWindow(w);
  drv.settle();
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(response, RESPONSE_CANCELLED);
  EXPECT_EQ(userRows(), 1);
}

TEST_F(Records, UserFormWithAFolderInItsLocalNameIsNotSaved) {
  GLO::REPORTFORM = 0;
  int t = start(&UpdateForms_User, REQUEST_INSERT);
  drv.settle();
  int w = drv.window("Record Will Be Added");
  drv.type(w, 4, "X1");
  // A local name holding a folder is refused with a message and the window stays open; the name
  // only, together with an address, then saves.
  drv.type(w, 16 /* LOCAL */, "../x.pdf");
  drv.answerInAdvance("The local filename must be the name of the file only, without a folder.", rt::BUTTON_OK);
  drv.press(w, 20 /* OK */);
  drv.settle();
  EXPECT_TRUE(drv.hasWindow("Record Will Be Added"));
  drv.type(w, 16, "x.pdf");
  drv.type(w, 12 /* ADDRESS */, "https://example.com/x.pdf");
  drv.press(w, 20);
  drv.settle();
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(response, RESPONSE_COMPLETED);
  GLO::REPORTFORM = 1;
}

TEST_F(Records, TypesAreUniqueRenamesReachTheFormsAndUsedOnesStay) {
  addStandard({{1, "Company", "Officers", "Appointment", "AP01", "u", "AP01.pdf"}});
  {
    rt::TableUse use(FORMS_TYPES);
    FORMS_TYPES.clear();
    FORTYP.NAME = "Company";
    ASSERT_EQ(FORMS_TYPES.add(), 0);
  }
  // A name differing only in case is a duplicate.
  int t = start(&UpdateType, REQUEST_INSERT);
  drv.settle();
  int w = drv.window("Record Will Be Added");
  // "COMPANY" differs from the stored "Company" only in case and is refused as a duplicate.
  drv.type(w, 21 /* NAME */, "COMPANY");
  drv.answerInAdvance("This record cannot be added, as it would create a duplicate entry in the file", rt::BUTTON_OK);
  drv.press(w, 22 /* OK */);
  drv.settle();
  EXPECT_EQ(drv.shownMessages().back().title, "Creates Duplicate");
  drv.type(w, 21, "");
  drv.closeWindow(w);
  drv.settle();
  ASSERT_TRUE(rt::waitThread(t));
  // A rename through the form.
  auto readCompany = [] {
    FORMS_TYPES.clear();
    FORTYP.NAME = "Company";
    FORMS_TYPES.get(FORTYP.NAMEKEY);
  };
  t = start(&UpdateType, REQUEST_CHANGE, readCompany);
  drv.settle();
  w = drv.window("Record Will Be Changed");
  drv.type(w, 21, "Limited company");
  drv.press(w, 22);
  drv.settle();
  ASSERT_TRUE(rt::waitThread(t));
  // The rename also changes the type of the standard form that uses it.
  EXPECT_EQ(standardRows(), std::vector<std::string>{"1:AP01:Limited company:Officers:AP01.pdf:0"});
  // The renamed type is in use: its delete is refused.
  drv.answerInAdvance("You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
                      rt::BUTTON_OK);
  drv.answerInAdvance("This record is referenced from the file Forms_Standard.  This record cannot be deleted while "
                      "these references exist.",
                      rt::BUTTON_OK);
  drv.answerInAdvance("An error was experienced deleting this record.  Do you want to try to save again?",
                      rt::BUTTON_NO);
  t = start(&UpdateType, REQUEST_DELETE, [] {
    FORMS_TYPES.clear();
    FORTYP.NAME = "Limited company";
    FORMS_TYPES.get(FORTYP.NAMEKEY);
  });
  drv.settle();
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(response, RESPONSE_CANCELLED);
  rt::TableUse use(FORMS_TYPES);
  EXPECT_EQ(FORMS_TYPES.records(), 1);
}

TEST(RecordRules, LocalFilenameWarnings) {
  struct Case {
    const char* name;
    const char* warning;
  } cases[] = {
      {"abc.txt", "Warning - Local filename does not appear to have valid suffix|"},
      {"a&b.pdf", "|Local filename contains one or more invalid characters:  ~ ! @ # $ : % ^ & { } '"},
      {"up^date.PDF", "|Local filename contains one or more invalid characters:  ~ ! @ # $ : % ^ & { } '"},
      {"scan.tif", ""},
      {"page.htm", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(localFilenameWarning(c.name), c.warning) << c.name;
}

TEST(RecordRules, LayoutAndReportFollowTheLinkType) {
  // The layout flags depend on the link type; reportsUserForm is true only in the case of a change
  // to a download form while reporting is on.
  EXPECT_TRUE(layoutFor("url").clearLocalName);
  EXPECT_FALSE(layoutFor("url").localGroup);
  EXPECT_EQ(layoutFor("file").addressPrompt, "File:");
  EXPECT_FALSE(layoutFor("file").reportTick);
  EXPECT_TRUE(layoutFor("download").localGroup);
  EXPECT_FALSE(layoutFor("other").changes);
  EXPECT_TRUE(reportsUserForm(true, REQUEST_CHANGE, "download"));
  EXPECT_FALSE(reportsUserForm(true, REQUEST_INSERT, "file"));
  EXPECT_FALSE(reportsUserForm(true, REQUEST_DELETE, "url"));
  EXPECT_FALSE(reportsUserForm(false, REQUEST_INSERT, "url"));
}

TEST(RecordRules, FastCreateRunsOnFromTheBaseAddress) {
  EXPECT_EQ(fastCreate("http://x/forms/", "AP01").url, "http://x/forms/AP01.pdf");
  EXPECT_EQ(fastCreate("http://x/forms", "AP01").url, "http://x/formsAP01.pdf");
  EXPECT_EQ(fastCreate("http://x/forms/", "AP01").localFilename, "AP01.pdf");
}

TEST(RecordRules, ReportTexts) {
  auto r = emailWindowReport("Forms", "New Form", "AP09", "http://x/AP09.pdf", "Please add");
  // Subjects join the product and the report kind with " - ", and the text blocks are separated by
  // CRLF pairs.
  EXPECT_EQ(r.subject, "Forms - New Form");
  EXPECT_EQ(r.text, "New Form:\r\n\r\nForm No. AP09\r\n\r\nSuggested New URL: http://x/AP09.pdf\r\n\r\nComments:\r\nPlease add");
  EXPECT_NE(emailWindowReport("F", "Broken Link", "A", "u", "").text.find("Existing Broken URL: u"), std::string::npos);
  EXPECT_EQ(brokenLinkReport("F", "AP01", "http://old", "http://new").subject, "F - Broken Link - URL overridden by user");
  auto u = userFormReport("F", "EL1", "download", "Letter", "Own", "http://x/el.pdf");
  // The entry type is written in upper case, so "download" appears as DOWNLOAD.
  EXPECT_EQ(u.text, "New User Form:\r\n\r\nForm No. EL1\r\n\r\nType of Entry: DOWNLOAD\r\n\r\nDescription: "
                    "Letter\r\n\r\nCategory: Own\r\n\r\nURL: http://x/el.pdf");
}

}  // namespace
