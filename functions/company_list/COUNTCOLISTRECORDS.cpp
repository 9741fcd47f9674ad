#include "functions/company_list/COUNTCOLISTRECORDS.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/colistflags.h"
#include "dictionary/tables/company/manager.h"
#include "functions/company_list/PROCESSACTIONFILTER.h"
#include "functions/company_list/PUTCOLISTFLAGS.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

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
  rt::TableUse managers(MANAGER);
  MANAGER.empty();
  addManager("");

  int32_t count = 0;
  COMPANY.set(COM.COMPANYIDKEY);
  while (COMPANY.next() == 0) {
    if (COM.NAME.blank()) continue;
    const int64_t at = COMPANY.recordNumber();
    const int32_t coid = COM.COMPANYID;
    const std::string manager = rt::cut(rt::upper(COM.T3.clip()), 20);
    const bool archived = COM.ARCHIVE_FLAG != 0;
    PUTCOLISTFLAGS();
    if (GLO::ACTIONFILTER_ANDOR.clip() != "ALL" || ALLMANAGERS != 1 || ALL_PRESENTERS != 1) {
      count += PROCESSACTIONFILTER(coid, CLF.CONSENTRY, CLF.FILINGACTION) == 0;
    } else {
      count += ARCH == 1 || !archived;
    }
    addManager(manager);
    // The filter may have read another row into the buffer: go back to this one.
    if (COM.COMPANYID != coid) COMPANY.getRecordNumber(at);
  }
  return count;
}

}  // namespace tq
