/*
 * Gives every e-filing test its own throwaway world and removes it afterwards. SetUp makes a
 * temporary folder with settings, data and temp subfolders and points the settings variable, the
 * current folder and the global paths into it. It also clears proxy variables, messages and the
 * communications logs, holds the e-filing tables open and seeds a single subscription row.
 * TearDown undoes this in reverse. addPresenter and addCompany each clear a table's buffer, fill
 * it and add one row, leaving the values in the buffer. The driver is made in SetUp, before any
 * test thread opens a window.
 */
#include "efiling_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/subscription.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/storage/table.h"

void EfilingTest::SetUp() {
  // Kept so TearDown can put the process's current folder back.
  previous_ = rt::currentFolder();
  std::string tmpl = (std::filesystem::temp_directory_path() / "tq-efiling-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in the writable buffer in place and returns null on failure, which
  // stops the test here.
  ASSERT_TRUE(mkdtemp(tmpl.data()));
  folder_ = tmpl;
  std::filesystem::create_directories(folder_ + "/settings");
  std::filesystem::create_directories(folder_ + "/data");
  // The last argument 1 overwrites any value already in the environment, so settings are read only
  // from the scratch folder.
  setenv("TESSALON_SETTINGS", (folder_ + "/settings").c_str(), 1);
  // Any HTTP client that honours these variables then connects directly rather than through the
  // machine's proxy.
  for (auto name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
    unsetenv(name);
  rt::setCurrentFolder(folder_ + "/data");
  GLO::DATAPATH = folder_ + "/data";
  // Reports are written under the temporary folder: one of this test's own.
  std::filesystem::create_directories(folder_ + "/temp");
  GLO::TEMPFOLDER = folder_ + "/temp/";
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
  GLO::XML_MODE = 1;
  GLO::XML_PACKAGEREF = "0000";  // the live package reference the program takes at start-up
  for (auto* log : {&GLO::SENDRECEIVELOG, &GLO::MAILOUTLOG, &GLO::RECEIVEEMAILLOG, &GLO::XML_COMMSLOG,
                    &GLO::OUTPUT_COMMSLOG})
    log->clear();
  // Each table is wrapped in a TableUse kept in held_, which holds it open for the whole test; the
  // assertion reports the table's label and error text if it did not open.
  for (rt::Table* t : std::initializer_list<rt::Table*>{&EF_LOG_HEADER, &EF_LOG_TRANS, &PRESENTERS, &COMPANY,
                                                       &SUBSCRIPTION, &FILINGACTION}) {
    held_.push_back(std::make_unique<rt::TableUse>(*t));
    ASSERT_TRUE(t->isOpen()) << t->label() << ": " << t->errorText();
  }
  // The buffer is cleared before the one field is set, so only EF_LASTENVNO differs from a blank
  // row; add returns 0 on success.
  SUBSCRIPTION.clear();
  SUB.EF_LASTENVNO = 122;
  ASSERT_EQ(SUBSCRIPTION.add(), 0);
  // The driver's backend is in place before any test starts a window's thread.
  driver();
}

void EfilingTest::TearDown() {
  // The driver goes first, then the held tables are popped from the back, releasing them in the
  // reverse of their opening order.
  driver_.reset();
  while (!held_.empty()) held_.pop_back();
  rt::setCurrentFolder(previous_);
  GLO::TEMPFOLDER = "";
  // The error_code overload is used so a failed removal is ignored instead of throwing during
  // TearDown.
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

void EfilingTest::addPresenter(int id, const std::string& presenterId, const std::string& code) {
  // Clearing first stops fields left from an earlier presenter from being saved with this one.
  PRESENTERS.clear();
  PRE.ID = id;
  PRE.NAME = "Presenter " + std::to_string(id);
  PRE.CHEF_PRESENTERID = presenterId;
  PRE.CHEF_AUTHCODE = code;
  PRE.CHEF_SMTP_FROMEMAIL = "filing@example.test";
  PRE.EFILEMETHOD = "XM";
  PRE.TELEPHONE = "01234 567890";
  PRE.EMAIL = "office@example.test";
  PRE.CSQ_EMAILADDRESS = "csq@example.test";
  ASSERT_EQ(PRESENTERS.add(), 0) << PRESENTERS.errorText();
}

void EfilingTest::addCompany(int id, const std::string& name, const std::string& regNo, int presenter,
                             const std::string& code) {
  COMPANY.clear();
  COM.COMPANYID = id;
  COM.NAME = name;
  COM.REGNO = regNo;
  COM.PRESENTER_ID = presenter;
  COM.EF_TAG = code;
  ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
}

std::string EfilingTest::shownMessages() const {
  std::string shown;
  // One line per message, as "title: text".
  for (auto& m : rt::headless::shownMessages()) shown += m.title + ": " + m.text + "\n";
  return shown;
}

// Read in binary so the bytes come back unchanged; a file that cannot be opened gives an empty
// string.
std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
