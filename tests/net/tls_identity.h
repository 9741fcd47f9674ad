#pragma once
// A self-signed certificate for "localhost" and 127.0.0.1, made at run time,
// with a server TLS context that presents it and a PEM file of the
// certificate that clients can be told to trust.
#include <openssl/ssl.h>

#include <string>

namespace testnet {

class TlsIdentity {
 public:
  explicit TlsIdentity(const std::string& certFile);
  ~TlsIdentity();
  SSL_CTX* context() const { return ctx_; }
  const std::string& certFile() const { return certFile_; }

 private:
  SSL_CTX* ctx_ = nullptr;
  std::string certFile_;
};

}  // namespace testnet
