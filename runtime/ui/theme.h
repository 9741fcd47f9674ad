#pragma once
// The desktop theme as the interface kit sees it: whether themed drawing is
// in force, the theme's file and colour-scheme names, and the system colours
// by their Windows numbers (COLOR_BTNFACE = 15 ...). Under the Qt backend the
// theme is the application's style and palette; headless there is no theme
// unless one is set (tests, or a workstation that asks for one).
#include <optional>
#include <string>

#include "runtime/ui/types.h"

namespace rt::ui {

struct ThemeState {
  bool active = false;
  std::string fileName;    // the theme file (the Qt style's name under Qt)
  std::string schemeName;  // the colour scheme, blank when the theme has none
};

ThemeState currentTheme();

// Sets the theme the kit sees instead of the screen's; nothing puts the screen's back.
void setTheme(std::optional<ThemeState> theme);

// A system colour by its Windows number: from the Qt palette when there is
// one, else the classic defaults. Unknown numbers give 0.
Colour systemColour(int index);

// Windows system colour numbers used by the kit.
enum SystemColour {
  COLOR_ACTIVECAPTION = 2, COLOR_WINDOW = 5, COLOR_WINDOWTEXT = 8, COLOR_CAPTIONTEXT = 9,
  COLOR_ACTIVEBORDER = 10, COLOR_APPWORKSPACE = 12, COLOR_BTNFACE = 15, COLOR_BTNSHADOW = 16,
  COLOR_GRAYTEXT = 17, COLOR_BTNTEXT = 18, COLOR_BTNHIGHLIGHT = 20,
};

// Resolves a stored colour: -1 is the button face, a value with any of its
// top four bits set is the system colour numbered by its low byte, any other
// value stays.
Colour resolveColour(Colour c);

}  // namespace rt::ui
