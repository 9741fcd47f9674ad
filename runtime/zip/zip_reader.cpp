#include "runtime/zip/zip_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace rt::zip {

namespace {

namespace fs = std::filesystem;

std::string randomSuffix() {
  static std::atomic<unsigned> counter{0};
  return std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// Opens the folder `parts` below the folder `rootFd`, step by step, making
// the steps that are missing. Every step must be a real folder: a link or a
// file on the way gives -1, and nothing is made beyond it.
int openFolderBelow(int rootFd, const std::vector<std::string>& parts) {
  int fd = ::dup(rootFd);
  for (const auto& part : parts) {
    if (fd < 0) return -1;
    if (::mkdirat(fd, part.c_str(), 0777) != 0 && errno != EEXIST) {
      ::close(fd);
      return -1;
    }
    int next = ::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(fd);
    fd = next;
  }
  return fd;
}

// Writes the member under a new work name in the folder `dirFd`, then
// renames it over `leaf`. It stops as soon as the member gives more bytes than
// its directory entry declared (the free space was judged by that). Returns
// why it failed, blank when written.
std::string writeMember(zip_file_t* zf, int dirFd, const std::string& leaf, zip_uint64_t declared) {
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 10 && fd < 0; ++attempt) {
    temp = "." + leaf + ".part" + randomSuffix();
    fd = ::openat(dirFd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return std::strerror(errno);
  }
  if (fd < 0) return "no work file could be made";
  char buf[65536];
  std::string problem;
  zip_uint64_t written = 0;
  while (problem.empty()) {
    zip_int64_t n = zip_fread(zf, buf, sizeof buf);
    if (n < 0) {
      problem = zip_file_strerror(zf);
      break;
    }
    if (n == 0) break;
    written += zip_uint64_t(n);
    if (written > declared) {
      problem = "it holds more than the " + std::to_string(declared) + " bytes it declares";
      break;
    }
    for (zip_int64_t done = 0; problem.empty() && done < n;) {
      ssize_t w = ::write(fd, buf + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) problem = errno == ENOSPC ? "the disk is full" : std::strerror(errno);
      else if (w == 0) problem = "nothing could be written";
      else done += w;
    }
  }
  if (::close(fd) != 0 && problem.empty()) problem = errno == ENOSPC ? "the disk is full" : std::strerror(errno);
  if (problem.empty() && ::renameat(dirFd, temp.c_str(), dirFd, leaf.c_str()) == 0) return {};
  if (problem.empty()) problem = std::strerror(errno);
  ::unlinkat(dirFd, temp.c_str(), 0);
  return problem;
}

// The folder itself when it exists, else the nearest folder above it that does.
fs::path nearestFolder(fs::path folder) {
  std::error_code ec;
  folder = fs::absolute(folder, ec);
  while (!folder.empty() && !fs::is_directory(folder, ec) && folder.has_relative_path()) folder = folder.parent_path();
  return folder;
}

// The sum of the sizes declared by the members that would be written (safe
// names, not folders); UINT64_MAX when it does not fit.
zip_uint64_t declaredTotal(zip_t* za) {
  zip_uint64_t total = 0;
  const zip_int64_t n = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* name = zip_get_name(za, zip_uint64_t(i), 0);
    if (!name || !safeMemberName(name) || std::string_view(name).back() == '/') continue;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) continue;
    if (st.size > UINT64_MAX - total) return UINT64_MAX;
    total += st.size;
  }
  return total;
}

std::string megabytes(zip_uint64_t bytes) {
  return std::to_string(bytes / (1024 * 1024) + (bytes % (1024 * 1024) != 0)) + " MB";
}

// Why the members cannot be written into `folder`: their declared size with a
// margin (1% and 16 MB, so the disk is never left full) passes the free space
// there. Blank when they fit or the free space cannot be told.
std::string spaceProblem(zip_uint64_t declared, const fs::path& folder) {
  struct statvfs v {};
  if (::statvfs(folder.c_str(), &v) != 0) return {};
  const zip_uint64_t freeBytes = zip_uint64_t(v.f_bavail) * v.f_frsize;
  const zip_uint64_t margin = declared / 100 + (zip_uint64_t(16) << 20);
  if (declared <= freeBytes && margin <= freeBytes - declared) return {};
  return "The archive's files need " + megabytes(declared) + ", but only " + megabytes(freeBytes) +
         " are free on the disk of " + folder.string() + ".";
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

std::optional<std::vector<ZipMember>> zipMembers(const std::string& archive) {
  int err = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
  if (!za) return std::nullopt;
  std::vector<ZipMember> members;
  const zip_int64_t n = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    ZipMember m;
    if (const char* name = zip_get_name(za, index, 0)) m.name = name;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(za, index, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX)
      m.link = ((attributes >> 16) & S_IFMT) == S_IFLNK;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za, index, 0, &st) == 0 && (st.valid & ZIP_STAT_ENCRYPTION_METHOD))
      m.encrypted = st.encryption_method != ZIP_EM_NONE;
    members.push_back(std::move(m));
  }
  zip_discard(za);
  return members;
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
  int err = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY, &err);
  if (!za) {
    res.error = "Cannot open " + archive;
    return res;
  }
  // Before anything is made or written: the members must fit on the disk.
  res.error = spaceProblem(declaredTotal(za), nearestFolder(folder));
  if (!res.error.empty()) {
    zip_discard(za);
    return res;
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  fs::path root = fs::canonical(folder, ec);
  int rootFd = ec ? -1 : ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (rootFd < 0) {
    zip_discard(za);
    res.error = "Cannot use the folder " + folder;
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
    // Checked and made one step at a time from the folder down, never
    // through a link: a member that would pass through a link or a file is
    // refused on its own and nothing is made for it.
    bool isFolder = name.back() == '/';
    std::vector<std::string> parts;
    for (auto& part : fs::path(name).lexically_normal())
      if (!part.empty() && part != ".") parts.push_back(part.string());
    std::string leaf;
    if (!isFolder && !parts.empty()) {
      leaf = parts.back();
      parts.pop_back();
    }
    int dirFd = openFolderBelow(rootFd, parts);
    if (dirFd < 0 || (!isFolder && leaf.empty())) {
      if (dirFd >= 0) ::close(dirFd);
      res.refused.push_back(name);
      continue;
    }
    if (isFolder) {
      ::close(dirFd);
      continue;
    }
    struct stat st{};
    if (::fstatat(dirFd, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)) {
      // A folder or a link already has the name.
      ::close(dirFd);
      res.refused.push_back(name);
      continue;
    }
    zip_stat_t zs;
    zip_stat_init(&zs);
    const zip_uint64_t declared =
        zip_stat_index(za, index, 0, &zs) == 0 && (zs.valid & ZIP_STAT_SIZE) ? zs.size : 0;
    zip_file_t* zf = zip_fopen_index(za, index, 0);
    if (!zf) {
      ::close(dirFd);
      res.error = "Cannot read " + name + ": " + zip_strerror(za);
      break;
    }
    const std::string problem = writeMember(zf, dirFd, leaf, declared);
    zip_fclose(zf);
    ::close(dirFd);
    if (!problem.empty()) {
      res.error = "Cannot write " + name + ": " + problem;
      break;
    }
    res.extracted.push_back(name);
  }
  zip_discard(za);
  ::close(rootFd);
  res.ok = res.error.empty() && res.refused.empty();
  return res;
}

}  // namespace rt::zip
