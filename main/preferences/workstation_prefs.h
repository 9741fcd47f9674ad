#pragma once
// The workstation preferences of tessalon.ini that the preferences window
// keeps in its own variables (those held in globals are edited in place),
// read with their defaults and written back, with the globals, on Save.
#include <cstdint>

namespace tq::prefs {

struct WorkstationLocals {
  int useHttpProxy = 1;     // "Proxy" / "Use HTTP Proxy"
  int useHttpsProxy = 0;    // "Proxy" / "Use HTTPS Proxy"
  int serviceMessages = 1;  // "Service Messages at Startup"
  int efilingDebug = 0;     // "eFilingDebug"
  int promptBackup = 1;     // "Prompt to Backup on Exit"
};

// The window-local entries as tessalon.ini holds them now.
WorkstationLocals readWorkstationLocals();

// Writes every workstation entry in the order the window saves them, taking
// the values of the globals for those kept in globals.
void writeWorkstationPrefs(const WorkstationLocals& locals);

// The e-filing switch and package reference that follow the mode of the
// debug list (0 none, 1 live, 2 test; 3 only from a hand-edited entry).
void applyEfilingMode(int mode);

}  // namespace tq::prefs
