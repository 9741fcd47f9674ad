#pragma once
// The four ways a table is opened: what this instance may do and what it lets
// other instances (other threads, other processes) do meanwhile.
namespace rt {

enum class AccessMode {
  ReadWriteShared,     // read/write, others may read and write (the default)
  ReadWriteDenyWrite,  // read/write, others may only read
  ReadWriteExclusive,  // read/write, no other open at all
  ReadOnlyShared,      // read-only, others may read and write
};

inline bool writes(AccessMode m) { return m != AccessMode::ReadOnlyShared; }

}  // namespace rt
