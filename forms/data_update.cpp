/*
 * Checks whether the catalogue service has published a newer forms database, and takes it when the
 * user agrees. The date file is downloaded, its first line parsed into a date and compared with
 * the date kept in FormsUpdate.ini. A later date leads to an offer, a download of the export file,
 * the merge by UPDATESTANDARDDATABASE, and only after that the stored date. The manual and
 * automatic checks share one path and differ in the messages shown, the download window, and
 * whether the transfer result alone can stop the update.
 */
#include "forms/data_update.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/settings/forms_datetext.h"
#include "forms/bulk_download.h"
#include "forms/download_file.h"
#include "forms/download_rules.h"
#include "forms/forms_globals.h"
#include "forms/forms_merge.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::forms {

namespace {

enum class DataCheckMode { Manual, Automatic };

std::string updateIni() { return rt::joinPath(GLO::FORMSFOLDER.clip(), "FormsUpdate.ini"); }

void removeDataFile(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

bool exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The first line of the downloaded date file, checked for size first.
std::string dateFileLine() {
  const std::string path = GLO::FORMSDATEFILE.clip();
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // A missing file, or one larger than kMaxDateFileBytes, yields an empty line, which
  // publishedDate turns into 0.
  if (ec || size > uint64_t(kMaxDateFileBytes)) return {};
  std::string line;
  if (FORMS_DATETEXT.open(rt::AccessMode::ReadOnlyShared) != rt::kNoError) return line;
  if (FORMS_DATETEXT.set() == rt::kNoError && FORMS_DATETEXT.next() == rt::kNoError) line = FORDAT.DATE.str();
  FORMS_DATETEXT.close();
  return line;
}

void cannotCheck() {
  rt::message("There was a problem obtaining details of the latest version of the forms database.||This may be due "
              "to your not being connected to the Internet or some other Internet problem.||Press OK to exit.",
              "Cannot check for updated forms database", rt::Icon::Exclamation, rt::BUTTON_OK);
}

void upToDate() {
  rt::message("You already have the latest version of the forms database on your system.||Press OK to exit.",
              "Forms Database up to date", rt::Icon::Information, rt::BUTTON_OK);
}

bool offerDownload() {
  return rt::message("An updated forms database was found.||Would you like to download the update?",
                     "Updated Forms Database Found", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                     rt::BUTTON_YES) == rt::BUTTON_YES;
}

void cannotDownload() {
  rt::message("There was a problem downloading the update.||Press OK to exit.", "Cannot Download Updates File",
              rt::Icon::Exclamation, rt::BUTTON_OK);
}

// Downloads and merges the catalogue of `published` and stores its date;
// false when nothing changed.
bool takeCatalogue(DataCheckMode mode, int32_t published) {
  const uint8_t result = DOWNLOADFILE(catalogueBaseAddress() + "/FormsDatabase/FormsExp.tps", GLO::FORMSEXP.clip(), 0);
  // A manual check also needs the result DOWNLOAD_ENDED; an automatic one accepts any result that
  // left the file on disk.
  if (!exists(GLO::FORMSEXP.clip()) || (mode == DataCheckMode::Manual && result != DOWNLOAD_ENDED)) {
    cannotDownload();
    return false;
  }
  // A failed merge returns before the date is stored, so the next check offers the same catalogue
  // again.
  if (!UPDATESTANDARDDATABASE()) return false;
  storeCatalogueDate(published);
  GLO::DATADATE = published;
  GLO::DATAVERSION = dataVersionText(published);
  if (rt::message("The forms database has been successfully updated.||Would you like to download updated local "
                  "copies all previously downloaded forms that have changed?",
                  "Database Updated", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_YES) == rt::BUTTON_YES)
    REFRESHDOWNLOADS();
  return true;
}

// True when a catalogue was merged and its date stored.
bool checkForDataUpdate(DataCheckMode mode) {
  const bool manual = mode == DataCheckMode::Manual;
  // Both earlier downloads are removed first, so a file left from a previous run is never read as
  // this run's answer. A manual check then shows DOWNLOADFILE's window with its messages silenced,
  // while an automatic one (2) runs with no window.
  removeDataFile(GLO::FORMSDATEFILE.clip());
  removeDataFile(GLO::FORMSEXP.clip());
  // Without an address of the service there is nothing to ask.
  if (!catalogueBaseAddress().empty())
    DOWNLOADFILE(catalogueBaseAddress() + "/FormsDatabase/FormsDate.txt", GLO::FORMSDATEFILE.clip(), manual ? 1 : 2);
  // A missing or unreadable date file gives 0, which is handled like no answer from the service.
  const int32_t published = exists(GLO::FORMSDATEFILE.clip()) ? publishedDate(dateFileLine()) : 0;
  if (published <= 0) {
    if (manual) cannotCheck();
    return false;
  }
  // Equal dates count as up to date; only a strictly later published date is offered.
  if (published <= storedCatalogueDate()) {
    if (manual) upToDate();
    return false;
  }
  if (!offerDownload()) return false;
  const bool merged = takeCatalogue(mode, published);
  // An automatic check sets REFRESHTOTALFLAG once the offer was accepted, whether or not the merge
  // then succeeded.
  if (!manual) REFRESHTOTALFLAG = 1;
  return merged;
}

}  // namespace

std::string catalogueBaseAddress() {
  // Trailing slashes are dropped so that appending "/FormsDatabase/..." yields a single slash.
  std::string base = rt::clip(rt::getIni("Catalogue", "Base Address", "", "Forms.ini"));
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

// Gives 0 when the file or entry is absent, so any published date then counts as newer.
int32_t storedCatalogueDate() { return int32_t(rt::getIniNumber("Last Updated", "Date", 0, updateIni())); }

void storeCatalogueDate(int32_t date) { rt::putIni("Last Updated", "Date", date, updateIni()); }

std::string dataVersionText(int32_t date) {
  if (date <= 0) return {};
  return "Forms Database: " + rt::format(int64_t(date), "@d06");
}

int32_t publishedDate(std::string_view firstLine) {
  // Only the first 20 characters are used, with trailing line ends removed before parsing as
  // dd/mm/yyyy; text that does not parse, or a date that is not positive, yields 0.
  std::string text = rt::clip(firstLine.substr(0, 20));
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  if (text.empty()) return 0;
  auto date = rt::readDate(text, "@d06");
  return date && *date > 0 ? *date : 0;
}

void CHECKFORDATAUPDATES() { checkForDataUpdate(DataCheckMode::Manual); }
void AUTOCHECKFORDATAUPDATES() { checkForDataUpdate(DataCheckMode::Automatic); }

void forceDataUpdate() {
  // The 0 only makes any published date count as newer: unless a catalogue
  // is merged, the date of the one in place is put back.
  const int32_t merged = storedCatalogueDate();
  storeCatalogueDate(0);
  if (!checkForDataUpdate(DataCheckMode::Manual)) storeCatalogueDate(merged);
}

}  // namespace tq::forms
