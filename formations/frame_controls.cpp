/*
 * Declares the layout of the application frame, the splash window and the About window: their
 * positions, flags, menus and controls, using the ids of Control. The windows are declared here
 * and opened in frame_window. There, choose acts on the menu ids, and runUntilTick closes the
 * splash and About windows at their first timer tick.
 */
#include "formations/frame_controls.h"

#include "dictionary/globals/glo.h"
#include "formations/ecorp_globals.h"
#include "runtime/core/path.h"
#include "runtime/core/program_folder.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"
#include "runtime/storage/data_folder.h"

namespace tq::ecorp::frame {

using rt::ui::Kind;
using rt::ui::Window;

void declareFrame(Window& w) {
  w.at({0, 0, 640, 420}).flags(rt::ui::WF_FRAME | rt::ui::WF_SYSTEM_MENU | rt::ui::WF_RESIZABLE).icon("ecorp.ico");
  // Four status zones; runFrame writes the version, date and time into zones 2, 3 and 4.
  w.statusZones({-1, 80, 120, 50});
  // Each item gives its id, its text, a status message and, where present, an icon name. choose
  // acts on Formations, Your Account Details, Exit, Contents, How to Use Help and About, and does
  // nothing for the other ids.
  w.menus({{MENU_FILE,
            "&File",
            "",
            "",
            false,
            {{MENU_FORMATIONS, "Formations && Searches"},
             {MENU_ACCOUNT, "Your Account Details"},
             {MENU_EXIT, "E&xit", "Exit this application"}}},
           {MENU_EDIT,
            "&Edit",
            "",
            "",
            false,
            {{MENU_CUT, "Cu&t", "Remove item to Windows Clipboard", "cut"},
             {MENU_COPY, "&Copy", "Copy item to Windows Clipboard", "copy"},
             {MENU_PASTE, "&Paste", "Paste contents of Windows Clipboard", "paste"}}},
           {MENU_WINDOW,
            "&Window",
            "Create and Arrange windows",
            "",
            false,
            {{MENU_TILE, "T&ile", "Make all open windows visible", "tile"},
             {MENU_CASCADE, "&Cascade", "Stack all open windows", "cascade"},
             {MENU_ARRANGE, "&Arrange Icons", "Align all window icons", "arrange"}}},
           {MENU_HELP,
            "&Help",
            "Windows Help",
            "",
            false,
            {{MENU_CONTENTS, "&Contents", "View the contents of the help file"},
             {MENU_HOWTO, "&How to Use Help", "How to use Windows Help"},
             {MENU_ABOUT, "About Incorvia Software"}}}});
}

void declareSplash(Window& w) {
  // The timer sets how long the splash stays: runUntilTick closes it on the first tick, and
  // SplashWindow then starts the list.
  w.at({0, 0, 200, 130}).flags(rt::ui::WF_NO_TITLE | rt::ui::WF_CENTRED).timer(400);
  // Images are looked up in the program folder, not the current folder.
  w.add(Kind::Image, SPLASH_IMAGE, rt::joinPath(rt::programFolder(), "ecorp_398.jpg"), {0, 0, 200, 118});
  w.add(Kind::String, SPLASH_VERSION, GLO::VERSION.clip(), {4, 118, 120, 10});
}

void declareAbout(Window& w) {
  // Closes at its first tick, on a click or with its Close button, whichever comes first.
  w.at({0, 0, 260, 150}).flags(rt::ui::WF_SYSTEM_MENU | rt::ui::WF_CENTRED).timer(3000);
  w.add(Kind::Image, ABOUT_IMAGE, rt::joinPath(rt::programFolder(), "ecorp2.bmp"), {4, 4, 80, 60});
  w.add(Kind::String, ABOUT_BROUGHT, "Brought to you by", {90, 4, 100, 10});
  w.add(Kind::Image, ABOUT_LOGO, rt::joinPath(rt::programFolder(), "BWAlogo.bmp"), {90, 16, 120, 40});
  w.add(Kind::String, ABOUT_VERSION, GLO::VERSION.clip(), {90, 60, 100, 10});
  w.add(Kind::Prompt, ABOUT_PROGRAM_PROMPT, "Program File:", {4, 76, 60, 10});
  w.add(Kind::String, ABOUT_PROGRAM, PROGPATH.clip(), {66, 76, 190, 10});
  w.add(Kind::Prompt, ABOUT_DATA_PROMPT, "Data in:", {4, 88, 60, 10});
  w.add(Kind::String, ABOUT_DATA, rt::upper(rt::dataFolder()), {66, 88, 190, 10});
  w.add(Kind::Prompt, ABOUT_TEMP_PROMPT, "Temp Folder:", {4, 100, 60, 10});
  w.add(Kind::String, ABOUT_TEMP, GLO::TEMPFOLDER.clip(), {66, 100, 190, 10});
  w.add(Kind::Button, ABOUT_CLOSE, "Close", {200, 128, 50, 14});
}

}  // namespace tq::ecorp::frame
