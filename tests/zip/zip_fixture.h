#pragma once
// A scratch folder (also the settings folder) for the zip tests, a way to run
// the 7-Zip command on an archive, and a hand-made archive with chosen member
// names (stored, no compression) for the extraction checks.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/core/crc32.h"

namespace testzip {

class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tq-zip-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    if (const char* old = std::getenv("TESSALON_SETTINGS")) saved_ = old;
    ::setenv("TESSALON_SETTINGS", folder_.c_str(), 1);
  }
  ~Scratch() {
    if (saved_) ::setenv("TESSALON_SETTINGS", saved_->c_str(), 1);
    else ::unsetenv("TESSALON_SETTINGS");
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  std::optional<std::string> saved_;
};

inline void writeFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs a command; its exit status and what it wrote to the standard output.
inline std::pair<int, std::string> run(const std::string& command) {
  std::string out;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// A member of a hand-made archive; `declared` is the size its headers give
// (blank: its true size), written in the 64-bit extra field when it needs one.
struct RawMember {
  std::string name, data;
  std::optional<uint64_t> declared;
};

// A stored zip archive of members, written byte by byte.
inline void writeRawZip(const std::string& path, const std::vector<RawMember>& members) {
  std::string out, central;
  auto u16 = [](std::string& s, uint16_t v) { s += char(v & 0xff); s += char(v >> 8); };
  auto u32 = [&](std::string& s, uint32_t v) { u16(s, uint16_t(v & 0xffff)); u16(s, uint16_t(v >> 16)); };
  auto u64 = [&](std::string& s, uint64_t v) { u32(s, uint32_t(v)); u32(s, uint32_t(v >> 32)); };
  for (auto& m : members) {
    const uint32_t offset = uint32_t(out.size()), crc = rt::crc32(m.data), size = uint32_t(m.data.size());
    const uint64_t declared = m.declared.value_or(m.data.size());
    const bool wide = declared >= 0xFFFFFFFFu;
    std::string extra;
    if (wide) {
      u16(extra, 1); u16(extra, 16); u64(extra, declared); u64(extra, size);
    }
    const uint32_t sizeField = wide ? 0xFFFFFFFFu : uint32_t(declared), compField = wide ? 0xFFFFFFFFu : size;
    u32(out, 0x04034b50); u16(out, wide ? 45 : 20); u16(out, 0); u16(out, 0); u16(out, 0); u16(out, 0x21);
    u32(out, crc); u32(out, compField); u32(out, sizeField); u16(out, uint16_t(m.name.size()));
    u16(out, uint16_t(extra.size()));
    out += m.name + extra + m.data;
    u32(central, 0x02014b50); u16(central, wide ? 45 : 20); u16(central, wide ? 45 : 20); u16(central, 0);
    u16(central, 0); u16(central, 0); u16(central, 0x21); u32(central, crc); u32(central, compField);
    u32(central, sizeField); u16(central, uint16_t(m.name.size())); u16(central, uint16_t(extra.size()));
    u16(central, 0); u16(central, 0); u16(central, 0); u32(central, 0); u32(central, offset);
    central += m.name + extra;
  }
  uint32_t at = uint32_t(out.size());
  out += central;
  u32(out, 0x06054b50); u16(out, 0); u16(out, 0); u16(out, uint16_t(members.size()));
  u16(out, uint16_t(members.size())); u32(out, uint32_t(central.size())); u32(out, at); u16(out, 0);
  std::ofstream(path, std::ios::binary) << out;
}

}  // namespace testzip
