/*
 * Sets up the scratch data for annual-return tests on top of CompanyFormsTest. SetUp makes a temp
 * folder with efile, annualreturn and Reports subfolders, points GLO::TEMPFOLDER and the temporary
 * file names at it, and resets the handover values the return reads. The builders each add one
 * record to PERSON, DIRECTORS, SHARETYPES, MEMBERS or MOVEMENTS, and the test fails if add returns
 * non-zero. Officers and members copy FILEDAS from the person they name, so that person should be
 * added first. pdfText and pdfPages run the external pdftotext and pdfinfo programs.
 */
#include "return_fixture.h"

#include <filesystem>
#include <fstream>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "run_program.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

void ReturnTest::SetUp() {
  CompanyFormsTest::SetUp();
  temp = folder() + "/temp";
  // create_directories also makes temp itself and any missing parent folder.
  std::filesystem::create_directories(temp + "/efile");
  std::filesystem::create_directories(temp + "/annualreturn");
  std::filesystem::create_directories(temp + "/Reports");
  GLO::TEMPFOLDER = temp;
  tq::setTemporaryFileNames(temp);
  // These handover values are global and outlive a test, so each test starts from the same
  // settings.
  tq::ARINCREMENTDATE = 1;
  tq::ARDATENEXT = 0;
  tq::MOVEMENTS_FROM = 0;
  tq::COID = "7";
}

void ReturnTest::TearDown() {
  // Cleared so that nothing after this test writes into its folder.
  GLO::TEMPFOLDER = "";
  CompanyFormsTest::TearDown();
}

int32_t ReturnTest::day(int d, int m, int y) { return rt::makeDate(d, m, y); }

void ReturnTest::person(int id, const std::string& surname, const std::string& forenames, int32_t born,
                        const std::string& add1, const std::string& town, const std::string& postcode) {
  rt::TableUse use(PERSON);
  PERSON.clear();
  PER.PERSONID = id;
  PER.SURNAME = surname;
  PER.FORENAMES = forenames;
  // FILEDAS is the surname then the forenames, for example "Smith John". officer and member copy
  // it onto their records.
  PER.FILEDAS = surname + " " + forenames;
  PER.DATE_BIRTH = born;
  PER.NATIONAILTY = "British";
  PER.BUSINESS_OCCUPATION = "Engineer";
  PER.ADDRESS1 = add1;
  PER.ADDRESSTOWN = town;
  PER.ADDRESSPOSTCODE = postcode;
  // An ASSERT in a helper returns only from the helper, but the failure still marks the test.
  ASSERT_EQ(PERSON.add(), 0) << PERSON.errorText();
}

void ReturnTest::officer(int id, int personId, const std::string& flag, int32_t appointed, int32_t left,
                         int companyId) {
  rt::TableUse use(DIRECTORS), people(PERSON);
  PERSON.clear();
  // The person is read first so the officer carries the person's FILEDAS.
  PER.PERSONID = personId;
  PERSON.get(PER.BYPERSONID);
  DIRECTORS.clear();
  DIR.DIRECTORID = id;
  DIR.COMPANYID = companyId;
  DIR.PERSONID = personId;
  DIR.DIRECTORFLAG = flag;
  DIR.FILEDAS = PER.FILEDAS.view();
  DIR.DATE_APPOINTED = appointed;
  // The filed dates copy the appointed and left dates.
  DIR.DATE_APP_FILED = appointed;
  DIR.DATE_LEFT = left;
  DIR.DATE_LEFT_FILED = left;
  ASSERT_EQ(DIRECTORS.add(), 0) << DIRECTORS.errorText();
}

void ReturnTest::shareClass(int id, const std::string& description, const std::string& nominal,
                            const std::string& currency, int companyId) {
  rt::TableUse use(SHARETYPES);
  SHARETYPES.clear();
  SHA.SHARETYPEID = id;
  SHA.COMPANYID = companyId;
  SHA.DESCRIPTION = description;
  SHA.S_1 = nominal;
  SHA.S_2 = currency;
  ASSERT_EQ(SHARETYPES.add(), 0) << SHARETYPES.errorText();
}

void ReturnTest::member(const std::string& folio, int personId, int32_t entered, int32_t ceased) {
  rt::TableUse use(MEMBERS), people(PERSON);
  PERSON.clear();
  PER.PERSONID = personId;
  PERSON.get(PER.BYPERSONID);
  MEMBERS.clear();
  MEM.COMPANYID = 7;
  MEM.PERSONID = personId;
  MEM.MEMBERID = folio;
  // The link is the folio plus "C7": folio "1" gives "1C7". movement builds the same link, which
  // ties a movement to its member.
  MEM.MEMBER_COMPANYID = folio + "C7";
  MEM.FILEDAS = PER.FILEDAS.view();
  MEM.DATE_ENTERED = entered;
  MEM.DATE_CEASED = ceased;
  ASSERT_EQ(MEMBERS.add(), 0) << MEMBERS.errorText();
}

void ReturnTest::movement(int id, const std::string& folio, int typeId, int32_t date, long long shares,
                          const std::string& kind, int unregistered) {
  rt::TableUse use(MOVEMENTS);
  MOVEMENTS.clear();
  MOV.MOVEMENTID = id;
  MOV.COMPANYID = 7;
  MOV.SHARETYPEID = typeId;
  // An empty folio leaves the link empty instead of making "C7".
  MOV.MEMBE_COMPANYRID = folio.empty() ? std::string() : folio + "C7";
  MOV.DATE = date;
  MOV.TYPE = kind;
  MOV.ALLOT_TRANSFER_NUMBER = std::to_string(id);
  // Disposals are passed as negative counts, such as -10 for a transfer.
  MOV.NOSHARES = rt::Decimal(shares);
  MOV.UNREGISTERED = uint8_t(unregistered);
  ASSERT_EQ(MOVEMENTS.add(), 0) << MOVEMENTS.errorText();
}

std::vector<std::string> ReturnTest::rowsOf(const std::string& file) {
  std::vector<std::string> rows;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // A trailing carriage return is dropped so that files with Windows line ends give the same
    // rows.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    rows.push_back(line);
  }
  return rows;
}

std::string pdfText(const std::string& pdf) {
  // "-" sends the text to standard output. A non-zero exit gives an empty string.
  auto r = tqtest::runProgram({"pdftotext", "-layout", pdf, "-"});
  return r.status == 0 ? r.output : std::string();
}

int pdfPages(const std::string& pdf) {
  auto r = tqtest::runProgram({"pdfinfo", pdf});
  const auto at = r.output.find("Pages:");
  // The count is read just after the six characters of "Pages:", and atoi skips the spaces before
  // it. The result is -1 when pdfinfo prints no such field.
  return at == std::string::npos ? -1 : std::atoi(r.output.c_str() + at + 6);
}
