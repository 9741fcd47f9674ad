#include "functions/filing_actions/ADDARFILINGACTIONS.h"

#include <vector>

#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "functions/filing_actions/NEXTARAWAITINGCSQ.h"
#include "functions/filing_actions/annual_return_forms.h"
#include "functions/filing_actions/next_filing_action_id.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"

namespace tq {

namespace {

bool isLlp(const COMPANY_RECORD& c) { return c.TYPECOMPANY == "LLP"; }

bool findCompanyByRegno(std::string_view regno) {
  COMPANY.clear();
  COM.REGNO = regno;
  return COMPANY.get(COM.REGNOKEY) == 0;
}

// Whether the reminder in the FILINGACTION buffer is to go.
bool purge(int32_t today) {
  if (FIA.COMPANYREGNO.blank() || !findCompanyByRegno(FIA.COMPANYREGNO.view())) return true;
  if (!fia::isAnnualReturnForm(FIA.FORMNO.view())) return false;
  if (FIA.EVENTDATE != COM.NEXTARTODATE || today < COM.NEXTARTODATE || COM.NEXTARTODATE == 0 ||
      COM.ARCHIVE_FLAG == 1 || NEXTARAWAITINGCSQ(COM.COMPANYID) == 1)
    return true;
  return FIA.FORMNO.clip() != fia::annualReturnForm(isLlp(COM), COM.NEXTARTODATE);
}

void addReminder(const std::string& formNo, int32_t today) {
  const int32_t id = GetNextFilingActionID();
  FILINGACTION.clear();
  FIA.FILINGACTIONID = id;
  FIA.COMPANYREGNO = COM.REGNO;
  FIA.COMPANYNAME = COM.NAME;
  FIA.DIRECTORID = 0;
  FIA.FORMNO = formNo;
  FIA.EVENTDATE = COM.NEXTARTODATE;
  FIA.DATE = today;
  FIA.TIME = rt::clockNow();
  FILINGACTION.add();  // a clash with another workstation is retried on the next run
}

}  // namespace

void ADDARFILINGACTIONS() {
  rt::TableUse company(COMPANY);
  rt::TableUse reminders(FILINGACTION);
  int32_t today = rt::today();

  std::vector<int64_t> doomed;
  FILINGACTION.set(-1);
  while (FILINGACTION.next() == 0) {
    int64_t at = FILINGACTION.recordNumber();
    FILINGACTION_RECORD row = FIA;
    bool remove = purge(today);
    FIA = row;
    if (remove) doomed.push_back(at);
  }
  for (int64_t at : doomed)
    if (FILINGACTION.getRecordNumber(at) == 0) FILINGACTION.deleteRecord();

  COMPANY.set(-1);
  while (COMPANY.next() == 0) {
    if (COM.REGNO.blank() || COM.NEXTARTODATE == 0 || COM.NEXTARTODATE > today || COM.ARCHIVE_FLAG == 1) continue;
    if (NEXTARAWAITINGCSQ(COM.COMPANYID) == 1) continue;
    std::string formNo = fia::annualReturnForm(isLlp(COM), COM.NEXTARTODATE);
    FILINGACTION.clear();
    FIA.COMPANYREGNO = COM.REGNO;
    FIA.FORMNO = formNo;
    if (FILINGACTION.get(FIA.BYCOMPANYFORMNO) == 0) continue;
    addReminder(formNo, today);
  }
}

}  // namespace tq
