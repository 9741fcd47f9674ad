// The e-filing log window: its filters and counts, the buttons of a
// highlighted row, the server's timing, and the window itself for all
// companies and as the e-filing server.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/subscription.h"
#include "efiling_fixture.h"
#include "functions/efiling/efiling_log.h"
#include "main/efiling/eflog_window.h"
#include "main/efiling/eflog_controls.h"
#include "main/efiling/eflog_rules.h"
#include "main/efiling/server_settings_controls.h"
#include "main/efiling/server_settings_rules.h"
#include "main/efiling/server_settings_window.h"
#include "main/efiling/transaction_form_controls.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/toolbar.h"
#include "runtime/ui/kit_view.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"

namespace {

using namespace tq::efiling;

// Builds a log row for the rule functions, always with form AP01; envelope defaults to 0 and
// company to 1.
LogRow row(const std::string& status, int envelope = 0, int company = 1) {
  LogRow r;
  r.status = status;
  r.envelope = envelope;
  r.companyId = company;
  r.form = "AP01";
  return r;
}

TEST(LogWindowRules, FiltersScopeAndButtons) {
  EXPECT_TRUE(passesFilter(FILTER_OTHER, row("Other Received Email")));
  EXPECT_FALSE(passesFilter(FILTER_OTHER, row("Awaiting Authority")));
  // An accepted filing with envelope 12 is not an other e-mail, so that filter drops it.
  EXPECT_FALSE(passesFilter(FILTER_OTHER, row("Accepted", 12)));
  EXPECT_TRUE(passesFilter(FILTER_SUBMITTED, row("Submitted - awaiting response", 12)));
  EXPECT_TRUE(passesFilter(FILTER_PARKED, row(parkedStatus(), 12)));
  // A row in "Preparing CSQ" is out of scope even with the second and third switches set.
  EXPECT_FALSE(inScope(row("Preparing CSQ"), 0, true, true, false));
  LogRow hidden = row("Accepted", 3);
  hidden.hidden = true;
  EXPECT_FALSE(inScope(hidden, 1, false, false, false));
  // The fourth argument lets a hidden row through; the third lets a row of another company through
  // (426); with the fifth set, a row of company 2 passes only as an other e-mail (427, 428).
  EXPECT_TRUE(inScope(hidden, 1, false, true, false));
  EXPECT_FALSE(inScope(row("Accepted", 3, 2), 1, false, false, false));
  EXPECT_TRUE(inScope(row("Accepted", 3, 2), 1, true, false, false));
  EXPECT_TRUE(inScope(row("Other Email", 0, 2), 1, true, false, true));   // an other e-mail passes the selection
  EXPECT_FALSE(inScope(row("Accepted", 3, 2), 1, true, false, true));
  EXPECT_EQ(filterCaption(FILTER_NOT_SUBMITTED, 7), "Not Submitted (7)");

  // Buttons are bit flags; an instruction awaiting authority shows authorise, resend and cancel.
  EXPECT_EQ(commandsFor(row("Awaiting Authority"), "XML").shown, unsigned(BTN_AUTHORISE | BTN_RESEND_AUTH | BTN_CANCEL_INSTRUCTION));
  EXPECT_EQ(commandsFor(row("Submitted - awaiting response", 5), "XML").shown,
            unsigned(BTN_RESUBMIT | BTN_MARK_ACCEPTED | BTN_GET_STATUS));
  // With the "Email" method the get-status button is left out; "XML" shows it (432).
  EXPECT_EQ(commandsFor(row("Submitted - awaiting response", 5), "Email").shown, unsigned(BTN_RESUBMIT | BTN_MARK_ACCEPTED));
  EXPECT_TRUE(commandsFor(row("Cancelled"), "XML").deleteEnabled);
  const auto other = commandsFor(row("Other Received Email"), "");
  EXPECT_EQ(other.shown, unsigned(BTN_LINK));
  EXPECT_TRUE(other.deleteEnabled);
  // An other e-mail with envelope 4 cannot be deleted, while a received e-mail with no envelope
  // can (438).
  EXPECT_FALSE(commandsFor(row("Other Email", 4), "").deleteEnabled);
  // The envelope is padded to six digits: 42 becomes 000042; with no envelope the caption notes it
  // is not yet allocated.
  EXPECT_EQ(historyCaption(row("Accepted", 42)), "Details for Envelope No. 000042  Form: AP01");
  EXPECT_EQ(historyCaption(row("Not Authorised")), "Details for Form: AP01  (Envelope No. not yet allocated)");
  EXPECT_EQ(formDescription("XYZ"), "** NOT DEFINED **");
  EXPECT_EQ(formDescription(""), "");
}

TEST(LogWindowRules, TheServerRunsWhenItsIntervalHasPassedAlsoAcrossMidnight) {
  // Intervals are kept between 10 and 600: 5 becomes 10 and 1000 becomes 600.
  EXPECT_EQ(clampInterval(5), 10);
  EXPECT_EQ(clampInterval(1000), 600);
  // Next run due at 00:05: at 23:58 it is not yet due, though numerically later, while 00:05 and
  // 00:06 are.
  const int32_t fiveAfterMidnight = rt::makeTime(0, 5, 0);  // a run ended at 23:55 with 10 minutes
  EXPECT_FALSE(runDue(fiveAfterMidnight, rt::makeTime(23, 58, 0), 10));
  EXPECT_TRUE(runDue(fiveAfterMidnight, rt::makeTime(0, 5, 0), 10));
  EXPECT_TRUE(runDue(fiveAfterMidnight, rt::makeTime(0, 6, 0), 10));
  // A next time of 0 is due at once, here at 12:00.
  EXPECT_TRUE(runDue(0, rt::makeTime(12, 0, 0), 10));
  // With the second argument false the status line is empty whatever the other values.
  EXPECT_EQ(statusLine(1, true, fiveAfterMidnight), "Last Send & Receive OK - Next Send/Receive: 00:05:00");
  EXPECT_EQ(statusLine(3, false, 0), "");
  // An empty stored password matches only an empty entry; trailing spaces on the entry are ignored
  // (458) but case counts (459).
  EXPECT_TRUE(serverPasswordMatches("", ""));
  EXPECT_FALSE(serverPasswordMatches("", "secret"));
  EXPECT_TRUE(serverPasswordMatches("secret  ", "secret"));
  EXPECT_FALSE(serverPasswordMatches("Secret", "secret"));
}

TEST(LogWindowRules, HeadingClicksChooseTheOrderAndItsDirection) {
  struct Case {
    LogSort before;
    int clicked;
    LogSort after;
  } cases[] = {
      {{COL_CREATED, true}, COL_CREATED, {COL_CREATED, false}},      // the sorted column reverses
      {{COL_CREATED, false}, COL_ENVELOPE, {COL_ENVELOPE, false}},   // a new column starts ascending
      {{COL_ENVELOPE, false}, COL_SUBMITTED, {COL_SUBMITTED, true}}, // a date column newest first
      {{COL_ENVELOPE, false}, COL_ACCEPTED, {COL_ACCEPTED, true}},
      {{COL_ENVELOPE, false}, COL_COMPANY, {COL_CREATED, true}},     // no order of its own: "Created"
      {{COL_CREATED, true}, COL_NOTES, {COL_CREATED, false}},
      {{COL_CREATED, true}, COL_STATUS, {COL_STATUS, false}},
      {{COL_CREATED, true}, COL_REFERENCE, {COL_REFERENCE, false}},
  };
  // Each case checks both the column chosen and its direction after one click.
  for (const auto& c : cases) {
    const LogSort got = afterHeadingClick(c.before, c.clicked);
    EXPECT_EQ(got.column, c.after.column) << c.clicked;
    EXPECT_EQ(got.descending, c.after.descending) << c.clicked;
  }
  // The heading gets » (UTF-8 C2 BB) when ascending and « (C2 AB) when descending.
  EXPECT_EQ(markedHeading("Env. No.", false), "Env. No.\xC2\xBB");
  EXPECT_EQ(markedHeading("Created", true), "Created\xC2\xAB");
}

TEST(LogWindowRules, TheLocatorReadsDigitsAsDatesAndStatusesInTheirStoredCase) {
  const int32_t today = rt::makeDate(17, 12, 2026);
  struct Case {
    const char* typed;
    int32_t date;
  } dates[] = {
      {"1", rt::makeDate(10, 12, 2026)},       {"17", rt::makeDate(17, 12, 2026)},
      {"1703", rt::makeDate(17, 3, 2026)},     {"170325", rt::makeDate(17, 3, 2025)},
      {"17032024", rt::makeDate(17, 3, 2024)}, {"3102", rt::makeDate(28, 2, 2026)},
      {"99", 0},                               {"x", 0},
  };
  // With today 17/12/2026: "1" gives 10/12/2026, "1703" keeps this year, "170325" reads 25 as
  // 2025, "3102" gives 28 February, and "99" or a letter gives 0.
  for (const auto& c : dates) EXPECT_EQ(locatorDate(c.typed, today), c.date) << c.typed;
  // Each word is capitalised and the rest lowered: "REJECTED - r" becomes "Rejected - R".
  EXPECT_EQ(locatorStatus("not sub"), "Not Sub");
  EXPECT_EQ(locatorStatus("REJECTED - r"), "Rejected - R");
  EXPECT_EQ(locatorKind(COL_ENVELOPE), LocatorKind::Number);
  // The company column locates by date, the envelope column by number.
  EXPECT_EQ(locatorKind(COL_COMPANY), LocatorKind::Date);
  EXPECT_EQ(entryTypeIcon("Consentry Not Authorised: ID# Not Matched"), std::string("F_userA.ico"));
  EXPECT_EQ(entryTypeIcon("Consentry Request Manually Marked as \"Sent\""), std::string("F_UserC.ico"));
  EXPECT_EQ(entryTypeIcon("Something else"), std::string());
  // Both numbers are padded to twelve digits and joined by a hyphen; an empty file name gives an
  // empty reference.
  EXPECT_EQ(listedReference(42, 7, "form.pdf"), "000000000042-000000000007");
  EXPECT_EQ(listedReference(42, 7, ""), "");
}

// Drives the log window through the test driver rather than Qt, reading rows, cells and headings
// from it.
class LogWindowTest : public EfilingTest {
 protected:
  // Seconds of the creation time come from the envelope number, so same-day rows sort by it:
  // envelope 7 at 09:00:07 comes before an envelope-0 row at 09:00:00 when newest is first.
  void add(const std::string& status, int envelope, int company = 1, int32_t created = rt::today(),
           bool hidden = false, const std::string& emailText = "") {
    EF_LOG_HEADER.clear();
    EFL.COMPANYID = company;
    EFL.HIDDEN = hidden ? 1 : 0;
    EFL.OTHEREMAILTEXT = emailText;
    EFL.FROMADDRESS = emailText.empty() ? "" : "someone@example.com";
    EFL.ENVELOPENUMBER = envelope;
    EFL.FORMNUMBER = "AP01";
    EFL.FILINGSTATUS = status;
    EFL.DATECREATED = created;
    EFL.TIMECREATED = rt::makeTime(9, 0, envelope % 60);
    ASSERT_EQ(addHeaderRow(), 0);
  }

  // Opens the log on its own thread and returns its window.
  int openLog(const std::string& company, const std::string& title) {
    rt::putIni("eFiling Log", "Send/Receive on Open", "0", "tessalon.ini");
    GLO::WORKSTATIONCANEMAIL = 0;
    driver();
    // The company is captured by value because the thread may still run after openLog's argument
    // is gone.
    thread_ = rt::start([company](const rt::ThreadParameters&) { tq::EF_ViewEFLog(company, "1"); });
    // Settling lets the thread open its window before it is looked up by title.
    driver().settle();
    return driver().window(title);
  }
  void closeLog(int w) {
    driver().press(w, tq::EFLOG_CLOSE);
    EXPECT_TRUE(rt::waitThread(thread_));
  }
  const rt::ui::BarHeader& bar(int w) {
    // The view is kept in shown_ because bar returns a reference into it; the reference stays
    // valid until the next call replaces it.
    shown_ = std::dynamic_pointer_cast<const rt::ui::OutlookBarView>(driver().kit(w, tq::EFLOG_FILTER));
    if (!shown_ || shown_->headers.empty()) throw std::runtime_error("no filter bar");
    return shown_->headers[0];
  }
  void chooseFilter(int w, int filter) {
    const auto& h = bar(w);
    // The filter number is the index of its task in the bar's first header.
    driver().clickItem(w, tq::EFLOG_FILTER, h.id, h.tasks[size_t(filter)].id);
  }
  void typeKeys(int w, const std::string& text) {
    for (char c : text) {
      // Each character is posted as its own key event to the list and settled before the next, so
      // the locator sees the typed text grow one character at a time.
      rt::Event typed{rt::EVENT_ALERTKEY, 0, tq::EFLOG_LIST, rt::ui::keyOfCharacter(char32_t(c)), std::string(1, c)};
      driver().postEvent(w, typed);
      driver().settle();
    }
  }
  std::vector<std::string> column(int w, int list, int col) {
    std::vector<std::string> out;
    // Rows are read from 1 up to the count the driver reports.
    for (size_t r = 1; r <= driver().rows(w, list).size(); ++r) out.push_back(driver().cell(w, list, int(r), col));
    return out;
  }

 private:
  // Set by openLog and waited on by closeLog.
  int thread_ = 0;
  std::shared_ptr<const rt::ui::OutlookBarView> shown_;
};

TEST_F(LogWindowTest, TheFilterBarCountsAndFiltersTheInstructionsInScope) {
  add("Accepted", 1);
  add("Not Submitted", 2);
  add("Preparing CSQ", 0);                       // never listed nor counted
  add("Other Received Email", 0, 0);
  add("Accepted", 3, 1, rt::today(), true);      // hidden
  const int w = openLog("0", "eFiling Log for All Companies");
  // Of five rows only three are listed: "Preparing CSQ" is out of scope and the hidden row is not
  // shown yet.
  EXPECT_EQ(driver().rows(w, tq::EFLOG_LIST).size(), 3u);
  const auto& h = bar(w);
  EXPECT_EQ(h.title, "Display");
  ASSERT_EQ(h.tasks.size(), size_t(FILTER_COUNT));
  EXPECT_EQ(h.tasks[FILTER_ALL].title, "All (3)");
  EXPECT_EQ(h.tasks[FILTER_ACCEPTED].title, "Accepted (1)");
  EXPECT_EQ(h.tasks[FILTER_OTHER].title, "Other Emails (1)");
  EXPECT_EQ(h.tasks[FILTER_OTHER].icon, "F_Envel.ico");
  // Choosing a filter lists only its rows and draws its task in bold.
  chooseFilter(w, FILTER_OTHER);
  EXPECT_EQ(column(w, tq::EFLOG_LIST, COL_STATUS), std::vector<std::string>{"Other Received Email"});
  EXPECT_TRUE(bar(w).tasks[FILTER_OTHER].bold);

  // Hidden entries are listed and counted once asked for, drawn greyed.
  chooseFilter(w, FILTER_ACCEPTED);
  // With hidden entries shown, the accepted count rises from 1 to 2.
  driver().check(w, tq::EFLOG_SHOWHIDDEN, true);
  EXPECT_EQ(bar(w).tasks[FILTER_ACCEPTED].title, "Accepted (2)");
  const auto rows = driver().rows(w, tq::EFLOG_LIST);
  ASSERT_EQ(rows.size(), 2u);
  int greyed = 0;
  // A hidden row is recognised by the grey background (128, 128, 128) of its Created cell.
  for (const auto& r : rows) greyed += r.cells[COL_CREATED - 1].bg == rt::ui::rgb(128, 128, 128);
  EXPECT_EQ(greyed, 1);
  closeLog(w);
}

TEST_F(LogWindowTest, HeadingsSortTheListAndTypingLocates) {
  add("Accepted", 12, 1, rt::makeDate(3, 1, 2025));
  add("Rejected", 5, 1, rt::makeDate(1, 1, 2025));
  add("Not Submitted", 30, 1, rt::makeDate(2, 1, 2025));
  const int w = openLog("0", "eFiling Log for All Companies");
  // Newest first, the heading marked.
  EXPECT_EQ(column(w, tq::EFLOG_LIST, COL_ENVELOPE), (std::vector<std::string>{"000012", "000030", "000005"}));
  // By default the list is ordered by Created, newest first: envelopes 12 (3 Jan), 30 (2 Jan) and
  // 5 (1 Jan).
  EXPECT_EQ(driver().heading(w, tq::EFLOG_LIST, COL_CREATED), "Created\xC2\xAB");
  // Clicking the sorted heading reverses it to oldest first.
  driver().clickHeading(w, tq::EFLOG_LIST, COL_CREATED);
  EXPECT_EQ(column(w, tq::EFLOG_LIST, COL_ENVELOPE), (std::vector<std::string>{"000005", "000030", "000012"}));
  driver().clickHeading(w, tq::EFLOG_LIST, COL_ENVELOPE);
  EXPECT_EQ(column(w, tq::EFLOG_LIST, COL_ENVELOPE), (std::vector<std::string>{"000005", "000012", "000030"}));
  EXPECT_EQ(driver().heading(w, tq::EFLOG_LIST, COL_ENVELOPE), "Env. No.\xC2\xBB");
  EXPECT_EQ(driver().heading(w, tq::EFLOG_LIST, COL_CREATED), "Created");
  // Statuses sort alphabetically, putting "Not Submitted" second.
  driver().clickHeading(w, tq::EFLOG_LIST, COL_STATUS);
  EXPECT_EQ(column(w, tq::EFLOG_LIST, COL_STATUS), (std::vector<std::string>{"Accepted", "Not Submitted", "Rejected"}));
  // Typing in any case finds the status; Backspace takes the last character off.
  typeKeys(w, "not");
  // The lower-case "not" found the second row, and the caption follows the highlighted row,
  // envelope 30.
  EXPECT_EQ(driver().selectedRow(w, tq::EFLOG_LIST), 2);
  EXPECT_EQ(driver().read(w, tq::EFLOG_CAPTION), "Details for Envelope No. 000030  Form: AP01");
  closeLog(w);
}

TEST_F(LogWindowTest, ASecondStartBringsTheOpenLogForwardAndItStaysOnAllCompanies) {
  add("Accepted", 1);
  addCompany(1, "Acme Limited", "01234567");
  const int w = openLog("0", "eFiling Log for All Companies");
  // A second start for company 1 returns without a window of its own; the open log stays on all
  // companies.
  const int second = rt::start([](const rt::ThreadParameters&) { tq::EF_ViewEFLog("1", "1"); });
  EXPECT_TRUE(rt::waitThread(second));
  driver().settle();
  // Counted under the title prefix, only one log window was ever opened.
  EXPECT_EQ(driver().openedCount("eFiling Log"), 1u);  // opened under its first title
  EXPECT_FALSE(driver().hasWindow("eFiling Log for Acme Limited"));
  EXPECT_EQ(driver().window("eFiling Log for All Companies"), w);
  closeLog(w);
}

TEST_F(LogWindowTest, TheRecordToolbarOpensTheHighlightedHistoryRow) {
  add("Submitted - awaiting response", 9);
  // The history row is tied to the header just added, through EFL.EF_LOG_HEADERID.
  tq::AddEFLogTrans(EFL.EF_LOG_HEADERID, 9, 0, "", "", "", "Submitted to Companies House", "", "", "AP01");
  const int w = openLog("0", "eFiling Log for All Companies");
  EXPECT_EQ(column(w, tq::EFLOG_TRANS, 3), std::vector<std::string>{"Submitted to Companies House"});
  EXPECT_EQ(driver().heading(w, tq::EFLOG_TRANS, 2), "Date / Time\xC2\xBB");
  driver().focus(w, tq::EFLOG_TRANS);
  // The Change button opens the history row of the focused list in the detail window.
  driver().pressToolbar(w, rt::ui::TOOLBAR_CHANGE);
  const int detail = driver().window("eFiling Detail");
  EXPECT_EQ(driver().read(detail, tq::EFT_TYPE), "Submitted to Companies House");
  driver().press(detail, tq::EFT_CANCEL);
  closeLog(w);
}

TEST_F(LogWindowTest, AReceivedEmailShowsOnTheEmailTabAndOneCompanyMayShowAll) {
  add("Accepted", 7, 1);
  add("Other Received Email", 0, 0, rt::today(), false, "Email sent on: today\r\n\r\nHello");
  addCompany(1, "Acme Limited", "01234567");
  // Only company 1's accepted row is listed; the received e-mail belongs to company 0.
  const int w = openLog("1", "eFiling Log for Acme Limited");
  EXPECT_EQ(driver().rows(w, tq::EFLOG_LIST).size(), 1u);
  EXPECT_TRUE(driver().visible(w, tq::EFLOG_TRANS_TAB));
  EXPECT_FALSE(driver().visible(w, tq::EFLOG_EMAIL_TAB));
  // Showing all companies retitles the same window instead of opening another.
  driver().check(w, tq::EFLOG_SHOWALL, true);
  EXPECT_EQ(driver().window("eFiling Log for All Companies"), w);
  ASSERT_EQ(driver().rows(w, tq::EFLOG_LIST).size(), 2u);
  // Both rows were created today; the e-mail's time, 09:00:00, is earlier than envelope 7's
  // 09:00:07, so it is second, newest first.
  driver().chooseRow(w, tq::EFLOG_LIST, 2);  // the e-mail came in earlier
  EXPECT_EQ(driver().cell(w, tq::EFLOG_LIST, 2, COL_STATUS), "Other Received Email");
  EXPECT_TRUE(driver().visible(w, tq::EFLOG_EMAIL_TAB));
  EXPECT_FALSE(driver().visible(w, tq::EFLOG_TRANS_TAB));
  EXPECT_EQ(driver().read(w, tq::EFLOG_FROM), "someone@example.com");
  EXPECT_NE(driver().read(w, tq::EFLOG_EMAILTEXT).find("Hello"), std::string::npos);
  EXPECT_TRUE(driver().visible(w, tq::EFLOG_LINK));
  closeLog(w);
}

// The server asks for the subscription's master password, then runs send and receive on its
// interval.
TEST_F(LogWindowTest, TheServerAsksForItsPasswordAndRunsTheCycleOnItsTimer) {
  SUBSCRIPTION.set();
  ASSERT_EQ(SUBSCRIPTION.next(), 0);
  SUB.EFILESERVERMASTERPASSWORD = "open sesame";
  ASSERT_EQ(SUBSCRIPTION.put(), 0);
  // An interval of 5 minutes is stored; after the password is accepted it reads 10, the lowest the
  // clamp allows (683).
  rt::putIni("Settings", "Send/Receive Interval", "5", "efile.INI");
  GLO::WORKSTATIONCANEMAIL = 1;
  GLO::NEXTSENDRECEIVETIME = 0;
  GLO::SENDRECEIVEINPROGRESS = 0;
  driver();
  const int thread = rt::start([](const rt::ThreadParameters&) { tq::EF_ViewEFLog("0", "0"); });
  driver().settle();
  const int p = driver().window("Enter Password");
  driver().type(p, tq::SRVPWD_ENTRY, "open sesame");
  driver().press(p, tq::SRVPWD_OK);
  EXPECT_EQ(rt::getIni("Settings", "Send/Receive Interval", "", "efile.INI"), "10");
  const int w = driver().window(GLO::PRODUCTNAME.clip() + " - eFiling Server");
  // With NEXTSENDRECEIVETIME at 0 the first tick is due at once and sets the next time.
  driver().tick(w);
  EXPECT_NE(GLO::NEXTSENDRECEIVETIME.load(), 0);  // the first tick ran a cycle at once
  EXPECT_NE(driver().read(w, tq::EFLOG_STATUSLINE).find("Next Send/Receive: "), std::string::npos);
  // Locking and unlocking asks for the password again before the window can be closed.
  driver().press(w, tq::EFLOG_LOCK);
  driver().press(w, tq::EFLOG_UNLOCK);
  const int again = driver().window("Enter Password");
  driver().type(again, tq::SRVPWD_ENTRY, "open sesame");
  driver().press(again, tq::SRVPWD_OK);
  driver().press(w, tq::EFLOG_CLOSE);
  EXPECT_TRUE(rt::waitThread(thread));
}

}  // namespace

#include "main/efiling/log_report_rules.h"

namespace {

// The report type fills the section switches from fullDetail and type.
TEST(LogReportOptions, TheReportTypeSetsTheSections) {
  ReportSwitches s;
  // With fullDetail 0 all four transaction sections are off; with 1 all four are on (710).
  s.fullDetail = 0;
  applyReportType(s);
  EXPECT_EQ(s.tCodes + s.tEmailBody + s.tHeaders + s.tNotes, 0);
  s.fullDetail = 1;
  applyReportType(s);
  EXPECT_EQ(s.tCodes + s.tEmailBody + s.tHeaders + s.tNotes, 4);
  // A "Transaction" report turns off the four instruction sections.
  s.type = "Transaction";
  applyReportType(s);
  EXPECT_EQ(s.hNotes + s.hEmailBody + s.hData + s.hHeaders, 0);
}

TEST(LogReportOptions, TheHighlightedInstructionAndRowLeaveTheirChoices) {
  ReportFacts received;
  received.emailText = received.emailHeaders = received.otherEmail = true;
  // For a received e-mail the report offers the body and headers but no data, PDF or display, as a
  // summary only; no row is highlighted, so not row only.
  const ReportChoices email = reportChoices(received, "Instruction");
  EXPECT_TRUE(email.hEmailBody && email.hHeaders);
  EXPECT_FALSE(email.hData || email.hPdf || email.display);
  EXPECT_TRUE(email.summaryOnly);
  EXPECT_FALSE(email.rowOnly);  // no row of its own highlighted

  ReportFacts filed;
  // A filed instruction with a PDF and a highlighted row of its own.
  filed.pdf = filed.ownRow = true;
  struct Case {
    const char* entryType;
    bool headers, codes;
  } rows[] = {
      {"Accepted by Companies House", true, true},
      {"Consentry Received from Client", true, false},
      {"Consentry Not Authorised: ID# Not Matched", true, false},
      {"Submitted to Companies House", false, false},
  };
  // Accepted rows give headers and codes, client and not-authorised rows headers only, and
  // submitted rows neither; all offer the PDF for the row only.
  for (const auto& r : rows) {
    filed.entryType = r.entryType;
    const ReportChoices c = reportChoices(filed, "Transaction");
    EXPECT_EQ(c.tHeaders, r.headers) << r.entryType;
    EXPECT_EQ(c.tCodes, r.codes) << r.entryType;
    EXPECT_TRUE(c.hPdf && c.rowOnly && !c.summaryOnly) << r.entryType;
  }
}

}  // namespace
