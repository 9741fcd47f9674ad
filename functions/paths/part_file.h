#pragma once
// The one guard for the fixed-name part files of multi-part print-outs (the
// e-filing data print-outs, the annual return and company form parts): a part
// file lives in the temporary folder itself under a plain file name, and the
// file of an earlier run is deleted before the part is written again, so a
// stale part of another company is never joined.
#include <string>
#include <string_view>

namespace tq {

// True for a plain file name: not blank, no "/" or "\", no ":" and not "." or "..".
bool isPlainPartName(std::string_view name);

// The full path of the part file `name` in GLO:TEMPFOLDER, after deleting any
// file of that name. Blank when the name is not plain, no temporary folder is
// set, or the old file exists and cannot be deleted (nothing is to be written then).
std::string PartFilePath(std::string_view name);
// The same in the plain sub-folder `folder` of GLO:TEMPFOLDER (made when missing):
// the combined register's parts live in its "Reports" folder.
std::string PartFilePath(std::string_view name, std::string_view folder);

}  // namespace tq
