/*
 * Takes a snapshot of the Company List's selection. The two description globals are copied at
 * construction. Every COMPANY id is collected first, then each is passed to PROCESSACTIONFILTER,
 * and those returning 0 are kept.
 */
#include "reports/registers/company_selection.h"

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minwiz.h"
#include "functions/company_list/PROCESSACTIONFILTER.h"
#include "runtime/storage/open_protocol.h"

namespace tq::registers {

CompanySelection::CompanySelection()
    : managerPresenter_(GLO::ACTIONFILTERDESCRIPTION_MANAGERPRESENTER.clip()),
      description_(GLO::ACTIONFILTERDESCRIPTION.clip()) {
  rt::TableUse companies(COMPANY), log(EF_LOG_HEADER), reminders(ALIAS_FILINGACTION), minwiz(MINWIZ);
  // The user-date tests read this record, never one another window left.
  MINWIZ.clear();
  // If MINWIZ cannot be positioned or has no record, its buffer stays cleared, so the filter sees
  // blank user dates.
  if (MINWIZ.set(-1) != 0 || MINWIZ.next() != 0) MINWIZ.clear();
  // The ids are gathered before any filter call, so the COMPANY scan is complete before
  // PROCESSACTIONFILTER runs.
  std::vector<int32_t> ids;
  if (COMPANY.set(COM.COMPANYIDKEY) == 0)
    while (COMPANY.next() == 0) ids.push_back(COM.COMPANYID);
  for (int32_t id : ids)
    if (PROCESSACTIONFILTER(id) == 0) shown_.insert(id);
}

std::string CompanySelection::longDescription(const std::string& heading) const {
  return heading + "\r\n" + managerPresenter_ + "\r\n" + description_;
}

}  // namespace tq::registers
