// A unique key refuses a second record with the same value, but many records
// may leave it blank (a company with no outside identifier), and those records
// still walk in the key's order.
#include <gtest/gtest.h>

#include "data_folder.h"
#include "dictionary/tables/company.h"

namespace {

int addCompany(int id, const char* name, const char* outsideGuid) {
  COMPANY.clear();
  COM.COMPANYID = id;
  COM.NAME = name;
  COM.TQ_GUID = std::string("{G-") + std::to_string(id) + "}";
  COM.GUID_3RDPARTY = outsideGuid;
  return COMPANY.add();
}

TEST(BlankUniqueKey, BlankValuesMayRepeatButOthersStayUnique) {
  TempDataFolder folder;
  rt::TableUse use(COMPANY);
  ASSERT_EQ(addCompany(1, "Alpha Limited", ""), 0) << COMPANY.errorText();
  ASSERT_EQ(addCompany(2, "Beta Limited", ""), 0) << COMPANY.errorText();
  ASSERT_EQ(addCompany(3, "Gamma Limited", "OUT-1"), 0) << COMPANY.errorText();
  EXPECT_NE(addCompany(4, "Delta Limited", "OUT-1"), 0);
  EXPECT_EQ(COMPANY.records(), 3);

  // The blank ones take their place in the key's order, each once.
  std::vector<int> seen;
  COMPANY.set(COM.GUID_3RDPARTYKEY);
  while (COMPANY.next() == 0) seen.push_back(COM.COMPANYID);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

}  // namespace
