// The share certificate log: order within a date and class, cancelled
// certificates, holder names, and nothing at all without log lines.
#include <gtest/gtest.h>

#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "registers_fixture.h"
#include "reports/registers/certificate_log.h"

namespace {

class CertificateLogTest : public RegistersTest {};

// Four certificates over two dates: on 1/3/2020 comes A11, and on 2/3/2020 come A9 and A10, so the
// expected order is A11, A9, A10; A9 before A10 means numbers sort as numbers, because as text
// "A10" would come first.
TEST_F(CertificateLogTest, LinesInOrderWithCancelledNotes) {
  addPerson(1, "", "Adam", "Ash");
  addPerson(2, "", "", "Cedar Holdings Ltd");
  addMember(1, "F1", 1);
  addMember(2, "F2", 2);
  addCertificate(1, day(2, 3, 2020), "Ordinary", "A", 10, 1, 1500);
  addCertificate(2, day(2, 3, 2020), "Ordinary", "A", 9, 2, 250, true, "Lost in the post");
  addCertificate(3, day(1, 3, 2020), "Ordinary", "A", 11, 1, 10, true);
  addCertificate(4, day(1, 3, 2020), "Ordinary", "Z", 1, 9, 5);  // holder unknown: blank name
  // Asserting the registration first tells a procedure that was never registered apart from a
  // report that ran and produced nothing.
  ASSERT_TRUE(tq::procedureRegistered(tq::proc::PRINT_SHARECERTLOG_COMPANY));
  tq::callProcedure(tq::proc::PRINT_SHARECERTLOG_COMPANY);
  // Exactly one document must be handed over; if not, the collected messages are printed to show
  // why.
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  EXPECT_EQ(handed[0].companyId, kCompany);
  std::string text = lastText();
  EXPECT_NE(text.find("Share Certificate Log"), std::string::npos);
  // A11 is not asserted found on its own, because a missing A11 gives npos, the largest size_t,
  // and so fails the first ordering check.
  size_t a11 = text.find("A11"), a9 = text.find("A9"), a10 = text.find("A10");
  ASSERT_NE(a9, std::string::npos) << text;
  ASSERT_NE(a10, std::string::npos);
  EXPECT_LT(a11, a9) << "the earlier date first";
  EXPECT_LT(a9, a10) << "A9 before A10";
  EXPECT_NE(text.find("** Certificate Cancelled ** Lost in the post"), std::string::npos) << text;
  EXPECT_NE(text.find("** Certificate Cancelled **"), std::string::npos);
  // Adam Ash has an empty title, and his name must not start with a blank.
  EXPECT_NE(text.find("Adam Ash"), std::string::npos) << "no leading blank without a title";
  EXPECT_NE(text.find("Cedar Holdings Ltd"), std::string::npos);
  // The 1500 shares print with a thousands separator.
  EXPECT_NE(text.find("1,500"), std::string::npos);
}

// No certificates are added, so the procedure is called directly and must only report that there
// is nothing to print.
TEST_F(CertificateLogTest, EmptyLogGivesTheMessageAndNoPdf) {
  tq::PRINT_SHARECERTLOG_COMPANY();
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "No Report Information: There is no information for this report - nothing will be printed"});
}

TEST(CertificateLogRules, HolderNameAndNotes) {
  using tq::registers::certificateNotes;
  using tq::registers::holderName;
  // Each part is trimmed and the non-empty parts are joined by single spaces, so "Mr " + "John  "
  // + "Smith" gives "Mr John Smith", and a corporate name with empty title and forenames stands
  // alone.
  EXPECT_EQ(holderName("Mr ", "John  ", "Smith"), "Mr John Smith");
  EXPECT_EQ(holderName("", "John", "Smith"), "John Smith");
  EXPECT_EQ(holderName("", "", "Acme Ltd"), "Acme Ltd");
  // A cancelled certificate gets the marker and a space, then the trimmed note; an empty note
  // leaves the trailing space, and an uncancelled one gives the note alone.
  EXPECT_EQ(certificateNotes(true, ""), "** Certificate Cancelled ** ");
  EXPECT_EQ(certificateNotes(true, "Replaced  "), "** Certificate Cancelled ** Replaced");
  EXPECT_EQ(certificateNotes(false, "Kept"), "Kept");
}

}  // namespace
