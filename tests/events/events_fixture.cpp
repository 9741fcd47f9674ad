/*
 * Gives each events test its own scratch folder under the system temp directory, with data,
 * Reports, pdfscans and settings subfolders. It points the runtime's current folder, GLO::DATAPATH
 * and the TESSALON_SETTINGS variable at that folder. SetUp also holds a TableUse on each of ten
 * tables for the whole test, and TearDown releases them before it restores the previous current
 * folder and removes the tree. The free helpers read and write whole files and add one record to a
 * table: each clears the table's buffer, fills key fields from its arguments, lets an optional
 * callback change more, and asserts that add returns 0.
 */
#include "events_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"

namespace fs = std::filesystem;

void EventsTest::SetUp() {
  // Kept so that TearDown can put the runtime back in the folder it was in before this test.
  previous_ = rt::currentFolder();
  std::string tmpl = (fs::temp_directory_path() / "tq-events-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX of the buffer in place, so tmpl itself becomes the folder
  // name. A null return means no folder was made, and the assertion ends SetUp here.
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  folder_ = tmpl;
  data_ = folder_ + "/data";
  fs::create_directories(folder_ + "/settings");
  fs::create_directories(data_ + "/Reports");
  fs::create_directories(data_ + "/pdfscans");
  // The final argument 1 overwrites any value already set, so settings written during the test
  // land in this test's own folder.
  setenv("TESSALON_SETTINGS", (folder_ + "/settings").c_str(), 1);
  rt::setCurrentFolder(data_);
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
  GLO::DATAPATH = data_;
  // Each TableUse is created in this order and owned by held_. As heap objects behind unique_ptr,
  // they keep their addresses while the vector grows.
  for (rt::Table* t : std::initializer_list<rt::Table*>{&COMPANY, &FILINGACTION, &EVENTS, &DOCUMENT, &DOCTYPE,
                                                         &CERTLOG, &DIRECTORS, &MEMBERS, &PERSON, &PRESENTERS})
    held_.push_back(std::make_unique<rt::TableUse>(*t));
}

void EventsTest::TearDown() {
  while (!held_.empty()) held_.pop_back();
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  // The error_code overload keeps remove_all from throwing, so a cleanup that fails never fails
  // the test.
  fs::remove_all(folder_, ec);
}

std::string EventsTest::reports(const std::string& name) const {
  // An empty name gives the folder itself. For example, reports() is data_ + "/Reports" and
  // reports("a.pdf") is data_ + "/Reports/a.pdf". Nothing is created on disk.
  return data_ + "/Reports" + (name.empty() ? "" : "/" + name);
}
std::string EventsTest::scans(const std::string& name) const {
  return data_ + "/pdfscans" + (name.empty() ? "" : "/" + name);
}
std::string EventsTest::scratch(const std::string& name) const {
  // Unlike reports and scans, this creates the folder, and the folder sits beside data rather than
  // inside it.
  std::string p = folder_ + "/" + name;
  fs::create_directories(p);
  return p;
}

void writeFile(const std::string& path, const std::string& content) {
  // Binary mode writes the bytes exactly as given, so "\r\n" is kept. An existing file is
  // truncated.
  std::ofstream out(path, std::ios::binary);
  out << content;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  // Copying rdbuf pulls in the whole file. A file that cannot be opened gives an empty string.
  s << in.rdbuf();
  return s.str();
}

bool exists(const std::string& path) {
  std::error_code ec;
  // Returns false rather than throwing when the path cannot be checked.
  return fs::exists(path, ec);
}

void addCompany(int32_t id, const std::string& name, const std::string& regNo, const std::function<void()>& edit) {
  // Clearing first drops fields left over from an earlier record. The callback runs after the
  // defaults below, so it can also override them.
  COMPANY.clear();
  COM.COMPANYID = id;
  COM.NAME = name;
  COM.REGNO = regNo;
  // Derived from the id, so id 7 gives "G7" and "X7" and each company stays distinct.
  COM.TQ_GUID = "G" + std::to_string(id);
  COM.GUID_3RDPARTY = "X" + std::to_string(id);
  if (edit) edit();
  // An ASSERT in a void helper returns only from the helper, so the calling test carries on. The
  // table's errorText is printed on failure.
  ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
}

void addReminder(int32_t id, const std::string& regNo, const std::string& formNo, const std::function<void()>& edit) {
  FILINGACTION.clear();
  FIA.FILINGACTIONID = id;
  FIA.COMPANYREGNO = regNo;
  FIA.FORMNO = formNo;
  // Gives each reminder a distinct default date, for example 80003 for id 3, unless the callback
  // changes it.
  FIA.EVENTDATE = 80000 + id;
  if (edit) edit();
  ASSERT_EQ(FILINGACTION.add(), 0) << FILINGACTION.errorText();
}

void addEvent(int32_t id, int32_t companyId, int32_t date, const std::string& pdfFileName,
              const std::function<void()>& edit) {
  EVENTS.clear();
  EVE.EVENTID = id;
  EVE.COMPANYID = companyId;
  EVE.DATE = date;
  // For id 2 this gives TIME 200 and the description "Event 2".
  EVE.TIME = 100 * id;
  EVE.DESCRIPTION = "Event " + std::to_string(id);
  EVE.PDF_FILENAME = pdfFileName;
  if (edit) edit();
  ASSERT_EQ(EVENTS.add(), 0) << EVENTS.errorText();
}

void addDocument(int64_t number, const std::string& companyName, int32_t date, const std::string& type,
                 const std::string& description) {
  DOCUMENT.clear();
  // The number is widened to long long for the Decimal constructor.
  DOC.DOCUMENTNUMBER = rt::Decimal(static_cast<long long>(number));
  DOC.CONAME = companyName;
  DOC.DATE = date;
  DOC.DOCUMENTTYPE = type;
  DOC.DESCRIPTION_SHORT = description;
  ASSERT_EQ(DOCUMENT.add(), 0) << DOCUMENT.errorText();
}
