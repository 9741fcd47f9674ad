#pragma once
// The forms program's update: the version file published under the edition's
// update address is compared with the build, a newer installer is downloaded
// into the program folder's "Formsupdates" with its detached signature
// (".sig" beside it on the server) and, when the user agrees and the
// signature verifies, run; the program then closes. An installer whose
// signature fails is deleted and never run.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::forms {

void CHECKFORPROGRAMUPDATES();
// At start-up: when no update is taken the splash window follows (through
// the hook the frame sets).
void CHECKFORPROGRAMUPDATES_AUTO();
inline void (*startSplashHook)() = nullptr;

// 1 written, 99 cancelled, 0 otherwise.
uint8_t DOWNLOADPROGUPDATEFILE(std::string_view url, std::string_view fileName, uint8_t suppressMessages = 0);

// The published version of the version file's first line (leading blanks
// allowed before "Version:"); blank when the line has no version or the
// version is not one that can name a file.
std::string publishedVersion(std::string_view firstLine);
// The published version is newer: compared as text, character by character.
bool newerVersion(std::string_view published, std::string_view build);
// The installer's address under the update base for a distributor's name:
// "/FormsProg/" + the edition code (its first four letters, lower case) +
// "_forms.exe"; blank when the name gives no code of four letters or digits.
std::string installerAddress(std::string_view base, std::string_view distributor);

inline constexpr std::string_view kProblemCheckingTitle = "Problem checking for latest version";
inline constexpr std::string_view kDownloadFailedTitle = "Download Failed";

}  // namespace tq::forms
