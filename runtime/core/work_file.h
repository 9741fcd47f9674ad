// Files written under a work name and renamed into place: the one way a
// program writes a file whole in place of what is there, never through a
// link that someone else put in the folder.
#pragma once

#include <string>
#include <string_view>

namespace rt {

// What a failed file operation's error number means, in words for a message:
// "the disk is full" for a full disk (or a used-up quota), else the system's
// own text.
std::string fileErrorText(int error);

// A new file beside `target` under a random name, made here (O_EXCL and
// O_NOFOLLOW, at `mode` from the start), so a file or link that someone else
// placed in a shared folder is never written through. `commit()` syncs it
// and renames it over `target` (a link at `target` is replaced, not
// followed); dropped before that, the work file is removed.
class WorkFile {
 public:
  // `mode` is set exactly unless `umasked`, when the process's umask takes
  // its bits off as for any new file.
  explicit WorkFile(const std::string& target, unsigned mode = 0600, bool umasked = false);
  ~WorkFile();
  WorkFile(const WorkFile&) = delete;
  WorkFile& operator=(const WorkFile&) = delete;

  bool ok() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  const std::string& target() const { return target_; }
  bool write(std::string_view data);
  // Appends the whole of `source`, a plain file (never a link).
  bool copyFrom(const std::string& source);
  // Appends the whole of the open file `in` from its start (the kernel copies
  // where it can).
  bool copyFromDescriptor(int in);
  bool commit();
  // Syncs it and gives it the name `target` only while no file (nor link)
  // has that name, so a file that someone else put there meanwhile is kept
  // and the work file dropped: false then, with errno EEXIST.
  bool commitNew();

  // The error number of the first failure (0 while everything went well),
  // and what it means (`fileErrorText`).
  int error() const { return error_; }
  std::string errorText() const { return fileErrorText(error_); }

 private:
  bool closeSynced();
  bool failWith(int error);
  std::string target_, path_;
  int fd_ = -1;
  int error_ = 0;
};

// `data` written to `target` through a work file; false leaves `target` as it
// was, with what went wrong in `problem` when given.
bool replaceFileWith(const std::string& target, std::string_view data, unsigned mode = 0600,
                     std::string* problem = nullptr);
// Creates `path`, which must not exist yet (nor a link by that name), at `mode`.
bool createNewFile(const std::string& path, std::string_view data, unsigned mode = 0600);

}  // namespace rt
