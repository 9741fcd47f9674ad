/*
 * Compares an import file's header row with the headings its column list expects and builds the
 * error text shown to the user. check walks every expected column, treating a missing header cell
 * as blank, and joins the lines from HeadingError, cut to kMaxHeaderErrors.
 */
#include "import/header_check.h"

#include <cctype>

namespace imp {

namespace {

// Trims trailing spaces only, not tabs or leading blanks.
std::string_view clip(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Compares byte by byte through tolower on unsigned char, which keeps bytes above 127 valid
// arguments.
bool equalNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

template <std::size_t N>
std::string check(const std::array<ImportColumn, N>& columns, const std::vector<std::string>& header) {
  std::string errors;
  for (std::size_t i = 0; i < N; ++i) {
    // A header shorter than the column list gives blank cells, which pass; header cells beyond N
    // are never looked at.
    std::string_view cell = i < header.size() ? std::string_view(header[i]) : std::string_view();
    errors += HeadingError(columns[i].label, columns[i].heading, cell);
  }
  // The cut counts bytes, so the last line kept may lose its end and its CR LF.
  if (errors.size() > kMaxHeaderErrors) errors.resize(kMaxHeaderErrors);
  return errors;
}

}  // namespace

std::string HeadingError(std::string_view label, std::string_view expected, std::string_view cell) {
  cell = clip(cell);
  // The cell "company name " passes against the heading "COMPANY NAME".
  if (cell.empty() || equalNoCase(cell, clip(expected))) return {};
  std::string line = "Heading for Column ";
  line += clip(label);
  line += " is \"";
  line += cell;
  line += "\", whereas it should be \"";
  line += clip(expected);
  line += "\"\r\n";
  return line;
}

std::string CheckCompaniesHeader(const std::vector<std::string>& header) { return check(kCompanyColumns, header); }
std::string CheckPersonsHeader(const std::vector<std::string>& header) { return check(kPersonColumns, header); }

std::string headerErrorsPrompt(std::string_view fileKind) {
  return "The " + std::string(clip(fileKind)) + " CSV had the following errors:";
}

}  // namespace imp
