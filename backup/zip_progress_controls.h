/*
 * Holds the control ids counted from 1, the strings the progress window shows, and EVENT_ZIP_DONE,
 * the user event the zip worker posts to the window when it ends.
 */
#pragma once
// The zip progress window of a backup.
#include <string>

#include "runtime/core/event.h"

namespace rt::ui {
class Window;
}

namespace tq::backup {

enum ZipProgressControl {
  ZP_EXIT = 1,
  ZP_SHEET,
  ZP_TAB,
  ZP_FILESPEC_PROMPT,
  ZP_FILESPEC,
  ZP_DESTINATION_PROMPT,
  ZP_DESTINATION,
  ZP_LOOKUP,
  ZP_PROGRESS,
  ZP_FILENAME,
  ZP_PERCENT,
  ZP_START,
  ZP_VIEWFOLDER,
};

inline constexpr int EVENT_ZIP_DONE = rt::EVENT_USER + 43;

struct ZipProgressValues {
  std::string fileSpec, destination, fileName, percent;
};

void declareZipProgressWindow(rt::ui::Window& w, ZipProgressValues& v);

}  // namespace tq::backup
