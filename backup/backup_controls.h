#pragma once
// The main window of backup_tq, "Backup/Restore Data Files".
#include <string>

namespace rt::ui {
class Window;
}

namespace tq::backup {

enum BackupControl {
  BK_EXIT = 1,
  BK_SHEET,
  BK_TAB,
  BK_DATAPATH_PROMPT,
  BK_DATAPATH,
  BK_DESTINATION_PROMPT,
  BK_DESTINATION,
  BK_LOOKUP,
  BK_PROGRESS_GROUP,
  BK_TICK,
  BK_PROGRESSTEXT,
  BK_CROSS,
  BK_LASTBACKUP,
  BK_RESTORE,
  BK_START,
  BK_VIEWFOLDER,
};

// The values the window shows.
struct BackupValues {
  std::string dataPath, destination, progressText, lastBackup;
};

void declareBackupWindow(rt::ui::Window& w, BackupValues& v);

}  // namespace tq::backup
