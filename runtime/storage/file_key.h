#pragma once
// Private to the storage drivers: the page key of an encrypted data file.
// The cipher derives it from the owner password and the salt at the head of
// the file (PBKDF2-HMAC-SHA256, 64,007 rounds), which costs tens of
// milliseconds each time a connection attaches the file. Here it is derived
// once per process for each password and salt and handed to the cipher
// ready-made, so the file is the same as one keyed by the password itself.
#include <string>
#include <string_view>

namespace rt::sqlite {

// The key to attach a file with: "raw:", the derived key and the salt, which
// is the file's own (its first 16 bytes, read by the caller through a
// descriptor it never closes: closing one would drop the engine's locks on
// the file), or a new one when `salt` is null (a new or empty file).
std::string fileKey(std::string_view password, const unsigned char* salt);

}  // namespace rt::sqlite
