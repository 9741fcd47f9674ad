/*
 * Builds and keeps the frame window's face. declareFrame lays out its size, menus, toolbar and
 * five status zones before the window opens. applyFrameMode then greys menus by launch mode and
 * sets the title. showUserAndVersion and showClock fill zones 1, 3, 4 and 5, the clock again on
 * every timer event.
 */
#include "main/frame/frame_window.h"

#include <cstdio>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"
#include "runtime/rights/rights.h"
#include "runtime/ui/toolbar.h"

namespace tq {

using rt::ui::MenuItem;

void declareFrame(rt::ui::Window& w, const FrameRun& run) {
  using namespace rt::ui;
  // A value-initialised item placed between menu groups.
  MenuItem sep{};
  w.at({0, 0, 640, 400}).flags(WF_FRAME | WF_RESIZABLE | WF_SYSTEM_MENU).icon("tq4.ico").font("MS Sans Serif", 8);
  w.menus({
      {MENU_FILE, "&File", "", "", false,
       {{MENU_COMPANYLIST, "Company List"}, sep, {MENU_PREFERENCES, "&Preferences"},
        {MENU_PRESENTERS, "Presenter Details"}, sep, {MENU_COMMSLOG, "View Comms Log"}, sep,
        {MENU_EXIT, "E&xit", "Exit this application", "close"}}},
      {MENU_EDIT, "&Edit", "", "", false,
       {{MENU_CUT, "Cu&t", "Remove item to Windows Clipboard", "cut"},
        {MENU_COPY, "&Copy", "Copy item to Windows Clipboard", "copy"},
        {MENU_PASTE, "&Paste", "Paste contents of Windows Clipboard", "paste"}}},
      {MENU_OTHERMODULES, "Other &Modules", "", "", false,
       {{MENU_BLANKFORMS, run.formsMenuText}, {MENU_DATAEXCHANGE, "Data Exchange"}}},
      {MENU_FORMSREPORTS, "Forms/Reports", "", "", false, {}},
      {MENU_TOOLS, "&Tools", "", "", false,
       {{MENU_SECURITY, "&Security", "", "", false,
         {{MENU_USERS, "Add/Delete/Change Users"}, {MENU_CHANGEPASSWORD, "Change Your Own Password"}}}}},
      {MENU_WINDOW, "&Window", "Create and Arrange windows", "", false,
       {{MENU_TILE, "T&ile", "Make all open windows visible", "tile"},
        {MENU_CASCADE, "&Cascade", "Stack all open windows", "cascade"},
        {MENU_ARRANGE, "&Arrange Icons", "Align all window icons", "arrange"}, sep,
        {MENU_RESET, "&Reset Window Positions && Other Parameters"}}},
      {MENU_HELP, "&Help", "Windows Help", "", false,
       {{MENU_CONTENTS, "&Contents", "View the contents of the help file"}, sep,
        {MENU_CONTACT, "Support and Contact Information"}, sep, {MENU_ABOUT, run.aboutMenuText}}},
  });
  w.toolbar(rt::ui::toolbarDeclaration());
  // setStatus numbers these zones from 1: user, sync, version, date, time.
  w.statusZones({200, 90, 150, 120, -1});
}

void applyFrameMode(rt::ui::Window& w, const FrameRun& run) {
  // Server and direct mode both disable the six listed menus. Forms/Reports is disabled only in
  // server mode. The two security items are enabled explicitly only when neither mode applies.
  bool restricted = run.serverMode || run.direct.active();
  for (int item : {MENU_TOOLS, MENU_OTHERMODULES, MENU_EDIT, MENU_PRESENTERS, MENU_PREFERENCES, MENU_COMPANYLIST})
    w.enableMenu(item, !restricted);
  w.enableMenu(MENU_FORMSREPORTS, !run.serverMode);
  if (!restricted) {
    w.enableMenu(MENU_USERS, true);
    w.enableMenu(MENU_CHANGEPASSWORD, true);
  }
  std::string product = GLO::PRODUCTNAME.clip();
  // For example, direct mode on a person with product "X" gives "Person Details [X]", and on a
  // company "Combined Register [X]".
  if (run.direct.active())
    w.setTitle((run.direct.forPerson() ? "Person Details [" : "Combined Register [") + product + "]");
  else
    w.setTitle(product);
}

void showUserAndVersion(rt::ui::Window& w) {
  auto user = rt::ds_CurrentUser();
  std::string zone1;
  // Both globals are blanked first, so with no user or a blank name they, and zone 1, stay empty.
  USERLOGNAME = "";
  USERLOGNAME2 = "";
  if (user && !rt::clip(user->name).empty()) {
    std::string base = "User: " + rt::clip(user->name) + " (" + rt::clip(user->login) + ")";
    zone1 = base;
    std::string group = rt::clip(user->group);
    if (!group.empty() && group != "None") zone1 = base + "  - " + group;
    // Supervisor level 3 replaces the group suffix rather than adding to it.
    if (user->level == 3) zone1 = base + "  - SUPERVISOR";
    USERLOGNAME2 = base;
    USERLOGNAME = base + "\r\n\r\n";
  }
  w.setStatus(1, zone1);
  w.setStatus(3, GLO::BETA ? "Build " + VERNO.clip() + " ** BETA VERSION **"
                           : LONGVERNO.clip() + " (build " + VERNO.clip() + ")");
}

std::string clockDateText(int32_t date) {
  // The day of the week is the date modulo 7, kept in 0 to 6 for negative dates, with 0 as Sunday.
  // Date 10 gives index 3, "Wednesday", followed by dd/mm/yyyy.
  static const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  char text[48];
  std::snprintf(text, sizeof text, "%s, %02d/%02d/%04d", kDays[((date % 7) + 7) % 7], rt::dayOf(date),
                rt::monthOf(date), rt::yearOf(date));
  return text;
}

std::string clockTimeText(int32_t time) {
  int h = rt::hourOf(time), m = rt::minuteOf(time);
  char text[16];
  // Hour 0 shows as 12AM and hour 12 as 12PM; 13:05 gives "1:05PM".
  std::snprintf(text, sizeof text, "%d:%02d%s", h % 12 == 0 ? 12 : h % 12, m, h < 12 ? "AM" : "PM");
  return text;
}

void showClock(rt::ui::Window& w) {
  w.setStatus(4, clockDateText(rt::today()));
  w.setStatus(5, clockTimeText(rt::clockNow()));
}

}  // namespace tq
