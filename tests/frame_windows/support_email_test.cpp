// E-mail of the data files to support: which files go into the zip, the
// password that the zip of the practice's data must carry, and the message.
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/contacts.h"
#include "main/support/EmailDataFilesOptions.h"
#include "main/support/email_tpsfiles.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "runtime/zip/zip_reader.h"
#include "windows_fixture.h"

namespace {

namespace fs = std::filesystem;
using rt::ui::TestDriver;

// Names match in any case: .tps files pass except upg_backup and the archived e-filing logs, which
// pass only with the second argument true; chdata.txt and the data .ini files pass, tessalon.ini,
// notes.txt and a .tps.bak do not.
TEST(EmailDataFiles, ChoosesTheDataFilesByName) {
  struct Case {
    const char* name;
    bool plain, withArchive;
  } cases[] = {
      {"Company.TPS", true, true},        {"upg_backup.tps", false, false}, {"ArchiveEF_Log.tps", false, true},
      {"archiveef_logtr.tps", false, true}, {"chdata.txt", true, true},     {"notes.txt", false, false},
      {"Version.ini", true, true},        {"data2.ini", true, true},        {"tessalon.ini", false, false},
      {"report.tps.bak", false, false},
  };
  for (auto& c : cases) {
    EXPECT_EQ(tq::emailDataFileChosen(c.name, false), c.plain) << c.name;
    EXPECT_EQ(tq::emailDataFileChosen(c.name, true), c.withArchive) << c.name;
  }
  // The date is day/month/year without padding: 5 March 2025 gives "5/3/2025".
  EXPECT_EQ(tq::emailDate(rt::makeDate(5, 3, 2025)), "5/3/2025");
}

TEST(EmailDataFiles, MessageNotesPasswordAndUserNote) {
  GLO::PRODUCTNAME = "Tessalon Test";
  // A note of only spaces counts as no note, and false leaves out the password line.
  std::string plain = tq::emailDataFilesMessage(3, false, "   ");
  EXPECT_EQ(plain.rfind("\r\nTessalon Test Data Files:\r\n\r\nProgram Version : ", 0), 0u);
  EXPECT_NE(plain.find("No. Companies   : 3"), std::string::npos);
  EXPECT_EQ(plain.find("password-protected"), std::string::npos);
  EXPECT_EQ(plain.find("NOTE FROM USER"), std::string::npos);
  std::string full = tq::emailDataFilesMessage(3, true, "Cannot open form");
  EXPECT_NE(full.find("\r\n\r\n*** Attached ZIP file is password-protected ***"), std::string::npos);
  EXPECT_NE(full.find("\r\n\r\n\r\nNOTE FROM USER\r\n--------------\r\nCannot open form"), std::string::npos);
}

class EmailWindow : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    ASSERT_EQ(CONTACTS.create(), 0);
    ASSERT_EQ(CONTACTS.open(), 0);
    CONTACTS.clear();
    CON.EMAIL_SUPPORT = "support@example.com";
    ASSERT_EQ(CONTACTS.add(), 0);
    CONTACTS.close();
    // The zip is expected to take alpha.tps, chdata.txt and version.ini but not upg_backup.tps,
    // archiveef_log.tps or notes.doc.
    for (const char* f : {"alpha.tps", "upg_backup.tps", "archiveef_log.tps", "chdata.txt", "version.ini", "notes.doc"})
      writeText(data() + "/" + f, std::string("contents of ") + f);
    writeText(root() + "/prog/upg.tps", "program upg");
  }
  std::vector<std::string> zips() const {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(temp()))
      if (e.path().extension() == ".zip") out.push_back(e.path().string());
    return out;
  }
  int start() {
    int t = rt::start([](const rt::ThreadParameters&) { tq::email_tpsfiles(); });
    d.settle();
    return t;
  }
  TestDriver d;
};

TEST_F(EmailWindow, TheZipNeedsAPasswordAndLeavesTheArchivedLogOut) {
  int t = start();
  int options = d.window("Email Data Files");
  d.answerInAdvance(tq::kPasswordRequiredText, rt::BUTTON_OK);
  // A blank password is refused with the password message and the options window stays open.
  d.press(options, tq::EMAILOPT_OK);  // blank password: refused, still open
  EXPECT_EQ(d.window("Email Data Files"), options);
  d.type(options, tq::EMAILOPT_PASSWORD, "pa55word");
  d.answerInAdvance("There will be a delay whilst the files are prepared.||Click on OK to continue.", rt::BUTTON_OK);
  d.press(options, tq::EMAILOPT_OK);
  d.settle();
  int w = d.window("Email Data Files");
  EXPECT_NE(w, options);
  EXPECT_EQ(d.read(w, tq::EMAILTPS_TO), "support@example.com");
  EXPECT_TRUE(d.visible(w, tq::EMAILTPS_PROTECTED));
  auto made = zips();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(fs::path(made[0]).filename().string().rfind("Tessalon Test Backup_", 0), 0u);
  auto members = rt::zip::listZip(made[0]);
  std::sort(members.begin(), members.end());
  EXPECT_EQ(members, (std::vector<std::string>{"COMPANY.TPS", "Contacts.tps", "alpha.tps", "chdata.txt",
                                              "upg_progpath.tps", "version.ini"}));
  // The zip opens only with the password typed in the options.
  EXPECT_FALSE(rt::zip::extractZip(made[0], root() + "/out1").ok);
  EXPECT_TRUE(rt::zip::extractZip(made[0], root() + "/out2", "pa55word").ok);

  // A blank recipient: told, and the window closes without sending.
  d.type(w, tq::EMAILTPS_TO, "");
  d.answerInAdvance("You must insert the email address to which to send the email.", rt::BUTTON_OK);
  d.press(w, tq::EMAILTPS_SEND);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_TRUE(fs::is_empty(temp() + "emailfiles"));
  for (auto& e : fs::directory_iterator(temp()))
    EXPECT_EQ(e.path().filename().string().rfind("Email_msg_", 0), std::string::npos);
}

// Closing the options without a password prepares no zip and shows no message.
TEST_F(EmailWindow, ClosingTheOptionsWithoutAPasswordPreparesNothing) {
  int t = start();
  d.closeWindow(d.window("Email Data Files"));
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_TRUE(zips().empty());
  EXPECT_TRUE(d.shownMessages().empty());
}

}  // namespace
