#pragma once
// The run every 2009-series printed form follows: the presenter prompt in the
// interactive mode, the PDF named in the temporary folder (or a fixed part
// file), the one record read, the save-first and the form's own checks, the
// report placed at the margin origin, the pages printed and written as a
// PDF, the event row once the PDF exists, the print options in the
// interactive mode, and the end that always releases what the run took.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "runtime/report/view.h"

namespace rt::report {
class Report;
}

namespace tq {
class ReportProgressDisplay;
}

namespace tq::forms2009 {

inline constexpr int COMPLETED = 1;
inline constexpr int CANCELLED = 2;

// The prompt of an interactive run: the 2009-series presenter prompt, the
// margins window of the older forms, the form 190 window, or none (the
// calling screen asked already).
enum class Prompt { Presenter, Margins, F190Window, None };

// The identifiers the print options get.
struct PrintOptionsIds {
  int32_t companyId = 0;
  int32_t personId = 0;
  int32_t directorId = 0;
  std::string memberCoid;
};

// How the forms ask and hand over; the defaults show the presenter prompt, the
// progress window and the print options; tests replace them.
struct Hooks {
  std::function<void(const std::string& pdf, const PrintOptionsIds& ids)> printOptions;
  std::function<void()> presenterPrompt;  // sets CANCELFLAG, PRESENTER_FLAG and the margins
  bool progressWindows = true;
  // Shown instead of the progress window when set (tests).
  std::function<ReportProgressDisplay*()> progress;
  int recordsPerCycle = 25;
  // The older forms' prompts: MARGINS and F190_WINDOW (both set CANCELFLAG,
  // PRESENTER_FLAG and the margins).
  std::function<void()> margins;
  std::function<void(const std::string& title)> f190Window;  // blank title: "Form 190"
};
Hooks& hooks();

// What a form leaves for its caller, besides the globals.
struct FormOutcome {
  int response = CANCELLED;  // COMPLETED once printed
  std::string pdf;           // the PDF named (exists only when written)
  bool written = false;
};

enum class Variant {
  Appointment,  // presenter prompt, then the record, then CANCELFLAG and save-first
  Change,       // presenter prompt, CANCELFLAG and save-first before anything is read
  Company,      // presenter prompt and CANCELFLAG only
  Part,         // fixed part file, no prompt, no options
};

struct FormSpec {
  std::string description;       // "Form AP01"; the progress window's text unless given below
  std::optional<std::string> progressText;  // the progress window's text where it differs ("" for none)
  Variant variant = Variant::Appointment;
  std::string partFile;          // Part: "AR01_1.pdf" and so on
  bool partStatusWindow = false; // Part: the writer's status window
  bool backToDataFolder = true;  // make DATAFOLDER current at the end
  Prompt prompt = Prompt::Presenter;
  std::string promptTitle;  // the form 190 window's title ("Form LLP190"); blank: its own
  // The origin: x = 1000 × LEFT_MARGIN − originLeft, y = 1000 × TOP_MARGIN −
  // originTop (thousandths of an inch).
  double originLeft = 150, originTop = 150;
  // The older forms print A1, A2, PCODE, TEL, DXNUMBER and DXEXCHANGE: the
  // company's presenter is read and the block filled for each company record
  // before it prints.
  bool presenterBlock = false;
  // The PDF goes to the name the caller left in PDF_FILENAME (".pdf" added
  // when it has no extension) instead of a new temporary name.
  bool callersPdfName = false;
  // False: the layout prints at its own place whatever the margins hold.
  bool marginOrigin = true;
  // Part: the part is shifted by the margins too (the LLP annual return's pages).
  bool partMargins = false;
  // GLO:STATFORMTHREADRUNNING is cleared at the end (forms started by the
  // select-form window).
  bool clearsFormFlag = false;
};

// One origin coordinate of a form: 1000 × margin − the form's constant.
double formOrigin(double marginInches, double constant);

// The presenter block of the older forms from the COMPANY and PRESENTERS
// buffers: A1 name and trade, A2 the three address lines (each joined by a
// blank), PCODE, TEL, DXNUMBER, DXEXCHANGE; all blank when the company has
// no presenter or PRESENTER_FLAG is not 1.
void fillPresenterBlock();

class FormRun {
 public:
  FormRun(FormSpec spec, std::string mode);

  bool interactive() const { return mode_.find_first_not_of(' ') == std::string::npos; }

  // The one record (or the records) the form prints.
  rt::report::RecordSource* source = nullptr;
  // The form's own checks on the record read; false ends the run.
  std::function<bool()> checks;
  // Fills the form's values and prints one record's pages.
  std::function<void(rt::report::Report&)> print;
  // The event row of the officer forms, added once the PDF was written and
  // CREATE_EVENT is 1.
  std::function<void()> eventRow;
  // Prints what closes the pages after the last record (group feet).
  std::function<void(rt::report::Report&)> afterLast;
  // Work after the output; told whether the PDF was written.
  std::function<void(bool written)> afterOutput;
  // Filled by the form while it prints.
  PrintOptionsIds ids;

  FormOutcome run(rt::report::Report& report);

 private:
  FormSpec spec_;
  std::string mode_;
};

// A record source that reads a table from the buffer's position in a key for
// as long as `matches` holds.
class KeyRange : public rt::report::RecordSource {
 public:
  KeyRange(std::string name, std::function<int()> start, std::function<int()> next, std::function<bool()> matches)
      : name_(std::move(name)), start_(std::move(start)), next_(std::move(next)), matches_(std::move(matches)) {}
  std::string name() const override { return name_; }
  int start(std::string_view) override;
  int next() override;
  std::string errorText() const override { return error_; }
  std::function<std::string()> errorOf;
  // One record at most: the forms that select one record do not read past it,
  // so the buffers keep the record printed.
  bool single = true;
  // Records that do not match are skipped instead of ending the range (a
  // filter over a key read from its start).
  bool skipOthers = false;

 private:
  std::string name_;
  std::function<int()> start_, next_;
  std::function<bool()> matches_;
  std::string error_;
  bool delivered_ = false;
};

}  // namespace tq::forms2009
