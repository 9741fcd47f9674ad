// The rules of backup_tq: zip names, which files a backup takes and a
// restore puts back, the zips listed, the chain command and message keys.
#include <gtest/gtest.h>

#include "backup/backup_rules.h"
#include "runtime/core/date.h"

using namespace tq::backup;

// The product name is cut to 50 characters and trailing spaces are dropped. 48 a's + "  x" cuts to
// 48 a's and two spaces, which trim away. An empty name leaves a leading space; the stamp is
// yyyymmdd_hhmmss.
TEST(BackupRules, ZipNamesStartWithTheProductNamesFirstFiftyCharacters) {
  const int32_t day = rt::makeDate(7, 3, 2026), time = rt::makeTime(9, 5, 3);
  EXPECT_EQ(zipName("tessalon", day, time), "tessalon Backup_20260307_090503.zip");
  EXPECT_EQ(zipName("", day, time), " Backup_20260307_090503.zip");
  EXPECT_EQ(zipName(std::string(49, 'a') + "bcdefgh", day, time),
            std::string(49, 'a') + "b Backup_20260307_090503.zip");
  EXPECT_EQ(zipName(std::string(48, 'a') + "  x", day, time), std::string(48, 'a') + " Backup_20260307_090503.zip");
  EXPECT_EQ(stampDate(day), "07/03/2026");
  // Seconds are dropped.
  EXPECT_EQ(stampTime(rt::makeTime(21, 4, 59)), "21:04");
  EXPECT_EQ(lastBackupLine("07/03/2026", "21:04"), "Last Backup: 07/03/2026 @ 21:04");
  // Without a time there is no line at all.
  EXPECT_EQ(lastBackupLine("07/03/2026", ""), "");
}

// Only plain names count: any folder part, "..", a leading "/" or a backslash rejects a name.
// upg_backup.tps is excluded in any case, while upg_progpath.tps is taken.
TEST(BackupRules, TheFilesABackupTakesAndARestorePutsBack) {
  struct {
    const char* name;
    bool backedUp, restorable;
  } cases[] = {
      {"company.tps", true, true},      {"PERSON.TPS", true, true},       {"ch20260101.txt", true, true},
      {"CHDATA.TXT", true, true},       {"ver1.ini", true, true},         {"data.ini", true, true},
      {"upg_backup.tps", false, false}, {"UPG_BACKUP.TPS", false, false}, {"upg_progpath.tps", true, true},
      {"tsln.irf", false, false},       {"report.pdf", false, false},     {"help.chm", false, false},
      {"notes.txt", false, false},      {"sub/company.tps", false, false}, {"../company.tps", false, false},
      {"/etc/x.tps", false, false},     {"a\\b.tps", false, false},       {"", false, false},
  };
  for (auto& c : cases) {
    EXPECT_EQ(isBackedUpName(c.name), c.backedUp) << c.name;
    EXPECT_EQ(isRestorableName(c.name), c.restorable) << c.name;
  }
  // Unmatched names are dropped. The rest come back grouped: .tps files, then ch*.txt, then
  // ver*.ini, then data*.ini, whatever the input order.
  EXPECT_EQ(backedUpFiles({"ver1.ini", "b.tps", "ch1.txt", "A.TPS", "data1.ini", "upg_backup.tps", "x.pdf"}),
            (std::vector<std::string>{"A.TPS", "b.tps", "ch1.txt", "ver1.ini", "data1.ini"}));
}

TEST(BackupRules, ListedZipsChainCommandsAndMessageKeys) {
  // The product name matches the zip's prefix regardless of case, and an empty product name lists
  // any zip.
  EXPECT_TRUE(listedZip("TESSALON Backup_20260307_090503.zip", "tessalon"));
  EXPECT_FALSE(listedZip("other Backup_20260307_090503.zip", "tessalon"));
  EXPECT_TRUE(listedZip("anything.zip", ""));
  // A double-quoted argument stays whole, with its quotes removed.
  ChainCommand c = chainCommand("/opt/tq/ImportToVARDO /tab2 \"CHAIN2=/opt/tq/tessalon x\"");
  EXPECT_EQ(c.program, "/opt/tq/ImportToVARDO");
  EXPECT_EQ(c.arguments, (std::vector<std::string>{"/tab2", "CHAIN2=/opt/tq/tessalon x"}));
  EXPECT_EQ(chainCommand("  ").program, "");
  // No shell is involved: the words after the program are plain arguments, and ";" does not start
  // another command.
  EXPECT_EQ(chainCommand("/bin/x; rm -rf /").arguments, (std::vector<std::string>{"rm", "-rf", "/"}));
  EXPECT_EQ(dontShowKey("Document Files", "text"), "Document Files");
  // With no key given, the key is the first three words of the trimmed text.
  EXPECT_EQ(dontShowKey("", "   This backup function only backs up"), "This backup function");
}
