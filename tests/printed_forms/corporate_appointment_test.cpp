// Forms AP02, AP04 and LL AP02: the corporate body's registration in the EEA
// or outside it, and every matching LLP member printed.
#include <filesystem>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/person/person.h"
#include "forms_fixture.h"
#include "reports/forms2009/forms2009.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

TEST_F(FormsTest, CorporateDirectorInAndOutsideTheEea) {
  // Director 12 is the corporate body held as person 30, whose EEA flag is changed further down.
  tq::DIRID = 12;
  tq::COID = "1";
  f::FormOutcome out = tq::FORM_AP02("NO INPUT");
  ASSERT_TRUE(fs::exists(out.pdf));
  EXPECT_EQ(pdfPages(out.pdf), 3);
  std::string text = pdfText(out.pdf);
  for (const char* s : {"Appointment of corporate director", "EEA companies", "Non-EEA companies",
                        "Handelsregister Berlin", "HRB 12345", "GmbH", "German law", "Widget Holdings GmbH",
                        "Unter den Linden 1", "05/10 Version 4.0", "CHFP000"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // The body's blank title, forenames and honours leave their spaces.
  EXPECT_EQ(tq::ARCOMPANYNAME.clip(),
            "Form AP02 for Widget Holdings GmbH    of ACME WIDGETS LIMITED (Company No.01234567)");
  {
    rt::TableUse use(EVENTS);
    EVENTS.set(EVENTS_RECORD::BYEVENTID);
    ASSERT_EQ(EVENTS.next(), 0);
    // Reads the first event by id, the one this AP02 run logged.
    EXPECT_EQ(EVE.DESCRIPTION.clip(), "Form AP02  - Appointment of Director -    Widget Holdings GmbH");
  }
  // The place and number move to the non-EEA section when the body is outside the EEA.
  {
    rt::TableUse use(PERSON);
    PERSON.clear();
    PER.PERSONID = 30;
    ASSERT_EQ(PERSON.get(PERSON_RECORD::BYPERSONID), 0);
    // A value of 0 puts the body outside the EEA, and put stores it so the next run reads it.
    PER.CORPORATEEEA = 0;
    ASSERT_EQ(PERSON.put(), 0);
  }
  out = tq::FORM_AP02("NO INPUT");
  text = pdfText(out.pdf);
  const size_t nonEea = text.find("Non-EEA companies");
  ASSERT_NE(nonEea, std::string::npos);
  // The place of registration now comes after the non-EEA heading.
  EXPECT_GT(text.find("Handelsregister Berlin"), nonEea);
}

TEST_F(FormsTest, CorporateLlpMemberPrintsEveryMatchingMember) {
  tq::MEMCOID = "C1";
  tq::COID = "2";
  // Two member rows match "C1" whatever the case. Each prints its own form (six pages in all) and
  // logs its own event, but only one entry is handed over.
  f::FormOutcome out = tq::FORM_LLAP02("");
  ASSERT_TRUE(fs::exists(out.pdf));
  EXPECT_EQ(pdfPages(out.pdf), 6);
  EXPECT_EQ(events(), 2);
  ASSERT_EQ(handed.size(), 1u);
  // The handed entry carries the identifier as "c1" and a director id of 0.
  EXPECT_EQ(handed[0].ids.memberCoid, "c1");
  EXPECT_EQ(handed[0].ids.directorId, 0);
  const std::string text = pdfText(out.pdf);
  EXPECT_NE(text.find("Corporate member's appointment type"), std::string::npos);
  EXPECT_NE(text.find("Are you being appointed as a designated member?"), std::string::npos);
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(),
            "Form LL AP02 for Widget Holdings GmbH    of ACME LLP:\r\nAppointed on 06/12/2010");
}
