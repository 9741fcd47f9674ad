#include "runtime/core/guid.h"

#include <uuid/uuid.h>

#include <cctype>

namespace rt {

std::string createGuid() {
  uuid_t id;
  uuid_generate(id);
  char text[37];
  uuid_unparse_upper(id, text);
  std::string out = "{" + std::string(text) + "}";
  if (out.size() != 38) return std::string(38, ' ');
  return out;
}

}  // namespace rt
