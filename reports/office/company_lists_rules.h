#pragma once
// The seven company lists as data (order, filter, titles, texts, layout) and
// their selection rule, apart from the reports themselves.
#include <cstdint>
#include <string>
#include <string_view>

#include "reports/office/company_list_layout.h"
#include "reports/office/office_rules.h"

namespace tq::office {

enum class ListFilter { All, Dormant, Hidden, YearEnd };

struct CompanyListSpec {
  const char* procedure;
  int key;                   // the COMPANY key read
  ListFilter filter;
  const char* title;         // page title (the year-end list works its own out)
  const char* userText;      // progress window
  long total;                // progress estimate, 0 for none
  const char* description;   // PDF description
  const char* longFirstLine;
  ListLayout layout;
};

// The spec of one of the seven lists by procedure name; null for another name.
const CompanyListSpec* companyListSpec(std::string_view procedure);

// The fields of a company the filters test.
struct ListedCompany {
  std::string t3, presenterName, yearEndMonth;
  uint8_t archiveFlag = 0, dormantFlag = 0;
};

// Whether the list's filter keeps the company; `yrMonth` is the year-end
// list's month (blank for the blank year end).
bool companyListPasses(ListFilter filter, const Selection& s, const ListedCompany& c, std::string_view yrMonth = {});

// The year-end list's title for the chosen month (blank: blank year end).
std::string yearEndTitle(std::string_view yrMonth);

}  // namespace tq::office
