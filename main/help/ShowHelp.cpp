/*
 * Maps a window's help topic to a page in the help folder beside the program and opens it through
 * the desktop shell. Any topic without such a page falls back to the guide opened by
 * ShowHelpContents. The function is also registered as the ShowHelp procedure, which takes its
 * topic from the first parameter.
 */
#include "main/help/ShowHelp.h"

#include <filesystem>
#include <optional>

#include "dictionary/services/procedures.h"
#include "main/help/ShowHelpContents.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/program_folder.h"
#include "runtime/core/text_value.h"
#include "runtime/shell/shell.h"

namespace tq {

namespace {

// A topic names one page: no folder, no way out of the help folder.
bool plainPageName(std::string_view topic) {
  // For example, "Persons.htm" passes, while "..", "." and "sub/Persons.htm" are refused.
  return !topic.empty() && topic != "." && topic != ".." && topic.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

// The page is matched in any letter case, and it must be a regular file. A folder that happens to
// carry the topic's name yields blank, just as a missing program folder does.
std::string helpTopicPath(std::string_view topic) {
  const std::string name = rt::clip(topic);
  std::string folder = rt::programFolder();
  if (folder.empty() || !plainPageName(name)) return {};
  folder = rt::joinPath(folder, kHelpTopicsFolder);
  const std::optional<std::string> found = rt::findFileNoCase(folder, name);
  if (!found) return {};
  std::string path = rt::joinPath(folder, *found);
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

void ShowHelp(std::string_view topic) {
  const std::string page = helpTopicPath(topic);
  // A blank path covers both a bad topic name and a missing page.
  if (page.empty()) return ShowHelpContents();
  if (!rt::shell::execute(page))
    rt::message("No program could be started to show the help file " + page + ".", "Help", rt::Icon::Exclamation);
}

namespace {
ProcedureRegistration showHelpReg(proc::ShowHelp, [](const rt::ThreadParameters& p) { ShowHelp(p.p1); });
}  // namespace

}  // namespace tq
