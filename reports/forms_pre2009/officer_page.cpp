/*
 * Draws the recurring parts of the older officer forms onto a band: two eight-box dates on one
 * row, single mark boxes, the name rows, the usual residential address with its confidentiality
 * note, and the signature and presenter foot. Values that change per record are read at print
 * time, either from the PER fields or through pointers to strings the caller owns, which must
 * therefore outlive the printing. The second date group is always named BIRTH_*, so callers that
 * use it for another date rename those controls afterwards.
 */
#include "reports/forms_pre2009/officer_page.h"

#include "dictionary/tables/person/person.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms_pre2009/old_form_rules.h"

namespace tq::forms_pre2009 {

namespace {

void eightBoxes(rr::Band& band, const std::string& prefix, const std::string* value, double x, double y) {
  static const char* parts[] = {"DD_1", "DD_2", "MM_1", "MM_2", "YY_1", "YY_2", "YY_3", "YY_4"};
  for (int k = 0; k < 8; ++k) {
    // Two 60-wide gaps split day, month and year: box k=2 starts at x+460 and box k=4 at x+920,
    // the same offsets as the Month and Year captions below.
    const double bx = x + k * 200 + (k >= 2 ? 60 : 0) + (k >= 4 ? 60 : 0);
    outline(band, bx, y, 180, 240);
    rr::Control c{.name = prefix + "_" + parts[k], .kind = rr::ControlKind::String, .x = bx, .y = y + 25, .w = 180,
                  .h = 190, .font = rr::FontSpec{"Arial", 10, 400, 0}, .align = rr::Align::Centre};
    // The box shows character k+1 of the date string through forms2009::boxAt, counted from 1.
    c.source = [value, k] { return forms2009::boxAt(*value, k + 1); };
    band.add(std::move(c));
  }
  caption(band, "Day", x, y + 260, 400, 6);
  caption(band, "Month", x + 460, y + 260, 400, 6);
  caption(band, "Year", x + 920, y + 260, 800, 6);
}

}  // namespace

void dateRow(rr::Band& band, const std::string& dateCaption, const std::string& prefix, const std::string* date,
             const std::string& birthCaption, const std::string* birth, double y) {
  // Captions longer than 24 characters drop to 7 points to fit the 1850 width.
  caption(band, dateCaption, 0, y + 40, 1850, dateCaption.size() > 24 ? 7 : 8);
  eightBoxes(band, prefix, date, 1900, y);
  caption(band, birthCaption, 3800, y + 40, 900, 8);
  eightBoxes(band, "BIRTH", birth, 4800, y);
}

void markBox(rr::Band& band, std::string name, const std::string* value, double x, double y) {
  outline(band, x, y, 240, 240);
  rr::Control c{.name = std::move(name), .kind = rr::ControlKind::String, .x = x, .y = y + 25, .w = 240, .h = 190,
                .font = rr::FontSpec{"Arial", 10, 700, 0}, .align = rr::Align::Centre};
  c.source = [value] { return *value; };
  band.add(std::move(c));
}

void nameBoxes(rr::Band& band, double y, bool previous) {
  caption(band, "NAME", 0, y, 1800, 9, 700);
  boxedValue(band, "* Style / Title", "PER:TITLE", [] { return PER.TITLE.clip(); }, y + 200, 1900, 2000);
  caption(band, "* Honours etc", 4000, y + 240, 1200, 8);
  outline(band, 5100, y + 200, 2600, 260);
  bound(band, "PER:HONOURS", [] { return PER.HONOURS.clip(); }, 5150, y + 240, 2500, 180);
  boxedValue(band, "Forename(s)", "PER:FORENAMES", [] { return PER.FORENAMES.clip(); }, y + 480);
  boxedValue(band, "Surname", "PER:SURNAME", [] { return PER.SURNAME.clip(); }, y + 760);
  // Previous names add two more rows, at y+1040 and y+1320.
  if (!previous) return;
  boxedValue(band, "Previous Forename(s)", "PER:PREVIOUS_FORENAME", [] { return PER.PREVIOUS_FORENAME.clip(); },
             y + 1040);
  boxedValue(band, "Previous Surname(s)", "PER:PREVIOUS_NAME", [] { return PER.PREVIOUS_NAME.clip(); }, y + 1320);
}

void residentialAddress(rr::Band& band, const OfficerPageValues* v, double y) {
  boxedValue(band, "## Usual residential address", "ADD1_2", [v] { return v->add1_2; }, y, 1900, 4300);
  boxedValue(band, "Post town", "PER:ADDRESSTOWN", [] { return PER.ADDRESSTOWN.clip(); }, y + 280, 1900, 4300);
  boxedValue(band, "County / Region", "PER:ADDRESSCOUNTY", [] { return PER.ADDRESSCOUNTY.clip(); }, y + 560, 1900,
             2000);
  caption(band, "Postcode", 4000, y + 600, 700, 8);
  // Seven boxes, 215 apart. charBoxes counts from 1, hence k-1 into the result of postcodeBoxes.
  charBoxes(
      band, "POSTCODE", [](int k) { return postcodeBoxes(PER.ADDRESSPOSTCODE.view())[k - 1]; }, 7, 4700, y + 560,
      215);
  // The country is cut to its first 35 characters.
  boxedValue(band, "Country", "PER:ADDRESSCOUNTRY", [] { return PER.ADDRESSCOUNTRY.clip().substr(0, 35); }, y + 840,
             1900, 4300);
  // The confidentiality note with its box, left empty.
  caption(band, "## Tick this box if the", 6300, y, 1400, 6.5);
  caption(band, "address shown is a", 6300, y + 120, 1400, 6.5);
  caption(band, "service address for", 6300, y + 240, 1400, 6.5);
  caption(band, "the beneficiary of a", 6300, y + 360, 1400, 6.5);
  caption(band, "Confidentiality Order", 6300, y + 480, 1400, 6.5);
  caption(band, "granted under the", 6300, y + 600, 1400, 6.5);
  caption(band, "provisions of section", 6300, y + 720, 1400, 6.5);
  caption(band, "723B of the Companies", 6300, y + 840, 1400, 6.5);
  caption(band, "Act 1985", 6300, y + 960, 1400, 6.5);
  outline(band, 7450, y + 960, 200, 200);
}

// Places the parts at fixed positions near the page foot: the signature at 7750, the notes line at
// 8240, and the presenter foot at 8420 with edition 10/03.
void presenterSignedFoot(rr::Band& band, const std::string& capacities) {
  signatureBoxes(band, 7750, {capacities});
  caption(band, "* Voluntary details.   # Directors only.   ** Delete as appropriate.", 0, 8240, 6000, 6.5);
  presenterFoot(band, "10/03", 8420);
}

}  // namespace tq::forms_pre2009
