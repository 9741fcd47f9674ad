// The register of directors and secretaries: who is in the period, other
// directorships of the last five years with their note, the workstation's
// SORT file, and the page footers.
#include <gtest/gtest.h>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "registers_fixture.h"
#include "reports/registers/reg_directors.h"
#include "reports/registers/reg_directors_rules.h"
#include "runtime/storage/open_protocol.h"

namespace {

// FILEDAS is built from the appointment id here, so each appointment has its own filed-as name.
void addOfficer(int32_t id, int32_t person, const std::string& role, int32_t appointed, int32_t left,
                int32_t company = kCompany) {
  rt::TableUse use(DIRECTORS);
  DIRECTORS.clear();
  DIR.DIRECTORID = id;
  DIR.COMPANYID = company;
  DIR.PERSONID = person;
  DIR.DIRECTORFLAG = role;
  DIR.FILEDAS = "Officer " + std::to_string(id);
  DIR.DATE_APPOINTED = appointed;
  DIR.DATE_LEFT = left;
  ASSERT_EQ(DIRECTORS.add(), 0) << DIRECTORS.errorText();
}

void addOutside(int32_t person, const std::string& name, int32_t from, int32_t to) {
  rt::TableUse use(OTHERDIRECTORSHIPS);
  OTHERDIRECTORSHIPS.clear();
  OTH.PERSONID = person;
  OTH.COMPANY_NAME = name;
  OTH.FROM_DATE = from;
  OTH.TO_DATE = to;
  ASSERT_EQ(OTHERDIRECTORSHIPS.add(), 0);
}

// officerInPeriod takes the appointed date, the left date, the period and the all-dates switch.
// Leaving on FROM_DATE falls outside the period and leaving a day later falls inside. A zero left
// date means still in office, appointment on TO_DATE counts, and a day after does not.
TEST(OfficerRules, PeriodCutoffAndNotes) {
  using namespace tq::registers;
  const int32_t from = 1000, to = 2000;
  EXPECT_FALSE(officerInPeriod(500, from, from, to, false)) << "left on the from date";
  EXPECT_TRUE(officerInPeriod(500, from + 1, from, to, false));
  EXPECT_TRUE(officerInPeriod(to, 0, from, to, false)) << "appointed on the to date";
  EXPECT_FALSE(officerInPeriod(to + 1, 0, from, to, false));
  EXPECT_TRUE(officerInPeriod(to + 1, 10, from, to, true)) << "FLAG 1: everyone";
  // Role names are compared without trailing spaces.
  EXPECT_TRUE(isDirectorRole("Director   "));
  EXPECT_FALSE(isDirectorRole("Company Secretary"));
  EXPECT_EQ(natureOfAppointment("Director ", true), "First Director");
  const int32_t today = RegistersTest::day(17, 12, 2026);
  // The other-directorships cutoff is five years before today: 17/12/2026 gives 17/12/2021. Ending
  // on the cutoff excludes a directorship, ending a day later keeps it, and 29/2/2028 rolls to
  // 1/3/2023.
  EXPECT_EQ(otherDirectorshipsCutoff(today), RegistersTest::day(17, 12, 2021));
  EXPECT_FALSE(otherDirectorshipListed(100, RegistersTest::day(17, 12, 2021), today)) << "ended exactly five years ago";
  EXPECT_TRUE(otherDirectorshipListed(100, RegistersTest::day(18, 12, 2021), today));
  EXPECT_FALSE(otherDirectorshipListed(today + 1, 0, today)) << "starts after today";
  EXPECT_EQ(otherDirectorshipsCutoff(RegistersTest::day(29, 2, 2028)), RegistersTest::day(1, 3, 2023));
  // The cases pin each note: the secretaries' note, the not-printed note, the "*" line for
  // directorships held within the program, an empty note, and the no-other-directorships line.
  EXPECT_EQ(noteText(otherDirsNote(false, false, 3, true)), "*** Not applicable for Company Secretaries ***");
  EXPECT_EQ(noteText(otherDirsNote(true, true, 0, false)), "*** Not printed ***");
  EXPECT_EQ(noteText(otherDirsNote(true, false, 2, true)), "* Administered within this program");
  EXPECT_EQ(noteText(otherDirsNote(true, false, 2, false)), "");
  EXPECT_EQ(noteText(otherDirsNote(true, false, 0, false)), "*** No other directorships ***");
}

// FIL::SORT is pointed into the test's own root, so the register's SORT file is written there.
// Company 20's long CORRESPADDRESS is what the register prints for it, and company 21 is archived.
class RegDirectorsTest : public RegistersTest {
 protected:
  void SetUp() override {
    RegistersTest::SetUp();
    FIL::SORT = root() + "/temp/sort.tps";
    addCompany(kCompany, "FIXTURE HOLDINGS LIMITED");
    addCompany(20, "SISTER CO LTD", [] { COM.CORRESPADDRESS = "SISTER COMPANY WITH A VERY LONG NAME LIMITED"; });
    addCompany(21, "HIDDEN CO LTD", [] { COM.ARCHIVE_FLAG = 1; });
    addPerson(1, "Mr", "Adam", "Ash");
    addPerson(2, "Ms", "Beth", "Birch");
    addPerson(3, "Dr", "Carl", "Cedar");
    addPerson(4, "Mr", "Dan", "Dogwood");
  }
  // Returns an empty string when no register PDF part was written, so the caller can check for a
  // skipped print.
  std::string run(uint8_t residential = 0) {
    tq::PRINTREGDIRECTORS(residential);
    return partExists("Print_register_directors.pdf") ? pdfText(partFile("Print_register_directors.pdf"))
                                                      : std::string();
  }
};

TEST_F(RegDirectorsTest, PeriodOtherDirectorshipsAndFooters) {
  addOfficer(1, 1, "Director", day(1, 1, 2015), 0);                       // in office
  addOfficer(2, 2, "Company Secretary", day(1, 1, 2015), day(1, 1, 2020));  // left on FROM_DATE
  addOfficer(3, 3, "Director", day(31, 12, 2020), 0);                     // appointed on TO_DATE
  addOfficer(4, 4, "Director", day(1, 1, 2021), 0);                       // a day outside
  addOfficer(5, 1, "Director", day(1, 1, 2018), 0, 20);                   // Ash elsewhere, in the system
  addOfficer(6, 1, "Director", day(1, 1, 2018), 0, 21);                   // archived company
  addOfficer(7, 1, "Director", day(1, 1, 2027), 0, 20);                   // appointed after today
  // Against the 17/12/2021 cutoff, Cedar's first outside directorship ended a day after it and
  // must be listed; the second ended on it and must not.
  addOutside(3, "OUTSIDE ENDED LATELY LTD", day(1, 1, 2010), day(18, 12, 2021));
  addOutside(3, "OUTSIDE ENDED LONG AGO LTD", day(1, 1, 2010), day(17, 12, 2021));
  // FLAG 0 limits officers to the period: Ash stays in, Birch (left on FROM_DATE) is out, Cedar
  // (appointed on TO_DATE) is in, and Dogwood is out.
  tq::FLAG = 0;
  std::string text = run();
  EXPECT_EQ(tq::GLOBALRESPONSE, 1);
  EXPECT_NE(text.find("Ash"), std::string::npos) << text;
  EXPECT_EQ(text.find("Birch"), std::string::npos);
  EXPECT_NE(text.find("Cedar"), std::string::npos);
  EXPECT_EQ(text.find("Dogwood"), std::string::npos);
  // Company 20 prints under its CORRESPADDRESS text, not its name, and the archived company 21 is
  // hidden.
  EXPECT_NE(text.find("SISTER COMPANY WITH A VERY LONG NAME LIMITED"), std::string::npos);
  EXPECT_EQ(text.find("HIDDEN CO"), std::string::npos);
  EXPECT_NE(text.find("* Administered within this program"), std::string::npos);
  EXPECT_NE(text.find("OUTSIDE ENDED LATELY LTD"), std::string::npos);
  EXPECT_EQ(text.find("OUTSIDE ENDED LONG AGO LTD"), std::string::npos);
  EXPECT_NE(text.find("Register of Directors & Secretaries"), std::string::npos);
  EXPECT_NE(text.find("4.1"), std::string::npos);
  // Page numbers run 4.1, 4.2… in section 4, with one page for each appointment.
  EXPECT_NE(text.find("4.2"), std::string::npos) << "one page per appointment";

  tq::FLAG = 1;  // everyone, whatever the dates
  text = run();
  EXPECT_NE(text.find("Birch"), std::string::npos);
  EXPECT_NE(text.find("Dogwood"), std::string::npos);
  EXPECT_NE(text.find("*** Not applicable for Company Secretaries ***"), std::string::npos);
  EXPECT_NE(text.find("COMPANY SECRETARIES"), std::string::npos);
  // With everyone included, Dogwood's only directorship is in this company, so his note says he
  // has no other directorships.
  EXPECT_NE(text.find("*** No other directorships ***"), std::string::npos) << "Dogwood";

  // OMITOTHERDIRS is cleared straight after the run, so the following runs list other
  // directorships again.
  GLO::OMITOTHERDIRS = 1;
  text = run();
  GLO::OMITOTHERDIRS = 0;
  EXPECT_NE(text.find("*** Not printed ***"), std::string::npos);
  EXPECT_EQ(text.find("SISTER COMPANY"), std::string::npos);

  // With REGISTER_PRINT_4 at 0, no register PDF is written, yet GLOBALRESPONSE is still 1.
  tq::REGISTER_PRINT_4 = 0;
  EXPECT_EQ(run(), "");
  EXPECT_EQ(tq::GLOBALRESPONSE, 1);
}

}  // namespace
