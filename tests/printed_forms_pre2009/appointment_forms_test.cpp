// Forms 288a and 288b: the appointment with its continuation sheet of other
// directorships and its event row, the secretary's form, the guards before
// anything prints, and the end of an appointment without its date.
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "runtime/core/message.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "old_forms_fixture.h"
#include "reports/engine/report_frame.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "reports/forms_pre2009/other_directorships.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

namespace {

// Adds one COMPANY row and one DIRECTORS row tying person 20 to it, appointed 1/1/2015. The
// registration number and both GUIDs are built from the id (50 gives "sc50", "GO50", "XO50"), so
// each call needs its own id. The tests pass 0 as `left` for an office that has not ended.
// ASSERT_EQ here returns only from this helper, not from the calling test.
void addCompanyWithDirector(int32_t companyId, const std::string& name, int32_t directorId, int32_t left,
                            uint8_t archived = 0, const std::string& flag = "Director") {
  rt::TableUse c(COMPANY), d(DIRECTORS);
  COMPANY.clear();
  COM.COMPANYID = companyId;
  COM.NAME = name;
  COM.REGNO = "sc" + std::to_string(companyId);
  COM.ARCHIVE_FLAG = archived;
  COM.TQ_GUID = "GO" + std::to_string(companyId);
  COM.GUID_3RDPARTY = "XO" + std::to_string(companyId);
  ASSERT_EQ(COMPANY.add(), 0);
  DIRECTORS.clear();
  DIR.DIRECTORID = directorId;
  DIR.COMPANYID = companyId;
  DIR.PERSONID = 20;
  DIR.DIRECTORFLAG = flag;
  DIR.DATE_APPOINTED = date(1, 1, 2015);
  DIR.DATE_LEFT = left;
  ASSERT_EQ(DIRECTORS.add(), 0);
}

// Every outside directorship belongs to person 20, carries the same number "ab123" and starts
// 1/1/2010; only the name and TO_DATE vary, and the tests pass 0 for one still held.
void addOutsideDirectorship(const std::string& name, int32_t to) {
  rt::TableUse use(OTHERDIRECTORSHIPS);
  OTHERDIRECTORSHIPS.clear();
  OTH.PERSONID = 20;
  OTH.COMPANY_NAME = name;
  OTH.COMPANY_NUMBER = "ab123";
  OTH.FROM_DATE = date(1, 1, 2010);
  OTH.TO_DATE = to;
  ASSERT_EQ(OTHERDIRECTORSHIPS.add(), 0);
}

// Moves past the last EVENTS row and steps back one to read it. An empty table or failed move
// gives "", so the expectation fails on the text instead of reading a stale buffer.
std::string lastEvent() {
  rt::TableUse use(EVENTS);
  EVENTS.clear();
  if (EVENTS.setEnd(-1) != 0 || EVENTS.previous() != 0) return {};
  return EVE.DESCRIPTION.clip();
}

class AppointmentFormsTest : public OldFormsTest {
 protected:
  void SetUp() override {
    OldFormsTest::SetUp();
    // The fixed date 17/12/2026 puts the five-year cut-off for other directorships at 17/12/2021,
    // which the first test probes from both sides.
    tq::setReportClock([] { return date(17, 12, 2026); });
    GLO::PRINTORPDF = "printed";
    tq::COID = "1";
  }
  void TearDown() override {
    // Undoes the fixed clock before the base teardown, in the reverse order of SetUp.
    tq::setReportClock({});
    OldFormsTest::TearDown();
  }
};

TEST_F(AppointmentFormsTest, DirectorsAppointmentListsOtherDirectorshipsOverleaf) {
  addCompanyWithDirector(50, "BETA LTD", 60, 0);
  addCompanyWithDirector(51, "ARCHIVED LTD", 61, 0, 1);
  addCompanyWithDirector(52, "LONG GONE LTD", 62, date(17, 12, 2021));     // ended five years ago to the day
  addCompanyWithDirector(53, "RECENT LTD", 63, date(18, 12, 2021));        // ended a day later
  addCompanyWithDirector(54, "SECRETARIAL LTD", 64, 0, 0, "Company Secretary");
  addOutsideDirectorship("Gamma Outside plc", 0);
  addOutsideDirectorship("BETA LTD", 0);  // the same company by name: listed once
  tq::DIRID = 10;
  f::FormOutcome out = tq::FORM288A_REPORT();
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(marginsAsked, 1);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].ids.personId, 20);
  EXPECT_EQ(handed[0].ids.directorId, 10);
  // Two pages: the form itself and one continuation sheet of other directorships.
  EXPECT_EQ(pdfPages(handed[0].pdf), 2);
  // Three remain: BETA, RECENT and Gamma. ARCHIVED is archived, LONG GONE ended exactly on the
  // cut-off, SECRETARIAL is not a directorship, and the outside BETA repeats a name already
  // listed.
  EXPECT_EQ(tq::NO_OTHER_DIR, 3);
  const std::string text = lastText();
  for (const char* s : {"288a", "ACME WIDGETS LIMITED", "3 other directorships - see continuation sheet(s)",
                        "Form 288a continued - Mr John Smith", "BETA LTD", "RECENT LTD", "Gamma Outside plc",
                        "Engineer", "British", "CF14 3UZ"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  for (const char* s : {"ARCHIVED LTD", "LONG GONE LTD", "SECRETARIAL LTD", "Registration No."})
    EXPECT_EQ(text.find(s), std::string::npos) << s;
  // The double space before "of" is part of the expected text. The appointment date comes from the
  // fixture's director 10, not from the 2015 rows added above.
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "Form 288a for Mr John Smith  of ACME WIDGETS LIMITED:\r\nAppointed on 04/10/2009");
  EXPECT_EQ(lastEvent(), "Form 288a printed - Appointment of Director - Mr J Smith");
}

TEST_F(AppointmentFormsTest, SecretarysAppointmentLeavesTheDirectorsOnlyBoxes) {
  tq::DIRID = 11;
  // With "NO INPUT" the test expects no margins prompt and no handover, so the PDF is read from
  // the returned path.
  f::FormOutcome out = tq::FORM288A_REPORT("NO INPUT");
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(marginsAsked, 0);
  EXPECT_TRUE(handed.empty());
  const std::string text = pdfText(out.pdf);
  EXPECT_NE(text.find("Not applicable"), std::string::npos);
  EXPECT_EQ(text.find("Engineer"), std::string::npos);
  EXPECT_EQ(text.find("British"), std::string::npos);
  EXPECT_EQ(lastEvent(), "Form 288a printed - Appointment of Company Secretary - Mr J Smith");
}

TEST_F(AppointmentFormsTest, GuardsBeforeAnythingPrints) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string message;  // title ": " text, blank for none
  } cases[] = {
      {"unsaved record", [] { tq::INSERTMODE = 1; },
       "Save Record First: Before you can print a form you must first save the new record"},
      {"first director",
       [] {
         rt::TableUse use(DIRECTORS);
         DIRECTORS.clear();
         DIR.DIRECTORID = 10;
         // Reads director 10 by its key first, so that put() rewrites the existing row with S_1
         // set and its other fields intact.
         ASSERT_EQ(DIRECTORS.get(DIRECTORS_RECORD::DIRECTORIDKEY), 0);
         DIR.S_1 = 1;
         ASSERT_EQ(DIRECTORS.put(), 0);
       },
       "First Director/Secretary: This person is flagged as being a First Director/Secretary and it is therefore "
       "inappropriate to print a Form 288a."},
      {"margins cancelled", [this] { marginsCancel = true; }, ""},
      {"no such appointment", [] { tq::DIRID = 999; }, ""},
  };
  // Before each case the loop resets DIRID, INSERTMODE, the margins switch and the messages, so
  // each case starts from the same state. Every guard must then leave no PDF, no handover and no
  // event row, and must set GLOBALRESPONSE to 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::headless::clearMessages();
    tq::DIRID = 10;
    tq::INSERTMODE = 0;
    marginsCancel = false;
    c.arrange();
    f::FormOutcome out = tq::FORM288A_REPORT();
    EXPECT_EQ(out.response, f::CANCELLED);
    EXPECT_EQ(tq::GLOBALRESPONSE, 2);
    EXPECT_FALSE(fs::exists(out.pdf));
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(events(), 0);
    if (c.message.empty())
      EXPECT_TRUE(messages().empty());
    else
      EXPECT_EQ(messages(), std::vector<std::string>{c.message});
  }
}

TEST_F(AppointmentFormsTest, TerminationWithoutItsDatePrintsBlankBoxesAfterTheWarning) {
  tq::DIRID = 10;
  // A missing leaving date gives a warning but the form still completes with one page. No event
  // row is written, and the long description ends at "Terminated on".
  f::FormOutcome out = tq::FORM288B_REPORT("NO INPUT");
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(messages(), std::vector<std::string>{"Date not Entered: The date left has not been entered - Form 288b "
                                                 "will be printed with a blank date."});
  EXPECT_EQ(pdfPages(out.pdf), 1);
  const std::string text = pdfText(out.pdf);
  EXPECT_NE(text.find("Terminating appointment as"), std::string::npos);
  EXPECT_NE(text.find("Smith"), std::string::npos);
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "Form 288b for Mr John Smith  of ACME WIDGETS LIMITED:\r\nTerminated on");
  EXPECT_EQ(events(), 0);
}

TEST(OtherDirectorshipRules, FiveYearsBefore) {
  EXPECT_EQ(tq::forms_pre2009::fiveYearsBefore(date(17, 12, 2026)), date(17, 12, 2021));
  // 2019 has no 29 February, so five years before 29/2/2024 falls back to 28/2/2019.
  EXPECT_EQ(tq::forms_pre2009::fiveYearsBefore(date(29, 2, 2024)), date(28, 2, 2019));
}

}  // namespace
