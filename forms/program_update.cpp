/*
 * Checks for a newer forms program and installs it. checkForProgramUpdate needs an update address
 * that contains "://". It downloads the version file, reads its first line, compares the published
 * version with kFormsVerno and offers the download. downloadUpdate fetches the installer named
 * from the distributor code, together with its ".sig". install runs the installer only after
 * verifyInstallerSignature passes, then asks the frame thread to close down. Manual and Automatic
 * differ in which messages appear and in whether the splash hook runs when no update is taken.
 */
#include "forms/program_update.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/settings/versiontext.h"
#include "forms/forms_globals.h"
#include "functions/net/DOWNLOADFILE.h"
#include "main/updates/installer_signature.h"
#include "main/updates/update_check.h"
#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/shell/shell.h"

namespace tq::forms {

namespace {

// Manual reports its outcomes to the user. Automatic stays quiet in most cases and shows the
// splash when it ends without an update.
enum class ProgramCheckMode { Manual, Automatic };

// A version file larger than 64 KiB is not read at all.
constexpr long long kMaxVersionFileBytes = 65536;

// Errors are absorbed through the error_code, so a file that is already absent is not a failure.
void removeProgramFile(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

std::string installerFolder() { return rt::joinPath(GLO::PROGPATH.clip(), "Formsupdates"); }

// Returns the VERSION field of the first record, or blank when the file is missing, too large,
// cannot be opened or has no record.
std::string firstLine() {
  const std::string path = GLO::VERSIONTEXTFILENAME.clip();
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > uint64_t(kMaxVersionFileBytes)) return {};
  std::string line;
  if (VERSIONTEXT.open(rt::AccessMode::ReadOnlyShared) != rt::kNoError) return line;
  if (VERSIONTEXT.set() == rt::kNoError && VERSIONTEXT.next() == rt::kNoError) line = VERTXT.VERSION.str();
  VERSIONTEXT.close();
  return line;
}

void splash(ProgramCheckMode mode) {
  // Only an automatic check shows the splash, and only when the frame has set the hook.
  if (mode == ProgramCheckMode::Automatic && startSplashHook) startSplashHook();
}

void failed() {
  rt::message("The download of the program update encountered a problem and did not complete.||Press OK to continue "
              "working.",
              kDownloadFailedTitle, rt::Icon::Exclamation, rt::BUTTON_OK);
}

// Runs the installer when its signature verifies; otherwise deletes it.
void install(const std::string& installer, const std::string& signature) {
  // A failed verification deletes both files and reports a failure. The installer is then never
  // given permissions or run.
  if (!verifyInstallerSignature(installer, signature, updatePublicKeyFile())) {
    removeProgramFile(installer);
    removeProgramFile(signature);
    return failed();
  }
  std::error_code ec;
  // Owner permissions are added to the downloaded file; an error here is ignored.
  std::filesystem::permissions(installer, std::filesystem::perms::owner_all, ec);
  // A negative shell result is reported as a failed download. Otherwise the frame thread, when its
  // id is non-zero, is told to close down.
  if (rt::shell::run(installer, {}) < 0) return failed();
  if (int frame = FRAME_THREAD.load()) rt::post(frame, rt::Event{rt::EVENT_CLOSEDOWN});
}

void downloadUpdate(const std::string& version, ProgramCheckMode mode) {
  // The local name carries the published version, e.g. version 2.5 gives "update_2.5.exe" in
  // Formsupdates.
  const std::string installer = rt::joinPath(installerFolder(), "update_" + version + ".exe");
  const std::string signature = installer + ".sig";
  const std::string address = installerAddress(GLO::UPDATE_FOLDER.view(), DISTRIBUTOR_1.view());
  // An older signature file is removed first, so a failed signature download cannot leave it
  // behind for verification.
  removeProgramFile(signature);
  // A blank address, from a distributor name without a valid code, counts as result 0. The mode
  // picks 0 or 1 for suppressMessages.
  const uint8_t result =
      address.empty() ? 0 : DOWNLOADPROGUPDATEFILE(address, installer, mode == ProgramCheckMode::Manual ? 0 : 1);
  // The signature download passes 2; when it does not return 1, the signature file is deleted
  // before install is offered.
  if (result == 1) {
    // The signature lies beside the installer on the server.
    if (DOWNLOADPROGUPDATEFILE(address + ".sig", signature, 2) != 1) removeProgramFile(signature);
    if (rt::message("The download of the program update install file has now completed.||Do you wish to continue "
                    "with installing the update?||Press \"Yes\" to run the update (this program will be "
                    "automatically closed).||Press \"No\" to abort.",
                    "Download Complete", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO) == rt::BUTTON_YES)
      return install(installer, signature);
    // Declining removes both downloaded files and then shows the splash.
    removeProgramFile(installer);
    removeProgramFile(signature);
    return splash(mode);
  }
  // A cancel is always reported, and other failures only in manual mode; neither path shows the
  // splash.
  if (result == 99) {
    rt::message("The download of the program update was cancelled by you and did not complete.||Press OK to continue.",
                "Download Cancelled", rt::Icon::Exclamation, rt::BUTTON_OK);
  } else if (mode == ProgramCheckMode::Manual) {
    failed();
  }
}

void checkForProgramUpdate(ProgramCheckMode mode) {
  // No address for the updates: nothing is asked of the Internet. The checkForProgramUpdate
  // at start-up passes quietly; one asked for says why it cannot run.
  if (rt::clip(GLO::UPDATE_FOLDER.view()).find("://") == std::string::npos) {
    if (mode == ProgramCheckMode::Manual)
      rt::message(std::string(kNoUpdateAddressText), std::string(kUpdateProblemTitle), rt::Icon::Information,
                  rt::BUTTON_OK);
    return splash(mode);
  }
  std::error_code ec;
  // The installer folder is created before the version check; errors are ignored.
  std::filesystem::create_directories(installerFolder(), ec);
  // The old version file is deleted first, so a failed download leaves nothing to read and the
  // check reports a problem.
  removeProgramFile(GLO::VERSIONTEXTFILENAME.clip());
  DOWNLOADPROGUPDATEFILE(rt::clip(GLO::UPDATE_FOLDER.view()) + "/FormsProg/Ver2DL.txt",
                         GLO::VERSIONTEXTFILENAME.clip(), 0);
  // An empty published version covers a missing file, an empty first line and a version
  // offeredVersion rejects. This message appears in automatic mode too, and the splash is skipped.
  const std::string published = publishedVersion(firstLine());
  if (published.empty()) {
    rt::message("There was a problem checking the Internet for the latest version.", kProblemCheckingTitle,
                rt::Icon::Exclamation, rt::BUTTON_OK);
    return;
  }
  const std::string build = kFormsVerno;
  if (!newerVersion(published, build)) {
    if (mode == ProgramCheckMode::Manual)
      rt::message("Currently installed: " + build + " |Latest version: " + published +
                      " ||You already have the latest version.",
                  "You have the latest version", rt::Icon::Information, rt::BUTTON_OK);
    return splash(mode);
  }
  if (rt::message("Currently installed: " + build + "|Latest version: " + published +
                      "||Press OK to download latest version or Cancel to abort.",
                  "A newer version is available", rt::Icon::Information, rt::BUTTON_OK | rt::BUTTON_CANCEL,
                  rt::BUTTON_OK) != rt::BUTTON_OK)
    return splash(mode);
  downloadUpdate(published, mode);
}

}  // namespace

// Skips leading spaces only, not tabs, before handing the rest to offeredVersion.
std::string publishedVersion(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  return offeredVersion(line.substr(i));
}

bool newerVersion(std::string_view published, std::string_view build) {
  // A plain text comparison of the clipped strings: "10.0" sorts below "9.0", so it does not count
  // as newer.
  return rt::clip(published) > rt::clip(build);
}

std::string installerAddress(std::string_view base, std::string_view distributor) {
  // Takes the first four characters in lower case, e.g. "Ab12xyz" gives "ab12_forms.exe". A
  // shorter name, or one with a space or punctuation in its first four characters, gives blank.
  std::string code = rt::lower(rt::cut(distributor, 4));
  if (code.size() != 4) return {};
  for (char c : code)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return {};
  return rt::clip(base) + "/FormsProg/" + code + "_forms.exe";
}

uint8_t DOWNLOADPROGUPDATEFILE(std::string_view url, std::string_view fileName, uint8_t suppressMessages) {
  // The file name is cut to its first 255 characters before clipping.
  return tq::DOWNLOADFILE(rt::clip(url), rt::clip(fileName.substr(0, 255)), suppressMessages);
}

void CHECKFORPROGRAMUPDATES() { checkForProgramUpdate(ProgramCheckMode::Manual); }
void CHECKFORPROGRAMUPDATES_AUTO() { checkForProgramUpdate(ProgramCheckMode::Automatic); }

}  // namespace tq::forms
