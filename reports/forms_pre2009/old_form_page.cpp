/*
 * Supplies the layout primitives the older forms are built from, each appending controls to a band
 * in order. They cover fixed captions, outlined boxes and controls bound to a value, plus
 * compositions of these: labelled boxes, runs of single-character boxes, the page head, the
 * company, address and signature boxes, and the presenter foot. Bound values are callables
 * evaluated when the band prints, so they show the current record. insetBand shifts only the
 * controls already on the band, so controls added after it stay unshifted.
 */
#include "reports/forms_pre2009/old_form_page.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_rules.h"
#include "runtime/core/text_value.h"

namespace tq::forms_pre2009 {

using forms2009::arial;

// wraps selects a Text control, which can run over several lines, instead of a single-line String.
void bound(rr::Band& band, std::string name, Value value, double x, double y, double w, double h, double size,
           bool wraps) {
  rr::Control c{.name = std::move(name), .kind = wraps ? rr::ControlKind::Text : rr::ControlKind::String, .x = x,
                .y = y, .w = w, .h = h, .font = arial(size)};
  c.source = std::move(value);
  band.add(std::move(c));
}

void caption(rr::Band& band, const std::string& text, double x, double y, double w, double size, int weight) {
  // The height follows the point size: an 8-point caption is 160 high, a 7-point one 140.
  band.add(rr::Control{.kind = rr::ControlKind::String, .x = x, .y = y, .w = w, .h = size * 20, .text = text,
                       .font = arial(size, weight)});
}

void outline(rr::Band& band, double x, double y, double w, double h) {
  band.add(rr::Control{.kind = rr::ControlKind::Box, .x = x, .y = y, .w = w, .h = h, .lineWidth = 10});
}

void boxedValue(rr::Band& band, const std::string& label, std::string name, Value value, double y, double x,
                double w, double h, bool wraps) {
  // The label fills the left margin up to 60 short of the box; labels over 28 characters drop to 7
  // points.
  caption(band, label, 0, y + 40, x - 60, label.size() > 28 ? 7 : 8);
  outline(band, x, y, w, h);
  // The value sits 50 inside each side. A single-line value is 180 high and centred, so in a
  // 260-high box its top is 40 below the box's top. A wrapping value takes the whole box less 30
  // at the top and bottom, so a 560-high box gives 500.
  bound(band, std::move(name), std::move(value), x + 50, y + (wraps ? 30 : (h - 180) / 2), w - 100,
        wraps ? h - 60 : 180, 9, wraps);
}

void charBoxes(rr::Band& band, const std::string& name, std::function<std::string(int)> box, int count, double x,
               double y, double step) {
  for (int k = 1; k <= count; ++k) {
    // Boxes are step-20 wide, leaving a 20 gap between them. They are named name_1 to name_count,
    // and box is called with that same 1-based k.
    const double bx = x + (k - 1) * step;
    outline(band, bx, y, step - 20, 240);
    rr::Control c{.name = name + "_" + std::to_string(k), .kind = rr::ControlKind::String, .x = bx, .y = y + 25,
                  .w = step - 20, .h = 190, .font = arial(10), .align = rr::Align::Centre};
    c.source = [box, k] { return box(k); };
    band.add(std::move(c));
  }
}

void oldFormHead(rr::Band& band, const std::string& number, const std::vector<std::string>& basis,
                 const std::vector<std::string>& title) {
  // "form produced by" box at the top left.
  outline(band, 0, 0, 1900, 900);
  caption(band, "form produced by", 60, 30, 1700, 6);
  // The logo file name is read from LOGOFILE at print time, so LOGOFILE must be set before
  // printing.
  rr::Control logo{.name = "LOGO", .kind = rr::ControlKind::Image, .x = 60, .y = 180, .w = 1780, .h = 520};
  logo.source = [] { return LOGOFILE.clip(); };
  band.add(std::move(logo));
  // Only the first 20 characters of the version fit the box.
  bound(band, "GLO:VERSION", [] { return rt::clip(GLO::VERSION.view()).substr(0, 20); }, 60, 730, 1780, 140, 6);
  // The form number and its basis at the top right.
  band.add(rr::Control{.kind = rr::ControlKind::String, .x = 5300, .y = 0, .w = 2500, .h = 700, .text = number,
                       .font = arial(48, 700), .align = rr::Align::Right});
  // Basis lines stack 150 apart under the form number; the title lines then restart at 1000, 300
  // apart.
  double y = 720;
  for (const std::string& line : basis) {
    band.add(rr::Control{.kind = rr::ControlKind::String, .x = 5300, .y = y, .w = 2500, .h = 150, .text = line,
                         .font = arial(7), .align = rr::Align::Right});
    y += 150;
  }
  caption(band, "Please complete in typescript,", 0, 1000, 1900, 7);
  caption(band, "or in bold black capitals.", 0, 1140, 1900, 7);
  y = 1000;
  for (const std::string& line : title) {
    caption(band, line, 2100, y, 4200, 14, 700);
    y += 300;
  }
  // The provider code in its box under the title.
  outline(band, 0, 1330, 1100, 230);
  caption(band, forms2009::formsProviderCode(), 60, 1360, 1000, 8, 700);
}

void companyBoxes(rr::Band& band, double y) {
  boxedValue(band, "Company Number", "COM:REGNO", [] { return COM.REGNO.clip(); }, y, 1900, 2600);
  // The name is cut to 160 characters and wraps inside the 560-high box.
  boxedValue(band, "Company Name in full", "COM:CORRESPADDRESS",
             [] { return rt::clip(COM.CORRESPADDRESS.view()).substr(0, 160); }, y + 360, 1900, 5800, 560, true);
}

void addressBoxes(rr::Band& band, const AddressValues& a, double y) {
  // Narrow enough to leave the note beside them.
  boxedValue(band, "Address", "ADDRESS_1", a.line1, y, 1900, 3950);
  boxedValue(band, "", "ADDRESS_2", a.line2, y + 300, 1900, 3950);
  boxedValue(band, "Post town", "POST_TOWN", a.town, y + 600, 1900, 3950);
  boxedValue(band, "County / Region", "COUNTY", a.county, y + 900, 1900, 1900);
  caption(band, "Postcode", 3900, y + 940, 700, 8);
  outline(band, 4550, y + 900, 1300, 260);
  bound(band, "POSTCODE", a.postcode, 4600, y + 940, 1200, 180);
}

void signatureBoxes(rr::Band& band, double y, const std::vector<std::string>& designation) {
  caption(band, "Signed", 0, y + 60, 1000, 8);
  outline(band, 900, y, 3900, 300);
  caption(band, "Date", 5000, y + 60, 600, 8);
  outline(band, 5600, y, 2100, 300);
  double dy = y + 360;
  for (const std::string& line : designation) {
    caption(band, line, 0, dy, 7700, 7);
    dy += 140;
  }
}

// Moves every control already on the band by the origin less 150. An origin of 150 leaves it in
// place, and originLeft 200 moves it 50 to the right.
void insetBand(rr::Band& band, double originLeft, double originTop) {
  for (rr::Control& c : band.controls) {
    c.x += originLeft - 150;
    c.y += originTop - 150;
  }
}

void presenterFoot(rr::Band& band, const std::string& edition, double y) {
  bound(band, "CHPRESENTER", [] { return CHPRESENTER.clip(); }, 0, y, 1900, 950, 6.5, true);
  outline(band, 2000, y, 3700, 950);
  bound(band, "A1", [] { return A1.clip(); }, 2060, y + 30, 3580, 170);
  bound(band, "A2", [] { return A2.clip(); }, 2060, y + 210, 3580, 340, 9, true);
  bound(band, "PCODE", [] { return PCODE.clip(); }, 2060, y + 540, 1700, 170);
  caption(band, "Tel", 3800, y + 540, 300, 7);
  bound(band, "TEL", [] { return TEL.clip(); }, 4100, y + 540, 1550, 170);
  caption(band, "DX number", 2060, y + 740, 800, 7);
  bound(band, "DXNUMBER", [] { return DXNUMBER.clip(); }, 2800, y + 740, 900, 170);
  caption(band, "DX exchange", 3750, y + 740, 800, 7);
  bound(band, "DXEXCHANGE", [] { return DXEXCHANGE.clip(); }, 4550, y + 740, 1100, 170);
  outline(band, 5800, y, 1900, 950);
  caption(band, "Companies House receipt date barcode", 5850, y + 40, 1800, 6);
  // The sending instructions start 80 below the 950-high presenter boxes.
  const double s = y + 1030;
  caption(band, "When you have completed and signed the form please send it to the", 0, s, 7700, 7);
  caption(band, "Registrar of Companies at: ", 0, s + 130, 7700, 7);
  caption(band, "Companies House, Crown Way, Cardiff, CF14 3UZ", 0, s + 280, 4600, 7, 700);
  caption(band, "DX 33050 Cardiff", 4700, s + 280, 1500, 7);
  caption(band, "for companies registered in England and Wales", 0, s + 410, 7700, 7);
  caption(band, "or", 0, s + 540, 400, 7);
  caption(band, "Companies House, 37 Castle Terrace, Edinburgh, EH1 2EB", 0, s + 670, 4600, 7, 700);
  caption(band, "DX 235 Edinburgh or LP - 4 Edinburgh 2", 4700, s + 670, 3000, 7);
  caption(band, "for companies registered in Scotland", 0, s + 800, 4600, 7);
  // The edition is right-aligned against 7700, the right edge used across the page.
  band.add(rr::Control{.kind = rr::ControlKind::String, .x = 6700, .y = s + 800, .w = 1000, .h = 150,
                       .text = edition, .font = arial(7), .align = rr::Align::Right});
}

}  // namespace tq::forms_pre2009
