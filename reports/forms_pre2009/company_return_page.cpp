/*
 * Shared drawing and running helpers for the company annual return pages. runPart wraps a FormRun
 * for one part file that keeps the form margins. The layout helpers place captions, outlines,
 * bound values and character boxes at fixed positions on a band. Notes take the column from x 0,
 * 1850 wide; labelled values put their label at 1900 and their frame at 3100. registrarFoot picks
 * its address and county texts and its version mark from the Layout's newer flag.
 */
#include "reports/forms_pre2009/company_return_page.h"

#include "reports/forms2009/form_rules.h"
#include "reports/forms_pre2009/old_form_rules.h"

namespace tq::forms_pre2009::company_return {

forms2009::FormOutcome runPart(const std::string& file, const std::string& userText, rr::RecordSource& source,
                    rr::Report& report, std::function<void(rr::Report&)> print) {
  // The run is a Part variant that keeps the form margins; the caller's record source and print
  // callback drive it, and the outcome of FormRun::run is returned unchanged.
  forms2009::FormRun run({.description = userText, .variant = forms2009::Variant::Part, .partFile = file,
               .partMargins = true},
              "1");
  run.source = &source;
  run.print = std::move(print);
  return run.run(report);
}

// A note in short lines in the left-hand column.
void note(rr::Band& b, const std::vector<std::string>& lines, double y) {
  for (const std::string& line : lines) {
    caption(b, line, 0, y, 1850, 6.5);
    // Each line steps down 115, so three lines starting at y 1000 sit at 1000, 1115 and 1230.
    y += 115;
  }
}

// A label and its framed value, both to the right of the notes' column.
void labelled(rr::Band& b, const std::string& label, std::string name, Value value, double y, double w) {
  caption(b, label, 1900, y + 40, 1150, 7.5);
  outline(b, 3100, y, w, 260);
  bound(b, std::move(name), std::move(value), 3150, y + 40, w - 100, 180);
}

void dayMonthYear(rr::Band& b, const std::string& name, const std::string* boxes, double y, double x) {
  caption(b, "Day", x, y - 160, 440, 6.5);
  caption(b, "Month", x + 440, y - 160, 440, 6.5);
  caption(b, "Year", x + 880, y - 160, 880, 6.5);
  // The lambda captures the pointer, not the text, so box k shows the k-th character of whatever
  // the string holds when the lambda is called; the string must stay alive as long as the band can
  // call it.
  charBoxes(b, name, [boxes](int k) { return forms2009::boxAt(*boxes, k); }, 8, x, y, 220);
}

void postcodeRow(rr::Band& b, const std::string& name, std::function<std::string()> postcode, double y, double x) {
  caption(b, "UK Postcode", x, y + 40, 900, 8);
  // postcode() is called again for every box, and k - 1 maps box numbers 1 to 7 onto the split
  // postcode's indexes 0 to 6.
  charBoxes(b, name, [postcode](int k) { return postcodeBoxes(postcode())[k - 1]; }, 7, x + 900, y, 215);
}

// The receipt-date box, where to send the form and the version mark.
void registrarFoot(rr::Band& b, const Layout& l, double y) {
  outline(b, 5800, y, 1900, 950);
  caption(b, "Companies House receipt date barcode", 5850, y + 40, 1800, 6);
  // The address texts start 1030 below y, which is 80 below the bottom of the 950-high receipt
  // box.
  const double s = y + 1030;
  caption(b, "When you have completed and signed the form please send it to the", 0, s, 7700, 7);
  caption(b, "Registrar of Companies at: ", 0, s + 130, 7700, 7);
  caption(b, "Companies House, Crown Way, Cardiff, CF14 3UZ", 0, s + 280, 4600, 7, 700);
  caption(b, "DX 33050 Cardiff", 4700, s + 280, 1500, 7);
  caption(b, l.newer ? "for companies registered in England or Wales" : "for companies registered in England and Wales",
          0, s + 410, 7700, 7);
  caption(b, "or", 0, s + 540, 400, 7);
  caption(b, "Companies House, 37 Castle Terrace, Edinburgh, EH1 2EB", 0, s + 670, 4600, 7, 700);
  // The newer layout splits the Edinburgh DX and LP addresses over two lines; the older one keeps
  // them on a single line.
  if (l.newer) {
    caption(b, "DX ED235 Edinburgh 1", 4700, s + 670, 3000, 7);
    caption(b, "or LP-4 Edinburgh 2", 4700, s + 800, 3000, 7);
  } else {
    caption(b, "DX 235 Edinburgh or LP - 4 Edinburgh 2", 4700, s + 670, 3000, 7);
  }
  caption(b, "for companies registered in Scotland", 0, s + 800, 4600, 7);
  // The version mark is right-aligned in a 1000-wide box at the far right: "10/08" for the newer
  // layout, "10/03" for the older.
  b.add(rr::Control{.kind = rr::ControlKind::String, .x = 6700, .y = s + 960, .w = 1000, .h = 150,
                    .text = l.edition(), .font = rr::FontSpec{"Arial", 7, 400, 0}, .align = rr::Align::Right});
}

}  // namespace tq::forms_pre2009::company_return
