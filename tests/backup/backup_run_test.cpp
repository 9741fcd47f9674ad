// The backup run: the files copied, a failed copy named, the zip with its
// name and password, the settings file, the "Document Files" message and
// the chain back to the starter.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "backup/backup_controls.h"
#include "backup/backup_files.h"
#include "runtime/core/message.h"
#include "backup/backup_window.h"
#include "backup/dont_show_again_controls.h"
#include "backup_fixture.h"
#include "dictionary/tables/company.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "runtime/zip/zip_reader.h"
#include "tests/support/small_disk.h"
#include "tests/support/thread_end.h"
#include "tests/support/file_event.h"

namespace fs = std::filesystem;

namespace {

// Sorted byte-wise, so upper case sorts first ("COMPANY.TPS", "Contacts.tps", "ch1.txt"), and the
// checks do not depend on directory order.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}


TEST_F(BackupTest, TheDataFilesAreCopiedAndAFailedCopyIsNamed) {
  makeDataFiles("tessalon");
  for (auto name : {"x.TPS", "ch1.txt", "ver2.ini", "data3.ini", "UPG_BACKUP.TPS", "report.pdf", "a.chm", "notes.txt"})
    writeAll(data() + "/" + name, name);
  fs::create_directories(data() + "/Documents");
  writeAll(data() + "/Documents/inside.tps", "inside");
  fs::create_directories(path("prog"));
  // The program folder's upg.tps is copied under the name upg_progpath.tps.
  writeAll(path("prog/upg.tps"), "program folder's upg");
  const std::string work = path("tmp/work");
  fs::create_directories(work);
  // Not among the expected names after the copy, so earlier contents of the work folder are
  // cleared.
  writeAll(work + "/stale.tps", "from the last run");

  // An empty string means every file was copied.
  EXPECT_EQ(tq::backup::copyDataFiles(data(), work, path("prog")), "");
  EXPECT_EQ(namesIn(work), (std::vector<std::string>{"COMPANY.TPS", "Contacts.tps", "ch1.txt", "data3.ini",
                                                     "upg_progpath.tps", "ver2.ini", "x.TPS"}));
  EXPECT_EQ(readAll(work + "/x.TPS"), "x.TPS");
  EXPECT_EQ(readAll(work + "/COMPANY.TPS"), readAll(data() + "/COMPANY.TPS"));
  EXPECT_EQ(readAll(work + "/upg_progpath.tps"), "program folder's upg");

  // A file that cannot be written in the work folder fails the copy by name.
  fs::remove(work + "/x.TPS");
  // A folder in place of x.TPS makes writing that copy fail, and the message starts with the
  // file's name.
  fs::create_directories(work + "/x.TPS/blocked");
  fs::remove(path("prog/upg.tps"));
  const std::string problem = tq::backup::copyDataFiles(data(), work, path("prog"));
  EXPECT_EQ(problem.rfind("The data file x.TPS could not be copied: ", 0), 0u) << problem;
}

TEST_F(BackupTest, StartBackupZipsTheDataFilesAndClosingChainsBack) {
  // A 55-character product name; the zip name uses the first 50.
  makeDataFiles(std::string(55, 'P'));
  writeAll(data() + "/ch1.txt", "changes");
  writeAll(data() + "/upg_backup.tps", "never");
  rt::putIni("Copy Data Files", "Folder", dest(), "backup_tq.ini");
  const std::string args = path("chain.args");
  rt::setCommandLine(std::vector<std::string>{
      "backup_tq", "CHAIN=" + standIn(args) + " /tab2 \"CHAIN2=/opt/tq/tessalon x\"", "Password=zip secret"});
  rt::ui::TestDriver driver;
  const int t = rt::start([](const rt::ThreadParameters&) { tq::backup::BackupDataFiles(); });
  driver.settle();
  int w = driver.window("Backup/Restore Data Files");
  EXPECT_EQ(driver.read(w, tq::backup::BK_DATAPATH), data() + "/");
  EXPECT_EQ(driver.read(w, tq::backup::BK_LASTBACKUP), "");
  driver.press(w, tq::backup::BK_START);
  // The "Document Files" message appears because DontShowAgain is not set here. Ticking the box
  // stores "1".
  const int m = driver.window("Document Files");
  driver.check(m, tq::backup::DSA_DONTSHOWAGAIN, true);
  driver.press(m, tq::backup::DSA_OK);
  EXPECT_EQ(driver.read(w, tq::backup::BK_PROGRESSTEXT), "Backup Successfully Completed");
  EXPECT_TRUE(driver.visible(w, tq::backup::BK_TICK));
  EXPECT_FALSE(driver.visible(w, tq::backup::BK_CROSS));
  EXPECT_TRUE(driver.enabled(w, tq::backup::BK_VIEWFOLDER));
  EXPECT_EQ(driver.read(w, tq::backup::BK_START), "View Backup Set");

  const auto zips = namesIn(dest());
  ASSERT_EQ(zips.size(), 1u);
  // rfind(prefix, 0) == 0 is a prefix test.
  EXPECT_EQ(zips[0].rfind(std::string(50, 'P') + " Backup_", 0), 0u) << zips[0];
  auto members = rt::zip::listZip(dest() + "/" + zips[0]);
  std::sort(members.begin(), members.end());
  EXPECT_EQ(members, (std::vector<std::string>{"COMPANY.TPS", "Contacts.tps", "ch1.txt"}));
  const auto listed = rt::zip::zipMembers(dest() + "/" + zips[0]);
  ASSERT_TRUE(listed.has_value());
  for (const auto& member : *listed) EXPECT_TRUE(member.encrypted) << member.name;
  const std::string date = rt::getIni("Copy Data Files", "Date", "", "backup_tq.ini");
  const std::string time = rt::getIni("Copy Data Files", "Time", "", "backup_tq.ini");
  // dd/mm/yyyy is 10 characters and hh:mm is 5.
  EXPECT_EQ(date.size(), 10u);
  EXPECT_EQ(time.size(), 5u);
  EXPECT_EQ(rt::getIni("Copy Data Files", "Folder", "", "backup_tq.ini"), dest());
  EXPECT_EQ(driver.read(w, tq::backup::BK_LASTBACKUP), "Last Backup: " + date + " @ " + time);
  EXPECT_EQ(rt::getIni("DontShowAgain", "Document Files", "", "backup_tq.ini"), "1");

  driver.press(w, tq::backup::BK_EXIT);
  ASSERT_TRUE(rt::waitThread(t));
  ASSERT_TRUE(fileAppears(args));  // the stand-in is another process
  EXPECT_EQ(readAll(args), "/tab2\nCHAIN2=/opt/tq/tessalon x\n");
}

// Holding the company file open in this thread makes the backup find the data in use. Answering No
// ends the run with no zip and no Time written.
TEST_F(BackupTest, DataInUseElsewhereIsAskedAboutAndNoEndsWithoutABackup) {
  makeDataFiles("tessalon");
  rt::putIni("DontShowAgain", "Document Files", "1", "backup_tq.ini");
  rt::putIni("Copy Data Files", "Folder", dest(), "backup_tq.ini");
  // Another user of the data: this thread holds the company file open.
  ASSERT_EQ(COMPANY.open(), 0);
  rt::ui::TestDriver driver;
  const int t = rt::start([](const rt::ThreadParameters&) { tq::backup::BackupDataFiles(); });
  driver.settle();
  driver.press(driver.window("Backup/Restore Data Files"), tq::backup::BK_START);
  ASSERT_EQ(driver.pendingMessages().size(), 1u);
  EXPECT_EQ(driver.pendingMessages()[0].title, "Files in use");
  driver.answer(driver.pendingMessages()[0].text, rt::BUTTON_NO);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_TRUE(namesIn(dest()).empty());
  EXPECT_EQ(rt::getIni("Copy Data Files", "Time", "", "backup_tq.ini"), "");
}

// Runs a backup from the window with the "Document Files" message switched
// off; the messages it showed, as "title: text".
std::vector<std::string> backUpFromTheWindow() {
  // With the message switched off, only error messages and the closing reminder can appear.
  rt::putIni("DontShowAgain", "Document Files", "1", "backup_tq.ini");
  rt::ui::TestDriver driver;
  const int t = rt::start([](const rt::ThreadParameters&) { tq::backup::BackupDataFiles(); });
  driver.settle();
  const int w = driver.window("Backup/Restore Data Files");
  driver.press(w, tq::backup::BK_START);
  // Error messages are answered OK so the run goes on to the close.
  for (const auto& m : driver.pendingMessages()) driver.answer(m.text, rt::BUTTON_OK);
  driver.press(w, tq::backup::BK_EXIT);
  // Closing after a backup that failed reminds the user that none was made.
  driver.settle();
  for (const auto& m : driver.pendingMessages()) driver.answer(m.text, rt::BUTTON_OK);
  EXPECT_TRUE(threadEnds(t));
  std::vector<std::string> shown;
  // Every message shown during the driver's life, in order, as "title: text".
  for (const auto& m : driver.shownMessages()) shown.push_back(m.title + ": " + m.text);
  return shown;
}

// The copies of the data files go when the backup is done, with those earlier
// runs left; part files of zips that killed backups left go too.
TEST_F(BackupTest, NoCopiesOfTheDataAndNoPartFilesAreLeftBehind) {
  makeDataFiles("tessalon");
  rt::putIni("Copy Data Files", "Folder", dest(), "backup_tq.ini");
  const std::string temp = path("tmp/tslntmp");
  // The comma operator creates the folder first, then passes the file path.
  writeAll((fs::create_directories(temp + "/backupfiles"), temp + "/backupfiles/COMPANY.TPS"), "an old copy");
  writeAll((fs::create_directories(temp + "/backupfiles-k1lled"), temp + "/backupfiles-k1lled/COMPANY.TPS"), "copy");
  // The two part files (a zip name followed by ".part" and a suffix, and a further-suffixed one)
  // are expected to go. "notes.zip.partial" stays.
  const std::string part = dest() + "/tessalon Backup_20240101_101010.zip.partAbC123";
  writeAll(part, "cut short");
  writeAll(part + ".XyZ987", "cut short");
  writeAll(dest() + "/notes.zip.partial", "the user's");

  EXPECT_TRUE(backUpFromTheWindow().empty());
  for (const auto& name : namesIn(temp)) EXPECT_EQ(name.rfind("backupfiles", 0), std::string::npos) << name;
  const auto left = namesIn(dest());
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0], "notes.zip.partial");
  EXPECT_EQ(left[1].rfind("tessalon Backup_", 0), 0u);
  EXPECT_EQ(left[1].substr(left[1].size() - 4), ".zip");

  // A backup writing into the folder at the same time keeps its part file.
  writeAll(part, "being written");
  {
    // While a WritingInto object for the folder is alive, removeLeftoverParts removes nothing and
    // returns 0. Once it is gone, the same call removes the one part file and returns 1.
    tq::backup::WritingInto another(dest());
    EXPECT_EQ(tq::backup::removeLeftoverParts(dest()), 0);
  }
  EXPECT_TRUE(fs::exists(part));
  EXPECT_EQ(tq::backup::removeLeftoverParts(dest()), 1);
}

// A disk that fills up, under the copies or under the zip, stops the backup
// with a message that says so; nothing is left of it.
TEST_F(BackupTest, AFullDiskIsToldAndLeavesNothing) {
  makeDataFiles("tessalon");
  // 160 KiB filled below with noise that compression cannot shrink much.
  std::string noise(160 * 1024, '\0');  // more than the disk holds, even compressed
  uint32_t x = 2463534242u;
  // Each byte is the next step of a xorshift32 sequence from a fixed seed, so every run writes the
  // same data.
  for (char& c : noise) c = char((x ^= x << 13, x ^= x >> 17, x ^= x << 5));
  writeAll(data() + "/big.tps", noise);
  // First pass: TMPDIR is on the small disk, so the copies fail. Second pass: the backup folder is
  // on it, so the zip fails.
  for (bool underTheZip : {false, true}) {
    SCOPED_TRACE(underTheZip ? "the backup folder" : "the temporary folder");
    SmallDisk disk(128);
    // Skipped where a small disk cannot be set up.
    if (!disk.ok()) GTEST_SKIP() << disk.why();
    rt::putIni("Copy Data Files", "Folder", underTheZip ? disk.folder() : dest(), "backup_tq.ini");
    if (!underTheZip) setenv("TMPDIR", disk.folder().c_str(), 1);
    const auto shown = backUpFromTheWindow();
    // Restored straight after the run, so the second pass copies into the scratch tmp folder.
    setenv("TMPDIR", path("tmp").c_str(), 1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].rfind("Backup Error: There was a problem creating the backup file.", 0), 0u) << shown[0];
    EXPECT_EQ(shown[1], "No Backup Performed: Warning!|You have NOT performed a backup.");
    // A failed copy reports "Disk Full", while a failed zip carries the system's own text.
    if (!underTheZip) EXPECT_NE(shown[0].find("Disk Full"), std::string::npos) << shown[0];
    else EXPECT_NE(shown[0].find("No space left on device"), std::string::npos) << shown[0];
    // Nothing may be left in the backup folder or on the small disk.
    EXPECT_TRUE(namesIn(dest()).empty());
    std::vector<std::string> onDisk;
    for (auto& e : fs::recursive_directory_iterator(disk.folder()))
      if (e.is_regular_file()) onDisk.push_back(e.path().filename().string());
    EXPECT_TRUE(onDisk.empty()) << ::testing::PrintToString(onDisk);
  }
}

}  // namespace
