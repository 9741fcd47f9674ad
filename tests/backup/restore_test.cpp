// Restoring: a good backup replaces the data files and keeps the old ones;
// every bad or unsafe archive changes nothing; the restore window lists the
// product's zips, asks, restores and chains back; an encrypted backup asks
// for its password; a program-update folder is restored the same way.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "backup/backup_files.h"
#include "backup/chain_back.h"
#include "backup/restore_controls.h"
#include "backup/restore_window.h"
#include "backup_fixture.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "runtime/zip/zip_writer.h"
#include "tests/support/file_event.h"

namespace fs = std::filesystem;

namespace {

// The current data: three files, one of which the backup does not hold.
void currentData(const std::string& data) {
  // The backup in the first test holds company.tps and X.TPS but neither other.tps nor tsln.irf,
  // so those two must come through a restore unchanged.
  writeAll(data + "/company.tps", "company now");
  writeAll(data + "/x.tps", "x now");
  writeAll(data + "/other.tps", "other now");
  writeAll(data + "/tsln.irf", "users now");
}

// Collects the names of the sub-folders directly inside the data folder; after a good restore the
// only one expected is the folder holding the replaced files.
std::vector<std::string> leftovers(const std::string& data) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(data))
    if (e.is_directory()) out.push_back(e.path().filename().string());
  return out;
}

TEST_F(BackupTest, AGoodBackupReplacesTheDataFilesAndKeepsTheOldOnes) {
  currentData(data());
  // X.TPS differs from the current x.tps only by case; ch1.txt and upg_progpath.tps are members
  // whose place in the data folder the assertions never check.
  makeZip(path("good.zip"), {"file:company.tps=company then", "file:X.TPS=x then", "file:ch1.txt=changes then",
                             "file:upg_progpath.tps=upg"});
  const auto r = tq::backup::restoreFromZip(path("good.zip"), data());
  ASSERT_TRUE(r.ok) << r.problem;
  EXPECT_EQ(readAll(data() + "/company.tps"), "company then");
  EXPECT_EQ(readAll(data() + "/X.TPS"), "x then");
  // On a case-insensitive file system x.tps and X.TPS are one file, so this only forbids the old
  // contents staying in place.
  EXPECT_FALSE(fs::exists(data() + "/x.tps") && readAll(data() + "/x.tps") == "x now");
  EXPECT_EQ(readAll(data() + "/other.tps"), "other now");
  EXPECT_EQ(readAll(data() + "/tsln.irf"), "users now");
  // The kept folder holds the files the restore overwrote, under their names as they were before
  // it.
  EXPECT_EQ(readAll(r.keptFolder + "/company.tps"), "company now");
  EXPECT_EQ(readAll(r.keptFolder + "/x.tps"), "x now");
  // Exactly one sub-folder may exist afterwards, the kept folder, so any scratch folder left
  // behind by the restore fails this.
  EXPECT_EQ(leftovers(data()), std::vector<std::string>{fs::path(r.keptFolder).filename().string()});
}

TEST_F(BackupTest, ABadOrUnsafeArchiveChangesNothing) {
  currentData(data());
  fs::create_directories(path("outside"));
  writeAll(path("outside/evil.tps"), "outside");
  // A zip made with a password, and one whose stored bytes were altered.
  writeAll(path("src/company.tps"), "company then");
  fs::create_directories(path("src"));
  writeAll(path("src/company.tps"), "company then");
  rt::zip::ZipOptions locked;
  locked.password = "right";
  ASSERT_EQ(rt::zip::writeZip(path("locked.zip"), {path("src/company.tps")}, locked).code, 0);
  // The member's bytes must appear plainly in the archive for the search below to find the run of
  // A's.
  makeZip(path("crc.zip"), {"stored:company.tps=AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"});
  std::string bytes = readAll(path("crc.zip"));
  // One byte three places into the first run of eight A's becomes B, so the archive's layout stays
  // whole but its data no longer matches its checksum.
  bytes[bytes.find("AAAAAAAA") + 3] = 'B';
  writeAll(path("crc.zip"), bytes);
  // 4000 bytes in the first member make the archive large enough that keeping only its first half
  // cuts it inside the data and loses the directory at its end.
  makeZip(path("cut.zip"), {"file:company.tps=" + std::string(4000, 'c'), "file:x.tps=x then"});
  bytes = readAll(path("cut.zip"));
  writeAll(path("cut.zip"), bytes.substr(0, bytes.size() / 2));
  struct Case {
    const char* what;
    std::vector<std::string> members;  // blank: the archive is made above
    std::string archive, password;
    bool needsPassword;
  } cases[] = {
      {"zip-slip", {"file:company.tps=c", "file:../outside/evil.tps=evil"}, "", "", false},
      {"absolute path", {"file:company.tps=c", "file:/var/evil.tps=evil"}, "", "", false},
      {"folder member", {"file:company.tps=c", "file:sub/x.tps=x"}, "", "", false},
      {"folder entry", {"file:company.tps=c", "dir:sub/"}, "", "", false},
      {"link", {"file:company.tps=c", "link:x.tps=/etc/passwd"}, "", "", false},
      {"user file", {"file:company.tps=c", "file:tsln.irf=admin"}, "", "", false},
      {"no company file", {"file:x.tps=x then"}, "", "", false},
      {"empty company file", {"file:company.tps=", "file:x.tps=x then"}, "", "", false},
      {"bad checksum", {}, "crc.zip", "", false},
      {"cut short", {}, "cut.zip", "", false},
      {"not a zip", {}, "other.tps", "", false},
      {"missing", {}, "none.zip", "", false},
      {"no password", {}, "locked.zip", "", true},
      {"wrong password", {}, "locked.zip", "wrong", true},
  };
  // Every case must leave the data folder identical to this snapshot, so a failing restore may not
  // have written even part of a file.
  const auto before = snapshot(data());
  int n = 0;
  for (auto& c : cases) {
    // The not-a-zip case points at an ordinary data file, and the missing case at none.zip, which
    // is never written.
    std::string archive = c.archive == "other.tps" ? data() + "/other.tps" : path(c.archive);
    // Cases with members each get a fresh numbered archive, case1.zip onward, so no case reuses
    // another's archive.
    if (!c.members.empty()) {
      archive = path("case" + std::to_string(++n) + ".zip");
      makeZip(archive, c.members);
    }
    const auto r = tq::backup::restoreFromZip(archive, data(), c.password);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.problem.empty()) << c.what;
    // Only the two locked-zip cases may report a lacking password; every other failure must leave
    // needsPassword false.
    EXPECT_EQ(r.needsPassword, c.needsPassword) << c.what << ": " << r.problem;
    EXPECT_EQ(snapshot(data()), before) << c.what;
  }
  // The zip-slip member must not have reached the folder beside the data folder.
  EXPECT_EQ(readAll(path("outside/evil.tps")), "outside");
  // With the right password the same locked archive restores, showing the two password cases
  // failed only for the password.
  EXPECT_TRUE(tq::backup::restoreFromZip(path("locked.zip"), data(), "right").ok);
  EXPECT_EQ(readAll(data() + "/company.tps"), "company then");
}

TEST_F(BackupTest, TheRestoreWindowListsTheProductsZipsAsksAndChainsBack) {
  makeDataFiles("tessalon");
  const auto data0 = snapshot(data());
  fs::create_directories(path("zips"));
  rt::zip::ZipOptions locked;
  locked.password = "pw";
  fs::create_directories(path("src"));
  writeAll(path("src/company.tps"), "company then");
  ASSERT_EQ(rt::zip::writeZip(path("zips/tessalon Backup_20260101_100000.zip"), {path("src/company.tps")}, locked).code, 0);
  // This file carries another product's name and is no real archive; the list below must leave it
  // out.
  writeAll(path("zips/other Backup_20260101_100000.zip"), "not ours");
  // Points the backup folder setting in backup_tq.ini at the zips folder so the window lists that
  // folder.
  rt::putIni("Copy Data Files", "Folder", path("zips"), "backup_tq.ini");
  const std::string args = path("chain.args");
  // The CHAIN argument names a file; once the restore finishes and chains back, that file is
  // expected to appear.
  rt::setCommandLine(std::vector<std::string>{"backup_tq", "CHAIN=" + standIn(args)});
  rt::ui::TestDriver driver;
  // RestoreDataFiles waits on its window, so it runs on its own thread while the driver presses
  // buttons from this one.
  const int t = rt::start([this](const rt::ThreadParameters&) {
    tq::backup::RestoreDataFiles(data() + "/", "TESSALON", "");
  });
  driver.settle();
  const int w = driver.window("Restore Data Files");
  const auto rows = driver.rows(w, tq::backup::RS_LIST);
  ASSERT_EQ(rows.size(), 1u);
  // Column 2 of the list row holds the zip's file name.
  EXPECT_EQ(rows[0].cells[2].text, "tessalon Backup_20260101_100000.zip");
  // "No" to the question changes nothing and keeps the window.
  driver.press(w, tq::backup::RS_RESTORE);
  // The first press raises a question; answering No must leave the data as snapshotted and the
  // window open for a second press.
  driver.answer(driver.pendingMessages().at(0).text, rt::BUTTON_NO);
  EXPECT_EQ(snapshot(data()), data0);
  driver.press(w, tq::backup::RS_RESTORE);
  driver.answer(driver.pendingMessages().at(0).text, rt::BUTTON_YES);
  // The zip is locked, so answering Yes leads to a password window titled with the zip's name.
  const int p = driver.window("Password for tessalon Backup_20260101_100000.zip");
  driver.type(p, tq::backup::PW_ENTRY, "pw");
  driver.press(p, tq::backup::PW_OK);
  ASSERT_EQ(driver.pendingMessages().size(), 1u);
  EXPECT_EQ(driver.pendingMessages()[0].title, "Data Restored");
  driver.answer(driver.pendingMessages()[0].text, rt::BUTTON_OK);
  // The restore thread ends only after the Data Restored message is answered.
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(readAll(data() + "/company.tps"), "company then");
  EXPECT_TRUE(tq::backup::chainedBack());
  ASSERT_TRUE(fileAppears(args));  // the stand-in is another process
  EXPECT_EQ(readAll(args), "");
}

TEST_F(BackupTest, AProgramUpdateFolderIsRestoredWithoutItsLinksAndSubFolders) {
  currentData(data());
  const std::string update = data() + "/backups/20260101";
  fs::create_directories(update + "/sub");
  writeAll(update + "/company.tps", "company then");
  writeAll(update + "/sub/deep.tps", "deep");
  // The link points outside the update folder; the restore must not bring it into the data folder.
  fs::create_symlink("/etc/passwd", update + "/link.tps");
  const auto r = tq::backup::restoreFromFolder(update, data());
  ASSERT_TRUE(r.ok) << r.problem;
  // Only the plain top-level file counts as restored; the file in the sub-folder and the link are
  // both left out.
  EXPECT_EQ(r.restored, std::vector<std::string>{"company.tps"});
  EXPECT_EQ(readAll(data() + "/company.tps"), "company then");
  EXPECT_FALSE(fs::exists(data() + "/link.tps"));
  EXPECT_FALSE(fs::exists(data() + "/deep.tps"));
}

}  // namespace
