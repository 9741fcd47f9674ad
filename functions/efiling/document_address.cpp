#include "functions/efiling/document_address.h"

#include <cctype>

#include "runtime/core/text.h"

namespace tq::efiling {

namespace {

bool plainFileCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_' || c == '+';
}

bool hostCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':'; }

}  // namespace

bool splitDocumentAddress(std::string_view address, DocumentAddress& out) {
  const std::string a = rt::clip(address);
  if (a.size() < 7 || !rt::equalNoCase(a.substr(0, 6), "ftp://")) return false;
  const size_t slash = a.find('/', 6);
  if (slash == std::string::npos || slash == 6) return false;
  out.host = a.substr(6, slash - 6);
  out.path = a.substr(slash);
  out.file = a.substr(a.rfind('/') + 1);
  for (char c : out.host)
    if (!hostCharacter(c)) return false;
  // No way up out of the folder, also not an encoded or backslashed one.
  if (a.find("..") != std::string::npos || out.path.find_first_of("%\\") != std::string::npos) return false;
  if (out.file.size() < 5) return false;
  for (char c : out.file)
    if (!plainFileCharacter(c)) return false;
  return true;
}

}  // namespace tq::efiling
