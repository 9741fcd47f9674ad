#pragma once
// A small file system for the tests of a full disk: a memory file system of
// a few kilobytes mounted on a new folder, seen by this test process alone
// (its own mount namespace). Where the process may not mount (no
// administrator rights), ok() is false and why() says so; the test skips.
#include <cstddef>
#include <string>

class SmallDisk {
 public:
  explicit SmallDisk(std::size_t kilobytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool ok() const { return mounted_; }
  const std::string& why() const { return why_; }
  // The folder the file system is mounted on, ending without "/".
  const std::string& folder() const { return folder_; }
  // Fills the file system up to `leftBytes` of free space with a file of its own.
  void fillLeaving(std::size_t leftBytes);

 private:
  std::string folder_, why_;
  bool mounted_ = false;
};
