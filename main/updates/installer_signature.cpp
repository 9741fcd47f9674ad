/*
 * Finds the update public key and checks an installer's detached signature against it through
 * rt::verifyDetachedSignature.
 */
#include "main/updates/installer_signature.h"

#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "runtime/core/path.h"
#include "runtime/core/signature.h"

namespace tq {

std::string updatePublicKeyFile() {
  const char* v = std::getenv("TESSALON_UPDATE_PUBLIC_KEY");
  // An environment value that is set but empty falls back to the program folder.
  if (v && *v) return v;
  return rt::joinPath(GLO::PROGPATH.clip(), "update_key.pem");
}

bool verifyInstallerSignature(const std::string& file, const std::string& signatureFile,
                              const std::string& publicKeyFile) {
  return rt::verifyDetachedSignature(file, signatureFile, publicKeyFile);
}

}  // namespace tq
