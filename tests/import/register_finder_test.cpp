// The loader's finder against the register answers as FINDCOMPANY does, for
// outside identifiers, names, long names and their numbers.
#include "import/register_finder.h"

#include <gtest/gtest.h>

#include "../rules/rules_fixture.h"
#include "dictionary/tables/company.h"
#include "functions/identifiers/FINDCOMPANY.h"

namespace {

class RegisterFinder : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    hold({&COMPANY, &ALIAS_COMPANY});
  }
  static void add(int32_t id, const char* name, const char* longName, const char* regno, const char* guid = "",
                  uint8_t noSyncIn = 0) {
    COMPANY.clear();
    COM.COMPANYID = id;
    COM.NAME = name;
    COM.CORRESPADDRESS = longName;
    COM.REGNO = regno;
    COM.GUID_3RDPARTY = guid;
    COM.NOSYNCIN = noSyncIn;
    ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
  }
};

TEST_F(RegisterFinder, AnswersAsTheWalkOfTheRegisterDoes) {
  add(1, "Alpha Ltd", "Alpha Holdings of Leeds", "00012345");
  add(2, "Beta Ltd", "", "SC100", "G-BETA", 1);
  add(3, "Alpha Two Ltd", "Alpha Holdings of Leeds", "777");
  add(4, "Alpha Three Ltd", "ALPHA HOLDINGS OF LEEDS", "777", "", 1);  // the last of two with that name and number
  add(5, "Gamma Ltd", "Gamma Group", "");
  struct Case {
    const char *name, *longName, *regno, *guid;
  } cases[] = {
      {"Alpha Ltd", "", "12345", ""},                          // by name, the number written otherwise
      {"Alpha Ltd", "", "999", ""},                            // the name's number differs
      {"", "alpha holdings of leeds  ", "12345", ""},          // by long name, any capitals
      {"", "Alpha Holdings of Leeds", "777", ""},              // two such companies: the later one
      {"Alpha Ltd", "Alpha Holdings of Leeds", "777", ""},     // the long name wins over the name
      {"Alpha Ltd", "Alpha Holdings of Leeds", "12345", ""},
      {"Alpha Ltd", "Alpha Holdings of Leeds", "555", ""},     // neither number matches
      {"", "Gamma Group", "", ""},                             // blank numbers match
      {"", "Gamma Group", "1", ""},
      {"Nobody Ltd", "Nobody Group", "1", "G-BETA"},           // by outside identifier only
      {"Beta Ltd", "", "sc100", ""},
      {"", "", "", ""},
  };
  const imp::CompanyFinder find = imp::registerFinder();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + c.longName + " / " + c.regno + " / " + c.guid);
    uint8_t noSyncIn = 0;
    const int32_t walked = tq::FINDCOMPANY(c.name, c.longName, c.regno, c.guid, noSyncIn);
    const imp::CompanyMatch match = find(c.name, c.longName, c.regno, c.guid);
    EXPECT_EQ(match.companyId, walked);
    EXPECT_EQ(match.noSyncIn, noSyncIn);
  }
  // Spot checks, so that the two cannot agree on a wrong answer.
  EXPECT_EQ(find("", "Alpha Holdings of Leeds", "777", "").companyId, 4);
  EXPECT_EQ(find("Alpha Ltd", "Alpha Holdings of Leeds", "555", "").companyId, 0);
  EXPECT_EQ(find("Nobody Ltd", "", "", "G-BETA").noSyncIn, 1);
}

}  // namespace
