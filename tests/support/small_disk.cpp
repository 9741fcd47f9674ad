/*
 * Gives a test a tmpfs of a chosen size on a new temporary folder, mounted in a mount namespace
 * the process enters once. A failing step leaves its reason in why_ and returns, so ok() is true
 * only once the mount succeeds. The destructor detaches the mount and removes the folder, and
 * fillLeaving writes one filler file to bring the free space down.
 */
#include "tests/support/small_disk.h"

#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

namespace {

// The calling thread (and the threads it starts later) leave the machine's
// mounts for a private copy, once, so nothing mounted here is seen outside.
std::string privateMounts() {
  // Static, so unshare and the remount run once per process and every later call returns that
  // first result.
  static std::once_flag once;
  static std::string problem;
  std::call_once(once, [] {
    if (::unshare(CLONE_NEWNS) != 0) {
      problem = std::string("no mount namespace of its own: ") + std::strerror(errno);
      return;
    }
    // Marking every mount under "/" private stops the tmpfs mounted here from propagating out of
    // the new namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      problem = std::string("mounts cannot be made private: ") + std::strerror(errno);
  });
  return problem;
}

}  // namespace

SmallDisk::SmallDisk(std::size_t kilobytes) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "tq-small-disk-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) {
    why_ = "no folder to mount on";
    return;
  }
  folder_ = tmpl;
  why_ = privateMounts();
  if (!why_.empty()) return;
  const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0700";
  if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    why_ = std::string("a memory file system cannot be mounted: ") + std::strerror(errno);
    return;
  }
  mounted_ = true;
}

SmallDisk::~SmallDisk() {
  // MNT_DETACH unmounts even while files stay open. folder_ is empty only when mkdtemp failed.
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  std::error_code ec;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

void SmallDisk::fillLeaving(std::size_t leftBytes) {
  struct statvfs st {};
  if (!mounted_ || ::statvfs(folder_.c_str(), &st) != 0) return;
  // Bytes an ordinary writer may still use: with 40 blocks of 4096 free and leftBytes 4096, the
  // filler is 159744 bytes. Nothing is written when the free space is already at or below
  // leftBytes.
  const std::size_t free = std::size_t(st.f_bavail) * st.f_frsize;
  if (free <= leftBytes) return;
  std::ofstream out(folder_ + "/.filler", std::ios::binary);
  std::vector<char> block(free - leftBytes, 'x');
  out.write(block.data(), std::streamsize(block.size()));
}
