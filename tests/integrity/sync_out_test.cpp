// The synchronisation change files: names and numbering, the exact heading
// and lines of company and person files, and the error after three attempts.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "integrity_fixture.h"
#include "main/sync_out/company_sync_out.h"
#include "main/sync_out/next_sync_out_file_name.h"
#include "main/sync_out/person_sync_out.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq;
using Lines = std::vector<std::vector<std::string>>;

// The comma-separated lines of a file, split into their (quoted) values.
Lines readCsv(const std::string& path) {
  // A trailing carriage return is dropped so CRLF files split the same way. An empty line gives
  // one empty value.
  Lines out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> values(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
      char c = line[i];
      // Inside quotes a doubled quote adds one quote character and skips its partner. Any other
      // quote toggles quoting, and a comma outside quotes starts the next value. For example
      // `"a,b",""""` gives the values `a,b` and `"`, and a trailing comma gives a final empty
      // value.
      if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') values.back() += line[++i];
      else if (c == '"') quoted = !quoted;
      else if (c == ',' && !quoted) values.emplace_back();
      else values.back() += c;
    }
    out.push_back(values);
  }
  return out;
}

std::vector<std::string> syncOutFiles() {
  std::vector<std::string> names;
  // Every entry is listed, folders included. The zero-padded numbers make name order match number
  // order.
  for (const auto& e : std::filesystem::directory_iterator(syncOutFolder())) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class SyncOut : public DataFolderTest {
 protected:
  // Each test gets an empty SyncOut folder inside its own data folder. VERNO comes back as
  // "TQ4711" in the build column. The minutes-wizard entries "Review" and 30 are what the company
  // headings "Review {30}" and "Review (Comment)" expect.
  void SetUp() override {
    DataFolderTest::SetUp();
    std::filesystem::create_directory(folder() + "/SyncOut");
    VERNO = "4711";
    GLO::ENABLESYNCOUT = 1;
    GLO::ENABLESYNCOUTDIRECTORS = 1;
    GLO::ENABLESYNCOUTMEMBERS = 1;
    MINWIZ.clear();
    MINWIZ.DCOMAB1 = "Review";
    MINWIZ.DRED1 = 30;
  }
  // Gives an empty text when the year of today is 0. Otherwise it gives the date as dd/mm/yyyy.
  std::string today() const { return rt::yearOf(rt::today()) ? dateText(rt::today()) : ""; }
  static std::string dateText(int32_t d) {
    char buf[16];
    // Day and month are zero-padded, e.g. 5 April 2011 gives "05/04/2011". Ten characters and the
    // terminator fit in the buffer.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", rt::dayOf(d), rt::monthOf(d), rt::yearOf(d));
    return buf;
  }
};

// With no files, numbering starts at 1. Of the entries added, only "0000000009_PER.csv" has the
// ten-digit number and known kind that count, so both kinds go on to 10. The readme, the short
// number, the "COMP" kind and the folder numbered 30 are all passed over.
TEST_F(SyncOut, NumbersFollowTheHighestNumberedFileOfEitherKind) {
  EXPECT_EQ(NextSyncOutFileName("COM"), folder() + "/SyncOut/0000000001_COM.csv");
  for (const char* name : {"0000000009_PER.csv", "readme.csv", "12345_COM.csv", "0000000020_COMP.csv"})
    std::ofstream(folder() + "/SyncOut/" + name) << "x";
  std::filesystem::create_directory(folder() + "/SyncOut/0000000030_COM.csv");  // a folder is not a file
  EXPECT_EQ(NextSyncOutFileName("COM"), folder() + "/SyncOut/0000000010_COM.csv");
  EXPECT_EQ(NextSyncOutFileName("PER"), folder() + "/SyncOut/0000000010_PER.csv");
}

TEST_F(SyncOut, ACompanyFileHoldsTheHeadingsAndTheCompanyAsSaved) {
  seedCompanyRecord(1);
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
  COM.CORRESPADDRESS = "Company One, Limited";
  COM.DATEINCORP = rt::makeDate(5, 4, 2011);
  COM.CHDATAFLAG = 3;
  COM.YEAR_END_DAY = 31;
  COM.DATE1 = rt::makeDate(1, 12, 2020);
  // The first two arguments are the long name and the name before the save. A value equal to the
  // current one is written empty. Here the long name equals CORRESPADDRESS, so "Old Long Name"
  // stays empty while "Old Company 1" is written. In the second call it is the other way round.
  CompanySyncOut("Company One, Limited", "Old Company 1", 1);
  CompanySyncOut("Long Before", "Company 1", "ReplaceAll");  // a restart numbers on from the files found

  // Each call writes its own file, the second numbered after the first.
  ASSERT_EQ(syncOutFiles(), (std::vector<std::string>{"0000000001_COM.csv", "0000000002_COM.csv"}));
  Lines lines = readCsv(folder() + "/SyncOut/0000000001_COM.csv");
  // One heading line and one data line per company file.
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<std::string> headings = {
      "Company Name", "Long Company Name", "Old Name", "Old Long Name", "Company Reg No", "3rd Party GUID",
      "Group Name", "Date of Incorporation", "Presenter", "Reg Office Add 1", "Reg Office Add 2", "Reg Office Town",
      "Reg Office County", "Reg Office Postcode", "Reg Office Country", "Telephone", "Fax",
      "Last AR made up to {365}", "Last A/Cs made up to {365}", "SI Code 1", "SI Code 2", "SI Code 3", "SI Code 4",
      "Client Ref", "PAYE Ref", "Company Type", "Place of Registration", "Contact", "Reg Office at Presenter",
      "Year End Day", "Year End Month", "Company Seal held", "Exported Flag", "Dormant", "Hidden", "Client Ref",
      "Email Address", "Next A/Cs Due {30}", "Last AGM no.", "Last share cert no.", "To Do", "Review {30}", " {0}",
      " {0}", " {0}", " {0}", " {0}", " {0}", " {0}", " {0}", " {0}", "Review (Comment)", " (Comment)",
      " (Comment)", " (Comment)", " (Comment)", " (Comment)", " (Comment)", " (Comment)", " (Comment)",
      " (Comment)", "Last AR made up to (Comment)", "Next AR due (Comment)", "Next A/Cs due (Comment)", "Bank Name",
      "Bank Add 1", "Bank Add 2", "Bank Add 3", "Bank Add 4", "Bank Add 5", "Bank Add 6", "Bank Letter Reqd",
      "Contact Salutation", "Contact Add 1", "Contact Add 2", "Contact Add 3", "Contact Add 4", "Contact Add 5",
      "Date of Last Full Members List", "Next AR Due", "Next AR made up to {30}", "Next A/Cs made up to",
      "CH Data Check Result", "Last CH Data Check", "CompanyID", "File Action", "Date Changed", "Time Changed",
      "Software Build No", ""};
  // Ninety headings; the last is empty because each line ends with a comma.
  EXPECT_EQ(lines[0], headings);

  // Columns left unset here are expected to be empty.
  std::vector<std::string> row(90);
  row[0] = "Company 1";
  row[1] = "Company One, Limited";
  row[2] = "Old Company 1";  // the long name did not change: column 4 stays empty
  row[4] = "R1";
  row[5] = "X1";
  row[7] = "05/04/2011";
  row[8] = "Presenter One";
  // These flag and counter columns show "0" when unset.
  for (int i : {28, 31, 32, 33, 34, 38, 39, 40, 71}) row[size_t(i)] = "0";
  row[29] = "31";
  row[41] = "01/12/2020";
  // CHDATAFLAG 3 is expected to appear as "Co. Not Found".
  row[82] = "Co. Not Found";
  row[84] = "1";
  row[85] = "Change";
  row[86] = today();
  row[88] = "TQ4711";
  ASSERT_EQ(lines[1].size(), 90u);
  // The time changes from run to run, so only its hh:mm:ss shape is checked. It is then cleared so
  // the whole row can be compared.
  EXPECT_TRUE(std::regex_match(lines[1][87], std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"))) << lines[1][87];
  lines[1][87].clear();
  EXPECT_EQ(lines[1], row);

  Lines second = readCsv(folder() + "/SyncOut/0000000002_COM.csv");
  EXPECT_EQ(second[1][2], "");
  EXPECT_EQ(second[1][3], "Long Before");
  // A text file action is written as given, where the number 1 gave "Change".
  EXPECT_EQ(second[1][85], "ReplaceAll");
}

// The company is made an LLP, which the member line shows as "Designated Member".
TEST_F(SyncOut, APersonFileCarriesOfficerAndMemberLinesOfItsPerson) {
  seedCompanyRecord(1);
  {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 1;
    ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
    COM.TYPECOMPANY = "LLP";
    ASSERT_EQ(COMPANY.put(), 0);
  }
  // This takes number 1, so the person file written next is number 2: both kinds share one
  // sequence.
  CompanySyncOut("", "", 2);  // company and person files share one sequence
  // The person, officer and member exist only in the record buffers; the sync routines read them
  // from there.
  PERSON.clear();
  PER.SURNAME = "Smith";
  PER.BUSINESS_OCCUPATION = "Accountant";
  PER.DATE_BIRTH = rt::makeDate(9, 10, 1970);
  DIRECTORS.clear();
  DIR.COMPANYID = 1;
  DIR.UNIQUEREF = "D1";
  DIR.OVERRIDEOCCUPATION = "Chair";
  DIR.DIRECTORFLAG = "Director";
  DIR.S_1 = 1;
  MEMBERS.clear();
  MEM.COMPANYID = 1;
  MEM.UNIQUEREF = "MU1";
  MEM.LLP_DESIGNATEDMEMBER = 1;
  MEM.DATE_ENTERED = rt::makeDate(2, 1, 2015);

  // A header call opens the person file, the data calls add lines, and the close call ends it. The
  // file holds three lines of 103 values.
  ASSERT_EQ(DirectorSyncOut("HEADER", 3), 0);
  EXPECT_EQ(DirectorSyncOut("data", 3), 0);
  EXPECT_EQ(MemberSyncOut("data", "Insert"), 0);
  EXPECT_EQ(MemberSyncOut("something else", 1), 0);
  EXPECT_EQ(DirectorSyncOut("close", 3), 0);

  ASSERT_EQ(syncOutFiles(), (std::vector<std::string>{"0000000001_COM.csv", "0000000002_PER.csv"}));
  Lines lines = readCsv(folder() + "/SyncOut/0000000002_PER.csv");
  ASSERT_EQ(lines.size(), 3u);
  // Every line, heading included, has the same 103 columns, the last one empty.
  for (const auto& l : lines) ASSERT_EQ(l.size(), 103u);
  struct Column {
    size_t index;  // 0-based
    const char* heading;
    const char* director;
    const char* member;
  } columns[] = {
      {0, "Company Name", "Company 1", "Company 1"},
      {2, "VARDO Unique Ref", "D1", "MU1"},
      {4, "3rdParty Company Unique Ref", "X1", "X1"},
      {6, "Surname", "Smith", "Smith"},
      {11, "", "", ""},
      {18, "Business occupation", "Chair", "Accountant"},
      {20, "Date birth", "09/10/1970", "09/10/1970"},
      {28, "Service Address Option", "0", "0"},
      {46, "Designation", "Director", "Designated Member"},
      {47, "Date appointed", "", "02/01/2015"},
      {53, "Reason left", "", ""},
      {54, "First Director", "1", ""},
      {75, "File Action", "Delete", "Change"},
      {78, "Software Build No", "TQ4711", "TQ4711"},
      {102, "", "", ""},
  };
  // Each listed column is checked on the heading, officer and member lines. The officer line takes
  // the override occupation "Chair", while the member line takes the person's own occupation.
  for (const Column& c : columns) {
    EXPECT_EQ(lines[0][c.index], c.heading) << c.index;
    EXPECT_EQ(lines[1][c.index], c.director) << c.index;
    EXPECT_EQ(lines[2][c.index], c.member) << c.index;
  }
  EXPECT_EQ(lines[1][76], today());
}

// The officer buffer is refused with 1 while officer output is off, but member output still
// writes.
TEST_F(SyncOut, SwitchesAndExcludedCompaniesWriteNothing) {
  seedCompanyRecord(1);
  DIRECTORS.clear();
  DIR.COMPANYID = 1;
  MEMBERS.clear();
  MEM.COMPANYID = 1;
  GLO::ENABLESYNCOUTDIRECTORS = 0;
  // Officers are switched off, so no file is opened and 1 is returned.
  EXPECT_EQ(DirectorSyncOut("header", 1), 1);
  EXPECT_EQ(MemberSyncOut("header", 1), 0);
  EXPECT_EQ(MemberSyncOut("close", 1), 0);
  {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 1;
    ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
    COM.NOSYNCOUT = 1;
    ASSERT_EQ(COMPANY.put(), 0);
  }
  // A company marked NOSYNCOUT refuses member output even though members are switched on.
  EXPECT_EQ(MemberSyncOut("header", 1), 1);
  GLO::ENABLESYNCOUTDIRECTORS = 1;
  GLO::ENABLESYNCOUT = 0;
  EXPECT_EQ(DirectorSyncOut("header", 1), 1);
  // Only the member header and close calls, made before the exclusion, produced a file.
  EXPECT_EQ(syncOutFiles(), std::vector<std::string>{"0000000001_PER.csv"});
}

TEST_F(SyncOut, AFolderThatCannotBeWrittenIsReportedAfterThreeAttempts) {
  // With the folder gone, both files are numbered 1 because no numbered files are found.
  std::filesystem::remove(folder() + "/SyncOut");
  seedCompanyRecord(1);
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
  CompanySyncOut("", "", 2);
  DIRECTORS.clear();
  DIR.COMPANYID = 1;
  EXPECT_EQ(DirectorSyncOut("header", 2), 1);
  const std::string path = folder() + "/SyncOut/0000000001_";
  // Each kind reports one error naming the full path and "Path Not Found (3)", and the officer
  // call returns 1.
  EXPECT_EQ(shownMessages(),
            (std::vector<std::string>{
                "Sync Out Error: There was an error writing to the Company Sync Out file|" + path +
                    "COM.csv||Error: Path Not Found (3)",
                "Sync Out Error: There was an error writing to the Person Sync Out file|" + path +
                    "PER.csv||Error: Path Not Found (3)"}));
  // The writer does not create the missing folder.
  EXPECT_FALSE(std::filesystem::exists(folder() + "/SyncOut"));
}

}  // namespace
