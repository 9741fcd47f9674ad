#pragma once
// Reading zip archives: the member names, and extraction into a folder that
// refuses every member whose name would land outside that folder (an
// absolute name, a ".." step, a backslash path, or a way out through a
// symbolic link already in the folder).
#include <optional>
#include <string>
#include <vector>

namespace rt::zip {

struct ExtractResult {
  bool ok = false;
  std::string error;                   // why it stopped; blank when ok
  std::vector<std::string> extracted;  // member names written
  std::vector<std::string> refused;    // member names that would escape the folder
};

// The names of the archive's members, in archive order; empty when it cannot be read.
std::vector<std::string> listZip(const std::string& archive);

// A member as the archive's directory describes it.
struct ZipMember {
  std::string name;
  bool link = false;       // stored as a symbolic link
  bool encrypted = false;  // needs a password
};

// The members in archive order; nothing when the archive cannot be opened.
std::optional<std::vector<ZipMember>> zipMembers(const std::string& archive);

// True when a member of this name stays inside the folder it is extracted to.
bool safeMemberName(const std::string& name);

// Extracts every member into `folder` (created when missing), replacing
// files of the same names. Nothing is made or written when the sizes the
// members declare, with a margin, pass the free space of the disk; a member
// that gives more bytes than it declared stops the extraction. A refused member (one that would escape, pass
// through a link or a file, or land on a folder or a link) is skipped and
// makes the result not ok; the others are still extracted. Folders are made
// one step at a time and only after the step is checked. Each file is written under a
// temporary name and renamed when complete.
ExtractResult extractZip(const std::string& archive, const std::string& folder,
                         const std::string& password = {});

}  // namespace rt::zip
