/*
 * Names and finds a company's stored PDF. The name is "m" or "c" plus the clipped registration
 * number plus ".pdf". The pdfdocs folder and the file are both matched without regard to case
 * under the data folder. A path is returned only for a regular file, and an empty string
 * otherwise.
 */
#include "functions/paths/company_pdf_copies.h"

#include <sys/stat.h>

#include "runtime/core/path.h"
#include "runtime/core/text.h"

namespace tq {

std::string companyPdfName(std::string_view regNo, CompanyPdf which) {
  const std::string number = rt::clip(regNo);
  // Numbers that are empty, contain a slash or backslash, or are "." or ".." give no name, so the
  // name cannot leave the folder.
  if (number.empty() || number.find_first_of("/\\") != std::string::npos || number == "." || number == "..")
    return {};
  // For example, "12345" gives "m12345.pdf" for the memorandum and articles and "c12345.pdf"
  // otherwise.
  return (which == CompanyPdf::MemorandumAndArticles ? "m" : "c") + number + ".pdf";
}

std::string companyPdfCopy(const std::string& dataFolder, std::string_view regNo, CompanyPdf which) {
  const std::string name = companyPdfName(regNo, which);
  if (name.empty()) return {};
  const auto docs = rt::findFileNoCase(dataFolder, "pdfdocs");
  if (!docs) return {};
  const std::string folder = rt::joinPath(dataFolder, *docs);
  const auto file = rt::findFileNoCase(folder, name);
  if (!file) return {};
  const std::string path = rt::joinPath(folder, *file);
  struct stat st {};
  // lstat does not follow links, so a link in place of the file gives an empty string.
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? path : std::string();
}

}  // namespace tq
