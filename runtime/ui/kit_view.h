#pragma once
// What the task panel and the Outlook bar show, as plain data handed to a UI
// backend: headers with their tasks, colours, fonts and spacing. The owning
// object on the procedure's thread builds a new view at every refresh; the
// backend draws it, tracks hovering and scrolling itself and reports clicks
// as EVENT_ITEMCLICKED to the procedure's thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/ui/types.h"

namespace rt::ui {

// A click on a header or task of a panel or bar: control = the panel control,
// param = header id << 32 | task id (0, 0 for empty space), text = "1" for the
// left button, "2" for the right one. Consumed by the panel's owner.
constexpr int EVENT_ITEMCLICKED = 530;

inline long long itemParam(std::int32_t header, std::int32_t task) {
  return (static_cast<long long>(header) << 32) | static_cast<std::uint32_t>(task);
}
inline std::int32_t itemHeader(long long param) { return static_cast<std::int32_t>(param >> 32); }
inline std::int32_t itemTask(long long param) { return static_cast<std::int32_t>(param & 0xFFFFFFFF); }

// Base of the views a control can show in place of its own look.
struct KitView {
  virtual ~KitView() = default;
};

// Seven colours of one colour group (0x00BBGGRR, already resolved).
struct ColourGroup {
  Colour background = 0, gradientFrom = 0, gradientTo = 0, text = 0, hovered = 0, disabled = 0, misc = 0;
};

struct PanelTask {
  std::int32_t id = 0;
  std::string title, icon, tooltip;
  bool visible = true, disabled = false, bold = false, separator = false, mimic = false;
  int justification = 0;  // 0 or 1 left, 2 right, 3 centred
};

struct PanelHeader {
  std::int32_t id = 0;
  std::string title, icon;
  bool visible = true, bold = true, expanded = true, alwaysExpanded = false, boxed = false, wordWrap = true;
  int style = 0;      // 0 strong header (group 2), 1 light header (group 3)
  int iconSize = 24;  // task icons of this header
  std::vector<PanelTask> tasks;
};

// The task panel: header bars down a control, each with a block of tasks.
struct TaskPanelView final : KitView {
  std::vector<PanelHeader> headers;
  ColourGroup panel, headersStrong, headersLight, tasks, separators;
  std::string fontName = "Tahoma";
  int fontSize = 13;  // pixels
  int topMargin = 20, leftMargin = 10, rightMargin = 10, bottomMargin = 20;
  int taskSpacing = 0, defaultTaskMargin = 0, headerHeight = 30;
  bool gradients = true;     // false: solid colours and rounded rectangles
  bool themedGlyphs = false; // expand button drawn as a glyph in the header colours
  bool wordWrap = true;
  bool disabled = false;     // ignores the mouse
  int tooltipMode = 1;       // 0 none, 1 normal, 2 balloon
  int tooltipMaxWidth = 300;
  int wizardHeader = 0, wizardTask = 0;
  // Scroll the given header (task 0) or task into view when the serial changes.
  std::int32_t showHeader = 0, showTask = 0;
  unsigned showSerial = 0;
};

// Where the task panel puts its items, in content coordinates (pixels).
struct PanelPlace {
  std::int32_t header = 0, task = 0;  // task 0: the header bar
  Rect at;                            // the hit rectangle
  Rect bar;                           // header: the whole slot rectangle given to the drawing
};

struct TaskPanelLayout {
  std::vector<PanelPlace> places;
  int contentHeight = 0;  // the estimate that decides the scroll bar
  int bottom = 0;         // where the drawing ended (the scroll range)
};

// Height of a text drawn in a width, with or without word wrap.
using TextHeight = std::function<int(const std::string& text, bool bold, int width, bool wrap)>;

// Lays the panel out for a client width.
TaskPanelLayout layoutTaskPanel(const TaskPanelView& view, int width, const TextHeight& measure);

// The height of a task row for a width and an icon space.
int taskRowHeight(const TaskPanelView& view, const PanelHeader& header, const PanelTask& task, int width,
                  int iconSpace, const TextHeight& measure);

// The Outlook bar: a stack of headers of which one is open, its tasks between
// the headers above it and those stacked at the bottom.
struct BarTask {
  std::int32_t id = 0;
  std::string title, icon, disabledIcon, tooltip;
  bool visible = true, enabled = true, bold = false;
};

struct BarHeader {
  std::int32_t id = 0;
  std::string title, icon;
  bool visible = true, expanded = false, wizard = false;
  int iconSize = 32, alignment = 0, rowSpacing = 5;
  std::int32_t wizardTask = 0;
  std::vector<BarTask> tasks;
};

struct OutlookBarView final : KitView {
  std::vector<BarHeader> headers;
  // background, gradientFrom, gradientTo, text, hovered (hovered text), disabled, misc (border)
  ColourGroup panel, headersNormal, headersHovered, tasks, headerBorders, borders;
  std::string fontName = "MS Sans Serif", taskFontName = "MS Sans Serif";
  int fontSize = 8, taskFontSize = 8;  // points
  int style = 0;
  bool innerBorder = false, outerBorder = false, frame = false;
  bool gradients = true, backgroundGradient = true, showHeaders = true, alignWithWidest = false;
  bool tasksLikeHeaders = false;
  int headerHeight = 0;
  int tooltipMode = 1, tooltipMaxWidth = 300;
  // The first task row shown (1-based); applied by the backend when the serial changes.
  int scrollPos = 1;
  unsigned scrollSerial = 0;
};

// Where the Outlook bar puts its header bars and task rows for a client size:
// the same walk the drawing makes, without a toolkit.
struct BarPlace {
  std::int32_t header = 0, task = 0;  // task 0: the header bar
  Rect bar;                           // header: the bar drawn; task: the row
  Rect at;                            // the hit rectangle
};

struct OutlookBarLayout {
  Rect content;  // the area inside the borders
  std::vector<BarPlace> places;
  bool scroll = false;  // the scroll bar shows
  int scrollMax = 0, scrollPage = 0;
  Rect scrollAt;
};

// Pixels of a font size in points at 96 pixels per inch, rounded.
int barPointsToPixels(int points);

// Lays the bar out; `scrollPos` is the first task row shown (1-based).
OutlookBarLayout layoutOutlookBar(const OutlookBarView& view, int width, int height, int scrollPos);

}  // namespace rt::ui
