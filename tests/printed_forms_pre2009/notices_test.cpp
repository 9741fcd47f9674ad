// Forms 391, 123 and 225: the auditor's removal with its event row, the
// capital increase in batch mode, the accounting reference date with its
// tick, and the texts they print.
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/events/events.h"
#include "old_forms_fixture.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "reports/forms_pre2009/notice_rules.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;
namespace p = tq::forms_pre2009;

namespace {

// Returns the DESCRIPTION of the row that previous() reaches after setEnd(-1), or an empty string
// when either call returns nonzero.
std::string lastEventDescription() {
  rt::TableUse use(EVENTS);
  EVENTS.clear();
  if (EVENTS.setEnd(-1) != 0 || EVENTS.previous() != 0) return {};
  return EVE.DESCRIPTION.clip();
}

// Sets company 1 and an auditor with a resolution date of 7/3/2006 and a removal date of 0, which
// form 391 prints as "07/03/2006" and as an empty "Date Removed:".
class NoticesTest : public OldFormsTest {
 protected:
  void SetUp() override {
    OldFormsTest::SetUp();
    tq::COID = "1";
    tq::AUDITOR_NAME = "Able Audit LLP";
    tq::AUDITOR_FIRM = "Partnership";
    tq::AUDITOR_A1 = "1 Count Street";
    // The empty second address line and county show in the event text as the empty fields in ", ,
    // York, , YO1 7AA".
    tq::AUDITOR_A2 = "";
    tq::AUDITOR_TOWN = "York";
    tq::AUDITOR_COUNTY = "";
    tq::AUDITOR_PCODE = "YO1 7AA";
    tq::AUDITOR_DATERES = date(7, 3, 2006);
    tq::AUDITOR_DATEREM = 0;
  }
};

// A cancelled run must leave no PDF and no event row, and GLOBALRESPONSE must be 2. A completed
// run must hand exactly one PDF to the print options and add exactly one event.
TEST_F(NoticesTest, AuditorRemovalAddsItsEventOnlyWithThePdf) {
  // The fixture's margins hook then answers CANCELFLAG "Y".
  marginsCancel = true;
  f::FormOutcome out = tq::F391();
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_EQ(tq::GLOBALRESPONSE, 2);
  EXPECT_FALSE(fs::exists(out.pdf));
  EXPECT_EQ(events(), 0);
  marginsCancel = false;
  out = tq::F391();
  ASSERT_EQ(out.response, f::COMPLETED);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(events(), 1);
  // The name and the five address fields are joined by ", ", so each empty field still leaves its
  // separator.
  EXPECT_EQ(lastEventDescription(),
            "Form 391 printed re: Able Audit LLP, 1 Count Street, , York, , YO1 7AA - Resolution dated 07/03/2006");
  // rfind with position 0 returns 0 only when the long description starts with this text, so
  // whatever follows the name goes unchecked.
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip().rfind("Form 391 - Notice of passing of resolution removing an auditor:\r\n"
                                                 "\r\nDate Resolution: 07/03/2006\r\nDate Removed: \r\nName: Able "
                                                 "Audit LLP",
                                                 0),
            0u);
  const std::string text = lastText();
  // The failing string is streamed into the message, so a failure names which text is missing from
  // the PDF.
  for (const char* s : {"391", "Able Audit LLP", "Partnership", "YO1 7AA", "10/03", "Pat Presenter & Co"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
}

TEST_F(NoticesTest, CapitalIncreaseInBatchMode) {
  // A resolution date of 0 prints as a line of underscores. Given a real date, datedLine spells
  // the date out, as the last test shows.
  tq::F123_DATE_RES = 0;
  GLO::CURRENCY = "£";
  // 1000 and 100 print as "£1,000.00" and "£100.00": two decimals and a thousands separator.
  tq::F123_AMOUNT_INCREASE = rt::Decimal(1000);
  tq::F123_EXISTING_CAP = rt::Decimal(100);
  tq::F123_NARRATIVE = "Ordinary shares ranking equally.";
  // "NO INPUT" runs without the margins prompt, and nothing is handed to the print options. The
  // two-page PDF stays at PDF_FILENAME.
  f::FormOutcome out = tq::F123("NO INPUT");
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(marginsAsked, 0);
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(pdfPages(tq::PDF_FILENAME.clip()), 2);
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(),
            "Form 123 - Notice of increase in nominal capital:\r\n"
            "dated __________________  the nominal capital of the company has been\r\n"
            "increased by £1,000.00 beyond the registered capital of £100.00\r\nOrdinary shares ranking equally.");
  EXPECT_NE(pdfText(out.pdf).find("COMPANIES FORM No. 123"), std::string::npos);
}

TEST_F(NoticesTest, AccountingReferenceDate) {
  // With CANCELFLAG already "Y", F225 cancels before asking for margins.
  tq::CANCELFLAG = "Y";
  f::FormOutcome out = tq::F225();
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_EQ(marginsAsked, 0);
  tq::CANCELFLAG = "";
  tq::ACCREFDATE = date(31, 12, 2007);
  // 30/06/2007 comes before 31/12/2007, so the printed form says "shortened", matching
  // p::shortened.
  tq::ACCREFNEWDATE = date(30, 6, 2007);
  tq::ACCREFREASON = "";
  out = tq::F225();
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(marginsAsked, 1);
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(),
            "Form 225 - Change of accounting reference date:\r\nFrom 31/12/2007 to 30/06/2007");
  EXPECT_NE(lastText().find("shortened"), std::string::npos);
  // F225 leaves at 1 the select-form window's flag that the fixture set, whereas a completed F287
  // clears it.
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 1);
}

TEST(NoticeRules, Texts) {
  // shortened is true only when the new date is earlier: equal and later dates give false.
  EXPECT_TRUE(p::shortened(date(31, 12, 2007), date(30, 6, 2007)));
  EXPECT_FALSE(p::shortened(date(31, 12, 2007), date(31, 12, 2007)));
  EXPECT_FALSE(p::shortened(date(31, 12, 2007), date(31, 3, 2008)));
  EXPECT_EQ(p::datedLine(date(7, 3, 2006)), "dated 7 March 2006  the nominal capital of the company has been");
  // 1234567 / 100 gives 12345.67, printed as "£12,345.67"; zero prints as "£0.00".
  EXPECT_EQ(p::increasedLine("£", rt::Decimal(1234567) / rt::Decimal(100), rt::Decimal(0)),
            "increased by £12,345.67 beyond the registered capital of £0.00");
}

}  // namespace
