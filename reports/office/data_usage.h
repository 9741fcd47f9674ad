#pragma once
// DATAUSAGEREPORT: one page of record counts (companies with the hidden,
// dormant and registered-office-at-presenter ones among them, persons,
// members, officers, presenters), the program, data, settings and temporary
// folders, and the version and build.
#include <cstdint>
#include <string>

namespace tq {

void DATAUSAGEREPORT();

namespace office {

struct DataUsageCounts {
  long companies = 0, hidden = 0, dormant = 0, regOffice = 0, persons = 0, members = 0, officers = 0, presenters = 0;
};
// The counts of the data folder: one pass over COMPANY for its sub-counts.
DataUsageCounts countDataUsage();
// A count with thousands separators, right-aligned in 14 places.
std::string countText(long n);

}  // namespace office

}  // namespace tq
