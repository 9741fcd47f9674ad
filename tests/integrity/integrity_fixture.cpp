// The data-folder fixture and the second-workstation launcher.
#include "integrity_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text_value.h"

// Each test gets a fresh temporary folder. mkdtemp fills in the XXXXXX in place, so it needs
// tmpl's own buffer. Settings are pointed into that folder, and halts are made to throw so a test
// is not ended by them.
void DataFolderTest::SetUp() {
  previous_ = rt::currentFolder();
  std::string tmpl = (std::filesystem::temp_directory_path() / "tq-integrity-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  folder_ = tmpl;
  std::filesystem::create_directory(folder_ + "/settings");
  setenv("TESSALON_SETTINGS", (folder_ + "/settings").c_str(), 1);
  ASSERT_TRUE(rt::setCurrentFolder(folder_));
  GLO::DATAPATH = folder_;
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
}

void DataFolderTest::holdTablesOpen() {
  for (rt::Table* t : fixtureTables()) held_.push_back(std::make_unique<rt::TableUse>(*t));
}

// Dropping the held uses first closes the tables before the folder is deleted. The error_code form
// of remove_all reports failure without throwing.
void DataFolderTest::TearDown() {
  held_.clear();
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

std::vector<std::string> shownMessages() {
  std::vector<std::string> out;
  for (const auto& m : rt::headless::shownMessages()) out.push_back(m.title + ": " + m.text);
  return out;
}

// The child binary is expected beside the running test binary.
std::string childProgram() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "integrity_child").string();
}

// A child killed by a signal did not exit normally, so it gives -1 rather than an exit code.
int runChild(const std::string& args) {
  int rc = std::system((childProgram() + " " + args).c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}
