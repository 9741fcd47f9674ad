#pragma once
// MAKEZIP: writes a zip archive of the files of an include list,
// interactively in a window (check the source, change the destination
// folder, start, then open the archive or its folder) or silently.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

// `fileSpec`: patterns separated by blanks, a path with blanks in double
// quotes; `destinationFileName`: the archive's name without folder;
// `defaultFolder`: the destination folder, blank for the one remembered in
// tessalon.ini "Copy Data Files" / "Folder"; `noMessages`: silent mode;
// `password`: blank, or the archive's password (AES-256). Returns 1 when the
// archive was written, 0 otherwise.
uint8_t MAKEZIP(std::string_view fileSpec, std::string_view destinationFileName, std::string_view defaultFolder,
                uint8_t noMessages, std::string_view windowTitle, std::string_view password = {});

// The destination proposed when none is given and none is remembered: the
// user's home folder (the workstation's system drive stood here).
std::string makeZipDefaultFolder();

}  // namespace tq
