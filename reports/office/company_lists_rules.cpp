/*
 * Holds the seven company lists as a table, and the rules that pick the companies and title the
 * year-end list. companyListSpec finds a list by its procedure name. companyListPasses applies the
 * manager and presenter selection first, then the test of the list's filter.
 */
#include "reports/office/company_lists_rules.h"

#include "dictionary/tables/company.h"
#include "runtime/core/text_value.h"

namespace tq::office {

namespace {

// The field order follows CompanyListSpec: procedure, key, filter, title, progress text, estimate,
// PDF description, long first line and layout. The year-end entry leaves its title, description
// and first line blank, because runCompanyList works them out from the chosen month.
const CompanyListSpec kLists[] = {
    {"PRINT_LIST_COMPANIES", COMPANY_RECORD::PRESENTERKEY, ListFilter::All, "List of Companies by Presenter",
     "List of Companies", 500, "List of Companies", "List of all companies:", ListLayout::ByPresenter},
    {"PRINTDORMANTCOMPANIES", COMPANY_RECORD::PRESENTERKEY, ListFilter::Dormant,
     "List of Dormant Companies by Presenter", "List of Companies", 500, "List of Dormant Companies",
     "List of dormant companies:", ListLayout::ByPresenter},
    {"PRINTARCHIVEDCOMPANIES", COMPANY_RECORD::PRESENTERKEY, ListFilter::Hidden,
     "List of Hidden Companies by Presenter", "List of Companies", 500, "List of Hidden Companies",
     "List of hidden companies:", ListLayout::ByPresenter},
    {"PRINT_COMPANIESBYCLIENTREF", COMPANY_RECORD::CLIENT_REF_KEY, ListFilter::All,
     "List of Companies by Client Reference", "Companies by Client Ref.", 0, "Companies by client reference",
     "Companies by Client Reference:", ListLayout::ClientRef},
    {"PRINT_COMPANIESBYACCDATE", COMPANY_RECORD::LASTACCOUNTSKEY, ListFilter::All,
     "List of Companies by Last Accounts Date", "Companies by A/c's Date", 0, "Companies by last accounts date",
     "Companies by Last Accounts Date:", ListLayout::LastAccounts},
    {"PRINT_COMPANIESBYARDATE", COMPANY_RECORD::LASTARKEY, ListFilter::All,
     "List of Companies by Last Annual Return Date", "Companies by AR Date", 0,
     "Companies by last annual return date", "Companies by Last Annual Return Date:", ListLayout::LastReturn},
    {"PRINT_COMPANIESBYYEAREND", COMPANY_RECORD::NAMEKEY, ListFilter::YearEnd, "", "Companies by Year End", 0, "",
     "", ListLayout::YearEnd},
};

}  // namespace

// A linear search that returns the first entry whose name equals `procedure` exactly.
const CompanyListSpec* companyListSpec(std::string_view procedure) {
  for (const CompanyListSpec& s : kLists)
    if (procedure == s.procedure) return &s;
  return nullptr;
}

bool companyListPasses(ListFilter filter, const Selection& s, const ListedCompany& c, std::string_view yrMonth) {
  // A company that fails the manager and presenter test is dropped whatever the filter.
  if (!managerPresenterPass(s, c.t3, c.presenterName)) return false;
  switch (filter) {
    case ListFilter::All: return hiddenPass(s, c.archiveFlag);
    case ListFilter::Dormant: return hiddenPass(s, c.archiveFlag) && c.dormantFlag == 1;
    // The hidden list skips hiddenPass and keeps only companies with an archive flag of exactly 1.
    case ListFilter::Hidden: return c.archiveFlag == 1;
    // Both months go through rt::clip before the comparison, so an empty `yrMonth` keeps the
    // companies whose month clips to empty.
    case ListFilter::YearEnd: return hiddenPass(s, c.archiveFlag) && rt::clip(c.yearEndMonth) == rt::clip(yrMonth);
  }
  // Reached only for a value outside the four filters.
  return false;
}

std::string yearEndTitle(std::string_view yrMonth) {
  std::string month = rt::clip(yrMonth);
  // An empty month after clipping gives the blank-year-end title. Otherwise the clipped month is
  // appended to the title as given.
  return month.empty() ? "List of Companies with a blank year end" : "List of Companies with a year end in " + month;
}

}  // namespace tq::office
