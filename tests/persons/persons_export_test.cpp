// The persons mail-merge file, byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/person/person.h"
#include "main/persons/persons_mailmerge_export.h"
#include "persons_fixture.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace {

using rt::ui::TestDriver;

class PersonsExportTest : public PersonsTest {};

// The file is read in binary so the \r\n line ends reach the comparison unchanged.
std::string slurp(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(PersonsExportTest, PersonsCsvMatchesTheFixture) {
  pfix::addPerson(1, "Young", "Amy");
  // A surname with a comma and quotes tests quoting: the field stays in quotes and each inner
  // quote is doubled.
  pfix::addPerson(2, "O'Neil, \"Ned\"", "Edward");
  {
    rt::TableUse use(PERSON);
    ASSERT_TRUE(pfix::readPerson(2));
    PER.EMAIL = "ned@example.com";
    PER.NATIONAILTY = "Irish";
    PER.DATE_BIRTH = rt::makeDate(5, 3, 1961);
    PER.TITLE = "Mr";
    ASSERT_EQ(PERSON.put(), 0);
  }
  // writePersonsMailmerge writes to the path held in MERGEFILE, which slurp then reads back.
  tq::MERGEFILE = folder() + "/persons.csv";
  const tq::persons::MailmergeResult r = tq::persons::writePersonsMailmerge();
  EXPECT_EQ(r.exported, 2);
  EXPECT_FALSE(r.failed);
  std::string empties;
  // Every line, the header included, ends with 13 empty quoted fields.
  for (int i = 0; i < 13; ++i) empties += ",\"\"";
  // Rows follow surname order, O'Neil before Young; Email appears twice, the birth date is
  // dd/mm/yyyy, and the address values are the ones the fixture gives every person.
  const std::string expected =
      "\"Surname\",\"Forenames\",\"Title\",\"Honours\",\"Reference\",\"Address1\",\"Address2\",\"Address3\","
      "\"AddressTown\",\"AddressCounty\",\"AddressPostcode\",\"AddressCountry\",\"Email\",\"NI_Number\","
      "\"Company_person_surname\",\"Company_person_forenames\",\"Nationailty\",\"Business_occupation\","
      "\"Date_birth\",\"Email\"" + empties + "\r\n"
      "\"O'Neil, \"\"Ned\"\"\",\"Edward\",\"Mr\",\"\",\"\",\"1 Old Road\",\"\",\"\",\"Oldtown\",\"\",\"OT1 1AA\","
      "\"\",\"ned@example.com\",\"\",\"\",\"\",\"Irish\",\"\",\"05/03/1961\",\"ned@example.com\"" + empties + "\r\n"
      "\"Young\",\"Amy\",\"\",\"\",\"\",\"1 Old Road\",\"\",\"\",\"Oldtown\",\"\",\"OT1 1AA\",\"\",\"\",\"\",\"\","
      "\"\",\"\",\"\",\"\",\"\"" + empties + "\r\n";
  EXPECT_EQ(slurp(tq::MERGEFILE.str()), expected);
  // A second run replaces the file.
  EXPECT_EQ(tq::persons::writePersonsMailmerge().exported, 2);
  EXPECT_EQ(slurp(tq::MERGEFILE.str()), expected);
}

}  // namespace

#include "dictionary/globals/glo.h"
#include "functions/dialogs/CHOOSEFOLDER.h"
#include "main/common/choice_message.h"

namespace {

TEST_F(PersonsExportTest, AFailedRowStopsTheExportAndSaysSo) {
  pfix::addPerson(1, "Adams", "Ann");
  pfix::addPerson(2, "Brown", "Bob");
  pfix::addPerson(3, "Clark", "Cy");
  GLO::DEFAULTMERGEFOLDER = folder();
  // The add check refuses only the second row, so the file keeps Adams and the message reports one
  // record exported.
  tq::persons::setMailmergeAddCheck([](long long row) { return row != 2; });  // the second person
  run([] { tq::PersonsMailmergeExport(); },
      [&](TestDriver& d) {
        int w = d.window("Select Folder");
        d.press(w, tq::CHOOSEFOLDER_OK);
        d.settle();
        EXPECT_EQ(answerTitled(d, "Export Error", rt::BUTTON_OK),
                  "The mailmerge file " + folder() + "/persons.csv could not be written: a row could not be "
                  "added.||The export stopped after 1 records.");
      });
  tq::persons::setMailmergeAddCheck({});
  // Once the export has failed, no message shown may mention Finished.
  for (const std::string& s : shown()) EXPECT_EQ(s.find("Finished"), std::string::npos) << s;
  const std::string file = slurp(folder() + "/persons.csv");
  EXPECT_NE(file.find("\"Adams\""), std::string::npos);
  // The rows after the failed one are not written either.
  EXPECT_EQ(file.find("\"Brown\""), std::string::npos);
  EXPECT_EQ(file.find("\"Clark\""), std::string::npos);
}

// With every row written, the Finished window shows the count of records and the file path.
TEST_F(PersonsExportTest, TheCountIsShownWhenEveryRowWasWritten) {
  pfix::addPerson(1, "Adams", "Ann");
  GLO::DEFAULTMERGEFOLDER = folder();
  run([] { tq::PersonsMailmergeExport(); },
      [&](TestDriver& d) {
        d.press(d.window("Select Folder"), tq::CHOOSEFOLDER_OK);
        int w = d.window("Finished");
        // rfind at position 0 checks that the text of control 100 begins with the count and the
        // path.
        EXPECT_EQ(d.read(w, 100).rfind("1 records exported to: " + folder() + "/persons.csv", 0), 0u) << d.read(w, 100);
        d.press(w, tq::kChoiceFirstButton + 1);  // "Finish"
      });
}

}  // namespace
