// The forms browse window: its filters, favourites, off-line working and
// edit mode, driven headless.
#include "forms/browse_forms_controls.h"
#include "forms/browse_forms_rules.h"
#include "forms/browse_forms_window.h"
#include "forms/form_actions.h"
#include "forms/forms_globals.h"
#include "forms_fixture.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/shell/shell.h"
#include "runtime/ui/test_driver.h"

namespace {

using namespace tq::forms;
using rt::ui::TestDriver;

// Four standard forms across two types and three categories. Form 2 is a favourite without an
// override, form 3 has an override but is not a favourite, and there is one user form.
class Browse : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    rt::setCommandLine(std::vector<std::string>{"forms"});
    addStandard({{1, "Company", "Officers", "Appointment of director", "AP01", "http://x/AP01.pdf", "AP01.pdf"},
                 {2, "Company", "Capital", "Return of allotment", "SH01", "http://x/SH01.pdf", "SH01.pdf"},
                 {3, "LLP", "Officers", "Appointment of member", "LL AP01", "http://x/LLAP01.pdf", "LLAP01.pdf"},
                 {4, "LLP", "Accounts", "Change of accounting date", "LL AA01", "http://x/LLAA01.pdf", ""}});
    addFavourite(2, "", 1);
    addFavourite(3, "http://mine/LLAP01.pdf", 0);
    addUser(1, "Own", "Engagement letter", "EL1", "download", "http://x/el.pdf", "el.pdf");
  }
  // Closes any open window and joins the browse thread, so a failed assertion cannot leave the
  // thread running into the next test.
  void TearDown() override {
    if (window) {
      drv.closeWindow(window);
      drv.settle();
    }
    if (thread) rt::waitThread(thread);
    FormsTest::TearDown();
  }
  void open() {
    // The settle lets the new thread build the window before it is looked up by title.
    thread = rt::start([](const rt::ThreadParameters&) { BrowseForms_Standard(); });
    drv.settle();
    window = drv.window("Forms");
  }
  // Reads column 3 of every row. Rows are numbered from 1.
  std::vector<std::string> formNumbers(int list = BF_STD_LIST) const {
    std::vector<std::string> out;
    for (size_t i = 1; i <= drv.rows(window, list).size(); ++i) out.push_back(drv.cell(window, list, int(i), 3));
    return out;
  }
  using V = std::vector<std::string>;

  TestDriver drv;
  int thread = 0, window = 0;
};

TEST_F(Browse, TypeLimitsTheCategoriesAndFiltersCombine) {
  open();
  EXPECT_EQ(formNumbers(), (V{"AP01", "LL AA01", "LL AP01", "SH01"}));
  drv.chooseValue(window, BF_TYPE, "LLP");
  drv.settle();
  EXPECT_EQ(formNumbers(), (V{"LL AA01", "LL AP01"}));
  // Type and category filters combine: LLP plus Officers leaves only LL AP01.
  drv.chooseValue(window, BF_CATEGORY, "Officers");
  drv.settle();
  EXPECT_EQ(formNumbers(), (V{"LL AP01"}));
  drv.press(window, BF_TYPE_ALL);
  drv.settle();
  EXPECT_EQ(formNumbers(), (V{"AP01", "LL AA01", "LL AP01", "SH01"}));
  // "appointment" matches descriptions that begin "Appointment", so the search ignores case.
  drv.type(window, BF_SEARCH_TEXT, "appointment");
  drv.press(window, BF_SEARCH);
  drv.settle();
  EXPECT_EQ(formNumbers(), (V{"AP01", "LL AP01"}));
  drv.press(window, BF_CLEAR);
  drv.settle();
  EXPECT_EQ(formNumbers().size(), 4u);
  EXPECT_EQ(drv.read(window, BF_RECORDS_STD), "4");
}

TEST_F(Browse, FavouritesOnlyFollowsTheToggle) {
  open();
  // At the start only form 2 (SH01) has its favourite flag set.
  drv.check(window, BF_FAVOURITES_ONLY, true);
  drv.settle();
  EXPECT_EQ(formNumbers(), (V{"SH01"}));
  // A form with only an override row becomes a favourite and keeps its override.
  drv.check(window, BF_FAVOURITES_ONLY, false);
  drv.settle();
  drv.chooseRow(window, BF_STD_LIST, 3);  // LL AP01
  drv.settle();
  EXPECT_EQ(drv.read(window, BF_FAVOURITE), "Add favourite");
  drv.press(window, BF_FAVOURITE);
  drv.check(window, BF_FAVOURITES_ONLY, true);
  drv.settle();
  EXPECT_EQ(formNumbers(), (V{"LL AP01", "SH01"}));
  // Each favourite row reads "id:override:flag". Form 3 keeps its override and gains flag 1.
  EXPECT_EQ(favouriteRows(), (V{"2::1", "3:http://mine/LLAP01.pdf:1"}));
  // The override shows the row in orange.
  EXPECT_EQ(drv.rows(window, BF_STD_LIST)[0].cells[2].fg, kOverrideColour);
}

TEST_F(Browse, OffLineDisablesDownloadsAndOpensOnlyLocalCopies) {
  writeFile(path("forms/AP01.pdf"), "%PDF copy");
  rt::shell::Recorder recorder;
  open();
  drv.check(window, BF_OFFLINE, true);
  drv.settle();
  // The off-line switch is saved as "1" under Status/Offline in Forms.ini.
  EXPECT_EQ(rt::getIni("Status", "Offline", "", "Forms.ini"), "1");
  for (int id : {BF_STD_DOWNLOAD, BF_USER_DOWNLOAD, BF_STD_DOWNLOAD_ALL, BF_USER_DOWNLOAD_ALL, BF_DATA_UPDATE})
    EXPECT_FALSE(drv.enabled(window, id)) << id;
  // Grey rows without a local copy; no link icons.
  auto rows = drv.rows(window, BF_STD_LIST);
  // Row 0 is AP01, which has a local copy. Row 3 is SH01, which has none and is drawn in the
  // off-line colour.
  EXPECT_EQ(rows[0].cells[1].icon, 0);
  EXPECT_EQ(rows[0].cells[0].icon, 2);
  EXPECT_EQ(rows[3].cells[2].fg, kOfflineColour);
  drv.openRow(window, BF_STD_LIST, 1);  // AP01 has a copy
  drv.settle();
  ASSERT_EQ(recorder.requests().size(), 1u);
  EXPECT_EQ(recorder.requests()[0].target, path("forms/AP01.pdf"));
  // The answer is queued before the row is opened, so the modal off-line message is dismissed when
  // it appears.
  drv.answerInAdvance(std::string(kOfflineText), rt::BUTTON_OK);
  drv.openRow(window, BF_STD_LIST, 4);  // SH01 has none
  drv.settle();
  EXPECT_EQ(drv.shownMessages().back().title, kOfflineTitle);
  // Still one request, so nothing was opened for SH01.
  EXPECT_EQ(recorder.requests().size(), 1u);
}

TEST_F(Browse, EditModeOnlyWithItsSwitch) {
  for (bool edit : {false, true}) {
    SCOPED_TRACE(edit);
    // The window shows its edit controls only when "/editmode" is on the command line.
    rt::setCommandLine(edit ? std::vector<std::string>{"forms", "/editmode"} : std::vector<std::string>{"forms"});
    open();
    for (int id : {BF_TAB_EDIT, BF_STD_INSERT, BF_STD_CHANGE, BF_STD_DELETE})
      EXPECT_EQ(drv.visible(window, id), edit) << id;
    drv.closeWindow(window);
    drv.settle();
    ASSERT_TRUE(rt::waitThread(thread));
    // Zeroing both values stops TearDown from closing or joining again.
    thread = window = 0;
  }
}

TEST(BrowseRules, FilterListsAndSizes) {
  // Blanks are dropped, duplicates merged and the "show all" entry put first. With the flag set,
  // the blank is kept and the entry sorts by character code with the rest, since '<' falls between
  // '1' and 'O'.
  EXPECT_EQ(filterList({"Officers", "", "Capital", "Officers"}, kAllCategories),
            (std::vector<std::string>{"<SHOW ALL CATEGORIES>", "Capital", "Officers"}));
  EXPECT_EQ(filterList({"Own", "", "1st"}, kAllUserCategories, true),
            (std::vector<std::string>{"", "1st", "<SHOW ALL USER CATEGORIES>", "Own"}));
  EXPECT_EQ(localSizeText(0), "0k");
  // 1536000 bytes divided by 1024 is 1500, shown with a thousands separator as "1,500k".
  EXPECT_EQ(localSizeText(1536000), "1,500k");
}

TEST(FormActions, LinksAndLocalNames) {
  for (const char* link : {"HTTP://x/a.pdf", "  www.x.com/a.pdf", "ftp://x/a", "https://x/a.pdf"})
    EXPECT_TRUE(internetLink(link)) << link;
  for (const char* link : {"/srv/forms/a.pdf", "\\\\server\\forms\\a.pdf", "file:///a"})
    EXPECT_FALSE(internetLink(link)) << link;
  EXPECT_EQ(fetchAddress("www.x.com/a.pdf"), "http://www.x.com/a.pdf");
  // A name is refused if it has a separator of either kind, is "..", or is empty.
  for (const char* bad : {"../x.pdf", "a/b.pdf", "a\\b.pdf", "..", ""}) EXPECT_FALSE(plainFileName(bad)) << bad;
  EXPECT_TRUE(plainFileName("AP01 (2009).pdf"));
  EXPECT_EQ(expandFolder("<FOLDER>/na/AP02.htm", "http://forms.example"), "http://forms.example/na/AP02.htm");
  // An override of only spaces counts as empty, so the catalogue's address is used.
  EXPECT_EQ(standardAddress("  ", "http://x/a.pdf"), "http://x/a.pdf");
  EXPECT_EQ(standardAddress("http://mine/a.pdf", "http://x/a.pdf"), "http://mine/a.pdf");
}

}  // namespace
