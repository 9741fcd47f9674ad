/*
 * Drives one printed form from the prompt to the PDF. FormRun::run asks the prompt chosen by its
 * FormSpec, names and clears the output file, then hands a ReportFrame the form's record source
 * and callbacks. validateRecord runs the checks once, printRecord sets the origin once and prints
 * each record, and printOptions marks the PDF written, adds the event row and offers the print
 * options. Every exit passes through the end lambda, which publishes the response and the file
 * name in the globals. KeyRange supplies the records read along a key.
 */
#include "reports/forms2009/form_run.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/paths/part_file.h"
#include "functions/pdf/PDF_PRINTOPTIONS.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/engine/report_frame.h"
#include "reports/forms2009/form_records.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/presenter_details.h"
#include "reports/office/office_report.h"
#include "runtime/core/message.h"
#include "runtime/report/report.h"
#include "runtime/storage/storage_error.h"

namespace tq::forms2009 {

Hooks& hooks() {
  // The hooks are built on the first call; tests change behaviour by assigning to the returned
  // reference. The default print options ignore the PDF name and pass only the identifiers.
  static Hooks h{[](const std::string&, const PrintOptionsIds& ids) {
                   PDF_PRINTOPTIONS(ids.companyId, ids.personId, ids.directorId, ids.memberCoid);
                 },
                 [] { INCLUDEPRESENTERDETAILS(); }, true, {}, 25,
                 [] { callProcedure(proc::MARGINS); },
                 [](const std::string& title) { callProcedure(proc::F190_WINDOW, title); }};
  return h;
}

// A margin of 0.75 inch with constant 150 gives 600.
double formOrigin(double marginInches, double constant) { return 1000 * marginInches - constant; }

void fillPresenterBlock() {
  // Either condition blanks all six globals. Otherwise the parts are joined with single spaces
  // even when blank, so a blank TRADE leaves A1 with a trailing space.
  if (COM.PRESENTER_ID == 0 || PRESENTER_FLAG != 1) {
    A1 = "";
    A2 = "";
    PCODE = "";
    TEL = "";
    DXNUMBER = "";
    DXEXCHANGE = "";
    return;
  }
  A1 = PRE.NAME.clip() + " " + PRE.TRADE.clip();
  A2 = PRE.ADD1.clip() + " " + PRE.ADD2.clip() + " " + PRE.ADD3.clip();
  PCODE = PRE.POSTCODE.clip();
  TEL = PRE.TELEPHONE.clip();
  DXNUMBER = PRE.DX_NUMBER.clip();
  DXEXCHANGE = PRE.DX_EXCHANGE.clip();
}

int KeyRange::start(std::string_view) {
  // Resetting delivered_ lets a restarted read deliver its record again. Any nonzero code from
  // start_ is returned unchanged.
  delivered_ = false;
  int rc = start_();
  return rc == 0 ? rt::report::READ_OK : rc;
}

int KeyRange::next() {
  // With single set, the second call ends the range without calling next_, so the buffers keep the
  // record that was printed.
  if (single && delivered_) return rt::report::READ_END;
  for (;;) {
    int rc = next_();
    if (rc == rt::kRecordNotAvailable) return rt::report::READ_END;
    if (rc != 0) {
      error_ = errorOf ? errorOf() : std::string();
      return rc;
    }
    if (matches_()) break;
    // Without skipOthers, the first record that does not match ends the range. With it, the loop
    // reads on until a match, the end of the table or an error.
    if (!skipOthers) return rt::report::READ_END;
  }
  delivered_ = true;
  return rt::report::READ_OK;
}

namespace {

// Only an exact upper-case "Y", after clipping, counts as cancelled.
bool cancelled() { return rt::clip(CANCELFLAG.view()) == "Y"; }

bool saveFirstRefused(int16_t insertMode) {
  // An INSERTMODE of 1 refuses the form: the user is told to save first and the caller ends the
  // run.
  if (insertMode != 1) return false;
  rt::message("Before you can print a form you must first save the new record", "Save Record First",
              rt::Icon::Information);
  return true;
}

}  // namespace

FormRun::FormRun(FormSpec spec, std::string mode) : spec_(std::move(spec)), mode_(std::move(mode)) {}

FormOutcome FormRun::run(rt::report::Report& report) {
  FormOutcome out;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  // INSERTMODE and CREATE_EVENT are read once here, so later changes made by prompts or printing
  // do not affect the save-first check or the event row.
  const int16_t insertMode = INSERTMODE;
  const bool createEvent = CREATE_EVENT == 1;
  // Every exit returns through here. The thread flag is cleared when asked, the response goes to
  // GLOBALRESPONSE, and a named PDF is copied to PDF_FILENAME unless the caller supplied that
  // name.
  auto end = [&](int response) {
    if (spec_.clearsFormFlag) GLO::STATFORMTHREADRUNNING = 0;
    GLOBALRESPONSE = response;
    out.response = response;
    if (!out.pdf.empty() && !spec_.callersPdfName) PDF_FILENAME = out.pdf;
    return out;
  };

  // Presenter prompt and the checks that come before anything is read.
  const bool part = spec_.variant == Variant::Part;
  // Part files and non-interactive modes skip the prompt, and Prompt::None sets no function.
  // CANCELFLAG is checked only after a prompt has actually run.
  if (!part && interactive()) {
    std::function<void()> prompt;
    if (spec_.prompt == Prompt::Margins) prompt = hooks().margins;
    if (spec_.prompt == Prompt::Presenter) prompt = hooks().presenterPrompt;
    if (spec_.prompt == Prompt::F190Window && hooks().f190Window)
      prompt = [this] { hooks().f190Window(spec_.promptTitle); };
    if (prompt) {
      prompt();
      if (cancelled()) return end(CANCELLED);
    }
  }
  // Change forms refuse before any record is read, while Appointment forms make the same check
  // inside validateRecord after the read.
  if (spec_.variant == Variant::Change && (cancelled() || saveFirstRefused(insertMode))) return end(CANCELLED);

  // The output file.
  if (part) {
    out.pdf = PartFilePath(spec_.partFile);
    if (out.pdf.empty()) return end(CANCELLED);
  } else if (spec_.callersPdfName) {
    // "forms/AP01" becomes "forms/AP01.pdf". Any existing file of that name is removed, with
    // errors ignored through ec.
    out.pdf = PDF_FILENAME.clip();
    if (out.pdf.empty()) return end(CANCELLED);
    if (std::filesystem::path(out.pdf).extension().empty()) out.pdf += ".pdf";
    std::error_code ec;
    std::filesystem::remove(out.pdf, ec);
  } else {
    PDF_SETTEMPFILENAME(spec_.description);
    out.pdf = PDF_FILENAME.clip();
    std::error_code ec;
    // The folder is created when missing and an old file of the same name is removed; both steps
    // ignore errors through ec.
    std::filesystem::create_directories(std::filesystem::path(out.pdf).parent_path(), ec);
    std::filesystem::remove(out.pdf, ec);
  }

  // source must be set before run is called, because it is dereferenced here.
  rt::report::View view(*source);
  ReportFrame frame(report, view);
  auto progress = office::progressWindow();
  // The window is created and then dropped when the hooks turn progress windows off, and a
  // progress hook replaces it entirely.
  if (!hooks().progressWindows) progress.reset();
  frame.progress = hooks().progress ? hooks().progress() : progress.get();
  frame.recordsPerCycle = hooks().recordsPerCycle;
  frame.outputFile = out.pdf;
  frame.partFile = part;
  frame.userText = spec_.progressText.value_or(spec_.description);
  frame.recordsToProcess = 1;
  frame.productName = GLO::PRODUCTNAME.clip();
  frame.emailSubject = part ? std::string() : PDF_EMAILSUBJECT.clip();

  bool tested = false;
  frame.validateRecord = [&] {
    // tested makes the checks run once per run, on the first record only; later records pass
    // straight through.
    if (tested) return ReportFrame::RECORD_OK;
    tested = true;
    if (spec_.variant == Variant::Appointment && (cancelled() || saveFirstRefused(insertMode)))
      return ReportFrame::RECORD_END;
    if (checks && !checks()) return ReportFrame::RECORD_END;
    return ReportFrame::RECORD_OK;
  };
  bool placed = false;
  frame.printRecord = [&](rt::report::Report& r) {
    // The origin is set on the first record only, so every later record prints at the same origin.
    if (!placed) {
      placed = true;
      // The forms with the prompt stand at the margin origin; the parts at 0.
      if (spec_.marginOrigin && (!part || spec_.partMargins))
        r.setOrigin(formOrigin(LEFT_MARGIN.value().toDouble(), spec_.originLeft),
                    formOrigin(TOP_MARGIN.value().toDouble(), spec_.originTop));
    }
    // The presenter is read and the block refilled for each record, because each record may belong
    // to another company.
    if (spec_.presenterBlock) {
      lookUpPresenter();
      fillPresenterBlock();
    }
    if (print) print(r);
  };
  frame.printOptions = [&](const std::string& pdf) {
    // The event row depends on CREATE_EVENT as it was read at the start of the run.
    out.written = true;
    if (eventRow && createEvent) eventRow();
    if (interactive() && hooks().printOptions) hooks().printOptions(pdf, ids);
  };
  if (afterLast) frame.afterLast = afterLast;
  const int response = frame.run();
  // For parts, written comes from the frame's response and the file's existence rather than from
  // printOptions.
  if (part) out.written = response == COMPLETED && std::filesystem::exists(out.pdf);
  // afterOutput also runs for a cancelled frame, and is then told false.
  if (afterOutput) afterOutput(out.written);
  return end(out.written ? COMPLETED : CANCELLED);
}

}  // namespace tq::forms2009
