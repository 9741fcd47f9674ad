// The pre-2009 change of particulars: the Form 288c e-filing window against
// the loopback gateway (the director's other directorships in the body, the
// old date of birth and the new one as the other change, LLP rows never
// filed, XML e-filing switched off), and the printed Forms 288c and LLP288c
// of a person joined in one document.
#include <gtest/gtest.h>

#include "../pdf/pdf_fixtures.h"
#include "../pdf/run_program.h"
#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/pdf/PDF_PRINTOPTIONS.h"
#include "main/officer_forms/change_efile_rules.h"
#include "main/officer_forms/change_efile_window.h"
#include "main/filing/handover.h"
#include "main/officer_forms/produce_change_forms.h"
#include "officer_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"

namespace {

using namespace tq;
namespace of = tq::officer_forms;
// Title used to open, poll and check for the Form 288c window.
const char* k288cTitle = "E-File Form 288c";

// Person 50 is director 1 of Alpha Ltd and member M2 of Beta LLP, with one outside directorship,
// Gamma Ltd 777. The change values set in SetUp record a change on 1/6/2008 to the other
// directorships, plus a date of birth corrected from 7/3/1965 to 8/3/1965.
class Form288cTest : public OfficerFormsTest {
 protected:
  void SetUp() override {
    OfficerFormsTest::SetUp();
    others = std::make_unique<rt::TableUse>(OTHERDIRECTORSHIPS);
    FIL::EFILE_OD = folder() + "/efile_od.exp";
    addPresenter(1);
    PRE.ADD1 = "1 Firm St";
    ASSERT_EQ(PRESENTERS.put(), 0);
    addCompany(1, "Alpha Ltd", "00000001", 1, "AB12CD");
    COM.EF_TAG_ACCEPTED = 1;
    COM.ADD1 = "1 Office Row";
    COM.ADD2 = "Leeds";
    COM.ADD4 = "LS1 1AA";
    ASSERT_EQ(COMPANY.put(), 0);
    // Beta LLP supplies the second row, the membership, which can never be e-filed.
    addCompany(2, "Beta LLP", "OC000002", 1, "AB12CD");
    COM.TYPECOMPANY = "LLP";
    ASSERT_EQ(COMPANY.put(), 0);
    PERSON.clear();
    PER.PERSONID = 50;
    PER.FORENAMES = "Jo";
    PER.SURNAME = "Bloggs";
    PER.NATIONAILTY = "British";
    PER.BUSINESS_OCCUPATION = "Baker";
    PER.DATE_BIRTH = rt::makeDate(8, 3, 1965);
    PER.ADDRESS1 = "1 Main St";
    PER.ADDRESSTOWN = "Leeds";
    PER.ADDRESSCOUNTRY = "England";
    ASSERT_EQ(PERSON.add(), 0);
    DIRECTORS.clear();
    DIR.DIRECTORID = 1;
    DIR.COMPANYID = 1;
    DIR.PERSONID = 50;
    DIR.DIRECTORFLAG = "Director";
    DIR.DATE_APPOINTED = rt::makeDate(1, 1, 2005);
    ASSERT_EQ(DIRECTORS.add(), 0);
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = "M2";
    MEM.COMPANYID = 2;
    MEM.PERSONID = 50;
    MEM.DATE_ENTERED = rt::makeDate(1, 1, 2005);
    ASSERT_EQ(MEMBERS.add(), 0);
    OTHERDIRECTORSHIPS.clear();
    OTH.PERSONID = 50;
    OTH.COMPANY_NAME = "Gamma Ltd";
    OTH.COMPANY_NUMBER = "777";
    OTH.FROM_DATE = rt::makeDate(1, 1, 2001);
    ASSERT_EQ(OTHERDIRECTORSHIPS.add(), 0);
    // Selects the person whose change rows the window lists.
    GLO::PERSONID = 50;
    DATE_CHANGE = rt::makeDate(1, 6, 2008);
    F288_CHANGE_OTHERDIR = 1;
    F288_CHANGE_OTHER = 1;
    F288_CHANGE_OTHER_TYPE = "Date of Birth";
    F288_CHANGE_OLD_DOB = rt::makeDate(7, 3, 1965);
    F288_CHANGE_NEW_DOB = rt::makeDate(8, 3, 1965);
  }
  // Clears every change global that SetUp set, so later tests start from the defaults.
  void TearDown() override {
    others.reset();
    GLO::PERSONID = 0;
    F288_CHANGE_OTHERDIR = F288_CHANGE_OTHER = 0;
    F288_CHANGE_OTHER_TYPE = "";
    F288_CHANGE_OLD_DOB = F288_CHANGE_NEW_DOB = 0;
    GLO::XMLEFILING = 1;
    OfficerFormsTest::TearDown();
  }
  int open() {
    tq::filing::startWithHandOver(proc::Efile_288c);
    driver().settle();
    return driver().window(k288cTitle);
  }
  // Like the loop in the 288a test, but allows up to 50 rounds before giving up.
  void finish() {
    for (int round = 0; round < 50 && driver().hasWindow(k288cTitle); ++round) {
      rt::net::waitTransfersIdle();
      driver().settle();
      for (auto& m : driver().pendingMessages()) driver().answer(m.text, rt::BUTTON_OK);
    }
  }
  // Reloads director 1 from the table; a DATE_CHANGE_FILED of 0 means no change was marked as
  // filed.
  int32_t changeFiled() {
    DIRECTORS.clear();
    DIR.DIRECTORID = 1;
    EXPECT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
    return DIR.DATE_CHANGE_FILED;
  }
  std::unique_ptr<rt::TableUse> others;
};

TEST_F(Form288cTest, ADirectorIsFiledWithItsOtherDirectorshipsAndTheMemberIsLeftOut) {
  startGateway();
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  int w = open();
  // Two rows: the directorship at Alpha Ltd and the membership at Beta LLP.
  ASSERT_EQ(driver().rows(w, ECH_LIST).size(), 2u);
  EXPECT_EQ(driver().cell(w, ECH_LIST, 2, 6), "* N/A for LLPs *");
  EXPECT_EQ(driver().cell(w, ECH_LIST, 2, 5), "No");
  // The LLP row cannot be e-filed, so a warning question for one such form comes up first;
  // answering Yes lets the director's form go ahead.
  driver().answerInAdvance(of::notEfileableQuestion288c(1, 1), rt::BUTTON_YES);
  driver().press(w, ECH_EFILE);
  finish();
  EXPECT_FALSE(driver().hasWindow(k288cTitle));
  auto shown = driver().shownMessages();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().title, "eFiling 288c");
  EXPECT_EQ(shown.back().text, "1 electronic filing instruction(s) were sent successfully.");
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].form, "288c");
  // "1" is the director id; a member's row would be logged as "M:" followed by the member company
  // id.
  EXPECT_EQ(log[0].directorMember, "1");
  const std::string& body = log[0].body;
  EXPECT_NE(body.find("/v1-0/schema/forms/OfficerChangeDetails-v1-1.xsd"), std::string::npos);
  // The DOB element carries the old date, while the other-change value carries the new one; both
  // are written as year-month-day.
  EXPECT_NE(body.find("<DOB>1965-03-07</DOB>"), std::string::npos) << body;
  EXPECT_NE(body.find("<Item>DOB</Item>"), std::string::npos);
  EXPECT_NE(body.find("<Value>1965-03-08</Value>"), std::string::npos);
  EXPECT_NE(body.find("<OtherDirectorShips>"), std::string::npos);
  // The outside number 777 goes into the body padded to eight digits.
  EXPECT_NE(body.find("<CompanyNumber>00000777</CompanyNumber>"), std::string::npos);
  EXPECT_EQ(changeFiled(), rt::today());
  EXPECT_EQ(NOOTHERDIR, 1);
}

// Deleting membership M2 leaves only the director's row, so the only message shown is the XML
// problem.
TEST_F(Form288cTest, WithXmlEfilingOffNothingIsFiledOrMarked) {
  GLO::XMLEFILING = 0;
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = "M2";
  ASSERT_EQ(MEMBERS.get(MEM.MEMBERCOMPANYIDKEY), 0);
  ASSERT_EQ(MEMBERS.deleteRecord(), 0);
  int w = open();
  driver().answerInAdvance("The Presenter is set to eFile using XML but XML eFiling is disabled.||Nothing has been "
                           "eFiled.",
                           rt::BUTTON_OK);
  driver().press(w, ECH_EFILE);
  finish();
  auto shown = driver().shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "eFiling Problem");
  EXPECT_TRUE(loggedInstructions().empty());
  EXPECT_EQ(changeFiled(), 0);
}

// Each case maps the other-change type to a code: Nationality 1, Occupation 2, Date of Birth 3,
// Other 4. An overridden change, an unset other flag or a blank type gives code 0.
TEST(Form288cRules, TheWorkRowCarriesTheOtherChangeAndTheOldName) {
  tq::filing::HandOver h;
  h.appType = "0";
  h.nationality = "British";
  h.occupation = "Baker";
  tq::filing::ChangeValues c;
  c.dateChange = rt::makeDate(1, 6, 2008);
  c.oldName = "Brown";
  c.otherDirectorships = 1;
  struct Case {
    const char* type;
    uint8_t other;
    bool overridden;
    const char *code, *text;
  } cases[] = {{"Nationality", 1, false, "1", "British"}, {"Occupation", 1, false, "2", "Baker"},
               {"Occupation", 1, true, "0", ""},           {"Date of Birth", 1, false, "3", "08031965"},
               {"Other", 1, false, "4", "Knighted"},       {"Nationality", 0, false, "0", "British"},
               {"", 1, false, "0", ""}};
  // With other set to 0, the code is 0 but the nationality text is still filled in, as the sixth
  // case shows.
  for (const auto& k : cases) {
    c.otherType = k.type;
    c.other = k.other;
    // Date of Birth takes its text from newDob as day, month and year without separators: 8/3/1965
    // becomes "08031965".
    c.otherText = "Knighted";
    c.newDob = rt::makeDate(8, 3, 1965);
    const auto r = of::form288cWorkRow(h, c, "ACC/1", true, k.overridden);
    EXPECT_EQ(r.OTHER_CHANGE.clip(), k.code) << k.type;
    EXPECT_EQ(r.OTHER_CHANGE_TEXT.clip(), k.text) << k.type;
  }
  // With false as the fourth argument, OTHER_DIRECTORSHIPS_CHANGE is "0" even though
  // otherDirectorships is 1.
  const auto r = of::form288cWorkRow(h, c, "ACC/1", false, false);
  EXPECT_EQ(r.FORMREF.clip(), "288c");
  EXPECT_EQ(r.OTHER_DIRECTORSHIPS_CHANGE.clip(), "0");
  EXPECT_EQ(r.PREV_SURNAME.clip(), "Brown");
  EXPECT_EQ(r.DATE_CHANGE.clip(), "01/06/2008");
  // An rfind from position 0 that returns 0 is a starts-with test on the warning text for two
  // forms.
  EXPECT_EQ(of::notEfileableQuestion288c(2, 1).rfind(
                "WARNING - 2 Form(s) 288c/LLP288c cannot be filed electronically.||NB: Forms LLP288c are not available "
                "to be eFiled.||Form(s) 288c for Directors",
                0),
            0u);
}

// Replaces the two per-person print procedures with writers of test PDFs, so that the joining of
// their output can be checked.
class Produce288cTest : public OfficerFormsTest {
 protected:
  void SetUp() override {
    OfficerFormsTest::SetUp();
    GLO::TEMPFOLDER = folder();
    GLO::PERSONID = 50;
  }
  void TearDown() override {
    // Registers do-nothing procedures, so that a writer registered by one test does not run in a
    // later one.
    registerProcedure("PRINT_288C_PERSON", [](const rt::ThreadParameters&) {});
    registerProcedure("LLP288C_PERSON", [](const rt::ThreadParameters&) {});
    GLO::PERSONID = 0;
    OfficerFormsTest::TearDown();
  }
  void driverWrites(const char* procedure, const char* label, int pages) {
    // Writes a PDF only when p1 is "1" and pages is above 0; zero pages stands for a series with
    // nothing to print.
    registerProcedure(procedure, [label, pages](const rt::ThreadParameters& p) {
      if (p.p1 == "1" && pages > 0) tqtest::makePdf(PDF_FILENAME.clip() + ".pdf", label, pages);
    });
  }
  // Runs the procedure on a thread of its own; returns the joined PDF (empty when none).
  std::string run() {
    // The procedure runs on its own thread so that this thread can work the windows it opens;
    // settling lets it reach them.
    int t = rt::start([](const rt::ThreadParameters&) { Produce_288c_PDF(); });
    driver().settle();
    std::string joined;
    // The Report window appears only when something was joined; the file name and subject are read
    // while it is still open.
    const std::string title = "Report: " + PDF_EMAILSUBJECT.clip();
    if (driver().hasWindow(title)) {
      joined = PDF_FILENAME.clip();
      subject = PDF_EMAILSUBJECT.clip();
      driver().press(driver().window(title), PRINTOPTIONS_CLOSE);
    }
    // Answers any message left, such as "Nothing to print.", so the thread can finish and
    // waitThread returns true.
    for (auto& m : driver().pendingMessages()) driver().answer(m.text, rt::BUTTON_OK);
    EXPECT_TRUE(rt::waitThread(t));
    return joined;
  }
  std::string subject;
};

// Two pages of Form 288c plus one of LLP288c make three pages in all, with the company pages
// first.
TEST_F(Produce288cTest, TheCompanyFormsComeBeforeTheLlpForms) {
  driverWrites("PRINT_288C_PERSON", "Form 288c", 2);
  driverWrites("LLP288C_PERSON", "Form LLP288c", 1);
  const std::string joined = run();
  ASSERT_FALSE(joined.empty());
  EXPECT_EQ(subject, "Form 288c & LLP288c");
  EXPECT_EQ(tqtest::runProgram({"qpdf", "--check", joined}).status, 0);
  const std::string info = tqtest::runProgram({"pdfinfo", joined}).output;
  EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           Form 288c & LLP288c"), std::string::npos) << info;
  const std::string text = tqtest::runProgram({"pdftotext", joined, "-"}).output;
  const auto first = text.find("Form 288c page 1"), second = text.find("Form 288c page 2"),
             llp = text.find("Form LLP288c page 1");
  ASSERT_NE(llp, std::string::npos) << text;
  EXPECT_LT(first, second);
  EXPECT_LT(second, llp);
}

TEST_F(Produce288cTest, OneSeriesAloneOrNothingToPrint) {
  // The first run has only LLP pages, so the subject names only that series; the second run has no
  // pages at all, which gives the "Nothing to print." message and an empty result.
  driverWrites("PRINT_288C_PERSON", "Form 288c", 0);
  driverWrites("LLP288C_PERSON", "Form LLP288c", 1);
  EXPECT_FALSE(run().empty());
  EXPECT_EQ(subject, "Form LLP288c");
  // Only the LLP writer is replaced here; PRINT_288C_PERSON still writes no pages.
  driverWrites("LLP288C_PERSON", "Form LLP288c", 0);
  EXPECT_TRUE(run().empty());
  auto shown = driver().shownMessages();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().title, "Form 288c");
  EXPECT_EQ(shown.back().text, "Nothing to print.");
}

}  // namespace
