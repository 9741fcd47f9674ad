#pragma once
// Parts that several certificate and voucher windows declare alike: an entry
// of inches (a margin adjustment), the margin group, the date with its
// calendar, the seal, the commas and the "Signed By" choice with the rules
// that tie them together.
#include "runtime/core/decimal.h"
#include "runtime/ui/window.h"

namespace tq::members {

// An entry of a signed number of inches with two places; blank reads as 0.
rt::ui::Control& bindInches(rt::ui::Control& c, rt::Dec<5, 2>& var);

// The margin group (TOP_MARGIN, LEFT_MARGIN) at x, y; `parent` 0 for none.
void declareCertificateMargins(rt::ui::Window& w, int x, int y, int parent = 0);
// "Certificate Date:" (CERT_DATE) with its calendar button at x, y.
void declareCertificateDate(rt::ui::Window& w, int x, int y, int parent = 0);
// The seal and commas boxes and the "Signed By" choice (DIRSEC) at x, y.
void declareSignatories(rt::ui::Window& w, int x, int y, int parent = 0);

// The seal rule: without the seal the single-signatory choices are not
// offered and a choice of one becomes "Director and Secretary".
void applySealRule(rt::ui::Window& w);
// The date rule of the manual certificate: a witness only from 6 April 2008.
void applyWitnessRule(rt::ui::Window& w);
// The margins into tessalon.ini "Certificate Margins" (left first) and back.
void saveCertificateMargins();
void loadCertificateMargins();

}  // namespace tq::members
