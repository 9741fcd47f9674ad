/*
 * Turns passwords into PBKDF2-HMAC-SHA-256 hashes with a 16-byte random salt and checks a password
 * against such a stored text. hashPassword() reads the shared cost, derives a 32-byte hash and
 * joins scheme, cost, salt and hash with '$'. verifyPassword() splits the four parts, parses the
 * cost and the hex, derives again with the stored salt and cost, and compares in constant time. A
 * new cost affects only hashes made later, since each stored text carries its own.
 */
#include "runtime/rights/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <atomic>
#include <cstdio>
#include <vector>

namespace rt::rights {

namespace {

// The cost is atomic so setPasswordHashCost() and hashPassword() may run on different threads.
std::atomic<int> hashCost{200000};
constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr size_t kSaltBytes = 16, kHashBytes = 32;

std::string toHex(const unsigned char* bytes, size_t n) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

// Only lower-case digits are accepted, as toHex() writes; an odd length or any other character
// fails.
bool fromHex(std::string_view hex, std::vector<unsigned char>& out) {
  if (hex.size() % 2) return false;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  out.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<unsigned char>(hi * 16 + lo));
  }
  return true;
}

bool derive(std::string_view password, const std::vector<unsigned char>& salt, int iterations,
            unsigned char* out, size_t outBytes) {
  return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                           static_cast<int>(salt.size()), iterations, EVP_sha256(),
                           static_cast<int>(outBytes), out) == 1;
}

}  // namespace

// Costs below 1000 are raised to 1000.
void setPasswordHashCost(int iterations) { hashCost = iterations < 1000 ? 1000 : iterations; }

std::string hashPassword(std::string_view password) {
  std::vector<unsigned char> salt(kSaltBytes);
  // An empty result marks failure of the random source or of the derivation.
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) return {};
  unsigned char hash[kHashBytes];
  int iterations = hashCost;
  if (!derive(password, salt, iterations, hash, sizeof hash)) return {};
  return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + toHex(salt.data(), salt.size()) +
         "$" + toHex(hash, sizeof hash);
}

bool verifyPassword(std::string_view password, std::string_view stored) {
  // Takes the text up to the next '$' and moves past it; an empty part fails the parse.
  auto next = [&stored](std::string_view& part) {
    size_t p = stored.find('$');
    part = stored.substr(0, p);
    stored = p == std::string_view::npos ? std::string_view{} : stored.substr(p + 1);
    return !part.empty();
  };
  std::string_view scheme, iter, saltHex, hashHex;
  if (!next(scheme) || !next(iter) || !next(saltHex) || !next(hashHex) || scheme != kScheme) return false;
  int iterations = 0;
  for (char c : iter) {
    // Stopping once the value passes 10000000, before the next digit, keeps the int from
    // overflowing.
    if (c < '0' || c > '9' || iterations > 10000000) return false;
    iterations = iterations * 10 + (c - '0');
  }
  std::vector<unsigned char> salt, expected;
  // The stored hash's length sets how many bytes are derived and compared.
  if (iterations < 1 || !fromHex(saltHex, salt) || !fromHex(hashHex, expected) || expected.empty()) return false;
  std::vector<unsigned char> actual(expected.size());
  if (!derive(password, salt, iterations, actual.data(), actual.size())) return false;
  return CRYPTO_memcmp(actual.data(), expected.data(), expected.size()) == 0;
}

}  // namespace rt::rights
