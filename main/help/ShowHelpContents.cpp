/*
 * Opens the user guide, found beside the program, in the desktop's viewer and tells the user when
 * it cannot. The function is registered by name as the ShowHelpContents procedure, and ShowHelp
 * falls back to it.
 */
#include "main/help/ShowHelpContents.h"

#include <filesystem>

#include "dictionary/services/procedures.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/program_folder.h"
#include "runtime/shell/shell.h"

namespace tq {

// Blank when the program folder is unknown or the guide is missing. A folder with the guide's name
// also counts as missing.
std::string helpGuidePath() {
  std::string folder = rt::programFolder();
  if (folder.empty()) return {};
  std::string path = rt::joinPath(folder, kHelpGuideName);
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

void ShowHelpContents() {
  std::string guide = helpGuidePath();
  if (guide.empty()) {
    rt::message("The help file " + std::string(kHelpGuideName) + " was not found in the program's folder.", "Help",
                rt::Icon::Exclamation);
    return;
  }
  // The guide was found, so a failure here means no viewer could be started.
  if (!rt::shell::execute(guide))
    rt::message("No program could be started to show the help file " + guide + ".", "Help", rt::Icon::Exclamation);
}

namespace {
ProcedureRegistration helpContentsReg("ShowHelpContents", [](const rt::ThreadParameters&) { ShowHelpContents(); });
}  // namespace

}  // namespace tq
