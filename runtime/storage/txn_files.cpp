#include "runtime/storage/txn_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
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

// At most `limit` bytes from the start of a regular file.
std::string readHead(const std::filesystem::path& p, size_t limit) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(p, ec)) return {};
  std::ifstream in(p, std::ios::binary);
  std::string out(limit, '\0');
  in.read(out.data(), std::streamsize(limit));
  out.resize(size_t(in.gcount()));
  return out;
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
  std::error_code ec;
  if (!std::filesystem::is_regular_file(journal, ec)) return false;
  std::ifstream in(journal, std::ios::binary | std::ios::ate);
  std::streamoff size = in.tellg(), tail = std::streamoff(super.size() + 16);
  if (size < tail) return false;
  std::string end(size_t(tail), '\0');
  in.seekg(size - tail);
  if (!in.read(end.data(), tail)) return false;
  return end.compare(end.size() - 8, 8, reinterpret_cast<const char*>(kJournalMagic), 8) == 0 &&
         end.compare(0, super.size(), super) == 0;
}

// True when the engine would still roll the journal back when its data file
// is next opened (a hot journal): its first byte is not zero and the data file
// holds pages. A journal rolled back or finished in place has its header
// zeroed, and one beside an empty or missing data file is dropped unread.
bool hot(const std::string& journal, const std::string& data) {
  const std::string first = readHead(journal, 1);
  if (first.empty() || first[0] == '\0') return false;
  std::error_code ec;
  const auto size = std::filesystem::file_size(data, ec);
  return !ec && size > 0;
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
  fs::path dir = fs::path(folder).lexically_normal();
  if (!dir.has_filename()) dir = dir.parent_path();
  int removed = 0;
  for (const auto& super : supers) {
    std::string list = readHead(super, 1 << 16);
    // An owner writes the list just after making the file: an empty one is
    // left alone until it is clearly old.
    bool owned = false;
    if (list.empty()) {
      auto written = fs::last_write_time(super, ec);
      owned = ec || fs::file_time_type::clock::now() - written < std::chrono::minutes(1);
    }
    // The super-journal lists its child journals, each ended by a NUL.
    for (size_t at = 0; at < list.size() && !owned;) {
      size_t end = list.find('\0', at);
      if (end == std::string::npos) end = list.size();
      std::string journal = list.substr(at, end - at);
      at = end + 1;
      // A name that is not a journal of this folder is not understood here:
      // the super-journal is left alone.
      const std::string suffix = "-journal";
      if (journal.size() <= suffix.size() || journal.compare(journal.size() - suffix.size(), suffix.size(), suffix) != 0 ||
          fs::path(journal).lexically_normal().parent_path() != dir) {
        owned = true;
        break;
      }
      std::string data = journal.substr(0, journal.size() - suffix.size());
      owned = lockedForWriting(data) || (hot(journal, data) && pointsTo(journal, super.string()));
    }
    if (!owned && transactionsInFlight.load() == 0 && fs::remove(super, ec)) ++removed;
  }
  return removed;
}

}  // namespace rt::sqlite
