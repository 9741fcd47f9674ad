/*
 * Keeps the recently viewed companies in GLO::RECENTCOMPANYQ, most recent first, and copies them
 * to and from an ini section. Loading reads up to ten entries and then cleans them. Adding moves
 * the company in the COMPANY buffer to the front. Cleaning drops names that no longer match a
 * company and trims the queue to ten. Saving writes the first ten back. Each step is also
 * registered as a named procedure, so it can be started by name with thread parameters.
 */
#include "main/company_list/recent_companies.h"

#include <cstdio>

#include "dictionary/queues/recent_company_q.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "functions/text/DEFORMATFORPROMPT.h"
#include "runtime/core/ini.h"
#include "runtime/core/lock.h"

namespace tq {

namespace {

constexpr const char* kIni = "tessalon.ini";
constexpr const char* kSection = "Recent Companies";
constexpr size_t kKept = 10;

// Gives the two-digit entry key: 1 gives "01" and 10 gives "10".
std::string entry(int i) {
  char buf[4];
  std::snprintf(buf, sizeof buf, "%02d", i);
  return buf;
}

bool companyExists(const std::string& name) {
  A_COM.NAME = DEFORMATFORPROMPT(name);
  if (ALIAS_COMPANY.get(A_COM.NAMEKEY) != 0) return false;
  // The key ignores case; the remembered name must match exactly.
  return A_COM.NAME.clip() == rt::clip(name);
}

// The queue's lock is held by the caller.
void clean() {
  auto& q = GLO::RECENTCOMPANYQ;
  // Runs from the last row down, so deleting a row never shifts a row that is still to be checked.
  for (size_t i = q.records(); i >= 1; --i) {
    q.get(i);
    if (!companyExists(q.NAME.clip())) q.deleteEntry();
  }
  // Rows are cut from the end, so the ten most recent survive.
  while (q.records() > kKept) {
    q.get(q.records());
    q.deleteEntry();
  }
}

ProcedureRegistration loadReg("LoadRecentCompanies", [](const rt::ThreadParameters&) { LoadRecentCompanies(); });
ProcedureRegistration cleanReg(proc::CleanRecentCompanies, [](const rt::ThreadParameters&) { CleanRecentCompanies(); });
ProcedureRegistration saveReg("SaveRecentCompanies", [](const rt::ThreadParameters&) { SaveRecentCompanies(); });
ProcedureRegistration addReg(proc::AddRecentCompany, [](const rt::ThreadParameters&) { AddRecentCompany(); });

}  // namespace

void LoadRecentCompanies() {
  auto& q = GLO::RECENTCOMPANYQ;
  rt::LockGuard guard(q.lock());
  q.free();
  for (int i = 1; i <= int(kKept); ++i) {
    std::string name = rt::getIni(kSection, entry(i), "", kIni);
    if (rt::clip(name).empty()) continue;
    q.clear();
    q.NAME = name;
    q.add();
  }
  clean();
}

void CleanRecentCompanies() {
  rt::LockGuard guard(GLO::RECENTCOMPANYQ.lock());
  clean();
}

void AddRecentCompany() {
  std::string name = COM.NAME.clip();
  auto& q = GLO::RECENTCOMPANYQ;
  rt::LockGuard guard(q.lock());
  // Every row with the same name is removed first, then the name goes in at position 1. The queue
  // can hold more than ten rows until the next clean; saving writes only ten.
  for (size_t i = q.records(); i >= 1; --i) {
    q.get(i);
    if (q.NAME.clip() == name) q.deleteEntry();
  }
  q.clear();
  q.NAME = name;
  q.add(1);
}

void SaveRecentCompanies() {
  auto& q = GLO::RECENTCOMPANYQ;
  rt::LockGuard guard(q.lock());
  // All ten entries are blanked first, so entries past the queue's length lose their old names.
  for (int i = 1; i <= int(kKept); ++i) rt::putIni(kSection, entry(i), "", kIni);
  for (size_t i = 1; i <= q.records() && i <= kKept; ++i) {
    q.get(i);
    rt::putIni(kSection, entry(int(i)), q.NAME.clip(), kIni);
  }
}

}  // namespace tq
