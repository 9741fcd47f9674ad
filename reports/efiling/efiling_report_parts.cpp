/*
 * Helpers shared by the e-filing reports: splitting and printing multi-line text one band per
 * line, loading an instruction's company and presenter into the shared record buffers, and joining
 * PDF files. printLines uses textLines and prints the band once for each line, after putting the
 * line into the string the band's controls show. mergePdfs reads every input with its own PDF tool
 * object, merges them into the first, and replaces the output only after a complete write to a
 * temporary file.
 */
#include "reports/efiling/efiling_report_parts.h"

#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "runtime/core/text_value.h"

namespace tq::efiling_reports {

std::vector<std::string> textLines(const std::string& text) {
  // The list starts with one empty line, so text without any line break gives a single line.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch == '\r' || ch == '\n') {
      // CR followed by LF is one break; a lone CR or LF is one break each, so "a\r\nb\n\n" gives
      // "a", "b" and two blank lines, which are then dropped.
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += ch;
    }
  }
  while (!lines.empty() && rt::clip(lines.back()).empty()) lines.pop_back();
  return lines;
}

void printLines(rt::report::Report& report, rt::report::Band& band, std::string& current, const std::string& text) {
  for (const std::string& l : textLines(text)) {
    // Blank lines in the middle still print as gaps, each one given a single space rather than
    // empty text.
    current = l.empty() ? " " : l;
    report.print(band);
  }
}

void fetchCompanyAndPresenter(int32_t companyId) {
  COMPANY.clear();
  COM.COMPANYID = companyId;
  // A missing company leaves COMPANY cleared, so the presenter lookup below uses the cleared
  // presenter id.
  if (COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) != 0) COMPANY.clear();
  PRESENTERS.clear();
  // The presenter id comes from the company just fetched, so the company must be loaded first.
  PRE.ID = COM.PRESENTER_ID;
  if (PRESENTERS.get(PRESENTERS_RECORD::IDKEY) != 0) PRESENTERS.clear();
}

}  // namespace tq::efiling_reports

#include <filesystem>
#include <memory>

#include "reports/engine/pdf_manager_class.h"

namespace tq::efiling_reports {

int mergePdfs(const std::vector<std::string>& files, const std::string& output, const MergeLabels* labels) {
  if (files.empty()) return -1;
  PDFManagerClass a;
  // The first file is the document every later file is merged into.
  if (a.INIT({}, false) != 0 || a.READDOCUMENT(files[0]) != 0) return -1;
  for (size_t i = 1; i < files.size(); ++i) {
    // Each later file gets its own tool object, which is killed straight after its merge, whether
    // or not the merge worked.
    auto b = std::make_unique<PDFManagerClass>();
    int rc = b->INIT({}, false);
    if (rc == 0) rc = b->READDOCUMENT(files[i]);
    if (rc == 0) rc = a.MERGE(*b, -1, 1, -1);
    b->KILL();
    if (rc != 0) {
      a.KILL();
      return -1;
    }
  }
  if (labels) {
    a.SETTITLE(labels->title);
    a.SETSUBJECT(labels->subject);
    a.SETAUTHOR(labels->author);
    a.SETKEYWORDS(labels->keywords);
    a.SETCREATOR(labels->creator);
    a.OPTIMIZE(true, true, true);
  }
  // Writing to "<output>.joining" keeps `output` untouched until the whole document has been
  // written, which lets `output` also be one of the inputs.
  const std::string temp = output + ".joining";
  int rc = a.WRITEDOCUMENT(temp, -1, 2, 1);
  a.KILL();
  std::error_code ec;
  if (rc != 0) {
    std::filesystem::remove(temp, ec);
    return -1;
  }
  // The rename replaces `output` only after a successful write; if it fails, the temporary file is
  // removed and -1 returned.
  std::filesystem::rename(temp, output, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return -1;
  }
  return 0;
}

}  // namespace tq::efiling_reports
