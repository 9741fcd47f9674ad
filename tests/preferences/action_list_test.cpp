// The action list export: the folder question, the 56 named columns in order
// as a spreadsheet reads them, the values of each column kind, the filter,
// and the completion message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/dialogs/CHOOSEFOLDER.h"
#include "main/action_list/ActionListExport.h"
#include "main/company_list/list_filter.h"
#include "main/common/choice_message.h"
#include "prefs_fixture.h"
#include "runtime/core/date.h"
#include "runtime/shell/shell.h"

namespace {

// These are the first 56 fields of the heading line. "Review" and "Last date" match the texts
// SetUp stores in MINWIZ, with eight empty headings between them. Each file line has 61 fields, so
// the last five headings are empty.
const std::vector<std::string> kHeadings = {"Company Name",
                                            "Reg. No.",
                                            "Long Company Name",
                                            "Presenter",
                                            "Address 1",
                                            "Address 2",
                                            "Town",
                                            "County",
                                            "Postcode",
                                            "Client Ref.",
                                            "Manager",
                                            "A/c Ref Day",
                                            "A/c Ref Month",
                                            "Incorporated",
                                            "Last A/cs To",
                                            "Next A/cs To",
                                            "Next A/cs Due",
                                            "Last A/R To",
                                            "Next A/R To",
                                            "Next A/R Due",
                                            "Full Members List",
                                            "CH Data flag (summary)",
                                            "Consentry flag",
                                            "Dormant flag",
                                            "To Do flag",
                                            "Review",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "Last date",
                                            "Tax Reference",
                                            "Tax Office Name",
                                            "Tax Office No",
                                            "Tax Office Telephone",
                                            "Tax Office Address 1",
                                            "Tax Office Address 2",
                                            "Tax Office Address 3",
                                            "Tax Office Address 4",
                                            "Tax Office Address 5",
                                            "SICode",
                                            "SICode2",
                                            "SICode3",
                                            "SICode4",
                                            "CH Data flag (detailed)",
                                            "Group Name",
                                            "Telephone",
                                            "Fax",
                                            "Email",
                                            "PAYE Ref.",
                                            "Type of Company",
                                            "Traded PLC"};

class ActionList : public PrefsTest {
 protected:
  void SetUp() override {
    PrefsTest::SetUp();
    mergeFolder_ = folder() + "/merge";
    std::filesystem::create_directory(mergeFolder_);
    GLO::DEFAULTMERGEFOLDER = mergeFolder_;
    // The action filter and ARCH are globals that outlive a test, so they are reset before each
    // one.
    tq::colist::clearActionFilter();
    tq::ARCH = 0;
    // These tables stay open for the whole test. MINWIZ supplies two headings, and PRESENTERS the
    // presenter shown in field 3.
    hold({&COMPANY, &PRESENTERS, &MINWIZ, &FILINGACTION, &EF_LOG_HEADER});
    MINWIZ.clear();
    MINWIZ.DCOMAB1 = "Review";
    MINWIZ.DCOMAB10 = "Last date";
    ASSERT_EQ(MINWIZ.add(), 0);
    PRESENTERS.clear();
    PRE.ID = 7;
    // The name holds a comma and quotes, so the export must quote it for readRfc4180 to give it
    // back whole.
    PRE.NAME = "Agents, \"Prime\" LLP";
    ASSERT_EQ(PRESENTERS.add(), 0);
  }
  // REGNO is 5000 plus the id, so id 2 gives "5002". edit runs after the defaults, so it can
  // override any of them.
  static void addCompany(int32_t id, const std::string& name, const std::function<void()>& edit = {}) {
    COMPANY.clear();
    COM.COMPANYID = id;
    COM.NAME = name;
    COM.REGNO = std::to_string(5000 + id);
    COM.TQ_GUID = "G" + std::to_string(id);
    COM.GUID_3RDPARTY = "X" + std::to_string(id);
    if (edit) edit();
    ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
  }
  // Runs the export, choosing the merge folder and answering the completion message.
  std::string runExport(int finishButton = 2) {
    // The export runs on its own thread, and window waits for the folder question. OK accepts the
    // folder offered, which the checks expect to be the merge folder.
    int t = start([] { tq::ActionListExport(); });
    int chooser = driver().window("Select Folder");
    driver().press(chooser, tq::CHOOSEFOLDER_OK);
    int done = driver().window("Finished");
    // The text read here is returned and checked as the completion message.
    std::string text = driver().read(done, 100);
    // finishButton counts from 1: button n is kChoiceFirstButton + n - 1. The default 2 presses
    // the second choice, and 1 presses "Open File...".
    driver().press(done, tq::kChoiceFirstButton + finishButton - 1);
    waitEnd(t);
    return text;
  }
  std::string mergeFolder_;
};

TEST_F(ActionList, WritesTheNamedColumnsInOrderAndOneLinePerCompany) {
  const int32_t incorporated = rt::makeDate(3, 4, 2015);
  addCompany(2, "Zulu Trading Ltd", [&] {
    COM.CORRESPADDRESS = "Zulu Trading, Imports and Exports Limited";
    COM.PRESENTER_ID = 7;
    COM.DATEINCORP = incorporated;
    COM.YEAR_END_DAY = 31;
    COM.YEAR_END_MONTH = "March";
    COM.ADD1 = "1 High Street   ";
    COM.CHDATAFLAG = 3;
    COM.CHDATAFLAG_DETAILED = 1;
    COM.DORMANT_FLAG = 1;
    COM.TODO = 1;
    COM.TRADEDPLC = 1;
    COM.DATE10 = rt::makeDate(9, 11, 2024);
    COM.T1 = "office@zulu.example";
    COM.SICODE4 = "99999";
  });
  // Alpha is added second but appears as rows[1], so the file's order is not the order of adding.
  addCompany(1, "Alpha Ltd");  // no presenter, no long name, no dates
  std::string message = runExport();

  auto rows = readRfc4180(mergeFolder_ + "/actionlist.csv");
  // The heading line plus one line for each of the two companies.
  ASSERT_EQ(rows.size(), 3u);
  for (auto& r : rows) ASSERT_EQ(r.size(), 61u);
  EXPECT_EQ(std::vector<std::string>(rows[0].begin(), rows[0].begin() + 56), kHeadings);
  for (size_t c = 56; c < 61; ++c) EXPECT_EQ(rows[0][c], "");

  const auto& alpha = rows[1];
  EXPECT_EQ(alpha[0], "Alpha Ltd");
  EXPECT_EQ(alpha[2], "Alpha Ltd");  // long name falls back to the name
  EXPECT_EQ(alpha[3], "");           // no presenter
  // A year-end day of 0 is written as "0", unlike a date of 0, which is left blank.
  EXPECT_EQ(alpha[11], "0");         // year-end day not set
  EXPECT_EQ(alpha[13], "");          // a date of 0 is blank
  // Fields 21 to 24, 48 and 55 are the flag columns, and each is blank when its flag is unset.
  for (size_t c : {21, 22, 23, 24, 48, 55}) EXPECT_EQ(alpha[c], "") << c;

  const auto& zulu = rows[2];
  EXPECT_EQ(zulu[2], "Zulu Trading, Imports and Exports Limited");
  EXPECT_EQ(zulu[3], "Agents, \"Prime\" LLP");
  // The trailing spaces of ADD1 are trimmed.
  EXPECT_EQ(zulu[4], "1 High Street");
  EXPECT_EQ(zulu[11], "31");
  EXPECT_EQ(zulu[12], "March");
  EXPECT_EQ(zulu[13], "03/04/2015");
  EXPECT_EQ(zulu[21], "C");
  EXPECT_EQ(zulu[23], "D");
  EXPECT_EQ(zulu[24], "!");
  // DATE10 fills field 34, under the "Last date" heading.
  EXPECT_EQ(zulu[34], "09/11/2024");
  EXPECT_EQ(zulu[47], "99999");
  EXPECT_EQ(zulu[48], "");  // detailed flag 1 is not marked
  EXPECT_EQ(zulu[52], "office@zulu.example");
  EXPECT_EQ(zulu[55], "Y");

  // rfind at position 0 checks that the message starts with this text, whatever follows.
  EXPECT_EQ(message.rfind("2 records exported to: " + mergeFolder_ + "/actionlist.csv\n\nClick 'Open File...'", 0), 0u)
      << message;
  // Choosing the folder leaves the default merge folder as it was.
  EXPECT_EQ(GLO::DEFAULTMERGEFOLDER.str(), mergeFolder_);
}

TEST_F(ActionList, HiddenCompaniesAreLeftOutAndAnEarlierFileIsReplaced) {
  // The old file has a different layout. Afterwards only the heading line is left, so the file was
  // replaced rather than appended to.
  std::ofstream(mergeFolder_ + "/actionlist.csv") << "old,content\nmore\n";
  addCompany(1, "Archived Ltd", [] { COM.ARCHIVE_FLAG = 1; });
  // The Recorder keeps the shell's open requests, so pressing "Open File..." can be checked
  // through requests().
  rt::shell::Recorder shell;
  std::string message = runExport(1);  // "Open File..."
  auto rows = readRfc4180(mergeFolder_ + "/actionlist.csv");
  // The archived company is not written, so only the heading line is left.
  ASSERT_EQ(rows.size(), 1u);  // the heading line only
  EXPECT_EQ(rows[0][0], "Company Name");
  EXPECT_EQ(message.rfind("0 records exported to: ", 0), 0u);
  ASSERT_EQ(shell.requests().size(), 1u);
  EXPECT_EQ(shell.requests()[0].target, mergeFolder_ + "/actionlist.csv");
}

// Cancelling the folder question ends the export with no file and no Finished window.
TEST_F(ActionList, CancellingTheFolderWritesNothing) {
  int t = start([] { tq::ActionListExport(); });
  driver().press(driver().window("Select Folder"), tq::CHOOSEFOLDER_CANCEL);
  waitEnd(t);
  EXPECT_FALSE(std::filesystem::exists(mergeFolder_ + "/actionlist.csv"));
  EXPECT_FALSE(driver().hasWindow("Finished"));
}

}  // namespace
