// Form 288c: the reason for the change, the schedule of other directorships,
// the secretary's form with nothing to print (no PDF, no event row), and the
// forms of one person across its companies.
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/queues/add_event_q.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "old_forms_fixture.h"
#include "reports/engine/report_frame.h"
#include "reports/forms_pre2009/change_rules.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;
namespace p = tq::forms_pre2009;

namespace {

// The company number may be blank. TO_DATE is not set, so it keeps whatever clear() leaves.
void addOutside(const std::string& name, const std::string& number) {
  rt::TableUse use(OTHERDIRECTORSHIPS);
  OTHERDIRECTORSHIPS.clear();
  OTH.PERSONID = 20;
  OTH.COMPANY_NAME = name;
  OTH.COMPANY_NUMBER = number;
  OTH.FROM_DATE = date(1, 1, 2010);
  ASSERT_EQ(OTHERDIRECTORSHIPS.add(), 0);
}

class ChangeFormsTest : public OldFormsTest {
 protected:
  // All four change flags start at 0, so each test sets only the ones it exercises. The old title
  // and names match the current officer, and the appointment type starts blank.
  void SetUp() override {
    OldFormsTest::SetUp();
    tq::setReportClock([] { return date(17, 12, 2026); });
    tq::COID = "1";
    tq::USERLOGNAME = "";
    GLO::PRINTORPDF = "printed";
    tq::F288_CHANGE_NAME = tq::F288_CHANGE_ADDRESS = tq::F288_CHANGE_OTHERDIR = tq::F288_CHANGE_OTHER = 0;
    tq::DATE_CHANGE = date(5, 3, 2012);
    tq::OLD_TITLE = "Mr";
    tq::OLD_FORENAME = "John";
    tq::OLD_NAME = "Smith";
    EFILE.APPOINTMENT_TYPE = "";
  }
  void TearDown() override {
    tq::setReportClock({});
    // The change flags are globals, so they are cleared again here before the base teardown.
    tq::F288_CHANGE_NAME = tq::F288_CHANGE_ADDRESS = tq::F288_CHANGE_OTHERDIR = tq::F288_CHANGE_OTHER = 0;
    OldFormsTest::TearDown();
  }
};

TEST_F(ChangeFormsTest, OtherDirectorshipsOfADirectorGoOnTheSchedule) {
  addOutside("Gamma plc", "ab123");
  addOutside("Delta Ltd", "");
  addOutside("Epsilon Ltd", "SC99");
  tq::F288_CHANGE_OTHERDIR = 1;
  tq::DIRID = 10;
  f::FormOutcome out = tq::PRINT_288C_FORM();
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(tq::OTHER_CHANGE.clip(), "Change of Other Directorships");
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].ids.directorId, 10);
  // Two pages: the 288c and the schedule of the three outside directorships.
  EXPECT_EQ(pdfPages(handed[0].pdf), 2);
  const std::string text = lastText();
  for (const char* s : {"288c", "3 other directorships - see schedule",
                        "Form 288c - ACME WIDGETS LIMITED - Other Directorships of Mr John Smith",
                        "Gamma plc (Company Registration No. AB123)", "Delta Ltd", "Epsilon Ltd (Company Registration No. SC99)"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_EQ(events(), 1);
  // Not flagged as changed: no schedule and no count, though they are counted.
  tq::F288_CHANGE_OTHERDIR = 0;
  tq::F288_CHANGE_OTHER = 1;
  tq::F288_CHANGE_OTHER_TYPE = "Nationality";
  // The second print reuses the same officer with "NO INPUT". NO_OTHER_DIR is still counted as 3,
  // but with the directorships flag off the form has one page and no schedule line.
  out = tq::PRINT_288C_FORM("NO INPUT");
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(tq::OTHER_CHANGE.clip(), "Change Nationality to British");
  EXPECT_EQ(tq::NO_OTHER_DIR, 3);
  EXPECT_EQ(pdfPages(out.pdf), 1);
  EXPECT_EQ(pdfText(out.pdf).find("see schedule"), std::string::npos);
}

TEST_F(ChangeFormsTest, SecretarysOtherDirectorshipsLeaveNothingToPrint) {
  tq::F288_CHANGE_OTHERDIR = 1;
  tq::DIRID = 11;
  EFILE.APPOINTMENT_TYPE = "1";
  // A secretary whose only change is other directorships has nothing to report. The call cancels
  // with an information message, and no file, handover or event row is produced.
  f::FormOutcome out = tq::PRINT_288C_FORM();
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_FALSE(fs::exists(out.pdf));
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(events(), 0);
  EXPECT_EQ(messages(), std::vector<std::string>{"Form 288c: Nothing to print.||This may be because you requested a "
                                                 "288c for a Change of Other Directorships for a Secretary."});
  EXPECT_EQ(rt::headless::shownMessages().back().icon, rt::Icon::Information);
}

TEST_F(ChangeFormsTest, OneFormPerCompanyForAPerson) {
  tq::F288_CHANGE_ADDRESS = 1;
  tq::NEW_ADD1_2 = "5 New Road";
  tq::NEW_ADD3 = "Bath";
  tq::REASON = "Change of Address";
  // GLO::PERSONID chooses whose offices are walked; DIRID is not set for this call.
  GLO::PERSONID = 20;
  {
    // An office that ended before the date of change.
    rt::TableUse c(COMPANY), d(DIRECTORS);
    COMPANY.clear();
    COM.COMPANYID = 60;
    COM.NAME = "OLD CO LTD";
    COM.REGNO = "06000000";
    COM.TQ_GUID = "G60";
    COM.GUID_3RDPARTY = "X60";
    ASSERT_EQ(COMPANY.add(), 0);
    DIRECTORS.clear();
    DIR.DIRECTORID = 70;
    DIR.COMPANYID = 60;
    DIR.PERSONID = 20;
    DIR.DIRECTORFLAG = "Director";
    DIR.DATE_APPOINTED = date(1, 1, 2001);
    DIR.DATE_LEFT = date(1, 1, 2002);
    ASSERT_EQ(DIRECTORS.add(), 0);
  }
  // Director and secretary of ACME WIDGETS LIMITED (appointed 4/10/2009): one form.
  f::FormOutcome out = tq::PRINT_288C_PERSON();
  ASSERT_EQ(out.response, f::COMPLETED);
  ASSERT_EQ(handed.size(), 1u);
  // The handover carries the person but a company id of 0. Although the person holds two offices
  // at ACME, only one form is expected.
  EXPECT_EQ(handed[0].ids.companyId, 0);
  EXPECT_EQ(handed[0].ids.personId, 20);
  EXPECT_EQ(pdfPages(handed[0].pdf), 1);
  // The event goes to ADDEVENTQ instead of the EVENTS table, hence one queued record and no event
  // row.
  EXPECT_EQ(tq::ADDEVENTQ.records(), 1u);
  EXPECT_EQ(events(), 0);
  EXPECT_EQ(lastText().find("OLD CO LTD"), std::string::npos);
  // Before the appointments: nothing, with the longer message.
  tq::DATE_CHANGE = date(1, 1, 2009);
  out = tq::PRINT_288C_PERSON();
  EXPECT_EQ(out.response, f::CANCELLED);
  ASSERT_EQ(messages().size(), 1u);
  // rfind with a start position of 0 only matches at the beginning, so this checks the message's
  // prefix.
  EXPECT_EQ(messages()[0].rfind("Form 288c: Nothing to print.||This may be because you requested a 288c for Change of "
                                "Occupation",
                                0),
            0u);
  // Mode "1": silent.
  rt::headless::clearMessages();
  tq::PDF_FILENAME = root() + "/temp/288c_part";
  // In mode "1" the call shows no message and leaves no file at PDF_FILENAME plus ".pdf".
  out = tq::PRINT_288C_PERSON("1");
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(fs::exists(root() + "/temp/288c_part.pdf"));
}

TEST(ChangeRules, Reason) {
  struct Case {
    const char* what;
    p::Change288c change;
    bool secretary;
    const char* reason;
  } cases[] = {
      {"name and address", {.name = true, .address = true}, false, "Change of Name, Address"},
      {"address and directorships", {.address = true, .otherDirs = true}, false,
       "Change of Address, Other Directorships"},
      {"secretary's directorships", {.otherDirs = true}, true, ""},
      {"nationality", {.other = true, .otherType = "Nationality"}, false, "Change Nationality to British"},
      {"secretary's nationality", {.other = true, .otherType = "Nationality"}, true, ""},
      {"name and date of birth", {.name = true, .other = true, .otherType = "Date of Birth", .newDob = 0}, false,
       "Change of Name, Date of Birth to "},
      {"other", {.other = true, .otherType = "Other", .otherText = "Honours"}, true, "Change Other: Honours"},
      {"occupation", {.other = true, .otherType = "Occupation"}, false, "Change Occupation to Engineer"},
  };
  // Every case uses the same officer, British and an Engineer, so only the change and the
  // secretary flag vary. The expected reasons show changes joined with ", " after "Change of ". A
  // secretary's directorship and nationality changes give an empty reason, while "Other" keeps its
  // text even for a secretary.
  for (const Case& c : cases) {
    p::Officer288c o{.secretary = c.secretary, .nationality = "British", .occupation = "Engineer"};
    EXPECT_EQ(p::reason288c(c.change, o), c.reason) << c.what;
  }
  p::Change288c longOne{.other = true, .otherType = "Other", .otherText = std::string(120, 'x')};
  // A 120-character "Other" text is cut so that the whole reason, prefix included, is 100
  // characters.
  EXPECT_EQ(p::reason288c(longOne, {}).size(), 100u);
  // 12 gives the plural with "schedule", and 1 gives the singular with "continuation sheet" when
  // the third argument is false. A false second argument gives "" whatever the count.
  EXPECT_EQ(p::otherDirectorshipsText(12, true, true), "12 other directorships - see schedule");
  EXPECT_EQ(p::otherDirectorshipsText(1, true, false), "1 other directorship - see continuation sheet");
  EXPECT_EQ(p::otherDirectorshipsText(3, false, true), "");
}

}  // namespace
