#pragma once
// The check that a downloaded program installer is the distributor's own: a
// detached signature (the installer's address followed by ".sig", saved
// beside the installer) verified with the update public key. An installer
// whose signature does not check out is never run.
#include <string>

namespace tq {

// The update public key: a PEM file named by the setting
// TESSALON_UPDATE_PUBLIC_KEY, else "update_key.pem" in the program folder.
std::string updatePublicKeyFile();

// True when `signatureFile` holds a valid signature of the bytes of `file`
// made with the private half of the PEM public key in `publicKeyFile`
// (Ed25519 or Ed448 over the bytes; RSA or EC keys over their SHA-256).
// Any failure to read the key, the file or the signature gives false.
bool verifyInstallerSignature(const std::string& file, const std::string& signatureFile,
                              const std::string& publicKeyFile);

}  // namespace tq
