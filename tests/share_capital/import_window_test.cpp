// The share transaction import's window: the master password that guards
// it, and "Backup Data Files", driven headless.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/subscription.h"
#include "functions/passwords/master_password.h"
#include "main/share_capital/import_backup.h"
#include "main/share_capital/import_controls.h"
#include "main/share_capital/import_window.h"
#include "members_fixture.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/zip/zip_reader.h"

namespace fs = std::filesystem;
namespace sc = tq::share_capital;
using rt::ui::TestDriver;

namespace {

// The password prompt's entry and OK button; MAKEZIP's folder, Start and Close.
enum { PASSWORD_ENTRY = 3, PASSWORD_OK = 4 };
// Tests drive the share transaction import window, the master password check that guards it and
// the "Backup Data Files" archive started from it. The fixture points the program and temporary
// folders into the test folder, places an upg.tps in the program folder and stores an empty master
// password, and setMaster changes it per case. typePassword answers the prompt, and refused counts
// the refusal message in what was shown. The backup tests look inside the temporary folder while
// the archive window is open, then check the zip in the output folder and that the work folder is
// gone; failure cases check that only one message appears and nothing is left behind.
enum { ZIP_CLOSE = 1, ZIP_FOLDER = 7, ZIP_START = 12 };

// Matched as whole text against the messages shown, so the wording must stay exactly this.
const char* kRefusal = "Incorrect Password: Incorrect Password - Access Denied!";

// Parent folders are made first, so a file can be placed in a data or program folder that does not
// exist yet.
void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// Sorted names let listings be compared regardless of the order the file system returns them in.
std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ImportWindowTest : public MembersTest {
 protected:
  void SetUp() override {
    MembersTest::SetUp();
    mfix::addCompany(5, "Acme Ltd");
    mfix::addClass(9, 5, "Ordinary");
    tq::COID = "5";
    GLO::PRODUCTNAME = "Tessalon";
    GLO::PROGPATH = folder() + "/prog";
    GLO::TEMPFOLDER = folder() + "/temp";
    writeFile(folder() + "/prog/upg.tps", "program upgrade file");
    fs::create_directories(folder() + "/temp");
    fs::create_directories(folder() + "/out");
    setMaster("");
  }
  // The first subscription row is updated if there is one; otherwise a new row is added.
  void setMaster(const std::string& password) {
    rt::TableUse use(SUBSCRIPTION);
    SUBSCRIPTION.set();
    const bool found = SUBSCRIPTION.next() == 0;
    if (!found) SUBSCRIPTION.clear();
    SUB.OWN_PWRD = password;
    ASSERT_EQ(found ? SUBSCRIPTION.put() : SUBSCRIPTION.add(), 0);
  }
  static void typePassword(TestDriver& d, const std::string& typed) {
    int pw = d.window("Enter Password");
    d.type(pw, PASSWORD_ENTRY, typed);
    d.press(pw, PASSWORD_OK);
  }
  // True only when the refusal appeared exactly once, so a repeated refusal also fails the check.
  bool refused() const { return std::count(shown().begin(), shown().end(), kRefusal) == 1; }
};

TEST_F(ImportWindowTest, MasterPasswordLetsInOnlyItsOwnTextWithCase) {
  struct Case {
    const char* master;
    const char* typed;  // nullptr: no prompt expected
    bool allowed;
  } cases[] = {
      {"", nullptr, true},             // no master password: no prompt
      {"Secret", "Secret", true},
      {"Secret", "Secret   ", true},   // trailing blanks aside
      {"Secret", "secret", false},     // letter case counts
      {"Secret", "Secrets", false},
      {"Secret", "", false},           // blank, as when the prompt is closed
  };
  for (const Case& c : cases) {
    setMaster(c.master);
    // Starting from the opposite of the expected answer makes a run that never sets the result
    // fail.
    bool allowed = !c.allowed;
    run([&] { allowed = tq::pwd::masterPasswordAllows("Notes for the prompt."); },
        [&](TestDriver& d) {
          // The prompt appears only when a master password is stored, and its control 2 shows the
          // notes passed to the check.
          EXPECT_EQ(d.hasWindow("Enter Password"), c.typed != nullptr) << c.master;
          if (!c.typed) return;
          EXPECT_EQ(d.read(d.window("Enter Password"), 2), "Notes for the prompt.");
          typePassword(d, c.typed);
        });
    EXPECT_EQ(allowed, c.allowed) << c.master << " / " << (c.typed ? c.typed : "(none)");
    // ENTERED_PWRD is checked after every case, allowed or not, and must be blank.
    EXPECT_TRUE(tq::ENTERED_PWRD.blank());  // the typed text does not outlive the check
  }
}

TEST_F(ImportWindowTest, AWrongMasterPasswordRefusesTheWindow) {
  setMaster("Secret");
  // Only the exact "Secret" opens the window; a wrong or blank entry shows the refusal once and no
  // window.
  for (const char* typed : {"Wrong", "", "Secret"}) {
    const bool right = std::string(typed) == "Secret";
    bool opened = false;
    run([] { tq::ImportShareTransactions(); },
        [&](TestDriver& d) {
          typePassword(d, typed);
          opened = d.hasWindow("Import Share Transactions");
          if (opened) d.press(d.window("Import Share Transactions"), sc::IM_CLOSE);
        });
    EXPECT_EQ(opened, right) << typed;
    EXPECT_EQ(refused(), !right) << typed;
  }
}

// Names match whatever their letter case; "company.tps.bak" and "company.tpsx" show that the
// extension must end the name exactly.
TEST(ImportBackupRules, TheDataFolderFilesTheBackupTakes) {
  struct Case {
    const char* name;
    bool taken;
  } cases[] = {{"company.tps", true}, {"MEMBERS.TPS", true}, {"ch0001.txt", true}, {"CH0001.TXT", true},
               {"notes.txt", false},  {"ver.ini", true},      {"data2.ini", true},  {"tessalon.ini", false},
               {"company.tps.bak", false}, {"company.tpsx", false}};
  for (const Case& c : cases) EXPECT_EQ(sc::backupTakes(c.name), c.taken) << c.name;
}

TEST_F(ImportWindowTest, BackupZipsCopiesMadeInAPrivateFolderAndRemovesIt) {
  writeFile(folder() + "/ch0001.txt", "filing history");
  writeFile(folder() + "/ver.ini", "[v]");
  writeFile(folder() + "/data.ini", "[d]");
  writeFile(folder() + "/notes.doc", "not a data file");
  std::vector<std::string> work;
  run([] { tq::ImportShareTransactions(); },
      [&](TestDriver& d) {
        int w = d.window("Import Share Transactions");
        d.press(w, sc::IM_BACKUP);
        int z = d.window("Backup Data Files");
        // While the archive window is open, the copies wait in one new folder of the user's own.
        const auto made = entries(folder() + "/temp");
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].rfind("tq-backup-", 0), 0u);
        // lstat reads the folder entry itself, and the permission bits must be owner-only, 0700.
        struct stat st{};
        ASSERT_EQ(::lstat((folder() + "/temp/" + made[0]).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        work = entries(folder() + "/temp/" + made[0]);
        d.type(z, ZIP_FOLDER, folder() + "/out");
        // Both answers are queued before Start, because the messages come while Start is being
        // handled.
        d.answerInAdvance("There will be a delay whilst the files are prepared.||Click on OK to continue.",
                          rt::BUTTON_OK);
        d.answerInAdvance("Backup Successfully Completed", rt::BUTTON_OK);
        d.press(z, ZIP_START);
        d.press(z, ZIP_CLOSE);
        EXPECT_TRUE(d.hasWindow("Import Share Transactions"));  // the window stays open
        d.press(w, sc::IM_CLOSE);
      });
  // The data files come whatever the case of their names.
  for (const char* name : {"COMPANY.TPS", "SUBSCRIP.tps", "ch0001.txt", "ver.ini", "data.ini", "upg_backup.tps"})
    EXPECT_NE(std::find(work.begin(), work.end(), name), work.end()) << name;
  EXPECT_EQ(std::find(work.begin(), work.end(), "notes.doc"), work.end());
  const auto out = entries(folder() + "/out");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].rfind("Tessalon Backup_Data_Files_", 0), 0u);
  // The archive's sorted entries must match the work folder's listing taken while the archive
  // window was open.
  std::vector<std::string> zipped = rt::zip::listZip(folder() + "/out/" + out[0]);
  std::sort(zipped.begin(), zipped.end());
  EXPECT_EQ(zipped, work);
  // The work folder is removed once the backup ends.
  EXPECT_TRUE(entries(folder() + "/temp").empty());
}

TEST_F(ImportWindowTest, ABackupThatCannotCopyEveryFileZipsNothingAndSaysSo) {
  // The program's upg.tps cannot be read (a folder stands in its place); then no work folder can be made.
  fs::remove(folder() + "/prog/upg.tps");
  // A folder stands where upg.tps should be, so its copy fails; in the second case the temporary
  // folder does not exist, so no work folder can be made.
  fs::create_directories(folder() + "/prog/upg.tps");
  struct Case {
    std::string temp, textStart;
  } cases[] = {{folder() + "/temp", "The file " + folder() + "/prog/upg.tps could not be copied for the backup ("},
               {folder() + "/no such folder", "No private folder for the copies could be made"}};
  for (const Case& c : cases) {
    GLO::TEMPFOLDER = c.temp;
    run([] { tq::ImportShareTransactions(); },
        [&](TestDriver& d) {
          int w = d.window("Import Share Transactions");
          d.press(w, sc::IM_BACKUP);
          // Exactly one message titled for the backup is waiting, and the archive window never
          // opens.
          const auto pending = d.pendingMessages();
          ASSERT_EQ(pending.size(), 1u);
          EXPECT_EQ(pending[0].title, "Backup Data Files");
          EXPECT_EQ(pending[0].text.rfind(c.textStart, 0), 0u) << pending[0].text;
          EXPECT_NE(pending[0].text.find("||No backup has been made."), std::string::npos);
          d.answer(pending[0].text, rt::BUTTON_OK);
          EXPECT_FALSE(d.hasWindow("Backup Data Files"));
          d.press(w, sc::IM_CLOSE);
        });
    // In neither case is a work folder or an archive left behind.
    EXPECT_TRUE(entries(folder() + "/temp").empty()) << c.temp;
    EXPECT_TRUE(entries(folder() + "/out").empty()) << c.temp;
  }
}

TEST_F(ImportWindowTest, CopiesForTheBackupNameTheFileThatFailed) {
  writeFile(folder() + "/ch0001.txt", "filing history");
  // No work folder to copy into.
  const std::string failure = sc::copyBackupFiles(folder(), folder() + "/prog", folder() + "/missing");
  EXPECT_EQ(failure.rfind("The file ", 0), 0u) << failure;
  EXPECT_NE(failure.find("could not be copied for the backup"), std::string::npos);
  // A data folder that cannot be read gives a message naming the folder with the system's reason;
  // a readable folder without data files gives a different one.
  EXPECT_EQ(sc::copyBackupFiles(folder() + "/empty", folder() + "/prog", folder() + "/temp"),
            "The data folder " + folder() + "/empty cannot be read (No such file or directory).");
  fs::create_directories(folder() + "/nothing");
  EXPECT_EQ(sc::copyBackupFiles(folder() + "/nothing", folder() + "/prog", folder() + "/temp"),
            "The data folder " + folder() + "/nothing holds no data files.");
}

}  // namespace
