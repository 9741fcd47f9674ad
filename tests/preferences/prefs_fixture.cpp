/*
 * Implements the scratch folders, held tables, threaded starts and the CSV reader for PrefsTest.
 * SetUp makes a temporary folder with settings and data subfolders, points TESSALON_SETTINGS at
 * the first and makes the second current. TearDown drops the driver, then closes the held tables
 * last-held first, restores the previous folder and deletes the temporary one. start and waitEnd
 * bracket a procedure on its own thread: start settles the driver after the thread starts, and
 * waitEnd settles it again before waiting.
 */
#include "prefs_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/storage/table.h"

void PrefsTest::SetUp() {
  previous_ = rt::currentFolder();
  std::string tmpl = (std::filesystem::temp_directory_path() / "tq-prefs-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(tmpl.data()));
  folder_ = tmpl;
  std::filesystem::create_directories(folder_ + "/settings");
  std::filesystem::create_directories(folder_ + "/data");
  setenv("TESSALON_SETTINGS", (folder_ + "/settings").c_str(), 1);
  rt::setCurrentFolder(folder_ + "/data");
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
}

void PrefsTest::TearDown() {
  driver_.reset();
  while (!held_.empty()) held_.pop_back();
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

void PrefsTest::hold(std::initializer_list<rt::Table*> tables) {
  for (rt::Table* t : tables) {
    try {
      // When opening throws, FAIL reports the exception with every recorded message and returns
      // from hold, so the tables after it are not held.
      held_.push_back(std::make_unique<rt::TableUse>(*t));
    } catch (const std::exception& e) {
      std::string shown;
      for (auto& m : rt::headless::shownMessages()) shown += m.text + "\n";
      FAIL() << t->label() << " did not open: " << e.what() << "\n" << shown;
    }
    ASSERT_TRUE(t->isOpen()) << t->label() << ": " << t->errorText();
  }
}

int PrefsTest::start(std::function<void()> body) {
  // The driver's backend must be in place before the thread opens its window.
  auto& d = driver();
  // body is captured by value so the thread keeps its own copy after start returns.
  int t = rt::start([body](const rt::ThreadParameters&) { body(); });
  d.settle();
  return t;
}

void PrefsTest::waitEnd(int thread) {
  driver().settle();
  ASSERT_TRUE(rt::waitThread(thread));
}

std::vector<std::vector<std::string>> readRfc4180(const std::string& path) {
  // Reading in binary keeps CR LF pairs intact for the parser.
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string s = ss.str();
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  bool quoted = false, fieldStarted = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (quoted) {
      // Inside quotes a doubled quote adds one quote to the field, and a single quote closes the
      // field.
      if (c == '"' && i + 1 < s.size() && s[i + 1] == '"')
        field += s[++i];
      else if (c == '"')
        quoted = false;
      else
        field += c;
    } else if (c == '"' && field.empty()) {
      // A quote opens a quoted field only while the field is still empty; elsewhere it reaches the
      // throw below.
      quoted = fieldStarted = true;
    } else if (c == ',') {
      record.push_back(field);
      field.clear();
      fieldStarted = true;
    } else if (c == '\r' || c == '\n') {
      // CR LF counts as one line break, and a lone CR or LF also ends the record. An empty line
      // gives a record with one empty field.
      if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
      record.push_back(field);
      records.push_back(record);
      record.clear();
      field.clear();
      fieldStarted = false;
    } else {
      if (c == '"') throw std::runtime_error("stray quote in an unquoted field");
      field += c;
      fieldStarted = true;
    }
  }
  if (quoted) throw std::runtime_error("unterminated quoted field");
  // A last record without a line break is still kept, and an empty file gives no records.
  if (fieldStarted || !field.empty()) {
    record.push_back(field);
    records.push_back(record);
  }
  return records;
}
