// Page keys of encrypted data files, derived once per process.
#include "runtime/storage/file_key.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace rt::sqlite {

namespace {

constexpr int kKeyBytes = 32, kSaltBytes = 16, kRounds = 64007;

std::mutex cacheMutex;
std::map<std::string, std::string>& cache() {
  static auto* c = new std::map<std::string, std::string>;
  return *c;
}

}  // namespace

std::string fileKey(std::string_view password, const unsigned char* fileSalt) {
  unsigned char salt[kSaltBytes];
  if (fileSalt) std::copy(fileSalt, fileSalt + kSaltBytes, salt);
  else RAND_bytes(salt, kSaltBytes);
  std::string saltText(reinterpret_cast<const char*>(salt), kSaltBytes);
  std::string id = saltText + std::string(password);
  {
    std::lock_guard<std::mutex> g(cacheMutex);
    auto it = cache().find(id);
    if (it != cache().end()) return "raw:" + it->second + saltText;
  }
  unsigned char key[kKeyBytes];
  PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), salt, kSaltBytes, kRounds, EVP_sha256(), kKeyBytes, key);
  std::string keyText(reinterpret_cast<const char*>(key), kKeyBytes);
  std::lock_guard<std::mutex> g(cacheMutex);
  cache().emplace(id, keyText);
  return "raw:" + keyText + saltText;
}

}  // namespace rt::sqlite
