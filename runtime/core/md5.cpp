/*
 * Hashes the bytes with OpenSSL's one-shot EVP_Digest and writes each digest byte as two
 * lower-case hex digits, high nibble first. An OpenSSL failure gives an empty string.
 */
#include "runtime/core/md5.h"

#include <openssl/evp.h>

namespace rt {

std::string md5Hex(std::string_view text) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (EVP_Digest(text.data(), text.size(), out, &n, EVP_md5(), nullptr) != 1) return {};
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * n);
  for (unsigned int i = 0; i < n; ++i) {
    hex += digits[out[i] >> 4];
    hex += digits[out[i] & 15];
  }
  return hex;
}

}  // namespace rt
