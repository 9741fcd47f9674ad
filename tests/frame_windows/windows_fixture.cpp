/*
 * Each test gets a fresh scratch root made by SetUp, holding a current data folder,
 * temp/ServiceMsg, settings and prog folders. The program globals and TESSALON_SETTINGS are
 * pointed at that root, and a supervisor named boss is saved and logged in. TearDown logs out,
 * restores the previous current folder and deletes the whole root. writeText, readText and
 * fileExists are small helpers that the window tests use on paths inside that root.
 */
#include "windows_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "runtime/core/halt.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/rights/password_hash.h"
#include "runtime/rights/rights.h"
#include "runtime/rights/user_file.h"

namespace fs = std::filesystem;

void WindowsTest::SetUp() {
  previous_ = rt::currentFolder();
  // mkdtemp rewrites the trailing XXXXXX in place with a unique name and returns nullptr on
  // failure, so after the assertion tmpl itself is the created root.
  std::string tmpl = (fs::temp_directory_path() / "tq-fw-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  root_ = tmpl;
  data_ = root_ + "/data";
  // temp_ keeps a trailing slash, so the ServiceMsg paths below are appended to it without a
  // separator.
  temp_ = root_ + "/temp/";
  fs::create_directories(data_);
  fs::create_directories(temp_ + "ServiceMsg");
  fs::create_directories(root_ + "/settings");
  fs::create_directories(root_ + "/prog");
  setenv("TESSALON_SETTINGS", (root_ + "/settings").c_str(), 1);
  // Proxy variables are cleared so transfers to the loopback file server are not routed through a
  // proxy taken from the environment.
  for (auto name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) unsetenv(name);
  ASSERT_TRUE(rt::setCurrentFolder(data_));
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
  rt::putIni("Downloads", "InActiveTimeout", 100, "tessalon.ini");
  GLO::DATAPATH = data_;
  GLO::PROGPATH = root_ + "/prog";
  GLO::TEMPFOLDER = temp_;
  GLO::PRODUCTNAME = "Tessalon Test";
  GLO::VERSION = "15";
  tq::VERNO = "15.01.09";
  tq::DISTRIBUTOR_1 = "Tessalon Direct";
  GLO::VERSIONTEXTFILENAME = data_ + "/updates/Ver2DL.txt";
  FIL::INFO = temp_ + "ServiceMsg/info.tps";
  FIL::INFOREAD = temp_ + "ServiceMsg/infoRead.tps";
  // The cost is set before hashPassword runs, so the saved hash and the login check below both use
  // it.
  rt::rights::setPasswordHashCost(1000);
  rt::ds_SetPath(data_);
  rt::rights::UserFile users;
  users.users.push_back({"boss", "Boss", 3, "", rt::rights::hashPassword("secret1")});
  ASSERT_TRUE(rt::rights::saveUserFile(data_, users));
  ASSERT_GT(rt::ds_LoginCheck("boss", "secret1"), 0);
  shell = std::make_unique<rt::shell::Recorder>();
}

void WindowsTest::TearDown() {
  shell.reset();
  rt::ds_Logout(0);
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  // The error_code overload is used so a failed removal is ignored instead of throwing out of
  // TearDown.
  fs::remove_all(root_, ec);
}

void writeText(const std::string& path, const std::string& text) {
  // Parent folders are created first, so a file can be written under a folder such as data/updates
  // that does not exist yet.
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool fileExists(const std::string& path) {
  std::error_code ec;
  // The error_code overload makes a failed check read as false rather than throw.
  return fs::exists(path, ec);
}
