// Numbering of the change files from a listing of the SyncOut folder.
#include "main/sync_out/next_sync_out_file_name.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "dictionary/globals/glo.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

// A numbered name is ten digits, '_', a three-character kind and ".csv", 18 characters in all.
constexpr size_t kNameLength = 18;
constexpr size_t kDigits = 10;

// Only the length, the underscore and the ten leading digits are checked, so every kind counts
// towards the one shared sequence.
bool isNumberedName(const std::string& name) {
  if (name.size() != kNameLength || name[kDigits] != '_') return false;
  for (size_t i = 0; i < kDigits; ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

bool hasCsvExtension(const std::string& name) {
  return name.size() >= 4 && rt::equalNoCase(name.substr(name.size() - 4), ".csv");
}

}  // namespace

std::string syncOutFolder() {
  std::string data = GLO::DATAPATH.clip();
  if (data.empty()) data = rt::currentFolder();
  // An existing folder that matches "SyncOut" in any letter case is used with its own spelling.
  auto found = rt::findFileNoCase(data, "SyncOut");
  return rt::joinPath(data, found ? *found : "SyncOut");
}

std::string NextSyncOutFileName(std::string_view kind) {
  const std::string folder = syncOutFolder();
  std::string highest;
  std::error_code ec;
  // A folder that cannot be listed ends the loop quietly and counts as empty.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec)) continue;
    std::string name = it->path().filename().string();
    if (!hasCsvExtension(name) || !isNumberedName(rt::clip(name))) continue;
    // Plain text comparison orders the names by number, because every accepted name starts with
    // exactly ten digits.
    if (name > highest) highest = name;
  }
  // For example, "0000000041_PER.csv" gives 41, so the next file is numbered 42, padded by %010llu
  // to 0000000042.
  unsigned long long next = highest.empty() ? 1 : std::stoull(highest.substr(0, kDigits)) + 1;
  char number[32];
  std::snprintf(number, sizeof number, "%010llu", next);
  return rt::joinPath(folder, std::string(number) + "_" + std::string(kind) + ".csv");
}

}  // namespace tq
