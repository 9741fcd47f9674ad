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

// The salt of the files this process creates with a password: one random
// salt per password, so a new data folder derives its key once rather than
// once per file. Each file still carries the salt at its head and opens with
// the password alone; the cipher takes a fresh nonce for every page it writes.
std::map<std::string, std::string>& newSalts() {
  static auto* s = new std::map<std::string, std::string>;
  return *s;
}

}  // namespace

std::string fileKey(std::string_view password, const unsigned char* fileSalt) {
  std::string saltText;
  if (fileSalt) {
    saltText.assign(reinterpret_cast<const char*>(fileSalt), kSaltBytes);
  } else {
    std::lock_guard<std::mutex> g(cacheMutex);
    std::string& salt = newSalts()[std::string(password)];
    if (salt.empty()) {
      unsigned char fresh[kSaltBytes];
      RAND_bytes(fresh, kSaltBytes);
      salt.assign(reinterpret_cast<const char*>(fresh), kSaltBytes);
    }
    saltText = salt;
  }
  const auto* salt = reinterpret_cast<const unsigned char*>(saltText.data());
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
