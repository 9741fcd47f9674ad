/*
 * Covers the procedure registry: a registered name runs its callable with the parameters it is
 * given, and an unregistered name shows one not-available message that does not mention the name.
 */
#include <gtest/gtest.h>

#include "dictionary/services/procedures.h"
#include "runtime/core/message.h"

TEST(Procedures, RegisteredProcedureRunsWithItsParameters) {
  std::string seen;
  tq::registerProcedure("TestProcedureA", [&](const rt::ThreadParameters& p) { seen = p.p1 + "|" + p.p3; });
  ASSERT_TRUE(tq::procedureRegistered("TestProcedureA"));
  // The callable reads p1 and p3, which are the first and third arguments here; "two" arrives in
  // p2 and is not read.
  tq::callProcedure(tq::ProcedureName{"TestProcedureA"}, "one", "two", "three");
  EXPECT_EQ(seen, "one|three");
}

TEST(Procedures, AnUnregisteredNameSaysThatPartIsNotAvailable) {
  // Messages are cleared first so the count below sees only what this call showed.
  rt::headless::clearMessages();
  EXPECT_FALSE(tq::procedureRegistered("NoSuchWindow"));
  tq::callProcedure(tq::ProcedureName{"NoSuchWindow"});
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, tq::notAvailableText());
  EXPECT_EQ(shown[0].text.find("NoSuchWindow"), std::string::npos);
}
