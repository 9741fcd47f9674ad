// Forms LL AD01 to LL AD04: the LLP twins of the registered office, SAIL and
// records forms; the LLP forms work out the records from the moves not yet
// filed.
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/events/filingaction.h"
#include "forms_fixture.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/register_marks.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

namespace {

void llpAtPresenter() {
  rt::TableUse use(COMPANY);
  for (int32_t id : {1, 2}) {
    COMPANY.clear();
    COM.COMPANYID = id;
    ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
    COM.PRESENTER_ID = 7;
    COM.REG_OFFICE_FLAG = 1;
    COM.ADD1 = "9 Old Lane";
    ASSERT_EQ(COMPANY.put(), 0);
  }
}

// Members at the SAIL (move not filed), directors at the SAIL (move not
// filed), debenture holders back (move filed, return not), secretaries back
// and both filed.
void addLlpRegisters() {
  rt::TableUse use(REGISTERS);
  REGISTERS.clear();
  REG.COMPANYID = 2;
  REG.SAIL_ADD1 = "3 Archive Way";
  REG.SAIL_REGMEM = 1;
  REG.SAIL_REGDIR = 1;
  REG.SAIL_REGDEB_AD03_FILED = 1;
  REG.SAIL_REGSEC_AD03_FILED = 1;
  REG.SAIL_REGSEC_AD04_FILED = 1;
  ASSERT_EQ(REGISTERS.add(), 0);
}

std::vector<int32_t> movesFiled(bool ad04) {
  rt::TableUse use(REGISTERS);
  REGISTERS.clear();
  REG.COMPANYID = 2;
  if (REGISTERS.get(REGISTERS_RECORD::COMPANYIDKEY) != 0) return {};
  if (ad04) return {REG.SAIL_REGMEM_AD04_FILED, REG.SAIL_REGDEB_AD04_FILED, REG.SAIL_REGSEC_AD04_FILED};
  return {REG.SAIL_REGMEM_AD03_FILED, REG.SAIL_REGDIR_AD03_FILED, REG.SAIL_REGDEB_AD03_FILED};
}

}  // namespace

TEST_F(FormsTest, LlpRegisteredOfficeFormsForOneOrEveryLlp) {
  llpAtPresenter();
  {
    rt::TableUse use(FILINGACTION);
    for (auto [id, regNo] : {std::pair{1, "OC123456"}, {2, "01234567"}}) {
      FILINGACTION.clear();
      FIA.FILINGACTIONID = id;
      FIA.COMPANYREGNO = regNo;
      FIA.FORMNO = "LL AD01";
      ASSERT_EQ(FILINGACTION.add(), 0);
    }
  }
  // Every LLP of the presenter, the presenter's address as the new office.
  GLO::PRESENTERID = 7;
  f::FormOutcome out = tq::FORM_LLAD01("1", "Y", "NO INPUT");
  ASSERT_TRUE(fs::exists(out.pdf));
  EXPECT_NE(out.pdf.find("Form LL AD01 "), std::string::npos);
  EXPECT_EQ(pdfPages(out.pdf), 2);  // the LLP alone, not the company
  std::string text = pdfText(out.pdf);
  for (const char* s : {"LL AD01", "LLP details", "LLP name in full", "1 Filing Street",
                        "I am signing this form on behalf of the LLP.", "For LLPs registered in England and Wales",
                        "Form LL AD01 for ACME LLP (LLP No.OC123456)"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_EQ(text.find("ACME WIDGETS"), std::string::npos);
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "Multiple Forms LL AD01 - Change of registered office address");
  // The printed LLP's reminder went; the company's stayed.
  {
    rt::TableUse use(FILINGACTION);
    EXPECT_EQ(FILINGACTION.records(), 1);
    FILINGACTION.set();
    ASSERT_EQ(FILINGACTION.next(), 0);
    EXPECT_EQ(FIA.COMPANYREGNO.clip(), "01234567");
  }
  // The company form still leaves the LLP out.
  out = tq::FORM_AD01("", "Y", "NO INPUT");
  EXPECT_EQ(pdfText(out.pdf).find("ACME LLP"), std::string::npos);

  // LL AD02 for an LLP without a registers record: an empty SAIL.
  tq::COID = "2";
  out = tq::FORM_LLAD02("", "", "NO INPUT");
  ASSERT_TRUE(fs::exists(out.pdf));
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(),
            "Form LL AD02 - Notification of single alternative inspection location (SAIL):\r\n\r\n\r\n\r\n\r\n");
  EXPECT_EQ(tq::ARCOMPANYNAME.clip(), "Form LL AD02 for ACME LLP (LLP No.OC123456)");
}

TEST_F(FormsTest, LlpRecordsFromTheMovesNotYetFiled) {
  addLlpRegisters();
  // The records ticked by the flags and marks of the buffer.
  {
    rt::TableUse use(REGISTERS);
    REGISTERS.clear();
    REG.COMPANYID = 2;
    ASSERT_EQ(REGISTERS.get(REGISTERS_RECORD::COMPANYIDKEY), 0);
    f::RecordMarks ad03 = f::marksOf(""), ad04 = f::marksOf("");
    f::addUnfiledMoves(ad03, false);
    f::addUnfiledMoves(ad04, true);
    EXPECT_EQ(ad03[0], "1");  // members at the SAIL
    EXPECT_EQ(ad03[1], "1");  // directors too, though the LLP form does not show them
    EXPECT_EQ(ad03[8], "0");
    EXPECT_EQ(ad04[8], "1");  // debenture holders back, not yet filed
    EXPECT_EQ(ad04[4], "0");  // secretaries' return filed already
    EXPECT_EQ(ad04[0], "0");
    // A tick once set stays.
    REG.SAIL_REGMEM_AD03_FILED = 1;
    f::addUnfiledMoves(ad03, false);
    EXPECT_EQ(ad03[0], "1");
  }
  tq::COID = "2";
  rt::headless::clearMessages();
  rt::headless::scriptAnswer(rt::BUTTON_YES);
  f::FormOutcome out = tq::FORM_LLAD03();
  ASSERT_TRUE(fs::exists(out.pdf));
  ASSERT_EQ(handed.size(), 1u);
  const std::string text = pdfText(out.pdf);
  for (const char* s : {"LLP records", "Register of members.", "Register of debenture holders.",
                        "Form LL AD03 for ACME LLP (LLP No.OC123456)"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_EQ(text.find("Register of directors."), std::string::npos);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "Form LL AD03: Do you wish to mark these records as|having been filed at Companies House?");
  EXPECT_EQ(movesFiled(false), (std::vector<int32_t>{1, 1, 1}));

  // LL AD04 in batch: no question, nothing stored; its line says "Company No.".
  out = tq::FORM_LLAD04("", "NO INPUT");
  EXPECT_EQ(tq::ARCOMPANYNAME.clip(), "Form LL AD04 for ACME LLP (Company No.OC123456)");
  EXPECT_EQ(movesFiled(true), (std::vector<int32_t>{0, 0, 1}));
  rt::headless::scriptAnswer(rt::BUTTON_YES);
  out = tq::FORM_LLAD04();
  EXPECT_EQ(movesFiled(true), (std::vector<int32_t>{0, 1, 1}));
}
