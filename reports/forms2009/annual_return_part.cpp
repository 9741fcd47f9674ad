/*
 * Runs one part of the annual return as a form report driven by ARMAIN records, and also supplies
 * the shared header, company type flags and officer date test. runAnnualReturnPart opens ARMAIN,
 * scans it through a KeyRange with an optional filter, hands the caller's print to FormRun, and
 * stores the resulting file name in PDF_FILENAME.
 */
#include "reports/forms2009/annual_return_part.h"

#include "dictionary/globals/handover_pdf.h"
#include "dictionary/tables/work_files/armain.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::forms2009 {

FormOutcome runAnnualReturnPart(const std::string& partFile, const std::string& progressText,
                                std::function<void(rr::Report&)> print, std::function<bool()> filter,
                                bool statusWindow) {
  rt::TableUse useMain(ARMAIN);
  rr::Report report;
  formReport(report);
  KeyRange source(
      "ARMain", [] { return ARMAIN.set(); }, [] { return ARMAIN.next(); }, [filter] { return !filter || filter(); });
  source.single = false;
  source.skipOthers = true;
  source.errorOf = [] { return ARMAIN.errorText(); };
  FormRun run({.description = progressText, .variant = Variant::Part, .partFile = partFile,
               .partStatusWindow = statusWindow},
              "NO INPUT");
  run.source = &source;
  run.print = std::move(print);
  FormOutcome out = run.run(report);
  // PDF_FILENAME takes the name from the latest run.
  PDF_FILENAME = out.pdf;
  return out;
}

void annualReturnHead(rr::Band& band, bool continuation) {
  text(band, "AR01", 0, 0, 1400, 380, arial(24, BOLD));
  text(band, "Annual Return", 1563, 80, 3000, 300, arial(16, BOLD));
  if (continuation) {
    // Officer pages hide or show this named control for each print.
    band.add(rr::Control{.name = "CONTINUATIONTEXT1", .kind = rr::ControlKind::String, .x = 1563, .y = 420,
                         .w = 3000, .h = 200, .text = "- continuation page", .font = arial(10, BOLD)});
  }
}

// Returns seven "0"/"1" flags with exactly one set. The type is lower-cased and clipped, then
// compared with each entry except index 1. Index 1 stays the default, so empty or unmatched text
// marks a private company limited by shares.
std::vector<std::string> companyTypeFlags(std::string_view typeCompany) {
  static const char* kTypes[] = {"plc",
                                 "",  // private company limited by shares: any other text
                                 "private company limited by guarantee (no share cap)",
                                 "private company limited by shares (exempt)",
                                 "private company limited by guarantee (exempt)",
                                 "private unlimited company with share capital",
                                 "private unlimited company without share capital"};
  std::vector<std::string> flags(7, "0");
  const std::string t = rt::lower(rt::clip(typeCompany));
  int hit = 1;
  for (int i = 0; i < 7; ++i)
    if (i != 1 && t == kTypes[i]) hit = i;
  flags[hit] = "1";
  return flags;
}

bool officerAtReturnDate(int32_t appointed, int32_t left, int32_t returnDate) {
  // An officer counts when appointed on or before the return date and either never left (0) or
  // left after it. For example, leaving on the return date itself excludes them.
  return appointed <= returnDate && (left == 0 || left > returnDate);
}

}  // namespace tq::forms2009
