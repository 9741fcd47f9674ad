#pragma once
// The entries of the company form's "Forms/Reports" list.
#include <string>
#include <vector>

namespace tq::coform {

struct ReportEntry {
  int order = 0, id = 0;  // id 0: a separator line
  std::string name, description;
  int shown = 0;  // 0 always, 1 only for an LLP, -1 never for an LLP
};

std::vector<ReportEntry> reportEntries(bool llp);

}  // namespace tq::coform
