#pragma once
// EmailDataFilesOptions: the small "Email Data Files" dialog that asks, before
// the data files are prepared, whether the archived e-filing log files go
// with them and for the password that protects the zip file.
#include <cstdint>
#include <string>

namespace tq {

enum EmailOptionsControls : int {
  EMAILOPT_GROUP = 1,
  EMAILOPT_INCLUDEARCHIVE,
  EMAILOPT_PASSWORD_PROMPT,
  EMAILOPT_PASSWORD,
  EMAILOPT_ICON,
  EMAILOPT_DELAY_TEXT,
  EMAILOPT_BEGIN_TEXT,
  EMAILOPT_OK,
};

// Returns the state of "Include Archived eFiling Log files" (1 ticked) and
// writes the password entered (65 characters at most) into `password`,
// whichever way the dialog was closed. The zip carries the practice's data,
// so "OK" with a blank password is refused with kPasswordRequiredText; a
// dialog closed otherwise may hand back a blank one, which the caller treats
// as abandoning.
uint8_t EmailDataFilesOptions(std::string& password);

inline constexpr const char* kPasswordRequiredTitle = "Password Required";
inline constexpr const char* kPasswordRequiredText =
    "Please enter a password to protect the zip file of your data files.";

}  // namespace tq
