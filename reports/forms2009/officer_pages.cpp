/*
 * Draws the fixed parts of the officer forms onto report bands as text, field and box controls at
 * set coordinates. The label and field rows use a main column whose labels start at x 1563 and
 * whose fields start at x 2900, and the right-hand notes sit at x 5900. guidance and pageHead fill
 * the top of a page, while presenterPage draws a whole second page. Values are passed as pointers
 * into an OfficerValues, which presenterBlockOf collects. The termination form builds its bands
 * before filling those values and refills them before each print.
 */
#include "reports/forms2009/officer_pages.h"

#include "reports/forms2009/officer_values.h"

namespace tq::forms2009 {

// The label is drawn 40 units below the field's top, so its 170-high line sits inside the 240-high
// box's height.
void labelled(rr::Band& b, const std::string& label, const std::string* value, double y, const std::string& name) {
  text(b, label, 1563, y + 40, 1300, 170, arial(8));
  field(b, name, value, 2900, y, 2840, 240);
}

// The 1350-wide column ends at x 1450, just short of the main column at 1563, where the boxes this
// labels begin.
void boxLabel(rr::Band& b, const std::string& label, double y) {
  // A long label wraps onto a second line rather than running off the page.
  b.add(rr::Control{.kind = rr::ControlKind::Text, .x = 100, .y = y, .w = 1350, .h = 340, .text = label,
                    .font = arial(8), .align = rr::Align::Right});
}

// Rows are 260 apart, so from y the street sits at y+260, the unlabelled third line at y+520, the
// town at y+780 and the county at y+1040. Each field is passed no name.
void address(rr::Band& b, const std::string* a1, const std::string* a2, const std::string* a3,
             const std::string* town, const std::string* county, double y) {
  labelled(b, "Building name/number", a1, y);
  labelled(b, "Street", a2, y + 260);
  labelled(b, "", a3, y + 520);
  labelled(b, "Post town", town, y + 780);
  labelled(b, "County/Region", county, y + 1040);
}

void guidance(rr::Band& b, const std::vector<std::string>& forLines, const std::vector<std::string>& notForLines,
              bool webFiling) {
  // With webFiling false the two lines at y 1000 and 1170 are left out, but the columns below
  // still start at 1450, so that space stays blank.
  if (webFiling) {
    text(b, "You can use the WebFiling service to file this form online.", 1563, 1000, 4200, 170, arial(8));
    text(b, "Please go to www.companieshouse.gov.uk", 1563, 1170, 4200, 170, arial(8));
  }
  greyTick(b, 1563, 1450);
  text(b, "What this form is for", 1850, 1450, 1800, 170, arial(8, BOLD));
  // Each list line sits 160 below the last, so a five-line list starting at 1620 puts its last
  // line at 1620+4*160=2260.
  lines(b, forLines, 1850, 1620, 1900, 160, arial(8));
  greyCross(b, 3800, 1450);
  text(b, "What this form is NOT for", 4090, 1450, 1800, 170, arial(8, BOLD));
  lines(b, notForLines, 4090, 1620, 1800, 160, arial(8));
  lines(b, {"For further information, please", "refer to our guidance at", "www.companieshouse.gov.uk"}, 5900,
        1450, 1850, 160, arial(8));
  lines(b, {"Filling in this form", "Please complete in typescript", "or in bold black capitals.",
            "All fields are mandatory unless", "specified or indicated by *"},
        5900, 3300, 1850, 160, arial(8));
}

// The later pages get the code in 18-point bold at the top left, with the title level with the
// main column.
void pageHead(rr::Band& b, const std::string& code, const std::string& title) {
  text(b, code, 0, 0, 1400, 300, arial(18, BOLD));
  text(b, title, 1563, 60, 4200, 240, arial(12, BOLD));
}

// The block points into v, so it is usable only while v lives. Its postcode member points at the
// boxed presenterPcode, not at a raw postcode.
PresenterBlock presenterBlockOf(OfficerValues& v) {
  return {&v.preName,        &v.preAdd1,     &v.preAdd2,       &v.preAdd3,      &v.preCountry,
          &v.presenterPcode, &v.preDxNumber, &v.preDxExchange, &v.preTelephone};
}

// Every checklist box is given the same emptyTick value.
void presenterPage(rr::Band& b, const PresenterBlock& p, const std::vector<std::string>& checklist, bool llp,
                   const std::string* emptyTick) {
  text(b, "Presenter information", 0, 400, 5000, 260, arial(14, BOLD));
  lines(b, {"You do not have to give any contact information, but if you do it will help Companies House",
            "if there is a query on the form. The contact information you give will be visible to searchers",
            "of the public record."},
        0, 750, 5600, 170, arial(8));
  b.add(rr::Control{.kind = rr::ControlKind::Box, .x = 0, .y = 1300, .w = 5600, .h = 4600, .lineWidth = 8,
                    .colour = kGrey});
  const double lx = 100;
  // Each row puts its label at x 100 and its field from 2250 to 5500, inside the 5600-wide grey
  // box drawn above it.
  auto row = [&](const char* label, const std::string* value, double y) {
    text(b, label, lx, y + 40, 2100, 170, arial(8));
    field(b, "", value, 2250, y, 3250, 240);
  };
  row("Contact name", p.name, 1450);
  row("Address", p.add1, 2450);
  row("Post town", p.add2, 2800);
  row("County/Region", p.add3, 3150);
  row("Country", p.country, 3700);
  text(b, "Postcode", lx, 4343, 2100, 170, arial(8));
  // The eight postcode boxes are placed at the listed x positions, with the label drawn 20 units
  // lower than the boxes' top.
  charBoxes(b, "LOC:PRESENTERPCODE", p.postcodeBoxes, {2302, 2573, 2844, 3115, 3385, 3646, 3896, 4188}, 4323);
  row("DX", p.dxNumber, 4750);
  row("DX exchange", p.dxExchange, 5100);
  row("Telephone", p.telephone, 5450);
  text(b, "Checklist", 0, 6100, 3000, 240, arial(12, BOLD));
  lines(b, {"We may return forms completed incorrectly or", "with information missing.",
            "Please make sure you have remembered the", "following:"},
        0, 6400, 3300, 160, arial(8));
  // Each checklist item gets a box named CHECK1, CHECK2 and so on, because n is incremented before
  // use. Each row moves down 260, so with four items the last row starts at 7150+3*260=7930.
  double y = 7150;
  int n = 0;
  for (const std::string& item : checklist) {
    tickBox(b, "CHECK" + std::to_string(++n), emptyTick, 0, y);
    text(b, item, 350, y + 20, 5300, 170, arial(8));
    y += 260;
  }
  // The right-hand column starts at y 300, higher than the presenter heading at 400 on the left.
  text(b, "Important information", 5900, 300, 1850, 200, arial(10, BOLD));
  lines(b, {"Please note that all information", "on this form will appear on the", "public record."}, 5900, 550,
        1850, 160, arial(8));
  // The plural noun is put into each of the three regional headings of the address list.
  const std::string who = llp ? "LLPs" : "companies";
  text(b, "Where to send", 5900, 1300, 1850, 200, arial(10, BOLD));
  lines(b, {"You may return this form to any", "Companies House address, however", "for expediency we advise you",
            "to return it to the appropriate", "address below:", "For " + who + " registered in England and Wales:",
            "The Registrar of Companies,", "Companies House, Crown Way,", "Cardiff, Wales, CF14 3UZ",
            "DX 33050 Cardiff", "For " + who + " registered in Scotland:", "The Registrar of Companies,",
            "Companies House, Fourth floor,", "Edinburgh Quay 2,", "139 Fountainbridge, Edinburgh,",
            "Scotland, EH3 9FF", "DX ED235 Edinburgh 1", "or LP - 4 Edinburgh 2 (Legal Post)",
            "For " + who + " registered in Northern Ireland:", "The Registrar of Companies,",
            "Companies House, Second Floor,", "The Linenhall,", "32-38 Linenhall Street,", "Belfast, BT2 8BG",
            "DX 481 N.R. Belfast 1"},
        5900, 1550, 1850, 160, arial(7));
  text(b, "Further information", 5900, 5800, 1850, 200, arial(10, BOLD));
  lines(b, {"For further information, please", "see the guidance notes on the", "website at",
            "www.companieshouse.gov.uk", "or email enquiries@companieshouse.gov.uk", "This form is available in an",
            "alternative format. Please visit the", "forms page on the website at",
            "www.companieshouse.gov.uk"},
        5900, 6050, 1850, 160, arial(7));
}

}  // namespace tq::forms2009
