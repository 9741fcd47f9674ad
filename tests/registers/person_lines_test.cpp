// The name and address lines of the lists, labels and envelope sheets.
#include <gtest/gtest.h>

#include <vector>

#include "reports/registers/person_lines.h"

namespace {

using namespace tq::registers;

// Each row gives one name and the expected output of each of four line builders. The initials line
// never carries honours, and multiple forenames shrink to the first initial ("Mary Jane" gives
// "M").
TEST(PersonLines, NameLinesOfListsLabelsAndSheets) {
  struct Case {
    const char *title, *forenames, *surname, *honours;
    const char *composed, *memberLabel, *initials, *joined;
  } cases[] = {
      {"Mr", "John", "Smith", "OBE", "Mr John Smith OBE", "Mr J Smith OBE", "Mr J Smith", "Mr John Smith OBE"},
      {"", "John", "Smith", "", "John Smith", "J Smith", "J Smith", "John Smith"},
      {"", "", "Acme Holdings Ltd", "", "Acme Holdings Ltd", "Acme Holdings Ltd", "Acme Holdings Ltd",
       "Acme Holdings Ltd"},
      {"Dr", "Mary Jane", "Brown", "", "Dr Mary Jane Brown", "Dr M Brown", "Dr M Brown", "Dr Mary Jane Brown"},
      {"Mr", "", "Smith", "", "Mr Smith", "Mr Smith", "Mr   Smith", "Mr  Smith"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(composedName(c.title, c.forenames, c.surname, c.honours), c.composed) << c.surname;
    EXPECT_EQ(memberLabelNameLine(c.title, c.forenames, c.surname, c.honours), c.memberLabel) << c.surname;
    EXPECT_EQ(initialNameLine(c.title, c.forenames, c.surname), c.initials) << c.surname << ": no honours";
    EXPECT_EQ(joinedName(c.title, c.forenames, c.surname, c.honours), c.joined) << c.surname;
  }
  // Names longer than 200 characters are truncated: 250 X's give 200.
  EXPECT_EQ(composedName("", "", std::string(250, 'X'), "").size(), 200u) << "cut at 200 characters";
}

// jointHolderLine prefixes "& " and uses initials. Leading spaces are trimmed before the initial
// is taken ("  Anne" gives "A"), and all-blank parts give an empty line, so no lone "&" is
// printed.
TEST(PersonLines, JointHolderLine) {
  struct Case {
    const char *title, *forenames, *surname, *line;
  } cases[] = {
      {"Mrs", "Anne", "Smith", "& Mrs A Smith"},
      {"", "Anne", "Smith", "& A Smith"},
      {"", "", "Smith", "& Smith"},
      {"", "  Anne", "  Smith", "& A Smith"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(jointHolderLine(c.title, c.forenames, c.surname), c.line) << c.line;
}

TEST(PersonLines, AddressLinesSkipBlanksAndEndWithTheCountry) {
  // Blank address parts are skipped and the rest are joined by CRLF. With a country, the block
  // ends on the country with no CRLF; without one, it ends with a CRLF after the postcode.
  EXPECT_EQ(addressLines("1 High St", "", "", "Leeds", "", "LS1 1AA", "France"), "1 High St\r\nLeeds\r\nLS1 1AA\r\nFrance");
  EXPECT_EQ(addressLines("1 High St", "", "", "", "", "LS1 1AA", ""), "1 High St\r\nLS1 1AA\r\n");
  EXPECT_EQ(addressBlock("Mr J Smith OBE", "& Mrs A Smith", "1 High St\r\n"), "Mr J Smith OBE\r\n& Mrs A Smith\r\n1 High St\r\n");
  // addressBlock is cut to 400 characters, here from a 500-character address.
  EXPECT_EQ(addressBlock("J Smith", "", std::string(500, 'a')).size(), 400u);
}

TEST(PersonLines, DirectorAndSecretaryTicks) {
  struct Case {
    std::vector<const char*> roles;
    bool director, secretary;
  } cases[] = {
      {{}, false, false},
      {{"Director"}, true, false},
      {{"Company Secretary"}, false, true},
      {{"Corporate Secretary", "Director "}, true, true},
      {{"LLP Member"}, false, true},
  };
  // addRole accumulates into one RoleTicks across all of a person's roles. Trailing spaces
  // ("Director ") are ignored, both secretary titles and "LLP Member" set the secretary tick, and
  // no roles leave both ticks false.
  for (const Case& c : cases) {
    RoleTicks t;
    for (const char* role : c.roles) addRole(t, role);
    EXPECT_EQ(t.director, c.director) << ::testing::PrintToString(c.roles);
    EXPECT_EQ(t.secretary, c.secretary) << ::testing::PrintToString(c.roles);
  }
}

}  // namespace
