// The lists of all directors and all members: the Company List's presenter,
// manager and archive selection, leavers never listed, one heading per name.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_date_criteria.h"
#include "people_fixture.h"
#include "reports/registers/all_lists.h"
#include "reports/registers/company_selection.h"

namespace {

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The search restarts one character after each hit, so overlapping matches count. For example,
  // "aa" is found 3 times in "aaaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class AllListsTest : public PeopleReportsTest {
 protected:
  void SetUp() override {
    PeopleReportsTest::SetUp();
    // The manager refs "jones" and "JONES" differ only in case. ARCHIVE_FLAG 1 and 2 give the two
    // archived companies different values.
    addCompany(1, "ALPHA LTD", [] { COM.PRESENTER_ID = 1, COM.T3 = "jones"; });
    addCompany(2, "BRAVO LTD", [] { COM.PRESENTER_ID = 2, COM.T3 = "JONES"; });
    addCompany(3, "CHARLIE LTD", [] { COM.PRESENTER_ID = 1, COM.T3 = "Smith"; });
    addCompany(4, "DELTA LTD", [] { COM.PRESENTER_ID = 1, COM.ARCHIVE_FLAG = 1; });
    addCompany(5, "ECHO LTD", [] { COM.PRESENTER_ID = 1, COM.ARCHIVE_FLAG = 2; });
    addPersonWith(1, "Mr", "John", "Smith", [] { PER.HONOURS = "OBE"; });
    addPersonWith(2, "", "", "Acme Holdings Ltd");
    for (int32_t c = 1; c <= 5; ++c) addAppointment(c, 1, "Director", day(1, 1, 2020), 0, c);
    addAppointment(10, 2, "Company Secretary", day(1, 1, 2020), 0, 1);
    // The corporate person's only other line is a secretary post at ALPHA, so the name must appear
    // just once.
    addAppointment(11, 2, "Director", day(1, 1, 2020), day(1, 1, 2099), 2);  // a leaving date: never listed
    for (int32_t c = 1; c <= 5; ++c) addMember(c, "F" + std::to_string(c), 1, day(2, 2, 2020), 0, c);
    addMember(10, "F10", 2, day(2, 2, 2020), day(3, 3, 2099), 1);  // ceased: never listed
    GLO::ACTIONFILTERDESCRIPTION_MANAGERPRESENTER = "Presenter One, ALL Managers";
  }
  std::string directors() {
    // filed is cleared first, so filedText holds only this printout.
    filed.clear();
    tq::PRINTALLDIRECTORS();
    return filedText();
  }
};

TEST_F(AllListsTest, DirectorsFollowTheSelection) {
  struct Case {
    const char* what;
    int allPresenters, presenter, allManagers;
    const char* manager;
    int arch;
    std::vector<const char*> listed, left;
  } cases[] = {
      {"everything", 1, 0, 1, "", 0, {"ALPHA LTD", "BRAVO LTD", "CHARLIE LTD"}, {"DELTA LTD", "ECHO LTD"}},
      {"archived shown", 1, 0, 1, "", 1, {"ALPHA LTD", "DELTA LTD"}, {"ECHO LTD"}},
      {"one presenter", 0, 1, 1, "", 0, {"ALPHA LTD", "CHARLIE LTD"}, {"BRAVO LTD"}},
      {"one manager, case ignored", 1, 0, 0, "Jones", 0, {"ALPHA LTD", "BRAVO LTD"}, {"CHARLIE LTD"}},
  };
  for (const Case& c : cases) {
    tq::ALL_PRESENTERS = c.allPresenters;
    tq::PRESENTER_SELECTED_ID = c.presenter;
    tq::ALLMANAGERS = c.allManagers;
    tq::MANAGERREF = c.manager;
    // With ARCH set to 1, DELTA (flag 1) is shown but ECHO (flag 2) stays hidden. With ARCH at 0,
    // both are hidden.
    tq::ARCH = c.arch;
    std::string text = directors();
    ASSERT_FALSE(text.empty()) << c.what;
    for (const char* name : c.listed) EXPECT_NE(text.find(name), std::string::npos) << c.what << ": " << name;
    for (const char* name : c.left) EXPECT_EQ(text.find(name), std::string::npos) << c.what << ": " << name;
    // John Smith holds posts at several companies, but his name with honours heads them only once.
    EXPECT_EQ(count(text, "Mr John Smith OBE"), 1u) << c.what << ": one heading for the person's lines";
    EXPECT_NE(text.find("Presenter One, ALL Managers"), std::string::npos);
  }
}

TEST_F(AllListsTest, LeaversNeverListedAndCorporateNamesAlone) {
  std::string text = directors();
  EXPECT_NE(text.find("Acme Holdings Ltd"), std::string::npos) << "corporate name alone";
  EXPECT_EQ(count(text, "Acme Holdings Ltd"), 1u);
  EXPECT_NE(text.find("Company Secretary"), std::string::npos);
  EXPECT_EQ(text.find("01/01/2099"), std::string::npos) << "an appointment with a leaving date";
  // The long description is the heading, CRLF, the selection text, CRLF.
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "All Directors and Secretaries:\r\nPresenter One, ALL Managers\r\n");
  filed.clear();
  tq::PRINTALLMEMBERS();
  ASSERT_EQ(filed.size(), 1u);
  text = filedText();
  EXPECT_NE(text.find("List of All Members"), std::string::npos);
  EXPECT_NE(text.find("02/02/2020"), std::string::npos);
  EXPECT_EQ(text.find("Acme"), std::string::npos) << "a member who ceased";
  EXPECT_EQ(filed[0].against.company, 0);
}

TEST_F(AllListsTest, TheSelectionIsReadOnceAtTheStart) {
  tq::ALL_PRESENTERS = 0;
  tq::PRESENTER_SELECTED_ID = 2;
  // The selection is taken here, with presenter 2. The later changes to the presenter and the
  // description do not reach it, so the old description is still returned.
  tq::registers::CompanySelection selection;
  tq::PRESENTER_SELECTED_ID = 1;
  GLO::ACTIONFILTERDESCRIPTION_MANAGERPRESENTER = "Presenter One";
  EXPECT_TRUE(selection.shows(2));
  EXPECT_FALSE(selection.shows(1)) << "a change on the Company List meanwhile does not mix in";
  EXPECT_EQ(selection.managerPresenter(), "Presenter One, ALL Managers");
  EXPECT_EQ(selection.longDescription("All Members:"), "All Members:\r\nPresenter One, ALL Managers\r\n");
}

TEST_F(AllListsTest, NoRowNoPdfNoMessage) {
  tq::ALL_PRESENTERS = 0;
  tq::PRESENTER_SELECTED_ID = 99;
  // A selection with no companies produces no text, no filed report and no message.
  EXPECT_TRUE(directors().empty());
  EXPECT_TRUE(filed.empty());
  EXPECT_TRUE(messages().empty());
}

}  // namespace
