#pragma once
// The program update check: the automatic check when the Company List opens
// (at most once a day per workstation) and the manual check of the Company
// List's command. Both read "/Ver2DL.txt" from the update server, let the user
// decide in ProgramUpdateWindow, download the distributor's installer into the
// data folder's updates folder, check its signature, and only then offer to
// run it.
#include <string>
#include <string_view>

namespace tq {

void AutoCheckForUpdates();
void CheckForUpdates();

// The version offered by the first line of the version file: characters 9 to
// 108 after "Version:", blank when the line does not begin with "Version:" or
// when the version holds anything but letters, digits, ".", "-" and "_" (it
// names the installer's file).
std::string offeredVersion(std::string_view firstLine);

// Message texts.
inline constexpr std::string_view kUpdateProblemTitle = "Problem checking for latest version";
inline constexpr std::string_view kUpdateProblemAutoText =
    "There was a problem checking the Internet for the latest update of the software.|"
    "Do you wish to check for updates each time the program is started in the future?";
inline constexpr std::string_view kUpdateProblemManualText =
    "There was a problem checking the Internet for the latest version.";
inline constexpr std::string_view kNoUpdateAddressText =
    "No address for program updates has been set up for this practice, so the program cannot check the Internet "
    "for a newer version.";
inline constexpr std::string_view kDownloadCompleteText =
    "The download of the program update install file has now completed.  Do you wish to continue with "
    "installing the update?||Press \"Yes\" to run the update (this program will be automatically closed).||"
    "Press \"No\" to abort.";
inline constexpr std::string_view kDownloadCancelledText =
    "The download of the program update was cancelled by you and did not complete.||Press OK to continue.";
inline constexpr std::string_view kDownloadFailedText =
    "The download of the program update encountered a problem and did not complete.||Press OK to continue working.";
inline constexpr std::string_view kUpdateNotVerifiedTitle = "Update Not Verified";
inline constexpr std::string_view kUpdateNotVerifiedText =
    "The downloaded program update could not be verified as coming from your software supplier and has been "
    "deleted.  It will not be installed.||Press OK to continue working.";

}  // namespace tq
