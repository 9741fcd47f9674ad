/*
 * Starts the helper programs from one folder and turns a start that fails into a message for the
 * user. startSideProgram finds the folder and lets rt::shell::runWatched run the file, watching it
 * for kSettleMilliseconds. The status that comes back goes to sideProgramProblem: an empty answer
 * means the program took over; otherwise the text is shown in a titled message and false is
 * returned.
 */
#include "main/common/side_program.h"

#include <cerrno>
#include <cstring>

#include "dictionary/globals/glo.h"
#include "runtime/core/message.h"
#include "runtime/core/program_folder.h"
#include "runtime/shell/shell.h"

namespace tq {

namespace {

// How long a started program is watched for a failure at once, in milliseconds.
constexpr int kSettleMilliseconds = 1500;

}  // namespace

std::string sideProgramFolder() {
  std::string folder = GLO::PROGPATH.clip();
  if (folder.empty()) folder = rt::programFolder();
  // The trailing slash lets a file name be appended; an empty folder stays empty, so the file is
  // then named alone.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string sideProgramProblem(std::string_view lead, std::string_view file, std::string_view folder, int status) {
  // Both a clean exit and a program still running count as having taken over.
  if (status == 0 || status == rt::shell::kStillRunning) return {};
  std::string head = std::string(lead) + ": ";
  std::string program = "the program \"" + std::string(file) + "\"";
  // A negative status is a negated errno, with ENOENT meaning the file is missing; a positive
  // status is the exit code. Example: 3 gives "stopped at once (code 3)".
  if (status == -ENOENT) return head + program + " is not in the program folder " + std::string(folder) + ".";
  if (status < 0) return head + program + " could not be started (" + std::strerror(-status) + ").";
  return head + program + " stopped at once (code " + std::to_string(status) + ") without doing anything.";
}

bool startSideProgram(std::string_view title, std::string_view lead, std::string_view file,
                      const std::vector<std::string>& arguments) {
  const std::string folder = sideProgramFolder();
  int status = rt::shell::runWatched(folder + std::string(file), arguments, kSettleMilliseconds);
  std::string problem = sideProgramProblem(lead, file, folder, status);
  if (problem.empty()) return true;
  rt::message(problem, std::string(title), rt::Icon::Exclamation);
  return false;
}

}  // namespace tq
