#pragma once
// Include lists: one or more file patterns separated by blanks, a
// pattern holding blanks written in double quotes ("/data/My Reports/*.pdf"
// ch*.txt). A pattern is a folder, absolute or relative to the current
// folder, and a file name with the wildcards * and ?; a pattern without a
// folder looks in the current folder. Names are matched without regard to
// the case of ASCII letters; the folder part takes no wildcards.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::zip {

// The patterns of the list; nothing when it is refused (blank, an
// unclosed quote, a wildcard in a folder, a pattern ending in a separator).
std::optional<std::vector<std::string>> splitIncludeSpec(std::string_view spec);

// True when `name` matches the file-name pattern (* any run, ? one character),
// ignoring the case of ASCII letters.
bool matchesPattern(std::string_view name, std::string_view pattern);

// The regular files the list names, as paths, in the order of the
// patterns and by name within one pattern; a file named by two patterns
// comes once. Nothing when the list is refused.
std::optional<std::vector<std::string>> expandIncludeSpec(std::string_view spec);

}  // namespace rt::zip
