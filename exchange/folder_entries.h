#pragma once
// The names in a folder, read for the exchange's import and export.

#include <string>
#include <vector>

namespace tq::exchange {

// The names of the entries of `folder`, in the order the system lists them,
// without "." and ".."; empty when the folder cannot be read.
std::vector<std::string> folderEntries(const std::string& folder);

}  // namespace tq::exchange
