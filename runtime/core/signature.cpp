/*
 * Checks a detached signature with OpenSSL: the PEM public key and both files are read whole into
 * memory, and one EVP verify call compares the signature with the file's bytes.
 */
#include "runtime/core/signature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

namespace {

std::optional<std::vector<unsigned char>> readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // An empty file gives an empty vector, not nullopt; only an open failure or a read error gives
  // nullopt.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CtxFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

std::unique_ptr<EVP_PKEY, KeyFree> readPublicKey(const std::string& path) {
  // The deleter closes the file on every return, including after a failed parse.
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) return nullptr;
  // PEM_read_PUBKEY returns null when the file holds no parsable public key, so the caller sees an
  // empty pointer.
  return std::unique_ptr<EVP_PKEY, KeyFree>(PEM_read_PUBKEY(f.get(), nullptr, nullptr, nullptr));
}

}  // namespace

bool verifyDetachedSignature(const std::string& file, const std::string& signatureFile,
                             const std::string& publicKeyFile) {
  auto key = readPublicKey(publicKeyFile);
  if (!key) return false;
  auto data = readAll(file);
  auto signature = readAll(signatureFile);
  if (!data || !signature || signature->empty()) return false;
  std::unique_ptr<EVP_MD_CTX, CtxFree> ctx(EVP_MD_CTX_new());
  if (!ctx) return false;
  const int type = EVP_PKEY_get_base_id(key.get());
  // Edwards-curve keys sign the message itself; the others its SHA-256.
  const EVP_MD* md = (type == EVP_PKEY_ED25519 || type == EVP_PKEY_ED448) ? nullptr : EVP_sha256();
  // Ed25519 and Ed448 take no digest and support only the one-shot EVP_DigestVerify, not streamed
  // updates, which is why the whole file is read first.
  if (EVP_DigestVerifyInit(ctx.get(), nullptr, md, nullptr, key.get()) != 1) return false;
  // EVP_DigestVerify gives 1 for a match, 0 for a mismatch and a negative value for an error; only
  // 1 counts as valid.
  return EVP_DigestVerify(ctx.get(), signature->data(), signature->size(), data->data(), data->size()) == 1;
}

}  // namespace rt
