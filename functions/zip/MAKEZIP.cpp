/*
 * Shows a modal backup window and zips the files named by a file spec into one archive in a
 * destination folder. The window's controls are bound to local variables, and a by-reference
 * lambda, makeArchive, does the work and records the outcome in returnCode. With noMessages the
 * archive is made once without waiting for input; otherwise an event loop lets the user choose the
 * folder, start the run, then view the archive or folder. Only the interactive path saves the
 * folder back to tessalon.ini.
 */
#include "functions/zip/MAKEZIP.h"

#include <cstdlib>
#include <string>

#include "functions/net/desktop_services.h"
#include "runtime/core/halt.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text_value.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/window.h"
#include "runtime/zip/include_patterns.h"
#include "runtime/zip/zip_writer.h"

namespace tq {

namespace {

using namespace rt::ui;

// Control ids start at 1 and identify controls both in add and in the control field of events.
enum : int {
  CLOSE = 1, SHEET, TAB, SOURCE_PROMPT, SOURCE, FOLDER_PROMPT, FOLDER, CHOOSE_FOLDER, PROGRESS, MEMBER, PERCENT,
  START, VIEW_FOLDER,
};

// The values handed to the zip layer: deflate (the kit's method 2) at level 9,
// and the flag of a password-protected archive.
constexpr int ZCOMPLEVEL = 9;
// This bit in zflag decides whether the password is passed to the zip options.
constexpr int PASSWORD_FLAG = 16;
// The member name shown during the run is cut to this length; a password is cut to
// PASSWORD_LENGTH.
constexpr size_t MEMBER_NAME_LENGTH = 126;
constexpr size_t PASSWORD_LENGTH = 64;


}  // namespace

// Returns $HOME when it is set and not empty, otherwise the root folder.
std::string makeZipDefaultFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? home : "/";
}

// Returns 1 when the archive is written and 0 otherwise, including when the window is closed
// without a run.
uint8_t MAKEZIP(std::string_view fileSpec, std::string_view destinationFileName, std::string_view defaultFolder,
                uint8_t noMessages, std::string_view windowTitle, std::string_view password) {
  // The file spec and the default folder are each limited to their first 255 characters.
  std::string locFileSpec(fileSpec.substr(0, 255));
  std::string destinationFolder = rt::clip(defaultFolder.substr(0, 255));
  // A blank folder falls back to the saved "Copy Data Files" folder in tessalon.ini, or to the
  // home folder when none is saved.
  if (destinationFolder.empty())
    destinationFolder = rt::getIni("Copy Data Files", "Folder", makeZipDefaultFolder(), "tessalon.ini");
  int32_t returnCode = 0;
  long long progress1 = 0;
  std::string memberText, percentText, archiveName;
  bool done = false;

  // The controls below are bound through use() to locFileSpec, destinationFolder, progress1,
  // memberText and percentText, so w.display() shows their current values.
  Window w(std::string(windowTitle), "MAKEZIP");
  w.at({0, 0, 300, 140}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Button, CLOSE, "Close", {244, 120, 50, 14}).flags(CF_CANCEL);
  w.add(Kind::Sheet, SHEET, "", {4, 4, 292, 112});
  w.add(Kind::Tab, TAB, "Backup").parent(SHEET);
  w.add(Kind::Prompt, SOURCE_PROMPT, "Backup Source:", {10, 22, 90, 10}).parent(TAB);
  w.add(Kind::String, SOURCE, "", {10, 32, 280, 10}).parent(TAB).use(locFileSpec);
  w.add(Kind::Prompt, FOLDER_PROMPT, "Backup Destination Folder:", {10, 46, 100, 10}).parent(TAB);
  w.add(Kind::Entry, FOLDER, "", {10, 56, 260, 12}).parent(TAB).use(destinationFolder);
  w.add(Kind::Button, CHOOSE_FOLDER, "...", {274, 56, 16, 12}).parent(TAB).tip("Select Folder");
  w.add(Kind::Progress, PROGRESS, "", {10, 74, 280, 10}).parent(TAB).range(0, 100).use(progress1);
  w.add(Kind::String, MEMBER, "", {10, 88, 240, 10}).parent(TAB).use(memberText);
  w.add(Kind::String, PERCENT, "", {254, 88, 36, 10}).parent(TAB).use(percentText);
  w.add(Kind::Button, START, "Start", {134, 120, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, VIEW_FOLDER, "View Backup Folder", {188, 120, 52, 14});

  auto makeArchive = [&] {
    // The archive path is the clipped folder passed through rt::addSlash, followed by the clipped
    // file name; START later opens this path.
    archiveName = rt::addSlash(rt::clip(destinationFolder)) + rt::clip(destinationFileName);
    std::string spec = locFileSpec.substr(0, 1023);
    std::string pass = rt::clip(password).substr(0, PASSWORD_LENGTH);
    int zflag = pass.empty() ? 0 : PASSWORD_FLAG;
    auto files = rt::zip::expandIncludeSpec(spec);
    // When the spec cannot be expanded, the run is halted with "FileSpec ERROR".
    if (!files) {
      rt::message("FileSpec ERROR");
      rt::halt("FileSpec ERROR");
    }
    memberText = "Preparing files - please wait ....";
    w.display();
    // This notice is shown even when noMessages is set.
    rt::message("There will be a delay whilst the files are prepared.||Click on OK to continue.",
                "About to prepare files", rt::Icon::Information, rt::BUTTON_OK);
    rt::zip::ZipOptions options;
    options.level = ZCOMPLEVEL;
    if (zflag & PASSWORD_FLAG) options.password = pass;
    // The progress callbacks are set only when messages are on, so an unattended run shows no
    // member names or percentages.
    if (!noMessages) {
      options.onMember = [&](const std::string& member) {
        memberText = member.substr(0, MEMBER_NAME_LENGTH);
        w.display();
      };
      options.onPercent = [&](int percent) {
        progress1 = percent;
        percentText = std::to_string(percent) + "%";
        w.display();
      };
    }
    auto result = rt::zip::writeZip(archiveName, *files, options);
    // A negative result code means the archive failed, and returnCode stays 0.
    if (result.code < 0) {
      returnCode = 0;
      if (!noMessages)
        rt::message("There was a problem creating the backup file.|Error Code:" + std::to_string(result.code),
                    "Backup Error", rt::Icon::Exclamation, rt::BUTTON_OK);
      return;
    }
    // On success Start becomes "View Backup Set", and done makes the next Start open the archive
    // instead of zipping again.
    returnCode = 1;
    if (!noMessages) {
      rt::message("Backup Successfully Completed");
      w.enable(START);
      w.setText(START, "View Backup Set");
      w.enable(VIEW_FOLDER);
      w.enable(CLOSE);
      w.hide(MEMBER);
      w.hide(PERCENT);
      done = true;
    }
  };

  // In unattended mode the folder chooser and Start are hidden and the folder is read-only. The
  // archive is made once and the window closed without entering the event loop, so the folder is
  // not written to the ini.
  if (noMessages) {
    w.control(CHOOSE_FOLDER).flags(CF_HIDDEN);
    w.control(START).flags(CF_DEFAULT | CF_HIDDEN);
    w.control(FOLDER).flags(CF_DISABLED);
    w.open();
    makeArchive();
    w.close();
    return static_cast<uint8_t>(returnCode);
  }

  w.open();
  // Only EVENT_ACCEPTED events are handled, and EVENT_NONE ends the loop.
  while (true) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case CHOOSE_FOLDER: {
        FileRequest rq;
        rq.mode = FileRequest::Folder;
        rq.title = "Choose a File";
        rq.folder = rt::clip(destinationFolder);
        rq.filter = "All Files|*.*";
        // The folder changes only when the chooser returns a choice, so cancelling leaves it
        // unchanged.
        if (auto chosen = chooseFile(rq)) destinationFolder = *chosen;
        break;
      }
      case START:
        if (done) {
          desktop::openWithShell(archiveName);
          break;
        }
        // Start, Close and View are disabled during the run so it cannot be restarted or closed
        // part-way; makeArchive enables them again on success.
        w.disable(VIEW_FOLDER);
        w.disable(CLOSE);
        w.disable(START);
        makeArchive();
        w.display();
        break;
      case VIEW_FOLDER:
        desktop::openWithShell(rt::clip(destinationFolder));
        break;
      case CLOSE:
        w.close();
        break;
      default:
        break;
    }
  }
  // Saves the folder, whether typed or chosen, as the default for the next backup.
  rt::putIni("Copy Data Files", "Folder", rt::clip(destinationFolder), "tessalon.ini");
  return static_cast<uint8_t>(returnCode);
}

}  // namespace tq
