#pragma once
// The declaration of a window as plain data: its controls, list formats,
// menus, toolbar and status bar. Positions and sizes are in dialog units
// (a quarter of the window font's average character width across, an eighth
// of its height down). A backend renders a declaration; nothing here knows a
// toolkit.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt::ui {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

// Colours are 0x00BBGGRR values; COLOUR_NONE means the default colour.
using Colour = std::int32_t;
constexpr Colour COLOUR_NONE = -1;
constexpr Colour rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

enum class Kind {
  Prompt, String, Entry, Text, Button, Check, Option, Radio, DropList, Combo, Spin,
  List, Sheet, Tab, Group, Region, Box, Line, Image, Progress, Panel,
  RichText,  // a rich-text box whose value is RTF (runtime/richtext)
};

// Control flags; combine with |.
enum ControlFlag : unsigned {
  CF_HIDDEN = 1,
  CF_DISABLED = 2,
  CF_READONLY = 4,
  CF_REQUIRED = 8,
  CF_DEFAULT = 16,      // the button Enter presses
  CF_CANCEL = 32,       // the button Esc presses
  CF_PASSWORD = 64,     // an entry that shows no characters
  CF_TRANSPARENT = 128,
  CF_FLAT = 256,
};

// Which window edges a control keeps its distance to when the window is
// resized. Left|Top keeps it in place; Left|Right grows it with the width;
// Right alone moves it with the right edge; likewise vertically.
enum Anchor : unsigned {
  ANCHOR_LEFT = 1,
  ANCHOR_TOP = 2,
  ANCHOR_RIGHT = 4,
  ANCHOR_BOTTOM = 8,
  ANCHOR_DEFAULT = ANCHOR_LEFT | ANCHOR_TOP,
  ANCHOR_GROW = ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_RIGHT | ANCHOR_BOTTOM,
};

enum class Align { Left, Centre, Right };

// One column of a list's format.
struct Column {
  std::string heading;
  int width = 40;  // dialog units
  Align align = Align::Left;
  int indent = 0;  // dialog units from the aligned edge
  Align headingAlign = Align::Left;
  int headingLeftOffset = 0, headingRightOffset = 0;
  bool rightBorder = true;
  bool resizable = false;
  bool fixed = false;     // does not scroll sideways
  bool iconOnly = false;  // shows only the cell's icon
  std::string tip;        // the column's own tooltip, used when a cell has none
  int group = 0;          // columns with the same non-zero group share a group heading
  std::string groupHeading;
};

// Font attributes of a list cell; combine with |. 0 is the list's own font.
enum FontStyle : unsigned {
  FONT_BOLD = 1,
  FONT_ITALIC = 2,
  FONT_UNDERLINE = 4,
  FONT_STRIKEOUT = 8,
};

// One cell of a list row. Icons are numbers into the list's icon table, 0 = none.
struct Cell {
  std::string text;
  int icon = 0;
  Colour fg = COLOUR_NONE, bg = COLOUR_NONE, selectedFg = COLOUR_NONE, selectedBg = COLOUR_NONE;
  std::string tip;
  unsigned font = 0;  // FontStyle flags drawn over the list's font
};

struct Row {
  std::vector<Cell> cells;
  long long key = 0;  // the procedure's own identification of the row
};

using RowsSnapshot = std::shared_ptr<const std::vector<Row>>;

struct ListFormat {
  std::vector<Column> columns;
  std::vector<std::string> icons;  // icon table: entry 1 is icon number 1 ("~NAME.ICO")
  int lineHeight = 0;              // pixels; 0 = from the font
  bool pageLoaded = false;         // holds one page; scrolling past it raises scroll events
  bool headerless = false;
};

struct ControlDecl {
  int id = 0;
  Kind kind = Kind::Prompt;
  std::string text;  // caption, prompt text, initial value, image file
  Rect at;
  std::string picture;  // display picture of an entry, e.g. "@d6" or "@n10.2"
  std::string tip;
  Colour fg = COLOUR_NONE, bg = COLOUR_NONE;
  unsigned flags = 0;
  unsigned anchors = ANCHOR_DEFAULT;
  int parent = 0;  // the sheet of a tab, the tab or group a control sits on, the option of a radio
  std::string value;                 // a radio's value (its text when blank)
  std::vector<std::string> choices;  // drop list and combo entries
  // Each entry's colours in the drop-down (COLOUR_NONE or a missing entry: the default):
  std::vector<Colour> choiceColours;     // background
  std::vector<Colour> choiceSelectedFg;  // text while the entry is highlighted
  std::vector<Colour> choiceSelectedBg;  // background while the entry is highlighted
  long long low = 0, high = 100, step = 1;  // spin range, progress range
  ListFormat list;
  std::vector<int> alertKeys;
};

// A menu or menu item; `items` make it a sub-menu. A blank text with no
// items is a separator.
struct MenuItem {
  int id = 0;
  std::string text;  // "&" marks the access key, "&&" shows one ampersand
  std::string helpText;
  std::string standard;  // a standard action: "tile", "cascade", "arrange", "cut", "copy", "paste", "close"
  bool disabled = false;
  std::vector<MenuItem> items;
  bool separator() const { return text.empty() && items.empty(); }
};

struct ToolButton {
  int id = 0;
  std::string icon;
  std::string text;
  std::string tip;
};

// Window flags; combine with |.
enum WindowFlag : unsigned {
  WF_MDI_CHILD = 1,
  WF_MODAL = 2,
  WF_RESIZABLE = 4,
  WF_MAXIMISED = 8,
  WF_SYSTEM_MENU = 16,
  WF_NO_TITLE = 32,
  WF_FRAME = 64,    // the application frame: holds the MDI children
  WF_CENTRED = 128,
};

struct WindowDecl {
  std::string title;
  std::string procedure;  // names the INI section of the saved geometry; blank = not saved
  Rect at;
  std::string fontName = "MS Sans Serif";
  int fontSize = 8;
  std::string icon;
  unsigned flags = WF_SYSTEM_MENU;
  int timer = 0;  // hundredths of a second, 0 = none
  std::vector<ControlDecl> controls;
  std::vector<MenuItem> menus;
  std::vector<ToolButton> toolbar;
  std::vector<int> statusZones;  // widths in dialog units; -1 = the rest
  std::vector<int> alertKeys;

  const ControlDecl* control(int id) const {
    for (auto& c : controls)
      if (c.id == id) return &c;
    return nullptr;
  }
};

}  // namespace rt::ui
