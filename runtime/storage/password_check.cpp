// Salted SHA-256 check values of owner passwords.
#include "runtime/storage/password_check.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace rt::sqlite {

namespace {

// Two lowercase hex digits per byte, high nibble first, so the byte 0x3A gives "3a".
std::string hex(const unsigned char* p, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    s += digits[p[i] >> 4];
    s += digits[p[i] & 15];
  }
  return s;
}

// The salt is hashed in its hex text form, joined to the password by ':', so a check verifies only
// against the very same salt text.
std::string hashWith(std::string_view saltHex, std::string_view password) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  std::string input = std::string(saltHex) + ":" + std::string(password);
  EVP_Digest(input.data(), input.size(), out, &n, EVP_sha256(), nullptr);
  return hex(out, n);
}

}  // namespace

std::string makePasswordCheck(std::string_view password) {
  unsigned char salt[16];
  RAND_bytes(salt, sizeof salt);
  std::string saltHex = hex(salt, sizeof salt);
  return saltHex + ":" + hashWith(saltHex, password);
}

bool passwordMatches(std::string_view check, std::string_view password) {
  auto colon = check.find(':');
  // A check value without ':' never matches.
  if (colon == std::string_view::npos) return false;
  std::string expected = hashWith(check.substr(0, colon), password);
  std::string_view stored = check.substr(colon + 1);
  // Sizes are compared first because CRYPTO_memcmp compares equal lengths, and it takes the same
  // time wherever the bytes differ.
  return stored.size() == expected.size() && CRYPTO_memcmp(stored.data(), expected.data(), expected.size()) == 0;
}

}  // namespace rt::sqlite
