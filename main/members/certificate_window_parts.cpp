/*
 * Declares the margin, date and signatory controls that certificate windows share, each placed
 * from an x, y origin and optionally inside a parent control, and binds them to the global
 * certificate settings. The two apply rules are meant to run after those globals change: each
 * passes DIRSEC through a rule function and then enables or disables the matching radio buttons.
 * The margins are kept in the tessalon.ini section "Certificate Margins" as text with two decimal
 * places. They are read back as decimals, and text that cannot be read becomes zero.
 */
#include "main/members/certificate_window_parts.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "main/members/certificate_controls.h"
#include "main/members/certificate_rules.h"
#include "main/members/dividend_rules.h"
#include "runtime/core/ini.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/ui/binding.h"

namespace tq::members {

using rt::ui::Kind;

// Text passes the refusal when it is blank or when it parses as a decimal once the picture is
// removed; an empty string from the refusal means accepted. The reader formats with the same
// picture, so a shown value reads back unchanged. var is captured by reference, so it must outlive
// the control.
rt::ui::Control& bindInches(rt::ui::Control& c, rt::Dec<5, 2>& var) {
  c.refuse([](const std::string& v) {
    return rt::clip(v).empty() || rt::Decimal::parse(rt::deformat(v, "@n-6.2")) ? std::string()
                                                                                : std::string("Enter a number of inches.");
  });
  return c.use([&var] { return figures(var.value(), "@n-6.2"); },
               [&var](const std::string& v) {
                 auto d = rt::Decimal::parse(rt::deformat(v, "@n-6.2"));
                 // Text that does not parse stores zero rather than keeping the previous value.
                 var = d ? *d : rt::Decimal();
               });
}

namespace {
// A parent id of 0 leaves the control at window level.
rt::ui::Control& under(rt::ui::Control& c, int parent) { return parent ? c.parent(parent) : c; }
}  // namespace

// The group is 120 by 40. The rows sit 12 and 26 below y, with prompts at x+6 and entries at x+60,
// so every control falls inside the group box.
void declareCertificateMargins(rt::ui::Window& w, int x, int y, int parent) {
  under(w.add(Kind::Group, CC_MARGIN_GROUP, "Certificate Margin Adjustment", {x, y, 120, 40}), parent);
  under(w.add(Kind::Prompt, CC_TOP_PROMPT, "Top Margin", {x + 6, y + 12, 50, 10}), parent);
  bindInches(under(w.add(Kind::Entry, CC_TOP, "", {x + 60, y + 12, 40, 10}), parent), TOP_MARGIN)
      .tip("Enter adjustment required to the Top margin (+ or -) in inches");
  under(w.add(Kind::Prompt, CC_LEFT_PROMPT, "Left Margin", {x + 6, y + 26, 50, 10}), parent);
  bindInches(under(w.add(Kind::Entry, CC_LEFT, "", {x + 60, y + 26, 40, 10}), parent), LEFT_MARGIN)
      .tip("Enter adjustment required to the Left margin (+ or -) in inches");
}

void declareCertificateDate(rt::ui::Window& w, int x, int y, int parent) {
  under(w.add(Kind::Prompt, CC_DATE_PROMPT, "Certificate Date:", {x, y, 70, 10}), parent);
  rt::ui::bindPicture(under(w.add(Kind::Entry, CC_DATE, "", {x + 74, y, 50, 10}), parent), CERT_DATE, "@d06b")
      .tip("Enter date to be printed on the certificate");
  // No action is attached to the calendar button here.
  under(w.add(Kind::Button, CC_DATE_CALENDAR, "...", {x + 126, y, 12, 10}), parent);
}

void declareSignatories(rt::ui::Window& w, int x, int y, int parent) {
  rt::ui::bind(under(w.add(Kind::Check, CC_SEAL, "Under Common Seal of Company", {x, y, 130, 10}), parent), GLO::SEAL)
      .tip("Check this box if the certificate is to be \"sealed\" with the Company's common seal");
  rt::ui::bind(under(w.add(Kind::Check, CC_COMMAS, "Use commas in address", {x, y + 12, 130, 10}), parent), USECOMMAS);
  // The option group is bound to DIRSEC, and each radio below carries the value i+1, so DIRSEC
  // runs from 1 (Director and Secretary) to 5 (Director plus Witness).
  rt::ui::bind(under(w.add(Kind::Option, CC_SIGNED, "Signed By", {x, y + 26, 130, 70}), parent), DIRSEC);
  const char* texts[] = {"Director and Secretary", "Two Directors", "Secretary Only", "Director Only",
                         "Director plus Witness"};
  // The radios start 36 below y and are 11 apart, so the fifth sits at y+80 to y+90, inside the
  // group that spans y+26 to y+96.
  for (int i = 0; i < 5; ++i)
    w.add(Kind::Radio, CC_SIGNED_1 + i, texts[i], {x + 6, y + 36 + 11 * i, 110, 10})
        .parent(CC_SIGNED)
        .value(std::to_string(i + 1));
}

void applySealRule(rt::ui::Window& w) {
  // The choice is rewritten by signatoriesAfterSeal before radios 3 and 4 are enabled, and they
  // are enabled only while the seal is set.
  DIRSEC = uint8_t(signatoriesAfterSeal(GLO::SEAL != 0, DIRSEC));
  w.enable(CC_SIGNED_3, GLO::SEAL != 0);
  w.enable(CC_SIGNED_4, GLO::SEAL != 0);
}

void applyWitnessRule(rt::ui::Window& w) {
  DIRSEC = uint8_t(signatoriesAfterDate(CERT_DATE, DIRSEC));
  // DIRSEC first passes through signatoriesAfterDate; radio 5 is then offered only when
  // witnessAllowed accepts CERT_DATE.
  w.enable(CC_SIGNED_5, witnessAllowed(CERT_DATE));
}

void saveCertificateMargins() {
  rt::putIni("Certificate Margins", "leftmargin", LEFT_MARGIN.value().toString(2), "tessalon.ini");
  rt::putIni("Certificate Margins", "topmargin", TOP_MARGIN.value().toString(2), "tessalon.ini");
}

void loadCertificateMargins() {
  auto read = [](const char* entry) {
    // A missing entry reads as "0". The text is clipped before parsing, and anything that fails to
    // parse loads as zero.
    auto v = rt::Decimal::parse(rt::clip(rt::getIni("Certificate Margins", entry, "0", "tessalon.ini")));
    return v ? *v : rt::Decimal();
  };
  LEFT_MARGIN = read("leftmargin");
  TOP_MARGIN = read("topmargin");
}

}  // namespace tq::members
