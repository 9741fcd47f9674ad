#include "runtime/pdf/heap_kept.h"

#include <malloc.h>

#include <mutex>

namespace rt::pdf {

namespace {

std::mutex& mutex() {
  static std::mutex m;
  return m;
}

int holders = 0;

}  // namespace

HeapKept::HeapKept() {
  std::lock_guard<std::mutex> lock(mutex());
  if (holders++ > 0) return;
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
}

HeapKept::~HeapKept() {
  std::lock_guard<std::mutex> lock(mutex());
  if (--holders > 0) return;
  // The C library's own adjustment of these cannot be switched back on once
  // they are set: they are left where it takes them after large blocks.
  mallopt(M_MMAP_MAX, 65536);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  malloc_trim(0);
}

}  // namespace rt::pdf
