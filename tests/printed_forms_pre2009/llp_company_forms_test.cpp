// Forms LLP190, LLP287 and LLP225: the form 190 window under the LLP's
// title, the silent presets, the presenter's address for every LLP of a
// presenter, the e-mail box, and the accounting reference date.
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "old_forms_fixture.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

namespace {

// Ties company 2 to presenter 7 and keeps the company's own office address. It gives the presenter
// an e-mail and a different address, so the tests can tell whose address a form printed.
class LlpCompanyFormsTest : public OldFormsTest {
 protected:
  void SetUp() override {
    OldFormsTest::SetUp();
    // The current company is selected by its identifier as text, "2".
    tq::COID = "2";
    rt::TableUse c(COMPANY), pr(PRESENTERS);
    COMPANY.clear();
    COM.COMPANYID = 2;
    // Each record is read and then put back, so the existing rows are updated rather than added.
    ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
    COM.PRESENTER_ID = 7;
    COM.REG_OFFICE_FLAG = 1;
    COM.ADD1 = "7 Partners Yard";
    ASSERT_EQ(COMPANY.put(), 0);
    PRESENTERS.clear();
    PRE.ID = 7;
    ASSERT_EQ(PRESENTERS.get(PRE.IDKEY), 0);
    PRE.EMAIL = "forms@presenter.example";
    // The double space is never searched for whole; the tests look for "Suite 9" and "Agents
    // House" apart.
    PRE.ADD1 = "Suite 9,  Agents House";
    ASSERT_EQ(PRESENTERS.put(), 0);
  }
};

TEST_F(LlpCompanyFormsTest, DebentureRegisterUnderTheLlpsTitle) {
  singleFlag = 1;
  // An interactive call shows the form 190 window once, titled "Form LLP190", and leaves no
  // status-form thread running.
  f::FormOutcome out = tq::LLP190();
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(f190Asked, 1);
  EXPECT_EQ(f190Title, "Form LLP190");
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 0);
  const std::string text = lastText();
  for (const char* s : {"LLP190", "Location of register of debenture holders of", "ACME LLP", "OC123456",
                        "forms@presenter.example", "Form revised 10/03"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // Silent: the options preset, no window.
  tq::PRESENTER_FLAG = 0;
  // With "NO INPUT" the window is not shown again, since f190Asked stays 1. SINGLEFLAG is preset
  // to 99, and PRESENTER_FLAG is forced to 1 although it was 0.
  out = tq::LLP190("NO INPUT");
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(f190Asked, 1);
  EXPECT_EQ(tq::SINGLEFLAG, 99);
  EXPECT_EQ(tq::PRESENTER_FLAG, 1);
  // The long description ends in four empty CRLF lines after the colon.
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(),
            "Form LLP190 - Location of register of debenture holders of a Limited Liability Partnership:\r\n\r\n\r\n\r\n"
            "\r\n");
}

TEST_F(LlpCompanyFormsTest, RegisteredOfficeOfEveryLlpOfAPresenter) {
  GLO::PRESENTERID = 7;
  GLO::INCLUDEALL = 0;
  tq::PRESENTER_FLAG = 0;
  // With a "Y" second argument and PRESENTERID 7, one page is printed for each LLP of that
  // presenter, here one. That page carries the presenter's address, not the LLP's own "7 Partners
  // Yard".
  f::FormOutcome out = tq::LLP287("NO INPUT", "Y");
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(pdfPages(out.pdf), 1);
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(),
            "Multiple Forms LLP287 - Change in situation or address of Registered Office of a Limited Liability "
            "Partnership");
  const std::string text = pdfText(out.pdf);
  EXPECT_NE(text.find("Suite 9"), std::string::npos);
  EXPECT_NE(text.find("Agents House"), std::string::npos);
  EXPECT_EQ(text.find("7 Partners Yard"), std::string::npos);
  EXPECT_NE(text.find("(LLP Act 2000 Schedule: paragraph 10)"), std::string::npos);
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 0);
  // One company: its own office.
  out = tq::LLP287();
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(marginsAsked, 1);
  EXPECT_NE(lastText().find("7 Partners Yard"), std::string::npos);
}

TEST_F(LlpCompanyFormsTest, AccountingReferenceDateOfAnLlp) {
  // Equal old and new dates still appear in the description as "From 05/03/2007 to 05/03/2007".
  tq::ACCREFDATE = date(5, 3, 2007);
  tq::ACCREFNEWDATE = date(5, 3, 2007);
  f::FormOutcome out = tq::LLP225();
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "Form LLP225 - Change of accounting reference date of a Limited Liability "
                                            "Partnership:\r\nFrom 05/03/2007 to 05/03/2007");
  EXPECT_NE(lastText().find("07/06"), std::string::npos);
  // Cancelling the margins window cancels the form. handed keeps only the one item from the
  // earlier run.
  marginsCancel = true;
  out = tq::LLP225();
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_EQ(handed.size(), 1u);
}

}  // namespace
