#include "runtime/storage/txn_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "runtime/storage/share_lock.h"

namespace rt::sqlite {

using rt::giveBackDescriptor;
using rt::takeDescriptor;

namespace {

std::atomic<int> transactionsInFlight{0};

constexpr off_t kReservedByte = 0x40000001;  // the engine's reserved-lock byte
const unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// True when another process holds the engine's write lock on the file. The
// descriptor comes from the pool that is never closed: closing one would drop
// this process's own locks on the file.
bool lockedForWriting(const std::string& path) {
  unsigned long long dev = 0, ino = 0;
  int fd = takeDescriptor(path, false, dev, ino);
  if (fd < 0) return false;
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = kReservedByte;
  fl.l_len = 1;
  bool locked = ::fcntl(fd, F_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
  giveBackDescriptor(fd, dev, ino);
  return locked;
}

// True when the journal ends with a pointer to the super-journal `super`.
bool pointsTo(const std::string& journal, const std::string& super) {
  std::string j = readAll(journal);
  size_t n = super.size();
  if (j.size() < n + 16) return false;
  if (j.compare(j.size() - 8, 8, reinterpret_cast<const char*>(kJournalMagic), 8) != 0) return false;
  return j.compare(j.size() - 16 - n, n, super) == 0;
}

}  // namespace

void noteTransactionStarted() { ++transactionsInFlight; }
void noteTransactionEnded() { --transactionsInFlight; }

int removeStaleSuperJournals(const std::string& folder, const std::string& anchorName) {
  namespace fs = std::filesystem;
  if (folder.empty() || transactionsInFlight.load() > 0) return 0;
  std::error_code ec;
  std::string prefix = anchorName + "-mj";
  std::vector<fs::path> supers;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) == 0 && it->is_regular_file(ec)) supers.push_back(it->path());
  }
  int removed = 0;
  for (const auto& super : supers) {
    std::string list = readAll(super);
    bool owned = false;
    // The super-journal lists its child journals, each ended by a NUL.
    for (size_t at = 0; at < list.size() && !owned;) {
      size_t end = list.find('\0', at);
      if (end == std::string::npos) end = list.size();
      std::string journal = list.substr(at, end - at);
      at = end + 1;
      const std::string suffix = "-journal";
      if (journal.size() <= suffix.size()) continue;
      std::string data = journal.substr(0, journal.size() - suffix.size());
      owned = lockedForWriting(data) || (fs::exists(journal, ec) && pointsTo(journal, super.string()));
    }
    if (!owned && transactionsInFlight.load() == 0 && fs::remove(super, ec)) ++removed;
  }
  return removed;
}

}  // namespace rt::sqlite
