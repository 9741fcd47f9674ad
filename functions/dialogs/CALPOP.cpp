/*
 * Runs the modal calendar window. A Calendar holds the shown day, the month and the year text, and
 * rebuilds a grid of week rows from them. Each navigation event changes that state, calls build
 * and then show, which refills the list and selects the row of the day. The year spin and month
 * drop list write straight into the Calendar's text fields, so build has to run before those
 * fields are used. The caller's date changes only after Select, a double click or the grid's alert
 * key.
 */
#include "functions/dialogs/CALPOP.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq {
namespace {

const std::array<std::string, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};
constexpr int kFirstYear = 1801, kLastYear = 3000;

// The calendar's state: the day shown and the grid built for its month.
struct Calendar {
  int day = 1, month = 1;
  std::string year, monthName;
  std::vector<std::array<int, 7>> grid;  // 0 = blank cell

  // The year text from the spin is read as a number and held between 1801 and 3000; text that is
  // not a number reads as 0 and so becomes 1801.
  int yearNumber() const { return std::clamp(std::atoi(year.c_str()), kFirstYear, kLastYear); }
  void setDate(int32_t date) {
    day = rt::dayOf(date);
    month = rt::monthOf(date);
    year = std::to_string(rt::yearOf(date));
    monthName = kMonths[month - 1];
  }
  // A month name matching one of kMonths, ignoring case, sets the month; otherwise the previous
  // month stays. The day is then cut to the month's length, so 31 becomes 30 in a 30-day month.
  void build() {
    for (int m = 0; m < 12; ++m)
      if (rt::equalNoCase(rt::clip(monthName), kMonths[m])) month = m + 1;
    monthName = kMonths[month - 1];
    int y = yearNumber();
    year = std::to_string(y);
    int last = rt::daysInMonth(month, y);
    day = std::min(day, last);
    int w = rt::weekdayOf(rt::makeDate(1, month, y));
    grid.clear();
    // The first row starts before day 1 by the first's weekday offset. With an offset of 3 the
    // cells hold -2, -1 and 0 (blank), then 1 to 4, and rows are added until the number passes the
    // last day.
    int n = 1 - w;
    while (n <= 31 && n <= last) {
      std::array<int, 7> row{};
      for (int c = 0; c < 7; ++c, ++n) row[c] = n >= 1 && n <= last ? n : 0;
      grid.push_back(row);
    }
  }
  int32_t date() const { return rt::makeDate(day, month, yearNumber()); }
  // Row (1-based) of the first week whose largest day reaches `day`.
  int row() const {
    for (size_t r = 0; r < grid.size(); ++r)
      if (*std::max_element(grid[r].begin(), grid[r].end()) >= day) return static_cast<int>(r) + 1;
    return 0;
  }
};

}  // namespace

void CALPOP(int32_t& refDate) {
  using namespace rt::ui;
  int32_t originalDate = refDate, retDate = 0;
  // A zero date is shown as today, but originalDate keeps the 0, so leaving without Select hands
  // back 0.
  if (refDate == 0) refDate = rt::today();
  Calendar cal;
  cal.setDate(refDate);
  cal.build();

  ListRows rows;
  auto fill = [&] {
    std::vector<Row> out;
    for (auto& week : cal.grid) {
      Row r;
      for (int d : week) {
        Cell c{d ? rt::right(std::to_string(d), 2) : std::string("  ")};
        // The current day's cell is drawn white on dark blue.
        if (d == cal.day) c.bg = rgb(0, 0, 128), c.fg = rgb(255, 255, 255);
        r.cells.push_back(c);
      }
      out.push_back(r);
    }
    rows.replace(std::move(out));
  };

  Window w("Select a Date", "CalPop");
  w.at({0, 0, 170, 140}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Button, CALPOP_UP, "^", {4, 4, 14, 12});
  w.add(Kind::Button, CALPOP_DOWN, "v", {20, 4, 14, 12});
  w.add(Kind::Button, CALPOP_LEFT, "<", {36, 4, 14, 12});
  w.add(Kind::Button, CALPOP_RIGHT, ">", {52, 4, 14, 12});
  w.add(Kind::Spin, CALPOP_YEAR, "", {70, 4, 40, 12}).range(kFirstYear, kLastYear).use(cal.year);
  w.add(Kind::Button, CALPOP_TODAY, "Today", {114, 4, 50, 12});
  w.add(Kind::Button, CALPOP_SELECT, "Select", {114, 120, 50, 14}).flags(CF_DEFAULT);
  auto& grid = w.add(Kind::List, CALPOP_GRID, "", {4, 34, 160, 82}).rows(rows).alertKey(CALPOP_SELECTKEY);
  for (const char* h : {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"})
    grid.column({.heading = h, .width = 22, .align = Align::Right});
  w.add(Kind::DropList, CALPOP_MONTH, "", {4, 20, 80, 12}).choices({kMonths.begin(), kMonths.end()}).use(cal.monthName);

  auto show = [&] {
    fill();
    w.selectRow(CALPOP_GRID, cal.row());
    w.display();
  };
  auto moveTo = [&](int32_t date) {
    // Dates before the first day of kFirstYear or after the last day of kLastYear are ignored, so
    // the arrows do nothing at those limits.
    if (date < rt::makeDate(1, 1, kFirstYear) || date > rt::makeDate(31, 12, kLastYear)) return;
    cal.setDate(date);
    cal.build();
    show();
  };
  auto select = [&] {
    retDate = cal.date();
    w.post(rt::EVENT_CLOSEWINDOW);
  };

  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    switch (e.code) {
      case rt::EVENT_OPENWINDOW:
        show();
        w.select(CALPOP_GRID);
        break;
      case rt::EVENT_ACCEPTED:
        switch (e.control) {
          // Up and down move by a week, left and right by a day; moveTo takes the month and year
          // from the new date.
          case CALPOP_UP: moveTo(cal.date() - 7); break;
          case CALPOP_DOWN: moveTo(cal.date() + 7); break;
          case CALPOP_LEFT: moveTo(cal.date() - 1); break;
          case CALPOP_RIGHT: moveTo(cal.date() + 1); break;
          case CALPOP_TODAY: moveTo(rt::today()); break;
          case CALPOP_SELECT: select(); break;
          case CALPOP_GRID: select(); break;  // double click
          case CALPOP_YEAR:
          case CALPOP_MONTH:
            cal.build();
            show();
            break;
        }
        break;
      case rt::EVENT_NEWSELECTION:
        if (e.control == CALPOP_MONTH || e.control == CALPOP_YEAR) {
          cal.build();
          show();
        } else if (e.control == CALPOP_GRID && e.param >= 1 && e.param <= static_cast<long long>(cal.grid.size())) {
          int column = std::atoi(e.text.c_str());
          const auto& week = cal.grid[e.param - 1];
          if (column < 1 || column > 7) {
            // No column given: the column of the current weekday.
            column = rt::weekdayOf(cal.date()) + 1;
          }
          int d = week[column - 1];
          // A blank cell in the first row picks day 1; one in any later row picks the month's last
          // day.
          if (d == 0) d = e.param == 1 ? 1 : rt::daysInMonth(cal.month, cal.yearNumber());
          cal.day = d;
          show();
        }
        break;
      case rt::EVENT_PAGEUP:
      case rt::EVENT_PAGEDOWN:
        if (e.control == CALPOP_GRID) {
          // The page keys wrap the month without changing the year, so moving forward from
          // December gives January of the same year.
          cal.month = e.code == rt::EVENT_PAGEUP ? (cal.month == 1 ? 12 : cal.month - 1)
                                                 : (cal.month == 12 ? 1 : cal.month + 1);
          cal.monthName = kMonths[cal.month - 1];
          cal.build();
          show();
        }
        break;
      case rt::EVENT_SCROLLTOP:
      case rt::EVENT_SCROLLBOTTOM:
        if (e.control == CALPOP_GRID) {
          // Scroll-to-top steps the year back and scroll-to-bottom steps it forward, held within
          // the calendar's range.
          int y = cal.yearNumber() + (e.code == rt::EVENT_SCROLLTOP ? -1 : 1);
          cal.year = std::to_string(std::clamp(y, kFirstYear, kLastYear));
          cal.build();
          show();
        }
        break;
      case rt::EVENT_ALERTKEY:
        // Control 0 also selects, for an alert key that is not tied to a control.
        if (e.control == CALPOP_GRID || e.control == 0) select();
        break;
      default:
        break;
    }
  }
  refDate = retDate != 0 ? retDate : originalDate;
}

}  // namespace tq
