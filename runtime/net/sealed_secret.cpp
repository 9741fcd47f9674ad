/*
 * Seals and opens short secrets with AES-256-GCM under a 32-byte key kept in a file. sealSecret
 * creates the key file on first use and returns "v1:" followed by the base64 of nonce, ciphertext
 * and tag. openSecret reverses this but never creates a key, so a missing key file makes opening
 * fail. An empty secret and an empty sealed text map to each other without touching the key, and
 * each key copy is wiped after use.
 */
#include "runtime/net/sealed_secret.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <vector>

#include "runtime/core/work_file.h"

namespace rt::net {

namespace {

// The ciphertext is framed by a 12-byte nonce before it and a 16-byte tag after it, so sealed
// bytes are always at least 28 long before base64.
constexpr size_t kKeyBytes = 32, kNonceBytes = 12, kTagBytes = 16;
constexpr std::string_view kPrefix = "v1:";

std::optional<std::string> readKey(const std::string& keyFile) {
  std::ifstream in(keyFile, std::ios::binary);
  if (!in) return std::nullopt;
  std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file of any other length counts as no key.
  if (key.size() != kKeyBytes) return std::nullopt;
  return key;
}

std::optional<std::string> keyOf(const std::string& keyFile, bool make) {
  if (auto key = readKey(keyFile)) return key;
  if (!make) return std::nullopt;
  std::string key(kKeyBytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), int(key.size())) != 1) return std::nullopt;
  // Another program may have made it meanwhile: then its key is the one.
  if (!rt::createNewFile(keyFile, key, 0600)) return readKey(keyFile);
  return key;
}

std::string base64(const std::string& bytes) {
  // Sized at 4 characters per started group of 3 bytes, plus the NUL that EVP_EncodeBlock writes:
  // 40 bytes need 4*14+1 = 57, and the resize then drops the NUL.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
  out.resize(n > 0 ? size_t(n) : 0);
  return out;
}

// Accepts only the standard alphabet in whole 4-character groups. EVP_DecodeBlock counts padding
// as zero bytes, so one byte is dropped per trailing '=': 8 characters ending in "==" decode to 6
// bytes, then 4.
std::optional<std::string> unbase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  for (char c : text)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=')) return std::nullopt;
  std::string out(3 * text.size() / 4, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
  if (n < 0) return std::nullopt;
  size_t pad = 0;
  if (text.back() == '=') ++pad;
  if (text.size() > 1 && text[text.size() - 2] == '=') ++pad;
  out.resize(size_t(n) - pad);
  return out;
}

}  // namespace

std::optional<std::string> sealSecret(std::string_view secret, const std::string& keyFile) {
  // An empty secret seals to an empty string without reading or making a key.
  if (secret.empty()) return std::string();
  auto key = keyOf(keyFile, true);
  if (!key) return std::nullopt;
  std::string nonce(kNonceBytes, '\0'), sealed(secret.size(), '\0'), tag(kTagBytes, '\0');
  // A fresh random nonce for each seal, so sealing the same secret twice gives different texts.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), int(nonce.size())) != 1) return std::nullopt;
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int len = 0, done = 0;
  // GCM needs no padding, so the ciphertext has the secret's length and the final step adds no
  // bytes.
  bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr,
                                      reinterpret_cast<const unsigned char*>(key->data()),
                                      reinterpret_cast<const unsigned char*>(nonce.data())) == 1 &&
            EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(sealed.data()), &len,
                              reinterpret_cast<const unsigned char*>(secret.data()), int(secret.size())) == 1 &&
            EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(sealed.data()) + len, &done) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, int(kTagBytes), tag.data()) == 1;
  EVP_CIPHER_CTX_free(ctx);
  OPENSSL_cleanse(key->data(), key->size());
  if (!ok) return std::nullopt;
  return std::string(kPrefix) + base64(nonce + sealed + tag);
}

std::optional<std::string> openSecret(std::string_view sealed, const std::string& keyFile) {
  if (sealed.empty()) return std::string();
  // Text that does not start with the prefix is refused before any decoding.
  if (sealed.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  auto bytes = unbase64(sealed.substr(kPrefix.size()));
  if (!bytes || bytes->size() < kNonceBytes + kTagBytes) return std::nullopt;
  // Opening never creates a key, so without the file no stored secret can be opened.
  auto key = keyOf(keyFile, false);
  if (!key) return std::nullopt;
  const std::string nonce = bytes->substr(0, kNonceBytes);
  const std::string body = bytes->substr(kNonceBytes, bytes->size() - kNonceBytes - kTagBytes);
  std::string tag = bytes->substr(bytes->size() - kTagBytes);
  std::string plain(body.size(), '\0');
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int len = 0, done = 0;
  // The expected tag is set before the final step, which fails when the nonce, ciphertext or tag
  // were altered or the key differs.
  bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr,
                                      reinterpret_cast<const unsigned char*>(key->data()),
                                      reinterpret_cast<const unsigned char*>(nonce.data())) == 1 &&
            EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &len,
                              reinterpret_cast<const unsigned char*>(body.data()), int(body.size())) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, int(kTagBytes), tag.data()) == 1 &&
            EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + len, &done) == 1;
  EVP_CIPHER_CTX_free(ctx);
  OPENSSL_cleanse(key->data(), key->size());
  // On a failed check, the unauthenticated output is wiped before returning.
  if (!ok) {
    OPENSSL_cleanse(plain.data(), plain.size());
    return std::nullopt;
  }
  return plain;
}

}  // namespace rt::net
