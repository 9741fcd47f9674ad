/*
 * Builds a scratch folder under the system temp directory with "settings" and "data" inside,
 * points TESSALON_SETTINGS and the current folder at it, and makes halts throw so a failing call
 * ends the test rather than the process. SetUp saves the previous folder, enters the new one and
 * resets the filter globals. TearDown releases every table taken through hold, resets the globals
 * again, goes back to the previous folder and only then deletes the scratch one. addCompany fills
 * keys that differ per id, and addCompanies runs many such adds inside one transaction.
 */
#include "colist_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_date_criteria.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "main/company_list/list_filter.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/storage/transaction.h"

std::string makeColistFolder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "tq-colist-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so on success tmpl is the created folder; on failure the
  // empty string makes SetUp's assertion fail before anything is entered.
  if (!mkdtemp(tmpl.data())) return {};
  std::filesystem::create_directories(tmpl + "/settings");
  std::filesystem::create_directories(tmpl + "/data");
  return tmpl;
}

void enterColistFolder(const std::string& folder) {
  setenv("TESSALON_SETTINGS", (folder + "/settings").c_str(), 1);
  rt::setCurrentFolder(folder + "/data");
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
}

void ColistTest::resetGlobals() {
  tq::colist::clearActionFilter();
  tq::ARCH = 0;
  tq::ACTION1 = tq::ACTION2 = tq::ACTION3 = tq::ACTION4 = 0;
  // All ten user-date thresholds go back to zero, like ACTION1 to ACTION4 above, so a threshold
  // loaded by one test never reaches the next.
  for (int16_t* d : {&tq::DRED1, &tq::DRED2, &tq::DRED3, &tq::DRED4, &tq::DRED5, &tq::DRED6, &tq::DRED7, &tq::DRED8,
                     &tq::DRED9, &tq::DRED10})
    *d = 0;
  GLO::DISABLECOLISTFILTERCOUNT = 0;
}

void ColistTest::SetUp() {
  previous_ = rt::currentFolder();
  folder_ = makeColistFolder();
  ASSERT_FALSE(folder_.empty());
  enterColistFolder(folder_);
  resetGlobals();
}

void ColistTest::hold(std::initializer_list<rt::Table*> tables) {
  for (rt::Table* t : tables) held_.push_back(std::make_unique<rt::TableUse>(*t));
}

void ColistTest::TearDown() {
  while (!held_.empty()) held_.pop_back();
  resetGlobals();
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  // The error_code overload makes a failed removal leave the folder behind instead of throwing out
  // of TearDown.
  std::filesystem::remove_all(folder_, ec);
}

void addCompany(int32_t id, const std::string& name, const std::function<void()>& edit) {
  COMPANY.clear();
  COM.COMPANYID = id;
  COM.NAME = name;
  // Example: id 3 gives REGNO "10000003", TQ_GUID "G3" and GUID_3RDPARTY "X3"; edit runs after
  // these, so it can overwrite any of them.
  COM.REGNO = std::to_string(10000000 + id);
  COM.TQ_GUID = "G" + std::to_string(id);
  COM.GUID_3RDPARTY = "X" + std::to_string(id);
  if (edit) edit();
  ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
}

void addCompanies(int count, int firstId) {
  // All the adds share this one transaction and are committed together at the end.
  rt::Transaction tx({&COMPANY}, 5);
  for (int i = 0; i < count; ++i) {
    int id = firstId + i;
    char name[32];
    // Multiplying by 7919 modulo 100003 scatters the names, so name order differs from id order;
    // id 2 gives 15838, which prints as "Company 15838".
    std::snprintf(name, sizeof name, "Company %05d", (id * 7919) % 100003);
    addCompany(id, name, [id] {
      COM.T3 = "Manager " + std::to_string(id % 7);
      COM.CLIENTREF = "C" + std::to_string(id % 50);
      // DATE_LAST_ACS takes 365 day numbers from 80000 upward, so many companies share one date;
      // REGNO overrides the value addCompany set, ranging from 100000 to 109972, with repeats.
      COM.DATE_LAST_ACS = 80000 + id % 365;
      COM.REGNO = std::to_string(100000 + (id * 31) % 9973);
    });
  }
  tx.commit();
}
