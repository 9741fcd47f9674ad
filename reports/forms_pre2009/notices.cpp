// Forms 391, 123 and 225: the removal of an auditor, the increase of the
// nominal capital and the change of the accounting reference date, each for
// the current company from the values its window left.
#include <cstdlib>
#include <iterator>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/person/presenters.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_records.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/tick_boxes.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "reports/forms_pre2009/notice_rules.h"
#include "reports/forms_pre2009/officer_page.h"
#include "reports/forms_pre2009/old_form_page.h"
#include "reports/line_break.h"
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

// The company COID, selected by its identifier.
struct CompanyRange : KeyRange {
  // Walks the COMPANY table by its identifier key from coid onward and keeps records only while
  // COM.COMPANYID still equals coid. The form run therefore sees the one company, or nothing when
  // no record has that identifier.
  explicit CompanyRange(int32_t coid)
      : KeyRange(
            "COMPANY",
            [coid] {
              // Clearing the record first means only the identifier is set when positioning on
              // COMPANYIDKEY.
              COMPANY.clear();
              COM.COMPANYID = coid;
              return COMPANY.setAt(COMPANY_RECORD::COMPANYIDKEY);
            },
            [] { return COMPANY.next(); }, [coid] { return COM.COMPANYID == coid; }) {
    // Gives the form run the table's error text when the company cannot be read.
    errorOf = [] { return COMPANY.errorText(); };
  }
};

// COID holds the company identifier as text; std::atol yields 0 for text that does not start with
// a number, and the range then looks for company 0.
int32_t noticeCompanyId() { return static_cast<int32_t>(std::atol(COID.clip().c_str())); }

// Day, month and year boxes of a date, as the officer forms print them.
void twoDates(rr::Band& p, const std::string& first, const std::string& firstPrefix, const std::string* firstDate,
              const std::string& second, const std::string& secondPrefix, const std::string* secondDate, double y) {
  // dateRow always names its second group BIRTH_*, and the loop below renames it: for the prefix
  // APP2, BIRTH_DD_1 becomes APP2_DD_1, because substr(5) keeps the part from the underscore on.
  // The loop renames every BIRTH_ control on the band, so this must be the only date row drawn
  // before it. The second caption is passed empty to dateRow and drawn afterwards at the same
  // place, at 7.5 points instead of 8.
  dateRow(p, first, firstPrefix, firstDate, "", secondDate, y);
  // The second row's boxes carry their own names.
  for (rr::Control& c : p.controls)
    if (c.name.rfind("BIRTH_", 0) == 0) c.name = secondPrefix + c.name.substr(5);
  caption(p, second, 3800, y + 40, 900, 7.5);
}

// Both date strings are read through their pointers each time the page prints, so they must stay
// alive until the run ends; F391 keeps them as locals for that.
rr::Band page391(const std::string* resolved, const std::string* removed) {
  rr::Band p = forms2009::pageBand("Form391");
  oldFormHead(p, "391", {}, {"Notice of passing of resolution", "removing an auditor"});
  companyBoxes(p, 1900);
  // The resolution date's boxes are named APP_*, the removal date's APP2_*.
  twoDates(p, "Date of resolution", "APP", resolved, "Date of removal", "APP2", removed, 2900);
  caption(p, "Details of auditor removed from office", 0, 3450, 3000, 9, 700);
  bound(p, "AUDITOR_NAME", [] { return AUDITOR_NAME.clip(); }, 3100, 3450, 4600, 180);
  boxedValue(p, "Firm / Partnership / Individual", "AUDITOR_FIRM", [] { return AUDITOR_FIRM.clip(); }, 3700);
  boxedValue(p, "Address", "AUDITOR_A1", [] { return AUDITOR_A1.clip(); }, 4000);
  boxedValue(p, "", "AUDITOR_A2", [] { return AUDITOR_A2.clip(); }, 4300);
  boxedValue(p, "Post town", "AUDITOR_TOWN", [] { return AUDITOR_TOWN.clip(); }, 4600);
  // The county box is narrowed to 2400 so that the postcode caption at 4450 and its own box at
  // 5300 fit on the same row.
  boxedValue(p, "County / Region", "AUDITOR_COUNTY", [] { return AUDITOR_COUNTY.clip(); }, 4900, 1900, 2400);
  caption(p, "Postcode", 4450, 4940, 800, 8);
  outline(p, 5300, 4900, 2400, 260);
  bound(p, "AUDITOR_PCODE", [] { return AUDITOR_PCODE.clip(); }, 5350, 4940, 2300, 180);
  signatureBoxes(p, 5500, {"# a director / secretary"});
  caption(p, "# Please delete as appropriate.", 0, 6050, 4000, 7);
  presenterFoot(p, "10/03");
  return p;
}

// Same pointer rule as page391: the two dates and both tick strings are read at print time and
// must outlive the run.
rr::Band page225(bool llp, const std::string* current, const std::string* next, const std::string* shortTick,
                 const std::string* extendTick) {
  rr::Band p = forms2009::pageBand(llp ? "FormLLP225" : "Form225");
  if (llp)
    oldFormHead(p, "LLP225", {}, {"Change of accounting reference date of a", "Limited Liability Partnership"});
  else
    oldFormHead(p, "225", {}, {"Change of accounting", "reference date"});
  companyBoxes(p, 1900);
  caption(p, "The accounting reference period ending", 0, 2850, 3000, 8);
  // The current date fills the REF_* boxes. The new date fills the second group, which the loop
  // renames from BIRTH_* to NEW_*.
  dateRow(p, "", "REF", current, "", next, 3050);
  for (rr::Control& c : p.controls)
    if (c.name.rfind("BIRTH_", 0) == 0) c.name = "NEW" + c.name.substr(5);
  caption(p, "is", 0, 3450, 300, 9);
  caption(p, "shortened", 400, 3450, 900, 9);
  caption(p, "extended", 2000, 3450, 900, 9);
  caption(p, "(please tick appropriate box)", 3400, 3450, 2500, 7);
  // Stands where dateRow would have put a caption for the second group, which is passed empty.
  caption(p, "so as to end on", 3800, 3000, 1000, 8);
  // Two tick boxes, after the words shortened and extended. Each prints, in the WingDings font,
  // whichever string its pointer holds at print time.
  for (auto [name, tick, x] : {std::tuple{"SHORTWORDING", shortTick, 1300.0},
                               std::tuple{"EXTENDWORDING", extendTick, 2850.0}}) {
    outline(p, x, 3400, 260, 260);
    rr::Control c{.name = name, .kind = rr::ControlKind::String, .x = x + 20, .y = 3420, .w = 240, .h = 240,
                  .font = rr::FontSpec{"WingDings", 14, 400, 0}};
    // Copied into a plain variable for the lambda, since a structured binding cannot be captured
    // before C++20.
    const std::string* t = tick;
    c.source = [t] { return *t; };
    p.add(std::move(c));
  }
  caption(p, "Subsequent periods will end on the same day and month in future years.", 0, 3800, 6000, 8);
  caption(p, "If extending more than once in five years, the number of the provision listed in note c.", 0, 4100,
          6000, 7.5);
  caption(p, "on which the company is relying", 0, 4230, 6000, 7.5);
  outline(p, 5300, 4120, 400, 260);
  // Holds the number of the provision from note c that the company is relying on.
  bound(p, "ACCREFREASON", [] { return ACCREFREASON.clip(); }, 5350, 4160, 300, 180);
  const char* llpNotes[] = {"NOTES",
                            "You may use this form to change the accounting date relating to either the current or "
                            "the immediately previous accounting period.",
                            "1. You cannot change a period for which the accounts are already overdue.",
                            "2. You cannot extend a period beyond 18 months unless the company is subject to an "
                            "administration order.",
                            "3. You cannot extend periods more than once in five years unless:",
                            "   a. the partnership is subject to an administration order, or",
                            "   b. you have the specific approval of the Secretary of State, (please enclose a copy), or",
                            "   c. you are extending the partnership's accounting reference period to align with that "
                            "of a parent or subsidiary undertaking established in the European Economic Area."};
  const char* notes[] = {"NOTES",
                         "a. You may use this form to change the accounting date relating to either the current or "
                         "the immediately previous accounting period.",
                         "b. You may not change a period for which the accounts are already overdue.",
                         "c. You may not extend a period beyond 18 months unless the company is subject to an "
                         "administration order, and you may not extend periods more than once in five years unless:",
                         "   1. the company is subject to an administration order, or",
                         "   2. you have the specific approval of the Secretary of State, or",
                         "   3. you are extending the company's accounting reference period to align with that of "
                         "a parent or subsidiary undertaking established in the European Economic Area, or",
                         "   4. the form is being submitted by an oversea company."};
  // Both note lists have eight lines, so at 300 apart they run from 4600 to a last line at 6700
  // that ends at 7000, just above the signature boxes at 7100. Only the first line, the NOTES
  // heading, has y equal to 4600, so it alone is bold (weight 700).
  double y = 4600;
  // The chosen array is copied into a vector so the loop has a single type to walk.
  for (const char* n : llp ? std::vector<const char*>(std::begin(llpNotes), std::end(llpNotes))
                           : std::vector<const char*>(std::begin(notes), std::end(notes))) {
    p.add(rr::Control{.kind = rr::ControlKind::Text, .x = 0, .y = y, .w = 7700, .h = 300, .text = n,
                      .font = rr::FontSpec{"Arial", 7, y == 4600 ? 700 : 400, 0}});
    y += 300;
  }
  // The designation line lists the capacities that may sign, and it differs for a partnership.
  signatureBoxes(p, 7100,
                 {llp ? "# a designated member / member / administrator / administrative receiver / receiver and "
                        "manager / receiver (Scotland)"
                      : "# a director / secretary / administrator / administrative receiver / receiver manager / "
                        "receiver"});
  caption(p, "# Please delete as appropriate.", 0, 7650, 4000, 7);
  // The partnership form carries its own edition text in the foot.
  presenterFoot(p, llp ? "07/06" : "10/03");
  return p;
}

}  // namespace

// Takes a snapshot of the auditor values the window left, then prints one page per company record.
// The tables stay open through the TableUse guards until the function returns.
FormOutcome F391() {
  const int32_t coid = noticeCompanyId();
  CRLF = kCrlf;
  const AuditorNotice a{AUDITOR_NAME.clip(), AUDITOR_FIRM.clip(), AUDITOR_A1.clip(),     AUDITOR_A2.clip(),
                        AUDITOR_TOWN.clip(), AUDITOR_COUNTY.clip(), AUDITOR_PCODE.clip(), AUDITOR_DATERES,
                        AUDITOR_DATEREM};
  rt::TableUse useCompany(COMPANY), useEvents(EVENTS), usePresenters(PRESENTERS), useRegisters(REGISTERS);
  // Built before the page, because its date boxes point at these strings.
  std::string resolved = forms2009::dateBoxes(a.resolved), removed = forms2009::dateBoxes(a.removed);
  rr::Report report;
  forms2009::formReport(report);
  rr::Band page = page391(&resolved, &removed);
  CompanyRange source(coid);
  FormRun run({.description = "Form 391", .variant = forms2009::Variant::Company,
               .prompt = forms2009::Prompt::Margins, .presenterBlock = true},
              "");
  run.source = &source;
  run.ids = {coid, 0, 0, {}};
  // The long description is set on the first print call only, even if the run prints the page more
  // than once.
  bool described = false;
  run.print = [&](rr::Report& r) {
    if (!described) {
      described = true;
      PDF_LONGDESCRIPTION = auditorDescription(a);
    }
    // Loads the company's registers record into REG. When the lookup returns anything but 0, the
    // buffer is cleared again, so fields of an earlier record never print on this form.
    REGISTERS.clear();
    REG.COMPANYID = COM.COMPANYID;
    if (REGISTERS.get(REGISTERS_RECORD::COMPANYIDKEY) != 0) REGISTERS.clear();
    // The company name box prints CORRESPADDRESS, so an empty one is filled with the company's
    // name.
    if (rt::clip(COM.CORRESPADDRESS.view()).empty()) COM.CORRESPADDRESS = COM.NAME.clip();
    r.print(page);
  };
  // The event row records a form that exists.
  run.eventRow = [&] { forms2009::addFormEvent(coid, a.resolved, auditorEvent(a), USERLOGNAME.clip() + auditorNote(a)); };
  // The outcome of run.run is returned unchanged.
  return run.run(report);
}

// Unlike the other notices, this page is laid out here in full rather than through oldFormHead,
// and the caller's mode is handed to the run.
FormOutcome F123(std::string_view mode) {
  const int32_t coid = noticeCompanyId();
  // Both lines are built once. The DATED and INCRBY controls capture them by reference, so they
  // must outlive the run, which they do as locals of this function.
  std::string dated = datedLine(F123_DATE_RES);
  std::string increased = increasedLine(GLO::CURRENCY.clip(), F123_AMOUNT_INCREASE.value(), F123_EXISTING_CAP.value());
  rt::TableUse useCompany(COMPANY), useEvents(EVENTS), usePresenters(PRESENTERS);
  rr::Report report;
  forms2009::formReport(report);
  rr::Band p1 = forms2009::pageBand("Form123");
  caption(p1, "G", 0, 0, 600, 36, 700);
  caption(p1, "COMPANIES FORM No. 123", 700, 100, 4000, 12, 700);
  caption(p1, "Notice of increase", 700, 400, 4000, 16, 700);
  caption(p1, "in nominal capital", 700, 700, 4000, 16, 700);
  caption(p1, "Pursuant to section 123 of the Companies Act 1985", 700, 1050, 5000, 8);
  caption(p1, forms2009::formsProviderCode(), 6200, 100, 1500, 8, 700);
  caption(p1, "To the Registrar of Companies", 700, 1300, 3000, 8);
  caption(p1, "(Address overleaf)", 700, 1430, 3000, 7);
  outline(p1, 5200, 1250, 1000, 400);
  caption(p1, "For official use", 5220, 1280, 950, 6);
  caption(p1, "Company number", 6300, 1250, 1400, 7);
  outline(p1, 6300, 1400, 1400, 250);
  bound(p1, "COM:REGNO", [] { return COM.REGNO.clip(); }, 6350, 1440, 1300, 180);
  caption(p1, "Name of company", 700, 1800, 2000, 8);
  caption(p1, "* insert full name of company", 0, 2000, 700, 6);
  outline(p1, 700, 1950, 7000, 500);
  // The company name box wraps, because its last argument is true, over a 420-high area.
  bound(p1, "COM:CORRESPADDRESS", [] { return rt::clip(COM.CORRESPADDRESS.view()); }, 760, 1990, 6900, 420, 10,
        true);
  caption(p1, "gives notice in accordance with section 123 of the above Act that by resolution of the company", 700,
          2600, 7000, 8);
  bound(p1, "DATED", [&dated] { return dated; }, 700, 2800, 7000, 200);
  bound(p1, "INCRBY", [&increased] { return increased; }, 700, 3050, 7000, 200);
  caption(p1, "A copy of the resolution authorising the increase is attached. #", 700, 3350, 7000, 8);
  caption(p1, "The conditions (eg. voting rights, dividend rights, winding-up rights etc.) subject to which the new",
          700, 3600, 7000, 8);
  caption(p1, "shares have been or are to be issued are as follows:", 700, 3730, 7000, 8);
  outline(p1, 700, 3900, 7000, 2200);
  bound(p1, "F123_NARRATIVE", [] { return F123_NARRATIVE.clip(); }, 760, 3950, 6880, 2100, 9, true);
  caption(p1, "Please tick here if continued overleaf", 5500, 6150, 2200, 7);
  caption(p1, "Signed", 700, 6500, 800, 8);
  outline(p1, 1500, 6450, 2600, 260);
  caption(p1, "Designation ##", 4200, 6500, 1200, 8);
  outline(p1, 5300, 6450, 1300, 260);
  caption(p1, "Date", 6700, 6500, 500, 8);
  caption(p1, "## Insert Director, Secretary, Administrator, Administrative Receiver or Receiver (Scotland) as "
              "appropriate", 700, 6800, 7000, 6.5);
  caption(p1, "form produced by", 0, 7200, 1800, 6);
  bound(p1, "GLO:PRODUCTNAME", [] { return GLO::PRODUCTNAME.clip(); }, 0, 7350, 2500, 160, 7);
  bound(p1, "GLO:VERSION", [] { return rt::clip(GLO::VERSION.view()); }, 0, 7520, 2500, 160, 7);
  caption(p1, "Presentor's name address and", 2700, 7200, 3000, 7);
  caption(p1, "reference (if any) :", 2700, 7330, 3000, 7);
  outline(p1, 2700, 7480, 3000, 1100);
  bound(p1, "A1", [] { return A1.clip(); }, 2760, 7520, 2900, 170);
  bound(p1, "A2", [] { return A2.clip(); }, 2760, 7720, 2900, 340, 9, true);
  bound(p1, "PCODE", [] { return PCODE.clip(); }, 2760, 8080, 1400, 170);
  caption(p1, "Tel", 4200, 8080, 300, 7);
  bound(p1, "TEL", [] { return TEL.clip(); }, 4500, 8080, 1150, 170);
  caption(p1, "DX number", 2760, 8330, 800, 7);
  bound(p1, "DXNUMBER", [] { return DXNUMBER.clip(); }, 3500, 8330, 800, 170);
  caption(p1, "DX exchange", 4350, 8330, 800, 7);
  bound(p1, "DXEXCHANGE", [] { return DXEXCHANGE.clip(); }, 5100, 8330, 600, 170);
  outline(p1, 5900, 7480, 1800, 1100);
  caption(p1, "For official Use", 5950, 7520, 1700, 7, 700);
  caption(p1, "General Section", 5950, 7700, 1700, 7);
  caption(p1, "Post room", 5950, 8100, 1700, 7);
  // A second page with the registrar addresses, printed after the form for each record.
  rr::Band p2 = forms2009::pageBand("Notes123");
  caption(p2, "Notes", 0, 0, 2000, 12, 700);
  caption(p2, "The address for companies registered in England and Wales is:", 0, 400, 7000, 9);
  caption(p2, "The Registrar of Companies, Companies House, Crown Way, Cardiff, CF14 3UZ", 0, 600, 7000, 9, 700);
  caption(p2, "DX 33050 Cardiff", 0, 800, 7000, 9);
  caption(p2, "or, for companies registered in Scotland:", 0, 1100, 7000, 9);
  caption(p2, "The Registrar of Companies, Companies House, 37 Castle Terrace, Edinburgh, EH1 2EB", 0, 1300, 7000, 9,
          700);
  caption(p2, "DX 235 Edinburgh or LP - 4 Edinburgh 2", 0, 1500, 7000, 9);
  CompanyRange source(coid);
  // Uses no margin prompt and a top origin of 70, where the other notices use Prompt::Margins.
  FormRun run({.description = "Form 123", .variant = forms2009::Variant::Company, .prompt = forms2009::Prompt::None,
               .originTop = 70, .presenterBlock = true},
              std::string(mode));
  run.source = &source;
  run.ids = {coid, 0, 0, {}};
  // Unlike F391, the long description is rebuilt on every print call. It joins the two lines and
  // the narrative with CRLF.
  run.print = [&](rr::Report& r) {
    PDF_LONGDESCRIPTION = std::string("Form 123 - Notice of increase in nominal capital:") + kCrlf + dated + kCrlf +
                          increased + kCrlf + F123_NARRATIVE.clip();
    if (rt::clip(COM.CORRESPADDRESS.view()).empty()) COM.CORRESPADDRESS = COM.NAME.clip();
    r.print(p1);
    r.print(p2);
  };
  return run.run(report);
}

namespace {

// Shared by F225 and LLP225; llp picks the band, the head, the notes, the signing capacities, the
// edition and the descriptions.
FormOutcome accountingDate(bool llp) {
  // A cancelled window leaves nothing to print: GLOBALRESPONSE reports the cancel, and a default
  // outcome is returned before any table is opened.
  if (CANCELFLAG.clip() == "Y") {
    // Its window found a date missing and said so.
    GLOBALRESPONSE = forms2009::CANCELLED;
    return {};
  }
  const int32_t coid = noticeCompanyId();
  std::string current = forms2009::dateBoxes(ACCREFDATE), next = forms2009::dateBoxes(ACCREFNEWDATE);
  const std::string tick = forms2009::markText(rt::report::MARK_TICK);
  // Exactly one box gets the tick text from forms2009::markText, and the other gets a single
  // blank. A new date before the current one ticks shortened; an equal or later one ticks
  // extended.
  std::string shortTick = shortened(ACCREFDATE, ACCREFNEWDATE) ? tick : std::string(" ");
  std::string extendTick = shortened(ACCREFDATE, ACCREFNEWDATE) ? std::string(" ") : tick;
  rt::TableUse useCompany(COMPANY), useEvents(EVENTS), usePresenters(PRESENTERS);
  rr::Report report;
  forms2009::formReport(report);
  rr::Band page = page225(llp, &current, &next, &shortTick, &extendTick);
  CompanyRange source(coid);
  FormRun run({.description = llp ? "Form LLP225" : "Form 225", .variant = forms2009::Variant::Company,
               .prompt = forms2009::Prompt::Margins, .presenterBlock = true},
              "");
  run.source = &source;
  run.ids = {coid, 0, 0, {}};
  run.print = [&](rr::Report& r) {
    PDF_LONGDESCRIPTION = std::string(llp ? "Form LLP225 - Change of accounting reference date of a Limited "
                                            "Liability Partnership:"
                                          : "Form 225 - Change of accounting reference date:") +
                          kCrlf + "From " +
                          forms2009::ddmmyyyy(ACCREFDATE) + " to " + forms2009::ddmmyyyy(ACCREFNEWDATE);
    // Only the company form sets LOGOFILE, which the head's logo control reads: it takes the
    // presenter record's logo file, or logo.gif when that is blank. For a partnership, LOGOFILE
    // keeps whatever it held before.
    if (!llp) LOGOFILE = PRE.LOGOFILE.blank() ? std::string("logo.gif") : PRE.LOGOFILE.clip();
    if (rt::clip(COM.CORRESPADDRESS.view()).empty()) COM.CORRESPADDRESS = COM.NAME.clip();
    r.print(page);
  };
  return run.run(report);
}

}  // namespace

FormOutcome F225() { return accountingDate(false); }
FormOutcome LLP225() { return accountingDate(true); }

namespace {
// Maps each procedure name to its form. Only F123 takes a parameter, p1, as its mode, and every
// outcome is discarded.
ProcedureRegistration register391("F391", [](const rt::ThreadParameters&) { F391(); });
ProcedureRegistration register123("F123", [](const rt::ThreadParameters& p) { F123(p.p1); });
ProcedureRegistration register225("F225", [](const rt::ThreadParameters&) { F225(); });
ProcedureRegistration registerLlp225("LLP225", [](const rt::ThreadParameters&) { LLP225(); });
}  // namespace

}  // namespace tq
