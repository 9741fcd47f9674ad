// Forms AD03 and AD04: the record marks of the work file and marking them as
// filed in REGISTERS.
#include <filesystem>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "forms_fixture.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/register_marks.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

namespace {

// Adds a REGISTERS row for the company with the AD03 directors-register field preset to 7, which
// the later checks expect to survive every marking.
void addRegisters(int32_t companyId) {
  rt::TableUse use(REGISTERS);
  REGISTERS.clear();
  REG.COMPANYID = companyId;
  REG.SAIL_REGDIR_AD03_FILED = 7;  // left as it is
  ASSERT_EQ(REGISTERS.add(), 0);
}

// Reads the four filed fields of AD04 or AD03 in a fixed order. EXPECT is used rather than ASSERT
// because gtest's fatal asserts only compile in functions returning void.
std::vector<int32_t> filed(int32_t companyId, bool ad04) {
  rt::TableUse use(REGISTERS);
  REGISTERS.clear();
  REG.COMPANYID = companyId;
  EXPECT_EQ(REGISTERS.get(REGISTERS_RECORD::COMPANYIDKEY), 0);
  if (ad04) return {REG.SAIL_REGMEM_AD04_FILED, REG.SAIL_REGDIR_AD04_FILED, REG.SAIL_DIRSERV_AD04_FILED,
                    REG.SAIL_INSTCHARGESCOT_AD04_FILED};
  return {REG.SAIL_REGMEM_AD03_FILED, REG.SAIL_REGDIR_AD03_FILED, REG.SAIL_DIRSERV_AD03_FILED,
          REG.SAIL_INSTCHARGESCOT_AD03_FILED};
}

}  // namespace

TEST_F(FormsTest, RecordMarksFromTheWorkRecord) {
  // Each character of the work-record string is one mark: '1' gives "1", other characters such as
  // 'x' give "0", and positions past the end (index 12 of "1") give "0".
  const f::RecordMarks m = f::marksOf("1010x0 000001");
  EXPECT_EQ(m[0], "1");
  EXPECT_EQ(m[1], "0");
  EXPECT_EQ(m[2], "1");
  EXPECT_EQ(m[4], "0");  // "x"
  EXPECT_EQ(m[12], "1");
  EXPECT_EQ(f::marksOf("1")[12], "0");
  addRegisters(1);
  // Three fields become 1 while the directors field keeps its 7, so a 0 mark does not clear a
  // field. The AD04 fields stay 0 until the AD04 call.
  EXPECT_EQ(f::markRecordsFiled(1, m, false), f::MarkResult::Stored);
  EXPECT_EQ(filed(1, false), (std::vector<int32_t>{1, 7, 1, 1}));
  EXPECT_EQ(filed(1, true), (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(f::markRecordsFiled(1, m, true), f::MarkResult::Stored);
  EXPECT_EQ(filed(1, true), (std::vector<int32_t>{1, 0, 1, 1}));
  // Company 99 has no REGISTERS row, which is reported as NoRow.
  EXPECT_EQ(f::markRecordsFiled(99, m, false), f::MarkResult::NoRow);
}

TEST_F(FormsTest, SailRecordsFormMarksTheRecordsFiledOnYes) {
  FIL::EFILE = root() + "/temp/efile.exp";
  tq::COID = "1";
  // An empty work file: every box empty, whatever the buffer held.
  {
    rt::TableUse use(EFILE_COMPANY_CSV);
    // Only the buffer is set and no row is added, so the work file stays empty.
    EFILE.OTHER_CHANGE = "1111111111111";
  }
  addRegisters(1);
  f::FormOutcome out = tq::FORM_AD03("", "NO INPUT");
  ASSERT_TRUE(fs::exists(out.pdf));
  EXPECT_EQ(pdfPages(out.pdf), 2);
  const std::string text = pdfText(out.pdf);
  for (const char* s : {"Company records", "Register of members.", "Instruments creating charges and register of",
                        "05/10 Version 4.0", "Form AD03 for ACME WIDGETS LIMITED (Company No.01234567)"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // A NO INPUT run asks nothing, so nothing is marked as filed.
  EXPECT_EQ(filed(1, false), (std::vector<int32_t>{0, 7, 0, 0}));  // no question in this mode
  {
    rt::TableUse use(EFILE_COMPANY_CSV);
    EFILE_COMPANY_CSV.clear();
    // Marks of 1 at positions 0, 2 and 12, the same as the string decoded above, so the result
    // matches {1, 7, 1, 1}.
    EFILE.OTHER_CHANGE = "1010000000001";
    ASSERT_EQ(EFILE_COMPANY_CSV.add(), 0);
  }
  rt::headless::clearMessages();
  // The scripted Yes answers the single question the form asks.
  rt::headless::scriptAnswer(rt::BUTTON_YES);
  out = tq::FORM_AD03("", "");
  ASSERT_TRUE(fs::exists(out.pdf));
  ASSERT_EQ(handed.size(), 1u);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "Form AD03: Do you wish to mark these records as|having been filed at Companies House?");
  EXPECT_EQ(filed(1, false), (std::vector<int32_t>{1, 7, 1, 1}));
  // No: nothing written; no REGISTERS row: said so.
  rt::headless::scriptAnswer(rt::BUTTON_NO);
  out = tq::FORM_AD04("", "");
  // A No answer leaves every AD04 field at 0.
  EXPECT_EQ(filed(1, true), (std::vector<int32_t>{0, 0, 0, 0}));
  {
    rt::TableUse use(REGISTERS);
    REGISTERS.clear();
    REG.COMPANYID = 1;
    ASSERT_EQ(REGISTERS.get(REGISTERS_RECORD::COMPANYIDKEY), 0);
    ASSERT_EQ(REGISTERS.deleteRecord(), 0);
  }
  rt::headless::clearMessages();
  rt::headless::scriptAnswer(rt::BUTTON_YES);
  out = tq::FORM_AD04("", "");
  // First the question, then the notice that there is no row to mark.
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1],
            "Form AD04: The company has no registers record, so the records could not be marked as filed.");
}
