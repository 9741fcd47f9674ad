#pragma once
// Builders of the 2009-series form pages: the page band, the character boxes
// and the box pictures drawn under them (row, date, postcode and wide boxes),
// the grey tick and cross, the numbered section heads, the "form produced by"
// box and the foot of every page (identification line, provider code and
// version). Positions are thousandths of an inch inside the page band.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/report/report.h"

namespace tq::forms2009 {

namespace rr = rt::report;

inline constexpr double kPageWidth = 7800;
inline constexpr double kPageHeight = 10896;
inline constexpr std::uint32_t kGrey = 0x808080;
inline constexpr std::uint32_t kLightGrey = 0xC0C0C0;

rr::FontSpec arial(double size, int style = 400);
inline constexpr int BOLD = 700;

// A report laid out for the forms: A4 portrait, each page one detail band.
void formReport(rr::Report& report);
// A page band of the registrar's form (printed on a page of its own).
rr::Band pageBand(std::string name);

// A fixed text.
void text(rr::Band& band, std::string text, double x, double y, double w, double h, rr::FontSpec font);
// Lines of fixed text, one under the other at `step`.
void lines(rr::Band& band, std::initializer_list<const char*> texts, double x, double y, double w, double step,
           rr::FontSpec font);
void lines(rr::Band& band, const std::vector<std::string>& texts, double x, double y, double w, double step,
           rr::FontSpec font);
// A text printing what `value` points at, in a drawn field box when `boxed`.
void field(rr::Band& band, std::string name, const std::string* value, double x, double y, double w, double h,
           bool boxed = true, bool wraps = false);

// n one-character controls NAME_1 to NAME_n over their drawn boxes, showing
// the characters of `*value` (a box text of n characters).
void charBoxes(rr::Band& band, const std::string& name, const std::string* value, const std::vector<double>& xs,
               double y, double w = 146, double h = 208);
// The date picture: eight boxes marked d d m m y y y y under `charBoxes`.
void datePicture(rr::Band& band, const std::vector<double>& xs, double y);

// The grey tick, grey cross and black cross marks.
void greyTick(rr::Band& band, double x, double y);
void greyCross(rr::Band& band, double x, double y);
// A numbered section head: the number in a black box and the title in bold.
void section(rr::Band& band, const std::string& number, const std::string& title, double y);
// A tick box bound to a value ("0"/blank empty, else ticked), printed as a mark.
void tickBox(rr::Band& band, std::string name, const std::string* value, double x, double y,
             std::string caption = {});
// An option button of a group: marked when the group's value equals `option`.
void optionButton(rr::Band& band, std::string name, const std::string* groupValue, std::string option, double x,
                  double y, std::string caption = {});

// The form head: the form's name, its title and the legal basis at the top
// left, and the "form produced by" box with the logo and the version text.
void formHead(rr::Band& band, const std::string& form, const std::string& title,
              const std::vector<std::string>& basis, const std::string* logoFile, const std::string* version);
// The foot of a page: the identification line on the left (when given), the
// provider code and the version text on the right.
void pageFoot(rr::Band& band, const std::string& versionText, const std::string* identification);

}  // namespace tq::forms2009
