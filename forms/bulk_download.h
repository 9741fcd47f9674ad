#pragma once
// Bulk downloads of the forms catalogue: many forms fetched into the local
// folders in one run, each through DOWNLOADFILE with its messages suppressed.
// They write no table: what has been downloaded is known from the files in
// the folders, and a local copy's age is its file date.
#include <cstdint>
#include <string>
#include <vector>

namespace tq::forms {

// The choices of GLO:DOWNLOADALL.
enum : uint8_t { DOWNLOAD_TOPUP = 0, DOWNLOAD_ALL = 1, DOWNLOAD_REFRESH = 2, DOWNLOAD_FAVOURITES = 3 };

// One form as a bulk download sees it.
struct BulkForm {
  std::string type, category, address, localPath;
  uint8_t favourite = 0;
  int32_t date = 0;  // the catalogue's date of the form (standard forms)
};

// Whether a standard form is fetched for `choice` within the type and category selection.
bool standardSelected(const BulkForm& f, uint8_t choice, const std::string& type, const std::string& category);
// Whether a user form is fetched for `choice` (3 and other values: never).
bool userSelected(const BulkForm& f, uint8_t choice);
// Whether a refresh fetches the form: it has a local copy dated before the catalogue's date.
bool outOfDate(const BulkForm& f);

// The processes (each ends with "Forms have been downloaded.").
void DOWNLOADALLSTANDARDFILES();
void DOWNLOADALLUSERFILES();
void REFRESHDOWNLOADS();

// The windows of the choice; "Go" runs the process.
void DOWNLOADALLWINDOW();
void DOWNLOADALLUSERWINDOW();

}  // namespace tq::forms
