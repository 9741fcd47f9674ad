// The margin test page: one page for the one record of CERT, with the
// program's own logo, then the print options; nothing for an empty CERT.
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/work_files/cert.h"
#include "old_forms_fixture.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

TEST_F(OldFormsTest, TestPagePrintsOncePerCertRecord) {
  tq::COID = "1";
  f::FormOutcome out = tq::PRINT_TEST_FORM();
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_TRUE(handed.empty());
  {
    rt::TableUse use(CERT);
    CERT.clear();
    ASSERT_EQ(CERT.add(), 0);
  }
  out = tq::PRINT_TEST_FORM();
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(marginsAsked, 2);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].ids.companyId, 1);
  EXPECT_EQ(pdfPages(handed[0].pdf), 1);
  EXPECT_EQ(tq::PDF_EMAILSUBJECT.clip(), "Test form");
  const std::string text = lastText();
  for (const char* s : {"999", "Test Print", "This box should be printed centrally on the page", "12 point bold",
                        "7 point italic", "Bottom Left Corner", "Bottom Right Corner",
                        "Top and Left Margins prior to printing forms."})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // The select-form window's flag is not the test page's.
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 1);
  marginsCancel = true;
  out = tq::PRINT_TEST_FORM();
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_EQ(handed.size(), 1u);
}
