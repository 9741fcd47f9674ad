// The persons part of the import run against a scratch register: officers
// matched by reference, outside identifier or person and role; members with
// their folios and posted balances; and a company with all its persons
// imported or rolled back together.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "../rules/rules_fixture.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "import/import_columns.h"
#include "import/import_files.h"
#include "import/import_run.h"
#include "import/register_finder.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"

namespace {

namespace fs = std::filesystem;
using Cells = std::map<std::string, std::string>;  // field -> value

// Builds a row by field name rather than by index. With header set, each column prints its heading
// unless cells gives a replacement, so {{"EMAIL", ""}} blanks just that heading.
template <std::size_t N>
std::string line(const std::array<imp::ImportColumn, N>& columns, const Cells& cells, bool header = false) {
  std::string text;
  for (std::size_t i = 0; i < N; ++i) {
    if (i) text += ',';
    if (header) {
      auto it = cells.find(columns[i].field);
      text += it != cells.end() ? it->second : columns[i].heading;  // a given header cell replaces the heading
      continue;
    }
    auto it = cells.find(columns[i].field);
    if (it != cells.end()) text += it->second;
  }
  return text + "\r\n";
}

std::string company(const Cells& c) { return line(imp::kCompanyColumns, c); }
std::string person(const Cells& c) { return line(imp::kPersonColumns, c); }
// An empty map with header set gives the full, passing heading row.
std::string companyHeader() { return line(imp::kCompanyColumns, {}, true); }
std::string personHeader(const Cells& blanks = {}) { return line(imp::kPersonColumns, blanks, true); }

// Seeds a person whose FILEDAS is "surname forenames". A failed add marks the test failed with the
// table's error text but still returns the id.
int32_t addPerson(int32_t id, const std::string& surname, const std::string& forenames, int32_t born) {
  PERSON.clear();
  PER.PERSONID = id;
  PER.SURNAME = surname;
  PER.FORENAMES = forenames;
  PER.FILEDAS = surname + " " + forenames;
  PER.DATE_BIRTH = born;
  PER.SYNCOUTREQUIRED = 1;
  EXPECT_EQ(PERSON.add(), 0) << PERSON.errorText();
  return id;
}

// Seeds an appointment. DIRECTORFLAG holds the role text, and the reference and outside identifier
// are the fields the import matches on.
void addAppointment(int32_t id, int32_t companyId, int32_t personId, const std::string& role, const std::string& ref,
                    const std::string& guid) {
  DIRECTORS.clear();
  DIR.DIRECTORID = id;
  DIR.COMPANYID = companyId;
  DIR.PERSONID = personId;
  DIR.DIRECTORFLAG = role;
  DIR.UNIQUEREF = ref;
  DIR.GUID_3RDPARTY = guid;
  DIR.SERVICEADDRESSOPTION = 1;
  DIR.SERVICEADDRESSCOUNTRY = "United Kingdom";
  DIR.SERVICEADDRESSCOUNTRYISO = "GBR";
  EXPECT_EQ(DIRECTORS.add(), 0) << DIRECTORS.errorText();
}

// Seeds a member. MEMBER_COMPANYID is the folio plus "C" plus the company id, e.g. "F1C1", the
// same key a movement uses to point at its member.
void addMember(int32_t companyId, int32_t personId, const std::string& folio, int32_t entered = 0) {
  MEMBERS.clear();
  MEM.COMPANYID = companyId;
  MEM.PERSONID = personId;
  MEM.MEMBERID = folio;
  MEM.MEMBER_COMPANYID = folio + "C" + std::to_string(companyId);
  MEM.DATE_ENTERED = entered;
  MEM.SERVICEADDRESSOPTION = 1;
  EXPECT_EQ(MEMBERS.add(), 0) << MEMBERS.errorText();
}

class PersonsImport : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    source_ = folder() + "/source";
    fs::create_directories(source_);
    // The six tables the persons import writes to are all held for the test.
    hold({&COMPANY, &PERSON, &DIRECTORS, &MEMBERS, &MOVEMENTS, &SHARETYPES});
  }
  // Writes both files, loads them, and runs with fixed dates. balanceDate is both the cut-off for
  // shares held and the date put on postings. The abort callback is optional.
  imp::ImportRunResult run(const std::string& companies, const std::string& persons, bool balances = false,
                           std::function<bool()> abort = {}) {
    std::ofstream(source_ + "/" + imp::kCompanyFileName, std::ios::binary) << companies;
    std::ofstream(source_ + "/" + imp::kPersonFileName, std::ios::binary) << persons;
    files_ = imp::LoadImportFiles(source_, imp::registerFinder(), {true, false});
    EXPECT_TRUE(files_.importAllowed()) << files_.readError;
    imp::ImportRunOptions options;
    options.flags.balances = balances;
    options.date = rt::makeDate(5, 3, 2026);
    options.time = rt::makeTime(9, 7, 3);
    options.balanceDate = rt::makeDate(31, 3, 2026);
    options.abortRequested = std::move(abort);
    return imp::ImportCSVs(files_, options);
  }
  // A line must match in full, including the two leading blanks of a person line.
  static bool logHas(const imp::ImportRunResult& r, const std::string& text) {
    for (const auto& l : imp::readImportLog(r.logPath))
      if (l == text) return true;
    return false;
  }
  static int appointmentsOf(int32_t companyId) {
    int n = 0;
    // set(-1) starts the scan from the beginning of the table. Each matching row adds 1 because
    // the comparison gives a bool.
    DIRECTORS.set(-1);
    while (DIRECTORS.next() == 0) n += DIR.COMPANYID == companyId;
    return n;
  }
  std::string source_;
  imp::ImportFiles files_;
};

TEST_F(PersonsImport, OfficersAreMatchedByReferenceGuidOrPersonAndRole) {
  addCompany(1, "Acme Ltd", "1");
  addCompany(2, "Other Ltd", "2");
  const int32_t born = rt::makeDate(1, 2, 1970);
  addPerson(1, "Smith", "John", born);
  addPerson(2, "Jones", "Ann", rt::makeDate(3, 4, 1980));
  addAppointment(1, 2, 1, "Director", "UID:abc", "");   // found by reference, in another company
  addAppointment(2, 2, 2, "Director", "", "G-ANN");    // found by outside identifier
  addAppointment(3, 1, 1, "Director", "", "");          // found by person, role and blank date

  const Cells smith = {{"COMPANYNAME", "Acme Ltd"}, {"SURNAME", "Smith"}, {"FORENAMES", "John"},
                       {"DATE_BIRTH", "01/02/1970"}};
  // Returns a copy of the base cells with the given fields added or replaced.
  auto with = [](Cells c, const Cells& more) {
    for (const auto& [k, v] : more) c[k] = v;
    return c;
  };
  // Row 1 is matched by reference and row 2 by outside identifier. Row 3 is matched by person and
  // role and gives an appointment date. Row 4 adds a secretary role for the same person, row 5
  // uses a role text the import does not know, and row 6 is a second person of the same name with
  // another birth date.
  const auto result = run(
      companyHeader() + company({{"NAME", "Acme Ltd"}, {"REGNO", "1"}}),
      personHeader() +
          person(with(smith, {{"DIRUNIQUEREF", "UID:abc"}, {"DIRECTORSECRETARY", "Director"},
                              {"REASON_LEFT", "Resigned"}})) +
          person({{"COMPANYNAME", "Acme Ltd"}, {"SURNAME", "Jones"}, {"FORENAMES", "Ann"},
                  {"DIRECTORGUID_3RDPARTY", "G-ANN"}, {"DIRECTORSECRETARY", "Director"},
                  {"SERVICEADDRESSTOWN", "Leeds"}}) +
          person(with(smith, {{"DIRECTORSECRETARY", "Director"}, {"DATE_APPOINTED", "01/01/2020"}})) +
          person(with(smith, {{"DIRECTORSECRETARY", "Company Secretary"}})) +
          person(with(smith, {{"DIRECTORSECRETARY", "DIRECTOR"}})) +  // not a role the import knows
          // Same name, other date of birth: another person.
          person({{"COMPANYNAME", "Acme Ltd"}, {"SURNAME", "Smith"}, {"FORENAMES", "John"},
                  {"DATE_BIRTH", "09/09/1999"}, {"DIRECTORSECRETARY", "Director"}}));
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_EQ(result.counters.companiesFailed, 0);

  DIRECTORS.clear();
  DIR.DIRECTORID = 1;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  // The reference match updates the appointment in its own company instead of moving it to the
  // company of the row.
  EXPECT_EQ(DIR.COMPANYID, 2);  // topped up where it is, not moved
  EXPECT_EQ(DIR.REASON_LEFT.clip(), "Resigned");
  DIR.DIRECTORID = 2;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  EXPECT_EQ(DIR.SERVICEADDRESSTOWN.clip(), "Leeds");
  DIR.DIRECTORID = 3;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  // The appointment found by person and role had no date and takes the one from the row.
  EXPECT_EQ(DIR.DATE_APPOINTED, rt::makeDate(1, 1, 2020));

  // Acme: the old director (3), a new secretary appointment for John, and the second John Smith.
  EXPECT_EQ(appointmentsOf(1), 3);
  // Both appointments of the second company were updated in place, so its count stays 2.
  EXPECT_EQ(appointmentsOf(2), 2);
  // Three persons: the two seeded and the second one of the same name; the secretary row reused
  // the existing person.
  EXPECT_EQ(PERSON.records(), 3);
  // The second John Smith's row leaves FILEDAS blank: he and his appointment are filed as "Smith John".
  PERSON.clear();
  PER.PERSONID = 3;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  EXPECT_EQ(PER.FILEDAS.clip(), "Smith John");
  EXPECT_EQ(PER.DATE_BIRTH, rt::makeDate(9, 9, 1999));
  bool filed = false;
  DIRECTORS.set(-1);
  while (DIRECTORS.next() == 0)
    if (DIR.PERSONID == 3) filed = DIR.FILEDAS.clip() == "Smith John";
  EXPECT_TRUE(filed);
  // Added: one person, one director (the second person's) and one secretary. Updated: the three
  // matched appointments.
  EXPECT_EQ(result.counters.personsAdded, 1);
  EXPECT_EQ(result.counters.directorsAdded, 1);
  EXPECT_EQ(result.counters.secretariesAdded, 1);
  EXPECT_EQ(result.counters.directorsUpdated, 3);
  EXPECT_TRUE(logHas(result, "  Company Secretary Added: John Smith"));
  EXPECT_TRUE(logHas(result, "  Person Added: John Smith"));
  EXPECT_TRUE(logHas(result, "3 directors have been updated."));

  // The same files again: every appointment is found and nothing changes.
  const auto again = run(companyHeader() + company({{"NAME", "Acme Ltd"}, {"REGNO", "1"}}),
                         personHeader() + person(with(smith, {{"DIRECTORSECRETARY", "Company Secretary"}})));
  EXPECT_EQ(appointmentsOf(1), 3);
  EXPECT_TRUE(logHas(again, "  Company Secretary Found: John Smith - no update required"));
}

TEST_F(PersonsImport, DeleteRowsRemoveOnlyWhatTheyMatch) {
  addCompany(1, "Acme Ltd", "1");
  addPerson(1, "Smith", "John", rt::makeDate(1, 2, 1970));
  addAppointment(1, 1, 1, "Director", "", "G-1");
  addAppointment(2, 1, 1, "Company Secretary", "", "");
  const Cells smith = {{"COMPANYNAME", "Acme Ltd"}, {"SURNAME", "Smith"}, {"FORENAMES", "John"},
                       {"DATE_BIRTH", "01/02/1970"}, {"FILEACTION", "Delete"}};
  // All three rows are deletes. The first matches by identifier; the second is found by person and
  // role but carries a different identifier; the third names nobody held.
  Cells director = smith, secretaryOtherGuid = smith, stranger = smith;
  director["DIRECTORGUID_3RDPARTY"] = "G-1";
  director["DIRECTORSECRETARY"] = "Director";
  secretaryOtherGuid["DIRECTORSECRETARY"] = "Company Secretary";
  secretaryOtherGuid["DIRECTORGUID_3RDPARTY"] = "G-OTHER";  // found by person, but its identifier differs
  stranger["SURNAME"] = "Nobody";
  stranger["DIRECTORSECRETARY"] = "Director";
  const auto result = run(companyHeader() + company({{"NAME", "Acme Ltd"}, {"REGNO", "1"}}),
                          personHeader() + person(director) + person(secretaryOtherGuid) + person(stranger));
  // Only the director matched by its identifier is removed. The secretary survives because its
  // identifier differs.
  EXPECT_EQ(appointmentsOf(1), 1);
  DIRECTORS.set(-1);
  ASSERT_EQ(DIRECTORS.next(), 0);
  EXPECT_EQ(DIR.DIRECTORFLAG.clip(), "Company Secretary");
  EXPECT_EQ(PERSON.records(), 1);  // a delete row never adds a person
  EXPECT_TRUE(logHas(result, "  Director Deleted: John Smith"));
  // The row matching nobody writes no log line at all.
  for (const auto& l : imp::readImportLog(result.logPath)) EXPECT_EQ(l.find("Nobody"), std::string::npos) << l;
}

TEST_F(PersonsImport, MembersGetFreeFoliosAndBalancesArePosted) {
  addCompany(1, "Acme Ltd", "1");
  addPerson(1, "Old", "Olive", rt::makeDate(1, 1, 1960));
  // The existing member holds folio "F1", so a new member asking for it must be given another
  // folio.
  addMember(1, 1, "F1", rt::makeDate(1, 1, 2020));
  SHARETYPES.clear();
  SHA.SHARETYPEID = 1;
  SHA.COMPANYID = 1;
  SHA.DESCRIPTION = "Ordinary";
  ASSERT_EQ(SHARETYPES.add(), 0);
  auto movement = [](int32_t id, int64_t shares, int32_t date) {
    MOVEMENTS.clear();
    MOV.MOVEMENTID = id;
    MOV.MEMBE_COMPANYRID = "F1C1";
    MOV.COMPANYID = 1;
    MOV.SHARETYPEID = 1;
    MOV.DATE = date;
    MOV.TYPE = "Allotment";
    MOV.NOSHARES = rt::Decimal(static_cast<long long>(shares));
    ASSERT_EQ(MOVEMENTS.add(), 0);
  };
  // The first movement gives 100 Ordinary shares held at the balance date.
  movement(1, 100, rt::makeDate(1, 1, 2020));
  movement(2, 900, rt::makeDate(1, 6, 2026));  // after the balance date: not held then

  const Cells olive = {{"COMPANYNAME", "Acme Ltd"}, {"SURNAME", "Old"}, {"FORENAMES", "Olive"},
                       {"DATE_BIRTH", "01/01/1960"}, {"DIRECTORSECRETARY", "Member"}, {"MEMBERFOLIO", "F1"}};
  Cells oliveBalances = olive;
  oliveBalances["SHARETYPE1"] = "Ordinary";
  // The row states 0 Ordinary shares while 100 are held, so a -100 adjustment is posted.
  // Preference is a new class brought forward at 1000 with 1.00 payable in total.
  oliveBalances["SHAREBALANCE1"] = "0";  // held 100: a negative adjustment of the whole holding
  oliveBalances["SHARETYPE2"] = "Preference";
  oliveBalances["SHAREBALANCE2"] = "1000";
  oliveBalances["TOTALPAYABLE2"] = "1.00";
  oliveBalances["SHARETYPE3"] = "Deferred";
  oliveBalances["SHAREBALANCE3"] = "0";  // not held, nothing to post
  // The balances flag is on for this run, so the share columns are posted.
  const auto result = run(
      companyHeader() + company({{"NAME", "Acme Ltd"}, {"REGNO", "1"}}),
      personHeader() + person(oliveBalances) +
          // A new person asking for Olive's folio, and one without a folio.
          person({{"COMPANYNAME", "Acme Ltd"}, {"SURNAME", "New"}, {"FORENAMES", "Ned"},
                  {"DIRECTORSECRETARY", "Member"}, {"MEMBERFOLIO", "F1"}, {"DIRUNIQUEREF", "UID:given"}}) +
          person({{"COMPANYNAME", "Acme Ltd"}, {"SURNAME", "Blank"}, {"FORENAMES", "Bea"},
                  {"DIRECTORSECRETARY", "Member"}}),
      true);
  // If a company fails, its reason is in the log line at index 2, which is streamed out.
  ASSERT_EQ(result.counters.companiesFailed, 0) << imp::readImportLog(result.logPath)[2];
  // Two members are added, the two new persons; the existing member is matched, not added, which
  // makes three in all.
  EXPECT_EQ(result.counters.membersAdded, 2);
  EXPECT_EQ(MEMBERS.records(), 3);

  MEMBERS.clear();
  MEM.COMPANYID = 1;
  // The first free automatic folio goes to the member who asked for the taken one.
  MEM.MEMBERID = "AUTO_00001";
  ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
  EXPECT_EQ(MEM.MEMBER_COMPANYID.clip(), "AUTO_00001C1");
  EXPECT_NE(MEM.UNIQUEREF.clip(), "UID:given");  // rebuilt from the new folio
  EXPECT_NE(std::string(MEM.NOTES.view())
                .find("Folio \"F1\" imported as \"AUTO_00001\" because folio already existed for a different member."),
            std::string::npos);
  MEM.MEMBERID = "AUTO_00002";
  ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);  // the blank folio takes the next free one
  EXPECT_EQ(std::string(MEM.NOTES.view()).find("Folio"), std::string::npos);

  // Postings: -100 Ordinary, a new Preference class with 1000 brought forward, a Deferred class and no movement.
  EXPECT_EQ(result.counters.shareTransactionsAdded, 2);
  EXPECT_EQ(result.counters.shareTypesAdded, 2);
  EXPECT_EQ(MOVEMENTS.records(), 4);
  MOVEMENTS.clear();
  // The new movements take ids 3 and 4, after the two seeded.
  MOV.MOVEMENTID = 3;
  ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
  // The adjustment is typed "Other" and dated at the balance date, not the run date.
  EXPECT_EQ(MOV.NOSHARES.value().toInt64(), -100);
  EXPECT_EQ(MOV.COMMENTS.clip(), "** Automated Entry from Data Import - Adjustment **");
  EXPECT_EQ(MOV.DATE, rt::makeDate(31, 3, 2026));
  EXPECT_EQ(MOV.TYPE.clip(), "Other");
  MOV.MOVEMENTID = 4;
  ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
  EXPECT_EQ(MOV.NOSHARES.value().toInt64(), 1000);
  // The per-share amount is the total payable over the shares: 1.00 / 1000 = 0.0010000 to seven
  // places.
  EXPECT_EQ(MOV.PAYABLE_PER_SHARE.value().toString(7), "0.0010000");
  EXPECT_EQ(MOV.COMMENTS.clip(), "** Automated Entry from Data Import - Balance B/Fwd **");
  EXPECT_FALSE(MOV.ALLOT_TRANSFER_NUMBER.clip().empty());
  EXPECT_TRUE(logHas(result, "  Share Transaction Added: Ordinary - Olive Old: -100 shares."));
  EXPECT_TRUE(logHas(result, "  Share Type Added: Deferred"));
}

TEST_F(PersonsImport, LlpMembersAreCountedApartAndPostNoBalances) {
  // Both companies are new, with no numbers. Only the first is typed as an LLP.
  const auto result = run(
      companyHeader() + company({{"NAME", "Partners LLP"}, {"TYPECOMPANY", "LLP"}}) +
          company({{"NAME", "Plain Ltd"}, {"TYPECOMPANY", "Private"}}),
      personHeader() +
          person({{"COMPANYNAME", "Partners LLP"}, {"SURNAME", "Ames"}, {"DIRECTORSECRETARY", "Designated Member"},
                  {"MEMBERFOLIO", "P1"}, {"SHARETYPE1", "Ordinary"}, {"SHAREBALANCE1", "5"}}) +
          person({{"COMPANYNAME", "Partners LLP"}, {"SURNAME", "Bates"}, {"DIRECTORSECRETARY", "Member"},
                  {"MEMBERFOLIO", "P2"}}) +
          // Not an LLP: a designated member row is skipped.
          person({{"COMPANYNAME", "Plain Ltd"}, {"SURNAME", "Cole"}, {"DIRECTORSECRETARY", "Designated Member"}}),
      true);
  // The designated member is counted among the LLP members and also apart, 2 and 1. The plain
  // company's row is skipped, and nothing lands in the ordinary member count.
  EXPECT_EQ(result.counters.llpMembersAdded, 2);
  EXPECT_EQ(result.counters.llpDesignatedAdded, 1);
  EXPECT_EQ(result.counters.membersAdded, 0);
  EXPECT_EQ(MEMBERS.records(), 2);
  // Even with the balances flag on and a balance given, LLP members post no movements and add no
  // share types.
  EXPECT_EQ(MOVEMENTS.records(), 0);
  EXPECT_EQ(SHARETYPES.records(), 0);
  EXPECT_TRUE(logHas(result, "2 LLP members have been added (including 1 designated members)."));
}

TEST_F(PersonsImport, ACompanyFailingKeepsNoneOfItsPersonsAndTheOthersImport) {
  addCompany(7, "Taken Ltd", "99999999");
  std::string companies = companyHeader(), persons = personHeader();
  for (const char* name : {"One Ltd", "Two Ltd", "Taken Ltd", "Four Ltd", "Five Ltd"}) {
    // The third row brings a new company whose name is taken by another company number.
    companies += company({{"NAME", name}, {"REGNO", std::string(name) == "Taken Ltd" ? "3" : ""}});
    persons += person({{"COMPANYNAME", name}, {"SURNAME", std::string("Dir of ") + name}, {"DIRECTORSECRETARY", "Director"}});
  }
  const auto result = run(companies, persons);
  EXPECT_EQ(result.counters.companiesAdded, 4);
  EXPECT_EQ(result.counters.companiesFailed, 1);
  EXPECT_EQ(result.counters.directorsAdded, 4);
  // One person per company that was imported; the failed company's director was undone with it.
  EXPECT_EQ(PERSON.records(), 4);
  PERSON.set(-1);
  while (PERSON.next() == 0) EXPECT_NE(PER.SURNAME.clip(), "Dir of Taken Ltd");
  // The seeded company with that name gains no appointment from the failed row.
  EXPECT_EQ(appointmentsOf(7), 0);
  bool logged = false;
  for (const auto& l : imp::readImportLog(result.logPath)) logged |= l.rfind("Taken Ltd - Not imported: ", 0) == 0;
  EXPECT_TRUE(logged);
  EXPECT_TRUE(logHas(result, "  Director Added: Dir of Four Ltd"));
}

// A company's rows spread over the persons file: each run of rows that
// follow one another is kept once, and the rows are imported in file order.
TEST_F(PersonsImport, ACompanysRowsSpreadOverTheFileAreImportedInFileOrder) {
  std::string companies = companyHeader();
  for (const char* name : {"Alpha Ltd", "Beta Ltd", "Gamma Ltd"}) companies += company({{"NAME", name}});
  // Alpha's five rows fall into three runs (A1-A2, A3-A4, A5), Beta's into two, Gamma's and
  // Delta's into one each. Delta has no company row.
  const std::pair<const char*, const char*> rows[] = {
      {"Alpha Ltd", "A1"}, {"Alpha Ltd", "A2"}, {"Delta Ltd", "D1"}, {"Beta Ltd", "B1"},  {"Alpha Ltd", "A3"},
      {"Alpha Ltd", "A4"}, {"Gamma Ltd", "G1"}, {"Beta Ltd", "B2"},  {"Alpha Ltd", "A5"},
  };
  std::string persons = personHeader();
  for (const auto& [name, surname] : rows)
    persons += person({{"COMPANYNAME", name}, {"SURNAME", surname},
                       {"DIRECTORSECRETARY", std::string(surname) == "A4" ? "Company Secretary" : "Director"}});
  const auto result = run(companies, persons);
  ASSERT_TRUE(result.error.empty()) << result.error;

  // Seven runs in all, one entry per run of consecutive rows.
  EXPECT_EQ(files_.personRuns.size(), 7u);  // Alpha 3, Beta 2, Gamma 1, Delta 1
  const imp::CompanyToImport* alpha = files_.findCompany("Alpha Ltd");
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha->runCount, 3u);
  EXPECT_EQ(alpha->personRows, 5u);
  // A4 is the secretary, so Alpha has five rows, four directors and one secretary.
  EXPECT_EQ(alpha->totalDirectors, 4);
  EXPECT_EQ(alpha->totalSecretaries, 1);

  std::vector<std::string> lines;
  // Only company lines and director or secretary lines are kept, so the order of persons under
  // each company can be compared.
  for (const auto& l : imp::readImportLog(result.logPath))
    if (l.find(" - Added.") != std::string::npos || l.rfind("  Director ", 0) == 0 ||
        l.rfind("  Company Secretary ", 0) == 0)
      lines.push_back(l);
  EXPECT_EQ(lines, (std::vector<std::string>{"Alpha Ltd - Added.", "  Director Added: A1", "  Director Added: A2",
                                             "  Director Added: A3", "  Company Secretary Added: A4",
                                             "  Director Added: A5", "Beta Ltd - Added.", "  Director Added: B1",
                                             "  Director Added: B2", "Gamma Ltd - Added.", "  Director Added: G1"}));
  // Seven directors (A1, A2, A3, A5, B1, B2, G1), so Delta's row, without a company row, was not
  // imported.
  EXPECT_EQ(result.counters.directorsAdded, 7);
  EXPECT_EQ(result.counters.secretariesAdded, 1);
}

TEST_F(PersonsImport, AnAbortAmidACompanysPersonsUndoesThatCompanyAndKeepsTheOnesBefore) {
  // Builds the company file and a persons file with two directors per company, placed right after
  // one another.
  const auto files = [](std::initializer_list<const char*> names) {
    std::pair<std::string, std::string> out{companyHeader(), personHeader()};
    for (const char* name : names) {
      out.first += company({{"NAME", name}});
      for (const char* who : {"Ann", "Bob"})
        out.second += person({{"COMPANYNAME", name}, {"SURNAME", std::string(who) + " of " + name},
                              {"DIRECTORSECRETARY", "Director"}});
    }
    return out;
  };
  // Asked before each company and each person row: the sixth question is
  // before Two Ltd's second director, when its first is already written.
  int asked = 0;
  const auto [companies, persons] = files({"One Ltd", "Two Ltd", "Three Ltd"});
  const auto result = run(companies, persons, false, [&] { return ++asked == 6; });
  // Only the first company stands: 1 company, 2 persons and 2 appointments. Two Ltd's first
  // director was undone along with the company.
  EXPECT_TRUE(result.aborted);
  EXPECT_EQ(result.counters.companiesAdded, 1);
  EXPECT_EQ(COMPANY.records(), 1);
  EXPECT_EQ(PERSON.records(), 2);
  EXPECT_EQ(DIRECTORS.records(), 2);
  EXPECT_TRUE(logHas(result, "  Director Added: Bob of One Ltd"));
  // No log line names the company whose import was undone.
  for (const auto& l : imp::readImportLog(result.logPath)) EXPECT_EQ(l.find("Two Ltd"), std::string::npos) << l;

  // The identifiers go on from the records kept.
  const auto [moreCompanies, morePersons] = files({"Two Ltd", "Three Ltd"});
  const auto again = run(moreCompanies, morePersons);
  EXPECT_EQ(again.counters.companiesAdded, 2);
  EXPECT_EQ(PERSON.records(), 6);
  EXPECT_EQ(DIRECTORS.records(), 6);
  std::set<int32_t> ids;
  PERSON.set(-1);
  while (PERSON.next() == 0) ids.insert(PER.PERSONID);
  // The ids run 1 to 6 with no gap, so the person undone in the aborted run left no used id
  // behind.
  EXPECT_EQ(ids, (std::set<int32_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(PersonsImport, TopUpsTakeOnlyColumnsWithAHeaderAndBarsKeep) {
  addCompany(1, "Acme Ltd", "1");
  addPerson(1, "Smith", "John", rt::makeDate(1, 2, 1970));
  PERSON.clear();
  PER.PERSONID = 1;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  // The seeded values of the three fields are set, so keeping or replacing each can be seen after
  // the run.
  PER.EMAIL = "old@example.org";
  PER.NATIONAILTY = "British";
  PER.ADDRESSTOWN = "York";
  ASSERT_EQ(PERSON.put(), 0);
  addAppointment(1, 1, 1, "Director", "", "");
  // The blank EMAIL heading means the row's email is ignored. A "|" keeps both the nationality and
  // the appointment date, and the town is replaced.
  const auto result = run(
      companyHeader() + company({{"NAME", "Acme Ltd"}, {"REGNO", "1"}}),
      personHeader({{"EMAIL", ""}}) +
          person({{"COMPANYNAME", "Acme Ltd"}, {"SURNAME", "Smith"}, {"FORENAMES", "John"},
                  {"DATE_BIRTH", "01/02/1970"}, {"DIRECTORSECRETARY", "Director"}, {"EMAIL", "new@example.org"},
                  {"DATE_APPOINTED", "|"},
                  {"NATIONAILTY", "|"}, {"ADDRESSTOWN", "Hull"}}));
  PERSON.clear();
  PER.PERSONID = 1;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  EXPECT_EQ(PER.EMAIL.clip(), "old@example.org");  // blank header: not imported
  EXPECT_EQ(PER.NATIONAILTY.clip(), "British");     // "|" keeps
  EXPECT_EQ(PER.ADDRESSTOWN.clip(), "Hull");
  // After the update the person's country code reads GBR.
  EXPECT_EQ(PER.COUNTRYISO.clip(), "GBR");
  EXPECT_NE(std::string(PER.NOTES.view()).find("Record updated automatically on 05/03/2026"), std::string::npos);
  EXPECT_EQ(result.counters.personsUpdated, 1);
}

}  // namespace
