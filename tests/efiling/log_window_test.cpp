// The e-filing log window: its filters and counts, the buttons of a
// highlighted row, the server's timing, and the window itself for all
// companies and as the e-filing server.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/subscription.h"
#include "efiling_fixture.h"
#include "functions/efiling/efiling_log.h"
#include "main/efiling/log_window.h"
#include "main/efiling/log_window_rules.h"
#include "main/efiling/server_windows.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"

namespace {

using namespace tq::efiling;

// Builds a LogRow with form AP01. The envelope defaults to 0 and the company to 1.
LogRow row(const std::string& status, int envelope = 0, int company = 1) {
  LogRow r;
  r.status = status;
  r.envelope = envelope;
  r.companyId = company;
  r.form = "AP01";
  return r;
}

// In inScope, a hidden row passes only with the fourth argument set. A row of company 2 seen from
// company 1 needs the third argument. With the fifth argument set, the other e-mail still passes
// but the Accepted entry does not.
TEST(LogWindowRules, FiltersScopeAndButtons) {
  EXPECT_TRUE(passesFilter(FILTER_OTHER, row("Other Received Email")));
  EXPECT_FALSE(passesFilter(FILTER_OTHER, row("Awaiting Authority")));
  EXPECT_FALSE(passesFilter(FILTER_OTHER, row("Accepted", 12)));
  EXPECT_TRUE(passesFilter(FILTER_SUBMITTED, row("Submitted - awaiting response", 12)));
  EXPECT_TRUE(passesFilter(FILTER_PARKED, row(parkedStatus(), 12)));
  EXPECT_FALSE(inScope(row("Preparing CSQ"), 0, true, true, false));
  LogRow hidden = row("Accepted", 3);
  hidden.hidden = true;
  EXPECT_FALSE(inScope(hidden, 1, false, false, false));
  EXPECT_TRUE(inScope(hidden, 1, false, true, false));
  EXPECT_FALSE(inScope(row("Accepted", 3, 2), 1, false, false, false));
  EXPECT_TRUE(inScope(row("Accepted", 3, 2), 1, true, false, false));
  EXPECT_TRUE(inScope(row("Other Email", 0, 2), 1, true, false, true));   // an other e-mail passes the selection
  EXPECT_FALSE(inScope(row("Accepted", 3, 2), 1, true, false, true));
  EXPECT_EQ(filterCaption(FILTER_NOT_SUBMITTED, 7), "Not Submitted (7)");

  // The second argument changes the buttons: a submitted row gets BTN_GET_STATUS under "XML" but
  // not under "Email".
  EXPECT_EQ(commandsFor(row("Awaiting Authority"), "XML").shown, unsigned(BTN_AUTHORISE | BTN_RESEND_AUTH | BTN_CANCEL_INSTRUCTION));
  EXPECT_EQ(commandsFor(row("Submitted - awaiting response", 5), "XML").shown,
            unsigned(BTN_RESUBMIT | BTN_MARK_ACCEPTED | BTN_GET_STATUS));
  EXPECT_EQ(commandsFor(row("Submitted - awaiting response", 5), "Email").shown, unsigned(BTN_RESUBMIT | BTN_MARK_ACCEPTED));
  EXPECT_TRUE(commandsFor(row("Cancelled"), "XML").deleteEnabled);
  const auto other = commandsFor(row("Other Received Email"), "");
  EXPECT_EQ(other.shown, unsigned(BTN_LINK));
  EXPECT_TRUE(other.deleteEnabled);
  // An Other Email carrying envelope 4 cannot be deleted, while an Other Received Email without an
  // envelope can.
  EXPECT_FALSE(commandsFor(row("Other Email", 4), "").deleteEnabled);
  // A nonzero envelope is padded to six digits. Envelope 0 reads "not yet allocated".
  EXPECT_EQ(historyCaption(row("Accepted", 42)), "Details for Envelope No. 000042  Form: AP01");
  EXPECT_EQ(historyCaption(row("Not Authorised")), "Details for Form: AP01  (Envelope No. not yet allocated)");
  // An unknown code reads "** NOT DEFINED **", and an empty code gives an empty description.
  EXPECT_EQ(formDescription("XYZ"), "** NOT DEFINED **");
  EXPECT_EQ(formDescription(""), "");
}

// The interval is held between 10 and 600. The first argument of runDue is the next run time: at
// 23:58 a run due at 00:05 is not yet due, even though 23:58 is the larger time of day. A next
// time of 0 is due at once.
TEST(LogWindowRules, TheServerRunsWhenItsIntervalHasPassedAlsoAcrossMidnight) {
  EXPECT_EQ(clampInterval(5), 10);
  EXPECT_EQ(clampInterval(1000), 600);
  const int32_t fiveAfterMidnight = rt::makeTime(0, 5, 0);  // a run ended at 23:55 with 10 minutes
  EXPECT_FALSE(runDue(fiveAfterMidnight, rt::makeTime(23, 58, 0), 10));
  EXPECT_TRUE(runDue(fiveAfterMidnight, rt::makeTime(0, 5, 0), 10));
  EXPECT_TRUE(runDue(fiveAfterMidnight, rt::makeTime(0, 6, 0), 10));
  EXPECT_TRUE(runDue(0, rt::makeTime(12, 0, 0), 10));
  EXPECT_EQ(statusLine(1, true, fiveAfterMidnight), "Last Send & Receive OK - Next Send/Receive: 00:05:00");
  EXPECT_EQ(statusLine(3, false, 0), "");
  EXPECT_TRUE(serverPasswordMatches("", ""));
  EXPECT_FALSE(serverPasswordMatches("", "secret"));
  // Trailing spaces on the entry are ignored but case is not. An empty password matches only an
  // empty entry.
  EXPECT_TRUE(serverPasswordMatches("secret  ", "secret"));
  EXPECT_FALSE(serverPasswordMatches("Secret", "secret"));
}

class LogWindowTest : public EfilingTest {
 protected:
  // Every row is created today at 09:00, with the seconds taken from envelope % 60.
  void add(const std::string& status, int envelope) {
    EF_LOG_HEADER.clear();
    EFL.COMPANYID = 1;
    EFL.ENVELOPENUMBER = envelope;
    EFL.FORMNUMBER = "AP01";
    EFL.FILINGSTATUS = status;
    EFL.DATECREATED = rt::today();
    EFL.TIMECREATED = rt::makeTime(9, 0, envelope % 60);
    ASSERT_EQ(addHeaderRow(), 0);
  }
};

// The log opens for all companies without Send/Receive on open. "Preparing CSQ" is not listed, so
// the count is 3, and the "Other Emails" filter leaves the single received e-mail.
TEST_F(LogWindowTest, TheLogListsCountsAndFiltersItsInstructions) {
  add("Accepted", 1);
  add("Not Submitted", 2);
  add("Preparing CSQ", 0);
  add("Other Received Email", 0);
  rt::putIni("eFiling Log", "Send/Receive on Open", "0", "tessalon.ini");
  GLO::WORKSTATIONCANEMAIL = 0;
  driver();
  const int thread = rt::start([](const rt::ThreadParameters&) { tq::EF_ViewEFLog("0", "1"); });
  driver().settle();
  const int w = driver().window("eFiling Log for All Companies");
  EXPECT_EQ(driver().rows(w, tq::EFLOG_LIST).size(), 3u);
  EXPECT_EQ(driver().read(w, tq::EFLOG_FILTER), "All (3)");
  driver().chooseValue(w, tq::EFLOG_FILTER, "Other Emails (1)");
  EXPECT_EQ(driver().rows(w, tq::EFLOG_LIST).size(), 1u);
  EXPECT_EQ(driver().cell(w, tq::EFLOG_LIST, 1, 7), "Other Received Email");
  driver().press(w, tq::EFLOG_CLOSE);
  EXPECT_TRUE(rt::waitThread(thread));
}

// The server's password comes from SUBSCRIPTION. The interval of 5 is raised to 10 and written
// back to efile.INI. Because NEXTSENDRECEIVETIME starts at 0, the first tick runs a cycle.
// Unlocking after a lock asks for the password again.
TEST_F(LogWindowTest, TheServerAsksForItsPasswordAndRunsTheCycleOnItsTimer) {
  SUBSCRIPTION.set();
  ASSERT_EQ(SUBSCRIPTION.next(), 0);
  SUB.EFILESERVERMASTERPASSWORD = "open sesame";
  ASSERT_EQ(SUBSCRIPTION.put(), 0);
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
  driver().tick(w);
  EXPECT_NE(GLO::NEXTSENDRECEIVETIME.load(), 0);  // the first tick ran a cycle at once
  EXPECT_NE(driver().read(w, tq::EFLOG_STATUSLINE).find("Next Send/Receive: "), std::string::npos);
  driver().press(w, tq::EFLOG_LOCK);
  driver().press(w, tq::EFLOG_UNLOCK);
  const int again = driver().window("Enter Password");
  driver().type(again, tq::SRVPWD_ENTRY, "open sesame");
  driver().press(again, tq::SRVPWD_OK);
  driver().press(w, tq::EFLOG_CLOSE);
  EXPECT_TRUE(rt::waitThread(thread));
}

}  // namespace

#include "main/efiling/log_report_options.h"

namespace {

// fullDetail 0 clears all four transaction sections and 1 sets them. Type "Transaction" clears all
// four header sections.
TEST(LogReportOptions, TheReportTypeSetsTheSections) {
  ReportSwitches s;
  s.fullDetail = 0;
  applyReportType(s);
  EXPECT_EQ(s.tCodes + s.tEmailBody + s.tHeaders + s.tNotes, 0);
  s.fullDetail = 1;
  applyReportType(s);
  EXPECT_EQ(s.tCodes + s.tEmailBody + s.tHeaders + s.tNotes, 4);
  s.type = "Transaction";
  applyReportType(s);
  EXPECT_EQ(s.hNotes + s.hEmailBody + s.hData + s.hHeaders, 0);
}

}  // namespace
