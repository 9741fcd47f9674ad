// Forms TM01, TM02 and LL TM01.
#include <filesystem>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "forms_fixture.h"
#include "reports/forms2009/forms2009.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

// Director 10's leaving date is stored as 31/12/2010 before TM01 runs. The TM01 event is expected
// to carry that date.
TEST_F(FormsTest, TerminationForms) {
  {
    rt::TableUse use(DIRECTORS);
    DIRECTORS.clear();
    DIR.DIRECTORID = 10;
    ASSERT_EQ(DIRECTORS.get(DIRECTORS_RECORD::DIRECTORIDKEY), 0);
    DIR.DATE_LEFT = date(31, 12, 2010);
    ASSERT_EQ(DIRECTORS.put(), 0);
  }
  tq::DIRID = 10;
  tq::COID = "1";
  f::FormOutcome tm01 = tq::FORM_TM01("NO INPUT");
  ASSERT_TRUE(fs::exists(tm01.pdf));
  EXPECT_EQ(pdfPages(tm01.pdf), 2);
  const std::string text = pdfText(tm01.pdf);
  // Besides the headings, the text must contain the "CHFP000" marker and the form version line.
  for (const char* s : {"Termination of appointment of director", "Director's current details on the Register",
                        "Termination date", "CHFP000", "05/10 Version 4.0"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_EQ(tq::ARCOMPANYNAME.clip(), "Form TM01 for Mr John Smith  of ACME WIDGETS LIMITED (Company No.01234567)");
  {
    rt::TableUse use(EVENTS);
    EVENTS.set(EVENTS_RECORD::BYEVENTID);
    ASSERT_EQ(EVENTS.next(), 0);
    EXPECT_EQ(EVE.DATE, date(31, 12, 2010));
    EXPECT_EQ(EVE.DESCRIPTION.clip(), "Form TM01  - Termination of appointment of Director - Mr John Smith");
  }
  tq::DIRID = 11;
  f::FormOutcome tm02 = tq::FORM_TM02("NO INPUT");
  ASSERT_TRUE(fs::exists(tm02.pdf));
  // A secretary's form never shows a date of birth.
  EXPECT_EQ(pdfText(tm02.pdf).find("2 1 0 3 1 9 7 0"), std::string::npos);
  tq::MEMCOID = "c1";
  // The member company id is set in lower case, but the handed-over id is expected in upper case,
  // "C1".
  f::FormOutcome ll = tq::FORM_LLTM01("");
  ASSERT_TRUE(fs::exists(ll.pdf));
  EXPECT_EQ(pdfPages(ll.pdf), 4);
  // Exactly one handover is recorded, for the LLTM01 run.
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].ids.memberCoid, "C1");
  // The event count is checked across all three form runs in this test.
  EXPECT_EQ(events(), 4);
}
