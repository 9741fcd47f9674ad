// querywide against a scratch register: the golden files, the switches, the
// companies kept out of the synchronisation, and the access code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../rules/rules_fixture.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "exports/querywide.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"

namespace {

namespace fs = std::filesystem;

// Returns the file's bytes, or an empty string when the file is missing.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

class QueryWide : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // The code is set in the environment under the program's setting name. The access tests below
    // remove it to show that no code refuses every run.
    setenv(exports::kQueryWideCodeSetting, "Qw-7!code_of-20chars", 1);
    out_ = folder() + "/out";
    fs::create_directories(out_);
    makeRegister();
  }
  void TearDown() override {
    unsetenv(exports::kQueryWideCodeSetting);
    RulesTest::TearDown();
  }
  // Sets up presenter 3, three companies (the third flagged NOSYNCOUT), one person and her
  // appointments and memberships. These are enough for the golden files and the switch tests.
  static void makeRegister() {
    rt::TableUse a(COMPANY), b(PRESENTERS), c(PERSON), d(DIRECTORS), e(MEMBERS);
    PRESENTERS.clear();
    PRE.ID = 3;
    PRE.NAME = "Agents & Co";
    ASSERT_EQ(PRESENTERS.add(), 0);
    auto company = [](int32_t id, const char* name, const char* type, uint8_t noSyncOut) {
      COMPANY.clear();
      COM.COMPANYID = id;
      COM.NAME = name;
      COM.REGNO = "0000" + std::to_string(id);
      COM.TYPECOMPANY = type;
      COM.NOSYNCOUT = noSyncOut;
      COM.GUID_3RDPARTY = "EXT-" + std::to_string(id);
      COM.TQ_GUID = "G" + std::to_string(id);
      ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
    };
    // Company 1's name holds double quotes, so the golden file shows how they are written inside a
    // quoted CSV field.
    company(1, "Acme \"Quoted\" Ltd", "Private", 0);
    company(2, "Partners LLP", "LLP", 0);
    company(3, "Kept Out Ltd", "Private", 1);
    COMPANY.clear();
    // Company 1 is read back by key and updated in place with a long name, presenter,
    // incorporation date and flags, rather than added again.
    COM.COMPANYID = 1;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    COM.CORRESPADDRESS = "Acme Holdings (Long Name) Limited";
    COM.PRESENTER_ID = 3;
    COM.DATEINCORP = rt::makeDate(7, 3, 2001);
    COM.CHDATAFLAG = 3;
    COM.ARCHIVE_FLAG = 1;
    COM.YEAR_END_DAY = 31;
    COM.NOTES = "never exported";
    ASSERT_EQ(COMPANY.put(), 0);

    PERSON.clear();
    PER.PERSONID = 1;
    PER.SURNAME = "Smith";
    PER.FORENAMES = "Jane";
    PER.FILEDAS = "Smith Jane";
    PER.BUSINESS_OCCUPATION = "Accountant";
    PER.DATE_BIRTH = rt::makeDate(2, 1, 1970);
    ASSERT_EQ(PERSON.add(), 0);
    DIRECTORS.clear();
    DIR.DIRECTORID = 1;
    DIR.COMPANYID = 1;
    DIR.PERSONID = 1;
    DIR.FILEDAS = "Smith Jane";
    DIR.DIRECTORFLAG = "Director";
    DIR.OVERRIDEOCCUPATION = "Chair";
    DIR.DATE_APPOINTED = rt::makeDate(1, 4, 2010);
    DIR.SERVICEADDRESSOPTION = 2;
    ASSERT_EQ(DIRECTORS.add(), 0);
    // The same record buffer is added again with new ids: a secretary appointment of the same
    // person, and then one at the kept-out company, whose rows must not appear.
    DIR.DIRECTORID = 2;
    DIR.DIRECTORFLAG = "Company Secretary";
    DIR.OVERRIDEOCCUPATION = "";
    ASSERT_EQ(DIRECTORS.add(), 0);
    DIR.DIRECTORID = 3;
    DIR.COMPANYID = 3;  // of the company kept out
    ASSERT_EQ(DIRECTORS.add(), 0);
    // Each member's company-qualified id joins the folio, "C" and the company id, for example
    // F1C1.
    auto member = [](int32_t company, const char* folio, uint8_t designated) {
      MEMBERS.clear();
      MEM.COMPANYID = company;
      MEM.PERSONID = 1;
      MEM.MEMBERID = folio;
      MEM.MEMBER_COMPANYID = std::string(folio) + "C" + std::to_string(company);
      MEM.LLP_DESIGNATEDMEMBER = designated;
      MEM.FILEDAS = "Smith Jane";
      ASSERT_EQ(MEMBERS.add(), 0);
    };
    member(1, "F1", 1);  // not an LLP: "Member" whatever the flag
    member(2, "P1", 1);
    member(2, "P2", 0);
  }
  int run(std::vector<std::string> args) {
    args.insert(args.begin(), "querywide");
    rt::setCommandLine(args);
    rt::headless::clearMessages();
    return exports::RunQueryWide();
  }
  std::string companies() const { return readAll(out_ + "/companies_from_vardo.csv"); }
  std::string persons() const { return readAll(out_ + "/persons_from_vardo.csv"); }
  std::string out_;
};

TEST_F(QueryWide, GoldenFilesWithOfficersAndMembers) {
  // "/dirsec" adds officer rows and "/mem" adds member rows to the persons file. No message may be
  // shown on success.
  ASSERT_EQ(run({out_, "pwd=Qw-7!code_of-20chars", "/dirsec", "/mem"}), 0);
  EXPECT_EQ(companies(), readAll(std::string(EXPORTS_GOLDEN) + "/companies_from_vardo.csv"));
  EXPECT_EQ(persons(), readAll(std::string(EXPORTS_GOLDEN) + "/persons_from_vardo.csv"));
  EXPECT_TRUE(rt::headless::shownMessages().empty());
}

TEST_F(QueryWide, SwitchesDecideThePersonsRows) {
  // Counts newline characters, so each CSV row, header included, counts once.
  auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
  ASSERT_EQ(run({out_ + "/", "pwd=Qw-7!code_of-20chars"}), 0);  // a trailing separator names the same files
  EXPECT_EQ(lines(companies()), 3);                              // header, Acme, Partners; not Kept Out
  EXPECT_TRUE(fs::exists(out_ + "/persons_from_vardo.csv"));
  EXPECT_EQ(persons(), "");
  // "/llpmem" alone writes only the LLP's members, and the designated one is named "Designated
  // Member".
  ASSERT_EQ(run({out_, "pwd=Qw-7!code_of-20chars", "/llpmem"}), 0);
  EXPECT_EQ(lines(persons()), 3);  // header and the two members of the LLP
  EXPECT_NE(persons().find("\"Designated Member\""), std::string::npos);
  // With both switches the LLP members P1 and P2 are not repeated. Four lines remain: the header,
  // F1, P1 and P2.
  ASSERT_EQ(run({out_, "pwd=Qw-7!code_of-20chars", "/llpmem", "/mem"}), 0);
  EXPECT_EQ(lines(persons()), 4);  // each member once
  EXPECT_EQ(persons().find("Kept Out"), std::string::npos);
}

TEST_F(QueryWide, TheAccessCodeIsCheckedBeforeAnythingIsWritten) {
  // An empty code, the code in another case, and the first part of the code are each refused with
  // one message, and no companies file is made.
  for (const std::string& pwd : {std::string(), std::string("pwd=qw-7!CODE_OF-20CHARS"), std::string("pwd=Qw-7!")}) {
    EXPECT_EQ(run({out_, pwd, "/dirsec"}), 1) << pwd;
    const auto shown = rt::headless::shownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "You are not authorised to run this program.");
    EXPECT_FALSE(fs::exists(out_ + "/companies_from_vardo.csv"));
  }
  EXPECT_EQ(run({out_, "pwd=Qw-7!code_of-20chars   "}), 0);  // trailing blanks aside
  unsetenv(exports::kQueryWideCodeSetting);                    // no code set: nobody
  EXPECT_EQ(run({out_, "pwd="}), 1);
}

TEST_F(QueryWide, AnOldFileIsReplacedAndAMissingFolderIsRefused) {
  // A file left from an earlier run is replaced whole, not appended to.
  std::ofstream(out_ + "/companies_from_vardo.csv") << "old content\r\n";
  ASSERT_EQ(run({out_, "pwd=Qw-7!code_of-20chars"}), 0);
  EXPECT_EQ(companies().find("old content"), std::string::npos);
  // A blank output path exits 0 but shows one message and writes nothing.
  EXPECT_EQ(run({"  ", "pwd=Qw-7!code_of-20chars"}), 0);
  ASSERT_EQ(rt::headless::shownMessages().size(), 1u);
  EXPECT_EQ(rt::headless::shownMessages()[0].text, "No Output path specified.");
  // An output folder that cannot be written: exit 1, nothing half written.
  EXPECT_EQ(run({folder() + "/no/such/folder", "pwd=Qw-7!code_of-20chars"}), 1);
}

// Links planted in the output folder, at the files or at the names a run
// once wrote under, are never written through.
TEST_F(QueryWide, PlantedLinksAreNeverWrittenThrough) {
  // Links are planted at the temporary ".part" name and at the final persons name. The run must
  // replace them rather than write into the target, so the target keeps its text and the persons
  // file is no longer a link.
  const std::string victim = folder() + "/victim.txt";
  std::ofstream(victim) << "keep me";
  fs::create_symlink(victim, out_ + "/companies_from_vardo.csv.part");
  fs::create_symlink(victim, out_ + "/persons_from_vardo.csv");
  ASSERT_EQ(run({out_, "pwd=Qw-7!code_of-20chars", "/dirsec"}), 0);
  EXPECT_EQ(readAll(victim), "keep me");
  EXPECT_FALSE(fs::is_symlink(out_ + "/persons_from_vardo.csv"));
  EXPECT_NE(companies(), "");
}

}  // namespace
