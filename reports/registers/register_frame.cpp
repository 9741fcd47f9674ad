/*
 * Provides the shared frame of the combined register's parts. startPart fixes the part's output
 * path and footer text. KeyRangeSource reads one company's records along a key. PartRun wraps a
 * ReportFrame in part-file mode and leaves its result in GLOBALRESPONSE. runRecordless prints a
 * single page off the CERT table, and sectionFooter builds the footer band that the section
 * layouts share.
 */
#include "reports/registers/register_frame.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/work_files/cert.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/registers/register_parts.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/table.h"

namespace tq::registers {

namespace rr = rt::report;
using namespace office::layout;

bool startPart(const char* file) {
  std::string path = partPath(file);
  // PDF_FILENAME is set even when the path is empty; PartRun then finds no output file and returns
  // CANCELLED without running.
  PDF_FILENAME = path;
  FOOTER_TEXT = footerText(PRINT_FOOTER == 1);
  return !path.empty();
}

KeyRangeSource::KeyRangeSource(rt::Table& table, int key, std::string displayName, std::function<void()> position,
                               std::function<bool()> inRange)
    : table_(table), key_(key), name_(std::move(displayName)), position_(std::move(position)),
      inRange_(std::move(inRange)) {}

int KeyRangeSource::start(std::string_view) {
  table_.clear();
  if (position_) position_();
  // setAt positions on the key from the values position_ left in the cleared buffer. Any non-zero
  // code is returned as the error.
  int rc = table_.setAt(key_);
  return rc == 0 ? rr::READ_OK : rc;
}

int KeyRangeSource::next() {
  int rc = table_.next();
  // Reaching the table's end is a normal end, not an error. Leaving the key range also ends the
  // read, so records past the company are never handed to the filter. With no inRange_, reading
  // continues to the end of the table.
  if (rc == rt::kRecordNotAvailable) return rr::READ_END;
  if (rc != 0) return rc;
  return !inRange_ || inRange_() ? rr::READ_OK : rr::READ_END;
}

std::string KeyRangeSource::errorText() const { return table_.errorText(); }

std::string numberText(const rt::Decimal& value, std::string_view picture) {
  std::string text = rt::format(value, picture);
  size_t first = text.find_first_not_of(' ');
  // Leading blanks of the picture's width are removed; an all-blank result gives an empty string.
  return first == std::string::npos ? std::string() : text.substr(first);
}

void partSwitchedOff() { GLOBALRESPONSE = ReportFrame::COMPLETED; }

PartRun::PartRun(rr::Report& report, rr::View& view, std::string userText, long total, int perCycle)
    : frame(report, view), progress(office::progressWindow()) {
  frame.outputFile = PDF_FILENAME.clip();
  frame.partFile = true;
  frame.userText = std::move(userText);
  frame.recordsToProcess = total;
  frame.recordsPerCycle = perCycle;
  frame.productName = GLO::PRODUCTNAME.clip();
  frame.emailSubject = PDF_EMAILSUBJECT.clip();
  frame.progress = progress.get();
}

int PartRun::run() {
  // Without an output path the frame is never run and the part reports CANCELLED.
  int response = frame.outputFile.empty() ? ReportFrame::CANCELLED : frame.run();
  GLOBALRESPONSE = response;
  return response;
}

int runRecordless(rr::Report& report, rr::Band& detail, const std::function<bool()>& condition) {
  rt::TableUse cert(CERT, rt::AccessMode::ReadOnlyShared);
  office::TableSource source(CERT, -1, "Cert");
  rr::View view(source);
  view.setFilter(condition);
  // The page prints once for each CERT record that passes `condition`. The 10000 and 1000 are the
  // progress figures.
  PartRun run(report, view, "", 10000, 1000);
  run.frame.countRecordBytes = true;
  run.frame.printRecord = [&](rr::Report& r) { r.print(detail); };
  return run.run();
}

void sectionFooter(rr::Band& footer, double width, const std::string* prefix) {
  footer.h = 229;
  footer.add(rule(0, 0, width));
  // Controls are added in a fixed order: rule, version, footer text, prefix, page number. Layouts
  // address them by index; the minutes layout moves controls[2], the footer text.
  footer.add(computed([] { return VERSION_FOOTER.clip(); }, 63, 52, 3000, 160, arial(8)));
  footer.add(computed([] { return FOOTER_TEXT.clip(); }, 4125, 52, 2500, 160, arial(8)));
  // The prefix box ends where the page number starts. With width 7500, the prefix spans 6250 to
  // 7250, right-aligned, and the page number spans 7250 to 7500, left-aligned, so SNO sits
  // directly before the number.
  footer.add(field(prefix, width - 1250, 52, 1000, 160, arial(8, BOLD), rr::Align::Right));
  rr::Control page{.kind = rr::ControlKind::PageNumber, .x = width - 250, .y = 52, .w = 250, .h = 160,
                   .font = arial(8, BOLD), .align = rr::Align::Left};
  page.hidden = PRINT_SUFFIX != 1;
  footer.add(page);
}

}  // namespace tq::registers
