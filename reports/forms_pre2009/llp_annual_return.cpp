// Form LLP363, the annual return of a limited liability partnership, in three
// part files that the annual return joins: page 1 (the partnership, its
// dates and addresses), page 2 (the first two members) and the continuation
// sheets (two further members each).
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/work_files/ardcont.h"
#include "dictionary/tables/work_files/ardirectors.h"
#include "dictionary/tables/work_files/armain.h"
#include "functions/paths/part_file.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/tick_boxes.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "reports/forms_pre2009/old_form_page.h"
#include "reports/forms_pre2009/old_form_rules.h"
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

// One member as a page block shows it. Brace initialisation fills the first nine strings in
// declaration order, so fromDirectors and fromContinuation must list their sources as surname,
// forenames, add1, add2, town, county, postcode, country, reference. dob defaults to eight spaces,
// which leaves the eight date boxes blank.
struct MemberBlock {
  std::string surname, forenames, add1, add2, town, county, postcode, country, reference;
  std::string dob = std::string(8, ' ');
  bool designated = false;
};

// Boxes 200 wide, each showing the k-th character through boxAt. The pointer is dereferenced on
// every call, so the string must outlive the band.
void boxesOf(rr::Band& b, const std::string& name, const std::string* text, int count, double x, double y) {
  charBoxes(b, name, [text](int k) { return forms2009::boxAt(*text, k); }, count, x, y, 200);
}

// The field names carry the suffix n, as in "SURNAME1". Every value lambda reads through the
// pointer m, so each block prints whatever its MemberBlock holds at print time; this is what lets
// the continuation sheets refill the blocks before each print. The two blocks of a page sit 2800
// apart: at 800 and 3600 on page 2, and at 1200 and 4000 on the sheets.
void memberBlock(rr::Band& b, const std::string& n, const MemberBlock* m, double y) {
  caption(b, "Member " + n, 0, y, 2000, 9, 700);
  boxedValue(b, "Surname or Corporate Name", "SURNAME" + n, [m] { return m->surname; }, y + 200);
  boxedValue(b, "Forename(s)", "FORENAMES" + n, [m] { return m->forenames; }, y + 480);
  boxedValue(b, "Address", "ADD1_" + n, [m] { return m->add1; }, y + 760);
  boxedValue(b, "", "ADD2_" + n, [m] { return m->add2; }, y + 1040);
  boxedValue(b, "Post town", "TOWN" + n, [m] { return m->town; }, y + 1320, 1900, 2400);
  caption(b, "Postcode", 4400, y + 1360, 700, 8);
  charBoxes(
      b, "PC" + n, [m](int k) { return postcodeBoxes(m->postcode)[k - 1]; }, 7, 5100, y + 1320, 215);
  boxedValue(b, "County / Region", "COUNTY" + n, [m] { return m->county; }, y + 1600, 1900, 2400);
  caption(b, "Country", 4400, y + 1640, 700, 8);
  outline(b, 5100, y + 1600, 2600, 260);
  bound(b, "COUNTRY" + n, [m] { return m->country; }, 5150, y + 1640, 2500, 180);
  caption(b, "Tick box if designated member", 0, y + 1920, 2400, 7.5);
  outline(b, 1900, y + 1890, 260, 260);
  rr::Control tick{.name = "DESIGNATED" + n, .kind = rr::ControlKind::String, .x = 1920, .y = y + 1900, .w = 240,
                   .h = 240, .font = rr::FontSpec{"WingDings", 14, 700, 0}};
  // A designated member gets the WingDings tick mark; otherwise the box prints empty.
  tick.source = [m] { return m->designated ? forms2009::markText(rt::report::MARK_TICK) : std::string(); };
  b.add(std::move(tick));
  caption(b, "Member Reference Number *", 2400, y + 1920, 1800, 7.5);
  outline(b, 4200, y + 1890, 1300, 260);
  bound(b, "REFERENCE" + n, [m] { return m->reference; }, 4250, y + 1930, 1200, 180);
  caption(b, "Date of Birth", 0, y + 2260, 1800, 7.5);
  boxesOf(b, "DOB" + n, &m->dob, 8, 1900, y + 2220);
}

MemberBlock fromDirectors() {
  // By MemberBlock's field order, ARD's ADD3 becomes the town, ADD4 the county, ADD5 the postcode
  // and S_1 the reference.
  MemberBlock m{ARD.SURNAME.clip(),   ARD.FORENAMES.clip(), ARD.ADD1.clip(),        ARD.ADD2.clip(),
                ARD.ADD3.clip(),      ARD.ADD4.clip(),      ARD.ADD5.clip(),        ARD.ADD_COUNTRY.clip(),
                ARD.S_1.clip()};
  // A birth date of 0 gives eight blank boxes instead of a formatted zero date.
  m.dob = ARD.DATE_BIRTH == 0 ? std::string(8, ' ') : forms2009::dateBoxes(ARD.DATE_BIRTH);
  m.designated = ARD.N_1 == 1;
  return m;
}

// A continuation row's date of birth: day and month with a leading zero
// unless "__", the year as it stands; no boxes when the year is no number.
std::string dobBoxes(std::string_view day, std::string_view month, std::string_view year) {
  const std::string y = rt::clip(year);
  // A year that atoi reads as 0 (blank, not a number, or "0000") blanks every box, even when the
  // day and month are filled in.
  if (std::atoi(y.c_str()) == 0) return std::string(8, ' ');
  auto two = [](std::string_view v) {
    std::string s = rt::clip(v);
    if (s == "__") return s;
    // A single digit gets a leading zero and longer texts keep their first two characters, so day
    // "7", month "11" and year "1965" become "07111965". "__" passes through unchanged, so a
    // missing day keeps its two places.
    return s.size() == 1 ? "0" + s : s.substr(0, 2);
  };
  return forms2009::boxText(two(day) + two(month) + y, 8);
}

// second selects the row's member 2 fields (suffix 2 or _2) instead of member 1's; OTHER1 gives
// the reference and OTHER2 equal to "1" marks a designated member.
MemberBlock fromContinuation(bool second) {
  MemberBlock m;
  if (!second) {
    m = {ARDCONT.SURNAME1.clip(), ARDCONT.FORENAME1.clip(), ARDCONT.ADD1_1.clip(),       ARDCONT.ADD2_1.clip(),
         ARDCONT.ADD3_1.clip(),   ARDCONT.ADD4_1.clip(),    ARDCONT.ADD5_1.clip(),       ARDCONT.ADDCOUNTRY_1.clip(),
         ARDCONT.OTHER1_1.clip()};
    m.dob = dobBoxes(ARDCONT.DOB_DAY1.view(), ARDCONT.DOB_MONTH1.view(), ARDCONT.DOB_YEAR1.view());
    m.designated = ARDCONT.OTHER2_1.clip() == "1";
  } else {
    m = {ARDCONT.SURNAME2.clip(), ARDCONT.FORENAME2.clip(), ARDCONT.ADD1_2.clip(),       ARDCONT.ADD2_2.clip(),
         ARDCONT.ADD3_2.clip(),   ARDCONT.ADD4_2.clip(),    ARDCONT.ADD5_2.clip(),       ARDCONT.ADDCOUNTRY_2.clip(),
         ARDCONT.OTHER1_2.clip()};
    m.dob = dobBoxes(ARDCONT.DOB_DAY2.view(), ARDCONT.DOB_MONTH2.view(), ARDCONT.DOB_YEAR2.view());
    m.designated = ARDCONT.OTHER2_2.clip() == "1";
  }
  return m;
}

// With pageNumber, the page text is bound through the pointer and read at print time, so each
// sheet can carry its own number. Otherwise the fixed page text prints as a caption.
void identificationFoot(rr::Band& b, const std::string& page, const std::string* pageNumber = nullptr) {
  bound(b, "ARCOMPANYNAME", [] { return ARCOMPANYNAME.clip(); }, 0, 10500, 5500, 160, 7);
  if (pageNumber)
    bound(b, "PAGE", [pageNumber] { return *pageNumber; }, 6000, 10500, 1700, 160, 7);
  else
    caption(b, page, 6000, 10500, 1700, 7);
}

// Walks ARMAIN from set(-1) onward and accepts every record; it differs from
// company_return::MainRange only in clearing single.
struct LlpReturnMainRange : KeyRange {
  explicit LlpReturnMainRange(rt::Table& t) : KeyRange("ARMAIN", [&t] { return t.set(-1); }, [&t] { return t.next(); },
                                              [] { return true; }) {
    single = false;
  }
};

// Builds the same run as company_return::runPart: a Part variant keeping the form margins, with
// the caller's source and print callback.
FormOutcome runLlpReturnPart(const std::string& file, const std::string& userText, rr::RecordSource& source,
                    rr::Report& report, std::function<void(rr::Report&)> print) {
  FormRun run({.description = userText, .variant = forms2009::Variant::Part, .partFile = file,
               .partMargins = true},
              "1");
  run.source = &source;
  run.print = std::move(print);
  return run.run(report);
}

}  // namespace

FormOutcome F363A_1_LLP_PDF() {
  rt::TableUse useMain(ARMAIN), useCont(ARDCONT);
  // With the switch off, the part name still goes to PartFilePath and an empty outcome is
  // returned.
  if (ARPRINT_1 != 1) {
    PartFilePath("363a_1.pdf");
    return {};
  }
  // The number of continuation sheets is the ARDCONT record count; the max with 0 stops a negative
  // count from printing.
  const std::string sheets = std::to_string(std::max(0, ARDCONT.records()));
  // The return date is always put into boxes, whereas a next-return date of 0 gives eight blank
  // boxes.
  std::string thisReturn = forms2009::dateBoxes(ARDATE);
  std::string nextReturn = ARDATENEXT == 0 ? std::string(8, ' ') : forms2009::dateBoxes(ARDATENEXT);
  rr::Report report;
  forms2009::formReport(report);
  rr::Band p = forms2009::pageBand("LLP363_1");
  oldFormHead(p, "LLP363", {}, {"Annual Return of a Limited", "Liability Partnership"});
  boxedValue(p, "LLP Number", "ARM:REGNO", [] { return ARM.REGNO.clip(); }, 1800, 1900, 2600);
  boxedValue(p, "Full Name of Limited Liability Partnership", "ARLONGCONAME", [] { return ARLONGCONAME.clip(); },
             2150, 1900, 5800, 500, true);
  caption(p, "Date of this return", 0, 2800, 1800, 8);
  boxesOf(p, "THIS", &thisReturn, 8, 1900, 2760);
  caption(p, "Date of next return", 0, 3150, 1800, 8);
  boxesOf(p, "NEXT", &nextReturn, 8, 1900, 3110);
  caption(p, "Registered Office", 0, 3500, 3000, 9, 700);
  boxedValue(p, "Address", "ARM:ADD1", [] { return ARM.ADD1.clip(); }, 3700);
  boxedValue(p, "", "ARM:ADD2", [] { return ARM.ADD2.clip(); }, 3980);
  boxedValue(p, "Post town", "ARM:ADD3", [] { return ARM.ADD3.clip(); }, 4260, 1900, 2400);
  boxedValue(p, "County/Region", "ARM:ADD4", [] { return ARM.ADD4.clip(); }, 4540, 1900, 2400);
  caption(p, "Postcode", 4400, 4580, 700, 8);
  // ARM's ADD5 holds the postcode, split into seven boxes numbered 1 to 7.
  charBoxes(p, "PC_RO", [](int k) { return postcodeBoxes(ARM.ADD5.view())[k - 1]; }, 7, 5100, 4540, 215);
  caption(p, "Register of debenture holders (if not kept at the registered office)", 0, 4950, 7000, 9, 700);
  boxedValue(p, "Address", "ARM:REGDEBADD1", [] { return ARM.REGDEBADD1.clip(); }, 5150);
  boxedValue(p, "", "ARM:REGDEBADD2", [] { return ARM.REGDEBADD2.clip(); }, 5430);
  boxedValue(p, "Post town", "ARM:REGDEBADD3", [] { return ARM.REGDEBADD3.clip(); }, 5710, 1900, 2400);
  boxedValue(p, "County/Region", "ARM:REGDEBADD4", [] { return ARM.REGDEBADD4.clip(); }, 5990, 1900, 2400);
  caption(p, "Postcode", 4400, 6030, 700, 8);
  charBoxes(p, "PC_DEB", [](int k) { return postcodeBoxes(ARM.REGDEBADD5.view())[k - 1]; }, 7, 5100, 5990, 215);
  caption(p, "List members on page 2", 0, 6400, 4000, 9, 700);
  caption(p, "I certify that the information given in this return is true to the best of my knowledge and belief.",
          0, 6700, 7700, 8);
  signatureBoxes(p, 6950, {"Designated Member"});
  caption(p, "This return includes", 0, 7600, 1800, 8);
  bound(p, "SHEETS", [sheets] { return sheets; }, 1800, 7600, 500, 170);
  caption(p, "continuation sheets.", 2300, 7600, 2000, 8);
  presenterFoot(p, "10/03");
  caption(p, "Page 1", 6000, 10760, 1700, 7);
  // The band is printed from the callback for each record the range yields from ARMAIN.
  LlpReturnMainRange source(ARMAIN);
  return runLlpReturnPart("363a_1.pdf", "Form LLP363 Page 1", source, report, [&](rr::Report& r) { r.print(p); });
}

FormOutcome F363A_2_LLP_PDF() {
  rt::TableUse useMain(ARMAIN), useDirectors(ARDIRECTORS);
  if (ARPRINT_3 != 1) {
    PartFilePath("363a_3.pdf");
    return {};
  }
  MemberBlock first, second;
  // clear and then set on NAMEKEY reads the first two directors in name order. If set or a next
  // call returns non-zero, that block keeps its defaults: empty texts and blank birth boxes.
  ARDIRECTORS.clear();
  if (ARDIRECTORS.set(ARDIRECTORS_RECORD::NAMEKEY) == 0) {
    if (ARDIRECTORS.next() == 0) first = fromDirectors();
    if (ARDIRECTORS.next() == 0) second = fromDirectors();
  }
  rr::Report report;
  forms2009::formReport(report);
  rr::Band p = forms2009::pageBand("LLP363_2");
  caption(p, "Members", 0, 0, 3000, 14, 700);
  caption(p, "Details of new members must be notified on form LLP288a", 0, 350, 7000, 8);
  caption(p, "Please list members in alphabetical order.", 0, 500, 7000, 8);
  memberBlock(p, "1", &first, 800);
  memberBlock(p, "2", &second, 3600);
  caption(p, "* Voluntary", 0, 6500, 2000, 7);
  identificationFoot(p, "Page 2");
  LlpReturnMainRange source(ARMAIN);
  return runLlpReturnPart("363a_3.pdf", "Form LLP363 Page 2", source, report, [&](rr::Report& r) { r.print(p); });
}

FormOutcome F363A_MEMBERS_LLP_PDF() {
  rt::TableUse useCont(ARDCONT), useCompany(COMPANY);
  if (ARPRINT_DIRCONT != 1) {
    PartFilePath("363a_dircont.pdf");
    return {};
  }
  // The band reads first, second and pageText through pointers and references, so the print
  // callback refills all three for each ARDCONT record before the band prints.
  MemberBlock first, second;
  int sheet = 0;
  std::string pageText;
  rr::Report report;
  forms2009::formReport(report);
  rr::Band p = forms2009::pageBand("LLP363_cont");
  caption(p, "LLP363 cont", 0, 0, 3000, 20, 700);
  caption(p, "Annual Return (continuation sheet)", 3200, 100, 4500, 12, 700);
  caption(p, forms2009::formsProviderCode(), 3200, 400, 1500, 8, 700);
  boxedValue(p, "LLP Number", "COM:REGNO", [] { return COM.REGNO.clip(); }, 700, 1900, 2600);
  memberBlock(p, "1", &first, 1200);
  memberBlock(p, "2", &second, 4000);
  caption(p, "Members cont'd", 5200, 10500, 800, 7);
  caption(p, "04/02", 5200, 10660, 800, 7);
  identificationFoot(p, "", &pageText);
  // Each ARDCONT record is one sheet holding two members, read in NAMEKEY order; the third
  // callback accepts every record.
  KeyRange source(
      "ARDCONT", [] { return ARDCONT.set(ARDCONT_RECORD::NAMEKEY); }, [] { return ARDCONT.next(); },
      [] { return true; });
  source.single = false;
  return runLlpReturnPart("363a_dircont.pdf", "Form LLP363 Members cont'd", source, report, [&](rr::Report& r) {
    first = fromContinuation(false);
    second = fromContinuation(true);
    // sheet counts the prints, so the first record's sheet shows "Page 1", the second "Page 2",
    // and so on.
    pageText = "Page " + std::to_string(++sheet);
    r.print(p);
  });
}

namespace {
// Each part is registered under its function's name; the wrappers ignore the thread parameters and
// discard the outcome.
ProcedureRegistration registerPage1LlpAnnualReturn("F363A_1_LLP_PDF", [](const rt::ThreadParameters&) { F363A_1_LLP_PDF(); });
ProcedureRegistration registerPage2LlpAnnualReturn("F363A_2_LLP_PDF", [](const rt::ThreadParameters&) { F363A_2_LLP_PDF(); });
ProcedureRegistration registerSheetsLlpAnnualReturn("F363A_MEMBERS_LLP_PDF",
                                     [](const rt::ThreadParameters&) { F363A_MEMBERS_LLP_PDF(); });
}  // namespace

}  // namespace tq
