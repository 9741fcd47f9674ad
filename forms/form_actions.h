#pragma once
// The actions on a highlighted form: "Download / Open", "Open Local Copy",
// the off-line double-click, the favourite toggle and the address override.
// They act on the records in the calling thread's buffers (FORMS_STANDARD
// with its FORMS_FAVOURITES row, or FORMS_USER); the tables are open.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::forms {

// A local file name as a record holds it: one plain file name (no "/" or
// "\", not "." or "..", no control characters), which alone is joined to the
// forms folders.
bool plainFileName(std::string_view name);

// The local copy of a form, blank when the record's local file name is blank
// or not a plain file name.
std::string standardLocalPath(std::string_view localFilename);
std::string userLocalPath(std::string_view localFilename);
// The copy exists (a blank path has none).
bool hasLocalCopy(const std::string& path);

// The address a standard form is fetched from: the override when not blank,
// else the catalogue's.
std::string standardAddress(std::string_view override_, std::string_view url);
// "<FOLDER>" at the start of an address stands for the catalogue's folder
// of forms that are not available as downloads.
std::string expandFolder(std::string_view target, std::string_view folderUrl);
// A user form's link that is downloaded rather than copied as a file path:
// (without leading blanks, in any case) "www.", "ftp:", "http:" or "https:".
bool internetLink(std::string_view link);
// The address fetched for an internet link ("www." gets "http://").
std::string fetchAddress(std::string_view link);

// The actions; each opens what it opens through the desktop shell.
void downloadOpenStandard();
void openLocalStandard();
void downloadOpenUser();
void openLocalUser();
// A double-click while off-line: the local copy, or the off-line message.
void offlineOpen(bool standard);
inline constexpr std::string_view kOfflineTitle = "Working off-line - form not available";
inline constexpr std::string_view kOfflineText =
    "You are currently working off-line.||You have double clicked an entry which does not have a previously "
    "downloaded \"local copy\" and therefore the form is not available to be opened.";

// Adds the favourites row (a favourite) or flips its flag.
void toggleFavourite();
// Reads the favourites row of the standard form in the buffer (a blank one
// when missing), runs `edit` on it and writes it back (adding it when it was
// missing). Returns whether the row was missing.
bool overrideAddress(void (*edit)());

// The favourite button's text for the row in the buffer.
std::string favouriteButtonText(uint8_t favourite);

}  // namespace tq::forms
