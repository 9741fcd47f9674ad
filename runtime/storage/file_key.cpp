// Page keys of encrypted data files, derived once per process.
#include "runtime/storage/file_key.h"

#include <fcntl.h>
#include <unistd.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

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

// The salt at the head of the file; false when the file is missing or too short.
bool saltOf(const std::string& path, unsigned char* salt) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ssize_t n = ::pread(fd, salt, kSaltBytes, 0);
  ::close(fd);
  return n == kSaltBytes;
}

}  // namespace

std::string fileKey(const std::string& path, std::string_view password) {
  unsigned char salt[kSaltBytes];
  if (!saltOf(path, salt)) RAND_bytes(salt, kSaltBytes);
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
