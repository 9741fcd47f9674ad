#include "functions/company_list/COUNTCOLISTRECORDS.h"

#include <string>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/manager.h"
#include "functions/company_list/PROCESSACTIONFILTER.h"
#include "functions/company_list/colist_flags_row.h"
#include "functions/company_list/reminder_counts.h"
#include "functions/filing_actions/CHECKCONSENTRY.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

struct Listed {
  int32_t coid;
  std::string regNo, manager;
  bool archived;
};

void addManager(const std::string& manager) {
  MANAGER.clear();
  MAN.MANAGER = manager;
  if (MANAGER.get(MAN.MANAGERKEY) != 0) {
    MANAGER.clear();
    MAN.MANAGER = manager;
    MANAGER.add();
  }
}

// The companies with a name, in identifier order. The walk writes nothing:
// a write on this thread would make the file's read-ahead start again.
std::vector<Listed> listedCompanies() {
  std::vector<Listed> list;
  COMPANY.set(COM.COMPANYIDKEY);
  while (COMPANY.next() == 0) {
    if (COM.NAME.blank()) continue;
    list.push_back({COM.COMPANYID, COM.REGNO.clip(), rt::cut(rt::upper(COM.T3.clip()), 20), COM.ARCHIVE_FLAG != 0});
  }
  return list;
}

}  // namespace

int32_t COUNTCOLISTRECORDS() {
  if (GLO::DISABLECOLISTFILTERCOUNT) return 0;
  rt::TableUse managers(MANAGER);
  MANAGER.empty();
  addManager("");

  const std::vector<Listed> companies = listedCompanies();
  // One walk of the reminders instead of a look-up per company.
  const auto reminders = colist::remindersByRegNo();
  int32_t count = 0;
  for (const Listed& c : companies) {
    const uint8_t consentry = CHECKCONSENTRY(c.coid, 1);
    const auto found = reminders.find(c.regNo);
    const uint8_t filingAction = found != reminders.end() && found->second > 0 ? 1 : 0;
    colist::storeFlags(c.coid, consentry, filingAction);
    if (GLO::ACTIONFILTER_ANDOR.clip() != "ALL" || ALLMANAGERS != 1 || ALL_PRESENTERS != 1) {
      count += PROCESSACTIONFILTER(c.coid, consentry, filingAction) == 0;
    } else {
      count += ARCH == 1 || !c.archived;
    }
    addManager(c.manager);
  }
  return count;
}

}  // namespace tq
