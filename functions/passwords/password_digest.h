#pragma once
// Digests of passwords: the password checks keep only a SHA-256 digest of each
// company password they collect and compare digests, so no list of passwords
// in the clear outlives the fetch of a company row.
#include <array>
#include <cstdint>
#include <string_view>

namespace tq::pwd {

using Digest = std::array<uint8_t, 32>;

// SHA-256 of the password without its trailing blanks (passwords compare
// exactly, trailing spaces aside).
Digest digestOf(std::string_view password);
// Comparison that takes the same time wherever the digests differ.
bool sameDigest(const Digest& a, const Digest& b);
// Overwrites a text buffer that held a password.
void wipe(std::string& s);

}  // namespace tq::pwd
