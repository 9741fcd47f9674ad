/*
 * Turns stored Consentry file names into paths under the data folder and checks a file against a
 * stored CRC-32.
 */
#include "main/efiling/consentry_pdf.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "functions/paths/ADDSLASH.h"
#include "functions/paths/GETFILECRC.h"
#include "runtime/core/text.h"

namespace tq::efiling {

bool plainFileName(std::string_view name) {
  const std::string n = rt::clip(name);
  // Blank, "." and ".." are refused, and so is any name containing a slash, backslash, colon or
  // NUL. So "a/b.pdf" and "C:x.pdf" both give false.
  if (n.empty() || n == "." || n == "..") return false;
  return n.find_first_of("/\\:") == std::string::npos && n.find('\0') == std::string::npos;
}

std::string consentryPdfPath(std::string_view fileName) {
  if (!plainFileName(fileName)) return {};
  return ADDSLASH(GLO::DATAPATH.clip()) + "Consentry/" + rt::clip(fileName);
}

bool consentryPdfMatches(std::string_view fileName, uint32_t checksum) {
  const std::string path = consentryPdfPath(fileName);
  std::error_code ec;
  // A failed status check sets ec instead of throwing and counts as missing.
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
  return uint32_t(GETFILECRC(path)) == checksum;
}

}  // namespace tq::efiling
