#include "runtime/core/guid.h"

#include <openssl/rand.h>
#include <uuid/uuid.h>

namespace rt {

std::string createGuid() {
  uuid_t id;
  // A random (version 4) identifier from the crypto library's generator, which
  // needs no system call for each one (an import makes thousands); the
  // system's own generator when that one cannot give bytes.
  if (RAND_bytes(id, sizeof id) == 1) {
    id[6] = static_cast<unsigned char>((id[6] & 0x0F) | 0x40);
    id[8] = static_cast<unsigned char>((id[8] & 0x3F) | 0x80);
  } else {
    uuid_generate(id);
  }
  char text[37];
  uuid_unparse_upper(id, text);
  std::string out = "{" + std::string(text) + "}";
  if (out.size() != 38) return std::string(38, ' ');
  return out;
}

}  // namespace rt
