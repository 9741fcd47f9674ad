// Importing a person into a proposed officer: the details copied and cut,
// which directorships become other directorships, and the list of persons
// the import is chosen from.
#include <gtest/gtest.h>

#include "dictionary/tables/company.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "dictionary/tables/formation/efodir.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "formations/instructions/person_import.h"
#include "instructions_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/test_driver.h"

namespace {

class PersonImport : public InstructionTest {
 protected:
  // Directorship dates are placed around the fixed date five years before today, to test the
  // cut-off edges.
  const int32_t today = rt::makeDate(17, 12, 2026);
  const int32_t fiveYearsAgo = rt::makeDate(17, 12, 2021);

  // Occupation and nationality are 50 characters long so an import shows them cut, to 35 and 20
  // characters.
  void person(int32_t id, uint8_t exclude) {
    rt::TableUse use(PERSON);
    PERSON.clear();
    PER.PERSONID = id;
    PER.SURNAME = "Smith";
    PER.FORENAMES = "Ann";
    PER.FILEDAS = "Smith Ann";
    PER.UNIQUEREF = "P" + std::to_string(id);
    PER.BUSINESS_OCCUPATION = std::string(50, 'O');
    PER.NATIONAILTY = std::string(50, 'N');
    PER.PAD_1 = "LEE";
    PER.COUNTRYISO = "GB-ENG";
    PER.EXCLUDEFROMOTHERDIRS = exclude;
    ASSERT_EQ(PERSON.add(), 0) << PERSON.errorText();
  }
  // Every directorship belongs to person 1. The company number "N-" plus the name is cut on
  // import: "N-Ended the day after" has 21 characters and is stored as 20.
  void other(const std::string& name, int32_t from, int32_t to) {
    rt::TableUse use(OTHERDIRECTORSHIPS);
    OTHERDIRECTORSHIPS.clear();
    OTH.PERSONID = 1;
    OTH.COMPANY_NAME = name;
    OTH.COMPANY_NUMBER = "N-" + name;
    OTH.FROM_DATE = from;
    OTH.TO_DATE = to;
    ASSERT_EQ(OTHERDIRECTORSHIPS.add(), 0);
  }
  // The company and its appointment share one id. REGNO becomes "0000" plus the id, so 10 gives
  // "000010".
  void appointment(int32_t id, const std::string& company, const std::string& kind, uint8_t archived) {
    {
      rt::TableUse use(COMPANY);
      COMPANY.clear();
      COM.COMPANYID = id;
      COM.NAME = company;
      COM.REGNO = "0000" + std::to_string(id);
      COM.TQ_GUID = "G" + std::to_string(id);
      COM.ARCHIVE_FLAG = archived;
      ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
    }
    rt::TableUse use(DIRECTORS);
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    DIR.COMPANYID = id;
    DIR.PERSONID = 1;
    DIR.DIRECTORFLAG = kind;
    DIR.UNIQUEREF = "D" + std::to_string(id);
    DIR.DATE_APPOINTED = rt::makeDate(1, 1, 2020);
    ASSERT_EQ(DIRECTORS.add(), 0) << DIRECTORS.errorText();
  }
  std::vector<std::string> stored(int32_t directorId) {
    std::vector<std::string> out;
    rt::TableUse use(EFODIR);
    EFODIR.clear();
    EFODIR.DIRECTORID = directorId;
    // setAt positions at the director's key, and the loop stops at the first record for another
    // director or at the end. Each entry is NAME and COMPANYNO, clipped.
    int rc = EFODIR.setAt(EFODIR.IDKEY);
    while (rc == 0 && (rc = EFODIR.next()) == 0 && EFODIR.DIRECTORID == directorId)
      out.push_back(EFODIR.NAME.clip() + "/" + EFODIR.COMPANYNO.clip());
    return out;
  }
  // importPerson takes the person from the PER buffer, so the person is loaded by id first. The
  // error text is dropped.
  bool import(int32_t personId, int32_t directorId) {
    rt::TableUse use(PERSON);
    PERSON.clear();
    PER.PERSONID = personId;
    EXPECT_EQ(PERSON.get(PER.BYPERSONID), 0);
    std::string error;
    return tq::ef::importPerson(directorId, today, error);
  }
};

// A directorship that ended exactly five years ago is dropped, but one ending a day later is kept.
// One starting tomorrow is dropped and the open one is kept. The archived company and the
// secretary appointment are dropped. PAD_2 and OD[0] are cleared, while DIRECTORFLAG stays as set.
TEST_F(PersonImport, DetailsAndRecentDirectorshipsAreTaken) {
  person(1, 0);
  other("Ended five years ago", rt::makeDate(1, 1, 2000), fiveYearsAgo);
  other("Ended the day after", rt::makeDate(1, 1, 2000), fiveYearsAgo + 1);
  other("Starts tomorrow", today + 1, 0);
  other("Open", rt::makeDate(1, 1, 2010), 0);
  appointment(10, "Live Co", "Director", 0);
  appointment(11, "Archived Co", "Director", 1);
  appointment(12, "Secretary Co", "Company Secretary", 0);
  EFDIRECTORS.clear();
  EFD.PAD_2 = "XYZ";
  EFD.OD[0] = "Old";
  EFD.DIRECTORFLAG = 1;
  ASSERT_TRUE(import(1, 5));
  EXPECT_EQ(EFD.SURNAME.str(), "Smith");
  EXPECT_EQ(EFD.BUSINESS_OCCUPATION.str(), std::string(35, 'O'));
  EXPECT_EQ(EFD.NATIONAILTY.str(), std::string(20, 'N'));
  EXPECT_EQ(EFD.PAD_1.str(), "LEE");
  EXPECT_EQ(EFD.PAD_2.str(), "");
  EXPECT_EQ(EFD.OD[0].str(), "");
  EXPECT_EQ(EFD.DIRECTORFLAG, 1) << "roles are left alone";
  EXPECT_EQ(stored(5), (std::vector<std::string>{"Ended the day after/N-Ended the day afte", "Open/N-Open",
                                                  "Live Co/000010"}));
  // A second import must replace the stored directorships rather than add to them, leaving 3, not
  // 6.
  ASSERT_TRUE(import(1, 5));
  EXPECT_EQ(stored(5).size(), 3u) << "a second import replaces the first";
}

TEST_F(PersonImport, APersonExcludedFromOtherDirectorshipsBringsNone) {
  person(2, 1);
  other("Open", rt::makeDate(1, 1, 2010), 0);
  ASSERT_TRUE(import(2, 6));
  EXPECT_EQ(EFD.SURNAME.str(), "Smith");
  EXPECT_TRUE(stored(6).empty());
}

// "Select Person" over forty persons: a page of them in the order of the name
// they are filed as; a click on "Town" orders by town and a second click
// reverses it; typing finds a person in that order; "Select" imports the
// highlighted person.
TEST_F(PersonImport, SelectPersonReadsAPageInTheOrderOfTheClickedHeading) {
  // Town is 100 minus the id, so town order reverses id order: Person01 lives in Town99 and
  // Person40 in Town60.
  for (int i = 1; i <= 40; ++i) {
    rt::TableUse use(PERSON);
    PERSON.clear();
    PER.PERSONID = i;
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    PER.SURNAME = "Person" + n;
    PER.FILEDAS = "Person" + n;
    PER.ADDRESSTOWN = "Town" + std::to_string(100 - i);
    PER.UNIQUEREF = "P" + n;
    ASSERT_EQ(PERSON.add(), 0) << PERSON.errorText();
  }
  rt::ui::TestDriver d;
  std::string imported;
  // The selection runs on its own thread, and EFD.SURNAME afterwards shows whom it imported.
  const int thread = rt::start([&](const rt::ThreadParameters&) {
    EFDIRECTORS.clear();
    tq::ef::SelectPersonToImport(9);
    imported = EFD.SURNAME.str();
  });
  d.settle();
  const int w = d.window("Select Person");
  const size_t page = d.rows(w, tq::ef::SP_LIST).size();
  EXPECT_GT(page, 0u);
  EXPECT_LT(page, 40u);
  // Rows and columns are counted from 1. Column 7 is Town.
  EXPECT_EQ(d.cell(w, tq::ef::SP_LIST, 1, 1), "Person01");
  EXPECT_EQ(d.heading(w, tq::ef::SP_LIST, 1), "\xC2\xBBSurname");
  d.clickHeading(w, tq::ef::SP_LIST, 7);
  EXPECT_EQ(d.heading(w, tq::ef::SP_LIST, 7), "\xC2\xBBTown");
  EXPECT_EQ(d.heading(w, tq::ef::SP_LIST, 1), "Surname");
  // After ordering by town ascending, the highlighted Person01 (Town99) stays highlighted, now
  // after Person02 (Town98).
  int row = d.selectedRow(w, tq::ef::SP_LIST);  // the highlighted person kept
  ASSERT_GT(row, 1);
  EXPECT_EQ(d.cell(w, tq::ef::SP_LIST, row, 7), "Town99");
  EXPECT_EQ(d.cell(w, tq::ef::SP_LIST, row - 1, 7), "Town98");
  d.clickHeading(w, tq::ef::SP_LIST, 7);
  EXPECT_EQ(d.heading(w, tq::ef::SP_LIST, 7), "\xC2\xABTown");
  EXPECT_EQ(d.cell(w, tq::ef::SP_LIST, 1, 7), "Town99");
  d.clickHeading(w, tq::ef::SP_LIST, 2);  // "Forenames" orders nothing
  EXPECT_EQ(d.cell(w, tq::ef::SP_LIST, 1, 7), "Town99");
  // In descending town order, "town7" finds Town79 regardless of case. Town79 belongs to Person21,
  // since 100 minus 21 is 79.
  for (char c : std::string("town7"))
    d.postEvent(w, {rt::EVENT_ALERTKEY, w, tq::ef::SP_LIST, rt::ui::keyOfCharacter(char32_t(c)), std::string(1, c)});
  row = d.selectedRow(w, tq::ef::SP_LIST);
  ASSERT_GT(row, 0);
  EXPECT_EQ(d.cell(w, tq::ef::SP_LIST, row, 7), "Town79") << "the first at or after it, descending";
  // Select imports the highlighted row and ends the thread, so waitThread returns and the surname
  // can be read.
  d.press(w, tq::ef::SP_SELECT);
  ASSERT_TRUE(rt::waitThread(thread));
  EXPECT_EQ(imported, "Person21");
}

}  // namespace
