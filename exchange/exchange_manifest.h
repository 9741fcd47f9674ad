#pragma once
// The list of an export's files, each with its size and checksum, written
// into the exchange folder with the files. An import checks a folder against
// it, so a set that was cut short (a full disk, a copy that stopped) or
// mixed with the files of another export is refused, naming what is wrong.
// Folders written by other installations and by the formation agent carry
// no list and are read as they are.
#include <string>

namespace tq::exchange {

inline constexpr const char* kManifestName = "manifest.txt";

// Writes the list of every plain file of `folder` and of its sub-folders
// "tslnpdf" and "tslnscan" into `folder` (itself not listed). False with
// `problem` when it cannot be written.
bool writeManifest(const std::string& folder, std::string& problem);

// Checks `folder` against its list: false with `problem` naming the files
// that are missing or not as they were written, or a list that cannot be
// read. True when every listed file is there as it was, and when the folder
// holds no list.
bool checkManifest(const std::string& folder, std::string& problem);

}  // namespace tq::exchange
