// The problems print-out and the scanned-documents index.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/work_files/cert.h"
#include "office_fixture.h"
#include "reports/office/problems_scanned.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace {

// The current company id "42" is what the problems print-out hands over, as the expected companyId
// shows.
class ProblemsScannedTest : public OfficeTest {
 protected:
  void SetUp() override {
    OfficeTest::SetUp();
    rt::TableUse c(CERT);
    CERT.clear();
    ASSERT_EQ(CERT.add(), 0);
    tq::COID = "42";
  }
  // The short description "Doc <n>" identifies each document in the index. Documents 7 and 8 are
  // expected there with file names "00000007.pdf" and "00000008.pdf".
  static void addDocument(int number, const char* company, int32_t date, const char* type, const char* text) {
    rt::TableUse d(DOCUMENT);
    DOCUMENT.clear();
    DOC.DOCUMENTNUMBER = rt::Dec<13, 0>(number);
    DOC.CONAME = company;
    DOC.DATE = date;
    DOC.DOCUMENTTYPE = type;
    DOC.DESCRIPTION_SHORT = std::string("Doc ") + std::to_string(number);
    DOC.DESCRIPTION_LONG = text;
    ASSERT_EQ(DOCUMENT.add(), 0) << DOCUMENT.errorText();
  }
};

TEST_F(ProblemsScannedTest, ProblemsPrintLineByLineForTheCompany) {
  // The lines are separated by CR LF. Eighty extra lines make the text run past the first page.
  std::string problems = "Director: no date of birth\r\nSecretary: no address\r\n";
  for (int i = 0; i < 80; ++i) problems += "Problem line " + std::to_string(i) + "\r\n";
  tq::PRINTPROBLEMS(problems);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].companyId, 42);
  EXPECT_EQ(handed[0].defaultNoSave, 1);
  std::string text = lastText();
  EXPECT_NE(text.find("eFiling Problems"), std::string::npos);
  EXPECT_NE(text.find("Secretary: no address"), std::string::npos);
  EXPECT_NE(text.find("Problem line 79"), std::string::npos) << "a long text runs on to the next page";
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "eFiling Problems.");
}

TEST_F(ProblemsScannedTest, ScannedDocumentsOfTheCompanyAndType) {
  // Documents 7 and 8 have the same company name in different case, and both are expected, so the
  // name match ignores case. Document 9 has date 0 and document 10 another company, and neither is
  // expected.
  addDocument(7, "Acme Ltd", rt::makeDate(2, 1, 2025), "Minutes", "Board meeting\r\nsecond line");
  addDocument(8, "ACME LTD", rt::makeDate(3, 1, 2025), "Accounts", "Filed accounts");
  addDocument(9, "Acme Ltd", 0, "Minutes", "Never listed: no date");
  addDocument(10, "Other Ltd", rt::makeDate(3, 1, 2025), "Minutes", "Another company");
  tq::COMP_NAME = "ACME LTD";
  // ATYPE 1 lists every type. The second run, with ATYPE 0, keeps only the type named in STYPE.
  tq::ATYPE = 1;
  tq::PRINT_SCANNED_DOCS();
  ASSERT_EQ(handed.size(), 1u);
  std::string text = lastText();
  for (const char* s : {"ACME LTD", "Scanned Documents Index", "02/01/2025", "Doc 7", "00000007.pdf", "Board meeting",
                        "Doc 8", "00000008.pdf"})
    EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
  EXPECT_EQ(text.find("Never listed"), std::string::npos);
  EXPECT_EQ(text.find("Another company"), std::string::npos);

  tq::ATYPE = 0;
  tq::STYPE = "Accounts";
  tq::PRINT_SCANNED_DOCS();
  text = lastText();
  EXPECT_NE(text.find("Doc 8"), std::string::npos);
  EXPECT_EQ(text.find("Doc 7"), std::string::npos);
}

}  // namespace
