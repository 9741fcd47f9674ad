#pragma once
// The frame of the combined register's parts and the register layouts'
// common pieces: a run that writes its fixed part file (no print options),
// the start every part shares (path, footer text, switch), and the page
// header and footer bands of the sections.
#include <functional>
#include <memory>
#include <string>

#include "reports/engine/report_frame.h"
#include "runtime/report/report.h"
#include "runtime/report/view.h"

namespace rt {
class Table;
class Decimal;
class ReadTogether;
}  // namespace rt

namespace tq::registers {

// Start of a part: PDF_FILENAME := its fixed path (the old file deleted),
// FOOTER_TEXT as the frame sets it. False when no path could be made; when
// the file of an earlier run is still there, that is the part's failure.
bool startPart(const char* file);

// Why the last part on this thread failed: its file of an earlier run could
// not be removed, or its PDF could not be written. Blank when it did its work
// (a part that prints nothing by choice or is cancelled has not failed). The
// combined register's run clears it before each part and reads it after.
std::string& partFailure();

// A table read along one key from the buffer's values that `position` sets,
// until `inRange` turns false: the primary source of a section over one company.
class KeyRangeSource : public rt::report::RecordSource {
 public:
  KeyRangeSource(rt::Table& table, int key, std::string displayName, std::function<void()> position,
                 std::function<bool()> inRange);
  ~KeyRangeSource() override;
  std::string name() const override { return name_; }
  int start(std::string_view) override;
  int next() override;
  std::string errorText() const override;
  void beginReads() override;
  void endReads() override;

 private:
  rt::Table& table_;
  std::unique_ptr<rt::ReadTogether> together_;
  int key_;
  std::string name_;
  std::function<void()> position_;
  std::function<bool()> inRange_;
};

// A number through a picture without the padding of its width.
std::string numberText(const rt::Decimal& value, std::string_view picture);

// A report frame in part-file mode with the registers' progress window.
struct PartRun {
  PartRun(rt::report::Report& report, rt::report::View& view, std::string userText, long total,
          int perCycle = 25);
  ReportFrame frame;
  std::unique_ptr<ReportProgressDisplay> progress;
  // Runs the frame; COMPLETED or CANCELLED, also left in GLOBALRESPONSE; the
  // data folder is made the current folder again.
  int run();
};

// A record-less part (cover, contents, dividers): its one page prints when
// `condition` holds for the one record of CERT.
int runRecordless(rt::report::Report& report, rt::report::Band& detail, const std::function<bool()>& condition);

// Ends a part whose switch is off: nothing opened, no file, GLOBALRESPONSE 1.
void partSwitchedOff();

// Page footer of a section (footer band at its own position): a rule, the
// version text, the footer text, and the prefix SNO immediately followed by
// the page number (shown only when PRINT_SUFFIX is 1), both bold, ending at
// `right`.
void sectionFooter(rt::report::Band& footer, double width, const std::string* prefix);

}  // namespace tq::registers
