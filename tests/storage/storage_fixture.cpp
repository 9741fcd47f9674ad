// The data-folder fixture and the helper-process launcher.
#include "storage_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"

// Keeps the current folder so TearDown can restore it. mkdtemp replaces the XXXXXX in the buffer
// itself, so the changed string is the new folder's name. A halt throws, so a program stop fails
// the test instead of ending it, and no test inherits the owner password.
void DataFolderTest::SetUp() {
  previous_ = rt::currentFolder();
  std::string tmpl = (std::filesystem::temp_directory_path() / "tq-storage-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  folder_ = tmpl;
  ASSERT_TRUE(rt::setCurrentFolder(folder_));
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
  unsetenv("TESSALON_OWNER_PASSWORD");
}

void DataFolderTest::TearDown() {
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
  unsetenv("TESSALON_OWNER_PASSWORD");
}

// Found through /proc/self/exe, so the helper must sit beside the running test program.
std::string childProgram() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "storage_child").string();
}

int runChild(const std::string& args) {
  // The shell splits `args` unquoted; a child ended by a signal gives -1, apart from every exit
  // code.
  int rc = std::system((childProgram() + " " + args).c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}
