/*
 * Computes CRC-32 with a 256-entry lookup table built once on first use, and applies it to files
 * in 64 KiB chunks. Each chunk continues the running value through crc32Update.
 */
#include "runtime/core/crc32.h"

#include <fstream>

namespace rt {

const std::array<uint32_t, 256>& crc32Table() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  return table;
}

uint32_t crc32Update(uint32_t crc, const void* data, size_t size) {
  const auto& t = crc32Table();
  const auto* p = static_cast<const unsigned char*>(data);
  // Inverting on entry and on exit lets a result be passed back in, so updating over a and then
  // over b equals one update over both.
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = t[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

bool fileCrc32(const std::string& path, int32_t& value) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  uint32_t crc = 0;
  char buf[65536];
  while (in) {
    in.read(buf, sizeof buf);
    // The last read is usually short, so gcount rather than the buffer size gives the bytes to
    // add.
    crc = crc32Update(crc, buf, static_cast<size_t>(in.gcount()));
  }
  // End of file also ends the loop, so only bad() marks a real read failure.
  if (in.bad()) return false;
  value = static_cast<int32_t>(crc);
  return true;
}

}  // namespace rt
