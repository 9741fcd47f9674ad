#include "runtime/zip/zip_reader.h"

#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace rt::zip {

namespace {

namespace fs = std::filesystem;

// True when `path` is `root` or lies under it (both canonical).
bool inside(const fs::path& root, const fs::path& path) {
  auto r = root.begin(), p = path.begin();
  for (; r != root.end(); ++r, ++p)
    if (p == path.end() || *r != *p) return false;
  return true;
}

bool writeMember(zip_file_t* zf, const fs::path& target) {
  std::string temp = target.string() + ".partXXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  FILE* out = fdopen(fd, "wb");
  if (!out) {
    ::close(fd);
    unlink(temp.c_str());
    return false;
  }
  char buf[65536];
  bool good = true;
  for (;;) {
    zip_int64_t n = zip_fread(zf, buf, sizeof buf);
    if (n < 0) {
      good = false;
      break;
    }
    if (n == 0) break;
    if (fwrite(buf, 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
      good = false;
      break;
    }
  }
  good = fclose(out) == 0 && good;
  if (good && rename(temp.c_str(), target.c_str()) == 0) return true;
  unlink(temp.c_str());
  return false;
}

}  // namespace

std::vector<std::string> listZip(const std::string& archive) {
  std::vector<std::string> names;
  int err = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY, &err);
  if (!za) return names;
  zip_int64_t n = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < n; ++i)
    if (const char* name = zip_get_name(za, static_cast<zip_uint64_t>(i), 0)) names.emplace_back(name);
  zip_discard(za);
  return names;
}

bool safeMemberName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return false;
  if (name.size() > 1 && name[1] == ':') return false;  // a drive letter
  for (auto& part : fs::path(name))
    if (part == "..") return false;
  return true;
}

ExtractResult extractZip(const std::string& archive, const std::string& folder, const std::string& password) {
  ExtractResult res;
  std::error_code ec;
  fs::create_directories(folder, ec);
  fs::path root = fs::canonical(folder, ec);
  if (ec) {
    res.error = "Cannot use the folder " + folder;
    return res;
  }
  int err = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY, &err);
  if (!za) {
    res.error = "Cannot open " + archive;
    return res;
  }
  if (!password.empty()) zip_set_default_password(za, password.c_str());
  zip_int64_t n = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < n && res.error.empty(); ++i) {
    auto index = static_cast<zip_uint64_t>(i);
    std::string name = zip_get_name(za, index, 0) ? zip_get_name(za, index, 0) : "";
    if (!safeMemberName(name)) {
      res.refused.push_back(name);
      continue;
    }
    bool isFolder = name.back() == '/';
    fs::path target = root / fs::path(name).lexically_normal();
    fs::path parent = isFolder ? target : target.parent_path();
    fs::create_directories(parent, ec);
    fs::path realParent = fs::canonical(parent, ec);
    if (ec || !inside(root, realParent)) {
      res.refused.push_back(name);
      continue;
    }
    if (isFolder) continue;
    target = realParent / target.filename();
    if (fs::is_symlink(target, ec)) {
      res.refused.push_back(name);
      continue;
    }
    zip_file_t* zf = zip_fopen_index(za, index, 0);
    if (!zf) {
      res.error = "Cannot read " + name + ": " + zip_strerror(za);
      break;
    }
    bool written = writeMember(zf, target);
    zip_fclose(zf);
    if (!written) {
      res.error = "Cannot write " + name;
      break;
    }
    res.extracted.push_back(name);
  }
  zip_discard(za);
  res.ok = res.error.empty() && res.refused.empty();
  return res;
}

}  // namespace rt::zip
