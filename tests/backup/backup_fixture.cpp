/*
 * Gives each backup test its own scratch tree under the system temporary folder, with settings,
 * data, tmp and dest subfolders. It points TESSALON_SETTINGS and TMPDIR into that tree and makes
 * the data subfolder current; TearDown closes the company and contacts tables, restores the folder
 * and TMPDIR, and deletes the tree. Helpers write the two data files, capture a folder's contents
 * for before-and-after comparison, build zips through a Python script run in a child process, and
 * write a shell script that records its arguments. readAll and writeAll move whole files in binary
 * mode.
 */
#include "backup_fixture.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "backup/chain_back.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/contacts.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the whole file. A failed open writes nothing and reports nothing.
void writeAll(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

void BackupTest::SetUp() {
  previous_ = rt::currentFolder();
  // hadTmp_ separates an unset TMPDIR from a set one, so that TearDown can unset it rather than
  // set it to empty.
  if (const char* t = std::getenv("TMPDIR")) {
    hadTmp_ = true;
    previousTmp_ = t;
  }
  std::string tmpl = (fs::temp_directory_path() / "tq-backup-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, which is why it gets the string's writable buffer. A
  // null return fails SetUp.
  ASSERT_TRUE(mkdtemp(tmpl.data()));
  folder_ = tmpl;
  for (auto sub : {"settings", "data", "tmp", "dest"}) fs::create_directories(folder_ + "/" + sub);
  setenv("TESSALON_SETTINGS", (folder_ + "/settings").c_str(), 1);
  // Temporary files made by the code under test land inside the tree and go with it.
  setenv("TMPDIR", (folder_ + "/tmp").c_str(), 1);
  rt::setCurrentFolder(data());
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
  rt::setCommandLine(std::vector<std::string>{"backup_tq"});
  tq::backup::resetChainBack();
}

void BackupTest::TearDown() {
  // Closed before the tree is removed, so that no table file is held open.
  COMPANY.close();
  CONTACTS.close();
  rt::setCurrentFolder(previous_);
  if (hadTmp_) setenv("TMPDIR", previousTmp_.c_str(), 1);
  else unsetenv("TMPDIR");
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of TearDown.
  fs::remove_all(folder_, ec);
}

// Both files are closed again afterwards, so the backup under test does not find them in use.
void BackupTest::makeDataFiles(const std::string& productName) {
  ASSERT_EQ(COMPANY.create(), 0);
  ASSERT_EQ(COMPANY.open(), 0);
  COMPANY.clear();
  COM.NAME = "Acme Trading Limited";
  ASSERT_EQ(COMPANY.add(), 0);
  COMPANY.close();
  ASSERT_EQ(CONTACTS.create(), 0);
  ASSERT_EQ(CONTACTS.open(), 0);
  CONTACTS.clear();
  CON.PRODUCTNAME = productName;
  ASSERT_EQ(CONTACTS.add(), 0);
  CONTACTS.close();
}

// Keys are relative paths, e.g. "a/b.txt" -> its contents, with folders as "a/" -> "". Links are
// tested first, because is_regular_file follows them.
std::map<std::string, std::string> BackupTest::snapshot(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
    const std::string rel = fs::relative(it->path(), folder).string();
    if (rel.front() == '.') continue;  // the storage layer's own files
    if (it->is_symlink()) out[rel] = "link:" + fs::read_symlink(it->path()).string();
    else if (it->is_regular_file()) out[rel] = readAll(it->path().string());
    else out[rel + "/"] = "";
  }
  return out;
}

void BackupTest::makeZip(const std::string& archive, const std::vector<std::string>& members) {
  std::vector<std::string> args = {"python3", BACKUP_MAKE_ZIP_SCRIPT, archive};
  args.insert(args.end(), members.begin(), members.end());
  std::vector<char*> argv;
  // execv needs a null-terminated array of writable char pointers into `args`, which must outlive
  // the call.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    execv("/usr/bin/python3", argv.data());
    // Reached only if exec fails. _exit ends the child without running the parent's exit handlers,
    // and the status 127 fails the assert below.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << archive;
}

std::string BackupTest::standIn(const std::string& out) {
  const std::string program = path("standin.sh");
  // The script writes to out.part and then renames it, so a reader waiting for `out` never sees a
  // half-written file.
  writeAll(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + out + ".part\"\nmv \"" + out +
                        ".part\" \"" + out + "\"\n");
  // Sets the permissions to exactly owner read/write/execute, so the script can be run.
  fs::permissions(program, fs::perms::owner_all);
  return program;
}
