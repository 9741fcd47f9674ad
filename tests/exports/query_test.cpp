// query against a scratch register: golden files on the query date, the
// company found by name, long name or outside identifier, "***NOT FOUND***"
// and "***Sync Disabled***".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../rules/rules_fixture.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/person.h"
#include "exports/query_officers.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"

namespace {

namespace fs = std::filesystem;

// Gives a file's whole content as bytes, or an empty string when the file cannot be opened.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Shorthand for a day number built from day, month and year.
int32_t day(int d, int m, int y) { return rt::makeDate(d, m, y); }

class Query : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    out_ = folder() + "/out";
    fs::create_directories(out_);
    rt::TableUse a(COMPANY), b(PERSON), c(DIRECTORS), d(DIRINTEREST), e(MOVEMENTS), f(SHARETYPES);
    addCompany(1, "Acme Ltd", "01234567");
    addCompany(2, "Quiet Ltd", "2");
    COMPANY.clear();
    COM.COMPANYID = 1;
    // After addCompany, company 1 is read back by key, given its long name, address and year end,
    // and put. This updates the same record instead of adding a second one.
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    COM.CORRESPADDRESS = "Acme Holdings Limited";
    COM.ADD1 = "1 High St";
    COM.N1 = day(30, 9, 2021);
    COM.N2 = 12;
    COM.YEAR_END_DAY = 31;
    COM.YEAR_END_MONTH = "December";
    ASSERT_EQ(COMPANY.put(), 0);
    // The same record buffer is keyed to company 2 and read before it is flagged NOSYNCOUT, which
    // later brings out "***Sync Disabled***".
    COM.COMPANYID = 2;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    COM.NOSYNCOUT = 1;
    ASSERT_EQ(COMPANY.put(), 0);

    auto person = [](int32_t id, const char* surname, const char* address3) {
      PERSON.clear();
      PER.PERSONID = id;
      PER.SURNAME = surname;
      PER.FORENAMES = "Pat";
      PER.ADDRESS2 = "Flat 2";
      PER.ADDRESS3 = address3;
      PER.DATE_BIRTH = day(5, 6, 1971);
      ASSERT_EQ(PERSON.add(), 0);
    };
    person(1, "Able", "Old Mill");
    person(2, "Baker", "");
    person(3, "Cole", "");
    person(4, "Dunn", "");
    auto appointment = [](int32_t id, int32_t company, int32_t personId, const char* role, int32_t appointed,
                          int32_t left, const char* filedAs) {
      DIRECTORS.clear();
      DIR.DIRECTORID = id;
      DIR.COMPANYID = company;
      DIR.PERSONID = personId;
      DIR.DIRECTORFLAG = role;
      DIR.DATE_APPOINTED = appointed;
      DIR.DATE_LEFT = left;
      DIR.FILEDAS = filedAs;
      DIR.GUID_3RDPARTY = "APP-" + std::to_string(id);
      ASSERT_EQ(DIRECTORS.add(), 0);
    };
    // The dates sit around the query date 31/12/2020: one officer still serving, one who left on
    // that day, one appointed on it, and one without holdings. Appointment 5 belongs to company 2,
    // whose officers must not appear.
    appointment(1, 1, 1, "Director", day(1, 1, 2015), 0, "Able");
    appointment(2, 1, 2, "Director", day(1, 1, 2015), day(31, 12, 2020), "Baker");  // left on the query date
    appointment(3, 1, 3, "Company Secretary", day(31, 12, 2020), 0, "Cole");      // appointed on it
    appointment(4, 1, 4, "Director", day(1, 1, 2016), 0, "Dunn");                   // holds nothing
    appointment(5, 2, 1, "Director", day(1, 1, 2015), 0, "Able");
    for (auto [id, desc] : {std::pair{1, "Ordinary"}, std::pair{2, "Preference"}}) {
      SHARETYPES.clear();
      SHA.SHARETYPEID = id;
      SHA.COMPANYID = 1;
      SHA.DESCRIPTION = desc;
      ASSERT_EQ(SHARETYPES.add(), 0);
    }
    // Every interest belongs to appointment 1 and links that director to a member folio, either as
    // an own holding or not.
    auto interest = [](const char* member, uint8_t own, int32_t from, int32_t to) {
      DIRINTEREST.clear();
      DIRINT.DIRECTORID = 1;
      DIRINT.MEMBERID = member;
      DIRINT.OWNSHARES = own;
      DIRINT.FROMDATE = from;
      DIRINT.TODATE = to;
      ASSERT_EQ(DIRINTEREST.add(), 0);
    };
    interest("M1", 1, day(1, 1, 2015), 0);             // own holding
    interest("M2", 0, day(31, 12, 2020), 0);           // spouse's, from the query date
    interest("M3", 1, day(1, 1, 2015), day(31, 12, 2020));  // ended on the query date: not counted
    int32_t next = 1;
    // Each movement takes the next id from the captured counter, so the rows have distinct ids 1
    // to 6.
    auto movement = [&next](const char* member, int32_t type, int32_t date, long long shares) {
      MOVEMENTS.clear();
      MOV.MOVEMENTID = next++;
      MOV.MEMBE_COMPANYRID = member;
      MOV.COMPANYID = 1;
      MOV.SHARETYPEID = type;
      MOV.DATE = date;
      MOV.NOSHARES = rt::Decimal(shares);
      ASSERT_EQ(MOVEMENTS.add(), 0);
    };
    // For M1C1 the 100 lies before the brought-forward date 01/01/2020, the -30 lies between that
    // date and the query date, and the 999 falls after the query date and must not count.
    movement("M1C1", 1, day(1, 1, 2015), 100);
    movement("M1C1", 1, day(1, 6, 2020), -30);   // after the brought-forward date
    movement("M1C1", 1, day(1, 3, 2021), 999);   // after the query date
    movement("M2C1", 1, day(1, 1, 2019), 50);
    movement("M2C1", 2, day(1, 1, 2019), 7);
    movement("M3C1", 1, day(1, 1, 2015), 1000);
  }
  int run(std::vector<std::string> args) {
    args.insert(args.begin(), "query");
    rt::setCommandLine(args);
    return exports::QueryCompanyOfficers();
  }
  std::string file(const char* name) const { return readAll(out_ + "/" + name); }
  std::string out_;
};

TEST_F(Query, GoldenFilesOnTheQueryDate) {
  // The arguments are company, query date, brought-forward date and output folder. "ShowHeadings"
  // adds heading rows to the golden files.
  ASSERT_EQ(run({"Acme Ltd", "31/12/2020", "01/01/2020", out_, "ShowHeadings"}), 0);
  for (const char* name : {"company.csv", "directors.csv", "secretaries.csv"})
    EXPECT_EQ(file(name), readAll(std::string(EXPORTS_GOLDEN) + "/" + name)) << name;
}

TEST_F(Query, TheCompanyByLongNameOrIdentifierAndTheMarkersWhenNone) {
  // The long name in lower case still finds company 1. Its row then starts with that long name and
  // the registration number.
  ASSERT_EQ(run({"acme holdings limited", "31/12/2020", "01/01/2020", out_}), 0);
  EXPECT_EQ(file("company.csv").rfind("\"Acme Holdings Limited\",\"01234567\"", 0), 0u);
  EXPECT_NE(file("secretaries.csv").find("\"Acme Holdings Limited\""), std::string::npos);
  // An identifier with the guid_3rdparty: prefix also finds company 1, whose row then starts with
  // the short name.
  ASSERT_EQ(run({"guid_3rdparty:X1", "31/12/2020", "01/01/2020", out_}), 0);
  EXPECT_EQ(file("company.csv").rfind("\"Acme Ltd\"", 0), 0u);

  // Twenty-three empty quoted fields follow the marker, so each marker row has 24 fields ending in
  // CRLF.
  const std::string empty23 = [] {
    std::string s;
    for (int i = 0; i < 23; ++i) s += ",\"\"";
    return s;
  }();
  // An unknown company writes only the marker row and an empty directors file, and the run still
  // exits 0.
  ASSERT_EQ(run({"Nobody Ltd", "31/12/2020", "01/01/2020", out_}), 0);
  EXPECT_EQ(file("company.csv"), "\"***NOT FOUND***\"" + empty23 + "\r\n");
  EXPECT_EQ(file("directors.csv"), "");
  ASSERT_EQ(run({"Quiet Ltd", "31/12/2020", "01/01/2020", out_, "x"}), 0);
  EXPECT_EQ(file("company.csv"), "\"***Sync Disabled***\"" + empty23 + "\r\n");
  EXPECT_EQ(file("directors.csv"), "");  // kept out of the exports: its officers too
}

}  // namespace
