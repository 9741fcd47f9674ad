/*
 * Finds where a form's local copy lives and what address it is fetched from, then carries out the
 * actions on the highlighted form. A standard form is downloaded with DOWNLOADFILE into its local
 * copy. A user form's link is either downloaded or copied as a file path. The result is then
 * opened through the desktop shell. The favourite helpers read the FORMS_FAVOURITES row keyed on
 * FOR.ID, then add it or put it back. Every local path passes through plainFileName, so a record's
 * name is only joined to the forms folders when it is one plain file name.
 */
#include "forms/form_actions.h"

#include <filesystem>

#include "dictionary/tables/settings/forms_favourites.h"
#include "dictionary/tables/settings/forms_standard.h"
#include "dictionary/tables/settings/forms_user.h"
#include "forms/download_file.h"
#include "forms/download_rules.h"
#include "forms/forms_globals.h"
#include "functions/net/desktop_services.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/core/work_file.h"

namespace tq::forms {

namespace {

// A blank result means the name was blank or not plain. Each caller treats that as nothing to
// download, copy or open.
std::string joinLocal(const std::string& folder, std::string_view name) {
  const std::string clipped = rt::clip(name);
  if (clipped.empty() || !plainFileName(clipped)) return {};
  return rt::joinPath(folder, clipped);
}

// Only spaces are skipped. A leading tab stays and makes internetLink false.
std::string trimmedLeft(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return std::string(s.substr(i));
}

void open(const std::string& target) {
  if (!target.empty()) desktop::shellOpen(target);
}

// Copies a file named by a user form's link into its local copy; a failure
// leaves the copy as it was and is not told.
void copyLinkedFile(const std::string& source, const std::string& target) {
  std::error_code ec;
  // A missing source, or one that is not a regular file, leaves the target untouched.
  if (source.empty() || !std::filesystem::is_regular_file(source, ec)) return;
  rt::WorkFile work(target, 0644);
  // Commit runs only when the work file opened and the whole copy succeeded.
  if (work.ok() && work.copyFrom(source)) work.commit();
}

}  // namespace

// Each byte is checked as unsigned, so bytes of 0x80 and above pass. "form 12.pdf" is plain;
// "a/b.pdf", "..\\x" and names holding control characters or DEL are not.
bool plainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c < ' ' || c == 0x7f) return false;
  return true;
}

std::string standardLocalPath(std::string_view localFilename) {
  return joinLocal(GLO::FORMSFOLDER.clip(), localFilename);
}

std::string userLocalPath(std::string_view localFilename) {
  return joinLocal(GLO::USERFORMSFOLDER.clip(), localFilename);
}

bool hasLocalCopy(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string standardAddress(std::string_view override_, std::string_view url) {
  std::string o = rt::clip(override_);
  return o.empty() ? rt::clip(url) : o;
}

std::string expandFolder(std::string_view target, std::string_view folderUrl) {
  // Only the exact upper-case prefix counts. The part after it, taken by rt::sub and clipped, is
  // appended to the clipped folder address.
  if (target.substr(0, 8) != "<FOLDER>") return std::string(target);
  return rt::clip(folderUrl) + rt::clip(rt::sub(target, 9, 100));
}

bool internetLink(std::string_view link) {
  const std::string l = rt::lower(trimmedLeft(link));
  return l.rfind("www.", 0) == 0 || l.rfind("ftp:", 0) == 0 || l.rfind("http:", 0) == 0 ||
         l.rfind("https:", 0) == 0;
}

std::string fetchAddress(std::string_view link) {
  std::string l = rt::clip(trimmedLeft(link));
  if (rt::lower(l).rfind("www.", 0) == 0) return "http://" + l;
  return l;
}

// With a local file name, the form is downloaded into its local copy and that copy is opened.
// Without one, the address itself is opened.
void downloadOpenStandard() {
  uint8_t result = DOWNLOAD_ENDED;
  std::string target;
  const std::string address = standardAddress(FAV.URL_OVERIDE.view(), FOR.URL.view());
  if (!FOR.LOCALFILENAME.clip().empty()) {
    target = standardLocalPath(FOR.LOCALFILENAME.view());
    // A file name that is not a plain name is never joined to the folder.
    if (target.empty()) return;
    result = DOWNLOADFILE(address, target);
  } else {
    target = address;
  }
  // A cancel or a failed download still opens the target, so an older local copy is shown, as the
  // cancel message promises. Only "Open Link" stops here, because the address was already opened.
  if (result == DOWNLOAD_LINK_OPENED) return;
  open(expandFolder(target, GLO::FORMS_NOTAVAILABLE_FOLDERURL.view()));
}

void openLocalStandard() { open(standardLocalPath(FOR.LOCALFILENAME.view())); }

void downloadOpenUser() {
  uint8_t result = DOWNLOAD_ENDED;
  std::string target;
  if (!USR.LOCALFILENAME.clip().empty()) {
    target = userLocalPath(USR.LOCALFILENAME.view());
    if (target.empty()) return;
    // A link that does not look like an internet address is taken as a file path and copied into
    // the local copy.
    if (internetLink(USR.URL.view())) result = DOWNLOADFILE(fetchAddress(USR.URL.view()), target);
    else copyLinkedFile(USR.URL.clip(), target);
  } else {
    target = USR.URL.clip();
    if (rt::lower(trimmedLeft(target)).rfind("www.", 0) == 0) target = fetchAddress(target);
  }
  if (result == DOWNLOAD_LINK_OPENED) return;
  open(target);
}

void openLocalUser() { open(userLocalPath(USR.LOCALFILENAME.view())); }

void offlineOpen(bool standard) {
  const std::string path =
      standard ? standardLocalPath(FOR.LOCALFILENAME.view()) : userLocalPath(USR.LOCALFILENAME.view());
  // Opening the existing copy ends the action, so the off-line message only appears when there is
  // no copy.
  if (hasLocalCopy(path)) return open(path);
  rt::message(kOfflineText, kOfflineTitle, rt::Icon::Information, rt::BUTTON_OK);
}

void toggleFavourite() {
  const int32_t id = FOR.ID;
  FORMS_FAVOURITES.clear();
  FAV.STANDARDFORMID = id;
  // Any result other than kNoError is treated as a missing row. A new row is added, already marked
  // as a favourite.
  if (FORMS_FAVOURITES.get(FAV.STANDARDFORMSIDKEY) != rt::kNoError) {
    FORMS_FAVOURITES.clear();
    FAV.STANDARDFORMID = id;
    FAV.FAVOURITE = 1;
    FORMS_FAVOURITES.add();
    return;
  }
  // A flag other than 0 or 1 is left as it is but still written back.
  if (FAV.FAVOURITE == 1) FAV.FAVOURITE = 0;
  else if (FAV.FAVOURITE == 0) FAV.FAVOURITE = 1;
  FORMS_FAVOURITES.put();
}

// `edit` runs between the read and the write, so it sees the row in the FAV buffer. A missing row
// starts with FAVOURITE 0, so setting an override alone does not make the form a favourite.
bool overrideAddress(void (*edit)()) {
  const int32_t id = FOR.ID;
  FORMS_FAVOURITES.clear();
  FAV.STANDARDFORMID = id;
  const bool missing = FORMS_FAVOURITES.get(FAV.STANDARDFORMSIDKEY) != rt::kNoError;
  if (missing) {
    FORMS_FAVOURITES.clear();
    FAV.STANDARDFORMID = id;
    FAV.FAVOURITE = 0;
  }
  if (edit) edit();
  if (missing) FORMS_FAVOURITES.add();
  else FORMS_FAVOURITES.put();
  return missing;
}

// Any non-zero flag counts as a favourite.
std::string favouriteButtonText(uint8_t favourite) { return favourite ? "Remove favourite" : "Add favourite"; }

}  // namespace tq::forms
