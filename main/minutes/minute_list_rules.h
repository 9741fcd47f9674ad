#pragma once
// What the minutes list shows: its rows in date order, the sort mark of the
// "Date" heading and the striping of every second row.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/ui/types.h"

namespace tq::minutes {

struct MinuteRow {
  int32_t id = 0, date = 0;
  std::string subject;
};

// The minutes of a company in key order (date ascending, equal dates as the
// key holds them), read backwards when descending. False on a read error.
bool readMinuteRows(int32_t company, bool descending, std::vector<MinuteRow>& rows);
// The list rows: date dd/mm/yyyy (blank for 0) and subject; row key = MIN:ID.
std::vector<rt::ui::Row> listRows(const std::vector<MinuteRow>& rows, bool stripes);
// "»Date" ascending, "«Date" descending.
std::string dateHeading(bool descending);

}  // namespace tq::minutes
