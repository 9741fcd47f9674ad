#pragma once
// Ids of the application frame "Incorvia by Brackwater", the splash window and
// the About window.
namespace rt::ui {
class Window;
}

namespace tq::ecorp::frame {

enum Control {
  MENU_FILE = 1, MENU_FORMATIONS, MENU_ACCOUNT, MENU_EXIT,
  MENU_EDIT, MENU_CUT, MENU_COPY, MENU_PASTE,
  MENU_WINDOW, MENU_TILE, MENU_CASCADE, MENU_ARRANGE,
  MENU_HELP, MENU_CONTENTS, MENU_HOWTO, MENU_ABOUT,
  SPLASH_IMAGE = 50, SPLASH_VERSION,
  ABOUT_IMAGE = 60, ABOUT_BROUGHT, ABOUT_LOGO, ABOUT_VERSION, ABOUT_PROGRAM_PROMPT, ABOUT_PROGRAM, ABOUT_DATA_PROMPT,
  ABOUT_DATA, ABOUT_TEMP_PROMPT, ABOUT_TEMP, ABOUT_CLOSE,
};

void declareFrame(rt::ui::Window& w);
void declareSplash(rt::ui::Window& w);
void declareAbout(rt::ui::Window& w);

}  // namespace tq::ecorp::frame
