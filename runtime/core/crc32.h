#pragma once
// The standard CRC-32 (the one of zip and PNG) and file checksums.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// The 256-entry table of the reflected polynomial 0xEDB88320.
const std::array<uint32_t, 256>& crc32Table();

// Continues a CRC-32 over more bytes; start with crc = 0.
uint32_t crc32Update(uint32_t crc, const void* data, size_t size);
inline uint32_t crc32(std::string_view bytes) { return crc32Update(0, bytes.data(), bytes.size()); }

// CRC-32 of a file's bytes as the signed 32-bit value the data files store.
// Returns false when the file cannot be read.
bool fileCrc32(const std::string& path, int32_t& value);

}  // namespace rt
