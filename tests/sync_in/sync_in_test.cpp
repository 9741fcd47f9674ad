// The incoming synchronisation run: files taken in name order, checked whole,
// applied in one transaction and deleted; refused, kept or left as the case
// may be; and the company, officer and member rows as they reach the registers.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "dictionary/globals/glo.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/sync_in/SyncIn.h"
#include "main/sync_in/sync_file_rules.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"
#include "sync_in_fixture.h"

namespace co = tq::sync_in::co;
namespace pe = tq::sync_in::pe;

namespace {

// Builds one company row with the name, the registration number and an outside identifier of
// "EXT-" plus that number, and leaves every other cell blank; for example, company("LATER LTD",
// "5") carries "EXT-5".
CsvLine company(const std::string& name, const std::string& regno = "01234567") {
  CsvLine l(co::COUNT);
  l.set(co::NAME, name).set(co::REGNO, regno).set(co::GUID_3RDPARTY, "EXT-" + regno);
  return l;
}

std::string companyFile(const CsvLine& row, CsvLine header = fullHeader(co::COUNT)) {
  return header.text() + row.text();
}

// Every officer row points at ACME LTD, 01234567 and EXT-01234567, the company that the SyncIn
// fixture's SetUp imports. The outside identifier is "D-" plus the surname, so a later row or
// lookup can find the appointment again, as "D-Smith" does further down.
CsvLine officer(const std::string& surname, const std::string& role = "DIRECTOR") {
  CsvLine l(pe::COUNT);
  l.set(pe::COMPANYNAME, "ACME LTD").set(pe::COMPANYREGNO, "01234567").set(pe::COMPANYGUID_3RDPARTY, "EXT-01234567");
  l.set(pe::SURNAME, surname).set(pe::FORENAMES, "Ann").set(pe::ADDRESS1, "1 High St").set(pe::ADDRESSPOSTCODE, "AB1 2CD");
  l.set(pe::DATE_BIRTH, "01/02/1970").set(pe::DIRECTORSECRETARY, role).set(pe::DATE_APPOINTED, "01/03/2012");
  l.set(pe::DATE_APP_FILED, "02/03/2012").set(pe::DIRECTORGUID_3RDPARTY, "D-" + surname);
  return l;
}

// Rows follow the header in the order given, so each row's line number is its position plus one.
std::string personFile(std::initializer_list<CsvLine> rows, CsvLine header = fullHeader(pe::COUNT)) {
  std::string out = header.text();
  for (const CsvLine& r : rows) out += r.text();
  return out;
}

// The caller must hold COMPANY open. On success the found record stays in COM for the caller's
// checks; a result other than zero from get means no company has that name under NAMEKEY.
bool readCompany(const std::string& name) {
  COMPANY.clear();
  COM.NAME = name;
  return COMPANY.get(COM.NAMEKEY) == 0;
}

// The TableUse keeps FILINGACTION open only while the walk runs. The form numbers come back in
// BYFILINGACTIONID order, which lets the tests compare whole sequences.
std::vector<std::string> formNumbers() {
  std::vector<std::string> out;
  rt::TableUse use(FILINGACTION);
  for (FILINGACTION.set(FIA.BYFILINGACTIONID); FILINGACTION.next() == 0;) out.push_back(FIA.FORMNO.clip());
  return out;
}

// Each test of this fixture starts with ACME LTD already imported without any message, so officer
// and member rows have a company to attach to. A fatal failure in SetUp stops the test body from
// running.
class SyncIn : public SyncInTest {
 protected:
  void SetUp() override {
    SyncInTest::SetUp();
    drop("000_com.csv", companyFile(company("ACME LTD")));
    ASSERT_TRUE(sync().empty());
  }
};

TEST_F(SyncInTest, FoldersAndFileNames) {
  // Nothing to do: only the entry is written and the list is not told.
  EXPECT_TRUE(sync().empty());
  // A run with an empty folder still writes the entry, as "N", and leaves the company-list refresh
  // counter at zero.
  EXPECT_EQ(fullSyncEntry(), "N");
  EXPECT_EQ(GLO::REFRESHCOLIST.load(), 0);

  // Lower-case suffix is a company file; three lines apply line 2 only; a
  // header-only file and an unrelated csv; links and folders are not files.
  drop("a_com.csv", fullHeader(co::COUNT).text() + company("FIRST LTD", "111").text() + company("THIRD LTD", "333").text());
  drop("b_COM.CSV", fullHeader(co::COUNT).text());
  drop("notes.csv", "hello\r\n");
  // A folder whose name ends in _com.csv and a symbolic link to notes.csv both have the suffix of
  // a company file but must be left alone.
  std::filesystem::create_directory(inFolder() + "/dir_com.csv");
  std::filesystem::create_symlink(inFolder() + "/notes.csv", inFolder() + "/link_com.csv");
  EXPECT_TRUE(sync().empty());
  EXPECT_FALSE(present("a_com.csv"));
  EXPECT_FALSE(present("b_COM.CSV"));
  EXPECT_TRUE(present("notes.csv"));
  EXPECT_TRUE(present("link_com.csv"));
  // The run applied a company file, so the refresh counter rises by one.
  EXPECT_EQ(GLO::REFRESHCOLIST.load(), 1);
  rt::TableUse use(COMPANY);
  EXPECT_TRUE(readCompany("FIRST LTD"));
  EXPECT_EQ(COM.IMPORTEDFROM3RDPARTY, 1);
  // An imported company gets its own identifier as well as the outside one.
  EXPECT_FALSE(COM.TQ_GUID.blank());
  EXPECT_FALSE(readCompany("THIRD LTD"));
  // Only FIRST LTD is added: b_COM.CSV holds a header and no rows, yet it is still deleted.
  EXPECT_EQ(tableCount(COMPANY), 1);
}

TEST_F(SyncInTest, BadFilesAreRefusedWholeAndKept) {
  drop("000_com.csv", companyFile(company("ACME LTD")));
  sync();
  // The baseline is taken after one good import, so every later comparison covers all table files
  // byte for byte.
  const auto before = tableBytes();
  struct Case {
    const char* what;
    std::string content;
    const char* expected;
  } cases[] = {
      {"column count", fullHeader(co::COUNT).text() + "ACME LTD,01234567\r\n", "Line 2: The line has 2 columns; 90 are expected."},
      {"bad date", companyFile(company("ACME LTD").set(co::DATEINCORP, "31/02/2010")), "Line 2, column 8 (DATEINCORP)"},
      {"cut line", fullHeader(co::COUNT).text() + "\"ACME LTD,0123\r\n", "ends inside a quoted cell"},
      {"binary", std::string("PK\x03\x04\0\0zip", 9), "not a text file"},
      {"number", companyFile(company("ACME LTD").set(co::YEAR_END_DAY, "3l")), "column 30 (YEAR_END_DAY)"},
  };
  // Every case reuses the name x_com.csv. A refusal renames the file with a .rejected suffix, the
  // message names that new name, and the tables must not change at all.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The binary case's string is built with an explicit length of nine because it holds zero
    // bytes, which would otherwise end the literal early.
    drop("x_com.csv", c.content);
    auto shown = sync();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(c.expected), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("x_com.csv.rejected"), std::string::npos);
    EXPECT_FALSE(present("x_com.csv"));
    EXPECT_TRUE(present("x_com.csv.rejected"));
    EXPECT_EQ(tableBytes(), before);
    // Removing the renamed copy means each case's presence checks concern that case alone.
    std::filesystem::remove(inFolder() + "/x_com.csv.rejected");
  }
  // Officer files: the role is checked too.
  drop("x_per.csv", personFile({officer("Smith", "CHAIRMAN")}));
  // The role cell "CHAIRMAN" is not accepted, so the whole officer file is refused, with column 47
  // named, and nothing is written.
  auto shown = sync();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("column 47 (DIRECTORSECRETARY)"), std::string::npos) << shown[0];
  EXPECT_EQ(tableBytes(), before);
}

TEST_F(SyncInTest, AFailedWriteRollsTheFileBackAndKeepsIt) {
  drop("000_com.csv", companyFile(company("ACME LTD").set(co::ADD1, "1 Road")));
  sync();
  // This is the reminder count before the failing run, so the check below proves that the
  // rolled-back file left no reminders behind.
  int reminders = tableCount(FILINGACTION);
  // Same name, another number: not the same company, and the name is taken.
  drop("001_com.csv", companyFile(company("ACME LTD", "99999999").set(co::ADD1, "2 Road")));
  drop("002_com.csv", companyFile(company("LATER LTD", "5")));
  // Exactly one message is shown. The failing file stays, the run does not go on to 002_com.csv,
  // the entry is "Y", and no second company appears.
  auto shown = sync();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("stays in the folder"), std::string::npos) << shown[0];
  EXPECT_TRUE(present("001_com.csv"));
  EXPECT_TRUE(present("002_com.csv"));
  EXPECT_EQ(fullSyncEntry(), "Y");
  EXPECT_EQ(tableCount(COMPANY), 1);
  EXPECT_EQ(tableCount(FILINGACTION), reminders);
}

TEST_F(SyncInTest, AFileStillBeingWrittenEndsTheRun) {
  drop("000_com.csv", companyFile(company("ACME LTD")));
  std::string growing = inFolder() + "/001_com.csv";
  std::string later = inFolder() + "/002_com.csv";
  // This file is written directly rather than through drop, so its modification time is the
  // present and not a minute ago. The writer thread keeps it growing by one space every 20 ms.
  std::ofstream(growing) << fullHeader(co::COUNT).text();
  drop("002_com.csv", companyFile(company("LATER LTD", "5")));
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    std::ofstream out(growing, std::ios::app);
    while (!stop) {
      out << ' ' << std::flush;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  // Setting stop and joining only after the run ensures that the file kept changing throughout,
  // and that no thread still writes into the folder when the checks and TearDown run.
  sync();
  stop = true;
  writer.join();
  // The run applies 000_com.csv, stops at the growing file, and leaves the files after it
  // untouched. Even so, the refresh counter stays at zero and the entry is "Y".
  EXPECT_EQ(fullSyncEntry(), "Y");
  EXPECT_FALSE(present("000_com.csv"));
  EXPECT_TRUE(std::filesystem::exists(growing));
  EXPECT_TRUE(std::filesystem::exists(later));
  EXPECT_EQ(GLO::REFRESHCOLIST.load(), 0);
}

TEST_F(SyncInTest, ShuttingDownStopsAfterTheCurrentFile) {
  drop("000_com.csv", companyFile(company("ACME LTD")));
  drop("001_com.csv", companyFile(company("LATER LTD", "5")));
  // With shutdown flagged before the run, the first file is still applied but the second is not,
  // and the entry is "N".
  GLO::SHUTTINGDOWN = 1;
  sync();
  EXPECT_FALSE(present("000_com.csv"));
  EXPECT_TRUE(present("001_com.csv"));
  EXPECT_EQ(fullSyncEntry(), "N");
}

TEST_F(SyncInTest, ARunHoldsTheSynchronisationFlag) {
  drop("000_com.csv", companyFile(company("ACME LTD")));
  // While the flag is set, a plain call leaves the file alone. The call that passes "held" runs
  // anyway.
  GLO::SYNCRUNNING = 1;
  tq::callProcedure(tq::proc::SyncIn);
  EXPECT_TRUE(present("000_com.csv"));
  tq::callProcedure(tq::proc::SyncIn, "held");
  EXPECT_FALSE(present("000_com.csv"));
  GLO::SYNCRUNNING = 0;
  drop("001_com.csv", companyFile(company("LATER LTD", "5")));
  tq::callProcedure(tq::proc::SyncIn);
  EXPECT_FALSE(present("001_com.csv"));
  // A run started with the flag clear leaves it clear when it ends.
  EXPECT_EQ(GLO::SYNCRUNNING.load(), 0);
}

TEST_F(SyncIn, CompanyRows) {
  struct Case {
    const char* what;
    CsvLine row;
    CsvLine header;
  };
  CsvLine noCountryHeader = fullHeader(co::COUNT);
  noCountryHeader.set(co::ADD_COUNTRY, "");
  // The office moves on the day before and the day of the new forms.
  drop("1_com.csv", companyFile(company("ACME LTD").set(co::ADD1, "1 New St").set(co::ADD_COUNTRY, "G.B.")
                                    .set(co::DATECHANGED, "30/09/2009").set(co::TIMECHANGED, "10:11:12")));
  // The first file moves the office on 30/09/2009 at 10:11:12; the second moves it again on
  // 01/10/2009 and also sets a year end of 31 March.
  sync();
  drop("2_com.csv", companyFile(company("ACME LTD").set(co::ADD1, "2 New St").set(co::ADD_COUNTRY, "G.B.")
                                    .set(co::YEAR_END_DAY, "31").set(co::YEAR_END_MONTH, "March")
                                    .set(co::DATECHANGED, "01/10/2009")));
  sync();
  // The first is the new company's: its country became "United Kingdom".
  EXPECT_EQ(formNumbers(), (std::vector<std::string>{"AD01", "287", "AD01", "AA01"}));
  {
    rt::TableUse use(FILINGACTION);
    FILINGACTION.clear();
    // Reminder 2 is the first move's. Its date and time come from the DATECHANGED and TIMECHANGED
    // cells, not from the time of the run.
    FIA.FILINGACTIONID = 2;
    ASSERT_EQ(FILINGACTION.get(FIA.BYFILINGACTIONID), 0);
    EXPECT_EQ(FIA.DATE, rt::makeDate(30, 9, 2009));
    EXPECT_EQ(FIA.TIME, rt::makeTime(10, 11, 12));
    EXPECT_NE(FIA.NOTES.str().find("Registered Office changed"), std::string::npos);
  }
  rt::TableUse use(COMPANY);
  ASSERT_TRUE(readCompany("ACME LTD"));
  EXPECT_EQ(COM.ADD1.clip(), "2 New St");
  // The country cell "G.B." is stored as "United Kingdom", and the company type is filled in
  // although no cell gave it.
  EXPECT_EQ(COM.ADD_COUNTRY.clip(), "United Kingdom");
  EXPECT_EQ(COM.TYPECOMPANY.clip(), "Private Company Limited by Shares");

  // "|" leaves a field, a blank header cell leaves the column, a new name is noted.
  CsvLine row = company("ACME LTD").set(co::ADD1, "|").set(co::ADD2, "Line 2").set(co::TELEPHONE, "0123");
  row.set(co::CORRESPADDRESS, "ACME LIMITED").set(co::ADD_COUNTRY, "Wales");
  CsvLine header = fullHeader(co::COUNT);
  header.set(co::TELEPHONE, "").set(co::ADD_COUNTRY, "");
  drop("3_com.csv", companyFile(row, header));
  sync();
  ASSERT_TRUE(readCompany("ACME LTD"));
  EXPECT_EQ(COM.ADD1.clip(), "2 New St");
  EXPECT_EQ(COM.ADD2.clip(), "Line 2");
  EXPECT_TRUE(COM.TELEPHONE.blank());
  EXPECT_EQ(COM.ADD_COUNTRY.clip(), "United Kingdom");

  // The row gives the new name, with the current name in OLDNAME and no outside identifier. The
  // company is found and renamed, and its notes record both names separated by CR LF.
  drop("4_com.csv", companyFile(company("ACME HOLDINGS LTD").set(co::OLDNAME, "ACME LTD").set(co::GUID_3RDPARTY, "")));
  sync();
  ASSERT_TRUE(readCompany("ACME HOLDINGS LTD"));
  EXPECT_NE(COM.NOTES.str().find("From: ACME LTD\r\nTo: ACME HOLDINGS LTD"), std::string::npos);

  // DELETE unlinks but keeps the company.
  drop("5_com.csv", companyFile(company("ACME HOLDINGS LTD").set(co::FILEACTION, "delete")));
  sync();
  ASSERT_TRUE(readCompany("ACME HOLDINGS LTD"));
  EXPECT_TRUE(COM.GUID_3RDPARTY.blank());
}

TEST_F(SyncIn, OfficerRows) {
  drop("1_per.csv", personFile({officer("Smith").set(pe::ADDRESSCOUNTRY, "N. IRELAND"),
                                officer("Jones", "Company Secretary").set(pe::DATE_APP_FILED, "").set(pe::DATE_APPOINTED, "30/09/2009"),
                                officer("Brown").set(pe::DATE_APP_FILED, "").set(pe::DATE_APPOINTED, "01/10/2009"),
                                officer("Gone").set(pe::COMPANYNAME, "NOBODY").set(pe::COMPANYREGNO, "9").set(pe::COMPANYGUID_3RDPARTY, "")}));
  // The row for NOBODY matches no company and is skipped without a message, so four rows give
  // three persons and three appointments.
  EXPECT_TRUE(sync().empty());
  EXPECT_FALSE(present("1_per.csv"));
  EXPECT_EQ(tableCount(PERSON), 3);
  EXPECT_EQ(tableCount(DIRECTORS), 3);
  // After the company's AD01, Jones, appointed on 30/09/2009 with no filed date, gives 288a, and
  // Brown, appointed on 01/10/2009, gives AP01. Smith has a filed date and gives none.
  EXPECT_EQ(formNumbers(), (std::vector<std::string>{"AD01", "288a", "AP01"}));
  rt::TableUse persons(PERSON), directors(DIRECTORS);
  PERSON.clear();
  PER.PERSONID = 1;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  // "N. IRELAND" is stored as "Northern Ireland", and FILEDAS is the surname followed by the
  // forenames.
  EXPECT_EQ(PER.ADDRESSCOUNTRY.clip(), "Northern Ireland");
  EXPECT_EQ(PER.FILEDAS.clip(), "Smith Ann");
  EXPECT_NE(PER.NOTES.str().find("Person added automatically on "), std::string::npos);

  // An update: surname column not supplied still matches; "|" keeps a date,
  // a blank date clears one; a note is written.
  CsvLine header = fullHeader(pe::COUNT);
  // The surname header cell is blank, so the row's "SMITH" is ignored: the stored surname stays
  // "Smith" while the nationality is updated.
  header.set(pe::SURNAME, "");
  drop("2_per.csv", personFile({officer("SMITH").set(pe::NATIONAILTY, "British").set(pe::DATE_APPOINTED, "|")
                                    .set(pe::DATE_APP_FILED, "").set(pe::DATECHANGED, "05/05/2015")},
                               header));
  EXPECT_TRUE(sync().empty());
  PERSON.clear();
  PER.PERSONID = 1;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  EXPECT_EQ(PER.SURNAME.clip(), "Smith");
  EXPECT_EQ(PER.NATIONAILTY.clip(), "British");
  std::string notes = PER.NOTES.str();
  EXPECT_NE(notes.find("Record updated automatically on "), std::string::npos);
  EXPECT_NE(notes.find(" during sync/import."), std::string::npos);
  DIRECTORS.clear();
  DIR.GUID_3RDPARTY = "D-Smith";
  ASSERT_EQ(DIRECTORS.get(DIR.GUID3RDPARTYKEY), 0);
  // "|" keeps the appointment date of 01/03/2012, and the blank filed-date cell clears that date
  // to zero. The update also adds a CH01 reminder.
  EXPECT_EQ(DIR.DATE_APPOINTED, rt::makeDate(1, 3, 2012));
  EXPECT_EQ(DIR.DATE_APP_FILED, 0);
  EXPECT_EQ(formNumbers(), (std::vector<std::string>{"AD01", "288a", "AP01", "CH01"}));

  // Role switched off: dropped, file deleted. "DELETE" by reference deletes.
  GLO::ENABLESYNCINDIRECTORS = 0;
  drop("3_per.csv", personFile({officer("Newman")}));
  sync();
  EXPECT_FALSE(present("3_per.csv"));
  EXPECT_EQ(tableCount(PERSON), 3);
  GLO::ENABLESYNCINDIRECTORS = 1;
  // A DELETE row matched by its identifier "D-Brown" removes the appointment, while the person
  // record stays.
  drop("4_per.csv", personFile({officer("Brown").set(pe::FILEACTION, "DELETE")}));
  sync();
  EXPECT_EQ(tableCount(DIRECTORS), 2);
  EXPECT_EQ(tableCount(PERSON), 3);
  // "Delete" without a reference: the matching appointment with the same outside identifier goes.
  drop("5_per.csv", personFile({officer("Jones", "COMPANY SECRETARY").set(pe::FILEACTION, "Delete")
                                    .set(pe::DIRECTORGUID_3RDPARTY, "").set(pe::DATE_APPOINTED, "30/09/2009")}));
  // The row has no identifier, while the stored Jones appointment has "D-Jones", so nothing is
  // removed and two appointments remain.
  sync();
  EXPECT_EQ(tableCount(DIRECTORS), 2);  // its identifier differs: kept
}

TEST_F(SyncIn, MemberRows) {
  // Both rows ask for folio 12 under the same company.
  CsvLine member = officer("Green", "MEMBER").set(pe::MEMBERFOLIO, "12").set(pe::DIRECTORGUID_3RDPARTY, "M-1");
  CsvLine other = officer("White", "DESIGNATED MEMBER").set(pe::MEMBERFOLIO, "12").set(pe::DIRECTORGUID_3RDPARTY, "M-2");
  drop("1_per.csv", personFile({member, other}));
  EXPECT_TRUE(sync().empty());
  rt::TableUse members(MEMBERS);
  MEMBERS.clear();
  MEM.GUID_3RDPARTY = "M-2";
  ASSERT_EQ(MEMBERS.get(MEM.GUID3RDPARTYKEY), 0);
  // The second member receives the generated identifier AUTO_00001 with a note that quotes the
  // requested folio, and DESIGNATED MEMBER sets the designated-member flag.
  EXPECT_EQ(MEM.MEMBERID.clip(), "AUTO_00001");
  EXPECT_EQ(MEM.LLP_DESIGNATEDMEMBER, 1);
  EXPECT_NE(MEM.NOTES.str().find("Folio \"12\" imported as \"AUTO_00001\" because folio already existed"),
            std::string::npos);
  // Not an LLP: no reminders of any kind.
  EXPECT_EQ(formNumbers(), std::vector<std::string>{"AD01"});
  // With member import switched off, the Black row is not added and the two members remain.
  GLO::ENABLESYNCINMEMBERS = 0;
  drop("2_per.csv", personFile({officer("Black", "MEMBER")}));
  sync();
  EXPECT_EQ(tableCount(MEMBERS), 2);
}

}  // namespace
