// The margin test page: printed on the workstation's printer to see how far
// the forms must be moved to line up on the page.
#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/work_files/cert.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms2009/tick_boxes.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "reports/forms_pre2009/old_form_page.h"
#include "runtime/core/text_value.h"
#include "runtime/report/fonts.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms_pre2009;
using forms2009::FormOutcome;
using forms2009::FormRun;
using forms2009::KeyRange;

// Builds the page font: the italic flag is ORed into the weight field, and the last field, the
// colour, is always 0.
rr::FontSpec arialOf(double size, int weight = 400, bool italic = false) {
  return rr::FontSpec{"Arial", size, weight | (italic ? rr::FONT_ITALIC : 0), 0};
}

// Centres text across the full page width in a box 22 units per point high, so the 72-point "999"
// gets a box 1584 high.
void centred(rr::Band& band, const std::string& text, double y, double size, int weight = 400) {
  band.add(rr::Control{.kind = rr::ControlKind::String, .x = 0, .y = y, .w = forms2009::kPageWidth, .h = size * 22,
                       .text = text, .font = arialOf(size, weight), .align = rr::Align::Centre});
}

// Draws a form mark as the symbol-font text that markText gives for code, at 16 points in the
// given colour, in a 300 by 300 box.
void drawTestMark(rr::Band& band, int code, double x, double y, std::uint32_t colour) {
  band.add(rr::Control{.kind = rr::ControlKind::String, .x = x, .y = y, .w = 300, .h = 300,
                       .text = forms2009::markText(code), .font = rr::FontSpec{"WingDings", 16, 400, colour}});
}

// The pictures the form layouts use, drawn as samples.
void samplePictures(rr::Band& p, double y) {
  caption(p, "Example boxes/graphics as used in Companies House Forms", 0, y, 7000, 9, 700);
  y += 260;
  // Date boxes and postcode boxes.
  const std::string digits = "17122026";
  // The lambda receives 1-based box numbers, hence digits[k - 1]. The count of 8 boxes must not
  // exceed the length of the string it indexes.
  charBoxes(p, "SAMPLE_DATE", [digits](int k) { return std::string(1, digits[k - 1]); }, 8, 0, y);
  forms2009::datePicture(p, {0, 220, 440, 660, 880, 1100, 1320, 1540}, y + 250);
  const std::string postcode = "CF143UZ";
  // The same scheme for the seven postcode characters, placed 2200 to the right of the date boxes.
  charBoxes(p, "SAMPLE_POSTCODE", [postcode](int k) { return std::string(1, postcode[k - 1]); }, 7, 2200, y);
  // Three wide boxes and the receipt-date barcode box.
  for (int i = 0; i < 3; ++i) outline(p, 4000, y + i * 300, 2000, 240);
  outline(p, 6200, y, 1500, 840);
  caption(p, "Companies House receipt date barcode", 6240, y + 30, 1420, 6);
  y += 1000;
  // The headings of the form pages.
  const char* headings[] = {"Presenter information", "Checklist", "Important information", "Where to send",
                            "Further information"};
  double hx = 0;
  // Each heading is a light grey filled box 1480 wide with bold 8-point text. Steps of 1560 leave
  // a gap of 80, so the five headings span 0 to 7720.
  for (const char* h : headings) {
    p.add(rr::Control{.kind = rr::ControlKind::Box, .x = hx, .y = y, .w = 1480, .h = 220, .lineWidth = 0,
                      .colour = forms2009::kLightGrey, .fill = forms2009::kLightGrey});
    caption(p, h, hx + 40, y + 30, 1400, 8, 700);
    hx += 1560;
  }
  y += 350;
  // The marks: a grey cross, two black crosses, a grey tick, the markers 1 to 3.
  drawTestMark(p, rt::report::MARK_CROSS, 0, y, forms2009::kGrey);
  drawTestMark(p, rt::report::MARK_CROSS, 400, y, 0);
  drawTestMark(p, rt::report::MARK_CROSS, 800, y, 0);
  drawTestMark(p, rt::report::MARK_TICK, 1200, y, forms2009::kGrey);
  // Markers 1 to 3 are black boxes at x 1700, 2150 and 2600, each holding a white bold digit. The
  // colour is set after arialOf because arialOf always returns colour 0.
  for (int i = 1; i <= 3; ++i) {
    const double x = 1700 + (i - 1) * 450;
    p.add(rr::Control{.kind = rr::ControlKind::Box, .x = x, .y = y, .w = 300, .h = 260, .lineWidth = 0, .colour = 0,
                      .fill = 0});
    rr::FontSpec white = arialOf(11, 700);
    white.colour = 0xFFFFFF;
    p.add(rr::Control{.kind = rr::ControlKind::String, .x = x, .y = y + 30, .w = 300, .h = 220,
                      .text = std::to_string(i), .font = white, .align = rr::Align::Centre});
  }
  const std::string sample = "0123456789";
  // Ten boxes, one per digit of the sample string, to the right of the markers.
  charBoxes(p, "SAMPLE_DIGITS", [sample](int k) { return std::string(1, sample[k - 1]); }, 10, 3300, y);
}

// Lays out the whole test page as one band at fixed positions. Only the font samples and the
// sample pictures flow down from the running y.
rr::Band testPage() {
  rr::Band p = forms2009::pageBand("TestPage");
  centred(p, "999", 0, 72, 700);
  centred(p, "(The number above should have printed in very large bold type)", 1100, 8);
  centred(p, "The top margin above should be", 1260, 8);
  centred(p, "the same size as the bottom margin", 1400, 8);
  // The logo box, always with the program's own logo.
  outline(p, 0, 1650, 1900, 900);
  caption(p, "form produced by", 60, 1680, 1700, 6);
  p.add(rr::Control{.name = "LOGO", .kind = rr::ControlKind::Image, .x = 60, .y = 1830, .w = 1780, .h = 520,
                    .text = "logo.gif"});
  // The version text is clipped and cut to its first 50 characters so it fits the 1780-wide box
  // under the logo.
  bound(p, "GLO:VERSION", [] { return rt::clip(GLO::VERSION.view()).substr(0, 50); }, 60, 2380, 1780, 140, 6);
  caption(p, "^ This box should contain the default program logo", 0, 2600, 4000, 8);
  caption(p, "or your own if this has been set up by you.", 0, 2740, 4000, 8);
  centred(p, "Test Print", 3000, 20, 700);
  outline(p, 1900, 3450, 4000, 300);
  centred(p, "This box should be printed centrally on the page (left to right)", 3500, 9);
  caption(p, "Example Fonts", 0, 3900, 3000, 10, 700);
  double y = 4120;
  // Each size is printed plain, bold and italic side by side, and y moves down 24 units per point.
  // The six sizes add 1368, so starting from 4120 the pictures begin at 4120 + 1368 + 200 = 5688.
  for (int size : {7, 8, 9, 10, 11, 12}) {
    const std::string n = std::to_string(size) + " point";
    p.add(rr::Control{.kind = rr::ControlKind::String, .x = 0, .y = y, .w = 2500, .h = size * 22.0, .text = n,
                      .font = arialOf(size)});
    p.add(rr::Control{.kind = rr::ControlKind::String, .x = 2600, .y = y, .w = 2500, .h = size * 22.0,
                      .text = n + " bold", .font = arialOf(size, 700)});
    p.add(rr::Control{.kind = rr::ControlKind::String, .x = 5200, .y = y, .w = 2500, .h = size * 22.0,
                      .text = n + " italic", .font = arialOf(size, 400, true)});
    y += size * 24.0;
  }
  samplePictures(p, y + 200);
  centred(p, "If this test form does not line up properly, you should adjust the settings of ", 9500, 9);
  centred(p, "Top and Left Margins prior to printing forms.", 9660, 9);
  centred(p, "The words \"Bottom Left Corner\" and \"Bottom Right Corner\" should be printed in bold below", 9900,
          8);
  caption(p, "Bottom Left Corner", 0, 10650, 3000, 10, 700);
  // Right-aligned in a box from 4700 to 7800, so the text ends at 7800.
  p.add(rr::Control{.kind = rr::ControlKind::String, .x = 4700, .y = 10650, .w = 3100, .h = 220,
                    .text = "Bottom Right Corner", .font = arialOf(10, 700), .align = rr::Align::Right});
  return p;
}

}  // namespace

FormOutcome PRINT_TEST_FORM() {
  // A COID that is not a number gives 0 from atol.
  const int32_t coid = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  // The four tables stay open until the function returns, across the whole run.
  rt::TableUse useCert(CERT), useCompany(COMPANY), useEvents(EVENTS), usePresenters(PRESENTERS);
  PDF_LONGDESCRIPTION = "Test Form.";
  rr::Report report;
  forms2009::formReport(report);
  rr::Band page = testPage();
  // The run's records come from CERT, started with set(-1) and stepped with next. The third
  // callback accepts every record.
  KeyRange source("CERT", [] { return CERT.set(-1); }, [] { return CERT.next(); }, [] { return true; });
  source.single = false;
  source.errorOf = [] { return CERT.errorText(); };
  FormRun run({.description = "Test form", .variant = forms2009::Variant::Company,
               .prompt = forms2009::Prompt::Margins},
              "");
  run.source = &source;
  run.ids = {coid, 0, 0, {}};
  // The callback prints the band that was built once above. It captures page by reference, so page
  // must outlive run.run.
  run.print = [&](rr::Report& r) { r.print(page); };
  return run.run(report);
}

namespace {
// Registered under PRINT_TEST_FORM. The thread parameters and the returned FormOutcome are both
// dropped.
ProcedureRegistration registerTestForm("PRINT_TEST_FORM", [](const rt::ThreadParameters&) { PRINT_TEST_FORM(); });
}  // namespace

}  // namespace tq
