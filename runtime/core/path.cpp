/*
 * Path helpers built on std::filesystem and POSIX calls: joining paths, ending a path with a
 * slash, looking up a file in a folder without regard to case, and choosing a temporary folder.
 * chooseTemporaryFolder tries the TEMP switch, then the ENV switch naming an environment variable,
 * then TMPDIR, then a folder for the user under /tmp. Every candidate must pass makePrivateFolder,
 * which accepts only a directory owned by the effective user, with mode 0700, that the process can
 * read, write and enter.
 */
#include "runtime/core/path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "runtime/core/cmdline.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

// Cuts UTF-8 text to at most `count` characters, never inside a character.
std::string_view cutCharacters(std::string_view text, size_t count) {
  // Counts only lead bytes, skipping those of the form 10xxxxxx. For "ab" with count 1, the scan
  // reaches "b" with chars already 1 and returns "a".
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (chars == count) return text.substr(0, i);
      ++chars;
    }
  }
  return text;
}

unsigned char foldPathChar(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

bool samePathName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (foldPathChar(a[i]) != foldPathChar(b[i])) return false;
  return true;
}

// The absolute form of `base` followed by the sub-folder, without a trailing "/".
std::string underBase(std::string_view base, std::string_view sub) {
  std::error_code ec;
  fs::path absolute = fs::absolute(fs::path(std::string(base)), ec);
  std::string folder = ec ? std::string(base) : absolute.lexically_normal().string();
  return addSlash(folder) + std::string(sub);
}

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The chosen folder is returned ending in "/".
TempFolderChoice chosen(const std::string& folder) { return {folder + "/", TempFolderProblem::None}; }

}  // namespace

bool makePrivateFolder(const std::string& folder) {
  ::mkdir(folder.c_str(), 0700);
  struct stat info{};
  // lstat does not follow links, so a symlink at that name fails the directory test.
  if (::lstat(folder.c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
  // A folder with other permission bits is set to 0700. If that fails, the folder is refused.
  if ((info.st_mode & 07777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) return false;
  return ::access(folder.c_str(), R_OK | W_OK | X_OK) == 0;
}

std::string addSlash(std::string_view path) {
  // The path is cut to kPathLength characters before and after the slash is added, and trailing
  // spaces are dropped. An empty path gives "/".
  std::string_view cut = cutCharacters(path, kPathLength);
  while (!cut.empty() && cut.back() == ' ') cut.remove_suffix(1);
  std::string result(cut);
  if (result.empty() || result.back() != '/') result += '/';
  return std::string(cutCharacters(result, kPathLength));
}

std::string joinPath(std::string_view folder, std::string_view name) {
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  std::string result(folder);
  // An empty folder gives the name alone, as a relative path.
  if (!result.empty() && result.back() != '/') result += '/';
  result += name;
  return result;
}

bool isAbsolutePath(std::string_view path) { return !path.empty() && path.front() == '/'; }

std::string currentFolder() {
  std::error_code ec;
  fs::path folder = fs::current_path(ec);
  // An empty string means the current folder could not be read.
  return ec ? std::string() : folder.string();
}

bool setCurrentFolder(std::string_view path) {
  if (path.empty()) return false;
  std::error_code ec;
  fs::current_path(fs::path(std::string(path)), ec);
  return !ec;
}

std::optional<std::string> findFileNoCase(std::string_view folder, std::string_view name) {
  // Only a single name without a folder part is looked up.
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  fs::path dir = folder.empty() ? fs::path(".") : fs::path(std::string(folder));
  std::error_code ec;
  // The exact spelling is tried first, which needs no listing of the folder.
  if (fs::exists(dir / std::string(name), ec)) return std::string(name);
  std::optional<std::string> best;
  // An error while listing ends the search, keeping the best match found so far.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    // Several names may differ only in case; the smallest wins, so the
    // answer does not depend on the order the folder lists them in.
    if (samePathName(entry, name) && (!best || entry < *best)) best = std::move(entry);
  }
  return best;
}

TempFolderChoice chooseTemporaryFolder(std::string_view programSubFolder) {
  std::string tempSwitch = commandValue("TEMP");
  std::string envSwitch = commandValue("ENV");
  // Giving both switches is an error and is not resolved by precedence.
  if (!blank(tempSwitch) && !blank(envSwitch)) return {{}, TempFolderProblem::BothSwitches};

  if (!blank(tempSwitch)) {
    std::string folder = underBase(tempSwitch, programSubFolder);
    if (!makePrivateFolder(folder)) return {{}, TempFolderProblem::TempSwitchFolder};
    return chosen(folder);
  }
  if (!blank(envSwitch)) {
    while (!envSwitch.empty() && envSwitch.back() == ' ') envSwitch.pop_back();
    const char* base = std::getenv(envSwitch.c_str());
    if (!base) return {{}, TempFolderProblem::EnvNotFound};
    std::string folder = underBase(base, programSubFolder);
    if (!makePrivateFolder(folder)) return {{}, TempFolderProblem::EnvFolder};
    return chosen(folder);
  }
  // A TMPDIR whose folder cannot be made private falls through to /tmp without an error.
  if (const char* base = std::getenv("TMPDIR"); base && *base) {
    std::string folder = underBase(base, programSubFolder);
    if (makePrivateFolder(folder)) return chosen(folder);
  }
  // /tmp is shared by every user: each user gets a folder of their own.
  std::string folder = "/tmp/" + std::string(programSubFolder) + "-" + std::to_string(::geteuid());
  if (!makePrivateFolder(folder)) return {{}, TempFolderProblem::NoFolder};
  return chosen(folder);
}

}  // namespace rt
