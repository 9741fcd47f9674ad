// Auto-accepting Form 42 entries: registered transactions of the company
// dated from From to To (both included) are accepted; the rest keep their flag.
#include <gtest/gtest.h>

#include "dictionary/tables/member/movements.h"
#include "main/output_files/auto_accept_form42.h"
#include "runtime/storage/open_protocol.h"
#include "tests/registers/registers_fixture.h"

namespace {

// Takes the RegistersTest fixture as it stands, so these tests get its data folder and its helpers
// such as addMovement, day and kCompany under a suite name of their own.
class AutoAccept : public RegistersTest {};

// Reads every movement in COIDDATETFFOLIOKEY order and maps each clipped transaction number to its
// clipped Form 42 flag. Because the result is a map, the comparison below does not depend on the
// order rows are read in.
std::map<std::string, std::string> flags() {
  std::map<std::string, std::string> out;
  rt::TableUse use(MOVEMENTS);
  for (MOVEMENTS.set(MOV.COIDDATETFFOLIOKEY); MOVEMENTS.next() == 0;)
    out[MOV.ALLOT_TRANSFER_NUMBER.clip()] = MOV.FORM42CONVERSIONFLAG.clip();
  return out;
}

// From is 2 Jan and To is 31 Jan. Only ONFROM and ONTO are expected to be accepted, which shows
// both ends of the range count. The rows one day outside the range, the row passed true and the
// other company's row all keep an empty flag.
TEST_F(AutoAccept, OnlyRegisteredTransactionsOfTheCompanyInTheRange) {
  addMovement(1, 1, day(1, 1, 2020), 10, "BEFORE");
  addMovement(1, 1, day(2, 1, 2020), 10, "ONFROM");
  addMovement(1, 1, day(3, 1, 2020), 10, "UNREG", true);
  addMovement(1, 1, day(31, 1, 2020), 10, "ONTO");
  addMovement(1, 1, day(1, 2, 2020), 10, "AFTER");
  addMovement(2, 1, day(15, 1, 2020), 10, "OTHERCO", false, kCompany + 1);
  std::string error;
  EXPECT_EQ(tq::output_files::acceptForm42(kCompany, day(2, 1, 2020), day(31, 1, 2020), error), 2) << error;
  EXPECT_EQ(flags(), (std::map<std::string, std::string>{{"BEFORE", ""}, {"ONFROM", "A"}, {"UNREG", ""},
                                                         {"ONTO", "A"}, {"AFTER", ""}, {"OTHERCO", ""}}));
  // With From after To, the expected count is 0.
  EXPECT_EQ(tq::output_files::acceptForm42(kCompany, day(1, 2, 2020), day(1, 1, 2020), error), 0) << "From after To";
}

}  // namespace
