#pragma once
// Putting a finished export in place. The export writes its files into a work
// folder inside the chosen folder; only when every file is whole are they
// renamed into the chosen folder, so an export that stops (a full disk, a
// failed read) leaves the folder as it was.
#include <string>

namespace tq::exchange {

// The start of the work folders' names; a work folder left by a run that was
// killed is removed by the next export into that folder.
inline constexpr const char* kExportWorkLead = ".tessalon-export-";

// Moves the files of `work` (a folder inside `target`) into `target`: their
// list first, then each file over the file of that name (a name that differs
// only in case goes too), then the sub-folders "tslnpdf" and "tslnscan" in
// place of the old ones. What is replaced is moved into `work`, which its
// owner removes. False with `problem` when a rename fails; the list already
// in place then makes an import refuse the mixed folder.
bool placeExport(const std::string& work, const std::string& target, std::string& problem);

}  // namespace tq::exchange
