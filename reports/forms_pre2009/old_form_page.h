#pragma once
// Builders of the older registrar's form pages: the head (the "form produced
// by" box at the top left, the form number at the top right, the completion
// note, the title and the provider code), captioned boxes bound to values,
// the company number and name, the address boxes, the signature boxes, the
// presenter block with the contact notice beside it, the receipt-date box and
// the registrar's addresses at the foot. Positions are thousandths of an inch
// inside the page band (A4 portrait, see forms2009/form_page.h).
#include <functional>
#include <string>
#include <vector>

#include "runtime/report/report.h"

namespace tq::forms_pre2009 {

namespace rr = rt::report;
using Value = std::function<std::string()>;

// A text control printing `value` (several lines when `wraps`).
void bound(rr::Band& band, std::string name, Value value, double x, double y, double w, double h, double size = 9,
           bool wraps = false);
// A caption, and a drawn box under or beside it.
void caption(rr::Band& band, const std::string& text, double x, double y, double w, double size = 8, int weight = 400);
void outline(rr::Band& band, double x, double y, double w, double h);
// A caption at the left and a framed value to its right.
void boxedValue(rr::Band& band, const std::string& label, std::string name, Value value, double y, double x = 1900,
                double w = 5800, double h = 260, bool wraps = false);
// One-character boxes showing box k of `value()` (1-based).
void charBoxes(rr::Band& band, const std::string& name, std::function<std::string(int)> box, int count, double x,
               double y, double step = 220);

// The head: `number` at the top right (48 point), the basis lines under it,
// the logo box at the top left, the completion note and the title.
void oldFormHead(rr::Band& band, const std::string& number, const std::vector<std::string>& basis,
                 const std::vector<std::string>& title);
// "Company Number" and "Company Name in full" from COM:REGNO and the long name.
void companyBoxes(rr::Band& band, double y);

struct AddressValues {
  Value line1, line2, town, county, postcode;
};
// Two address lines, the post town, then county or region and postcode side by side.
void addressBoxes(rr::Band& band, const AddressValues& a, double y);
// "Signed" and "Date", with the designation note under them.
void signatureBoxes(rr::Band& band, double y, const std::vector<std::string>& designation);
// The presenter block (A1, A2, PCODE, TEL, DXNUMBER, DXEXCHANGE) with
// CHPRESENTER beside it, the receipt-date box and where to send the form.
void presenterFoot(rr::Band& band, const std::string& edition, double y = 8300);

// Moves every control of a band laid out for the common origin (150, 150) so
// that it prints in the same place under a form's own origin constants.
void insetBand(rr::Band& band, double originLeft, double originTop);

}  // namespace tq::forms_pre2009
