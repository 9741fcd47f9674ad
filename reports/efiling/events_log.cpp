// A company's events log over a date range, and one event with a PDF appended.
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/events.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/efiling/efiling_report_parts.h"
#include "reports/efiling/efiling_reports.h"
#include "reports/office/date_range.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/office/office_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"
#include "runtime/report/fonts.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace office::layout;
using namespace efiling_reports;
namespace rr = rt::report;

// Prints events from the EVENTS table in one layout used two ways: as a list of a company's events
// between two dates, or as a single event chosen by id with an optional PDF appended to the
// output. Both entry points set globals for the PDF and footer, build an EventsLayout, and run an
// OfficeFrame over a filtered view. For each record the frame prints, fill() copies it into the
// layout's strings and the detail band is printed. NO_DATA is set to 1 before the run and cleared
// by each printed record, so afterwards it shows whether the filter matched anything.
constexpr double kEventsLogWidth = 7000;
// The company name block is 3479 wide, with room for one 220-high line. fitBodyToName uses both
// values to push the body down when the name wraps.
constexpr double NAME_WIDTH = 3479, NAME_LINE = 220;

// The one layout of both reports; `list` places the columns of the events log.
struct EventsLayout {
  rr::Report report;
  rr::Band detail{rr::BandKind::Detail};
  std::string coName, from, to, footer, version;
  std::string date, user, file, description, note;
  rr::FontSpec nameFont = arial(10, BOLD);

  // When list is true, the header gets From/To fields, each event gets a rule above it, and
  // columns start at 167. When false, a rule sits under the title instead, columns start at 10,
  // and the description and note are indented to 344.
  explicit EventsLayout(bool list) {
    a4Portrait(report, 1300);
    report.bodyX = 740;
    report.pageHeader.x = 740;
    report.pageFooter.x = 740;
    rr::Band& h = report.pageHeader;
    h.h = 800;
    h.add(block(&coName, 0, 0, NAME_WIDTH, NAME_LINE, nameFont));
    h.add(label("Events Log", 3600, 0, kEventsLogWidth - 3600, 280, arial(12, BOLD), rr::Align::Right));
    if (list) {
      h.add(label("From:", 3600, 330, 500, 200, arial(10)));
      h.add(field(&from, 4100, 330, 1100, 200, arial(10)));
      h.add(label("To:", 5300, 330, 400, 200, arial(10)));
      h.add(field(&to, 5700, 330, 1300, 200, arial(10)));
    } else {
      h.add(rule(3600, 330, kEventsLogWidth - 3600));
    }
    const double x0 = list ? 167 : 10, userX = list ? 1010 : 771, iconX = list ? 3667 : 3458,
                 fileX = list ? 3938 : 3740;
    detail.h = 979;
    if (list) detail.add(rule(0, 0, kEventsLogWidth));
    detail.add(field(&date, x0, 60, 750, 200, arial(10, BOLD)));
    detail.add(field(&user, userX, 60, 2552, 200, arial(10)));
    rr::Control icon{.name = "icon", .kind = rr::ControlKind::Image, .x = iconX, .y = 60, .w = 200, .h = 200,
                     .text = "docico.gif"};
    detail.add(icon);
    detail.add(block(&file, fileX, 60, kEventsLogWidth - fileX, 170, arial(8, 400 | rr::FONT_ITALIC)));
    // In list mode, x 167 with width 6688 − 167 ends at 6688. In single mode, x 344 with width
    // 6688 ends at 7032.
    detail.add(block(&description, list ? x0 : 344, 344, 6688 - (list ? x0 : 0), 200, arial(10, BOLD)));
    detail.add(block(&note, list ? x0 : 344, 656, 6667 - (list ? x0 : 0), 190, arial(9, 400 | rr::FONT_ITALIC)));

    rr::Band& f = report.pageFooter;
    f.h = 300;
    f.add(rule(0, 0, kEventsLogWidth));
    f.add(field(&version, 0, 80, 2500, 160, arial(8)));
    f.add(field(&footer, 2550, 80, 2500, 160, arial(8), rr::Align::Centre));
    addPageNumber(f, kEventsLogWidth - 1000, 80, 1000, arial(8));
  }

  // Moves the body down by the lines the company name needs beyond its one-line control.
  void fitBodyToName() {
    double lines = std::max<size_t>(1, rr::wrapText(nameFont, coName, NAME_WIDTH).size());
    // Example: a name wrapping to two lines gives extra = 2 × lineHeight − 220, so the body moves
    // by the second line plus whatever the first line needs beyond the 220 control.
    double extra = lines * rr::lineHeight(nameFont) - NAME_LINE;
    report.shiftBody(extra);
  }

  void fill() {
    date = rt::format(EVE.DATE, "@d06");
    user = EVE.USER.clip();
    file = EVE.PDF_FILENAME.clip();
    description = EVE.DESCRIPTION.clip();
    note = std::string(EVE.NOTE.view());
    // The document icon shows only when the event names a PDF file.
    detail.control("icon")->hidden = file.empty();
  }
};

}  // namespace

namespace efiling_reports {

void printEventsLogForRange() {
  // PRINT_FOOTER == 1 selects the printedOn text for today's date. That text is also copied into
  // the layout's footer below.
  FOOTER_TEXT = office::printedOn(PRINT_FOOTER == 1, rt::today());
  NO_DATA = 1;
  PDF_LONGDESCRIPTION = "Events Log: From " + rt::format(FROM_DATE, "@d06") + " to " + rt::format(TO_DATE, "@d06");
  PDF_SETTEMPFILENAME("Events log");
  rt::TableUse useEvents(EVENTS);
  EventsLayout L(true);
  L.coName = ARLONGCONAME.clip();
  L.from = rt::format(FROM_DATE, "@d06");
  L.to = rt::format(TO_DATE, "@d06");
  L.footer = FOOTER_TEXT.clip();
  L.version = VERSION_FOOTER.clip();
  const int32_t companyId = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  // The dates are copied once, so the filter compares against fixed values for the whole run. Both
  // ends of the range are inclusive.
  const int32_t from = FROM_DATE, to = TO_DATE;

  office::TableSource source(EVENTS, EVENTS_RECORD::COIDDATEKEY, "Events");
  rr::View view(source);
  view.setFilter([&] { return EVE.COMPANYID == companyId && EVE.DATE >= from && EVE.DATE <= to; });
  office::OfficeFrame run(L.report, view, "Event Log", 2, companyId, 1);
  bool first = true;
  run.frame.printRecord = [&](rr::Report& r) {
    // The company name is the same on every page, so the body is shifted once, before the first
    // event prints. Shifting per record would add the extra height again each time.
    if (first) L.fitBodyToName();
    first = false;
    L.fill();
    r.print(L.detail);
    NO_DATA = 0;
  };
  run.frame.noDataMessage = true;
  run.run();
}

}  // namespace efiling_reports

void PRINT_EVENTSLOG() {
  DATERANGE();
  // A CANCELFLAG of Y after DATERANGE ends the procedure with nothing printed.
  if (CANCELFLAG.clip() == "Y") return;
  efiling_reports::printEventsLogForRange();
}

void PRINTEVENT_SINGLE(std::string_view eventId, std::string_view attachedPdf) {
  // atol turns an id that is not a number into 0, and the filter then looks for event 0.
  const int32_t id = static_cast<int32_t>(std::atol(std::string(eventId).c_str()));
  PDF_LONGDESCRIPTION = "Event Log Entry";
  PDF_SETTEMPFILENAME("Event Log Entry");
  FOOTER_TEXT = office::printedOn(PRINT_FOOTER == 1, rt::today());
  NO_DATA = 1;
  rt::TableUse useEvents(EVENTS);
  EventsLayout L(false);
  L.coName = ARLONGCONAME.clip();
  L.footer = FOOTER_TEXT.clip();
  L.version = VERSION_FOOTER.clip();

  office::TableSource source(EVENTS, EVENTS_RECORD::BYEVENTID, "Events");
  rr::View view(source);
  view.setFilter([&] { return EVE.EVENTID == id; });
  office::OfficeFrame run(L.report, view, "Event Log", 0, 0, 1);
  run.frame.printRecord = [&](rr::Report& r) {
    L.fitBodyToName();
    L.fill();
    r.print(L.detail);
    NO_DATA = 0;
  };
  // The output path is read before run() and is reused for the hand-over after it.
  const std::string attached(attachedPdf), pdf = run.frame.outputFile;
  run.frame.printOptions = [&](const std::string& written) {
    // The error_code overload makes a filesystem error count as "not a regular file" instead of
    // throwing.
    std::error_code ec;
    // An attachment that cannot be read leaves the report as written.
    if (!attached.empty() && std::filesystem::is_regular_file(attached, ec)) mergePdfs({written, attached}, written);
  };
  run.frame.noDataMessage = true;
  run.run();
  // The entry is handed over however the run ended, also when no event was
  // found or the run was cancelled: the print options then find no file.
  if (office::hooks().printOptions) office::hooks().printOptions(pdf, 0, 1);
}

static ProcedureRegistration registerEventsLog("PRINT_EVENTSLOG", [](const rt::ThreadParameters&) { PRINT_EVENTSLOG(); });
// p1 is the event id and p2 the path of the PDF to append. An empty p2 appends nothing.
static ProcedureRegistration registerEventSingle("PRINTEVENT_SINGLE",
                                                 [](const rt::ThreadParameters& p) { PRINTEVENT_SINGLE(p.p1, p.p2); });

}  // namespace tq
