/*
 * Gives each rules test a fresh scratch tree in the temp directory, with settings and data/Reports
 * folders. The settings variable and the current folder point into it, halts throw, and recorded
 * messages are cleared. SetUp remembers the previous folder. TearDown closes the tables held by
 * hold, newest first, then restores the folder and deletes the tree. addCompany and addReminder
 * open their table only for the one add.
 */
#include "rules_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"

std::string makeScratchFolder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "tq-rules-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place. On failure the empty string returned makes SetUp's
  // assertion fail.
  if (!mkdtemp(tmpl.data())) return {};
  std::filesystem::create_directories(tmpl + "/settings");
  std::filesystem::create_directories(tmpl + "/data/Reports");
  return tmpl;
}

void enterScratchFolder(const std::string& folder) {
  setenv("TESSALON_SETTINGS", (folder + "/settings").c_str(), 1);
  rt::setCurrentFolder(folder + "/data");
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
}

void RulesTest::SetUp() {
  previous_ = rt::currentFolder();
  folder_ = makeScratchFolder();
  ASSERT_FALSE(folder_.empty());
  enterScratchFolder(folder_);
}

void RulesTest::hold(std::initializer_list<rt::Table*> tables) {
  for (rt::Table* t : tables) held_.push_back(std::make_unique<rt::TableUse>(*t));
}

void RulesTest::TearDown() {
  while (!held_.empty()) held_.pop_back();
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing inside TearDown.
  std::filesystem::remove_all(folder_, ec);
}

void addCompany(int32_t id, const std::string& name, const std::string& regno) {
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = id;
  COM.NAME = name;
  COM.REGNO = regno;
  // Both GUIDs come from the id, so company 3 gets "G3" and "X3" and no two companies share one.
  COM.TQ_GUID = "G" + std::to_string(id);
  COM.GUID_3RDPARTY = "X" + std::to_string(id);
  ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
}

void addReminder(int32_t id, const std::string& regno, const std::string& formNo, int32_t eventDate) {
  rt::TableUse use(FILINGACTION);
  FILINGACTION.clear();
  FIA.FILINGACTIONID = id;
  FIA.COMPANYREGNO = regno;
  FIA.FORMNO = formNo;
  FIA.EVENTDATE = eventDate;
  ASSERT_EQ(FILINGACTION.add(), 0) << FILINGACTION.errorText();
}
