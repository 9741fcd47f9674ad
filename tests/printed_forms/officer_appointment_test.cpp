// Forms AP01, AP03 and LL AP01 through their run: the modes, the refusals,
// the event row and the printed pages.
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/services/procedures.h"
#include "forms_fixture.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/officer_values.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

namespace {

// The text with runs of blanks squeezed to one, for reading boxed values.
std::string squeezed(const std::string& s) {
  // Runs of blanks and newlines collapse to one blank, and each newline becomes a blank, so "0
  // 1\n\n2" reads "0 1 2".
  std::string out;
  for (char c : s) {
    if ((c == ' ' || c == '\n') && !out.empty() && out.back() == ' ') continue;
    out += c == '\n' ? ' ' : c;
  }
  return out;
}

}  // namespace

// With "NO INPUT" the run skips the prompt and the print options but still writes the PDF and one
// event row.
TEST_F(FormsTest, NoInputWritesThePdfAndTheEventWithoutPrompt) {
  tq::DIRID = 10;
  tq::COID = "1";
  // The version string is expected in the "form produced by" box.
  GLO::VERSION = "Ver.15.01";  // the "form produced by" box carries it
  f::FormOutcome out = tq::FORM_AP01("NO INPUT");
  EXPECT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(tq::GLOBALRESPONSE, f::COMPLETED);
  EXPECT_EQ(prompts, 0);
  EXPECT_TRUE(handed.empty());
  ASSERT_TRUE(fs::exists(out.pdf));
  EXPECT_EQ(tq::PDF_FILENAME.clip(), out.pdf);
  // The PDF lands in a Reports folder under a name that starts with the form's name.
  EXPECT_NE(out.pdf.find("/Reports/Form AP01 "), std::string::npos);
  EXPECT_EQ(pdfPages(out.pdf), 4);
  // After squeezing, boxed values read one character per box: the company number, the postcode,
  // the appointment date, the 21/03/1970 birth date and the presenter's postcode.
  const std::string text = squeezed(pdfText(out.pdf));
  for (const char* s : {"Appointment of director", "Company details", "Date of director's appointment",
                        "New director's details", "New director's service address",
                        "New director's usual residential address", "Signatures", "Presenter information",
                        "Checklist", "05/10 Version 4.0", "CHFP000", "ACME WIDGETS LIMITED", "form produced by", "Ver.15.01",
                        "The Company's Registered Office", "Section 167 of the",
                        "Form AP01 for Mr John Smith of ACME WIDGETS LIMITED (Company No.01234567)"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // Boxed values, one character per box, in order.
  for (const char* s : {"0 1 2 3 4 5 6 7", "Postcode B S 1 4 D J", "0 4 1 0 2 0 0 9", "2 1 0 3 1 9 7 0", "C F 1 4 3 U Z"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // The double blank before "of" comes from the trailing blank of the person's description.
  EXPECT_EQ(tq::ARCOMPANYNAME.clip(), "Form AP01 for Mr John Smith  of ACME WIDGETS LIMITED (Company No.01234567)");
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "Form AP01 for Mr John Smith  of ACME WIDGETS LIMITED:\r\nAppointed on 04/10/2009");
  // The event takes the appointment date, the user text set in SetUp and the short name "Mr J
  // Smith".
  ASSERT_EQ(events(), 1);
  rt::TableUse use(EVENTS);
  EVENTS.set(EVENTS_RECORD::BYEVENTID);
  ASSERT_EQ(EVENTS.next(), 0);
  EXPECT_EQ(EVE.EVENTID, 1);
  EXPECT_EQ(EVE.COMPANYID, 1);
  EXPECT_EQ(EVE.DATE, date(4, 10, 2009));
  EXPECT_EQ(EVE.USER.clip(), "User: Ann (ann)");
  EXPECT_EQ(EVE.DESCRIPTION.clip(), "Form AP01  - Appointment of Director - Mr J Smith");
  EXPECT_NE(std::string(EVE.NOTE.view()).find("Mr J Smith\r\n2 Home Road\r\n"), std::string::npos);
}

TEST_F(FormsTest, InteractiveRunPromptsFirstAndHandsThePdfToTheOptions) {
  tq::DIRID = 10;
  tq::COID = "1";
  // A left margin of 0.25 is set before the run; the prompt hook zeroes it, and the check below
  // shows the zero is what remains.
  tq::LEFT_MARGIN = rt::Decimal(25) / rt::Decimal(100);
  // A presenter choice of 0 leaves the presenter block empty while the checklist still prints.
  promptPresenterFlag = 0;
  f::FormOutcome out = tq::FORM_AP01("");
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(out.response, f::COMPLETED);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].ids.companyId, 1);
  EXPECT_EQ(handed[0].ids.personId, 20);
  EXPECT_EQ(handed[0].ids.directorId, 10);
  EXPECT_EQ(tq::LEFT_MARGIN.value().toDouble(), 0);
  // Presenter details not wanted: the block is empty, the checklist still there.
  const std::string text = pdfText(handed[0].pdf);
  EXPECT_EQ(text.find("Pat Presenter"), std::string::npos);
  EXPECT_NE(text.find("Checklist"), std::string::npos);
  // The interactive run writes its event as the batch run does.
  EXPECT_EQ(events(), 1);
}

// A cancelled prompt leaves no PDF, no handed file and no event, and reports CANCELLED both in the
// outcome and in the global response.
TEST_F(FormsTest, CancelledPromptWritesNothing) {
  tq::DIRID = 10;
  promptCancels = true;
  f::FormOutcome out = tq::FORM_AP01("");
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_EQ(tq::GLOBALRESPONSE, f::CANCELLED);
  EXPECT_FALSE(fs::exists(out.pdf));
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(events(), 0);
}

// Each case sets one condition. An unsaved record (insert mode) and a first-director flag each
// refuse with a message; a missing appointment date only warns and still prints.
TEST_F(FormsTest, RefusalsAndWarnings) {
  struct Case {
    const char* name;
    int16_t insertMode;
    int16_t firstDirector;
    int32_t appointed;
    std::string message;
    bool printed;
  } cases[] = {
      {"unsaved", 1, 0, date(4, 10, 2009),
       "Save Record First: Before you can print a form you must first save the new record", false},
      {"first director", 0, 1, date(4, 10, 2009),
       "First Director/Secretary: This person is flagged as being a First Director/Secretary and it is therefore "
       "inappropriate to print a Form AP01.",
       false},
      {"no date", 0, 0, 0,
       "Date not Entered: The date appointed has not been entered - Form AP01 will be printed with a blank date.",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // Each case rewrites both fields of appointment 10, so no case inherits the previous one's
      // flag or date.
      rt::TableUse use(DIRECTORS);
      DIRECTORS.clear();
      DIR.DIRECTORID = 10;
      ASSERT_EQ(DIRECTORS.get(DIRECTORS_RECORD::DIRECTORIDKEY), 0);
      DIR.S_1 = c.firstDirector;
      DIR.DATE_APPOINTED = c.appointed;
      ASSERT_EQ(DIRECTORS.put(), 0);
    }
    rt::headless::clearMessages();
    tq::INSERTMODE = c.insertMode;
    tq::DIRID = 10;
    const int before = events();
    f::FormOutcome out = tq::FORM_AP01("NO INPUT");
    // Insert mode is cleared straight after the run so the later checks and the next case run
    // without it.
    tq::INSERTMODE = 0;
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], c.message);
    EXPECT_EQ(fs::exists(out.pdf), c.printed);
    // An event is added only when the form was printed.
    EXPECT_EQ(events() - before, c.printed ? 1 : 0);
    if (c.printed) {
      // Blank date boxes: the appointment date's boxes are empty, the birth date's filled.
      const std::string text = squeezed(pdfText(out.pdf));
      EXPECT_EQ(text.find("0 4 1 0 2 0 0 9"), std::string::npos);
      EXPECT_NE(text.find("2 1 0 3 1 9 7 0"), std::string::npos);
    }
  }
}

// An unknown appointment ID ends as CANCELLED with no message, no file and no event.
TEST_F(FormsTest, NoAppointmentEndsWithoutAFile) {
  tq::DIRID = 999;
  f::FormOutcome out = tq::FORM_AP01("NO INPUT");
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_FALSE(fs::exists(out.pdf));
  EXPECT_EQ(events(), 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(FormsTest, SecretaryAndLlpMemberForms) {
  tq::DIRID = 11;
  f::FormOutcome ap03 = tq::FORM_AP03("NO INPUT");
  ASSERT_TRUE(fs::exists(ap03.pdf));
  // The secretary's form prints three pages and leaves out birth date, nationality and occupation.
  EXPECT_EQ(pdfPages(ap03.pdf), 3);
  std::string text = squeezed(pdfText(ap03.pdf));
  for (const char* s : {"Appointment of secretary", "Section 276 of the", "New secretary's service address",
                        "I consent to act as secretary of the above named company.", "05/10 Version 4.0"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // A secretary's form prints no date of birth, nationality or occupation.
  EXPECT_EQ(text.find("British"), std::string::npos);
  EXPECT_EQ(text.find("Engineer"), std::string::npos);

  // The member is given in lower case. The printed entry date 01/02/2010 is M1's, which shows the
  // lookup found M1.
  tq::MEMCOID = "m1";
  tq::COID = "2";
  f::FormOutcome ll = tq::FORM_LLAP01("NO INPUT");
  ASSERT_TRUE(fs::exists(ll.pdf));
  EXPECT_EQ(pdfPages(ll.pdf), 4);
  text = squeezed(pdfText(ll.pdf));
  for (const char* s : {"LLP details", "LLP number", "O C 1 2 3 4 5 6", "0 1 0 2 2 0 1 0",
                        "Are you being appointed as a designated member?", "Same as service address",
                        "Limited Liability"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "Form LL AP01 for Mr John Smith  of ACME LLP:\r\nEntered on 01/02/2010");
  // Two events: one from AP03 and one from LL AP01.
  EXPECT_EQ(events(), 2);
}

// fillAppointment reads the current buffers, so the test loads the records and edits fields in
// memory without saving them.
TEST_F(FormsTest, ServiceAddressOptionsAndDesignation) {
  rt::TableUse c(COMPANY), p(PERSON), d(DIRECTORS), pr(PRESENTERS), m(MEMBERS);
  PERSON.clear();
  PER.PERSONID = 20;
  ASSERT_EQ(PERSON.get(PERSON_RECORD::BYPERSONID), 0);
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
  DIRECTORS.clear();
  DIR.DIRECTORID = 10;
  ASSERT_EQ(DIRECTORS.get(DIRECTORS_RECORD::DIRECTORIDKEY), 0);
  DIR.SERVICEADDRESS1 = "3 Office Lane";
  DIR.SERVICEADDRESSPOSTCODE = "AB12 3CDEFG";
  f::OfficerValues v;
  struct Case {
    uint8_t option;
    std::string srv1, srvPcode, res1;
  } cases[] = {{1, "2 Home Road", "BS1 4DJ ", "Same as service address"},
               {2, "The Company's Registered Office", "        ", "2 Home Road"},
               {3, "3 Office Lane", "AB12 3CD", "2 Home Road"},
               {0, "", "        ", "2 Home Road"}};
  // Option 1 uses the person's own address, padding the postcode to "BS1 4DJ ", and the
  // residential line says "Same as service address". Option 2 names the registered office with
  // blank postcode boxes. Option 3 uses the officer's service address, cutting "AB12 3CDEFG" to
  // "AB12 3CD". Option 0 leaves the first line empty.
  for (const Case& k : cases) {
    DIR.SERVICEADDRESSOPTION = k.option;
    f::fillAppointment(f::Officer::Director, v);
    EXPECT_EQ(v.srv1, k.srv1) << int(k.option);
    EXPECT_EQ(v.srvPcode, k.srvPcode) << int(k.option);
    EXPECT_EQ(v.res1, k.res1) << int(k.option);
  }
  EXPECT_EQ(v.occupation, "Engineer");
  // A recorded override replaces the person's occupation.
  DIR.OVERRIDEOCCUPATION = "Chairman";
  f::fillAppointment(f::Officer::Director, v);
  EXPECT_EQ(v.occupation, "Chairman");
  // The long name, when recorded, is the name in full.
  COM.CORRESPADDRESS = "ACME WIDGETS AND GADGETS OF THE WEST COUNTRY LIMITED";
  f::fillAppointment(f::Officer::Director, v);
  EXPECT_EQ(v.fullName, "ACME WIDGETS AND GADGETS OF THE WEST COUNTRY LIMITED");
  EXPECT_NE(v.identification.find("of ACME WIDGETS AND GADGETS OF THE WEST COUNTRY LIMITED (Company No.01234567)"),
            std::string::npos);
  MEMBERS.clear();
  // Designation gives "1" on one button value and "0" on the other, the tick values the option
  // buttons read.
  MEM.LLP_DESIGNATEDMEMBER = 1;
  f::fillAppointment(f::Officer::LlpMember, v);
  EXPECT_EQ(v.designatedYes, "1");
  EXPECT_EQ(v.designatedNo, "0");
  MEM.LLP_DESIGNATEDMEMBER = 0;
  // For an LLP member, option 2 names the LLP's registered office instead of the company's.
  MEM.SERVICEADDRESSOPTION = 2;
  f::fillAppointment(f::Officer::LlpMember, v);
  EXPECT_EQ(v.designatedYes, "0");
  EXPECT_EQ(v.designatedNo, "1");
  EXPECT_EQ(v.srv1, "The LLP's Registered Office");
}

// The forms and INCLUDEPRESENTERDETAILS must be callable by name through the procedure registry.
TEST_F(FormsTest, FormsAreRegisteredByName) {
  for (const char* name : {"FORM_AP01", "FORM_AP03", "FORM_LLAP01", "INCLUDEPRESENTERDETAILS"})
    EXPECT_TRUE(tq::procedureRegistered(name)) << name;
}
