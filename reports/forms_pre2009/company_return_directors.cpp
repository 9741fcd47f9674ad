// Form 363a page 3 of a company: the first two directors in name order, in
// the layouts of October 2003 and October 2008. Further directors go to the
// continuation sheets.
#include <cstdio>
#include <cstdlib>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/work_files/ardcont.h"
#include "dictionary/tables/work_files/ardirectors.h"
#include "dictionary/tables/work_files/armain.h"
#include "functions/paths/part_file.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms_pre2009/company_return_page.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "reports/forms_pre2009/old_form_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace forms_pre2009 {

// Turns a packed birth date into eight date-box characters, in DDMMYYYY order. A zero date gives
// "________": the day and month each become "__" and the year "__  ", and the check on index 4
// then fills the last two. For example, 3 March 1970 gives "03031970".
std::string directorBirthBoxes(int32_t birth) {
  const int day = birth ? rt::dayOf(birth) : 0, month = birth ? rt::monthOf(birth) : 0,
            year = birth ? rt::yearOf(birth) : 0;
  auto two = [](int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return v == 0 ? std::string("__") : std::string(buf);
  };
  std::string boxes = two(day) + two(month) + (year == 0 ? std::string("__  ") : std::to_string(year));
  // Only a missing year puts '_' at index 4. That string is exactly eight characters long, so
  // indexes 6 and 7 exist.
  if (boxes[4] == '_') boxes[6] = boxes[7] = '_';
  return boxes;
}

// Builds the same eight boxes from the text parts of a continuation row. A blank year blanks the
// whole date to eight spaces, whatever the day and month hold. Day and month values of "__" stay
// as they are; any other text is read as a number and zero-padded, so "5" gives "05" and
// non-numeric text gives "00". For example, "5", "11" and "1962" give "05111962".
std::string continuedBirthBoxes(std::string_view day, std::string_view month, std::string_view year) {
  if (rt::clip(year).empty()) return std::string(8, ' ');
  auto two = [](std::string_view v) {
    const std::string t = rt::clip(v);
    if (t == "__") return t;
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", std::atoi(t.c_str()));
    return std::string(buf, 2);
  };
  std::string boxes = two(day) + two(month) + rt::left(std::string(rt::clip(year)), 4);
  // Pads with spaces up to eight characters.
  boxes.resize(8, ' ');
  if (boxes[4] == '_') boxes[6] = boxes[7] = '_';
  return boxes;
}

}  // namespace forms_pre2009

namespace {

using namespace forms_pre2009;
using namespace forms_pre2009::company_return;
using forms2009::FormOutcome;

struct Director {
  std::string title, forenames, surname, add1, add2, town, county, postcode, country, nationality, occupation;
  // Defaults to eight spaces, so a director with no row behind it prints blank date boxes.
  std::string birth = std::string(8, ' ');
};

// Copies the current ARDIRECTORS row, cutting the nationality to 20 characters and the occupation
// to 35.
Director fromRow() {
  return {ARD.TITLE.clip(),   ARD.FORENAMES.clip(), ARD.SURNAME.clip(),     ARD.ADD1.clip(),
          ARD.ADD2.clip(),    ARD.ADD3.clip(),      ARD.ADD4.clip(),        ARD.ADD5.clip(),
          ARD.ADD_COUNTRY.clip(), rt::clip(rt::cut(ARD.NATIONAILTY.clip(), 20)),
          rt::clip(rt::cut(ARD.BUSINESS_OCCUPATION.clip(), 35)), directorBirthBoxes(ARD.DATE_BIRTH)};
}

// A continued director of an ARDCONT row (`second`: the fields ending in 2),
// cut to the widths of the sheet's layout.
Director continued(bool second, const Layout& l) {
  auto cut = [](const std::string& v, size_t n) { return rt::clip(rt::cut(v, long(n))); };
  // The first director of the row has nationality cut to 35 and occupation to 35 in the newer
  // layout or 100 in the older. The second has town cut to 50 or 35, nationality to 20 or 50, and
  // the same occupation widths.
  if (!second)
    return {ARDCONT.TITLE1.clip(),   ARDCONT.FORENAME1.clip(), ARDCONT.SURNAME1.clip(),    ARDCONT.ADD1_1.clip(),
            ARDCONT.ADD2_1.clip(),   ARDCONT.ADD3_1.clip(),    ARDCONT.ADD4_1.clip(),      ARDCONT.ADD5_1.clip(),
            ARDCONT.ADDCOUNTRY_1.clip(), cut(ARDCONT.NATIONALITY1.clip(), 35),
            cut(ARDCONT.OCCUPATION1.clip(), l.newer ? 35 : 100),
            continuedBirthBoxes(ARDCONT.DOB_DAY1.view(), ARDCONT.DOB_MONTH1.view(), ARDCONT.DOB_YEAR1.view())};
  return {ARDCONT.TITLE2.clip(),   ARDCONT.FORENAME2.clip(), ARDCONT.SURNAME2.clip(), ARDCONT.ADD1_2.clip(),
          ARDCONT.ADD2_2.clip(),   cut(ARDCONT.ADD3_2.clip(), l.newer ? 50 : 35), ARDCONT.ADD4_2.clip(),
          ARDCONT.ADD5_2.clip(),   ARDCONT.ADDCOUNTRY_2.clip(), cut(ARDCONT.NATIONALITY2.clip(), l.newer ? 20 : 50),
          cut(ARDCONT.OCCUPATION2.clip(), l.newer ? 35 : 100),
          continuedBirthBoxes(ARDCONT.DOB_DAY2.view(), ARDCONT.DOB_MONTH2.view(), ARDCONT.DOB_YEAR2.view())};
}

void sectionNotes(rr::Band& b, double y) {
  caption(b, "Directors", 0, y, 1800, 12, 700);
  caption(b, "Details of new directors must be notified on form 288a.", 1900, y + 20, 5800, 7.5);
  caption(b, "Please list directors in alphabetical order.", 1900, y + 150, 5800, 7.5);
}

// Each control name takes n as a suffix, so blocks 1 and 2 differ only in name and y. The lambdas
// read d when the band prints, so the caller can change the Director between prints.
void directorBlock(rr::Band& b, const Layout& l, const std::string& n, const Director* d, double y) {
  caption(b, "Director", 0, y, 1800, 9, 700);
  const std::vector<std::string> service =
      l.newer ? std::vector<std::string>{"## Tick the box if the", "address shown is a", "service address for",
                                         "the beneficiary of a", "Confidentiality Order", "granted under section",
                                         "723B of the", "Companies Act 1985.", "Otherwise, give your",
                                         "usual residential", "address. In the case", "of a corporation or",
                                         "Scottish firm, give the", "registered or principal", "office address."}
              : std::vector<std::string>{"## Tick this box if the", "address shown is a", "service address for",
                                         "the beneficiary of a", "Confidentiality Order", "granted under section",
                                         "723B of the", "Companies Act 1985", "otherwise, give your",
                                         "usual residential", "address. In the case", "of a corporation or",
                                         "Scottish firm, give the", "registered or principal", "office address."};
  note(b, {l.newer ? "* Voluntary details" : "* Voluntary details.", "", "If a director is a corporation",
           "or a Scottish firm, give its name", "as the surname."},
       y + 180);
  note(b, service, y + 1000);
  outline(b, 1500, y + 1000, 220, 220);  // ticked by hand
  caption(b, "Name", 1900, y, 1000, 7.5, 700);
  labelled(b, l.newer ? "* Style/Title" : "* Style / Title", "TITLE" + n, [d] { return d->title; }, y + 160);
  labelled(b, "Forename(s)", "FORENAME" + n, [d] { return d->forenames; }, y + 440);
  labelled(b, "Surname", "SURNAME" + n, [d] { return d->surname; }, y + 720);
  labelled(b, "Address ##", "ADD1_" + n, [d] { return d->add1; }, y + 1000);
  labelled(b, "", "ADD2_" + n, [d] { return d->add2; }, y + 1280);
  labelled(b, "Post town", "ADD3_" + n, [d] { return d->town; }, y + 1560);
  labelled(b, l.countyRegion(), "ADD4_" + n, [d] { return d->county; }, y + 1840, 2200);
  postcodeRow(b, "PC" + n, [d] { return d->postcode; }, y + 1840, 5250);
  labelled(b, "Country", "ADDCOUNTRY_" + n, [d] { return d->country; }, y + 2120);
  caption(b, "Date of birth", 1900, y + 2600, 1150, 7.5);
  dayMonthYear(b, "DOB" + n, &d->birth, y + 2560, 3100);
  caption(b, "Nationality", 5000, y + 2600, 900, 7.5);
  outline(b, 5900, y + 2560, 1800, 260);
  bound(b, "NATIONALITY" + n, [d] { return d->nationality; }, 5950, y + 2600, 1700, 180);
  labelled(b, "Business occupation", "OCCUPATION" + n, [d] { return d->occupation; }, y + 2840);
}

// Builds page 3, switched by ARPRINT_3. The first two ARDIRECTORS rows in NAMEKEY order fill the
// two blocks, and if there are fewer rows the remaining blocks print blank.
FormOutcome page3(const Layout& l) {
  rt::TableUse useMain(ARMAIN), useDirectors(ARDIRECTORS);
  if (ARPRINT_3 != 1) {
    PartFilePath("363a_3.pdf");
    return {};
  }
  Director first, second;
  ARDIRECTORS.clear();
  if (ARDIRECTORS.set(ARDIRECTORS_RECORD::NAMEKEY) == 0 && ARDIRECTORS.next() == 0) {
    first = fromRow();
    const int32_t firstId = ARD.DIRECTORID;
    // The second director is taken only if the very next row has a different DIRECTORID. A repeat
    // of the first director's id leaves block 2 blank, and no later row is tried.
    if (ARDIRECTORS.next() == 0 && ARD.DIRECTORID != firstId) second = fromRow();
  }
  rr::Report report;
  forms2009::formReport(report);
  rr::Band p = forms2009::pageBand("F363A_3");
  sectionNotes(p, 0);
  directorBlock(p, l, "1", &first, 450);
  // The newer layout repeats the section notes above the second block and places that block at
  // 5100. The older layout puts it at 5000.
  if (l.newer) sectionNotes(p, 4650);
  directorBlock(p, l, "2", &second, l.newer ? 5100 : 5000);
  bound(p, "ARCOMPANYNAME", [] { return rt::cut(ARCOMPANYNAME.clip(), 100); }, 0, 10500, 5500, 160, 7);
  caption(p, "Page 3", 6000, 10500, 1700, 7);
  MainRange source(ARMAIN);
  return runPart("363a_3.pdf", "Form 363a Page 3", source, report, [&](rr::Report& r) { r.print(p); });
}

// Prints one sheet per ARDCONT row in NAMEKEY order, each row holding two directors. Unlike the
// secretary sheets, no row is skipped. Each row refills first and second, which the band reads,
// and the band then prints with the next sheet number.
FormOutcome continuationSheets(const Layout& l) {
  rt::TableUse useCont(ARDCONT);
  if (ARPRINT_DIRCONT != 1) {
    PartFilePath("363a_dircont.pdf");
    return {};
  }
  Director first, second;
  std::string pageText;
  rr::Report report;
  forms2009::formReport(report);
  rr::Band p = forms2009::pageBand("F363A_DIRCONT");
  sectionNotes(p, 0);
  directorBlock(p, l, "1", &first, 450);
  if (l.newer) sectionNotes(p, 4650);
  directorBlock(p, l, "2", &second, l.newer ? 5100 : 5000);
  bound(p, "ARCOMPANYNAME", [] { return rt::cut(ARCOMPANYNAME.clip(), 100); }, 0, 10500, 5500, 160, 7);
  bound(p, "CONTINUETEXT", [&pageText] { return pageText; }, 5000, 10500, 2700, 160, 7);
  int sheet = 0;
  forms2009::KeyRange source(
      "ARDCONT", [] { return ARDCONT.set(ARDCONT_RECORD::NAMEKEY); }, [] { return ARDCONT.next(); },
      [] { return true; });
  source.single = false;
  return runPart("363a_dircont.pdf", "Form 363a Directors cont'd.", source, report, [&](rr::Report& r) {
    first = continued(false, l);
    second = continued(true, l);
    // The pre-increment makes the first sheet read Page 1.
    pageText = "Directors cont'd - Page " + std::to_string(++sheet);
    r.print(p);
  });
}

}  // namespace

// The NEW_ entry point passes true to the shared builder and the other passes false.
FormOutcome F363A_DIRCONT_PDF() { return continuationSheets({false}); }
FormOutcome F363A_DIRCONT_NEW_PDF() { return continuationSheets({true}); }

FormOutcome F363A_3_PDF() { return page3({false}); }
FormOutcome F363A_3_NEW_PDF() { return page3({true}); }

namespace {
// Each registration maps a procedure name to a lambda that ignores the thread parameters and
// discards the outcome.
ProcedureRegistration registerPage3("F363A_3_PDF", [](const rt::ThreadParameters&) { F363A_3_PDF(); });
ProcedureRegistration registerSheetsCompanyReturnDirectors("F363A_DIRCONT_PDF", [](const rt::ThreadParameters&) { F363A_DIRCONT_PDF(); });
ProcedureRegistration registerSheetsNew("F363A_DIRCONT_NEW_PDF",
                                        [](const rt::ThreadParameters&) { F363A_DIRCONT_NEW_PDF(); });
ProcedureRegistration registerPage3New("F363A_3_NEW_PDF", [](const rt::ThreadParameters&) { F363A_3_NEW_PDF(); });
}  // namespace

}  // namespace tq
