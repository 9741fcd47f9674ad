/*
 * Recounts the company list and the filing-action reminders, then flags the list or just its
 * totals for refresh. CountCompanyList holds a mutex and opens the tables. It reads the companies
 * once and passes that read to both the list count and the annual-return reminders. It then stores
 * the company total, runs the recent-companies clean-up when that procedure is registered, and
 * counts the reminders. Both CountCompanyList and CompanyListTotals are registered as procedures
 * that callers start by name.
 */
#include "main/company_list/CountCompanyList.h"

#include <mutex>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/colistflags.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "functions/company_list/COUNTCOLISTRECORDS.h"
#include "functions/company_list/PROCESSACTIONFILTER.h"
#include "functions/company_list/company_facts.h"
#include "functions/filing_actions/ADDARFILINGACTIONS.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq {

namespace {

// Overlapping recounts run one after the other, so two never add the same
// annual-return reminder or rebuild MANAGER at once.
std::mutex recountMutex;

static ProcedureRegistration countCompanyListRegistration(proc::CountCompanyList,
                                 [](const rt::ThreadParameters& p) { CountCompanyList(p.p1); });
static ProcedureRegistration regTotals("CompanyListTotals", [](const rt::ThreadParameters&) { CompanyListTotals(); });

}  // namespace

void CountFilingActionReminders() {
  GLO::FIA_COUNT = 0;
  // With every filter at its all setting, every filing action counts, and no company is read.
  bool filterOff = GLO::ACTIONFILTER_ANDOR == "ALL" && ALLMANAGERS != 0 && ALL_PRESENTERS != 0;
  if (filterOff) {
    GLO::FIA_COUNT = FILINGACTION.records();
    return;
  }
  // Otherwise the count stays 0 unless filtered counts are switched on.
  if (!GLO::SHOWFILTEREDFIACOUNT) return;
  rt::ReadTogether reads(FILINGACTION);  // the walk and its look-ups in one read of the files
  if (FILINGACTION.set() != 0) return;
  while (FILINGACTION.next() == 0) {
    COMPANY.clear();
    COM.REGNO = FIA.COMPANYREGNO;
    // An action whose company registration number is not found is not counted.
    if (COMPANY.get(COMPANY_RECORD::REGNOKEY) != 0) continue;
    // A filter result of 2 leaves the action out; any other result counts it.
    if (PROCESSACTIONFILTER(COM.COMPANYID) != 2) ++GLO::FIA_COUNT;
  }
}

void CountCompanyList(std::string_view mode) {
  std::lock_guard<std::mutex> lock(recountMutex);
  {
    rt::TableUse company(COMPANY), alias(ALIAS_COMPANY), actions(FILINGACTION), aliasActions(ALIAS_FILINGACTION),
        flags(COLISTFLAGS), log(EF_LOG_HEADER);
    const colist::Companies companies = colist::readCompanies();  // one walk for the counts and the reminders
    int32_t listed = COUNTCOLISTRECORDS(companies);
    GLO::COLISTFILTERCOUNT = GLO::DISABLECOLISTFILTERCOUNT ? 0 : listed;
    ADDARFILINGACTIONS(companies);
    ACTUAL_COMPANIES = COMPANY.records();
    if (procedureRegistered(proc::CleanRecentCompanies)) callProcedure(proc::CleanRecentCompanies);
    CountFilingActionReminders();
  }
  // The tables are released before a flag is set; a non-empty mode asks for the whole list to be
  // refreshed, an empty one for the totals only.
  if (!rt::clip(mode).empty()) GLO::REFRESHCOLIST = 1;
  else GLO::REFRESHCOLISTTOTALS = 1;
}

}  // namespace tq
