#include "functions/filing_actions/ADDARFILINGACTIONS.h"

#include <string>
#include <vector>

#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "functions/company_list/company_facts.h"
#include "functions/filing_actions/NEXTARAWAITINGCSQ.h"
#include "functions/filing_actions/annual_return_forms.h"
#include "functions/filing_actions/next_filing_action_id.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/transaction.h"

namespace tq {

namespace {

// Whether the reminder in the FILINGACTION buffer is to go.
bool purge(const colist::Companies& companies, int32_t today) {
  const colist::CompanyFacts* c =
      FIA.COMPANYREGNO.blank() ? nullptr : companies.findRegNo(FIA.COMPANYREGNO.clip());
  if (!c) return true;
  if (!fia::isAnnualReturnForm(FIA.FORMNO.view())) return false;
  if (FIA.EVENTDATE != c->nextArTo || today < c->nextArTo || c->nextArTo == 0 || c->archiveFlag == 1 ||
      NEXTARAWAITINGCSQ(c->id) == 1)
    return true;
  return FIA.FORMNO.clip() != fia::annualReturnForm(c->llp, c->nextArTo);
}

// The reminders to go, by record number.
std::vector<int64_t> remindersToPurge(const colist::Companies& companies, int32_t today) {
  std::vector<int64_t> doomed;
  rt::ReadTogether reads(FILINGACTION);
  FILINGACTION.set(-1);
  while (FILINGACTION.next() == 0) {
    int64_t at = FILINGACTION.recordNumber();
    FILINGACTION_RECORD row = FIA;
    bool remove = purge(companies, today);
    FIA = row;
    if (remove) doomed.push_back(at);
  }
  return doomed;
}

// A company whose return is due and has no reminder for it, with its form.
struct Due {
  const colist::CompanyFacts* company;
  std::string formNo;
};

std::vector<Due> returnsDue(const colist::Companies& companies, int32_t today) {
  std::vector<Due> due;
  rt::ReadTogether reads(FILINGACTION);
  for (const colist::CompanyFacts& c : companies.all) {
    if (c.regNo.empty() || c.nextArTo == 0 || c.nextArTo > today || c.archiveFlag == 1) continue;
    if (NEXTARAWAITINGCSQ(c.id) == 1) continue;
    std::string formNo = fia::annualReturnForm(c.llp, c.nextArTo);
    FILINGACTION.clear();
    FIA.COMPANYREGNO = c.regNo;
    FIA.FORMNO = formNo;
    if (FILINGACTION.get(FIA.BYCOMPANYFORMNO) == 0) continue;
    due.push_back({&c, std::move(formNo)});
  }
  return due;
}

void addReminder(const Due& d, int32_t today) {
  const int32_t id = GetNextFilingActionID();
  FILINGACTION.clear();
  FIA.FILINGACTIONID = id;
  FIA.COMPANYREGNO = d.company->regNo;
  FIA.COMPANYNAME = d.company->name;
  FIA.DIRECTORID = 0;
  FIA.FORMNO = d.formNo;
  FIA.EVENTDATE = d.company->nextArTo;
  FIA.DATE = today;
  FIA.TIME = rt::clockNow();
  FILINGACTION.add();  // a clash with another workstation is retried on the next run
}

// Writes the changes together (one commit, not one each); when the file
// cannot be had for that, each is written on its own.
template <class Write>
void together(const Write& write) {
  rt::Transaction txn({&FILINGACTION}, 2);
  write();
  if (txn.active()) txn.commit();
}

}  // namespace

// Each walk of the reminders only reads, with its look-ups in one read of the
// files, and what it finds is written after it (a write, or a look-up in a
// read of its own, in the middle of a walk makes the walk seek its file again
// for every record); the companies are looked up in what was read of them.
void ADDARFILINGACTIONS() {
  rt::TableUse company(COMPANY);
  ADDARFILINGACTIONS(colist::readCompanies());
}

void ADDARFILINGACTIONS(const colist::Companies& companies) {
  rt::TableUse reminders(FILINGACTION);
  const int32_t today = rt::today();
  const std::vector<int64_t> doomed = remindersToPurge(companies, today);
  if (!doomed.empty())
    together([&] {
      for (int64_t at : doomed)
        if (FILINGACTION.getRecordNumber(at) == 0) FILINGACTION.deleteRecord();
    });
  const std::vector<Due> due = returnsDue(companies, today);
  if (!due.empty())
    together([&] {
      for (const Due& d : due) addReminder(d, today);
    });
}

}  // namespace tq
