#include "convert/body_text_repair.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "convert/conversion_step.h"
#include "dictionary/tables/settings/data_version.h"
#include "runtime/core/date.h"
#include "runtime/core/path.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/data_file_copy.h"

namespace tq::convert {

namespace {

// The log files and the names of their copies; "EF_Log.tps" comes last, as
// its copy marks the refill as done.
struct LogCopy {
  const char* file;
  const char* copy;
};
constexpr LogCopy kCompanions[] = {{"ArchiveEF_Log.tps", "xx_ArchiveEF_Log.tps"},
                                   {"ArchiveEF_LogTR.tps", "xx_ArchiveEF_LogTR.tps"},
                                   {"EF_LogTR.tps", "xx_EF_LogTR.tps"}};
constexpr const char* kDoneMark = "xx_EF_Log.tps";

// The day of the first conversion to 15.01.00 from 14.02.11 or 14.02.12; 0
// when there is none.
int32_t conversionDay() {
  for (DATA_VERSION.set(); DATA_VERSION.next() == 0;) {
    std::string from = rt::clip(DAT.COMMENTS.str());
    if (rt::clip(DAT.VERSION_NUMBER.str()) == "15.01.00" && (from == "14.02.11" || from == "14.02.12"))
      return DAT.DATE_UPDATED;
  }
  return 0;
}

std::string dateText(int32_t day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", rt::yearOf(day), rt::monthOf(day), rt::dayOf(day));
  return text;
}

// The entries of the "backups" folder whose names have no extension, in
// ascending order; the first that holds `date`, or blank.
std::string backupFolderOf(const std::string& folder, const std::string& date) {
  auto backups = rt::findFileNoCase(folder, "backups");
  if (!backups) return {};
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(rt::joinPath(folder, *backups), ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.find('.') == std::string::npos) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  for (const auto& name : names)
    if (name.find(date) != std::string::npos) return rt::joinPath(rt::joinPath(folder, *backups), name);
  return {};
}

}  // namespace

BodyTextRepair findBodyTextRepair(const std::string& folder) {
  BodyTextRepair repair;
  const bool wasOpen = DATA_VERSION.isOpen();
  useTable(DATA_VERSION);
  repair.convertedOn = conversionDay();
  if (!wasOpen) DATA_VERSION.close();
  if (repair.convertedOn == 0) return repair;
  repair.dateText = dateText(repair.convertedOn);
  repair.backupFolder = backupFolderOf(folder, repair.dateText);
  repair.done = rt::findFileNoCase(folder, kDoneMark).has_value();
  return repair;
}

std::string bodyTextRepairRefusal(const std::string& folder, const BodyTextRepair& repair) {
  return "The data in " + folder + " were converted to version 15.01.00 on " + repair.dateText +
         ", and that conversion emptied some message texts of the e-filing log. They have to be filled in again "
         "from the copy of the e-filing log that the installer kept in " + repair.backupFolder +
         ", and this conversion program cannot read that copy.||Nothing has been changed.";
}

void RepairEFLogBodyTexts() {
  const std::string folder = rt::currentFolder();
  BodyTextRepair repair = findBodyTextRepair(folder);
  if (repair.backupFolder.empty()) return;
  // A failed copy is no error: the copies are kept for reference only.
  for (const LogCopy& c : kCompanions) {
    if (rt::findFileNoCase(folder, c.copy)) continue;
    if (auto from = rt::findFileNoCase(repair.backupFolder, c.file))
      rt::copyDataFile(rt::joinPath(repair.backupFolder, *from), rt::joinPath(folder, c.copy));
  }
  if (repair.needed())
    throw ConversionFailure("The message texts of the e-filing log cannot be filled in again from " +
                            repair.backupFolder + ".");
}

}  // namespace tq::convert
