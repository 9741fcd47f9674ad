/*
 * Holds the control ids and bound values for the restore window and the password prompt; each enum
 * starts at 1 and numbers its members in order.
 */
#pragma once
// The window "Restore Data Files" and the password prompt of an encrypted backup.
#include <string>

#include "runtime/ui/list_rows.h"

namespace rt::ui {
class Window;
}

namespace tq::backup {

enum RestoreControl {
  RS_SHEET = 1,
  RS_TAB1,
  RS_DATAPATH_PROMPT,
  RS_DATAPATH,
  RS_FOLDER_PROMPT,
  RS_FOLDER,
  RS_RESTORE,
  RS_LOOKUP,
  RS_LIST_PROMPT,
  RS_LIST,
  RS_TAB2,
  RS_DATAPATH2_PROMPT,
  RS_DATAPATH2,
  RS_INSTFOLDER_PROMPT,
  RS_INSTFOLDER,
  RS_RESTORE2,
  RS_LIST2_PROMPT,
  RS_LIST2,
  RS_CLOSE,
};

enum PasswordControl { PW_PROMPT = 1, PW_ENTRY, PW_OK, PW_CANCEL };

struct RestoreValues {
  std::string dataPath, backupFolder, installFolder;
  // These are the rows of RS_LIST and RS_LIST2, replaced whenever their folders are read.
  rt::ui::ListRows zips, folders;
};

void declareRestoreWindow(rt::ui::Window& w, RestoreValues& v);
void declarePasswordWindow(rt::ui::Window& w, std::string& password);

}  // namespace tq::backup
