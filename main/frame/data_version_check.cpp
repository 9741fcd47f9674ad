// The downloaded-update offer and the data version check of the opening steps.
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/settings/data_version.h"
#include "main/common/ShellOpenFile.h"
#include "main/common/choice_message.h"
#include "main/common/side_program.h"
#include "main/frame/opening_steps.h"
#include "main/updates/installer_signature.h"
#include "main/updates/update_check.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/folder_backup.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"

namespace tq {

void offerDownloadedUpdate() {
  namespace fs = std::filesystem;
  std::string folder = rt::joinPath(rt::currentFolder(), "updates");
  std::string newest;
  std::error_code ec;
  // The error-code overloads end the scan quietly when the folder is missing or unreadable.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string path = it->path().string();
    bool installer = path.size() > 4 && path.compare(path.size() - 4, 4, ".exe") == 0;  // not its ".sig"
    if (installer && path.find("update_") != std::string::npos && path > newest)
      newest = path;
  }
  if (newest.empty()) return;
  size_t from = newest.rfind("update_") + 7;
  std::string version = newest.substr(from, newest.find(".exe", from) - from);
  // An installer whose version is not greater than the running build is ignored and left in place.
  if (version <= rt::clip(VERNO.str())) return;
  // The updates folder lies in the shared data folder: only an installer whose
  // signature, kept beside it since its download, still checks out is offered.
  std::string signature = newest + ".sig";
  // A failed check deletes both files and warns, and start-up carries on without the offer.
  if (!verifyInstallerSignature(newest, signature, updatePublicKeyFile())) {
    fs::remove(newest, ec);
    fs::remove(signature, ec);
    rt::message(kUpdateNotVerifiedText, kUpdateNotVerifiedTitle, rt::Icon::Exclamation, rt::BUTTON_OK);
    return;
  }
  int choice = choiceMessage("A newer version of the software has already been downloaded and should now be "
                             "installed.||Currently installed: " + VERNO.str() + "|Newer version: " + version +
                                 "||Press \"Install\" to install||\"Remove\" download so it can be "
                                 "re-downloaded||\"Cancel\" to abort and exit the program.",
                             "Newer version ready to install", "Install|Remove|Cancel", 1);
  if (choice == 1) {
    ShellOpenFile(0, newest, 0);
    rt::halt("update installing");
  }
  if (choice == 2) {
    fs::remove(newest, ec);
    fs::remove(signature, ec);
    return;
  }
  rt::halt("update offer cancelled");
}

namespace {

// Hands over to the conversion program; one that is missing or fails at once
// is named to the user before this program ends.
void startConversion() {
  startSideProgram("Data Conversion Required", "The data conversion cannot be run", "convert", {});
}

// Never returns. Yes closes DATA_VERSION, starts the conversion and halts; no halts.
void conversionQuestion() {
  if (rt::message("A \"Data Conversion\" needs to be completed before you can run the software.||Do you wish to "
                  "run the conversion process now?",
                  "Data Conversion Required", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_YES) == rt::BUTTON_YES) {
    DATA_VERSION.close();
    startConversion();
    rt::halt("chained to convert");
  }
  rt::halt("data conversion declined");
}

}  // namespace

// Checks the data folder before the program opens its files. A pending folder backup means an
// unfinished conversion, which is started again before the program halts.
void checkDataVersion() {
  std::string folder = rt::currentFolder();
  if (rt::folderBackupPending(folder)) {
    // A conversion that did not finish: convert puts the data files back first.
    rt::message("The last data conversion of " + folder + " did not finish.||The conversion program will now put "
                    "the data files back as they were and convert them again.",
                "Data Conversion Required", rt::Icon::Exclamation);
    startConversion();
    rt::halt("chained to convert");
  }
  if (rt::findFileNoCase(folder, "data_ver.tps")) {
    if (DATA_VERSION.open(rt::AccessMode::ReadWriteShared) != 0) {
      rt::message("The \"Data_Ver.tps\" data file in " + folder +
                      " cannot be opened.||This may be due to network access restrictions, or another workstation "
                      "may be running a data conversion routine.",
                  "Can't Open Data Files", rt::Icon::Exclamation);
      rt::halt("Can't Open Data Files");
    }
    std::string version;
    // The version is read from the last record. A blank value, or one not starting with a digit,
    // counts as no version.
    if (DATA_VERSION.setEnd() == 0 && DATA_VERSION.previous() == 0) {
      version = rt::clip(DAT.VERSION_NUMBER.str());
      if (version.empty() || version[0] < '0' || version[0] > '9') version.clear();
    }
    rt::Text<20> data(version), build(VERNO);
    // conversionQuestion always halts, so only data at least as new as the build goes on. Newer
    // data halts with a warning; equal data closes the file and returns.
    if (version.empty() || data < build) conversionQuestion();
    if (data > build) {
      DATA_VERSION.close();
      rt::message("The data files in " + folder + " appear to belong to|a NEWER version of the software than you "
                      "are currently running.||Data version: " + version + "|Software version: " + VERNO.str() +
                      "||Please install version " + version + " or higher of the software.",
                  "Data Version not compatible", rt::Icon::Exclamation);
      rt::halt("Data Version not compatible");
    }
    DATA_VERSION.close();
    return;
  }
  // With no version file, a company.tps that is present means data that needs converting. With
  // neither file, the user is told and the check returns without halting.
  if (rt::findFileNoCase(folder, "company.tps")) conversionQuestion();
  rt::message("The \"Company.tps\" data file was not found in " + folder +
                  "||Please check that the \"Start in\" folder of your shortcut is pointing to the correct data "
                  "folder, and that you have access to this folder.",
              "Data Not Found", rt::Icon::Exclamation);
}

}  // namespace tq
