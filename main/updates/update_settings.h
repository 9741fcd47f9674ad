#pragma once
// Installation settings of the program update: the table that maps the
// first four letters of the distributor's name to its installer file on the
// update server.
#include <string>
#include <utility>
#include <vector>

namespace tq {

// The installer table: the setting TESSALON_UPDATE_INSTALLERS, entries
// "prefix=/file.exe" separated by ";" (at most five are used); by default one
// entry for the maker's own edition.
std::vector<std::pair<std::string, std::string>> updateInstallerTable();

// The installer file ("/name.exe") for a distributor's name, blank when the
// first four letters (lower case) match no entry.
std::string updateInstallerFile(std::string_view distributor);

}  // namespace tq
