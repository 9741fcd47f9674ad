/*
 * Decides what to do with the data folder and then does it. An unfinished conversion is undone
 * first and Data_ver.tps is test-opened. Then a folder without company.tps is prepared (only under
 * /INSTALL), or an existing one is converted through the chain of steps. Conversion writes come
 * only after backupDataFolder has copied the folder; success clears that copy, while failure or
 * any other exception restores from it, and the exception then goes on up. ConversionFailure
 * carries the text shown to the user, and closeRunTables runs after each block that opened run
 * tables, on success and on ConversionFailure.
 */
#include "convert/ConvertData.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "convert/body_text_repair.h"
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

// These are the codes where the file is held or refused rather than unreadable; they end the
// program instead of rebuilding the history.
bool lockedOut(int code) {
  return code == rt::kAccessDenied || code == rt::kFileLocked || code == rt::kFileAlreadyOpen;
}

// The test open of an existing "Data_ver.tps"; false when the program must
// end. A history stored in an older layout is brought up to date; one that
// cannot be is to be made afresh (`afresh`), which happens only once every
// data file has been copied to a safe place.
bool dataVersionOpens(const std::string& folder, bool& afresh) {
  afresh = false;
  // With no history yet, there is nothing to test.
  if (!rt::findFileNoCase(folder, "data_ver.tps")) return true;
  if (DATA_VERSION.open(rt::AccessMode::ReadWriteDenyWrite) == 0) {
    DATA_VERSION.close();
    return true;
  }
  int code = DATA_VERSION.errorCode();
  // A layout mismatch gets a second, exclusive open; if that fails for a reason other than a lock,
  // the history is rebuilt instead of the program ending.
  if (code == rt::kLayoutMismatch) {
    if (DATA_VERSION.open(rt::AccessMode::ReadWriteExclusive) == 0) {
      DATA_VERSION.close();
      return true;
    }
    code = DATA_VERSION.errorCode();
    if (!lockedOut(code)) {
      afresh = true;
      return true;
    }
  }
  std::string head = "The \"Data_Ver.tps\" data file in " + folder + " cannot be opened.||";
  // Any other failure, including a locked exclusive open after a mismatch, ends the program with a
  // message.
  if (lockedOut(code)) {
    rt::message(head + "This may be due to network access restrictions, or another workstation may be running the "
                       "software.",
                "Can't Open Data Files", rt::Icon::Exclamation);
    return false;
  }
  rt::message(head + "Unexpected error: " + DATA_VERSION.errorText(), "Can't Open Data Files", rt::Icon::Exclamation);
  return false;
}

// Deletes a history that cannot be read, so that it is made afresh; only
// after backupBeforeWriting(). Throws ConversionFailure.
void removeUnreadableHistory(const std::string& folder) {
  auto name = rt::findFileNoCase(folder, "data_ver.tps");
  if (!name) return;
  std::error_code ec;
  // remove() returning false with no error, meaning the file was already gone, also counts as a
  // failure.
  if (!std::filesystem::remove(rt::joinPath(folder, *name), ec) || ec)
    throw ConversionFailure("The \"Data_Ver.tps\" data file, which cannot be read, could not be replaced.");
}

// Copies every data file to a safe place before the first write; false
// (after its message) when that failed.
bool backupBeforeWriting(const std::string& folder) {
  rt::StorageStatus s = rt::backupDataFolder(folder);
  // StorageStatus converts to true on success; otherwise its text goes into the message.
  if (s) return true;
  rt::message("The data files in " + folder + " could not be copied to a safe place before the conversion (" +
                  s.text + ").||Nothing has been changed.",
              "Data Conversion", rt::Icon::Exclamation);
  return false;
}

// A folder without data: every data file, the default contacts and the first
// history record.
int prepareFolder(const std::string& folder) {
  std::vector<std::string> failures;
  // Every file that could not be created is named, not only the first.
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
    // The history starts from whatever version oldDataVersion reports for the fresh table.
    if (addHistoryRecord(old) != 0) throw ConversionFailure("The history record could not be added.");
  } catch (const ConversionFailure& f) {
    closeRunTables();
    rt::message(std::string(f.what()), "Can't Create Data Files", rt::Icon::Exclamation);
    return kFailed;
  }
  closeRunTables();
  return kDone;
}

// As prepareFolder(); a history that cannot be read is replaced under the
// safety copy, which puts it back when the preparation fails.
int prepareNewFolder(const std::string& folder, bool afresh) {
  // Only a history that must be deleted calls for the safety copy first.
  if (!afresh) return prepareFolder(folder);
  if (!backupBeforeWriting(folder)) return kFailed;
  int rc = kFailed;
  try {
    removeUnreadableHistory(folder);
    rc = prepareFolder(folder);
  } catch (const ConversionFailure& f) {
    rt::message(std::string(f.what()), "Can't Create Data Files", rt::Icon::Exclamation);
  } catch (...) {
    rt::restoreFolderBackup(folder);  // as the conversion does: nothing is left half made
    throw;
  }
  // Success drops the safety copy, and any kFailed, including a caught ConversionFailure, puts the
  // folder back.
  if (rc == kDone) rt::clearFolderBackup(folder);
  else rt::restoreFolderBackup(folder);
  return rc;
}

void deleteNonDigitHistory() {
  std::vector<int64_t> drop;
  // Record numbers are gathered first and deleted afterwards, so nothing is removed while the
  // table is being walked.
  for (DATA_VERSION.set(); DATA_VERSION.next() == 0;) {
    const std::string& v = DAT.VERSION_NUMBER.str();
    // Drops versions that are empty or start with a non-digit, so "5.2" stays and "v5" goes.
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
  // Only the first file that could not be created is named here.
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
  // Added to the end of the data folder's log, never through a link.
  std::string text;
  for (const auto& line : conversionLog()) text += line + '\n';
  const std::string path = rt::joinPath(folder, "conversion.log");
  // Appends, creating the file with mode 0644 when needed; if it cannot be opened the log is
  // skipped and the conversion still counts as done.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return;
  // A short or failed write is ignored.
  [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
  ::close(fd);
}

// Reads the old version and runs the checks first, then takes the safety copy and only then
// writes; any refusal before the copy leaves the folder untouched.
int convertFolder(const std::string& folder, bool install, bool noArguments, bool afresh) {
  int32_t old = 0;
  std::vector<std::string> missing;
  BodyTextRepair repair;
  try {
    if (afresh) {
      old = iniDataVersion();  // the history is made afresh, as if it were empty
    } else {
      useTable(DATA_VERSION);
      old = oldDataVersion();
      repair = findBodyTextRepair(folder);
    }
    setOldDataVersion(old);
    // A non-empty list stops the conversion below, before anything is written.
    missing = missingSteps(old);
  } catch (const ConversionFailure& f) {
    closeRunTables();
    rt::message(std::string(f.what()), "Can't Open Data Files", rt::Icon::Exclamation);
    return kFailed;
  }
  closeRunTables();
  // Only under /INSTALL is an up-to-date folder left alone; otherwise the conversion still runs.
  if (install && old == programVersionNumber()) {
    rt::message("The current data version is already up to date and does not need to be converted.||Press OK to "
                "continue.",
                "Data Version", rt::Icon::Information, rt::BUTTON_OK);
    return kDone;
  }
  if (repair.needed()) {
    rt::message(bodyTextRepairRefusal(folder, repair), "Data Conversion", rt::Icon::Exclamation);
    return kFailed;
  }
  if (!missing.empty()) {
    std::string version = old ? dottedVersion(old) : std::string("an unknown version");
    rt::message("The data in " + folder + " are of data version " + version +
                    ", which this conversion program cannot bring up to date.||Nothing has been changed.",
                "Data Conversion", rt::Icon::Exclamation);
    return kFailed;
  }
  if (!backupBeforeWriting(folder)) return kFailed;
  conversionLog().clear();
  stepsRun().clear();
  try {
    if (afresh) removeUnreadableHistory(folder);
    convertTables(old);
    closeRunTables();
  } catch (const ConversionFailure& f) {
    closeRunTables();
    // If the put-back fails, the pending copy remains, so it is restored at the next start.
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
  // The copy is dropped before the log is written, so a log failure cannot undo a finished
  // conversion.
  rt::clearFolderBackup(folder);
  writeConversionLog(folder);
  // Only a run started with no arguments tells the user that it finished.
  if (noArguments) rt::message("Data Conversion completed.", "Finished", rt::Icon::Information);
  return kDone;
}

}  // namespace

bool restoreUnfinishedConversion(const std::string& folder) {
  // Nothing pending means nothing to undo.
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
  // True when the command line holds only the program name.
  const bool noArguments = rt::commandArgumentCount() <= 1;
  registerLayoutUpgrades();
  if (!settleTemporaryFolder()) return kFailed;
  // Checked again after the window, for the folder that is current by then.
  if (!restoreUnfinishedConversion(rt::currentFolder())) return kFailed;
  if (!install) {
    // A false from the window ends the program as done, with nothing changed here.
    if (!DataConversion()) return kDone;
    if (!restoreUnfinishedConversion(rt::currentFolder())) return kFailed;
  }
  std::string folder = rt::currentFolder();
  bool afresh = false;
  if (!dataVersionOpens(folder, afresh)) return kFailed;
  // Without company.tps, /INSTALL prepares a new folder; otherwise there is nothing to convert.
  if (!rt::findFileNoCase(folder, "company.tps")) return install ? prepareNewFolder(folder, afresh) : kDone;
  return convertFolder(folder, install, noArguments, afresh);
}

}  // namespace tq::convert
