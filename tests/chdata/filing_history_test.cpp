// The filing history: the number as sent, the pages read into the work
// table, the rows a range and order show, and the image status of a row.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "chcheck_fixture.h"
#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/subscription.h"
#include "dictionary/tables/work_files/sort.h"
#include "main/chdata/filing_history_controls.h"
#include "main/chdata/filing_history_rules.h"
#include "main/chdata/filing_history_window.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/test_driver.h"
#include "runtime/ui/toolbar.h"
#include "tests/support/thread_end.h"

namespace {

using namespace tq;
using namespace tq::chdata;

// A number of digits alone is padded with leading zeros to eight, so "123" gives "00000123", and
// letters are upper-cased. A space, a hyphen, more than eight characters or an empty number make
// it invalid and leave the string unchanged.
TEST(FilingHistoryRules, RegistrationNumbers) {
  struct {
    const char *in, *out;
    bool valid;
  } cases[] = {
      {"123", "00000123", true},       {"ab123456", "AB123456", true}, {"SC012345", "SC012345", true},
      {"12 45678", "12 45678", false}, {"123456789", "123456789", false}, {"AB-12345", "AB-12345", false},
      {"", "", false},
  };
  for (auto& c : cases) {
    std::string n = c.in;
    EXPECT_EQ(normaliseRegNo(n), c.valid) << c.in;
    EXPECT_EQ(n, c.out) << c.in;
  }
}

// Each line is trimmed of leading spaces and added to listText after ", ", or after a single space
// when the text so far ends in ":". detailText keeps the lines apart, joined by CR LF.
TEST(FilingHistoryRules, DescriptionLines) {
  FilingRow a;
  addDescriptionLine(a, "Annual return made up to 01/06/10");
  addDescriptionLine(a, "  full list of shareholders");
  EXPECT_EQ(a.listText, "Annual return made up to 01/06/10, full list of shareholders");
  EXPECT_EQ(a.detailText, "Annual return made up to 01/06/10\r\nfull list of shareholders");
  FilingRow b;
  addDescriptionLine(b, "Director appointed:");
  // The control character \x01 is shown in the list text as a space.
  addDescriptionLine(b, "Mr\x01John Smith");
  EXPECT_EQ(b.listText, "Director appointed: Mr John Smith");
  FilingRow c;
  // The list text stops at 300 characters: 290, plus ", ", plus "more words" would be 302.
  addDescriptionLine(c, std::string(290, 'x'));
  addDescriptionLine(c, "more words");
  EXPECT_EQ(c.listText.size(), 300u);
}

// Builds one filing item with one DocumentDesc per line, and leaves out ImageKey when the key is
// empty.
std::string item(const std::string& date, const std::string& type, const std::string& key,
                 const std::vector<std::string>& lines) {
  std::string s = "<FHistItem><DocumentDate>" + date + "</DocumentDate><FormType>" + type + "</FormType>";
  for (const std::string& l : lines) s += "<DocumentDesc>" + l + "</DocumentDesc>";
  return s + (key.empty() ? "" : "<ImageKey>" + key + "</ImageKey>") + "</FHistItem>";
}

// Wraps items in a FilingHistory answer for company 00123456 and adds a continuation key only when
// one is given, so an empty key marks the last page.
std::string page(const std::string& id, const std::string& items, const std::string& key) {
  return dataServiceAnswer(id, "FilingHistory",
                           "<CompanyName>ACME LTD</CompanyName><CompanyNumber>00123456</CompanyNumber>" + items +
                               (key.empty() ? "" : "<ContinuationKey>" + key + "</ContinuationKey>"));
}

class FilingHistoryTest : public ChCheckTest {
 protected:
  // The own account is set so that requests need no prefix page. SORT and EVENTS stay open for the
  // whole test and are closed in TearDown before the base fixture's teardown.
  void SetUp() override {
    ChCheckTest::SetUp();
    SUBSCRIPTION.set(-1);
    SUBSCRIPTION.next();
    SUB.USEOWNXMLACCOUNT = 1;
    SUB.XMLUSERID = "SENDER";
    ASSERT_EQ(SUBSCRIPTION.put(), 0);
    sort_ = std::make_unique<rt::TableUse>(SORT);
    events_ = std::make_unique<rt::TableUse>(EVENTS);
  }
  void TearDown() override {
    sort_.reset();
    events_.reset();
    ChCheckTest::TearDown();
  }
  // Reads the type from S1 of each SORT record in the order given, skipping any record that cannot
  // be read.
  std::vector<std::string> types(const std::vector<int64_t>& records) {
    std::vector<std::string> out;
    for (int64_t r : records)
      if (SORT.getRecordNumber(r) == 0) out.push_back(SOR.S1.clip());
    return out;
  }

 private:
  std::unique_ptr<rt::TableUse> sort_, events_;
};

TEST_F(FilingHistoryTest, EveryPageIsReadIntoTheList) {
  startGateway();
  gateway->answer([](const std::string& body) {
    const std::string id = transactionIdOf(body);
    if (body.find("<ContinuationKey>") == std::string::npos)
      return page(id, item("2010-06-01", "AR01", "IMG1", {"Annual return"}) + item("2008-03-02", "288a", "", {"New"}),
                  "K&amp;1");
    // The second page is matched on the key as it appears escaped in the body. On that page a row
    // with no type ends the reading of the page, so neither it nor the "LOST" row after it is
    // listed, yet the third page is still requested.
    if (body.find("<ContinuationKey>K&amp;1</ContinuationKey>") != std::string::npos)
      return page(id, item("2005-01-01", "NEWINC", "", {"Incorporation"}) + item("2004-01-01", "", "", {"x"}) +
                          item("2003-01-01", "LOST", "", {"after a row without a type"}),
                  "K2");
    // The last page has no key, which ends the requests, and its row has a date that cannot be
    // read.
    return page(id, item("bad", "CERTNM", "", {"Change of name"}), "");
  });
  std::string response;
  COMPANY.clear();
  COM.COMPANYID = 7;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  ASSERT_TRUE(LoadFilingHistory(response));
  ASSERT_EQ(gateway->bodies().size(), 3u);
  EXPECT_NE(gateway->bodies()[0].find("<CompanyNumber>00123456</CompanyNumber>"), std::string::npos);
  EXPECT_NE(gateway->bodies()[2].find("<ContinuationKey>K2</ContinuationKey>"), std::string::npos);
  EXPECT_EQ(GLO::CHDATA_CONAME.clip(), "ACME LTD");
  // response holds only the last page's answer, not all three.
  EXPECT_NE(response.find("CERTNM"), std::string::npos) << "the last answer is kept";

  const int32_t today = rt::today();
  // Date order with no lower bound lists newest first, 2010, 2008 and 2005, then the row whose
  // date could not be read.
  EXPECT_EQ(types(filingRows(FilingOrder::Date, false, 0, today)),
            (std::vector<std::string>{"AR01", "288a", "NEWINC", "CERTNM"}));
  // The range from 2006 to today leaves two rows, and true turns the order to oldest first.
  EXPECT_EQ(types(filingRows(FilingOrder::Date, true, rt::makeDate(1, 1, 2006), today)),
            (std::vector<std::string>{"288a", "AR01"}));
  // Type order compares the type text, so "288a" comes before the types that start with letters.
  EXPECT_EQ(types(filingRows(FilingOrder::Type, false, rt::makeDate(1, 1, 2006), today)),
            (std::vector<std::string>{"288a", "AR01", "CERTNM", "NEWINC"}))
      << "the range does not restrict the type order";
}

// The window reads its list a page at a time: both ends, the range of the
// date order, the type order unrestricted with its step locator.
TEST_F(FilingHistoryTest, TheWindowReadsItsListAPageAtATime) {
  startGateway();
  gateway->answer([](const std::string& body) {
    std::string items;
    // Sixty rows run from 1960 to 2019, with types alternating A and B plus 100 + i, so i = 1
    // gives "B101". The range from 1970 to 2009 holds i = 10 to 49, which is forty rows.
    for (int i = 0; i < 60; ++i) {
      const int year = 1960 + i;
      items += item(std::to_string(year) + "-06-01", (i % 2 ? "B" : "A") + std::to_string(100 + i), "", {"Row"});
    }
    return page(transactionIdOf(body), items, "");
  });
  GLO::FILINGS_FROM = rt::makeDate(1, 1, 1970);
  GLO::FILINGS_TO = rt::makeDate(31, 12, 2009);
  rt::ui::TestDriver d;
  const int t = rt::start([](const rt::ThreadParameters&) {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 7;
    if (COMPANY.get(COM.COMPANYIDKEY) == 0) tq::chdata::CHFilingHistory();
  });
  // The window opens only after the history has loaded, hence a settle, a wait for transfers, and
  // another settle.
  d.settle();
  ASSERT_TRUE(rt::net::waitTransfersIdle());
  d.settle();
  const int w = d.window("Companies House Live Data Check - Filing History");
  // Used only in a failure message, to show which rows the list held.
  const auto firstLast = [&] {
    auto rows = d.rows(w, FH_LIST);
    return rows.empty() ? std::string() : rows.front().cells[1].text + ".." + rows.back().cells[1].text;
  };
  auto rows = d.rows(w, FH_LIST);
  ASSERT_FALSE(rows.empty());
  EXPECT_LT(rows.size(), 40u) << "one page of the 40 rows in the range";
  EXPECT_EQ(rows.front().cells[0].text, "01/06/2009") << "newest first, within the range";
  // Scrolling to the bottom reads further pages of the range, down to its oldest row from 1970.
  d.scroll(w, FH_LIST, rt::EVENT_SCROLLBOTTOM);
  EXPECT_EQ(d.rows(w, FH_LIST).back().cells[0].text, "01/06/1970");
  d.clickHeading(w, FH_LIST, 2);  // type order: every row
  // Type order includes "A100" from 1960, which lies outside the date range.
  EXPECT_EQ(d.rows(w, FH_LIST).front().cells[1].text, "A100");
  d.scroll(w, FH_LIST, rt::EVENT_SCROLLBOTTOM);
  EXPECT_EQ(d.rows(w, FH_LIST).back().cells[1].text, "B159");
  d.scroll(w, FH_LIST, rt::EVENT_SCROLLTOP);
  // Typing "b" in type order moves to the first type starting with B; after every A type that is
  // "B101".
  d.postEvent(w, {rt::EVENT_ALERTKEY, w, FH_LIST, rt::ui::keyOfCharacter(U'b'), "b"});
  d.settle();
  EXPECT_EQ(d.cell(w, FH_LIST, d.selectedRow(w, FH_LIST), 2), "B101") << firstLast();
  d.press(w, FH_CLOSE);
  EXPECT_TRUE(threadEnds(t));
}

// A 503 answer makes the load post once more at once. Only a second 503 is shown to the user, and
// then no row is stored.
TEST_F(FilingHistoryTest, A503IsAskedOnceMoreAtOnce) {
  startGateway();
  struct Case {
    const char* what;
    std::vector<std::string> errors;  // of the answers in turn; "" for a page
    int64_t rows;
    const char* shown;
  } cases[] = {
      {"the repeat is answered", {"503", ""}, 1, ""},
      {"the repeat fails too", {"503", "503"}, 0,
       "XML Gateway Errorcode 503: Repeat/non-incremental Transaction ID\n"},
  };
  for (const Case& c : cases) {
    std::atomic<size_t> posts{0};
    // The post count picks each answer's error in turn, and at() fails the test on an unexpected
    // third post.
    gateway->answer([&c, &posts](const std::string& body) {
      const std::string id = transactionIdOf(body), error = c.errors.at(posts++);
      if (error.empty()) return page(id, item("2010-06-01", "AR01", "", {"Annual return"}), "");
      return dataServiceError(id, "FilingHistory", error);
    });
    const size_t before = gateway->bodies().size(), shownBefore = driver().shownMessages().size();
    // The message is answered ahead only where the case expects it to be shown.
    if (*c.shown) driver().answerInAdvance("Repeat/non-incremental Transaction ID", rt::BUTTON_OK);
    COMPANY.clear();
    COM.COMPANYID = 7;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    std::string response;
    // LoadFilingHistory returns true in both cases, even when the repeat fails too.
    ASSERT_TRUE(LoadFilingHistory(response)) << c.what;
    const auto bodies = gateway->bodies();
    ASSERT_EQ(bodies.size(), before + 2) << c.what;
    const std::string first = transactionIdOf(bodies[before]), repeat = transactionIdOf(bodies[before + 1]);
    // The repeat keeps the 12-character prefix and raises the number after it by one.
    EXPECT_EQ(repeat.substr(0, 12), first.substr(0, 12)) << c.what;
    EXPECT_EQ(std::stoll(repeat.substr(12)), std::stoll(first.substr(12)) + 1)
        << c.what << ": the repeat takes the next number";
    EXPECT_EQ(SORT.records(), c.rows) << c.what;
    std::string shown;
    const auto messages = driver().shownMessages();
    for (size_t i = shownBefore; i < messages.size(); ++i) shown += messages[i].title + ": " + messages[i].text + "\n";
    EXPECT_EQ(shown, c.shown) << c.what;
  }
}

// A number with a space cannot be normalised, so the load shows a message, returns false and posts
// nothing.
TEST_F(FilingHistoryTest, AWrongNumberAsksNothing) {
  startGateway();
  COMPANY.clear();
  COM.COMPANYID = 7;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  COM.REGNO = "12 345";
  std::string response;
  driver().answerInAdvance("The Company Registration Number:12 345 is not in the correct format.", rt::BUTTON_OK);
  EXPECT_FALSE(LoadFilingHistory(response));
  EXPECT_TRUE(gateway->bodies().empty());
  EXPECT_EQ(SORT.records(), 0);
}

TEST_F(FilingHistoryTest, ImageStatusFollowsTheDownloadedFile) {
  GLO::DATAPATH = folder();
  std::filesystem::create_directories(folder() + "/Reports");
  EVENTS.clear();
  EVE.EVENTID = 1;
  EVE.XMLIMAGEKEY = "IMG1";
  EVE.PDF_FILENAME = "acme_ar01.pdf";
  ASSERT_EQ(EVENTS.add(), 0);
  // An empty or unknown key gives 0. A known key whose PDF is not in DATAPATH's Reports folder
  // gives 2, and once the file exists it gives 1 and fills in the path.
  EXPECT_EQ(filingImageStatus(""), 0);
  EXPECT_EQ(filingImageStatus("OTHER"), 0);
  EXPECT_EQ(filingImageStatus("IMG1"), 2) << "downloaded, but the file is gone";
  std::ofstream(folder() + "/Reports/acme_ar01.pdf") << "%PDF";
  std::string pdf;
  EXPECT_EQ(filingImageStatus("IMG1", &pdf), 1);
  EXPECT_EQ(pdf, folder() + "/Reports/acme_ar01.pdf");
}

}  // namespace

namespace {

// The real-shaped page: its rows, the child document's lines left out, the
// image key with "+", and the continuation key of 438 characters sent back
// whole for the next page.
TEST_F(FilingHistoryTest, ARealShapedPageIsReadWholeAndItsLongKeyAsksForTheNext) {
  // readFilingPage first parses the page on its own: three rows although the page also holds a
  // child document's lines, an image key containing "+", and a 438-character continuation key.
  const std::string fixture = answerFixture("filing_history.xml");
  const FilingPage first = readFilingPage(fixture);
  EXPECT_EQ(first.problem, "");
  EXPECT_EQ(first.companyNumber, "SO301234");
  EXPECT_EQ(first.companyName, "SMITH & JONES CAF\u00c9 LLP");
  ASSERT_EQ(first.continuationKey.size(), 438u);
  ASSERT_EQ(first.rows.size(), 3u);
  EXPECT_EQ(first.rows[0].type, "LLAR01");
  EXPECT_EQ(first.rows[0].date, rt::makeDate(14, 2, 2025));
  EXPECT_EQ(first.rows[0].listText, "ANNUAL RETURN MADE UP TO 01/02/25, FULL LIST OF MEMBERS");
  EXPECT_EQ(first.rows[0].imageKey, "IMG+0001/AR");
  EXPECT_EQ(first.rows[1].listText, "MEMBER APPOINTED: MR JOHN SMITH");
  EXPECT_EQ(first.rows[2].imageKey, "");

  startGateway();
  gateway->answer([&](const std::string& body) {
    const std::string id = transactionIdOf(body);
    // The first request gets the page stamped with the identifier sent, so it matches, and the
    // request carrying the key gets one more row.
    if (body.find("<ContinuationKey>") == std::string::npos) return answerFixture("filing_history.xml", id);
    return page(id, item("2001-01-01", "288a", "", {"Earlier"}), "");
  });
  std::string response;
  COMPANY.clear();
  COM.COMPANYID = 7;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  ASSERT_TRUE(LoadFilingHistory(response));
  ASSERT_EQ(gateway->bodies().size(), 2u);
  EXPECT_NE(gateway->bodies()[1].find("<ContinuationKey>" + first.continuationKey + "</ContinuationKey>"),
            std::string::npos)
      << "the key goes back whole";
  // Three rows from the first page and one from the second.
  EXPECT_EQ(SORT.records(), 4);
  // CHDATA_REGNO follows the last page, whose number the helper sets, not the first page's.
  EXPECT_EQ(GLO::CHDATA_REGNO.clip(), "00123456") << "of the last page read";
}

}  // namespace

namespace {

// The frame's toolbar moves through the filing history while its list has
// the focus, and its change button opens the highlighted row's details.
TEST_F(FilingHistoryTest, TheToolbarMovesThroughTheListAndItsChangeButtonShowsTheDetails) {
  using namespace rt::ui;
  startGateway();
  gateway->answer([](const std::string& body) {
    return page(transactionIdOf(body),
                item("2010-06-01", "AR01", "", {"Annual return"}) + item("2009-03-02", "288a", "", {"New director"}) +
                    item("2008-01-01", "NEWINC", "", {"Incorporation"}),
                "");
  });
  // Zero at both ends of the range lists all three rows.
  GLO::FILINGS_FROM = 0;
  GLO::FILINGS_TO = 0;
  const int t = rt::start([](const rt::ThreadParameters&) {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 7;
    if (COMPANY.get(COM.COMPANYIDKEY) == 0) CHFilingHistory();
  });
  const char* title = "Companies House Live Data Check - Filing History";
  // The window opens only after the load, so the loop alternates waiting for transfers and
  // settling, for at most 100 rounds.
  for (int round = 0; round < 100 && !driver().hasWindow(title); ++round) {
    ASSERT_TRUE(rt::net::waitTransfersIdle());
    driver().settle();
  }
  const int w = driver().window(title);
  ASSERT_EQ(driver().rows(w, FH_LIST).size(), 3u);
  for (int b : {TOOLBAR_TOP, TOOLBAR_PAGEUP, TOOLBAR_UP, TOOLBAR_DOWN, TOOLBAR_PAGEDOWN, TOOLBAR_BOTTOM, TOOLBAR_CHANGE})
    EXPECT_TRUE(driver().toolbar(w).isEnabled(b)) << b;
  // Insert and Delete stay disabled because the list only shows filings.
  EXPECT_FALSE(driver().toolbar(w).isEnabled(TOOLBAR_INSERT));
  EXPECT_FALSE(driver().toolbar(w).isEnabled(TOOLBAR_DELETE));
  driver().focus(w, FH_LIST);
  // Giving the list the focus selects its first row; rows count from 1.
  EXPECT_EQ(driver().selectedRow(w, FH_LIST), 1);
  // Moves stop at the ends: Down on row 3 stays at 3, and Page Up from row 2 stops at row 1.
  struct Move {
    int button, row;
  } moves[] = {{TOOLBAR_DOWN, 2}, {TOOLBAR_DOWN, 3}, {TOOLBAR_DOWN, 3}, {TOOLBAR_TOP, 1},
               {TOOLBAR_BOTTOM, 3}, {TOOLBAR_UP, 2}, {TOOLBAR_PAGEUP, 1}};
  for (const Move& m : moves) {
    driver().pressToolbar(w, m.button);
    driver().settle();
    EXPECT_EQ(driver().selectedRow(w, FH_LIST), m.row) << m.button;
  }
  driver().pressToolbar(w, TOOLBAR_DOWN);
  // Change opens the details of the highlighted row, row 2, which is the 288a filing.
  driver().pressToolbar(w, TOOLBAR_CHANGE);
  driver().settle();
  const int detail = driver().window("Individual Filing");
  EXPECT_EQ(driver().read(detail, FD_FORM), "288a");
  driver().press(detail, FD_CLOSE);
  driver().settle();
  EXPECT_EQ(driver().selectedRow(w, FH_LIST), 2) << "the row stays highlighted";
  driver().press(w, FH_CLOSE);
  driver().settle();
  // Closing the window ends its thread.
  EXPECT_TRUE(rt::waitThread(t));
}

}  // namespace
