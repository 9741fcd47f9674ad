// The list of an export's files and its check.
#include "exchange/exchange_manifest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <vector>

#include "exchange/folder_entries.h"
#include "exchange/import_folder.h"
#include "runtime/core/crc32.h"
#include "runtime/core/path.h"
#include "runtime/core/work_file.h"

namespace tq::exchange {

namespace {

// The list's first line must equal this text exactly, with nothing after it; readList refuses any
// other first line as not the list of an export.
constexpr const char* kHeading = "tessalon exchange folder 1";
// Only these two sub-folders are walked by writeManifest, one level deep, and only names under
// them are accepted on a listed line.
constexpr const char* kManifestSubFolders[] = {"tslnpdf", "tslnscan"};
// 4 << 20 is 4 MiB. A longer list is refused with the same message as an unreadable one, before
// any of it is read.
constexpr off_t kLargestList = 4 << 20;

// One listed file: its name relative to the exchange folder, with a slash only for a file in one
// of the two sub-folders.
struct Entry {
  std::string name;  // "members.exp", "tslnpdf/report1.pdf"
  unsigned long long size = 0;
  uint32_t crc = 0;
};

// Size and checksum of a plain file (not a link); false when there is none.
bool measure(const std::string& path, unsigned long long& size, uint32_t& crc) {
  // O_NOFOLLOW makes opening a symbolic link fail, so a link is reported as absent. The fstat on
  // the opened descriptor then refuses a folder or device.
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  // Size and checksum restart at zero on every call, and the checksum is run over the file's bytes
  // in 64 KiB reads.
  size = 0;
  crc = 0;
  char buffer[1 << 16];
  while (ok) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A read broken by a signal is retried. Any other failure ends the loop with false.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    // End of file ends the loop with ok still true. For example, a 70000-byte file is read as
    // 65536 and then 4464 bytes, giving size 70000.
    if (n <= 0) break;
    crc = rt::crc32Update(crc, buffer, size_t(n));
    size += (unsigned long long)n;
  }
  ::close(fd);
  return ok;
}

// Names are appended straight to `folder`, so it must end in a slash. lstat keeps links and
// sub-folders out of the result.
std::vector<std::string> plainFiles(const std::string& folder) {
  std::vector<std::string> names;
  for (const std::string& n : folderEntries(folder)) {
    struct stat st {};
    if (::lstat((folder + n).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(n);
  }
  return names;
}

// A listed name: a plain file name, or one inside one of the two sub-folders.
bool listedNameIsPlain(const std::string& name) {
  // The name is split at its first slash. The part before it must equal one of kManifestSubFolders
  // exactly, with case counting.
  auto slash = name.find('/');
  if (slash == std::string::npos) return isPlainName(name);
  const std::string sub = name.substr(0, slash), file = name.substr(slash + 1);
  bool knownSub = false;
  for (const char* s : kManifestSubFolders) knownSub = knownSub || sub == s;
  return knownSub && isPlainName(file);
}

// For example, {"a", "b", "c"} gives "a, b and c", one name gives just that name, and an empty
// list gives "".
std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i) out += i + 1 == names.size() ? " and " : ", ";
    out += names[i];
  }
  return out;
}

bool readList(const std::string& path, std::vector<Entry>& entries, std::string& problem) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  struct stat st {};
  // The descriptor is closed on every refusal path that opened it.
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kLargestList) {
    if (fd >= 0) ::close(fd);
    problem = std::string(kManifestName) + " cannot be read.";
    return false;
  }
  // Reads up to the size fstat reported. If a read fails or the file shrank, the text is cut to
  // the bytes actually read.
  std::string text(size_t(st.st_size), '\0');
  size_t got = 0;
  while (got < text.size()) {
    ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n <= 0) break;
    got += size_t(n);
  }
  ::close(fd);
  text.resize(got);
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kHeading) {
    problem = std::string(kManifestName) + " is not the list of an export.";
    return false;
  }
  for (int number = 2; std::getline(lines, line); ++number) {
    if (line.empty()) continue;
    Entry e;
    unsigned crc = 0;
    int used = 0;
    // The name is assigned inside the condition. %n is not counted in sscanf's result, and `used`
    // stays 0 if the scan stops before it. For "0000abcd 1234 members.exp", crc is 0xabcd, size is
    // 1234, used is 14 and the name is "members.exp".
    if (std::sscanf(line.c_str(), "%8x %llu %n", &crc, &e.size, &used) != 2 || used <= 0 ||
        !listedNameIsPlain(e.name = line.substr(size_t(used)))) {
      problem = std::string(kManifestName) + ", line " + std::to_string(number) + ": not a file of the export.";
      return false;
    }
    e.crc = crc;
    entries.push_back(std::move(e));
  }
  return true;
}

}  // namespace

bool writeManifest(const std::string& folder, std::string& problem) {
  // The list is built whole in memory and only written once every file has been measured.
  const std::string base = rt::addSlash(folder);
  std::string list = std::string(kHeading) + "\n";
  auto add = [&](const std::string& name) {
    unsigned long long size = 0;
    uint32_t crc = 0;
    if (!measure(base + name, size, crc)) {
      problem = "The file " + base + name + " could not be read back.";
      return false;
    }
    char head[32];
    // This is the same "%08x %llu " layout that readList parses back.
    std::snprintf(head, sizeof head, "%08x %llu ", unsigned(crc), size);
    list += head + name + "\n";
    return true;
  };
  // The list itself is excluded, compared by exact name. The first file that cannot be measured
  // stops the whole write.
  for (const std::string& name : plainFiles(base))
    if (name != kManifestName && !add(name)) return false;
  for (const char* sub : kManifestSubFolders)
    for (const std::string& name : plainFiles(base + sub + "/"))
      if (!add(std::string(sub) + "/" + name)) return false;
  std::string why;
  // The whole list goes to disk in one replaceFileWith call with mode 0600, and `why` supplies the
  // reason shown on failure.
  if (!rt::replaceFileWith(base + kManifestName, list, 0600, &why)) {
    problem = "The file " + base + kManifestName + " could not be written (" + why + ").";
    return false;
  }
  return true;
}

bool checkManifest(const std::string& folder, std::string& problem) {
  const std::string base = rt::addSlash(folder);
  // The list is looked up ignoring case. A folder without one passes unchecked.
  auto found = rt::findFileNoCase(base, kManifestName);
  if (!found) return true;
  std::vector<Entry> entries;
  if (!readList(base + *found, entries, problem)) return false;
  std::vector<std::string> missing, changed;
  for (const Entry& e : entries) {
    unsigned long long size = 0;
    uint32_t crc = 0;
    std::string path = base + e.name;
    // Top-level names are matched ignoring case. Sub-folder names are used exactly as listed.
    if (e.name.find('/') == std::string::npos)
      if (auto f = rt::findFileNoCase(base, e.name)) path = base + *f;
    // A file that is absent, a link, not a plain file or unreadable counts as missing. A file
    // whose size or checksum differs counts as changed.
    if (!measure(path, size, crc)) missing.push_back(e.name);
    else if (size != e.size || crc != e.crc) changed.push_back(e.name);
  }
  if (missing.empty() && changed.empty()) return true;
  problem = "The exchange folder is not complete:";
  // With "a.exp" missing and "b.exp" and "c.exp" changed, the text reads "... a.exp is missing;
  // b.exp and c.exp are not as the export wrote them."
  if (!missing.empty()) problem += " " + joined(missing) + (missing.size() == 1 ? " is" : " are") + " missing";
  if (!missing.empty() && !changed.empty()) problem += ";";
  if (!changed.empty())
    problem += " " + joined(changed) + (changed.size() == 1 ? " is" : " are") + " not as the export wrote " +
               (changed.size() == 1 ? "it" : "them");
  problem += ".||Export the company again, or copy the whole folder.";
  return false;
}

}  // namespace tq::exchange
