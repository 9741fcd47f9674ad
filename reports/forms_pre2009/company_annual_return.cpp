// Form 363a, the annual return of a company before the 2009 forms: pages 1
// (the company, the dates of this and the next return, the registered office
// and the business activities) and 2 (where the registers are kept, the
// company type and the first secretary), each in the layout of October 2003
// for a return made up to a date before 1 October 2008 and in that of October
// 2008 after it. Each page is a part file the annual return joins.
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/work_files/armain.h"
#include "dictionary/tables/work_files/arsec.h"
#include "functions/paths/part_file.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/form_run.h"
#include "reports/forms2009/tick_boxes.h"
#include "reports/forms_pre2009/company_return_page.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "reports/forms_pre2009/old_form_page.h"
#include "reports/forms_pre2009/old_form_rules.h"
#include "runtime/core/text.h"
#include "runtime/report/fonts.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms_pre2009;
using forms2009::FormOutcome;
using forms2009::FormRun;
using forms2009::KeyRange;
using namespace forms_pre2009::company_return;

FormOutcome page1(const Layout& l) {
  rt::TableUse useMain(ARMAIN);
  if (ARPRINT_1 != 1) {
    PartFilePath("363a_1.pdf");
    return {};
  }
  // Both date strings are formatted once, before the band is laid out, because dayMonthYear keeps
  // a pointer to them. They must stay alive until runPart below has printed the band, and they do
  // because they are locals of this function.
  const std::string thisReturn = forms2009::dateBoxes(ARDATE);
  // A zero next-return date gives eight spaces, so its boxes print blank rather than showing a
  // formatted zero date.
  const std::string nextReturn = ARDATENEXT == 0 ? std::string(8, ' ') : forms2009::dateBoxes(ARDATENEXT);
  rr::Report report;
  forms2009::formReport(report);
  rr::Band p = forms2009::pageBand("F363A_1");
  oldFormHead(p, "363a", {}, {"Annual Return"});
  // Between the layouts only the label wording changes here. The value is clipped by the lambda
  // when the band prints.
  boxedValue(p, l.newer ? "Company number" : "Company Number", "ARM:REGNO", [] { return ARM.REGNO.clip(); }, 1800,
             1900, 2600);
  boxedValue(p, l.newer ? "Company name in full" : "Company Name in full", "ARLONGCONAME",
             [] { return ARLONGCONAME.clip(); }, 2150, 1900, 5800, 500, true);
  caption(p, "Date of this return", 0, 2900, 1800, 9, 700);
  note(p, {"The information in this return is", "made up to"}, 3060);
  dayMonthYear(p, "DTR", &thisReturn, 3060);
  caption(p, "Date of next return", 0, 3500, 1800, 9, 700);
  note(p, {"If you wish to make your next return", "to a date earlier than the anniversary",
            l.newer ? "of this return please show that date here." : "of this return please show the date here."},
       3660);
  dayMonthYear(p, "DNR", &nextReturn, 3660);
  caption(p, "Registered Office", 0, 4200, 1800, 9, 700);
  note(p, {"Show here the address at the date", "of this return."}, 4360);
  // The two unlabelled lines, the post town and the county row step down 280 apart: 4200, 4480,
  // 4760 and 5040.
  boxedValue(p, "", "ARM:ADD1", [] { return ARM.ADD1.clip(); }, 4200);
  boxedValue(p, "", "ARM:ADD2", [] { return ARM.ADD2.clip(); }, 4480);
  boxedValue(p, "Post town", "ARM:ADD3", [] { return ARM.ADD3.clip(); }, 4760);
  boxedValue(p, l.countyRegion(), "ARM:ADD4", [] { return ARM.ADD4.clip(); }, 5040, 1900, 2400);
  // The postcode is passed unclipped, unlike the other address fields, and shares the county row
  // at 5040.
  postcodeRow(p, "PC", [] { return ARM.ADD5.str(); }, 5040);
  caption(p, "Principal business activities", 0, 5500, 1800, 9, 700);
  note(p, {"Show trade classification code", "number(s) for the principal activity", "or activities."}, 5660);
  // The four SIC boxes are each 1300 wide and start 1450 apart, so x runs 1900, 3350, 4800 and
  // 6250.
  double x = 1900;
  for (auto* code : {&ARM.SICODE, &ARM.SICODE2, &ARM.SICODE3, &ARM.SICODE4}) {
    outline(p, x, 5500, 1300, 260);
    // Each lambda captures a pointer to its own code field, so each box shows that field's value
    // at print time.
    bound(p, "ARM:SICODE", [code] { return code->clip(); }, x + 50, 5540, 1200, 180);
    x += 1450;
  }
  registrarFoot(p, l, 8300);
  caption(p, "Page 1", 6000, 10760, 1700, 7);
  MainRange source(ARMAIN);
  // runPart drives the ARMAIN range and calls the lambda to print the single page band.
  return runPart("363a_1.pdf", "Form 363 Page 1", source, report, [&](rr::Report& r) { r.print(p); });
}

// The first secretary by surname and forenames; the others go to the
// additional-secretaries sheet. Blank when there is none.
struct Secretary {
  // Every field holds clipped text. Only firstSecretary also cuts the county, to 35 characters.
  std::string title, forenames, surname, add1, add2, town, county, postcode, country;
};
// Copies the current ARSEC row and clips each field. ADD3 becomes the town, ADD4 the county, ADD5
// the postcode and ADD_COUNTRY the country, in the order the fields are declared.
Secretary fromSecretaryRow() {
  return {ARSEC.TITLE.clip(), ARSEC.FORENAMES.clip(), ARSEC.SURNAME.clip(), ARSEC.ADD1.clip(), ARSEC.ADD2.clip(),
          ARSEC.ADD3.clip(),  ARSEC.ADD4.clip(),   ARSEC.ADD5.clip(),     ARSEC.ADD_COUNTRY.clip()};
}

// Reads the first ARSEC row in NAMEKEY order. If the key cannot be set or no row follows, the
// default Secretary comes back with every field empty, and page 2 then prints an empty secretary
// block.
Secretary firstSecretary() {
  Secretary s;
  ARSEC.clear();
  if (ARSEC.set(ARSEC_RECORD::NAMEKEY) == 0 && ARSEC.next() == 0) {
    s = fromSecretaryRow();
    s.county = rt::clip(rt::cut(s.county, 35));  // page 2 has room for 35
  }
  return s;
}

// Draws one company-type box: a 260-square outline at x 1900, a WingDings control named
// ARM:COMPANYTYPEBOX followed by the box number, and the type's caption to the right at 2250.
void typeTick(rr::Band& b, int box, rt::Text<1>* mark, double y, const char* text) {
  outline(b, 1900, y, 260, 260);
  rr::Control tick{.name = "ARM:COMPANYTYPEBOX" + std::to_string(box), .kind = rr::ControlKind::String, .x = 1920,
                   .y = y + 10, .w = 240, .h = 240, .font = rr::FontSpec{"WingDings", 14, 700, 0}};
  // Only a field that clips to exactly "X" prints the tick. Any other value, blank included,
  // prints nothing. The field is read through the pointer at print time.
  tick.source = [mark] { return mark->clip() == "X" ? forms2009::markText(rt::report::MARK_TICK) : std::string(); };
  b.add(std::move(tick));
  caption(b, text, 2250, y + 40, 5400, 7.5);
}

void registerAddress(rr::Band& b, const Layout& l, const char* heading, const std::vector<std::string>& lines,
                     const std::string& n, const std::array<rt::Text<50>*, 5>& a, double y) {
  caption(b, heading, 0, y, 1800, 9, 700);
  note(b, lines, y + 160);
  labelled(b, "", n + "1", [v = a[0]] { return v->clip(); }, y);
  labelled(b, "", n + "2", [v = a[1]] { return v->clip(); }, y + 280);
  labelled(b, "Post town", n + "3", [v = a[2]] { return v->clip(); }, y + 560);
  labelled(b, l.countyRegion(), n + "4", [v = a[3]] { return v->clip(); }, y + 840, 2200);
  caption(b, "UK Postcode", 5400, y + 880, 900, 8);
  // The members register uses the box name PC and every other register uses PC1. k counts from 1,
  // so box k shows character k-1 of postcodeBoxes.
  charBoxes(b, n == "ARM:REGMEMADD" ? "PC" : "PC1", [v = a[4]](int k) { return postcodeBoxes(v->str())[k - 1]; }, 7,
            6200, y + 840, 215);
}

// The secretary's block: name, address and the notes beside them.
void secretaryBlock(rr::Band& p, const Layout& l, const Secretary* s, double y, const char* heading) {
  // The lambdas below hold the Secretary pointer and read its fields at print time. The caller can
  // therefore replace the record between prints and the same band shows the new secretary, but s
  // must outlive every print.
  caption(p, heading, 0, y, 1800, 9, 700);
  note(p, {"Details of a new company secretary", "must be notified on form 288a."}, y + 160);
  note(p, {"Please photocopy this area to provide", "details of joint secretaries."}, y + 420);
  caption(p, "Name", 1900, y + 60, 1000, 7.5, 700);
  labelled(p, l.newer ? "*Style/Title" : "* Style / Title", "ARSEC:TITLE", [s] { return s->title; }, y + 220);
  labelled(p, "Forename(s)", "ARSEC:FORENAMES", [s] { return s->forenames; }, y + 500);
  labelled(p, "Surname", "ARSEC:SURNAME", [s] { return s->surname; }, y + 780);
  labelled(p, "Address ##", "ARSEC:ADD1", [s] { return s->add1; }, y + 1060);
  labelled(p, "", "ARSEC:ADD2", [s] { return s->add2; }, y + 1340);
  labelled(p, "Post town", "ARSEC:ADD3", [s] { return s->town; }, y + 1620);
  labelled(p, l.countyRegion(), "ARSEC:ADD4", [s] { return s->county; }, y + 1900, 2200);
  caption(p, "UK Postcode", 5400, y + 1940, 900, 8);
  charBoxes(p, "PC2", [s](int k) { return postcodeBoxes(s->postcode)[k - 1]; }, 7, 6200, y + 1900, 215);
  labelled(p, "Country", "ARSEC:ADD_COUNTRY", [s] { return s->country; }, y + 2180);
  caption(p, l.newer ? "* Voluntary details" : "* Voluntary details.", 0, y + 3750, 1800, 6.5);
  const std::vector<std::string> service =
      l.newer ? std::vector<std::string>{"##Tick the box if the", "address shown is a", "service address for",
                                         "the beneficiary of a", "Confidentiality Order", "granted under section",
                                         "723B of the", "Companies Act 1985.", "Otherwise, give your",
                                         "usual residential", "address. In the case", "of a corporation or",
                                         "Scottish firm, give the", "registered or principal", "office address."}
              : std::vector<std::string>{"##Tick this box if the", "address shown is a", "service address for",
                                         "the beneficiary of a", "Confidentiality Order", "granted under section",
                                         "723B of the", "Companies Act 1985", "otherwise, give your",
                                         "usual residential", "address. In the case", "of a corporation or",
                                         "Scottish firm, give the", "registered or principal", "office address."};
  note(p, service, y + 1060);
  outline(p, 1500, y + 1060, 220, 220);  // ticked by hand
  const std::vector<std::string> partnership =
      l.newer ? std::vector<std::string>{"If a partnership, give", "the names and addresses", "of the partners or the",
                                         "name of the partnership", "and office address."}
              : std::vector<std::string>{"If a partnership give", "the names and", "addresses of the part-",
                                         "ners or the name of", "the partnership and", "office address."};
  // The partnership note goes below the service note at 115 per line plus one spare line. With 15
  // service lines that is y + 1060 + 1840, which is 7800 on page 2.
  note(p, partnership, y + 1060 + 115 * double(service.size() + 1));
}

// Builds page 2 the same way page 1 works, switched by ARPRINT_2. The first secretary is read once
// before the band is built, so every print of this page shows that same secretary.
FormOutcome page2(const Layout& l) {
  rt::TableUse useMain(ARMAIN), useSecretaries(ARSEC);
  if (ARPRINT_2 != 1) {
    PartFilePath("363a_2.pdf");
    return {};
  }
  const Secretary sec = firstSecretary();
  const Secretary* s = &sec;
  rr::Report report;
  forms2009::formReport(report);
  rr::Band p = forms2009::pageBand("F363A_2");
  // The members register sits at the top of the band and the debenture holders' register 1300
  // below it.
  registerAddress(p, l, "Register of members",
                  {"If the register of members is not kept", "at the registered office, state here", "where it is kept."},
                  "ARM:REGMEMADD", {&ARM.REGMEMADD1, &ARM.REGMEMADD2, &ARM.REGMEMADD3, &ARM.REGMEMADD4, &ARM.REGMEMADD5},
                  0);
  registerAddress(p, l, "Register of Debenture holders",
                  {"If there is a register of debenture", "holders, or a duplicate of any such",
                   "register or part of it, which is not kept", "at the registered office, state here",
                   "where it is kept."},
                  "ARM:REGDEBADD", {&ARM.REGDEBADD1, &ARM.REGDEBADD2, &ARM.REGDEBADD3, &ARM.REGDEBADD4, &ARM.REGDEBADD5},
                  1300);
  caption(p, "Company type", 0, 2650, 1800, 9, 700);
  caption(p, "Please tick the appropriate box", 0, 2810, 1800, 6.5);
  // The seven type boxes step down 300 at a time, from 2650 to 4450. Box numbers 1 to 7 match the
  // COMPANYTYPEBOX fields passed alongside them.
  typeTick(p, 1, &ARM.COMPANYTYPEBOX1, 2650, "Public limited company");
  typeTick(p, 2, &ARM.COMPANYTYPEBOX2, 2950, "Private company limited by shares");
  typeTick(p, 3, &ARM.COMPANYTYPEBOX3, 3250, "Private company limited by guarantee without share capital");
  typeTick(p, 4, &ARM.COMPANYTYPEBOX4, 3550, "Private company limited by shares exempt under section 30");
  typeTick(p, 5, &ARM.COMPANYTYPEBOX5, 3850, "Private company limited by guarantee exempt under section 30");
  typeTick(p, 6, &ARM.COMPANYTYPEBOX6, 4150, "Private unlimited company with share capital");
  typeTick(p, 7, &ARM.COMPANYTYPEBOX7, 4450, "Private unlimited company without share capital");

  secretaryBlock(p, l, s, 4900, "Company Secretary");
  bound(p, "ARCOMPANYNAME", [] { return rt::cut(ARCOMPANYNAME.clip(), 100); }, 0, 10500, 5500, 160, 7);
  caption(p, "Page 2", 6000, 10500, 1700, 7);
  MainRange source(ARMAIN);
  return runPart("363a_2.pdf", "Form 363a Page 2", source, report, [&](rr::Report& r) { r.print(p); });
}

// Prints one continuation sheet for each further secretary. The key range walks ARSEC in NAMEKEY
// order, the same order firstSecretary uses, so the first row met is the one page 2 already shows,
// and it is skipped. Each later row is copied into sec, which the band's lambdas read, and the
// band is then printed with its sheet number. For example, three secretaries put the first on page
// 2 and the other two on sheets "Page 1" and "Page 2".
FormOutcome secretarySheets(const Layout& l) {
  rt::TableUse useSecretaries(ARSEC);
  if (ARPRINT_SECCONT != 1) {
    PartFilePath("363a_seccont.pdf");
    return {};
  }
  Secretary sec;
  const Secretary* s = &sec;
  std::string pageText;
  rr::Report report;
  forms2009::formReport(report);
  rr::Band p = forms2009::pageBand("F363A_SECCONT");
  caption(p, "363a cont", 0, 0, 3000, 20, 700);
  caption(p, "Annual Return (additional secretaries)", 3200, 100, 4500, 12, 700);
  labelled(p, "Company Number", "AR_REGNO", [] { return AR_REGNO.clip(); }, 700, 2600);
  caption(p, "Company Name in full", 1900, 1020, 1150, 7.5);
  outline(p, 3100, 980, 4600, 500);
  bound(p, "ARLONGCONAME", [] { return ARLONGCONAME.clip(); }, 3150, 1020, 4500, 440, 9, true);
  secretaryBlock(p, l, s, 1800, "(Joint) Company Secretary");
  bound(p, "ARCOMPANYNAME", [] { return rt::cut(ARCOMPANYNAME.clip(), 100); }, 0, 10500, 5500, 160, 7);
  bound(p, "PAGE", [&pageText] { return pageText; }, 5000, 10500, 2700, 160, 7);
  bool firstPassed = false;
  int sheet = 0;
  // The third lambda accepts every row, so no secretary is filtered out.
  forms2009::KeyRange source(
      "ARSEC", [] { return ARSEC.set(ARSEC_RECORD::NAMEKEY); }, [] { return ARSEC.next(); }, [] { return true; });
  source.single = false;
  return runPart("363a_seccont.pdf", "Form 363a Additional Sec's", source, report, [&](rr::Report& r) {
    if (!firstPassed) {  // the secretary of page 2
      firstPassed = true;
      return;
    }
    // A row with nothing in it keeps the postcode of the row before.
    const bool empty = ARSEC.TITLE.clip().empty() && ARSEC.SURNAME.clip().empty() && ARSEC.FORENAMES.clip().empty() &&
                       ARSEC.BUSINESS_OCCUPATION.clip().empty() && ARSEC.NATIONAILTY.clip().empty() &&
                       ARSEC.ADD1.clip().empty();
    // The previous postcode is saved before sec is overwritten. A row whose title, names,
    // occupation, nationality and first address line are all empty takes that postcode, while its
    // other fields come through blank.
    const std::string postcode = sec.postcode;
    sec = fromSecretaryRow();
    if (empty) sec.postcode = postcode;
    // The pre-increment makes the first sheet printed read Page 1.
    pageText = "Secretaries Cont'd - Page " + std::to_string(++sheet);
    r.print(p);
  });
}

}  // namespace

// Each entry point calls the shared builder with a one-flag layout. The NEW_ names pass true and
// the others pass false.
FormOutcome F363A_SECRETARIESCONT_PDF() { return secretarySheets({false}); }
FormOutcome F363A_SECRETARIESCONT_NEW_PDF() { return secretarySheets({true}); }

FormOutcome F363A_1_PDF() { return page1({false}); }
FormOutcome F363A_1_NEW_PDF() { return page1({true}); }
FormOutcome F363A_2_PDF() { return page2({false}); }
FormOutcome F363A_2_NEW_PDF() { return page2({true}); }

namespace {
// Each registration maps a procedure name to a lambda that ignores the thread parameters and
// discards the outcome.
ProcedureRegistration registerPage1CompanyAnnualReturn("F363A_1_PDF", [](const rt::ThreadParameters&) { F363A_1_PDF(); });
ProcedureRegistration registerPage1New("F363A_1_NEW_PDF", [](const rt::ThreadParameters&) { F363A_1_NEW_PDF(); });
ProcedureRegistration registerPage2CompanyAnnualReturn("F363A_2_PDF", [](const rt::ThreadParameters&) { F363A_2_PDF(); });
ProcedureRegistration registerSecretaries("F363A_SECRETARIESCONT_PDF",
                                          [](const rt::ThreadParameters&) { F363A_SECRETARIESCONT_PDF(); });
ProcedureRegistration registerSecretariesNew("F363A_SECRETARIESCONT_NEW_PDF",
                                             [](const rt::ThreadParameters&) { F363A_SECRETARIESCONT_NEW_PDF(); });
ProcedureRegistration registerPage2New("F363A_2_NEW_PDF", [](const rt::ThreadParameters&) { F363A_2_NEW_PDF(); });
}  // namespace

}  // namespace tq
