// The declaration of the main window "Data Exchange".
#include "exchange/data_exchange_controls.h"

#include "runtime/rights/rights.h"
#include "runtime/ui/window.h"

namespace tq::exchange {

using namespace rt::ui;

// Lays out a 300 by 170 centred window with a system menu and an icon. Its timer of 100 is one
// second, since the About window's 800 is eight, and each tick refreshes the clock. There are four
// status zones, filled by number from 1 to 4.
void declareDataExchange(Window& w) {
  w.at({0, 0, 300, 170}).flags(WF_SYSTEM_MENU | WF_CENTRED).icon("exchange.ico").timer(100);
  w.statusZones({120, 60, 90, -1});
  // kSetAccessKey comes back as EVENT_ALERTKEY, and the handler then registers this window's
  // rights list.
  w.alertKey(rt::kSetAccessKey);
  // Each menu action has a button with the same effect. choose and applyRights treat the menu id
  // and the button id alike.
  w.menus({{DX_MENU_FILE, "&File", "", "", false, {{DX_MENU_EXIT, "E&xit", "Exit this application"}}},
           {DX_MENU_IMPORTEXPORT,
            "&Import/Export",
            "",
            "",
            false,
            {{DX_MENU_IMPORT_INTERNET, "Import ecorpation from Internet"},
             {DX_MENU_IMPORT_DISK, "&Import from Disk"},
             {DX_MENU_EXPORT_DISK, "&Export to Disk"}}},
           {DX_MENU_HELP, "&Help", "Windows Help", "", false, {{DX_MENU_ABOUT, "About"}}}});
  // The action buttons and their prompts sit on the sheet's single tab. Exit lies outside the
  // sheet and is flagged CF_CANCEL.
  w.add(Kind::Sheet, DX_SHEET, "", {4, 4, 292, 140});
  w.add(Kind::Tab, DX_TAB, "Tab 1", {}).parent(DX_SHEET);
  w.add(Kind::Prompt, DX_IMPORT_PROMPT, "Import a single company from disk", {90, 30, 200, 10}).parent(DX_TAB);
  w.add(Kind::Button, DX_IMPORT, "Import from Disk", {10, 26, 76, 16}).parent(DX_TAB);
  w.add(Kind::Button, DX_EXPORT, "Export to Disk", {10, 52, 76, 16}).parent(DX_TAB);
  w.add(Kind::Prompt, DX_EXPORT_PROMPT, "Export a single company to disk", {90, 56, 200, 10}).parent(DX_TAB);
  w.add(Kind::Button, DX_IMPORT_INTERNET, "Import ecorpation from Internet", {10, 78, 76, 24}).parent(DX_TAB);
  w.add(Kind::Prompt, DX_IMPORT_INTERNET_PROMPT,
        "Import a newly formed company from Brackwater (Download Code required)", {90, 84, 200, 20})
      .parent(DX_TAB);
  w.add(Kind::Button, DX_EXIT, "Exit", {236, 150, 56, 14}).flags(CF_CANCEL);
}

}  // namespace tq::exchange
