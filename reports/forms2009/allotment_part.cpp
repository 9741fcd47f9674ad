/*
 * Runs report parts as a FormRun over a table in "NO INPUT" mode. Each run copies the outcome's
 * PDF name into PDF_FILENAME for the caller to pick up. runCertPart walks the CERT file from its
 * start. runFirstRecordPart starts at `key` of a table the caller opened. allotmentHead draws the
 * shared page heading.
 */
#include "reports/forms2009/allotment_part.h"

#include "dictionary/globals/handover_pdf.h"
#include "dictionary/tables/work_files/cert.h"
#include "runtime/storage/open_protocol.h"

namespace tq::forms2009 {

FormOutcome runCertPart(const std::string& partFile, const std::string& progressText,
                        std::function<void(rr::Report&)> print, bool quiet) {
  rt::TableUse useCert(CERT, rt::AccessMode::ReadOnlyShared);
  rr::Report report;
  formReport(report);
  KeyRange source(
      "Cert", [] { return CERT.set(); }, [] { return CERT.next(); }, [] { return true; });
  // CERT runs are marked as not single, and the range condition always holds, so every record from
  // set() to the end is printed.
  source.single = false;
  source.errorOf = [] { return CERT.errorText(); };
  FormRun run({.description = progressText, .variant = Variant::Part, .partFile = partFile,
               .partStatusWindow = !quiet},
              "NO INPUT");
  run.source = &source;
  run.print = std::move(print);
  FormOutcome out = run.run(report);
  // The produced file name is written into the hand-over whatever the run's outcome.
  PDF_FILENAME = out.pdf;
  return out;
}

FormOutcome runFirstRecordPart(rt::Table& table, int key, const std::string& partFile,
                               const std::string& progressText, std::function<void(rr::Report&)> print,
                               bool quiet) {
  rr::Report report;
  formReport(report);
  KeyRange source(
      table.fileName(), [&table, key] { return table.set(key); }, [&table] { return table.next(); },
      [] { return true; });
  source.errorOf = [&table] { return table.errorText(); };
  FormRun run({.description = progressText, .variant = Variant::Part, .partFile = partFile,
               .partStatusWindow = !quiet},
              "NO INPUT");
  run.source = &source;
  run.print = std::move(print);
  FormOutcome out = run.run(report);
  PDF_FILENAME = out.pdf;
  return out;
}

void allotmentHead(rr::Band& band, bool continuation) {
  // The continuation heading uses an 18-point title instead of 24 so the longer text fits the same
  // box.
  text(band, continuation ? "SH01 - continuation page" : "SH01", 0, 0, 5500, 380, arial(continuation ? 18 : 24, BOLD));
  text(band, "Return of allotment of shares", 0, 420, 5000, 260, arial(13, BOLD));
  lines(band, {"In accordance with", "Section 555 of the", "Companies Act 2006."}, 5900, 0, 1850, 150, arial(7));
}

}  // namespace tq::forms2009
