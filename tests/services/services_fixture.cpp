/*
 * Gives each test a fresh folder tree made by mkdtemp, points the settings variable, the current
 * folder and the path globals at it, and afterwards restores the earlier folder and deletes the
 * tree. writeFile and readFile move bytes unchanged; readFile returns an empty string for a
 * missing file.
 */
#include "services_fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"

void ServicesTest::SetUp() {
  previous_ = rt::currentFolder();
  std::string tmpl = (std::filesystem::temp_directory_path() / "tq-services-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so tmpl then holds the created path.
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  root_ = tmpl;
  for (auto sub : {"data", "data/Reports", "temp", "temp/Reports", "settings"})
    std::filesystem::create_directories(root_ + "/" + sub);
  setenv("TESSALON_SETTINGS", (root_ + "/settings").c_str(), 1);
  ASSERT_TRUE(rt::setCurrentFolder(root_ + "/data"));
  GLO::DATAPATH = root_ + "/data";
  tq::DATAFOLDER = root_ + "/data";
  // TEMPFOLDER keeps a trailing slash; DATAPATH does not.
  GLO::TEMPFOLDER = root_ + "/temp/";
  GLO::PROGPATH = TQ_STANDIN_FOLDER;
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
  shell = std::make_unique<rt::shell::Recorder>();
}

void ServicesTest::TearDown() {
  shell.reset();
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  // Owner rights are restored first so remove_all can go into Reports; errors are ignored through
  // ec.
  std::filesystem::permissions(root_ + "/data/Reports", std::filesystem::perms::owner_all, ec);
  std::filesystem::remove_all(root_, ec);
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
