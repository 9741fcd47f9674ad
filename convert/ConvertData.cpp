#include "convert/ConvertData.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "convert/company_pass.h"
#include "convert/conversion_chain.h"
#include "convert/conversion_step.h"
#include "convert/data_conversion_window.h"
#include "convert/data_files.h"
#include "convert/data_version.h"
#include "convert/layout_registrations.h"
#include "convert/temporary_folder.h"
#include "dictionary/tables/settings/data_version.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/storage/folder_backup.h"
#include "runtime/storage/table.h"

namespace tq::convert {

namespace {

enum ExitCode { kDone = 0, kFailed = 1 };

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
    // An older layout of the history is brought up to date (its records are
    // the folder's version); only a history that cannot be is made afresh.
    if (DATA_VERSION.open(rt::AccessMode::ReadWriteExclusive) == 0) {
      DATA_VERSION.close();
      return true;
    }
    std::error_code ec;
    std::filesystem::remove(rt::joinPath(folder, *name), ec);
    return true;
  }
  rt::message(head + "Unexpected error: " + DATA_VERSION.errorText(), "Can't Open Data Files", rt::Icon::Exclamation);
  return false;
}

// A folder without data: every data file, the default contacts and the first
// history record.
int prepareNewFolder(const std::string& folder) {
  std::vector<std::string> failures;
  createMissingTables(&failures);
  if (!failures.empty()) {
    std::string text = "These data files could not be created in " + folder + ":|";
    for (const auto& f : failures) text += "|" + f;
    rt::message(text, "Can't Create Data Files", rt::Icon::Exclamation);
    return kFailed;
  }
  if (writeDefaultContacts() != 0) {
    rt::message("The \"Contacts.tps\" data file in " + folder + " could not be written.", "Can't Create Data Files",
                rt::Icon::Exclamation);
    return kFailed;
  }
  try {
    useTable(DATA_VERSION);
    int32_t old = oldDataVersion();
    if (addHistoryRecord(old) != 0) throw ConversionFailure("The history record could not be added.");
  } catch (const ConversionFailure& f) {
    closeRunTables();
    rt::message(std::string(f.what()), "Can't Create Data Files", rt::Icon::Exclamation);
    return kFailed;
  }
  closeRunTables();
  return kDone;
}

void deleteNonDigitHistory() {
  std::vector<int64_t> drop;
  for (DATA_VERSION.set(); DATA_VERSION.next() == 0;) {
    const std::string& v = DAT.VERSION_NUMBER.str();
    if (v.empty() || v[0] < '0' || v[0] > '9') drop.push_back(DATA_VERSION.recordNumber());
  }
  for (int64_t at : drop)
    if (DATA_VERSION.getRecordNumber(at) == 0) deleteChecked(DATA_VERSION);
}

// Everything that writes: missing files, the company pass, the chain and the
// history record. Throws ConversionFailure.
void convertTables(int32_t old) {
  std::vector<std::string> failures;
  createMissingTables(&failures);
  if (!failures.empty()) throw ConversionFailure("These data files could not be created: " + failures.front());
  CheckCompanyRecords();
  UpdateMinuteWizardTexts();
  runConversionChain();
  useTable(DATA_VERSION);
  if (addHistoryRecord(old) != 0)
    throw ConversionFailure("The history record could not be added: " + DATA_VERSION.errorText());
  deleteNonDigitHistory();
}

void writeConversionLog(const std::string& folder) {
  if (conversionLog().empty()) return;
  std::ofstream out(rt::joinPath(folder, "conversion.log"), std::ios::app);
  for (const auto& line : conversionLog()) out << line << '\n';
}

int convertFolder(const std::string& folder, bool install, bool noArguments) {
  int32_t old = 0;
  std::vector<std::string> missing;
  try {
    useTable(DATA_VERSION);
    old = oldDataVersion();
    setOldDataVersion(old);
    missing = missingSteps(old);
  } catch (const ConversionFailure& f) {
    closeRunTables();
    rt::message(std::string(f.what()), "Can't Open Data Files", rt::Icon::Exclamation);
    return kFailed;
  }
  closeRunTables();
  if (install && old == programVersionNumber()) {
    rt::message("The current data version is already up to date and does not need to be converted.||Press OK to "
                "continue.",
                "Data Version", rt::Icon::Information, rt::BUTTON_OK);
    return kDone;
  }
  if (!missing.empty()) {
    std::string version = old ? dottedVersion(old) : std::string("an unknown version");
    rt::message("The data in " + folder + " are of data version " + version +
                    ", which this conversion program cannot bring up to date.||Nothing has been changed.",
                "Data Conversion", rt::Icon::Exclamation);
    return kFailed;
  }
  if (rt::StorageStatus s = rt::backupDataFolder(folder); !s) {
    rt::message("The data files in " + folder + " could not be copied to a safe place before the conversion (" +
                    s.text + ").||Nothing has been changed.",
                "Data Conversion", rt::Icon::Exclamation);
    return kFailed;
  }
  conversionLog().clear();
  stepsRun().clear();
  try {
    convertTables(old);
    closeRunTables();
  } catch (const ConversionFailure& f) {
    closeRunTables();
    bool restored = rt::restoreFolderBackup(folder).ok();
    rt::message(std::string("The data conversion could not be completed.||") + f.what() + "||" +
                    (restored ? "Every data file has been put back as it was before the conversion."
                              : "The data files could not be put back: they will be put back when the program "
                                "is next started."),
                "Data Conversion Failed", rt::Icon::Exclamation);
    return kFailed;
  } catch (...) {
    closeRunTables();
    rt::restoreFolderBackup(folder);
    throw;
  }
  rt::clearFolderBackup(folder);
  writeConversionLog(folder);
  if (noArguments) rt::message("Data Conversion completed.", "Finished", rt::Icon::Information);
  return kDone;
}

}  // namespace

bool restoreUnfinishedConversion(const std::string& folder) {
  if (!rt::folderBackupPending(folder)) return true;
  if (!rt::restoreFolderBackup(folder)) {
    rt::message("The last data conversion of " + folder + " did not finish, and its data files could not be put "
                "back as they were.||Please restore the data folder from a backup.",
                "Data Conversion", rt::Icon::Exclamation);
    return false;
  }
  rt::message("The last data conversion of " + folder + " did not finish.||Every data file has been put back as "
              "it was before that conversion started.",
              "Data Conversion", rt::Icon::Information);
  return true;
}

int ConvertData() {
  const bool install = rt::commandSwitch("/INSTALL");
  const bool noArguments = rt::commandArgumentCount() <= 1;
  registerLayoutUpgrades();
  if (!settleTemporaryFolder()) return kFailed;
  if (!restoreUnfinishedConversion(rt::currentFolder())) return kFailed;
  if (!install) {
    if (!DataConversion()) return kDone;
    if (!restoreUnfinishedConversion(rt::currentFolder())) return kFailed;
  }
  std::string folder = rt::currentFolder();
  if (!dataVersionOpens(folder)) return kFailed;
  if (!rt::findFileNoCase(folder, "company.tps")) return install ? prepareNewFolder(folder) : kDone;
  return convertFolder(folder, install, noArguments);
}

}  // namespace tq::convert
