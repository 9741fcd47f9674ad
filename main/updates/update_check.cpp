/*
 * Asks a web address for a newer program version and, when the user agrees, downloads, verifies
 * and starts its installer. The start-up form runs at most once a day, tracked in tessalon.ini;
 * the form asked for runs every time. Both go through checkAndOffer, which fetches the version
 * file, reads its first line through offeredVersion, shows ProgramUpdateWindow and passes a
 * download request to downloadUpdate. The two forms differ in how quiet they stay on failure and
 * in whether the program halts after starting the installer.
 */
#include "main/updates/update_check.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/settings/versiontext.h"
#include "functions/net/DOWNLOADFILE.h"
#include "main/common/ShellOpenFile.h"
#include "main/common/frame_notices.h"
#include "main/updates/ProgramUpdateWindow.h"
#include "main/updates/installer_signature.h"
#include "main/updates/update_settings.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/halt.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

enum class Form { Automatic, Manual };

constexpr std::string_view kIni = "tessalon.ini";
constexpr std::string_view kLastCheck = "Last auto check for updates";
constexpr std::string_view kDisableCheck = "Disable auto check for updates";

std::string updatesFolder() { return rt::joinPath(GLO::DATAPATH.clip(), "updates"); }

// The first line of the downloaded version file; blank when it cannot be read.
std::string readFirstLine() {
  std::string line;
  if (VERSIONTEXT.open(rt::AccessMode::ReadOnlyShared) != 0) return line;
  // Only the first record is read, and its VERSION column holds the whole first line.
  if (VERSIONTEXT.set() == 0 && VERSIONTEXT.next() == 0) line = VERTXT.VERSION.str();
  VERSIONTEXT.close();
  return line;
}

void removeFile(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

void downloadUpdate(const std::string& version, Form form) {
  const bool automatic = form == Form::Automatic;
  // The version becomes part of a file name, which is why offeredVersion admits only letters,
  // digits, '.', '-' and '_' and rejects "..".
  const std::string local = rt::joinPath(updatesFolder(), "update_" + rt::clip(version) + ".exe");
  const std::string signature = local + ".sig";
  const std::string file = updateInstallerFile(DISTRIBUTOR_1.view());
  const std::string address = file.empty() ? std::string() : GLO::UPLOADS_FOLDER.clip() + file;
  // The old signature is removed before the download, so a leftover file cannot pass as this
  // installer's signature.
  removeFile(signature);
  // Result 1 means success and 99 means the user cancelled. Any other result is reported only in
  // the manual form.
  uint8_t result = DOWNLOADFILE(address, local, automatic ? 1 : 0);
  if (result == 1) {
    // The signature comes from beside the installer; without a valid one the
    // installer is deleted and never run.
    bool verified = DOWNLOADFILE(address + ".sig", signature, 2, 1) == 1 &&
                    verifyInstallerSignature(local, signature, updatePublicKeyFile());
    // A verified installer keeps its signature beside it, so that the offer
    // at the next start can check it again.
    if (!verified) {
      removeFile(signature);
      removeFile(local);
      rt::message(kUpdateNotVerifiedText, kUpdateNotVerifiedTitle, rt::Icon::Exclamation, rt::BUTTON_OK);
      return;
    }
    if (rt::message(kDownloadCompleteText, "Download Complete", rt::Icon::Information,
                    rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_YES) == rt::BUTTON_YES) {
      ShellOpenFile(0, local, 0);
      // The automatic form halts at once after starting the installer. The manual form asks the
      // frame thread to close down instead.
      if (automatic) rt::halt("Program update started");
      rt::post(frameThread(), rt::Event{rt::EVENT_CLOSEDOWN});
    } else {
      // A declined installer is deleted together with its signature.
      removeFile(local);
      removeFile(signature);
    }
  } else if (result == 99) {
    rt::message(kDownloadCancelledText, "Download Cancelled", rt::Icon::Information, rt::BUTTON_OK);
  } else if (!automatic) {
    rt::message(kDownloadFailedText, "Download Failed", rt::Icon::Information, rt::BUTTON_OK);
  }
}

void checkAndOffer(Form form) {
  const bool automatic = form == Form::Automatic;
  if (GLO::UPLOADS_FOLDER.clip().find("://") == std::string::npos) {
    // No address to ask: the check at start-up passes quietly, one asked for says why it cannot run.
    if (!automatic) rt::message(kNoUpdateAddressText, kUpdateProblemTitle, rt::Icon::Information, rt::BUTTON_OK);
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(updatesFolder(), ec);
  // The old version file is removed first, so a failed download cannot leave the previous run's
  // version to be read.
  removeFile(GLO::VERSIONTEXTFILENAME.clip());
  DOWNLOADFILE(GLO::UPLOADS_FOLDER.clip() + "/Ver2DL.txt", GLO::VERSIONTEXTFILENAME.clip(), automatic ? 1 : 0);
  std::string version = offeredVersion(readFirstLine());
  if (version.empty()) {
    if (automatic) {
      unsigned answer = rt::message(kUpdateProblemAutoText, kUpdateProblemTitle, rt::Icon::Information,
                                    rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_YES);
      // Yes writes "0" to the disable setting and keeps automatic checks on. No writes "1".
      rt::putIni("preferences", kDisableCheck, answer == rt::BUTTON_YES ? "0" : "1", kIni);
    } else {
      rt::message(kUpdateProblemManualText, kUpdateProblemTitle, rt::Icon::Information, rt::BUTTON_OK);
    }
    return;
  }
  // Only the automatic form cuts the version here; ProgramUpdateWindow cuts both texts to 20
  // characters anyway.
  if (automatic) version = rt::cut(version, 20);
  // The automatic form passes only-when-newer, so nothing appears when the program is up to date.
  if (ProgramUpdateWindow(automatic ? 1 : 0, version, VERNO.view()) == UPDATE_DOWNLOAD) downloadUpdate(version, form);
}

}  // namespace

std::string offeredVersion(std::string_view firstLine) {
  // A line not starting with "Version:" gives an empty result. For example, "Version: 5.2.1" gives
  // "5.2.1", while "Version: 5/2" is refused because of the '/'.
  if (firstLine.substr(0, 8) != "Version:") return {};
  std::string version = rt::clip(rt::trimLeft(rt::sub(firstLine, 9, 100)));
  if (version.empty() || version.find("..") != std::string::npos) return {};
  for (char c : version) {
    bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-' ||
              c == '_';
    if (!ok) return {};
  }
  return version;
}

void AutoCheckForUpdates() {
  // A missing entry defaults to an early date, so the first start always checks.
  auto last = rt::readDate(rt::getIni("preferences", kLastCheck, "01/01/2006", kIni), "@d06");
  const int32_t today = rt::today();
  // Today is saved before the check runs, so a check that fails or is declined still counts for
  // the day.
  rt::putIni("preferences", kLastCheck, rt::format(int64_t(today), "@d06"), kIni);
  // A entry that is not a date counts as a day long past.
  if (last && *last >= today) return;
  checkAndOffer(Form::Automatic);
}

void CheckForUpdates() { checkAndOffer(Form::Manual); }

namespace {
ProcedureRegistration autoReg(proc::AutoCheckForUpdates, [](const rt::ThreadParameters&) { AutoCheckForUpdates(); });
ProcedureRegistration manualReg(proc::CheckForUpdates, [](const rt::ThreadParameters&) { CheckForUpdates(); });
}  // namespace

}  // namespace tq
