// Where the Outlook bar puts its header bars, task rows and scroll bar: the
// walk its paint step makes, without a toolkit, so the Qt drawing and the
// tests agree. Rectangles are worked out as left, top, right, bottom (right
// and bottom outside), as the bar's own drawing does.
#include <algorithm>

#include "runtime/ui/kit_view.h"

namespace rt::ui {

namespace {
// Holds a rectangle as edges, with right and bottom just outside it; rect() turns it into left,
// top, width, height, so {2, 3, 10, 8} becomes a rectangle at (2, 3) that is 8 wide and 5 tall.
struct Ltrb {
  int l = 0, t = 0, r = 0, b = 0;
  Rect rect() const { return {l, t, r - l, b - t}; }
};
}  // namespace

// Converts points to pixels at 96 per inch, rounding to the nearest pixel because 36 is half of
// 72; for example 10 points gives (960 + 36) / 72 = 13.
int barPointsToPixels(int points) { return (points * 96 + 36) / 72; }

OutlookBarLayout layoutOutlookBar(const OutlookBarView& v, int width, int height, int scrollPos) {
  OutlookBarLayout out;
  Ltrb a{0, 0, width, height};
  // Both borders take 5 pixels on each side and the outer border alone takes 1; the inner border
  // then takes one more pixel on each side.
  int inset = v.innerBorder && v.outerBorder ? 5 : v.outerBorder ? 1 : 0;
  a = {a.l + inset, a.t + inset, a.r - inset, a.b - inset};
  if (v.innerBorder) a = {a.l + 1, a.t + 1, a.r - 1, a.b - 1};
  out.content = a.rect();

  const int fontPx = barPointsToPixels(v.fontSize), taskFontPx = barPointsToPixels(v.taskFontSize);
  int visible = 0;
  for (auto& h : v.headers) visible += h.visible;
  int y = a.t, k = 0;
  for (auto& h : v.headers) {
    if (!h.visible) continue;
    ++k;
    // h0 is the header's height: the larger of the font and the icon, plus the row spacing and 5.
    // Alignment 1 gives task rows the same height; any other alignment makes room for an icon
    // above two lines of task text.
    int h0 = std::max(fontPx, h.iconSize) + h.rowSpacing + 5;
    int rh = h.alignment == 1 ? h0 : h.iconSize + 2 * taskFontPx + h.rowSpacing + 5;
    Ltrb r{a.l, -1, a.r, -1};
    BarPlace hp;
    hp.header = h.id;
    if (v.showHeaders) {
      r = {a.l, y, a.r, y + (v.headerHeight >= 1 ? v.headerHeight : h0)};
      hp.bar = r.rect();
      hp.at = Ltrb{r.l, r.t + 1, r.r, h.expanded ? r.b : r.b - 1}.rect();
    } else {
      hp.bar = hp.at = {-1, -1, 0, 0};
    }
    out.places.push_back(hp);
    // s keeps room at the bottom for each visible header still to come, each assumed as tall as
    // this one.
    int s = (r.b - r.t) * (visible - k);
    if (h.expanded) {
      Ltrb tr = a;
      int free = a.b - r.b - s - 1;
      int limit = a.b - s - 1 - a.t;
      int n = static_cast<int>(h.tasks.size());
      int step = rh + h.rowSpacing;
      // When the tasks do not fit, a 20-pixel scroll bar takes the right edge. For example, free
      // 100, step 25 and n 4 give fit 4, and scrollMax becomes 5 because n equals fit.
      if (n * step >= free) {
        int fit = step > 0 ? std::max(0, free) / step : 0;
        out.scroll = true;
        out.scrollMax = n == fit ? n + 1 : n;
        out.scrollPage = fit;
        out.scrollAt = {tr.r - 20, r.b, 20, a.b + (visible - k) - s - r.b - 1};
        tr.r -= 20;
      }
      int y0 = r.b;
      if (v.tasksLikeHeaders && v.showHeaders) y0 -= 1;
      if (!v.tasksLikeHeaders && !h.tasks.empty()) y0 += 3;
      int i = 0;
      for (auto& t : h.tasks) {
        ++i;
        if (!t.visible) continue;
        BarPlace tp;
        tp.header = h.id;
        tp.task = t.id;
        // i counts hidden tasks too, starting at 1. Rows before scrollPos, and rows starting below
        // the limit, get the off-screen place.
        if (i < scrollPos || y0 > limit) {
          tp.bar = tp.at = {-1, -1, 0, 0};
        } else {
          Ltrb row{tr.l, y0, tr.r - 1, y0 + rh};
          tp.bar = row.rect();
          tp.at = Ltrb{row.l, row.t, row.r, std::min(row.b - 1, limit)}.rect();
          y0 += v.tasksLikeHeaders ? rh - 1 : rh + h.rowSpacing;
        }
        out.places.push_back(tp);
      }
      // The next header goes below the space this expanded header's tasks fill, above the room
      // kept for the headers after it.
      y = a.b + (visible - k) - s - 1;
    } else {
      // A collapsed header's next neighbour shares its bottom pixel row.
      y = r.b - 1;
    }
  }
  return out;
}

}  // namespace rt::ui
