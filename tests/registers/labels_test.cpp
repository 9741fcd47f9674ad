// Address labels and envelope sheets: the grid on the page, the margin
// windows and their settings, the name and address lines, who is selected.
#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "people_fixture.h"
#include "reports/registers/address_sheets.h"
#include "reports/registers/label_sheet.h"
#include "reports/registers/labels.h"
#include "reports/registers/margin_windows.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

namespace {

using namespace tq::registers;

// Positions are in thousandths of an inch on a grid of 3 columns and 6 rows, 18 labels a sheet.
// Columns are 2615 apart and rows 1833, from 300,600, and adjustments add 1000 per inch. For
// example, n = 4 is row 1, column 1: 300 + 2615 + 100 = 3015 and 600 + 1833 − 250 = 2183.
TEST(LabelSheetRules, GridAndAdjustments) {
  struct Case {
    long n;
    double left, top, x, y;
  } cases[] = {
      {0, 0, 0, 300, 600},      {2, 0, 0, 5530, 600},     {15, 0, 0, 300, 9765},
      {17, 0, 0, 5530, 9765},   {18, 0, 0, 300, 600},     {0, 0.10, -0.25, 400, 350},
      {4, 0.10, -0.25, 3015, 2183},
  };
  for (const Case& c : cases) {
    Point p = labelCorner(c.n, c.left, c.top);
    EXPECT_DOUBLE_EQ(p.x, c.x) << c.n;
    EXPECT_DOUBLE_EQ(p.y, c.y) << c.n;
  }
  // Label 17 is the last on sheet 0 and label 18 starts sheet 1.
  EXPECT_EQ(sheetOf(17), 0);
  EXPECT_EQ(sheetOf(18), 1);
  const int32_t d = 1000;
  // With the flag off, an officer appointed on the date counts but one leaving on it does not;
  // with the flag on, dates are ignored, but an officer without an identifier is still excluded.
  EXPECT_TRUE(officerOnDate(false, d, d, 0, 5)) << "appointed on the date";
  EXPECT_FALSE(officerOnDate(false, d, 10, d, 5)) << "left on the date";
  EXPECT_TRUE(officerOnDate(false, d, 10, d + 1, 5));
  EXPECT_TRUE(officerOnDate(true, d, d + 5, 10, 5)) << "FLAG 1: everyone";
  EXPECT_FALSE(officerOnDate(true, d, 10, 0, 0)) << "no identifier";
  // A member needs a folio even with the flag on; with it off, one who entered on the date counts
  // and one who ceased on it does not.
  EXPECT_FALSE(memberOnDate(true, d, 10, 0, false)) << "no folio";
  EXPECT_FALSE(memberOnDate(false, d, 10, d, true)) << "ceased on the date";
  EXPECT_TRUE(memberOnDate(false, d, d, 0, true)) << "entered on the date";
}

class LabelsTest : public PeopleReportsTest {
 protected:
  // Every test starts with all members and all officers selected, folio references printed and no
  // letter text.
  void SetUp() override {
    PeopleReportsTest::SetUp();
    addCompany(kCompany, "FIXTURE HOLDINGS LIMITED");
    tq::M_FLAG = 1;
    tq::FLAG = 1;
    tq::PRINT_FOLIO = 1;
    tq::LETTERTXT = "";
  }
  // Starts `report`, answers its window (OK, or Cancel) after typing the adjustments.
  void answerWindow(void (*report)(), const char* title, const char* top, const char* left, bool ok = true,
                    int folio = -1, const char* letter = nullptr) {
    namespace marg = tq::margins;
    // The report runs on its own thread because its margins window waits for an answer while this
    // thread types into it; afterwards the report thread must end.
    rt::ui::TestDriver ui;
    const int thread = rt::start([report](const rt::ThreadParameters&) { report(); }, {}, {}, {});
    ui.settle();
    int w = ui.window(title);
    if (top) ui.type(w, marg::TOP, top);
    if (left) ui.type(w, marg::LEFT, left);
    // The folio box is set only when the caller passes 0 or 1, and otherwise keeps its current
    // state.
    if (folio >= 0) ui.check(w, marg::FOLIO, folio == 1);
    if (letter) ui.type(w, marg::LETTER, letter);
    ui.press(w, ok ? marg::OK_BUTTON : marg::CANCEL_BUTTON);
    ui.settle();
    EXPECT_TRUE(threadEnds(thread));
  }
};

void addMembers(int n) {
  for (int i = 1; i <= n; ++i) {
    addPersonWith(i, "Mr", "Member" + std::to_string(i), "Person" + std::to_string(i));
    char folio[16];
    // Folios are zero-padded to two digits (F01 … F19), so each one is a distinct word in the PDF.
    std::snprintf(folio, sizeof folio, "F%02d", i);
    addMember(i, folio, i);
  }
}

// Finds the first word on the page whose text matches exactly, or returns nullptr.
const PdfWord* wordOn(const std::vector<PdfWord>& words, int page, const std::string& text) {
  for (const PdfWord& w : words)
    if (w.page == page && w.text == text) return &w;
  return nullptr;
}

// 19 members fill the 18 places of sheet one and put the 19th at the top-left of sheet two, at the
// same corners as the grid table above.
TEST_F(LabelsTest, NineteenMembersOnTwoSheetsAtTheGridsPlaces) {
  addMembers(19);
  answerWindow(tq::PRINT_MEMBERS_LABELS, tq::margins::kLabelTitle, "0.00", "0.00");
  ASSERT_EQ(filed.size(), 1u) << ::testing::PrintToString(messages());
  EXPECT_EQ(filed[0].against.company, kCompany);
  EXPECT_EQ(pdfPages(filed[0].pdf), 2);
  auto words = pdfWords(filed[0].pdf);
  // The address block starts 0.313 in right of the label's corner; its
  // first line's box starts at the block's top.
  struct Case {
    int page;
    const char* folio;
    const char* name;
    double x, y;
  } cases[] = {{1, "F01", "Person1", 300, 600}, {1, "F03", "Person3", 5530, 600}, {1, "F16", "Person16", 300, 9765},
               {1, "F18", "Person18", 5530, 9765}, {2, "F19", "Person19", 300, 600}};
  for (const Case& c : cases) {
    const PdfWord* name = wordOn(words, c.page, c.name);
    ASSERT_NE(name, nullptr) << c.name;
    const PdfWord* mr = nullptr;
    // Each row holds three labels, each with its own "Mr", so the "Mr" on the name's line nearest
    // the expected left edge is the one checked.
    for (const PdfWord& w : words)
      if (w.page == c.page && w.text == "Mr" && std::abs(w.y - name->y) < 1) {
        if (!mr || std::abs(w.x - (c.x + 313)) < std::abs(mr->x - (c.x + 313))) mr = &w;
      }
    ASSERT_NE(mr, nullptr) << c.name;
    EXPECT_NEAR(mr->x, c.x + 313, 15) << c.name << ": left edge of the label's text";
    EXPECT_NEAR(mr->y, c.y + 208, 60) << c.name << ": top of the label's text";
    const PdfWord* folio = wordOn(words, c.page, c.folio);
    ASSERT_NE(folio, nullptr) << c.folio;
    // The folio reference sits 1844 to the right of the label's corner.
    EXPECT_NEAR(folio->x, c.x + 1844, 15) << c.folio;
  }
  EXPECT_EQ(wordOn(words, 2, "Person1"), nullptr);
}

// The ini starts at 0.00 and the typed -0.25 and 0.10 move the first label to 400,350, as in the
// grid table; both values are written back to the ini.
TEST_F(LabelsTest, AdjustmentsMoveTheGridAndAreKeptEvenAfterCancel) {
  addMembers(1);
  rt::putIni("Label Margins", "topmargin", "0.00", "tessalon.ini");
  answerWindow(tq::PRINT_MEMBERS_LABELS, tq::margins::kLabelTitle, "-0.25", "0.10", true, 0);
  ASSERT_EQ(filed.size(), 1u);
  auto words = pdfWords(filed[0].pdf);
  const PdfWord* mr = wordOn(words, 1, "Mr");
  ASSERT_NE(mr, nullptr);
  EXPECT_NEAR(mr->x, 400 + 313, 15);
  EXPECT_NEAR(mr->y, 350 + 208, 60);
  EXPECT_EQ(wordOn(words, 1, "F01"), nullptr) << "no folio reference when switched off";
  EXPECT_EQ(rt::getIni("Label Margins", "topmargin", "", "tessalon.ini"), "-0.25");
  EXPECT_EQ(rt::getIni("Label Margins", "leftmargin", "", "tessalon.ini"), "0.10");

  filed.clear();
  // Cancelling another label report still saves the typed top margin, sets CANCELFLAG to "Y" and
  // files nothing; envelope sheets keep their margins under a separate section.
  answerWindow(tq::PRINT_DIRECTORS_LABELS, tq::margins::kLabelTitle, "0.30", nullptr, false);
  EXPECT_TRUE(filed.empty()) << "cancelled: no PDF";
  EXPECT_EQ(tq::CANCELFLAG.clip(), "Y");
  EXPECT_EQ(rt::getIni("Label Margins", "topmargin", "", "tessalon.ini"), "0.30") << "kept after Cancel";
  EXPECT_TRUE(rt::getIni("DL Envelope Margins", "topmargin", "", "tessalon.ini").empty()) << "a section of its own";
}

// A second run while the first window is open returns at once and raises the existing window;
// CANCELFLAG is emptied first to show that the second run never writes it.
TEST_F(LabelsTest, OneMarginWindowOfAKindAtATime) {
  namespace marg = tq::margins;
  addMembers(1);
  rt::ui::TestDriver ui;
  const int first = rt::start([](const rt::ThreadParameters&) { tq::PRINT_MEMBERS_LABELS(); });
  ui.settle();
  tq::CANCELFLAG = "";
  const int second = rt::start([](const rt::ThreadParameters&) { tq::PRINT_MEMBERS_LABELS(); });
  ui.settle();
  EXPECT_TRUE(threadEnds(second)) << "the second call returns at once";
  EXPECT_EQ(ui.openedCount(marg::kLabelTitle), 1u) << "the second call brings the first forward";
  EXPECT_EQ(tq::CANCELFLAG.clip(), "") << "and gives no answer";
  EXPECT_TRUE(filed.empty()) << "nor a report";
  ui.press(ui.window(marg::kLabelTitle), marg::OK_BUTTON);
  ui.settle();
  EXPECT_TRUE(threadEnds(first));
  EXPECT_EQ(filed.size(), 1u);
}

// A1 has a joint holder in the member's user fields, A2 ceased on the chosen date, and the third
// member has no folio, so with M_FLAG 0 only Smith's label prints and Acme's never does.
TEST_F(LabelsTest, LabelLinesAndWhoIsSelected) {
  addPersonWith(1, "Mr", "John", "Smith", [] {
    PER.HONOURS = "OBE";
    PER.ADDRESS2 = "";
    PER.ADDRESSCOUNTRY = "France";
  });
  addPersonWith(2, "", "", "Acme Holdings Ltd");
  addMember(1, "A1", 1);
  {
    rt::TableUse use(MEMBERS);
    MEM.MEMBER_COMPANYID = "M1";
    ASSERT_EQ(MEMBERS.get(MEM.MEMBERCOMPANYIDKEY), 0);
    MEM.USER_1 = "Mrs", MEM.USER_2 = "Anne", MEM.USER_3 = "Smith";
    ASSERT_EQ(MEMBERS.put(), 0);
  }
  addMember(2, "A2", 2, day(1, 1, 2020), day(1, 6, 2020));
  addMember(3, "", 2);  // no folio: never listed
  tq::M_FLAG = 0;
  tq::M_TEMPDATE = day(1, 6, 2020);  // A2 ceased that day: left out
  answerWindow(tq::PRINT_MEMBERS_LABELS, tq::margins::kLabelTitle, "0", "0", true, 1);
  ASSERT_EQ(filed.size(), 1u);
  std::string text = filedText();
  EXPECT_NE(text.find("Mr J Smith OBE"), std::string::npos) << text;
  EXPECT_NE(text.find("& Mrs A Smith"), std::string::npos);
  EXPECT_NE(text.find("LS1 1AA"), std::string::npos);
  EXPECT_LT(text.find("LS1 1AA"), text.find("France")) << "the country last";
  EXPECT_EQ(text.find("Acme"), std::string::npos);

  filed.clear();
  tq::M_FLAG = 1;
  // With M_FLAG 1 the sheets cover A1 and A2, not the member without a folio, and give a name
  // without honours, the letter text and the 0.20 in top margin.
  answerWindow(tq::PRINT_MEMBER_ADDRESSSHEETS, tq::margins::kSheetTitle, "0.20", "0", true, 1, "Notice of the AGM");
  ASSERT_EQ(filed.size(), 1u);
  EXPECT_EQ(pdfPages(filed[0].pdf), 2) << "a sheet per member with a folio";
  text = filedText();
  EXPECT_NE(text.find("Mr J Smith\n"), std::string::npos) << "no honours on the sheets: " << text;
  EXPECT_EQ(text.find("OBE"), std::string::npos);
  EXPECT_NE(text.find("Acme Holdings Ltd"), std::string::npos) << "corporate name alone";
  auto words = pdfWords(filed[0].pdf);
  const PdfWord* mr = wordOn(words, 1, "Mr");
  const PdfWord* notice = wordOn(words, 1, "Notice");
  const PdfWord* folio = wordOn(words, 1, "A1");
  ASSERT_TRUE(mr && notice && folio);
  EXPECT_NEAR(mr->x, 1081, 15);
  EXPECT_NEAR(mr->y, 2248, 60) << "0.20 in lower";
  EXPECT_NEAR(notice->y, 4029, 60);
  EXPECT_NEAR(folio->y, 1810, 60);
  EXPECT_NE(wordOn(words, 2, "Notice"), nullptr) << "the text on every sheet";
  EXPECT_EQ(rt::getIni("DL Envelope Margins", "topmargin", "", "tessalon.ini"), "0.20");
}

// Dr Brown holds two appointments, so gets two labels; the corporate secretary left on TEMPDATE
// and is left out until FLAG 1 selects all three appointments for the sheets.
TEST_F(LabelsTest, OfficersLabelsAndSheets) {
  addPersonWith(1, "Dr", "Mary Jane", "Brown");
  addPersonWith(2, "", "", "Corporate Secretaries Ltd");
  addAppointment(1, 1, "Director", day(1, 1, 2019), 0);
  addAppointment(2, 1, "Company Secretary", day(1, 1, 2019), 0);
  addAppointment(3, 2, "Company Secretary", day(1, 1, 2019), day(1, 1, 2020));
  tq::FLAG = 0;
  tq::TEMPDATE = day(1, 1, 2020);
  answerWindow(tq::PRINT_DIRECTORS_LABELS, tq::margins::kLabelTitle, "0", "0");
  ASSERT_EQ(filed.size(), 1u);
  std::string text = filedText();
  size_t first = text.find("Dr M Brown");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_NE(text.find("Dr M Brown", first + 1), std::string::npos) << "a label per appointment";
  EXPECT_EQ(text.find("Corporate"), std::string::npos) << "left on the date";
  filed.clear();
  tq::FLAG = 1;
  answerWindow(tq::PRINT_DIRECTOR_ADDRESS_SHEETS, tq::margins::kSheetTitle, "0", "0");
  ASSERT_EQ(filed.size(), 1u);
  EXPECT_EQ(pdfPages(filed[0].pdf), 3);
  EXPECT_NE(filedText().find("Corporate Secretaries Ltd"), std::string::npos);
}

// Both members entered on 2/3/2020, which prints without leading zeros; only A2 has a joint
// surname, so the joint heading appears once.
TEST_F(LabelsTest, MemberAddressListShowsTheJointGroupOnlyWhenFilled) {
  addPersonWith(1, "Mr", "John", "Smith");
  addMember(1, "A1", 1, day(2, 3, 2020));
  addMember(2, "A2", 1, day(2, 3, 2020));
  {
    rt::TableUse use(MEMBERS);
    MEM.MEMBER_COMPANYID = "M2";
    ASSERT_EQ(MEMBERS.get(MEM.MEMBERCOMPANYIDKEY), 0);
    MEM.USER_3 = "Smith";
    ASSERT_EQ(MEMBERS.put(), 0);
  }
  tq::PRINT_MEMBER_ADDRESSES();
  ASSERT_EQ(filed.size(), 1u);
  std::string text = filedText();
  EXPECT_NE(text.find("Members' Details"), std::string::npos);
  EXPECT_NE(text.find("2/3/2020"), std::string::npos);
  size_t joint = text.find("Second Named Shareholder");
  ASSERT_NE(joint, std::string::npos);
  EXPECT_EQ(text.find("Second Named Shareholder", joint + 1), std::string::npos) << "once: only A2 has one";
  filed.clear();
  // With the selection date 1/1/2020, before either member entered, nothing is filed and the
  // no-information message is given.
  tq::M_FLAG = 0;
  tq::M_TEMPDATE = day(1, 1, 2020);
  tq::PRINT_MEMBER_ADDRESSES();
  EXPECT_TRUE(filed.empty());
  EXPECT_EQ(messages().back(),
            "No Report Information: There is no information for this report - nothing will be printed");
}

}  // namespace
