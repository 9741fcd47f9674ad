/*
 * Builds the controls of the printed-form pages on report bands, at fixed positions in thousandths
 * of an inch. formReport sets the report up, pageBand makes one band per page, and the other
 * functions add texts, boxes, marks and bound fields to a band. Bound controls keep the pointer
 * they are given and read it through a lambda when the report prints. Every pointed-to string must
 * therefore stay alive, and hold its final value, until printing ends.
 */
#include "reports/forms2009/form_page.h"

#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/tick_boxes.h"
#include "runtime/report/fonts.h"

namespace tq::forms2009 {

rr::FontSpec arial(double size, int style) { return rr::FontSpec{"Arial", size, style, 0}; }

void formReport(rr::Report& report) {
  report.unit = rr::Unit::Thousandths;
  report.paperCode = 9;
  report.landscape = false;
  report.font = arial(9);
  report.bodyX = 240;
  report.bodyY = 240;
  report.bodyH = kPageHeight + 20;
  // With page header, footer and form hidden, everything printed comes from the page bands.
  report.pageHeader.hidden = true;
  report.pageFooter.hidden = true;
  report.form.hidden = true;
}

rr::Band pageBand(std::string name) {
  rr::Band b{rr::BandKind::Detail};
  b.name = std::move(name);
  b.w = kPageWidth;
  b.h = kPageHeight;
  // Breaking both before and after puts each band on a page of its own, even when two consecutive
  // bands would fit together.
  b.pageBefore = true;
  b.pageAfter = true;
  return b;
}

void text(rr::Band& band, std::string t, double x, double y, double w, double h, rr::FontSpec font) {
  band.add(rr::Control{.kind = rr::ControlKind::String, .x = x, .y = y, .w = w, .h = h, .text = std::move(t),
                       .font = font});
}

void lines(rr::Band& band, std::initializer_list<const char*> texts, double x, double y, double w, double step,
           rr::FontSpec font) {
  for (const char* t : texts) {
    text(band, t, x, y, w, step, font);
    y += step;
  }
}

void lines(rr::Band& band, const std::vector<std::string>& texts, double x, double y, double w, double step,
           rr::FontSpec font) {
  for (const std::string& t : texts) {
    text(band, t, x, y, w, step, font);
    y += step;
  }
}

void field(rr::Band& band, std::string name, const std::string* value, double x, double y, double w, double h,
           bool boxed, bool wraps) {
  if (boxed)
    band.add(rr::Control{.kind = rr::ControlKind::Box, .x = x, .y = y, .w = w, .h = h, .lineWidth = 8,
                         .colour = kGrey});
  // The text is inset 40 from each side of the box. A single-line string is 170 high and centred
  // vertically, so h = 250 places it at y + 40; a wrapping text fills the box less 30 at top and
  // bottom.
  rr::Control c{.name = std::move(name), .kind = wraps ? rr::ControlKind::Text : rr::ControlKind::String,
                .x = x + 40, .y = y + (wraps ? 30 : (h - 170) / 2), .w = w - 80, .h = wraps ? h - 60 : 170,
                .font = arial(9)};
  // The pointer, not the string, is captured, so the printed text is whatever *value holds when
  // the band prints.
  c.source = [value] { return *value; };
  band.add(std::move(c));
}

void charBoxes(rr::Band& band, const std::string& name, const std::string* value, const std::vector<double>& xs,
               double y, double w, double h) {
  // Each drawn box is 30 larger on every side than its character control. Control k (0-based) is
  // named name_(k+1) and shows the character at 1-based position k+1, so eight xs give NAME_1 to
  // NAME_8.
  for (size_t k = 0; k < xs.size(); ++k) {
    band.add(rr::Control{.kind = rr::ControlKind::Box, .x = xs[k] - 30, .y = y - 30, .w = w + 60, .h = h + 60,
                         .lineWidth = 8, .colour = kGrey});
    rr::Control c{.name = name + "_" + std::to_string(k + 1), .kind = rr::ControlKind::String, .x = xs[k], .y = y,
                  .w = w, .h = h, .font = arial(10), .align = rr::Align::Centre};
    int box = static_cast<int>(k) + 1;
    // boxAt runs at print time, so a shorter or later-changed *value still fills every box, with
    // spaces past its end.
    c.source = [value, box] { return boxAt(*value, box); };
    band.add(std::move(c));
  }
}

void datePicture(rr::Band& band, const std::vector<double>& xs, double y) {
  static const char* marks[] = {"d", "d", "m", "m", "y", "y", "y", "y"};
  rr::FontSpec f = arial(5);
  f.colour = kLightGrey;
  // Only the first eight positions get a letter, and any further xs are ignored. The letters sit
  // 20 left of and 25 above each box, in 5-point light grey.
  for (size_t k = 0; k < xs.size() && k < 8; ++k) text(band, marks[k], xs[k] - 20, y - 25, 60, 80, f);
}

namespace {

// The mark is the character that markText gives for code, drawn in the WingDings font in a
// 250-square control of the given colour.
void drawMark(rr::Band& band, int code, double x, double y, std::uint32_t colour) {
  rr::FontSpec f{"WingDings", 14, 400, colour};
  band.add(rr::Control{.kind = rr::ControlKind::String, .x = x, .y = y, .w = 250, .h = 250, .text = markText(code),
                       .font = f});
}

}  // namespace

void greyTick(rr::Band& band, double x, double y) { drawMark(band, rr::MARK_TICK, x, y, kGrey); }
void greyCross(rr::Band& band, double x, double y) { drawMark(band, rr::MARK_CROSS, x, y, kGrey); }

void section(rr::Band& band, const std::string& number, const std::string& title, double y) {
  // The light grey bar runs 4177 wide from x 1563. A black 300-wide box at its left end holds the
  // number in white, and the title starts at 1930, just right of that box.
  band.add(rr::Control{.kind = rr::ControlKind::Box, .x = 1563, .y = y, .w = 4177, .h = 260, .lineWidth = 0,
                       .colour = kLightGrey, .fill = kLightGrey});
  band.add(rr::Control{.kind = rr::ControlKind::Box, .x = 1563, .y = y, .w = 300, .h = 260, .lineWidth = 0,
                       .colour = 0, .fill = 0});
  rr::FontSpec white = arial(11, BOLD);
  white.colour = 0xFFFFFF;
  band.add(rr::Control{.kind = rr::ControlKind::String, .x = 1563, .y = y + 30, .w = 300, .h = 220, .text = number,
                       .font = white, .align = rr::Align::Centre});
  // A long heading takes a smaller size so that it stays inside its bar.
  text(band, title, 1930, y + 30, 3800, 220, arial(title.size() > 48 ? 8.5 : 11, BOLD));
}

// The tick state comes from valueSource, read at print time, and the caption is drawn as the
// control's text.
void tickBox(rr::Band& band, std::string name, const std::string* value, double x, double y, std::string caption) {
  rr::Control c{.name = std::move(name), .kind = rr::ControlKind::Check, .x = x, .y = y, .w = 2000, .h = 220,
                .text = std::move(caption), .font = arial(12)};
  c.valueSource = [value] { return *value; };
  band.add(std::move(c));
}

// All buttons of one group share the same groupValue pointer, and each compares it with its own
// option.
void optionButton(rr::Band& band, std::string name, const std::string* groupValue, std::string option, double x,
                  double y, std::string caption) {
  rr::Control c{.name = std::move(name), .kind = rr::ControlKind::Radio, .x = x, .y = y, .w = 2000, .h = 220,
                .text = std::move(caption), .font = arial(12)};
  c.option = std::move(option);
  c.valueSource = [groupValue] { return *groupValue; };
  band.add(std::move(c));
}

void formHead(rr::Band& band, const std::string& form, const std::string& title,
              const std::vector<std::string>& basis, const std::string* logoFile, const std::string* version) {
  // A form name longer than four characters drops from 26 to 20 points, and a title over 40
  // characters from 16 to 13. The basis lines start at y 520, 170 apart.
  text(band, form, 0, 0, 1500, 420, arial(form.size() > 4 ? 20 : 26, BOLD));
  band.add(rr::Control{.kind = rr::ControlKind::Text, .x = 1563, .y = 80, .w = 4250, .h = 640, .text = title,
                       .font = arial(title.size() > 40 ? 13 : 16, BOLD)});
  lines(band, basis, 0, 520, 1450, 170, arial(8));
  // "form produced by" box at the top right.
  band.add(rr::Control{.kind = rr::ControlKind::Box, .x = 5900, .y = 0, .w = 1850, .h = 900, .lineWidth = 8,
                       .colour = kGrey});
  text(band, "form produced by", 5960, 30, 1700, 150, arial(7));
  // Like field, the logo file and the version text are read through their pointers when the band
  // prints.
  rr::Control logo{.name = "LOGO", .kind = rr::ControlKind::Image, .x = 5960, .y = 190, .w = 1730, .h = 520};
  logo.source = [logoFile] { return *logoFile; };
  band.add(std::move(logo));
  rr::Control v{.kind = rr::ControlKind::String, .x = 5960, .y = 730, .w = 1730, .h = 150, .font = arial(7)};
  v.source = [version] { return *version; };
  band.add(std::move(v));
}

void pageFoot(rr::Band& band, const std::string& versionText, const std::string* identification) {
  // A null identification leaves the left of the foot empty. The provider code and the version are
  // always printed, one above the other at x 6200.
  if (identification) {
    rr::Control id{.name = "ARCOMPANYNAME", .kind = rr::ControlKind::String, .x = 0, .y = 10600, .w = 5600,
                   .h = 150, .font = arial(7)};
    id.source = [identification] { return *identification; };
    band.add(std::move(id));
  }
  text(band, formsProviderCode(), 6200, 10560, 1550, 150, arial(7, BOLD));
  band.add(rr::Control{.kind = rr::ControlKind::String, .x = 6200, .y = 10720, .w = 1550, .h = 150,
                       .text = versionText, .font = arial(7), .align = rr::Align::Left});
}

}  // namespace tq::forms2009
