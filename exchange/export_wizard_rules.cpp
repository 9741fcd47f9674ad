// The Export Wizard's rules.
#include "exchange/export_wizard_rules.h"

namespace tq::exchange {

namespace {

// Drops trailing spaces only: "  ab  " becomes "  ab", and text of spaces alone becomes empty.
std::string clipped(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

// Example: "/tmp/out  " is clipped to "/tmp/out" and gains a slash, giving "/tmp/out/".
// "/tmp/out/" is returned unchanged, so the slash is never doubled.
std::string chosenFolder(std::string_view folder) {
  std::string f = clipped(folder);
  if (f.empty()) return f;
  if (f.back() != '/') f += '/';
  return f;
}

// Spaces alone count as no folder.
bool exportAllowed(std::string_view folder) { return !clipped(folder).empty(); }

std::string scansWarning() {
  return "You have ticked the option to export Scanned Document Images.||These images occupy large amounts of disk "
         "space and may not fit on the export media.";
}

std::string pdfReportsWarning() {
  return "You have ticked the option to export PDF Reports.||These reports occupy large amounts of disk space and may "
         "not fit on the export media.";
}

std::string completionMessage(std::string_view company, std::string_view folder) {
  // Both the company name and the folder lose their trailing spaces before they are joined.
  return "Export of data is complete!||" + clipped(company) + " exported to|" + clipped(folder);
}

std::string sortHeading(std::string_view heading, bool sortedByIt, bool ascending) {
  std::string h(heading);
  if (sortedByIt) h += ascending ? "\u00bb" : "\u00ab";
  return h;
}

}  // namespace tq::exchange
