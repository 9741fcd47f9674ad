#pragma once
// Detached signatures: whether a file is what the holder of a private key
// signed, checked with the PEM public key that goes with it.
#include <string>

namespace rt {

// True when `signatureFile` holds a valid signature of the bytes of `file`
// made with the private half of the PEM public key in `publicKeyFile`
// (Ed25519 or Ed448 over the bytes; RSA or EC keys over their SHA-256).
// Any failure to read the key, the file or the signature gives false.
bool verifyDetachedSignature(const std::string& file, const std::string& signatureFile,
                             const std::string& publicKeyFile);

}  // namespace rt
