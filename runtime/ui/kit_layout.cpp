// Where the task panel puts its header bars and task rows: the same walk the
// drawing makes, without a toolkit, so that the backends and the tests agree.
#include <algorithm>

#include "runtime/ui/kit_view.h"

namespace rt::ui {

namespace {
// Width of a header's icon column: its icon size plus 1, but never under 20, so 24 gives 25 and 16
// gives 20.
int iconSpaceOf(const PanelHeader& h) { return std::max(h.iconSize + 1, 20); }
}  // namespace

int taskRowHeight(const TaskPanelView& view, const PanelHeader& header, const PanelTask& task, int width,
                  int iconSpace, const TextHeight& measure) {
  if (task.separator) return 5;
  int right = width - 10;
  // Text width is the row width less 10, less the icon space and 10 more when the task has an icon
  // or justification 0, less 6: width 200 with space 25 gives 200 - 10 - 35 - 6 = 149.
  if (!task.icon.empty() || task.justification == 0) right -= iconSpace + 10;
  right -= 6;
  // Without a measurer the text counts as height 0; the width passed is at least 1.
  int measured = measure ? measure(task.title, task.bold, std::max(1, right), view.wordWrap) : 0;
  // A row grows past the icon space only when its text is taller and both header and view wrap; it
  // is then the text height plus 6.
  if (measured > iconSpace && header.wordWrap && view.wordWrap) return measured + 6;
  return iconSpace;
}

TaskPanelLayout layoutTaskPanel(const TaskPanelView& view, int width, const TextHeight& measure) {
  TaskPanelLayout out;
  int y = view.topMargin;
  // right is one past the client width less the right margin: width 300 with margins 10 gives left
  // 10 and right 291, so rows are 281 wide.
  int left = view.leftMargin, right = width - view.rightMargin + 1;
  for (auto& h : view.headers) {
    if (!h.visible) continue;
    PanelPlace bar;
    bar.header = h.id;
    bar.bar = {left, y, right - left, view.headerHeight};
    int bottom = y + view.headerHeight;
    if (h.boxed) {
      // A boxed header has an empty hit rectangle and takes 1 pixel instead of headerHeight.
      bar.at = {left, y, 0, 0};
      bottom = y + 1;
    } else {
      bar.at = {left, y, right - left, view.headerHeight - 5};
    }
    out.places.push_back(bar);
    y = bottom;
    int shown = 0;
    if (h.expanded && !h.tasks.empty()) {
      int space = iconSpaceOf(h);
      for (auto& t : h.tasks) {
        if (!t.visible) continue;
        // taskSpacing goes above the first visible task and below each one.
        if (shown++ == 0) y += view.taskSpacing;
        int rh = taskRowHeight(view, h, t, right - left, space, measure);
        PanelPlace p;
        p.header = h.id;
        p.task = t.id;
        p.at = {left, y, right - left, rh};
        out.places.push_back(p);
        y += rh + view.taskSpacing;
      }
    }
    // A header with no visible tasks, collapsed or empty, takes 10 pixels back before its bottom
    // margin plus 5.
    if (!shown) y -= 10;
    y += view.bottomMargin + 5;
  }
  out.bottom = y;

  // The estimate that decides the scroll bar.
  int est = 20;
  int n = static_cast<int>(view.headers.size());
  // The estimate measures rows one pixel narrower than the drawing walk, starts at 20 rather than
  // topMargin, and after the last header in the list adds topMargin instead of bottomMargin plus
  // 5.
  int inner = width - view.rightMargin - view.leftMargin;
  for (int i = 0; i < n; ++i) {
    auto& h = view.headers[static_cast<std::size_t>(i)];
    if (!h.visible) continue;
    est += h.boxed ? 1 : view.headerHeight;
    int shown = 0;
    if (h.expanded && !h.tasks.empty()) {
      for (auto& t : h.tasks) {
        if (!t.visible) continue;
        if (shown++ == 0) est += view.taskSpacing;
        est += taskRowHeight(view, h, t, inner, iconSpaceOf(h), measure) + view.taskSpacing;
      }
    }
    if (!shown) est -= 10;
    est += i < n - 1 ? view.bottomMargin + 5 : view.topMargin;
  }
  // contentHeight decides the scroll bar, while bottom is where the drawing walk ended; the two
  // may differ.
  out.contentHeight = est;
  return out;
}

}  // namespace rt::ui
