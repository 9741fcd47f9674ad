// The formed-company download against the loopback FTP server: a test code
// fetches and imports without touching the server, a real code removes the
// fetched files and leaves the log, and a second attempt is told when the
// files went.
#include <stdlib.h>

#include <filesystem>

#include "../net/ftp_test_server.h"
#include "../pdf/run_program.h"
#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/formation/bwa.h"
#include "exchange/download_rules.h"
#include "exchange/download_window.h"
#include "exchange/exchange_globals.h"
#include "exchange/export_run.h"
#include "exchange_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"

namespace fs = std::filesystem;
using namespace tq::exchange;
using rt::ui::TestDriver;
using testnet::FtpTestServer;

namespace {

// The nine server files of one formed company; serve() fills each one from the file with the same
// name in lower case that SetUp exported to out().
const char* const kFiles[] = {"COMPANY.EXP",  "SHARETYP.EXP", "MEMBERS.EXP", "MOVEMENT.EXP", "DIRECTOR.EXP",
                              "OTHERDIR.EXP", "MINUTES.EXP",  "MEMARTS.PDF", "CERTINC.PDF"};

class DownloadTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    addFixture();
    // Exports company 7 into out() for serve() to publish. The BWA row's account is what the
    // download window later shows, disabled, as its client reference.
    ASSERT_TRUE(exportCompanyRecord(7, out(), {true, false, false}).complete);
    rt::TableUse use(BWA);
    BWA.clear();
    BWA.BWAACCOUNT = "x99";
    ASSERT_EQ(BWA.add(), 0);
    fs::create_directories(temp.file("Reports"));
    // TEMPFOLDER keeps its trailing slash and holds the Reports subfolder made just above.
    GLO::TEMPFOLDER = temp.path() + "/";
  }
  void TearDown() override {
    // Clears the connection settings that serve() put in the environment, so no later test reaches
    // a server that is gone.
    unsetenv("TESSALON_FORMATION_FTP_HOST");
    unsetenv("TESSALON_FORMATION_FTP_PASSWORD");
    unsetenv("TESSALON_FORMATION_FTP_PLAIN_LOGIN");
    ExchangeTest::TearDown();
  }
  // The formed company's files in `folder` of a new server.
  std::unique_ptr<FtpTestServer> serve(const std::string& folder) {
    // Keys are remote paths; the .keep entries make both log folders exist before anything is
    // stored in them.
    std::map<std::string, std::string> tree = {{"/_LOGS/.keep", ""}, {"/_TESTLOGS/.keep", ""}};
    for (const char* f : kFiles) tree[folder + f] = read(out() + rt::lower(f));
    auto server = std::make_unique<FtpTestServer>(tree);
    setenv("TESSALON_FORMATION_FTP_HOST", ("127.0.0.1:" + std::to_string(server->port())).c_str(), 1);
    setenv("TESSALON_FORMATION_FTP_PASSWORD", "abc123", 1);
    setenv("TESSALON_FORMATION_FTP_PLAIN_LOGIN", "1", 1);  // the stand-in has no TLS
    return server;
  }
  // Opens the window, types the code and presses Import.
  void download(const std::string& code, const std::vector<std::pair<std::string, unsigned>>& answers) {
    int thread = rt::start([](const rt::ThreadParameters&) { DownloadFormedCompany(); });
    drv.settle();
    int w = drv.window("Import ecorpation Data via Internet");
    EXPECT_EQ(drv.read(w, DL_CLIENT), "x99");
    EXPECT_FALSE(drv.enabled(w, DL_CLIENT));
    // Answers are registered before Import is pressed, because the messages appear while the press
    // runs; any message still pending afterwards fails the test.
    for (const auto& [text, button] : answers) drv.answerInAdvance(text, button);
    drv.type(w, DL_CODE, code);
    drv.press(w, DL_IMPORT);
    drv.settle();
    for (const auto& m : drv.pendingMessages()) ADD_FAILURE() << m.title << ": " << m.text;
    EXPECT_EQ(drv.read(w, DL_MESSAGE), "Ready to download another company ...");
    drv.press(w, DL_CLOSE);
    EXPECT_TRUE(rt::waitThread(thread));
    // Once the thread has ended, the wizard flag must be clear again.
    EXPECT_FALSE(WizardOpenFlag);
  }
  static std::vector<std::pair<std::string, unsigned>> importAnswers() {
    // The three prompts of one import, in order: download finished, company already exists and
    // would be replaced (the fixture holds it), and import complete.
    return {{"All files have been successfully downloaded.||Please click OK to import data.", rt::BUTTON_OK},
            {"Company to import: Acme Widgets Limited\r\n\r\n** WARNING **\r\n\r\nThe above company already "
             "exists.\r\n\r\nIf you proceed the existing company data will be replaced.\r\n\r\nDo you wish to "
             "proceed with import?",
             rt::BUTTON_YES},
            {"Import of data complete!", rt::BUTTON_OK}};
  }
  tqtest::TempFolder temp;
  TestDriver drv;
};

TEST(DownloadRules, CodesNameTheirServerFolder) {
  struct Case {
    const char *reference, *code, *path;
    bool test, ok;
  } cases[] = {
      {"x99", "ABC123", "/X99/ABC123/", false, true},
      {"x99", "TESTabc", "/TEST/ABC/", true, true},
      {"x99", "test1", "/X99/TEST1/", false, true},
      {"x99", "../..", "", false, false},
      {"../etc", "ABC", "", false, false},
      {"x99", "TEST", "", true, false},
  };
  for (const Case& c : cases) {
    RemoteFolder r;
    // Reference and code become an upper-case folder, so "x99" and "ABC123" give /X99/ABC123/. A
    // code starting "TEST" selects the shared /TEST/ folder with the rest in upper case, so
    // "TESTabc" gives /TEST/ABC/ with test set. "test1" is not a test code, and "TEST" with
    // nothing after it, or "..", in either part is refused.
    EXPECT_EQ(remoteFolder(c.reference, c.code, r), c.ok) << c.code;
    if (!c.ok) continue;
    EXPECT_EQ(r.path, c.path);
    EXPECT_EQ(r.test, c.test);
  }
  RemoteFolder r;
  ASSERT_TRUE(remoteFolder("x99", "ABC123", r));
  // The copy name joins the upper-case reference and code with the date as YYYYMMDD and the time
  // as HHMMSS, and ends in .CSV.
  EXPECT_EQ(logCopyName(r, rt::makeDate(17, 12, 2026), rt::makeTime(9, 5, 7)), "X99_ABC123_20261217_090507.CSV");
  DownloadLog log{"17/12/2026", "09:05:07", "15.01.09", "Practice, \"A\"", "clerk", "X99", "ABC123"}, back;
  // A registration name holding a comma and quotes must come back intact after the write-then-read
  // round trip.
  ASSERT_TRUE(readDownloadLog(downloadLogLine(log), back));
  EXPECT_EQ(back.registrationName, "Practice, \"A\"");
  EXPECT_EQ(back.userName, "clerk");
}

TEST_F(DownloadTest, TestCodeFetchesAndImportsWithoutDeleting) {
  auto server = serve("/TEST/ABC/");
  download("TESTabc", importAnswers());
  // A test code deletes nothing. The only change is the log stored under /_TESTLOGS/ with a
  // TEST_ABC_ prefix, and COMPANY.EXP is still on the server.
  auto changes = server->changes();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].rfind("STOR /_TESTLOGS/TEST_ABC_", 0), 0u) << changes[0];
  EXPECT_EQ(server->files().count("/TEST/ABC/COMPANY.EXP"), 1u);
  // Both PDFs are imported under otherfiles/ in a folder named after the company's registration
  // number, with readable file names.
  EXPECT_EQ(read(data() + "otherfiles/01234567/Articles.pdf"), "%PDF memarts");
  EXPECT_EQ(read(data() + "otherfiles/01234567/Certificate of Incorporation.pdf"), "%PDF certinc");
  EXPECT_EQ(server->logins()[0], (std::pair<std::string, std::string>{"quellonecorp", "abc123"}));
}

TEST_F(DownloadTest, RealCodeRemovesTheFilesAndASecondAttemptIsTold) {
  auto server = serve("/X99/ABC123/");
  download("ABC123", importAnswers());
  auto changes = server->changes();
  // Nine deletions, then the DOWNLOADED.CSV log in the company's folder, then the copy under
  // /_LOGS/: 9 + 1 + 1 = 11 changes. The deletions run in a different order from kFiles, with
  // OTHERDIR.EXP last.
  ASSERT_EQ(changes.size(), 11u);
  const char* const deleted[] = {"COMPANY.EXP", "SHARETYP.EXP", "MEMBERS.EXP", "MOVEMENT.EXP", "DIRECTOR.EXP",
                                 "MINUTES.EXP", "MEMARTS.PDF",  "CERTINC.PDF", "OTHERDIR.EXP"};
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(changes[i], std::string("DELE /X99/ABC123/") + deleted[i]);
  EXPECT_EQ(changes[9], "STOR /X99/ABC123/DOWNLOADED.CSV");
  EXPECT_EQ(changes[10].rfind("STOR /_LOGS/X99_ABC123_", 0), 0u) << changes[10];
  const std::string log = server->files()["/X99/ABC123/DOWNLOADED.CSV"];
  EXPECT_NE(log.find("\"X99\",\"ABC123\"\r\n"), std::string::npos) << log;
  {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.NAME = "Acme Widgets Limited";
    ASSERT_EQ(COMPANY.get(COMPANY_RECORD::NAMEKEY), 0);
    // The imported company is found by name with id 10, not the fixture's 7.
    EXPECT_EQ(COM.COMPANYID, 10);
  }
  DownloadLog first;
  ASSERT_TRUE(readDownloadLog(log, first));
  RemoteFolder r;
  ASSERT_TRUE(remoteFolder("x99", "ABC123", r));
  // The second attempt finds the folder emptied and must show the message built from the first
  // log. The change count staying at 11 shows that it deleted and stored nothing.
  download("ABC123", {{noLongerAvailable(r, first), rt::BUTTON_OK}});
  EXPECT_NE(noLongerAvailable(r, first).find("are no longer available."), std::string::npos);
  EXPECT_EQ(server->changes().size(), 11u);
}

}  // namespace
