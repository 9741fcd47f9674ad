#pragma once
// The per-workstation settings folder: the home of the workstation INI files
// (tessalon.ini, efile.INI, tq_dct.INI ...), standing in for the Windows folder.
#include <string>

namespace rt {

// The folder, without a trailing separator: $TESSALON_SETTINGS when set, else
// $XDG_CONFIG_HOME/tessalon, else ~/.config/tessalon. Looked up on every call
// (so a changed variable takes effect) and created, private to the user, when
// missing.
std::string settingsFolder();

}  // namespace rt
