/*
 * Reads and edits INI files as a list of lines kept in memory, so comments, blank lines, the byte
 * order mark and the line-end style survive a change. A read loads the whole file, finds the range
 * of a section and then an entry line in it, and compares names with ASCII letters folded. Every
 * write goes through changeIni. It resolves the name to a folder and a file, takes a per-file
 * mutex and then a folder flock, and reloads the text. A change callback then edits the lines and
 * reports whether anything changed, and the result is written as a new file renamed over the old
 * one. Reads take no lock.
 */
#include "runtime/core/ini.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>

#include "runtime/core/path.h"
#include "runtime/core/work_file.h"
#include "runtime/core/settings_folder.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

// ---- Text of an INI file ---------------------------------------------------

struct IniText {
  // Lines are stored without their line ends. An empty file has no lines.
  std::vector<std::string> lines;
  // Both flags are remembered only so that render writes the file back in the form it was read.
  bool byteOrderMark = false;
  bool crlf = false;
};

// Trims only spaces and tabs. A line of nothing but blanks gives an empty view.
std::string_view trim(std::string_view s) {
  size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// Folds only A to Z, so the bytes of non-ASCII UTF-8 characters compare exactly.
unsigned char foldIniChar(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

bool sameIniName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (foldIniChar(a[i]) != foldIniChar(b[i])) return false;
  return true;
}

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(foldIniChar(c));
  return out;
}

// A "[name]" line; the name is trimmed.
bool isSectionLine(std::string_view line, std::string_view* name = nullptr) {
  std::string_view t = trim(line);
  if (t.empty() || t.front() != '[') return false;
  if (name) {
    // When there is no "]", the rest of the line is the name. For "[ Main ] x", close is 7,
    // substr(1, 6) is " Main ", and trimming gives "Main".
    size_t close = t.find(']');
    *name = trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
  }
  return true;
}

// A "key=value" line; key and value are trimmed, one pair of quotes dropped.
bool isEntryLine(std::string_view line, std::string_view* key, std::string_view* value = nullptr) {
  std::string_view t = trim(line);
  // Comment and header lines are never entries, even when they contain "=".
  if (t.empty() || t.front() == ';' || t.front() == '[') return false;
  size_t eq = t.find('=');
  if (eq == std::string_view::npos) return false;
  *key = trim(t.substr(0, eq));
  // A line such as "=x" has an empty key and is not an entry.
  if (key->empty()) return false;
  if (value) {
    std::string_view v = trim(t.substr(eq + 1));
    // Quotes are dropped only as a matching pair at both ends: 'a' gives a, but "a' is kept whole.
    // A lone quote character is kept.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
      v = v.substr(1, v.size() - 2);
    *value = v;
  }
  return true;
}

// The lines of one section: its header and the lines up to the next header.
struct SectionRange {
  // header is the index of the "[name]" line.
  size_t header;
  // end is one past the section's last line: the next header of any name, or the line count.
  size_t end;
};

// Returns the first matching header, so of two sections with one name, the first is the one read
// and changed.
std::optional<SectionRange> findSection(const IniText& text, std::string_view name, size_t from = 0) {
  for (size_t i = from; i < text.lines.size(); ++i) {
    std::string_view found;
    if (!isSectionLine(text.lines[i], &found) || !sameIniName(found, name)) continue;
    size_t end = i + 1;
    while (end < text.lines.size() && !isSectionLine(text.lines[end])) ++end;
    return SectionRange{i, end};
  }
  return std::nullopt;
}

// Looks only between the header and the end, and the first match wins.
std::optional<size_t> findEntry(const IniText& text, SectionRange range, std::string_view entry) {
  for (size_t i = range.header + 1; i < range.end; ++i) {
    std::string_view key;
    if (isEntryLine(text.lines[i], &key) && sameIniName(key, entry)) return i;
  }
  return std::nullopt;
}

IniText parse(const std::string& content) {
  IniText text;
  std::string_view rest = content;
  // The UTF-8 byte order mark is removed before parsing and recorded for render.
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") {
    text.byteOrderMark = true;
    rest.remove_prefix(3);
  }
  size_t firstBreak = rest.find('\n');
  // The line-end style is judged from the first line only. A file with no line break counts as LF.
  text.crlf = firstBreak != std::string_view::npos && firstBreak > 0 && rest[firstBreak - 1] == '\r';
  while (!rest.empty()) {
    size_t eol = rest.find('\n');
    std::string_view line = rest.substr(0, eol);
    // One CR is stripped from each line, so files with mixed line ends load. render writes them
    // all in a single style.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    text.lines.emplace_back(line);
    // A last line without a newline is still kept. A final newline adds no empty line: "a\nb\n"
    // and "a\nb" both give the lines a and b.
    if (eol == std::string_view::npos) break;
    rest.remove_prefix(eol + 1);
  }
  return text;
}

std::string render(const IniText& text) {
  std::string out;
  if (text.byteOrderMark) out = "\xEF\xBB\xBF";
  for (const auto& line : text.lines) {
    out += line;
    // Every line gets a line end, so a file read without a final newline gains one when written.
    out += text.crlf ? "\r\n" : "\n";
  }
  return out;
}

// A missing or unreadable file reads as empty.
IniText load(const std::string& path) {
  // Binary mode keeps the CR bytes for parse to see.
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream content;
  content << in.rdbuf();
  return parse(content.str());
}

// ---- Writing a whole file at once ------------------------------------------

// Writes a new file beside `path` (a work file of a random name) and renames
// it over `path`, keeping the old file's permissions.
bool replaceFile(const std::string& path, const std::string& data) {
  struct stat old{};
  bool existed = ::stat(path.c_str(), &old) == 0;
  // An existing file's permission bits, masked to 07777, are passed on. A new file is asked for
  // 0666.
  WorkFile work(path, existed ? unsigned(old.st_mode & 07777) : 0666u, !existed);
  // commit runs only after a successful write. A failure in either step makes the change return
  // false.
  return work.write(data) && work.commit();
}

// ---- Locks -----------------------------------------------------------------

// One lock per file within the process, keyed by folder and lower-case name
// so that two spellings of one file share it.
std::mutex& fileLock(const std::string& folder, const std::string& name) {
  // Entries are never erased, so the reference handed out stays valid for the life of the process.
  static std::mutex registryMutex;
  static std::map<std::string, std::unique_ptr<std::mutex>> locks;
  std::lock_guard<std::mutex> guard(registryMutex);
  // The key folds the name's case: "Cfg.INI" and "cfg.ini" in one folder share one mutex.
  auto& slot = locks[folder + "/" + lowerAscii(name)];
  if (!slot) slot = std::make_unique<std::mutex>();
  return *slot;
}

// Excludes writers of other processes while held: an advisory lock on the
// folder. Where the system offers none, only the process lock applies.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder) {
    // An empty folder means the current folder. If the open fails, fd_ stays negative and no
    // folder lock is taken.
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0) {
      // Retries when a signal interrupts the wait. Any other failure leaves the folder unlocked.
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

// Where a file name points: its folder and the name as found there.
struct Location {
  std::string folder;
  std::string name;
  std::string path() const { return joinPath(folder, name); }
};

// A name without "/" goes to the settings folder. Any other name is made absolute and normalised:
// "conf/app.ini" run from /home/u gives the folder /home/u/conf and the name app.ini. An existing
// file whose spelling differs only in case then replaces the name.
Location locate(std::string_view file) {
  Location where;
  fs::path given{std::string(file)};
  if (file.find('/') == std::string_view::npos) {
    where.folder = settingsFolder();
  } else {
    std::error_code ec;
    fs::path absolute = fs::absolute(given, ec);
    where.folder = (ec ? given : absolute).lexically_normal().parent_path().string();
  }
  where.name = given.filename().string();
  if (auto real = findFileNoCase(where.folder, where.name)) where.name = *real;
  return where;
}

// Runs a change of the file's text under its locks and writes the result
// when the change says so.
template <typename Change>
bool changeIni(std::string_view file, Change change) {
  // An empty name, or one ending in "/", names no file, so nothing is done.
  if (file.empty() || file.back() == '/') return false;
  Location where = locate(file);
  // The process mutex is taken first, then the folder lock. Both are held through the whole load,
  // change and write, and they are released in reverse order on return.
  std::lock_guard<std::mutex> processLock(fileLock(where.folder, where.name));
  FolderLock folderLock(where.folder);
  where = locate(file);  // another process may have created it meanwhile
  std::string path = where.path();
  std::error_code ec;
  // A symlink is followed to its target, so the rename replaces the target and leaves the link in
  // place.
  if (fs::is_symlink(path, ec)) {
    fs::path real = fs::canonical(path, ec);
    if (!ec) path = real.string();
  }
  IniText text = load(path);
  // load reads a missing file as empty, so existence is checked on its own. The delete operations
  // use it to avoid creating a file.
  bool exists = fs::exists(path, ec);
  // A change that edits nothing writes nothing and still counts as success.
  if (!change(text, exists)) return true;  // nothing to write
  return replaceFile(path, render(text));
}

bool storableName(std::string_view name, std::string_view forbidden) {
  // Blank names are refused. The forbidden characters are searched for in the untrimmed name.
  return !trim(name).empty() && name.find_first_of(forbidden) == std::string_view::npos;
}

std::string oneLine(std::string_view value) {
  std::string out(value);
  // CR and LF become blanks, so "a\r\nb" is stored as "a  b" on one line.
  for (auto& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

}  // namespace

std::string iniPath(std::string_view file) { return locate(file).path(); }

// The value of the entry; nothing when the file, section or entry is missing.
static std::optional<std::string> readEntry(std::string_view section, std::string_view entry, std::string_view file) {
  // No lock is taken: a whole file is always renamed into place, so the read sees either the old
  // file or the new one.
  IniText text = load(iniPath(file));
  auto range = findSection(text, trim(section));
  if (!range) return std::nullopt;
  auto line = findEntry(text, *range, trim(entry));
  if (!line) return std::nullopt;
  std::string_view key, value;
  // The entry line is parsed again, this time to get its value, which is already trimmed and
  // unquoted.
  isEntryLine(text.lines[*line], &key, &value);
  return std::string(value);
}

std::string getIni(std::string_view section, std::string_view entry, std::string_view defaultValue,
                   std::string_view file) {
  if (auto value = readEntry(section, entry, file)) return *value;
  while (!defaultValue.empty() && defaultValue.back() == ' ') defaultValue.remove_suffix(1);
  return std::string(defaultValue);
}

long long getIniNumber(std::string_view section, std::string_view entry, long long defaultValue,
                       std::string_view file) {
  auto value = readEntry(section, entry, file);
  if (!value) return defaultValue;
  // A leading sign and then digits are read until the first non-digit: "  -42abc" gives -42, and
  // "abc" or a lone "-" gives 0.
  std::string_view v = trim(*value);
  bool negative = false;
  if (!v.empty() && (v.front() == '-' || v.front() == '+')) {
    negative = v.front() == '-';
    v.remove_prefix(1);
  }
  long long number = 0;
  for (char c : v) {
    if (c < '0' || c > '9') break;
    int digit = c - '0';
    // Stops before the value overflows and clamps it: "9999999999999999999" gives LLONG_MAX.
    // "-9223372036854775808" also stops at its last digit and gives LLONG_MIN.
    if (number > (LLONG_MAX - digit) / 10) return negative ? LLONG_MIN : LLONG_MAX;
    number = number * 10 + digit;
  }
  return negative ? -number : number;
}

bool putIni(std::string_view section, std::string_view entry, std::string_view value,
            std::string_view file) {
  // A section name with "]", an entry name with "=", or a line break in either would read back
  // differently, so such names are refused.
  if (!storableName(section, "]\r\n") || !storableName(entry, "=\r\n")) return false;
  section = trim(section);
  entry = trim(entry);
  // An entry starting with ";" or "[" would read back as a comment or a header.
  if (entry.front() == ';' || entry.front() == '[') return false;
  std::string text = oneLine(value);
  // The callback runs before changeIni returns, so capturing locals by reference holds.
  return changeIni(file, [&](IniText& ini, bool) {
    std::string line = std::string(entry) + "=" + text;
    auto range = findSection(ini, section);
    if (!range) {
      // A missing section is appended at the end of the file, followed by the entry.
      ini.lines.push_back("[" + std::string(section) + "]");
      ini.lines.push_back(std::move(line));
      return true;
    }
    if (auto at = findEntry(ini, *range, entry)) {
      std::string_view key;
      isEntryLine(ini.lines[*at], &key);
      line = std::string(key) + "=" + text;  // keeps the spelling already there
      // An identical line leaves the file untouched.
      if (ini.lines[*at] == line) return false;
      ini.lines[*at] = std::move(line);
      return true;
    }
    // After the last non-blank line of the section, before any blank lines
    // that separate it from the next one.
    size_t after = range->header;
    // With the header at 3, "a=1" at 4, a blank at 5 and the next header at 6, after is 4. The
    // entry goes in at 5, and the blank line stays before the next section.
    for (size_t i = range->header + 1; i < range->end; ++i)
      if (!trim(ini.lines[i]).empty()) after = i;
    ini.lines.insert(ini.lines.begin() + static_cast<std::ptrdiff_t>(after + 1), std::move(line));
    return true;
  });
}

bool putIni(std::string_view section, std::string_view entry, long long value, std::string_view file) {
  // The number goes through the text overload in decimal, with the same name checks.
  return putIni(section, entry, std::string_view(std::to_string(value)), file);
}

bool deleteIniEntry(std::string_view section, std::string_view entry, std::string_view file) {
  section = trim(section);
  entry = trim(entry);
  return changeIni(file, [&](IniText& ini, bool exists) {
    // A missing file is left missing.
    if (!exists) return false;
    auto range = findSection(ini, section);
    if (!range) return false;
    bool changed = false;
    // Removes every copy within the first matching section. end shrinks with each removal so the
    // search stays inside the section.
    while (auto at = findEntry(ini, *range, entry)) {
      ini.lines.erase(ini.lines.begin() + static_cast<std::ptrdiff_t>(*at));
      --range->end;
      changed = true;
    }
    return changed;
  });
}

bool deleteIniSection(std::string_view section, std::string_view file) {
  section = trim(section);
  return changeIni(file, [&](IniText& ini, bool exists) {
    if (!exists) return false;
    bool changed = false;
    // Each pass removes the first matching section with all its lines, blank lines included, until
    // none remains.
    while (auto range = findSection(ini, section)) {
      ini.lines.erase(ini.lines.begin() + static_cast<std::ptrdiff_t>(range->header),
                      ini.lines.begin() + static_cast<std::ptrdiff_t>(range->end));
      changed = true;
    }
    return changed;
  });
}

std::vector<std::string> iniSections(std::string_view file) {
  IniText text = load(iniPath(file));
  std::vector<std::string> names;
  for (const auto& line : text.lines) {
    std::string_view name;
    if (!isSectionLine(line, &name)) continue;
    bool seen = false;
    // Duplicate names are skipped without regard to case, and the first spelling seen is kept.
    for (const auto& known : names) seen = seen || sameIniName(known, name);
    if (!seen) names.emplace_back(name);
  }
  return names;
}

std::vector<std::string> iniEntries(std::string_view section, std::string_view file) {
  IniText text = load(iniPath(file));
  std::vector<std::string> names;
  // Only the first section of that name is listed.
  auto range = findSection(text, trim(section));
  if (!range) return names;
  for (size_t i = range->header + 1; i < range->end; ++i) {
    std::string_view key;
    if (!isEntryLine(text.lines[i], &key)) continue;
    bool seen = false;
    for (const auto& known : names) seen = seen || sameIniName(known, key);
    if (!seen) names.emplace_back(key);
  }
  return names;
}

}  // namespace rt
