/*
 * Splits an include list into patterns, checks each one, and expands them into the files they
 * name. splitIncludeSpec flips a quoted state at each double quote and breaks only on blanks and
 * tabs outside quotes. matchesPattern is a wildcard matcher that backtracks to the last star.
 * expandIncludeSpec runs the split first, lists each pattern's folder, keeps the regular files
 * whose names match, sorts them per pattern and drops any file already taken.
 */
#include "runtime/zip/include_patterns.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

namespace rt::zip {

namespace fs = std::filesystem;

std::optional<std::vector<std::string>> splitIncludeSpec(std::string_view spec) {
  std::vector<std::string> out;
  std::string cur;
  bool quoted = false;
  for (char c : spec) {
    if (c == '"') {
      quoted = !quoted;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (quoted) return std::nullopt;
  if (!cur.empty()) out.push_back(cur);
  if (out.empty()) return std::nullopt;
  for (auto& p : out) {
    auto slash = p.find_last_of('/');
    // A final slash leaves no file name. A wildcard before the last slash would sit in the folder
    // part.
    if (slash == p.size() - 1) return std::nullopt;
    if (slash != std::string::npos && p.substr(0, slash).find_first_of("*?") != std::string::npos)
      return std::nullopt;
  }
  return out;
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
  auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    // When a '?' or an equal letter (case folded) matches, both positions advance. On a '*', the
    // star's place and the name position are recorded so the matcher can come back to them.
    if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      // On a mismatch after a star, the star takes one more name character and matching resumes
      // just after it. For "a*c" against "abc", 'c' fails against 'b', so n becomes 2 and 'c' then
      // matches.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::optional<std::vector<std::string>> expandIncludeSpec(std::string_view spec) {
  auto patterns = splitIncludeSpec(spec);
  if (!patterns) return std::nullopt;
  std::vector<std::string> files;
  std::set<fs::path> seen;
  for (auto& pattern : *patterns) {
    auto slash = pattern.find_last_of('/');
    // The folder keeps its trailing slash. A pattern with no slash lists the current folder.
    fs::path folder = slash == std::string::npos ? fs::current_path() : fs::path(pattern.substr(0, slash + 1));
    std::string name = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    std::vector<fs::path> found;
    std::error_code ec;
    // A folder that cannot be listed just gives no files for this pattern. It does not refuse the
    // list.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code ec2;
      if (!it->is_regular_file(ec2)) continue;
      if (matchesPattern(it->path().filename().string(), name)) found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    for (auto& f : found) {
      std::error_code ec3;
      fs::path real = fs::weakly_canonical(f, ec3);
      // Duplicates are keyed by canonical path, so "./a.txt" and "a.txt" count once. When
      // canonicalisation fails, the raw path is the key.
      if (seen.insert(ec3 ? f : real).second) files.push_back(f.string());
    }
  }
  return files;
}

}  // namespace rt::zip
