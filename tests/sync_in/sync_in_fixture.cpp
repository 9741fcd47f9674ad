/*
 * Builds a sync-in test environment: a temporary data folder with syncin and settings subfolders
 * and the globals pointed at them. Helpers drop backdated files into the sync-in folder, run one
 * sync pass and return the messages it showed, and take the bytes of every table file. TearDown
 * puts the current folder back and removes the whole tree.
 */
#include "sync_in_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dictionary/globals/glo.h"
#include "main/sync_in/SyncIn.h"
#include "runtime/core/halt.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;

// A cell is quoted only when it holds a comma or a double quote, with each quote doubled: cells
// {a, b"c} give a,"b""c" and CRLF. A cell with a line break but no comma or quote stays unquoted.
std::string CsvLine::text() const {
  std::string out;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i) out += ',';
    std::string c = cells[i];
    if (c.find_first_of(",\"") != std::string::npos) {
      std::string q = "\"";
      for (char ch : c) q += ch == '"' ? std::string("\"\"") : std::string(1, ch);
      c = q + "\"";
    }
    out += c;
  }
  return out + "\r\n";
}

// fullHeader(3) holds C1, C2, C3.
CsvLine fullHeader(int count) {
  CsvLine h(count);
  for (int i = 0; i < count; ++i) h.set(i, "C" + std::to_string(i + 1));
  return h;
}

void SyncInTest::SetUp() {
  previous_ = rt::currentFolder();
  std::string tmpl = (fs::temp_directory_path() / "tq-syncin-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  folder_ = tmpl;
  in_ = folder_ + "/syncin";
  fs::create_directory(in_);
  fs::create_directory(folder_ + "/settings");
  // Overwrites any existing value, so settings files land in this test's folder.
  setenv("TESSALON_SETTINGS", (folder_ + "/settings").c_str(), 1);
  rt::setCurrentFolder(folder_);
  GLO::DATAPATH = folder_;
  GLO::SYNCINFOLDER = in_;
  GLO::ENABLESYNCINDIRECTORS = GLO::ENABLESYNCINMEMBERS = 1;
  GLO::ENABLESYNCOUT = 0;
  GLO::SHUTTINGDOWN = 0;
  GLO::REFRESHCOLIST = 0;
  GLO::SYNCRUNNING = 0;
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
  // drop backdates each file by a minute, well past these 100 ms.
  tq::sync_in::setSettleMilliseconds(100);
}

void SyncInTest::TearDown() {
  GLO::SHUTTINGDOWN = 0;
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  fs::remove_all(folder_, ec);
}

void SyncInTest::drop(const std::string& name, const std::string& content) {
  std::string path = in_ + "/" + name;
  std::ofstream(path, std::ios::binary) << content;
  // Backdated by one minute, so the file looks older than the settle time set in SetUp.
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(1));
}

bool SyncInTest::present(const std::string& name) const { return fs::exists(in_ + "/" + name); }

std::vector<std::string> SyncInTest::sync() {
  rt::headless::clearMessages();
  // On a throw, each message shown so far is reported as a failure before rethrowing, so the cause
  // shows in the output.
  try {
    tq::sync_in::runSyncIn();
  } catch (...) {
    for (const auto& m : rt::headless::shownMessages()) ADD_FAILURE() << m.title << ": " << m.text;
    throw;
  }
  std::vector<std::string> shown;
  for (const auto& m : rt::headless::shownMessages()) shown.push_back(m.title + ": " + m.text);
  return shown;
}

std::string SyncInTest::fullSyncEntry() const {
  return rt::getIni("3rdParty", "FullSyncRequiredByVARDO", "", folder_ + "/sync.ini");
}

// Only regular files ending exactly in ".TPS", matched case-sensitively, keyed by file name.
// Comparing two snapshots shows whether a sync wrote to any table.
std::map<std::string, std::string> SyncInTest::tableBytes() const {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(folder_)) {
    if (!e.is_regular_file() || e.path().extension() != ".TPS") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    out[e.path().filename().string()] = s.str();
  }
  return out;
}

// Holds the table open through TableUse only while counting.
int tableCount(rt::Table& table) {
  rt::TableUse use(table);
  return table.records();
}
