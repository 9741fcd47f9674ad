#include "main/minutes/minute_list_rules.h"

#include <climits>

#include "dictionary/tables/events/minutes.h"
#include "runtime/core/picture.h"
#include "runtime/storage/open_protocol.h"

namespace tq::minutes {

bool readMinuteRows(int32_t company, bool descending, std::vector<MinuteRow>& rows) {
  rows.clear();
  MINUTES_RECORD keep = MIN;
  MINUTES.clear();
  MIN.COMPANYID = company;
  MIN.DATE = INT32_MIN;
  int rc = MINUTES.setAt(MIN.COMPANYIDKEY);
  while (rc == 0 && (rc = MINUTES.next()) == 0 && MIN.COMPANYID == company)
    rows.push_back({MIN.ID, MIN.DATE, MIN.SUBJECT.clip()});
  MIN = keep;
  if (rc != 0 && rc != rt::kRecordNotAvailable) return false;
  if (descending) {
    // Reversed as a whole, so that minutes of one date reverse together.
    std::vector<MinuteRow> back(rows.rbegin(), rows.rend());
    rows.swap(back);
  }
  return true;
}

std::vector<rt::ui::Row> listRows(const std::vector<MinuteRow>& rows, bool stripes) {
  std::vector<rt::ui::Row> out;
  for (size_t i = 0; i < rows.size(); ++i) {
    rt::ui::Row r;
    r.key = rows[i].id;
    rt::ui::Colour bg = stripes && i % 2 == 1 ? rt::ui::rgb(238, 241, 255) : rt::ui::COLOUR_NONE;
    r.cells.push_back({rows[i].date ? rt::format(rows[i].date, "@d06") : "", 0, rt::ui::COLOUR_NONE, bg});
    r.cells.push_back({rows[i].subject, 0, rt::ui::COLOUR_NONE, bg});
    out.push_back(std::move(r));
  }
  return out;
}

std::string dateHeading(bool descending) { return descending ? "\xC2\xAB" "Date" : "\xC2\xBB" "Date"; }

}  // namespace tq::minutes
