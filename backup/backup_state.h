#pragma once
// What the main window of backup_tq keeps while it is open, shared by its
// opening, its backup run and its commands.
#include <string>

#include "backup/backup_controls.h"

namespace rt::ui {
class Window;
}

namespace tq::backup {

struct BackupState {
  BackupValues v;
  std::string programFolder, tempFolder, productName, zipName, password;
  bool made = false;   // this run made its backup: the button opens it
  bool ended = false;  // the window is to close and the program to end
};

// The backup run of "Start Backup"; false when the user chose not to back up
// data that another workstation is using (the program then ends).
bool CreateBackup(rt::ui::Window& w, BackupState& s);

// The "Last Backup" line from the settings file.
void readLastBackup(BackupState& s);

}  // namespace tq::backup
