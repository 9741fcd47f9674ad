/*
 * Prints a single minute, found by TEMP_ID, as rich text through the shared document run.
 * OneMinute is the record source and loads at most one MINUTES record into MIN. The print callback
 * then reads MIN to build the PDF description and lay out the narrative. NO_DATA is set to 1
 * before the run, and only the callback clears it.
 */
#include "reports/minutes/print_minute.h"

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/minutes.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/sharedocs/dividend_calculation.h"
#include "reports/sharedocs/document_run.h"
#include "reports/sharedocs/layout.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/report/report.h"
#include "runtime/richtext/document.h"
#include "runtime/richtext/layout.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

// The one minute whose identifier is TEMP_ID.
class OneMinute : public rt::report::RecordSource {
 public:
  std::string name() const override { return "Minutes"; }
  // start only rearms the source, so the following next reads the record again.
  int start(std::string_view) override {
    done_ = false;
    return rt::report::READ_OK;
  }
  int next() override {
    if (done_) return rt::report::READ_END;
    done_ = true;
    MINUTES.clear();
    MIN.ID = TEMP_ID;
    // A failed lookup ends the source at once. The run then sees no record, and NO_DATA stays 1.
    return MINUTES.get(MIN.IDKEY) == 0 ? rt::report::READ_OK : rt::report::READ_END;
  }

 private:
  bool done_ = false;
};

}  // namespace

void PRINT_MINUTE() {
  namespace rr = rt::report;
  // An unsaved new record cannot be looked up yet, so the procedure stops with GLOBALRESPONSE set
  // to 2 and prints nothing.
  if (INSERTMODE == 1) {
    rt::message("Before you can print this report you must first save the new record", "Save Record First",
                rt::Icon::Information);
    GLOBALRESPONSE = 2;
    return;
  }
  NO_DATA = 1;
  PDF_SETTEMPFILENAME("Minutes");
  rt::TableUse minutes(MINUTES);

  rr::Report report;
  report.paperCode = 9;
  report.font = sharedocs::layout::arial(11);
  report.bodyX = 979, report.bodyY = 490, report.bodyW = 7052, report.bodyH = 10740;

  OneMinute source;
  rr::View view(source);
  sharedocs::DocumentRun run(report, view, "Minutes", 1, {.company = sharedocs::currentCompany()});
  run.frame.noDataMessage = true;
  run.frame.noDataIcon = rt::Icon::Information;
  run.frame.printRecord = [&](rr::Report& r) {
    PDF_LONGDESCRIPTION = "Minute:\r\n" + MIN.SUBJECT.clip() + " dated " + rt::format(MIN.DATE, "@d06");
    rt::richtext::printDocument(r, rt::richtext::readNarrative(MIN.NARRATIVE.str()), 94, 6833);
    NO_DATA = 0;
  };
  run.run();
}

namespace {
ProcedureRegistration registration("PRINT_MINUTE", [](const rt::ThreadParameters&) { PRINT_MINUTE(); });
}  // namespace

}  // namespace tq
