/*
 * Sets up a private temporary data folder for each forms test, removes it afterwards, and seeds or
 * lists the catalogue tables. SetUp makes the folder and its subfolders, makes it the current
 * folder, points the settings variable and the forms globals into it, clears proxy variables and
 * makes program halts throw. TearDown returns to the earlier current folder before removing the
 * tree. Each add helper opens its table for the call, fills the record buffer and asserts that the
 * add returns 0. The row helpers walk a key in order and join fields with colons, and the file
 * helpers read and write whole files in binary.
 */
#include "forms_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/settings/forms_favourites.h"
#include "dictionary/tables/settings/forms_standard.h"
#include "dictionary/tables/settings/forms_user.h"
#include "forms/forms_globals.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"

void FormsTest::SetUp() {
  previous_ = rt::currentFolder();
  // mkdtemp replaces the trailing XXXXXX inside tmpl's own buffer with unique characters and
  // creates the directory, so tmpl then holds the real name; a null return fails SetUp at once.
  std::string tmpl = (std::filesystem::temp_directory_path() / "tq-forms-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  folder_ = tmpl;
  for (const char* sub : {"settings", "tmp", "forms", "userforms", "Formsupdates", "prog"})
    std::filesystem::create_directory(folder_ + "/" + sub);
  setenv("TESSALON_SETTINGS", (folder_ + "/settings").c_str(), 1);
  // Removing the proxy variables keeps any proxy set in the environment from standing between the
  // code under test and the loopback test servers.
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "no_proxy", "all_proxy"})
    unsetenv(name);
  ASSERT_TRUE(rt::setCurrentFolder(folder_));
  GLO::DATAPATH = folder_;
  // TEMPFOLDER is the only folder set with a trailing slash; the other folders and file names are
  // joined without one.
  GLO::TEMPFOLDER = folder_ + "/tmp/";
  GLO::FORMSFOLDER = folder_ + "/forms";
  GLO::USERFORMSFOLDER = folder_ + "/userforms";
  GLO::FORMSDATEFILE = folder_ + "/tmp/FormsDate.txt";
  GLO::FORMSEXP = folder_ + "/tmp/FormsExp.tps";
  GLO::VERSIONTEXTFILENAME = folder_ + "/Formsupdates/Ver2DL.txt";
  GLO::PROGPATH = folder_ + "/prog";
  GLO::OFFLINE = 0;
  // Program stops throw rt::Halted instead of ending the process, so a test can catch a stop with
  // EXPECT_THROW.
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
}

void FormsTest::TearDown() {
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of TearDown.
  std::filesystem::remove_all(folder_, ec);
}

void addStandard(const std::vector<StdForm>& forms) {
  rt::TableUse use(FORMS_STANDARD);
  for (const auto& f : forms) {
    // Clearing before each row keeps fields of the previous row out of the next record.
    FORMS_STANDARD.clear();
    FOR.ID = f.id;
    FOR.TYPE = f.type;
    FOR.CATEGORY = f.category;
    FOR.DESCRIPTION = f.description;
    FOR.FORMNUMBER = f.formNumber;
    FOR.URL = f.url;
    FOR.LOCALFILENAME = f.localFilename;
    FOR.DATE = f.date;
    // On failure the table's error text is streamed into the assertion message.
    ASSERT_EQ(FORMS_STANDARD.add(), 0) << FORMS_STANDARD.errorText();
  }
}

void addFavourite(int32_t id, const std::string& override_, uint8_t favourite) {
  rt::TableUse use(FORMS_FAVOURITES);
  FORMS_FAVOURITES.clear();
  FAV.STANDARDFORMID = id;
  FAV.URL_OVERIDE = override_;
  FAV.FAVOURITE = favourite;
  ASSERT_EQ(FORMS_FAVOURITES.add(), 0);
}

void addUser(int32_t id, const std::string& category, const std::string& description, const std::string& formNumber,
             const std::string& typeUrl, const std::string& url, const std::string& localFilename) {
  rt::TableUse use(FORMS_USER);
  FORMS_USER.clear();
  USR.ID = id;
  USR.CATEGORY = category;
  USR.DESCRIPTION = description;
  USR.FORMNUMBER = formNumber;
  USR.TYPEURL = typeUrl;
  USR.URL = url;
  USR.LOCALFILENAME = localFilename;
  ASSERT_EQ(FORMS_USER.add(), 0);
}

std::vector<std::string> standardRows() {
  std::vector<std::string> out;
  rt::TableUse use(FORMS_STANDARD);
  FORMS_STANDARD.clear();
  // Setting IDKEY and calling next until it returns non-zero yields the rows in identifier order,
  // which is the order standardRows' callers compare against.
  FORMS_STANDARD.set(FOR.IDKEY);
  while (FORMS_STANDARD.next() == 0)
    out.push_back(std::to_string(FOR.ID) + ":" + FOR.FORMNUMBER.clip() + ":" + FOR.TYPE.clip() + ":" +
                  FOR.CATEGORY.clip() + ":" + FOR.LOCALFILENAME.clip() + ":" + std::to_string(FOR.DATE));
  return out;
}

std::vector<std::string> favouriteRows() {
  std::vector<std::string> out;
  rt::TableUse use(FORMS_FAVOURITES);
  FORMS_FAVOURITES.clear();
  FORMS_FAVOURITES.set(FAV.STANDARDFORMSIDKEY);
  while (FORMS_FAVOURITES.next() == 0)
    out.push_back(std::to_string(FAV.STANDARDFORMID) + ":" + FAV.URL_OVERIDE.clip() + ":" +
                  std::to_string(FAV.FAVOURITE));
  return out;
}

// The temporary stream truncates the file and is closed at the end of the statement; if the open
// fails nothing is written and nothing is reported.
void writeFile(const std::string& path, const std::string& data) { std::ofstream(path, std::ios::binary) << data; }

// A file that cannot be opened reads back as an empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }
