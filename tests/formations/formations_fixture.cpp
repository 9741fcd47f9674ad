/*
 * Gives each test a fresh folder under the system temp folder, with settings and tmp subfolders,
 * makes it the current folder and points the program's globals and environment at it. TearDown
 * restores the earlier current folder and removes the tree. The other helpers either seed the
 * firm, instruction, officer and other-directorship tables or read back what the code under test
 * left behind: recorded message boxes, files, the mail log and mail drops in tmp, and table rows
 * in key order. temp() is built from the folder SetUp creates, so SetUp must run before any
 * helper.
 */
#include "formations_fixture.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <fstream>
#include <sstream>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "dictionary/tables/formation/efodir.h"
#include "formations/startup_values.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"
#include "tests/support/file_event.h"

namespace fs = std::filesystem;

void FormationsTest::SetUp() {
  // Saved so TearDown can leave the deleted test folder before removing it.
  previous_ = rt::currentFolder();
  // mkdtemp replaces the six trailing X characters in place, which is why the writable data()
  // buffer is passed; a null return means no folder was made, and the test stops.
  std::string tmpl = (fs::temp_directory_path() / "tq-formations-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  folder_ = tmpl;
  fs::create_directories(folder_ + "/settings");
  fs::create_directories(folder_ + "/tmp");
  // Overwrite flag 1 replaces any TESSALON_SETTINGS already set in the environment that runs the
  // tests.
  setenv("TESSALON_SETTINGS", (folder_ + "/settings").c_str(), 1);
  ASSERT_TRUE(rt::setCurrentFolder(folder_));
  GLO::TEMPFOLDER = temp();
  GLO::PROGPATH = std::string(TQ_STANDIN_FOLDER) + "/";
  tq::ecorp::setWorkFileNames(temp());
  // A halt then throws inside the test instead of ending the whole test process.
  rt::setHaltThrows(true);
  // Cleared here so shown() reports only this test's message boxes.
  rt::headless::clearMessages();
}

void FormationsTest::TearDown() {
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of TearDown.
  fs::remove_all(folder_, ec);
}

std::vector<std::string> FormationsTest::shown() {
  std::vector<std::string> out;
  for (const auto& m : rt::headless::shownMessages()) out.push_back(m.title + ": " + m.text);
  return out;
}

std::string FormationsTest::read(const std::string& file) {
  // Binary mode keeps "\r\n" pairs intact for exact comparisons; a missing file yields an empty
  // string.
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string FormationsTest::mailoutLog() const {
  // The stand-in is another process: wait for its record's end (bounded).
  return fileOnceItHolds(temp() + "mailout.log", "end\n");
}

size_t FormationsTest::mailDrops() const {
  size_t n = 0;
  // rfind with position 0 is a starts-with test, and the bool adds 0 or 1; only direct entries of
  // tmp are counted, not files in subfolders.
  for (const auto& e : fs::directory_iterator(temp())) n += e.path().filename().string().rfind("Email_msg_", 0) == 0;
  return n;
}

void FormationsTest::addFirm(const std::string& name, const std::string& account, int32_t lastId) {
  rt::TableUse use(BWA);
  // Clearing first stops fields not set below from carrying values of the last record read.
  BWA.clear();
  BWA.NAME = name;
  BWA.BWAACCOUNT = account;
  BWA.LASTINSTRUCTIONID = lastId;
  // In a void helper a failed ASSERT only returns from the helper; the calling test goes on and is
  // marked failed.
  ASSERT_EQ(BWA.add(), 0);
}

void FormationsTest::addInstruction(const std::string& name, const std::vector<int32_t>& ids, uint8_t hide,
                                    int32_t submitted, int16_t type) {
  rt::TableUse e(ECORPATION), d(EFDIRECTORS), o(EFODIR);
  ECORPATION.clear();
  EFO.COMPANYNAME = name;
  EFO.HIDEFLAG = hide;
  EFO.SUBMITTED = submitted;
  EFO.TYPEINSTRUCTION = type;
  EFO.POSTOCT09 = 1;
  ASSERT_EQ(ECORPATION.add(), 0);
  // Each id gets one officer row and one other-directorship row with the same DIRECTORID, so {1,
  // 2} under "Acme" adds officers Acme:1 and Acme:2 and directorships 1 and 2.
  for (int32_t id : ids) {
    EFDIRECTORS.clear();
    EFD.COMPANYNAME = name;
    EFD.DIRECTORID = id;
    EFD.SURNAME = "Officer " + std::to_string(id);
    EFD.NOTES = "notes";
    EFD.T1 = "t1";
    ASSERT_EQ(EFDIRECTORS.add(), 0);
    EFODIR.clear();
    EFODIR.DIRECTORID = id;
    EFODIR.NAME = "Other Ltd";
    ASSERT_EQ(EFODIR.add(), 0);
  }
}

std::vector<std::string> FormationsTest::instructionNames() {
  rt::TableUse e(ECORPATION);
  std::vector<std::string> out;
  ECORPATION.clear();
  // Choosing the key before next() walks the table in company-name order; the loop stops at the
  // first nonzero result.
  ECORPATION.set(ECORPATION_RECORD::NAMEKEY);
  while (ECORPATION.next() == 0) out.push_back(EFO.COMPANYNAME.clip());
  return out;
}

std::vector<std::string> FormationsTest::officers() {
  rt::TableUse d(EFDIRECTORS);
  std::vector<std::string> out;
  EFDIRECTORS.clear();
  // IDKEY order gives officers sorted by DIRECTORID across all instructions, not grouped by
  // company.
  EFDIRECTORS.set(EFDIRECTORS_RECORD::IDKEY);
  while (EFDIRECTORS.next() == 0) out.push_back(EFD.COMPANYNAME.clip() + ":" + std::to_string(EFD.DIRECTORID));
  return out;
}

std::vector<int32_t> FormationsTest::otherDirectorships() {
  rt::TableUse o(EFODIR);
  std::vector<int32_t> out;
  EFODIR.clear();
  EFODIR.set(EFODIR_RECORD::IDKEY);
  while (EFODIR.next() == 0) out.push_back(EFODIR.DIRECTORID);
  return out;
}
