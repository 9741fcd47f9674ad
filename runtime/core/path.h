#pragma once
// Paths: the trailing separator rule, joining, the current folder, file names
// matched without regard to case, and the program's private temporary folder.
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The longest path the path helpers build, in characters.
constexpr size_t kPathLength = 255;

// The path without trailing blanks and with "/" appended unless it already
// ends in one; cut to 255 characters before and after, so a 255-character
// path without a trailing "/" comes back unchanged. "" gives "/".
std::string addSlash(std::string_view path);

// `folder` and `name` joined by one "/". The name is always taken inside the
// folder: leading separators of `name` are dropped. An empty folder gives the
// name alone.
std::string joinPath(std::string_view folder, std::string_view name);

// True for a path that names its folder from the root ("/..."); stands in for
// the drive-letter test.
bool isAbsolutePath(std::string_view path);

// The current folder, absolute, without a trailing "/" (blank on failure).
std::string currentFolder();
// Makes `path` the current folder; false when that is not possible.
bool setCurrentFolder(std::string_view path);

// The real name of the entry of `folder` whose name equals `name` ignoring
// the case of ASCII letters; the exact name wins when it exists. Nothing when
// no entry matches or the folder cannot be read.
std::optional<std::string> findFileNoCase(std::string_view folder, std::string_view name);

// Why no temporary folder could be chosen.
enum class TempFolderProblem {
  None,
  BothSwitches,       // "TEMP=" and "ENV=" were both given
  TempSwitchFolder,   // the folder under "TEMP=" could not be made or used
  EnvNotFound,        // the variable named by "ENV=" is not set
  EnvFolder,          // the folder under that variable could not be made or used
  NoFolder,           // no switch, and no folder under TMPDIR or /tmp could be made
};

struct TempFolderChoice {
  std::string folder;  // absolute, ending in "/"; blank when there is a problem
  TempFolderProblem problem = TempFolderProblem::None;
};

// Chooses and creates the program's temporary folder: the base folder is the
// "TEMP=" value of the command line, else the folder in the environment
// variable that "ENV=" names, else $TMPDIR, else /tmp; in it the sub-folder
// `programSubFolder` (such as "tslntmp"; under the shared /tmp the user number
// is appended, "tslntmp-1000"). Only the sub-folder is created. It must end up
// a real folder (no link) of this user, with mode 0700. A $TMPDIR whose
// sub-folder cannot be made is passed over for /tmp.
TempFolderChoice chooseTemporaryFolder(std::string_view programSubFolder);

// Makes one folder level private to the user (mode 0700) when it is missing;
// true when what is there now is a folder of this user, not a link, at 0700.
bool makePrivateFolder(const std::string& folder);

}  // namespace rt
