#pragma once
// email_tpsfiles: the "Email Data Files" window, which copies the practice's
// data files into a work folder, zips them with a password and hands the zip
// to the mail program with the recipient and a note.
#include <string>
#include <string_view>
#include <vector>

namespace tq {

enum EmailTpsControls : int {
  EMAILTPS_INTRO = 1,
  EMAILTPS_TO_PROMPT,
  EMAILTPS_TO,
  EMAILTPS_TO_NOTE,
  EMAILTPS_NOTES_PROMPT,
  EMAILTPS_NOTES,
  EMAILTPS_NOTES_NOTE,
  EMAILTPS_PROTECTED,
  EMAILTPS_SEND,
  EMAILTPS_EXIT,
};

void email_tpsfiles();

// The names of the data folder's files that go into the zip (lower-case
// comparison): "*.tps", "ch*.txt", "ver*.ini" and "data*.ini", never
// upg_backup.tps, and the archived e-filing log files only when asked for.
bool emailDataFileChosen(std::string_view fileName, bool includeArchive);

// "d/m/yyyy" without leading zeros.
std::string emailDate(int32_t date);

// The message text of the hand-off (CR LF line ends).
std::string emailDataFilesMessage(int32_t companies, bool passwordGiven, std::string_view note);

}  // namespace tq
