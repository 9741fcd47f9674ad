#pragma once
// MD5 digests (RFC 1321) as lower-case hexadecimal text, for the outside
// services that identify their callers by such digests. Not for passwords of
// this system: those are kept as salted hashes.
#include <string>
#include <string_view>

namespace rt {

// The 32 lower-case hexadecimal digits of the MD5 digest of the bytes of `text`.
std::string md5Hex(std::string_view text);

}  // namespace rt
