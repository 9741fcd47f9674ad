/*
 * Gives each minutes test its own temporary folder, with settings, data, report and temp folders,
 * and points the settings variable, the current folder and the global paths at it. SetUp also
 * makes halts throw and keeps ten tables open for the whole test. run starts the code under test
 * on one worker thread and settles the driver, and finish waits for that thread. TearDown waits
 * for any unfinished thread before it releases the tables, then restores the folder and deletes
 * the temporary tree. The free helpers add company, minute and standard-minute rows and read
 * minutes back.
 */
#include "minutes_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/minutes.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/events/stdmin.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "runtime/core/date.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"

namespace fs = std::filesystem;

void MinutesTest::SetUp() {
  // Saved so TearDown can restore it after the test moves into its data folder.
  previous_ = rt::currentFolder();
  std::string tmpl = (fs::temp_directory_path() / "tq-minutes-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the buffer itself and creates a uniquely named folder.
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  folder_ = tmpl;
  data_ = folder_ + "/data";
  fs::create_directories(folder_ + "/settings");
  fs::create_directories(data_ + "/Reports");
  setenv("TESSALON_SETTINGS", (folder_ + "/settings").c_str(), 1);
  rt::setCurrentFolder(data_);
  // A halt in the code under test then throws rather than ending the process.
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
  GLO::DATAPATH = data_;
  fs::create_directories(folder_ + "/temp");
  GLO::TEMPFOLDER = folder_ + "/temp/";  // printed minutes are written under it
  // Each table stays in use until TearDown releases it.
  for (rt::Table* t : std::initializer_list<rt::Table*>{&COMPANY, &MINUTES, &STDMIN, &MINWIZ, &DIRECTORS, &PERSON,
                                                         &DIVIDENDS, &SHARETYPES, &MEMBERS, &MOVEMENTS})
    held_.push_back(std::make_unique<rt::TableUse>(*t));
}

void MinutesTest::TearDown() {
  // The worker must finish before the tables it uses are released.
  if (thread_) rt::waitThread(thread_);
  while (!held_.empty()) held_.pop_back();
  rt::setCurrentFolder(previous_);
  GLO::TEMPFOLDER = "";
  // The error_code overload reports a failed removal without throwing from TearDown.
  std::error_code ec;
  fs::remove_all(folder_, ec);
}

void MinutesTest::run(std::function<void()> body) {
  // Only one worker thread is tracked at a time.
  thread_ = rt::start([body](const rt::ThreadParameters&) { body(); });
  drv.settle();
}

void MinutesTest::finish() {
  // Resets the id, so TearDown does not wait on the same thread again.
  ASSERT_TRUE(rt::waitThread(thread_));
  thread_ = 0;
}

int32_t day(int d, int m, int y) { return rt::makeDate(d, m, y); }

void addCompany(int32_t id, const std::string& name, const std::string& regNo, const std::function<void()>& edit) {
  COMPANY.clear();
  COM.COMPANYID = id;
  COM.NAME = name;
  COM.REGNO = regNo;
  // Runs after the id, name and number are set, so it can add or override fields before the row is
  // written.
  if (edit) edit();
  ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
}

void addMinute(int32_t id, int32_t company, int32_t date, const std::string& subject, const std::string& narrative) {
  MINUTES.clear();
  MIN.ID = id;
  MIN.COMPANYID = company;
  MIN.DATE = date;
  MIN.SUBJECT = subject;
  MIN.NARRATIVE = narrative;
  ASSERT_EQ(MINUTES.add(), 0) << MINUTES.errorText();
}

void addStandardMinute(const std::string& name, const std::string& narrative) {
  STDMIN.clear();
  STDMIN.NAME = name;
  STDMIN.NARRATIVE = narrative;
  ASSERT_EQ(STDMIN.add(), 0) << STDMIN.errorText();
}

StoredMinute storedMinute(int32_t id) {
  MINUTES.clear();
  MIN.ID = id;
  // A missing row gives a default record, whose id the tests read as 0.
  if (MINUTES.get(MIN.IDKEY) != 0) return {};
  return {MIN.ID, MIN.DATE, MIN.SUBJECT.clip(), MIN.NARRATIVE.str()};
}

// Counts the rows of every company, not only the current one.
size_t minuteCount() { return static_cast<size_t>(MINUTES.records()); }
