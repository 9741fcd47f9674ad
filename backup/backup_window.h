#pragma once
// BackupDataFiles: backup_tq's main window, "Backup/Restore Data Files". The
// folder that is current when it opens is the data folder. "Start Backup"
// copies the data files into a work folder and zips them into the
// destination folder; "Restore" opens the restore window. Closing it ends the
// program through ChainBack.
namespace tq::backup {

void BackupDataFiles();

}  // namespace tq::backup
