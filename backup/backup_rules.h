#pragma once
// What backup_tq decides without a screen: which data files a backup holds,
// the zip's name, the "Last Backup" line and the stamp of an attempt, the zips
// the restore window lists, which archive members a restore takes, the
// command that it chains back to, and the key of a message not to show again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::backup {

inline constexpr const char* kBackupIni = "backup_tq.ini";
inline constexpr const char* kCopySection = "Copy Data Files";

// The data files a backup copies, by file name: "*.tps", "ch*.txt",
// "ver*.ini" and "data*.ini" (letter case ignored), never "upg_backup.tps".
bool isBackedUpName(std::string_view name);

// The order of a backup's file list: the patterns in turn, by name within each.
std::vector<std::string> backedUpFiles(const std::vector<std::string>& namesInFolder);

// The name a restore may put back: a plain name that a backup writes, or
// "upg_progpath.tps". Anything with a folder part is refused.
bool isRestorableName(std::string_view member);

// "<prefix> Backup_<yyyymmdd>_<hhmmss>.zip": the product name's first 50
// characters, clipped; a blank prefix leaves the zip name starting with a blank.
std::string zipName(std::string_view productName, int32_t date, int32_t time);

// A part file that a backup's zip leaves while it is written:
// "<prefix> Backup_<yyyymmdd>_<hhmmss>.zip.part" followed by anything.
bool isZipPartName(std::string_view name);

// "Last Backup: <date> @ <time>", blank when the time is blank.
std::string lastBackupLine(std::string_view date, std::string_view time);

// The attempt's stamp as the settings file keeps it: "dd/mm/yyyy" and "hh:mm".
std::string stampDate(int32_t date);
std::string stampTime(int32_t time);

// True when the zip named belongs to the product (its name starts with the
// clipped prefix, letter case ignored); a blank prefix takes every zip.
bool listedZip(std::string_view fileName, std::string_view productName);

// The program and its arguments of a "CHAIN=" value (blank program: none).
struct ChainCommand {
  std::string program;
  std::vector<std::string> arguments;
};
ChainCommand chainCommand(std::string_view value);

// The [DontShowAgain] entry of a message: its title, else the first 20
// characters of the message without its leading blanks, clipped.
std::string dontShowKey(std::string_view title, std::string_view message);

// The destination folder when the settings file names none.
std::string defaultBackupFolder();

}  // namespace tq::backup
