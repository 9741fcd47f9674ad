/*
 * Lays out the minute editor's rich-text toolbar and ties its controls to the RTF control's
 * commands. Both functions walk kTools in the same order and skip TAB_STOPS unless tabStops is
 * set, so the controls declared and the commands tied match when both get the same flag.
 * declareToolbar places controls left to right from x = 4, 15 units per button, with the font
 * lists before Bold, the bullet style list after Bullets, and the colour and highlight lists at
 * the end.
 */
#include "main/minutes/rich_text_toolbar.h"

#include "main/minutes/minute_editor_controls.h"
#include "runtime/richtext/rtf_control.h"
#include "runtime/ui/window.h"

namespace tq::minutes {

using rt::richtext::RtfCommand;
using namespace rt::ui;

namespace {
struct Tool {
  int id;
  const char* tip;
  const char* icon;
  RtfCommand command;
  bool latched;  // shows whether the format at the caret has it
};
constexpr Tool kTools[] = {
    {FIND, "Find", "RFind.ico", RtfCommand::Find, false},
    {REPLACE, "Find and Replace", "RReplace.ico", RtfCommand::Replace, false},
    {UNDO, "Undo", "undo.ico", RtfCommand::Undo, false},
    {REDO, "Redo", "redo.ico", RtfCommand::Redo, false},
    {TAB_STOPS, "Tab stops", "tabstop.ico", RtfCommand::TabStops, false},
    {INDENTS, "Paragraph indents", "para.ico", RtfCommand::Indents, false},
    {ALIGN_LEFT, "Left", "JUSTLFT.ICO", RtfCommand::Left, true},
    {ALIGN_CENTRE, "Center", "JUSTCTR.ICO", RtfCommand::Centre, true},
    {ALIGN_RIGHT, "Right", "JUSTRT.ICO", RtfCommand::Right, true},
    {JUSTIFY, "Justify", "JUSTJUST.ICO", RtfCommand::Justify, true},
    {BULLETS, "Bullets and numbering", "BULLETS.ICO", RtfCommand::Bullets, true},
    {BOLD, "Bold", "bold.ico", RtfCommand::Bold, true},
    {ITALIC, "Italic", "italic.ico", RtfCommand::Italic, true},
    {UNDERLINE, "Underline", "undrline.ico", RtfCommand::Underline, true},
};
}  // namespace

void declareToolbar(Window& w, int y, bool tabStops) {
  int x = 4;
  auto button = [&](const Tool& t) {
    if (t.id == TAB_STOPS && !tabStops) return;
    // Latched tools become check boxes and the rest plain buttons, each 14 by 14.
    Control& c = w.add(t.latched ? Kind::Check : Kind::Button, t.id, "", {x, y, 14, 14}).tip(t.tip);
    c.icons({t.icon});
    x += 15;
  };
  auto list = [&](int id, const char* tip, std::vector<std::string> choices, int width) {
    w.add(Kind::DropList, id, "", {x, y + 1, width, 12}).tip(tip).choices(std::move(choices));
    // Drop lists leave a gap of 2 after their width.
    x += width + 2;
  };
  for (const Tool& t : kTools) {
    if (t.id == BOLD) {
      list(FONT_NAME, "Font name", {"Arial", "Times New Roman", "Courier New", "MS Sans Serif", "Tahoma", "Verdana"}, 60);
      list(FONT_SIZE, "Font size", rt::richtext::fontSizeChoices(), 26);
    }
    button(t);
    if (t.id == BULLETS) {
      std::vector<std::string> styles;
      const auto& all = rt::richtext::bulletStyleChoices();
      // Takes every second entry of the choices, starting with the first.
      for (size_t i = 0; i < all.size(); i += 2) styles.push_back(all[i]);
      list(BULLET_STYLE, "Bullets styles", styles, 56);
    }
  }
  std::vector<std::string> colours;
  const auto& all = rt::richtext::colourChoices();
  // The same every-second-entry rule gives the colour names, shared by the font colour and
  // highlight lists.
  for (size_t i = 0; i < all.size(); i += 2) colours.push_back(all[i]);
  list(FONT_COLOUR, "Font color", colours, 40);
  list(HIGHLIGHT, "Highlight", colours, 40);
}

void tieToolbar(rt::richtext::RTFControlClass& rtf, bool tabStops) {
  for (const Tool& t : kTools)
    if (t.id != TAB_STOPS || tabStops) rtf.ADDITEM(t.id, t.command);
  // The drop lists are not in kTools, so their commands are tied one by one.
  rtf.ADDITEM(FONT_NAME, RtfCommand::FontName);
  rtf.ADDITEM(FONT_SIZE, RtfCommand::FontSize);
  rtf.ADDITEM(BULLET_STYLE, RtfCommand::BulletStyle);
  rtf.ADDITEM(FONT_COLOUR, RtfCommand::FontColour);
  rtf.ADDITEM(HIGHLIGHT, RtfCommand::Highlight);
}

}  // namespace tq::minutes
