#pragma once
// The file work of backup_tq without a window: copying the data files into
// the work folder, restoring a backup zip or a program-update backup folder
// into the data folder, and the files-in-use test.
#include <string>
#include <vector>

namespace tq::backup {

// Empties `workFolder` (made when missing) of its plain files and copies the
// data folder's backed-up files into it, each read as it stands between two
// commits, then the program folder's "upg.tps" as "upg_progpath.tps" when
// there is one. Blank when every file was copied; else what failed, naming
// the file.
std::string copyDataFiles(const std::string& dataFolder, const std::string& workFolder,
                          const std::string& programFolder);

// True when this program can hold the company file alone: no one else has
// the data open.
bool dataFilesFree();

// The start of the names of the work folders that hold a backup's copies of
// the data files in the temporary folder; each goes when its backup is done.
inline constexpr const char* kCopiesLead = "backupfiles-";

// Removes from the temporary folder the copies of data files that earlier
// runs left: work folders of killed runs, and the fixed "backupfiles" folder
// older versions kept.
void removeLeftoverCopies(const std::string& tempFolder);

// A backup folder held while a backup writes its zip into it; several
// backups may write at once, and a sweep of leftovers waits for none.
class WritingInto {
 public:
  explicit WritingInto(const std::string& folder);
  ~WritingInto();
  WritingInto(const WritingInto&) = delete;
  WritingInto& operator=(const WritingInto&) = delete;

 private:
  int fd_ = -1;
};

// Removes the part files of zips (isZipPartName) that killed backups left in
// `folder`, when no backup is writing there. The number removed.
int removeLeftoverParts(const std::string& folder);

struct RestoreOutcome {
  bool ok = false;
  bool needsPassword = false;  // the archive is encrypted and no (or a wrong) password was given
  std::string problem;         // why nothing was restored
  std::string keptFolder;      // where the data files that were replaced now are
  std::vector<std::string> restored;  // the file names put back
};

// Restores a backup zip into `dataFolder`. Every member is checked first (a
// plain name a backup writes; no folder, link, absolute path or ".."), the
// archive must hold "company.tps", and the whole archive is extracted (its
// checksums checked) into a new folder inside the data folder. Only then do
// the current files of those names move to a dated folder and the new ones
// take their place, by renames that are undone when one fails. A refused or
// failed restore leaves the data folder as it was.
RestoreOutcome restoreFromZip(const std::string& zipPath, const std::string& dataFolder,
                              const std::string& password = {});

// Restores the plain files of a program-update backup folder into `dataFolder`
// the same way (links and sub-folders are not taken).
RestoreOutcome restoreFromFolder(const std::string& sourceFolder, const std::string& dataFolder);

// A dated folder name of the data folder for the files a restore replaced.
std::string keptFolderName();

}  // namespace tq::backup
