#pragma once
// The forms program's start-up and its frame "Forms": the folders and file
// names every window uses, the branding record and the settings files, the
// splash window or the automatic program-update check, and the menus.
#include <string>

namespace tq::forms {

// Settles the program's globals from the current (data) folder, the
// temporary folder and the branding record; halts on a temporary-folder
// problem. Creates the "forms", "userforms" and "Formsupdates" folders.
void setupForms();

// Plugs the record forms and report windows into the forms browse window.
void plugWindows();

// The frame; returns when it closes.
void Main();

// The splash window: closes at its timer or a click, then starts the forms
// browse window on a thread of its own (not when the program is closing).
void SPLASHSCREEN();
// The About window.
void ABOUT_FORMS();

// "Auto check for program updates": blankforms.ini [preferences]
// "Disable auto check for updates" is the negation of the switch.
void storeAutoCheck(bool on);
bool autoCheckOn();

}  // namespace tq::forms
