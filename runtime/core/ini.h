#pragma once
// INI files read and written with the Windows rules: sections and entries are
// matched without regard to case (ASCII letters), a missing file or entry
// reads as the default, writing creates the file, section and entry, and
// values are trimmed of surrounding blanks and tabs, then of one pair of
// enclosing quotes ('...' or "..."). Lines starting with ";" are comments.
// The first of two sections or entries with one name is the one read. Files
// are UTF-8; a byte order mark and CR LF line ends are read and kept.
//
// A file named without a folder lives in the settings folder (settings_folder.h);
// any other name is a path. An existing file whose name differs only in case
// is used. Writers in one process take a lock per file, writers in several
// processes a lock on the folder where the system allows, and every change
// replaces the whole file at once (a new file renamed over the old), so
// concurrent writers lose no entries and a reader never sees half a file.
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The path an INI file name stands for.
std::string iniPath(std::string_view file);

// The value of the entry, or `defaultValue` (without its trailing blanks)
// when the file, section or entry is missing.
std::string getIni(std::string_view section, std::string_view entry, std::string_view defaultValue,
                   std::string_view file);

// The entry read as a whole number: its leading optional sign and digits; 0
// when the value does not start with a number; `defaultValue` when missing.
long long getIniNumber(std::string_view section, std::string_view entry, long long defaultValue,
                       std::string_view file);

// Writes the entry, creating what is missing. Line breaks in the value become
// blanks (a value is one line). False when the file cannot be written, or
// the section or entry name is blank or cannot be stored (an entry name with
// "=", a section name with "]", a name with a line break).
bool putIni(std::string_view section, std::string_view entry, std::string_view value,
            std::string_view file);
bool putIni(std::string_view section, std::string_view entry, long long value, std::string_view file);

// Removes the entry (every copy of it in the section read). True when the
// file now holds no such entry.
bool deleteIniEntry(std::string_view section, std::string_view entry, std::string_view file);
// Removes the section with all its entries (every copy of it).
bool deleteIniSection(std::string_view section, std::string_view file);

// The section names of the file, in file order, each once.
std::vector<std::string> iniSections(std::string_view file);
// The entry names of the section, in file order, each once.
std::vector<std::string> iniEntries(std::string_view section, std::string_view file);

}  // namespace rt
