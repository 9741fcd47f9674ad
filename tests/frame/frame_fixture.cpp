#include "frame_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/all_tables.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/settings/data_version.h"
#include "main/frame/frame_run.h"
#include "main/frame/program_entry.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/event.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/rights/password_hash.h"
#include "runtime/rights/rights.h"
#include "runtime/rights/rights_windows.h"
#include "runtime/rights/user_file.h"
#include "runtime/storage/data_folder.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace {

// The Company List as the frame sees it: a window that on closing asks the
// exit question and posts close-down to the frame.
void companyListStandIn(const rt::ThreadParameters&) {
  rt::ui::Window w("Company List", "");
  w.at({0, 0, 200, 100});
  w.open();
  // The loop ends only when accept returns no event; a No to the exit question leaves the window
  // open and waiting.
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_CLOSEWINDOW &&
        rt::message("Are you sure you wish to exit?", "Exit", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO,
                    rt::BUTTON_YES) == rt::BUTTON_YES)
      rt::post(tq::frameThread(), rt::Event{rt::EVENT_CLOSEDOWN});
  }
}

}  // namespace

void FrameTest::SetUp() {
  // Kept so TearDown can put the process back in the folder it started in.
  previous_ = rt::currentFolder();
  // Static, so it is read once before the first setenv of TMPDIR below; later tests then do not
  // nest their trees inside an earlier, already removed one.
  static const std::string base = std::filesystem::temp_directory_path().string();
  std::string tmpl = base + "/tq-frame-XXXXXX";
  // mkdtemp replaces the trailing six X's in place, so tmpl then names the created folder.
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  folder_ = tmpl + "/data";
  settings_ = tmpl + "/settings";
  std::filesystem::create_directories(folder_);
  std::filesystem::create_directories(settings_);
  setenv("TESSALON_SETTINGS", settings_.c_str(), 1);
  // Temporary files of the code under test then land inside the tree TearDown removes.
  setenv("TMPDIR", tmpl.c_str(), 1);
  ASSERT_TRUE(rt::setCurrentFolder(folder_));
  rt::setHaltThrows(true);
  // A low cost keeps each password hash in the tests quick.
  rt::rights::setPasswordHashCost(1000);
  rt::ds_SetPath(folder_);
  // Starts every test with no user logged in, whatever an earlier test left.
  rt::ds_Logout(0);
  GLO::SHUTTINGDOWN = 0;
  tq::registerProcedure("Company_List", companyListStandIn);
  // Level 3 is the supervisor level that the rights tests check against.
  addUser("boss", "secret1", 3);
}

void FrameTest::TearDown() {
  rt::ds_Logout(0);
  rt::setDataFolder({});
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  // The parent of folder_ is the mkdtemp folder, so this removes settings and every data folder
  // made by newDataFolder; errors go to ec and are ignored.
  std::filesystem::remove_all(std::filesystem::path(folder_).parent_path(), ec);
}

void FrameTest::newDataFolder() {
  // The counter outlives each test, so data1, data2 and so on never repeat within one run.
  static int count = 0;
  folder_ = std::filesystem::path(folder_).parent_path().string() + "/data" + std::to_string(++count);
  std::filesystem::create_directories(folder_);
  ASSERT_TRUE(rt::setCurrentFolder(folder_));
  rt::setDataFolder({});  // as a new start of the program finds it
  rt::ds_SetPath(folder_);
  addUser("boss", "secret1", 3);
}

void FrameTest::addUser(const std::string& login, const std::string& password, int level, const std::string& group) {
  // With no users file yet an empty one is started; a login already in the file is appended again,
  // not replaced.
  auto file = rt::rights::loadUserFile(folder_).value_or(rt::rights::UserFile{});
  file.users.push_back({login, "Name of " + login, level, group, rt::rights::hashPassword(password)});
  ASSERT_TRUE(rt::rights::saveUserFile(folder_, file));
}

int FrameTest::startProgram(std::vector<std::string> arguments) {
  // The program file name goes first, as argv[0] would give it.
  arguments.insert(arguments.begin(), "tessalon");
  rt::setCommandLine(arguments);
  // Returns the thread handle for ended() or waitThread.
  return rt::start([](const rt::ThreadParameters&) { tq::ProgramEntry(); });
}

void FrameTest::logIn(rt::ui::TestDriver& driver, const std::string& login, const std::string& password) {
  int w = driver.window("Login");
  driver.type(w, rt::rights::LOGIN_NAME, login);
  driver.type(w, rt::rights::LOGIN_PASSWORD, password);
  driver.press(w, rt::rights::LOGIN_OK);
}

std::vector<std::string> FrameTest::messageTitles(rt::ui::TestDriver& driver) const {
  std::vector<std::string> out;
  for (const auto& m : driver.shownMessages()) out.push_back(m.title);
  return out;
}

bool FrameTest::shown(rt::ui::TestDriver& driver, const std::string& title) const {
  for (const auto& t : messageTitles(driver))
    if (t == title) return true;
  return false;
}

void FrameTest::writeDataVersion(const std::string& version) {
  rt::TableUse use(DATA_VERSION);
  DATA_VERSION.clear();
  DAT.VERSION_NUMBER = version;
  ASSERT_EQ(DATA_VERSION.add(), 0);
}

// Twenty seconds is the limit for each wait.
bool ended(int thread) { return rt::waitThread(thread, std::chrono::milliseconds(20000)); }

void FrameTest::prepareDataFiles() {
  for (const tq::TableEntry& entry : tq::allTables()) {
    const rt::TableDecl& decl = entry.decl();
    // Skips aliases, non-indexed tables, tables whose file name comes from another field and those
    // not meant to be made when missing.
    if (entry.aliasOf || decl.kind != rt::StorageKind::Indexed || decl.fileNameOf || !decl.createWhenMissing) continue;
    // A file already there, found with any letter case, is left as it is.
    if (rt::findFileNoCase(folder_, decl.currentFileName())) continue;
    ASSERT_EQ(entry.instance()->create(), 0) << decl.label;
  }
}

void FrameTest::writeDataFolder(const std::string& version) {
  ASSERT_EQ(CONTACTS.create(), 0);
  // The Contacts file is created, then opened to add the distributor row, and closed before the
  // version record is written.
  ASSERT_EQ(CONTACTS.open(), 0);
  CONTACTS.clear();
  CON.PRODUCTNAME = "Tessalon Test";
  ASSERT_EQ(CONTACTS.add(), 0);
  CONTACTS.close();
  writeDataVersion(version);
}
