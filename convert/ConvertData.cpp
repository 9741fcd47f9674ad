#include "convert/ConvertData.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "convert/data_files.h"
#include "convert/data_version.h"
#include "dictionary/tables/settings/data_version.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/storage/table.h"

namespace tq::convert {

namespace {

enum ExitCode { kDone = 0, kFailed = 1, kNotBuilt = 2 };

// The test open of an existing "Data_ver.tps"; false when the program must end.
bool dataVersionOpens(const std::string& folder) {
  auto name = rt::findFileNoCase(folder, "data_ver.tps");
  if (!name) return true;
  if (DATA_VERSION.open(rt::AccessMode::ReadWriteDenyWrite) == 0) {
    DATA_VERSION.close();
    return true;
  }
  int code = DATA_VERSION.errorCode();
  std::string head = "The \"Data_Ver.tps\" data file in " + folder + " cannot be opened.||";
  if (code == rt::kAccessDenied || code == rt::kFileLocked || code == rt::kFileAlreadyOpen) {
    rt::message(head + "This may be due to network access restrictions, or another workstation may be running the "
                       "software.",
                "Can't Open Data Files", rt::Icon::Exclamation);
    return false;
  }
  if (code == rt::kLayoutMismatch) {
    // An old layout of the history is dropped and made afresh below.
    std::error_code ec;
    std::filesystem::remove(rt::joinPath(folder, *name), ec);
    return true;
  }
  rt::message(head + "Unexpected error: " + DATA_VERSION.errorText(), "Can't Open Data Files", rt::Icon::Exclamation);
  return false;
}

int install() {
  std::string folder = rt::currentFolder();
  if (!dataVersionOpens(folder)) return kFailed;
  bool hasData = rt::findFileNoCase(folder, "company.tps").has_value();
  std::vector<std::string> failures;
  createMissingTables(&failures);
  if (!failures.empty()) {
    std::string text = "These data files could not be created in " + folder + ":|";
    for (const auto& f : failures) text += "|" + f;
    rt::message(text, "Can't Create Data Files", rt::Icon::Exclamation);
    return kFailed;
  }
  if (!hasData && writeDefaultContacts() != 0) {
    rt::message("The \"Contacts.tps\" data file in " + folder + " could not be written.", "Can't Create Data Files",
                rt::Icon::Exclamation);
    return kFailed;
  }
  if (DATA_VERSION.open(rt::AccessMode::ReadWriteExclusive) != 0) {
    rt::message("The \"Data_Ver.tps\" data file in " + folder + " cannot be opened.||Unexpected error: " +
                    DATA_VERSION.errorText(),
                "Can't Open Data Files", rt::Icon::Exclamation);
    return kFailed;
  }
  struct Close {
    ~Close() { DATA_VERSION.close(); }
  } close;
  int32_t oldVersion = oldDataVersion();
  if (oldVersion == programVersionNumber()) {
    rt::message("The current data version is already up to date and does not need to be converted.||Press OK to "
                "continue.",
                "Data Version", rt::Icon::Information, rt::BUTTON_OK);
    return kDone;
  }
  if (hasData) {
    // Older (or unknown) data need the conversion steps.
    std::fprintf(stderr, "%s\nThe data in this folder need the conversion steps, which are not built yet.\n", kUsage);
    return kNotBuilt;
  }
  // A new data folder: its first history record (nothing to convert from).
  addHistoryRecord(oldVersion);
  return kDone;
}

}  // namespace

int ConvertData() {
  if (rt::commandSwitch("/INSTALL")) return install();
  std::fprintf(stderr, "%s\nOnly \"/install\" in a data folder is built yet.\n", kUsage);
  return kNotBuilt;
}

}  // namespace tq::convert
