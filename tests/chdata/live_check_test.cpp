// The live data check of one company: address lines, derived values, grades
// and the update of the company buffer.
#include <gtest/gtest.h>

#include <functional>

#include "data_folder.h"
#include "dictionary/globals/ch_data.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "main/chdata/live_check_rules.h"
#include "main/chdata/live_check_window.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

namespace {

using namespace tq;
using namespace tq::chdata;
using Lines = std::array<std::string, 4>;

// Company buffer and Companies House details that agree in every row.
void agreeing() {
  // Both buffers are reset first so that no case inherits the edits of the case before it.
  COM = {};
  COM.NAME = "Acme Trading Ltd";
  COM.REGNO = "00123456";
  COM.ADD1 = "1 High Street";
  COM.ADD3 = "York";
  COM.ADD5 = "YO1 1AA";
  COM.TYPECOMPANY = "Private Company Limited by Shares";
  COM.PLACEREG = "England and Wales";
  COM.DATEINCORP = rt::makeDate(1, 2, 2001);
  COM.YEAR_END_DAY = 31;
  COM.YEAR_END_MONTH = "March";
  COM.N1 = rt::makeDate(31, 12, 2011);
  COM.NEXTARDUEDATE = rt::makeDate(29, 6, 2011);
  // The own next return date sits 28 days before the Companies House due date: 29/6/2011 - 28 =
  // 1/6/2011, the same offset the import writes in ImportCopiesEveryTickedRow.
  COM.NEXTARTODATE = rt::makeDate(1, 6, 2011);
  COM.SICODE = "7487";
  GLO::CH_DATA = {};
  auto& d = GLO::CH_DATA;
  // The Companies House side is upper case throughout, and the first grading case shows that case
  // alone does not make these rows differ.
  d.COMPANYNAME = "ACME TRADING LTD";
  d.COMPANYNUMBER = "00123456";
  d.ADDRESSLINE1 = "1 HIGH STREET";
  // Three lines here stand against own ADD1, ADD3 and ADD5; the layout differs from the own slots
  // yet still grades as matching.
  d.ADDRESSLINE2 = "YORK";
  d.ADDRESSLINE3 = "YO1 1AA";
  // The category text differs from TYPECOMPANY but maps onto it through companyTypeFromCategory.
  d.COMPANYCATEGORY = "Private Limited Company";
  d.INCORPORATIONDATE = COM.DATEINCORP;
  d.ACCOUNTSACCOUNTREFDATE_DAY = 31;
  d.ACCOUNTSACCOUNTREFDATE_MONTH = "March";
  d.ACCOUNTSNEXTDUEDATE = COM.N1;
  d.RETURNSNEXTDUEDATE = COM.NEXTARDUEDATE;
  d.SICCODESSICTEXT1 = "7487 - Other business activities";
  // This is an identifier that transactionIdUsable accepts; with an empty one CHLiveDataCheck
  // compares nothing, as WithoutAUsableTransactionIdentifierNothingIsCompared shows.
  TEMPSTRING = "100000000001000000000042";
}

TEST(LiveCheckRules, AddressLinesOverFourOwnLines) {
  struct Case {
    std::vector<std::string> in;
    Lines out;
  } cases[] = {
      {{}, {"", "", "", ""}},
      {{"1 HIGH ST"}, {"1 High St", "", "", ""}},
      {{"1 HIGH ST", "YORK"}, {"1 High St", "", "York", ""}},
      {{"1 HIGH ST", "SOHO", "london"}, {"1 High St", "Soho", "London", ""}},
      {{"1 HIGH ST", "YORK", "NORTH YORKSHIRE"}, {"1 High St", "", "York", "North Yorkshire"}},
      {{"A", "B", "C", "D"}, {"A", "B", "C", "D"}},
      {{"A", "B", "C", "D", "E"}, {"A", "B C", "D", "E"}},
      {{"A", "B", "C", "D", "E", "F"}, {"A B", "C D", "E", "F"}},
      {{"A", "B", "C", "D", "E", "F", "G"}, {"A B", "C D E", "F", "G"}},
      {{"A", "B", "C", "D", "E", "F", "G", "H"}, {"A B", "C D E F", "G", "H"}},
  };
  // Up to four lines keep a slot each and are proper-cased. With more than four, the last two keep
  // slots 2 and 3 and the rest are joined with spaces into slots 0 and 1. Slot 0 takes one line
  // when there are five and two lines from six up, so seven lines give "A B", "C D E", "F", "G".
  for (const Case& c : cases) EXPECT_EQ(distributeAddressLines(c.in), c.out) << c.in.size() << " lines";
  std::string longer(40, 'x');
  // Two 40-character lines joined by a space make 81 characters, and the expectation shows slot 0
  // cut to 50.
  EXPECT_EQ(distributeAddressLines({longer, longer, "c", "d", "e", "f"})[0].size(), 50u) << "joined lines are cut";
}

TEST(LiveCheckRules, DerivedValues) {
  struct {
    const char *regNo, *place;
  } places[] = {{"SC123456", "Scotland"}, {"00123456", "England and Wales"}, {"OC300001", "England and Wales"},
                {"NI012345", ""}, {"", ""}};
  // The prefix of the number decides: SC gives Scotland, a plain number or OC gives England and
  // Wales, and NI or an empty number gives an empty place.
  for (auto& p : places) EXPECT_EQ(placeOfRegistration(p.regNo), p.place) << p.regNo;

  struct {
    const char *category, *type;
  } types[] = {{"Private Limited Company", "Private Company Limited by Shares"},
               {"Public Limited Company", "PLC"},
               {"Limited Liability Partnership", "LLP"},
               {"PRI/LTD BY GUAR/NSC (Private, limited by guarantee, no share capital)",
                "Private Company Limited by Guarantee (no share cap)"},
               {"PRIV LTD SECT. 30 (Private limited company)", "Private Company Limited by Shares (exempt)"},
               {"PRI/LBG/NSC (Private, Limited by guarantee, no share capital, use of 'Limited' exemption)",
                "Private Company Limited by Guarantee (exempt)"},
               {"Private Unlimited Company", "Private Unlimited Company with Share Capital"},
               {"Private Unlimited", "Private Unlimited Company without Share Capital"},
               {"Community Interest Company", "Community Interest Company"}};
  // Each Companies House category text maps to one own company type wording, including the long
  // bracketed categories.
  for (auto& t : types) EXPECT_EQ(companyTypeFromCategory(t.category), t.type) << t.category;

  struct {
    const char *country, *iso;
  } countries[] = {{"England", "GB-ENG"}, {"wales", "GB-WLS"},  {"SCOTLAND", "GB-SCT"}, {"N. Ireland", "GB-NIR"},
                   {"n.i.", "GB-NIR"},    {"UNDEF", "UNDEF"},   {"", "GBR"},           {"France", "GBR"}};
  // Matching ignores case and accepts both Northern Ireland spellings; UNDEF passes through, while
  // an empty or unknown country falls back to GBR.
  for (auto& c : countries) EXPECT_EQ(countryIsoOf(c.country), c.iso) << c.country;

  // Blanks move to the end and the codes sort ascending, so 9999 and 7487 come out as 7487, 9999.
  EXPECT_EQ(sortSicCodes({"9999", "", "7487", ""}), (Lines{"7487", "9999", "", ""}));
  // The code is the part before the dash, and text with no leading code yields an empty code.
  EXPECT_EQ(sicCodeOfText("7487 - Other business activities"), "7487");
  EXPECT_EQ(sicCodeOfText("None Supplied"), "");
  // The identifier is refused when it is empty, when it starts with 0 as in the next case, or when
  // it holds a letter.
  EXPECT_FALSE(transactionIdUsable(""));
  EXPECT_FALSE(transactionIdUsable("000000000000000000000042"));
  EXPECT_FALSE(transactionIdUsable("10000000000x000000000042"));
  EXPECT_TRUE(transactionIdUsable("100000000001000000000042"));
}

// Each case starts from agreeing, applies one change and expects an overall grade. When a row is
// named, that row must be both marked as differing and ticked, and every other row must not
// differ.
TEST(LiveCheck, GradesEachRow) {
  struct Case {
    const char* what;
    std::function<void()> change;
    uint8_t grade;
    int row;  // a row expected to differ, -1 none
  } cases[] = {
      {"nothing (name case, address case and layout aside)", [] {}, kLiveMatches, -1},
      {"name", [] { GLO::CH_DATA.COMPANYNAME = "ACME TRADING LIMITED"; }, kLiveCritical, kRowName},
      {"long name in the memo agrees",
       [] { COM.NAME = "Acme"; COM.CORRESPADDRESS = "Acme Trading Ltd"; }, kLiveMatches, -1},
      {"address punctuation", [] { COM.ADD1 = "1, High Street."; }, kLiveMatches, -1},
      {"address", [] { COM.ADD1 = "2 High Street"; }, kLiveCritical, kRowRegOffice},
      {"type", [] { GLO::CH_DATA.COMPANYCATEGORY = "Public Limited Company"; }, kLiveCritical, kRowType},
      {"place of registration", [] { COM.PLACEREG = ""; }, kLiveAdvisory, kRowPlaceReg},
      {"year end month", [] { COM.YEAR_END_MONTH = "April"; }, kLiveAdvisory, kRowYearEnd},
      {"next accounts date earlier in own records", [] { COM.N1 = COM.N1 - 1; }, kLiveAdvisory, kRowAccNext},
      {"SIC order only", [] { COM.SICODE = ""; COM.SICODE3 = "7487"; }, kLiveMatches, -1},
      {"a second SIC code", [] { GLO::CH_DATA.SICCODESSICTEXT2 = "9999 - Dormant"; }, kLiveAdvisory, kRowSic2},
  };
  for (const Case& c : cases) {
    agreeing();
    c.change();
    LivePrepared p = prepareLiveCheck();
    LiveComparison r = compareLive(p);
    EXPECT_EQ(r.grade, c.grade) << c.what;
    // With row -1 no row is inspected, so the cases that should match test only the grade.
    for (int row = 0; row < kLiveRows; ++row) {
      if (row == c.row) {
        EXPECT_TRUE(r.differs[row] && r.ticked[row]) << c.what;
      } else if (c.row >= 0) {
        EXPECT_FALSE(r.differs[row]) << c.what << " row " << row;
      }
    }
  }
}

// A later own date still counts as a difference, but it carries a date warning and is left
// unticked, so an import does not pull it back to the earlier Companies House date.
TEST(LiveCheck, OwnDateLaterIsAdvisoryAndLeftUnticked) {
  agreeing();
  // This puts the own next return due date 365 days after the Companies House one.
  COM.NEXTARDUEDATE = COM.NEXTARDUEDATE + 365;
  LiveComparison r = compareLive(prepareLiveCheck());
  EXPECT_EQ(r.grade, kLiveAdvisory);
  EXPECT_TRUE(r.differs[kRowNextAr]);
  EXPECT_FALSE(r.ticked[kRowNextAr]);
  EXPECT_TRUE(r.dateWarning[kRowNextAr]);

  agreeing();
  const int32_t own = COM.NEXTARDUEDATE;
  COM.NEXTARDUEDATE = own + 365;
  // Mode 1 grades, copies the ticked rows into COM and returns the grade.
  EXPECT_EQ(CHLiveDataCheck(1), kLiveAdvisory);
  EXPECT_EQ(COM.NEXTARDUEDATE, own + 365) << "import leaves a later own date";
}

TEST(LiveCheck, ImportCopiesEveryTickedRow) {
  agreeing();
  // COM is emptied after agreeing, so the own side is blank apart from the number and the SIC
  // codes, while the Companies House side stays as agreeing left it.
  COM = {};
  COM.REGNO = "00123456";
  COM.SICODE = "9999";
  COM.SICODE3 = "7487";
  auto& d = GLO::CH_DATA;
  const std::string name = "The Very Long Named Acme Trading Holding Company Of York Limited";
  ASSERT_GT(name.size(), 50u);
  // The name is longer than 50 characters and arrives in upper case; the import stores the whole
  // of it in mixed case in the CORRESPADDRESS memo and cuts NAME to its first 50 characters.
  d.COMPANYNAME = rt::upper(name);
  d.ADDRESSLINE3 = "";
  d.ADDRESSLINE1 = "1 HIGH STREET";
  // With the third line empty, the second line carries both town and postcode, which the import
  // splits into ADD3 London and ADD5 SW1A 1AA.
  d.ADDRESSLINE2 = "LONDON SW1A 1AA";
  // countryIsoOf turns this spelling into GB-NIR for COUNTRYISO.
  d.ADDRESSCOUNTRY = "N. Ireland";
  EXPECT_EQ(CHLiveDataCheck(1), kLiveCritical);
  EXPECT_EQ(std::string(COM.CORRESPADDRESS.view()), name);
  EXPECT_EQ(COM.NAME.clip(), name.substr(0, 50));
  EXPECT_EQ(COM.ADD1.clip(), "1 High Street");
  EXPECT_EQ(COM.ADD3.clip(), "London");
  EXPECT_EQ(COM.ADD5.clip(), "SW1A 1AA");
  EXPECT_EQ(COM.COUNTRYISO.clip(), "GB-NIR");
  EXPECT_EQ(COM.TYPECOMPANY.clip(), "Private Company Limited by Shares");
  // The value agrees with placeOfRegistration of the 00123456 number.
  EXPECT_EQ(COM.PLACEREG.clip(), "England and Wales");
  EXPECT_EQ(COM.YEAR_END_MONTH.clip(), "March");
  EXPECT_EQ(COM.NEXTARTODATE, d.RETURNSNEXTDUEDATE - 28);
  // Companies House lists only 7487, so the own 9999 is dropped and 7487 moves up to SICODE.
  EXPECT_EQ(COM.SICODE.clip(), "7487");
  EXPECT_EQ(COM.SICODE2.clip(), "");

  // The next check compares the long name in the memo: no difference left.
  EXPECT_EQ(compareLive(prepareLiveCheck()).grade, kLiveMatches);
}

TEST(LiveCheck, RegisteredOfficeAtThePresenterIsNotTouched) {
  agreeing();
  // With the registered office flagged as held at the presenter, the address row still makes the
  // grade critical, but the import leaves ADD1 alone.
  COM.REG_OFFICE_FLAG = 1;
  COM.ADD1 = "Presenter House";
  EXPECT_EQ(CHLiveDataCheck(1), kLiveCritical);
  EXPECT_EQ(COM.ADD1.clip(), "Presenter House");
}

TEST(LiveCheck, WithoutAUsableTransactionIdentifierNothingIsCompared) {
  agreeing();
  COM.NAME = "Other";
  // An empty identifier stops the comparison, so the differing name neither lowers the grade nor
  // is overwritten.
  TEMPSTRING = "";
  EXPECT_EQ(CHLiveDataCheck(1), kLiveMatches);
  EXPECT_EQ(COM.NAME.clip(), "Other");
}

TEST(LiveCheck, ByNameGradesAndAsksBeforeUpdating) {
  rt::headless::clearMessages();
  agreeing();
  COM.PLACEREG = "";
  GLOBALRESPONSE = 0;
  // Mode 2 puts the result in GLOBALRESPONSE instead of returning it and shows no message; 20 is
  // what this case expects, where only the place of registration differs.
  callProcedure(proc::CHLiveDataCheck, "2");
  EXPECT_EQ(GLOBALRESPONSE, 20);
  EXPECT_TRUE(rt::headless::shownMessages().empty()) << "the check-only mode shows nothing";

}

// Runs the check in mode 0 on a thread of its own; returns the place of
// registration the company buffer ends with.
std::string inWindow(const std::string& readOnly, const std::function<void(rt::ui::TestDriver&, int)>& script) {
  rt::ui::TestDriver d;
  std::string place;
  int t = rt::start([&](const rt::ThreadParameters&) {
    agreeing();
    // A blank place of registration makes that row the advisory difference the window offers.
    COM.PLACEREG = "";
    // readOnly is passed straight through, and "1" hides Update, as the last run shows.
    callProcedure(proc::CHLiveDataCheck, "0", readOnly);
    place = COM.PLACEREG.clip();
  });
  d.settle();
  script(d, d.window("Companies House Live Data Check"));
  d.settle();
  EXPECT_TRUE(threadEnds(t));
  return place;
}

class LiveCheckWindow : public ::testing::Test {
  TempDataFolder folder_;
};

TEST_F(LiveCheckWindow, TheWindowShowsTheDifferencesAndUpdatesOnlyOnRequest) {
  // Closing without Update leaves PLACEREG empty, so this run returns an empty place.
  EXPECT_EQ(inWindow("0", [](rt::ui::TestDriver& d, int w) {
              EXPECT_EQ(d.read(w, lcwCh(kRowPlaceReg)), "England and Wales");
              EXPECT_EQ(d.read(w, lcwBox(kRowPlaceReg)), "1");
              EXPECT_FALSE(d.enabled(w, lcwBox(kRowName))) << "an equal row cannot be ticked";
              // This background marks the own value of a differing row.
              EXPECT_EQ(d.background(w, lcwOwn(kRowPlaceReg)), rt::ui::rgb(162, 208, 255));
              EXPECT_EQ(d.read(w, LCW_STATUS_TEXT),
                        "Data matches, with exception of non-critical differences that would NOT cause an Annual "
                        "Return");
              d.press(w, LCW_CLOSE);
            }),
            "");
  // Update copies the ticked place of registration into COM.
  EXPECT_EQ(inWindow("0", [](rt::ui::TestDriver& d, int w) { d.press(w, LCW_UPDATE); }), "England and Wales");
  EXPECT_EQ(inWindow("0", [](rt::ui::TestDriver& d, int w) {
              // Unticking the only differing row disables Update, which leaves Close.
              d.check(w, lcwBox(kRowPlaceReg), false);
              EXPECT_FALSE(d.enabled(w, LCW_UPDATE)) << "nothing ticked";
              d.press(w, LCW_CLOSE);
            }),
            "");
  EXPECT_EQ(inWindow("1", [](rt::ui::TestDriver& d, int w) {
              EXPECT_FALSE(d.visible(w, LCW_UPDATE)) << "read-only";
              d.press(w, LCW_CLOSE);
            }),
            "");
}

}  // namespace
