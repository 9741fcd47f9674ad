#pragma once
// The application frame's window: its menu bar, the record toolbar, its five status zones
// (user, synchronisation notice, version, date, time) and its title and
// menus by the mode of the run.
#include <string>

#include "main/frame/frame_run.h"
#include "runtime/ui/window.h"

namespace tq {

enum FrameMenu {
  MENU_FILE = 1000, MENU_COMPANYLIST, MENU_PREFERENCES, MENU_PRESENTERS, MENU_COMMSLOG, MENU_EXIT,
  MENU_EDIT = 1010, MENU_CUT, MENU_COPY, MENU_PASTE,
  MENU_OTHERMODULES = 1020, MENU_BLANKFORMS, MENU_DATAEXCHANGE,
  MENU_FORMSREPORTS = 1030,
  MENU_TOOLS = 1040, MENU_SECURITY, MENU_USERS, MENU_CHANGEPASSWORD,
  MENU_WINDOW = 1050, MENU_TILE, MENU_CASCADE, MENU_ARRANGE, MENU_RESET,
  MENU_HELP = 1060, MENU_CONTENTS, MENU_CONTACT, MENU_ABOUT,
};

// The user event that brings the frame forward when a later launch asks.
constexpr int kBringForwardEvent = 1024 + 900;

void declareFrame(rt::ui::Window& w, const FrameRun& run);
// Title and the menus enabled by the mode of the run.
void applyFrameMode(rt::ui::Window& w, const FrameRun& run);
// Zone 1 from the logged-in user, zone 3 the version; also USERLOGNAME(2).
void showUserAndVersion(rt::ui::Window& w);
// Zones 4 and 5: "Monday, 05/10/2009" and "2:07PM".
void showClock(rt::ui::Window& w);
std::string clockDateText(int32_t date);
std::string clockTimeText(int32_t time);

}  // namespace tq
