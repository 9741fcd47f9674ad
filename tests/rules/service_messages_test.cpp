// The count of service messages this workstation still has to read.
#include <gtest/gtest.h>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/settings/info.h"
#include "dictionary/tables/settings/inforead.h"
#include "functions/events/CHECKUNREADSERVICEMSG.h"
#include "rules_fixture.h"
#include "runtime/core/date.h"

namespace {

class ServiceMessages : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    FIL::INFO = "info.tps";
    FIL::INFOREAD = "infoRead.tps";
    tq::DISTRIBUTOR_1 = "ABCDEF";
    tq::VERNO = "5.10";
  }
  void TearDown() override {
    tq::DISTRIBUTOR_1.clear();
    tq::VERNO.clear();
    RulesTest::TearDown();
  }
  struct Message {
    int32_t id;
    int32_t ceaseDate, ceaseTime;
    const char* distributor;
    const char* build;
    int read;  // -1: no read row
  };
  void add(std::initializer_list<Message> messages) {
    rt::TableUse info(INFO), read(INFOREAD);
    for (const Message& m : messages) {
      INFO.clear();
      INF.ID = m.id;
      INF.CEASEDATE = m.ceaseDate;
      INF.CEASETIME = m.ceaseTime;
      INF.RESTRICTTODISTRIBUTOR = m.distributor;
      INF.BUILD = m.build;
      ASSERT_EQ(INFO.add(), 0);
      if (m.read < 0) continue;
      INFOREAD.clear();
      INF1.INFOID = m.id;
      INF1.READ = uint8_t(m.read);
      ASSERT_EQ(INFOREAD.add(), 0);
    }
  }
};

TEST_F(ServiceMessages, CountsCurrentUnreadMessagesForThisDistributorAndVersion) {
  const int32_t today = rt::today();
  constexpr int32_t kLastMoment = 8640000;  // 23:59:59.99
  add({
      {1, 0, 0, "", "", -1},              // counts
      {2, today - 1, 0, "", "", -1},      // ceased yesterday
      {3, today, 1, "", "", -1},          // ceased earlier today
      {4, today, kLastMoment, "", "", -1},  // ceases later today: counts
      {5, today, 0, "", "", 0},           // ceases today, no time: counts (read row says unread)
      {6, 0, 0, "abc", "", -1},           // this distributor, other case: counts
      {7, 0, 0, "XYZ", "", -1},           // another distributor
      {8, 0, 0, "", "5.2", -1},           // a later build than ours ("5.10" < "5.2" as text): counts
      {9, 0, 0, "", "5.10", -1},          // our own build
      {10, 0, 0, "", "", 1},              // read
  });
  EXPECT_EQ(tq::CHECKUNREADSERVICEMSG(), 5);
}

TEST_F(ServiceMessages, AWorkstationThatNeverReadAnyHasNoReadFile) {
  {
    rt::TableUse info(INFO);
    INFO.clear();
    INF.ID = 1;
    ASSERT_EQ(INFO.add(), 0);
  }
  EXPECT_EQ(tq::CHECKUNREADSERVICEMSG(), 1);
}

}  // namespace
