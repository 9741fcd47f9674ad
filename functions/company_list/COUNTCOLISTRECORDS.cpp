/*
 * Counts the companies shown on the Company List and refreshes each named company's COLISTFLAGS
 * row. It also rebuilds MANAGER from the companies' managers. Every authority check, reminder
 * lookup and filter test is done first, inside one combined read of COMPANY. After that, the flags
 * are written and each distinct manager is added once.
 */
#include "functions/company_list/COUNTCOLISTRECORDS.h"

#include <set>
#include <string>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/manager.h"
#include "functions/company_list/PROCESSACTIONFILTER.h"
#include "functions/company_list/colist_flags_row.h"
#include "functions/company_list/company_facts.h"
#include "functions/company_list/reminder_counts.h"
#include "functions/filing_actions/CHECKCONSENTRY.h"
#include "runtime/core/text.h"
#include "runtime/storage/transaction.h"

namespace tq {

namespace {

// A manager is added only if the key lookup fails, so repeated names leave one row.
void addManager(const std::string& manager) {
  MANAGER.clear();
  MAN.MANAGER = manager;
  if (MANAGER.get(MAN.MANAGERKEY) != 0) {
    MANAGER.clear();
    MAN.MANAGER = manager;
    MANAGER.add();
  }
}

}  // namespace

int32_t COUNTCOLISTRECORDS() {
  if (GLO::DISABLECOLISTFILTERCOUNT) return 0;
  return COUNTCOLISTRECORDS(colist::readCompanies());
}

int32_t COUNTCOLISTRECORDS(const colist::Companies& companies) {
  if (GLO::DISABLECOLISTFILTERCOUNT) return 0;
  rt::TableUse managers(MANAGER);
  // MANAGER is rebuilt from scratch, always with a blank manager first.
  MANAGER.empty();
  addManager("");

  // One walk of the reminders instead of a look-up per company.
  const auto reminders = colist::remindersByRegNo();
  // When no filter applies, presenter and manager selections are off and the criteria are "ALL".
  // The archive setting then decides alone, and PROCESSACTIONFILTER is not called.
  const bool filtered = GLO::ACTIONFILTER_ANDOR.clip() != "ALL" || ALLMANAGERS != 1 || ALL_PRESENTERS != 1;
  // The look-ups of every company first, in one read of the files; the flags
  // and managers are written afterwards.
  struct Flags {
    const colist::CompanyFacts* company;
    uint8_t consentry, filingAction;
    bool shown;
  };
  std::vector<Flags> flags;
  flags.reserve(companies.all.size());
  {
    rt::ReadTogether reads(COMPANY);
    for (const colist::CompanyFacts& c : companies.all) {
      // A company without a name is not counted, gets no flags row and adds no manager.
      if (!c.named) continue;
      const uint8_t consentry = CHECKCONSENTRY(c.id, 1);
      const auto found = reminders.find(c.regNo);
      const uint8_t filingAction = found != reminders.end() && found->second > 0 ? 1 : 0;
      const bool shown =
          filtered ? PROCESSACTIONFILTER(c.id, consentry, filingAction) == 0 : ARCH == 1 || c.archiveFlag == 0;
      // The pointer stays valid because `companies` is only read for the rest of the call.
      flags.push_back({&c, consentry, filingAction, shown});
    }
  }
  int32_t count = 0;
  std::set<std::string> managerNames;
  for (const Flags& f : flags) {
    colist::storeFlags(f.company->id, f.consentry, f.filingAction);
    count += f.shown;
    managerNames.insert(f.company->manager);
  }
  // The set holds each name once, in sorted order.
  for (const std::string& manager : managerNames) addManager(manager);  // each once, not once a company
  return count;
}

}  // namespace tq
