#pragma once
// Writing a zip archive of a list of files: each file becomes a member under
// its bare name, compressed with deflate at the level asked for, and
// encrypted with AES-256 when a password is given. The archive is written
// under a temporary name in its folder and renamed to its real name only when
// complete, so a failed or aborted run leaves no partial archive under the
// real name (and an older archive of that name stays as it was).
#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace rt::zip {

// Results below 0 are errors.
enum ZipError : int {
  ZIP_OK = 0,
  ZIP_ERROR_CREATE = -1,      // the archive could not be created
  ZIP_ERROR_NO_FILES = -2,    // nothing to add
  ZIP_ERROR_READ = -3,        // a file could not be read
  ZIP_ERROR_ABORTED = -4,     // the abort flag was raised
  ZIP_ERROR_SAME_NAME = -5,   // two files would become members of one name
  ZIP_ERROR_ENCRYPTION = -6,  // the password could not be applied
  ZIP_ERROR_WRITE = -7,       // the archive could not be finished
};

struct ZipOptions {
  int level = 9;         // deflate level 1 to 9
  std::string password;  // blank = not encrypted
  // Called from the writing thread when a member is begun, and with the
  // percentage (0 to 100) of all bytes read so far.
  std::function<void(const std::string& member)> onMember;
  std::function<void(int percent)> onPercent;
  const std::atomic<bool>* abort = nullptr;
};

struct ZipResult {
  int code = ZIP_OK;  // ZIP_OK or a ZipError
  std::string text;   // what went wrong
  int members = 0;
};

ZipResult writeZip(const std::string& archive, const std::vector<std::string>& files,
                   const ZipOptions& options = {});

}  // namespace rt::zip
