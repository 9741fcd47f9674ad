// exportlink against a scratch register: the full export that switches the
// link on, "/upgrade" while it is off, the incremental export of the change
// rows, a failed run that consumes nothing, and the access code.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../rules/rules_fixture.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/subscription.h"
#include "exports/exportlink.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes. A file that does not exist gives an empty string, which the tests
// use to mean that a CSV was written empty or not at all.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

class ExportLink : public RulesTest {
 protected:
  // TEMP points into the fixture's scratch folder, so the work folder the program builds under
  // TEMP lands there. The access code that the command-line "pwd=" value must match is set here
  // too.
  void SetUp() override {
    RulesTest::SetUp();
    temp_ = folder() + "/temp";
    fs::create_directories(temp_);
    setenv("TEMP", temp_.c_str(), 1);
    setenv(exports::kExportLinkCodeSetting, "Link2Ostrel9Code0000", 1);
    work_ = temp_ + "/Ostreltmp/exportlink/";
    hold({&COMPANY, &PERSON, &DIRECTORS, &MEMBERS, &OZL_EXPORT, &SUBSCRIPTION});
    makeRegister();
  }
  // Both variables are removed so that no later test inherits the access code or the redirected
  // TEMP.
  void TearDown() override {
    unsetenv("TEMP");
    unsetenv(exports::kExportLinkCodeSetting);
    RulesTest::TearDown();
  }
  // Sets up one subscription row with a password, three companies (the third flagged not to be
  // exported), two persons (the second flagged), three appointments and three members. This is
  // enough to reach each export path.
  static void makeRegister() {
    SUBSCRIPTION.clear();
    SUB.OWN_PWRD = "master-secret";
    ASSERT_EQ(SUBSCRIPTION.add(), 0);
    auto company = [](int32_t id, const char* name, const char* type, uint8_t dont) {
      COMPANY.clear();
      COM.COMPANYID = id;
      COM.NAME = name;
      COM.REGNO = "R" + std::to_string(id);
      COM.TYPECOMPANY = type;
      COM.DONTEXPORTTOOZL = dont;
      // The GUID is padded with 50 characters. The incremental test builds the same text to name
      // companies 2 and 3 in its change rows.
      COM.TQ_GUID = "{GUID-" + std::to_string(id) + "-" + std::string(50, 'x') + "}";
      COM.PASSWORD = "never-shown";
      COM.DATEINCORP = rt::makeDate(1, 2, 2003);
      COM.CORRESPADDRESS = "Long \"name\"";
      ASSERT_EQ(COMPANY.add(), 0);
    };
    company(1, "Acme Ltd", "Private company limited by shares", 0);
    company(2, "Club Ltd", "private company limited by GUARANTEE", 0);
    company(3, "Secret Ltd", "LLP", 1);
    auto person = [](int32_t id, const char* surname, uint8_t dont) {
      PERSON.clear();
      PER.PERSONID = id;
      PER.SURNAME = surname;
      PER.FORENAMES = "Kim";
      PER.UNIQUEREF = std::string("UID:") + surname;
      PER.DONTEXPORTTOOZL = dont;
      PER.CORPORATE_INDICATOR = 0;
      ASSERT_EQ(PERSON.add(), 0);
    };
    person(1, "Young", 0);
    person(2, "Hidden", 1);
    auto appointment = [](int32_t id, int32_t company, int32_t personId, const char* role) {
      DIRECTORS.clear();
      DIR.DIRECTORID = id;
      DIR.COMPANYID = company;
      DIR.PERSONID = personId;
      DIR.DIRECTORFLAG = role;
      DIR.UNIQUEREF = "UID:D" + std::to_string(id);
      DIR.DATE_APPOINTED = rt::makeDate(3, 4, 2005);
      ASSERT_EQ(DIRECTORS.add(), 0);
    };
    appointment(1, 1, 1, "Director");
    appointment(2, 1, 2, "Director");           // person not exported
    appointment(3, 3, 1, "Company Secretary");  // company not exported
    auto member = [](int32_t company, const char* ref) {
      MEMBERS.clear();
      MEM.COMPANYID = company;
      MEM.PERSONID = 1;
      MEM.MEMBERID = ref;
      MEM.UNIQUEREF = std::string("UID:") + ref;
      MEM.DATE_CEASED = rt::makeDate(9, 9, 2019);
      ASSERT_EQ(MEMBERS.add(), 0);
    };
    member(1, "M1");
    member(2, "M2");
    member(3, "M3");
  }
  // Puts the program name first, as on a real command line, and clears shown messages so each
  // run's messages are counted on their own.
  int run(std::vector<std::string> args) {
    args.insert(args.begin(), "exportlink");
    rt::setCommandLine(args);
    rt::headless::clearMessages();
    return exports::RunExportLink();
  }
  // Walks OZL_EXPORT with next() after set(-1) until next() stops returning 0, and collects each
  // row's clipped type and reference.
  static std::vector<std::pair<std::string, std::string>> changes() {
    std::vector<std::pair<std::string, std::string>> out;
    OZL_EXPORT.set(-1);
    while (OZL_EXPORT.next() == 0) out.emplace_back(OZLX.TYPE.clip(), OZLX.GUID_UNIQUEREF.clip());
    return out;
  }
  static void change(const char* type, const std::string& ref) {
    OZL_EXPORT.clear();
    OZLX.TYPE = type;
    OZLX.GUID_UNIQUEREF = ref;
    ASSERT_EQ(OZL_EXPORT.add(), 0);
  }
  // Reads the link flag from the first subscription row; makeRegister adds only that one row.
  static uint8_t linkOn() {
    SUBSCRIPTION.set(-1);
    EXPECT_EQ(SUBSCRIPTION.next(), 0);
    return SUB.ENABLEEXPORTTOOZL;
  }
  // Compares each of the three CSVs byte for byte with the golden file whose name carries the
  // suffix, for example XCompany_full.csv for "_full".
  void expectGolden(const std::string& suffix) {
    for (const char* name : {"XCompany", "XPerson", "XRelCliPer"})
      EXPECT_EQ(readAll(work_ + name + ".csv"), readAll(std::string(EXPORTS_GOLDEN) + "/" + name + suffix + ".csv"))
          << name << suffix;
  }
  std::string temp_, work_;
};

TEST_F(ExportLink, UpgradeWaitsForTheLinkAndAFullExportSwitchesItOn) {
  // A change row written while the link is still off. A run with "/upgrade" must then write empty
  // files and leave the row in place.
  change("C", "stale change");
  ASSERT_EQ(run({"pwd=Link2Ostrel9Code0000", "/upgrade"}), 0);
  for (const char* name : {"XCompany.csv", "XPerson.csv", "XRelCliPer.csv"}) EXPECT_EQ(readAll(work_ + name), "");
  EXPECT_EQ(changes().size(), 1u);  // nothing consumed, no marker
  EXPECT_EQ(linkOn(), 0);

  // A run with no switch is a full export. It writes the "_full" golden files, turns the link flag
  // on, and replaces all change rows with one marker row of type "0".
  ASSERT_EQ(run({"pwd=Link2Ostrel9Code0000"}), 0);
  expectGolden("_full");
  EXPECT_EQ(linkOn(), 1);
  const auto after = changes();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].first, "0");
  EXPECT_EQ(after[0].second.find("master-secret"), std::string::npos);  // the marker holds no password

  ASSERT_EQ(run({"pwd=Link2Ostrel9Code0000", "/upgrade"}), 0);  // now on: a full export again
  expectGolden("_full");
}

TEST_F(ExportLink, TheIncrementalExportConsumesTheChangeRows) {
  // Change rows of many type letters, known and unknown, plus an old marker. After the run only
  // one new marker remains, so every row is used up, even those that write nothing.
  for (auto [type, ref] : std::initializer_list<std::pair<const char*, std::string>>{
           {"C", "{GUID-2-" + std::string(50, 'x') + "}"},
           {"C", "{GUID-3-" + std::string(50, 'x') + "}"},  // marked not to be exported: nothing
           {"X", "{GUID-9}"}, {"1", "{GUID-8}"}, {"P", "UID:Young"}, {"Y", "UID:Gone"}, {"4", "UID:Deleted"},
           {"D", "UID:D3"},  // an officer of a company not exported: still written
           {"M", "UID:M2"}, {"M", "UID:M3"}, {"2", "UID:D7"}, {"3", "UID:M7"}, {"Z", "unknown"}, {"0", "old marker"}})
    change(type, ref);
  // "/auto" makes the run incremental even though "/upgrade" is also given, and the result must
  // match the "_auto" golden files.
  ASSERT_EQ(run({"pwd=Link2Ostrel9Code0000", "/auto", "/upgrade"}), 0);
  expectGolden("_auto");
  const auto after = changes();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].first, "0");
  EXPECT_NE(after[0].second, "old marker");
  EXPECT_EQ(linkOn(), 0);  // an incremental run does not switch the link
}

TEST_F(ExportLink, AFailedRunConsumesNothing) {
  change("P", "UID:Young");
  // A non-empty folder with the output file's name makes the replacement fail. The run must then
  // exit with 1 and keep the P row for a later run.
  fs::create_directories(work_ + "XPerson.csv/in the way");  // the file cannot be replaced
  EXPECT_EQ(run({"pwd=Link2Ostrel9Code0000", "/auto"}), 1);
  const auto after = changes();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].first, "P");
}

// The files carry personal data: a temporary folder that is a link, or that
// others may enter, is not written into.
TEST_F(ExportLink, TheTemporaryFolderIsPrivateAndNeverALink) {
  ASSERT_EQ(run({"pwd=Link2Ostrel9Code0000"}), 0);
  // Both the work folder and its parent must have mode 0700. lstat reports a link as itself rather
  // than as its target.
  struct stat st {};
  ASSERT_EQ(::lstat(work_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::lstat((temp_ + "/Ostreltmp").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  const std::string elsewhere = folder() + "/elsewhere";
  fs::create_directories(elsewhere);
  // The work folder is swapped for a link to another folder. The run still exits 0, but it shows
  // one error and leaves the target empty.
  fs::remove_all(work_);
  fs::create_directory_symlink(elsewhere, temp_ + "/Ostreltmp/exportlink");
  EXPECT_EQ(run({"pwd=Link2Ostrel9Code0000"}), 0);
  ASSERT_EQ(rt::headless::shownMessages().size(), 1u);
  EXPECT_EQ(rt::headless::shownMessages()[0].title, "Error creating temporary folder");
  EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(ExportLink, TheAccessCodeIsRequired) {
  // An empty argument and the right code in lower case are both refused, so the code must match
  // exactly, case included.
  for (const std::string& pwd : {std::string(), std::string("pwd=link2ostrel9code0000")}) {
    EXPECT_EQ(run({pwd}), 1);
    ASSERT_EQ(rt::headless::shownMessages().size(), 1u);
    EXPECT_EQ(rt::headless::shownMessages()[0].text, "You are not authorised to run this program.");
    EXPECT_FALSE(fs::exists(work_ + "XCompany.csv"));
    EXPECT_TRUE(fs::is_directory(work_));  // the folders are made first
  }
  // Refused runs leave the link flag off.
  EXPECT_EQ(linkOn(), 0);
}

}  // namespace
