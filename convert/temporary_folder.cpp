/*
 * Picks the temporary folder for the run. If the TEMP or ENV switches cause a problem, it reports
 * that problem and stops there. Otherwise it records the folder in GLO::TEMPFOLDER, empties the
 * folder and its working subfolders, and makes sure the efile, annualreturn and ServiceMsg
 * subfolders exist. EmptyFolder does the emptying for each folder in turn.
 */
#include "convert/temporary_folder.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"

namespace tq::convert {

namespace fs = std::filesystem;

void EmptyFolder(const std::string& folder) {
  std::error_code ec;
  // Only regular files directly inside the folder are removed, not symbolic links or subfolders. A
  // folder that can't be opened, or an iterator error, ends the loop, and a file that can't be
  // removed is skipped.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code one;
    if (it->is_regular_file(one) && !it->is_symlink(one)) fs::remove(it->path(), one);
  }
}

bool settleTemporaryFolder() {
  rt::TempFolderChoice temp = rt::chooseTemporaryFolder("tslntmp");
  const char* const kSwitches =
      "|  TEMP=<full path of valid temporary folder>|or|  ENV=<name of environment variable containing full path "
      "of valid temporary folder>";
  // Each problem shows its own message and returns false, so nothing is emptied or created.
  switch (temp.problem) {
    case rt::TempFolderProblem::None: break;
    case rt::TempFolderProblem::BothSwitches:
      rt::message(std::string("Please re-run the program with just ONE of the following command line switches:") +
                      kSwitches,
                  "Invalid command line switches", rt::Icon::Hand);
      return false;
    case rt::TempFolderProblem::TempSwitchFolder:
      rt::message("The TEMP folder specified on the command line could not be accessed.", "Invalid command line switch",
                  rt::Icon::Hand);
      return false;
    case rt::TempFolderProblem::EnvNotFound:
      rt::message("The ENVIRONMENT variable specified on the command line was not found.",
                  "Invalid command line switch", rt::Icon::Hand);
      return false;
    case rt::TempFolderProblem::EnvFolder:
      rt::message("The folder referred to by the ENVIRONMENT variable specified on the command line could not be "
                  "accessed.",
                  "Invalid command line switch", rt::Icon::Hand);
      return false;
    case rt::TempFolderProblem::NoFolder:
      rt::message(std::string("No temporary folder was specified, and the environment variable TMPDIR does not name "
                              "a usable folder,|so the program tried to create a temporary folder under /tmp, but "
                              "failed.||Please re-run the program with one of the following command line "
                              "switches:") +
                      kSwitches,
                  "Error creating temporary folder", rt::Icon::Hand);
      return false;
  }
  GLO::TEMPFOLDER = temp.folder;
  // The empty name stands for the folder itself.
  for (const char* sub : {"", "annualreturn", "efile", "ecorp", "Reports", "efimport/docs", "efimport"})
    EmptyFolder(rt::joinPath(temp.folder, sub));
  std::error_code ec;
  // Failures to create these folders are ignored, and the function still returns true.
  for (const char* sub : {"efile", "annualreturn", "ServiceMsg"}) fs::create_directories(rt::joinPath(temp.folder, sub), ec);
  return true;
}

}  // namespace tq::convert
