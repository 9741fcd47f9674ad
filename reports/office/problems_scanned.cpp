/*
 * Provides two procedures, registered by name so other threads can start them. PRINTPROBLEMS
 * prints a problems text line by line into one PDF. PRINT_SCANNED_DOCS lists one company's scanned
 * documents in the document table's company-and-date key order. Each one sets the PDF description
 * and temporary file name before building its OfficeFrame, because the frame reads those globals
 * when built. Band controls point at local strings that printRecord fills before each print, so
 * those strings must live until the run ends.
 */
#include "reports/office/problems_scanned.h"

#include <cstdio>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/work_files/cert.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/office/office_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace office::layout;
namespace rr = rt::report;

// The lines of a text: CR LF, a lone CR and a lone LF each end a line.
std::vector<std::string> linesOf(const std::string& text) {
  // Reading starts with one empty line, so an empty text still prints one blank line.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch == '\r' || ch == '\n') {
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += ch;
    }
  }
  while (lines.size() > 1 && rt::clip(lines.back()).empty()) lines.pop_back();
  return lines;
}

// atol gives 0 for a COID that does not start with a number, and 0 is the company ID the hooks
// take for reports over all companies.
int32_t companyIdOfCoid() { return static_cast<int32_t>(std::atol(COID.clip().c_str())); }

}  // namespace

void PRINTPROBLEMS(std::string& problems) {
  // A copy cut to 10000 characters is printed, and the caller's text is not changed.
  const std::string text = rt::cut(problems, 10000);
  PDF_LONGDESCRIPTION = "eFiling Problems.";
  PDF_SETTEMPFILENAME("eFiling problems");
  rt::TableUse cert(CERT, rt::AccessMode::ReadOnlyShared);

  rr::Report report;
  a4Portrait(report, 500);
  // The page header is given no height because the heading is printed as a detail band.
  report.pageHeader.h = 0;
  rr::Band heading{rr::BandKind::Detail}, line{rr::BandKind::Detail};
  heading.h = 420;
  heading.add(label("eFiling Problems", 0, 0, 7268, 280, arial(14, BOLD)));
  heading.add(rule(0, 340, 7268));
  // The text is printed line by line so that a long text runs on over pages.
  std::string current;
  line.h = 200;
  line.add(block(&current, 0, 0, 7268, 190, arial(10)));

  office::TableSource source(CERT, -1, "Cert");
  rr::View view(source);
  // The record total is kept at least 1 for an empty CERT table; the last argument sets the
  // default-no-save switch to 1.
  office::OfficeFrame run(report, view, "", std::max(1, CERT.records()), companyIdOfCoid(), 1);
  run.frame.recordsPerCycle = 1000;
  run.frame.printRecord = [&](rr::Report& r) {
    r.print(heading);
    for (const std::string& l : linesOf(text)) {
      // The block control reads current through its pointer when printed, so it is assigned before
      // each print of the line band.
      current = l;
      r.print(line);
    }
  };
  run.run();
}

void PRINT_SCANNED_DOCS() {
  PDF_LONGDESCRIPTION = "Scanned Documents Index.";
  PDF_SETTEMPFILENAME("Scanned documents index");
  FOOTER_TEXT = office::printedOn(PRINT_FOOTER == 1, rt::today());
  const std::string companyName = COMP_NAME.clip();
  // The company name, type switch and type are read once, so the filter does not depend on the
  // globals during the run.
  const bool allTypes = ATYPE == 1;
  const std::string type = STYPE.clip();
  rt::TableUse useDocuments(DOCUMENT);

  rr::Report report;
  a4Portrait(report, 1300);
  std::string company = rt::cut(companyName, 100), footer = FOOTER_TEXT.clip(), version = VERSION_FOOTER.clip();
  rr::Band& h = report.pageHeader;
  h.h = 800;
  h.add(field(&company, 0, 0, 7268, 240, arial(12, BOLD)));
  h.add(label("Scanned Documents Index", 0, 300, 7268, 260, arial(14, BOLD)));
  h.add(rule(0, 650, 7268));
  struct Values {
    std::string date, shortDescription, type, number, longDescription;
  } v;
  rr::Band detail{rr::BandKind::Detail};
  detail.h = 520;
  detail.add(field(&v.date, 0, 0, 1000, 200, arial(10, BOLD)));
  detail.add(field(&v.shortDescription, 1100, 0, 3400, 200, arial(10, BOLD)));
  detail.add(field(&v.type, 4600, 0, 1500, 200, arial(10)));
  detail.add(field(&v.number, 6200, 0, 1068, 200, arial(10), rr::Align::Right));
  detail.add(block(&v.longDescription, 1100, 240, 6168, 200, arial(9)));
  detail.add(rule(0, 480, 7268));
  rr::Band& f = report.pageFooter;
  f.h = 300;
  f.add(rule(0, 0, 7268));
  f.add(field(&version, 0, 80, 2600, 160, arial(8)));
  f.add(field(&footer, 2700, 80, 2600, 160, arial(8), rr::Align::Centre));
  addPageNumber(f, 6268, 80, 1000, arial(8));

  office::TableSource source(DOCUMENT, DOCUMENT_RECORD::CO_DATE_KEY, "Document");
  rr::View view(source);
  // The company name matches case-insensitively, documents without a date are skipped, and the
  // type must match exactly after clipping unless all types were chosen.
  view.setFilter([&] {
    return rt::upper(DOC.CONAME.clip()) == rt::upper(companyName) && DOC.DATE != 0 &&
           (allTypes || DOC.DOCUMENTTYPE.clip() == type);
  });
  // 500 is a fixed progress total, not a count of documents.
  office::OfficeFrame run(report, view, "", 500, companyIdOfCoid(), 0);
  run.frame.printRecord = [&](rr::Report& r) {
    char number[32];
    // The document number is zero-padded to eight digits: 1234 gives "00001234.pdf".
    std::snprintf(number, sizeof number, "%08lld.pdf", static_cast<long long>(DOC.DOCUMENTNUMBER.value().toInt64()));
    // All fields of v are set before the print because the detail controls point into v.
    v = {office::dmy(DOC.DATE), DOC.DESCRIPTION_SHORT.clip(), DOC.DOCUMENTTYPE.clip(), number,
         std::string(DOC.DESCRIPTION_LONG.view())};
    r.print(detail);
  };
  run.run();
}

static ProcedureRegistration registerProblems("PRINTPROBLEMS", [](const rt::ThreadParameters& p) {
  // PRINTPROBLEMS takes a non-const reference, so p1 is copied into a local string first.
  std::string text = p.p1;
  PRINTPROBLEMS(text);
});
static ProcedureRegistration registerScanned("PRINT_SCANNED_DOCS", [](const rt::ThreadParameters&) { PRINT_SCANNED_DOCS(); });

}  // namespace tq
