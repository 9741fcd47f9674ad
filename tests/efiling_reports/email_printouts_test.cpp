// The e-mail print-outs of the e-filing log.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "efiling_fixture.h"
#include "reports/efiling/efiling_reports.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace {

using EmailPrintoutTest = EfilingTest;

// 120 CRLF lines force more than one page; the header block repeats on every page, so the sender
// address occurs exactly once per page.
TEST_F(EmailPrintoutTest, ReceivedEmailRunsOverPagesWithItsHeader) {
  rt::TableUse use(EF_LOG_HEADER);
  EF_LOG_HEADER.clear();
  EFL.FROMADDRESS = "client@example.com";
  EFL.TOADDRESS = "office@example.com";
  EFL.DATECREATED = rt::makeDate(5, 5, 2026);
  EFL.TIMECREATED = rt::makeTime(10, 15, 30);
  // 100 characters then "TAIL": a cut at 100 characters removes exactly the tail.
  EFL.SUBJECT = std::string(100, 'S') + "TAIL";
  std::string text;
  for (int i = 0; i < 120; ++i) text += "Mail line " + std::to_string(i) + "\r\n";
  EFL.OTHEREMAILTEXT = text;
  EFL.USERMEMO = "Filed with the return";
  // The current company "8" becomes the handed companyId 8.
  tq::COID = "8";
  tq::EF_PRINTEMAIL();
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].companyId, 8);
  EXPECT_EQ(handed[0].defaultNoSave, 1);
  std::string t = lastText();
  EXPECT_NE(t.find("Mail line 119"), std::string::npos);
  EXPECT_NE(t.find("Filed with the return"), std::string::npos);
  EXPECT_NE(t.find("05/05/2026"), std::string::npos);
  EXPECT_NE(t.find("10:15:30"), std::string::npos);
  EXPECT_EQ(t.find("TAIL"), std::string::npos) << "subject cut to 100 characters";
  // Page count and occurrence count both come from the same handed PDF, so they can be compared
  // directly.
  EXPECT_GT(pageCount(handed[0].pdf), 1);
  // Every page repeats the header.
  size_t pages = 0;
  for (size_t p = t.find("client@example.com"); p != std::string::npos; p = t.find("client@example.com", p + 1)) ++pages;
  EXPECT_EQ(int(pages), pageCount(handed[0].pdf));
}

// The sent mail is handed over under the instruction's company, 12, not COID 3, with defaultNoSave
// 0; the company name comes from the COMPANY record as set here, and envelope 77 is expected as
// 000077.
TEST_F(EmailPrintoutTest, SentEmailGoesToTheInstructionsCompany) {
  rt::TableUse h(EF_LOG_HEADER), tr(EF_LOG_TRANS), c(COMPANY);
  EF_LOG_HEADER.clear();
  EFL.COMPANYID = 12;
  EFL.ENVELOPENUMBER = 77;
  EFL.FORMNUMBER = "363a";
  EF_LOG_TRANS.clear();
  EFLTRAN.TYPEENTRY = "Consentry Request Sent to Client";
  EFLTRAN.SENTEMAILTEXT = "Please sign the attached return.";
  COMPANY.clear();
  COM.NAME = "Delta Ltd";
  tq::COID = "3";
  tq::EF_PRINTEMAILSENT();
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].companyId, 12);
  EXPECT_EQ(handed[0].defaultNoSave, 0);
  std::string t = lastText();
  for (const char* s : {"Delta Ltd", "Consentry Request Sent to Client", "000077", "363a",
                        "Please sign the attached return.", "Notes"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
}

}  // namespace
