// Forms 288a and 288b: the appointment of a director or secretary, with the
// continuation sheet of a director's other directorships, and the end of an
// appointment.
#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "reports/engine/report_frame.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_records.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "reports/forms_pre2009/officer_page.h"
#include "reports/forms_pre2009/old_form_page.h"
#include "reports/forms_pre2009/other_directorships.h"
#include "reports/line_break.h"
#include "runtime/core/message.h"
#include "runtime/core/text_value.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms_pre2009;
using forms2009::FormOutcome;
using forms2009::FormRun;
using forms2009::KeyRange;

// A non-zero flag reads as included, for example "Group Companies included".
std::string included(uint8_t flag, const char* what) {
  return std::string(what) + (flag != 0 ? " included" : " excluded");
}

// N of the long descriptions: title, forenames, surname and honours, leading blanks removed.
std::string describedName() {
  // Blank parts still add their separator. A person with no honours ends in a space, and a blank
  // middle part leaves two spaces.
  std::string n = PER.TITLE.clip() + " " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip() + " " + PER.HONOURS.clip();
  const size_t first = n.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : n.substr(first);
}

// The page's controls read v when the report prints, not when it is built, so v has to outlive the
// report and be refilled before each print.
rr::Band appointmentPage(const OfficerPageValues& v) {
  rr::Band p = forms2009::pageBand("Form288a");
  oldFormHead(p, "288a", {}, {"APPOINTMENT of director", "or secretary"});
  caption(p, "(NOT for resignation (use form 288b) or change", 2100, 1620, 4200, 8);
  caption(p, "of particulars (use form 288c))", 2100, 1760, 4200, 8);
  companyBoxes(p, 1900);
  // "APP" is the name prefix dateRow gives the appointment date and birth date fields.
  dateRow(p, "Date of appointment", "APP", &v.date, "# Date of Birth", &v.birth, 2850);
  caption(p, "Appointment form", 0, 3280, 1800, 8, 700);
  caption(p, "Appointment as director", 1900, 3280, 1800, 8);
  markBox(p, "DIR_FLAG", &v.dirFlag, 3600, 3250);
  caption(p, "as secretary", 4100, 3280, 1000, 8);
  markBox(p, "SEC_FLAG", &v.secFlag, 5000, 3250);
  caption(p, "Please mark the appropriate box.  If appointment is", 5400, 3250, 2300, 6.5);
  caption(p, "as a director and secretary mark both boxes.", 5400, 3370, 2300, 6.5);
  nameBoxes(p, 3520, true);
  residentialAddress(p, &v, 5160);
  // The controls are bound through lambdas that capture v by reference.
  boxedValue(p, "# Nationality", "PER:NATIONAILTY", [&v] { return v.nationality; }, 6300, 1900, 2400);
  boxedValue(p, "# Business occupation", "LOC:BUSINESS_OCCUPATION", [&v] { return v.occupation; }, 6580, 1900, 5800);
  boxedValue(p, "# Other directorships", "OTHER_DIR_TEXT", [&v] { return v.otherDirText; }, 6860, 1900, 4300);
  caption(p, "(additional space overleaf)", 6300, 6900, 1400, 7);
  caption(p, "I consent to act as ** director / secretary of the above named company", 0, 7170, 5600, 8);
  rr::Control lines{.name = "LINES", .kind = rr::ControlKind::String, .x = 1180, .y = 7170, .w = 1400, .h = 170,
                    .font = rr::FontSpec{"Arial", 8, 700, 0}};
  lines.source = [&v] { return v.lines; };
  p.add(std::move(lines));
  caption(p, "Consent signature", 0, 7370, 1500, 8);
  outline(p, 1900, 7340, 3300, 240);
  caption(p, "Date", 5350, 7370, 500, 8);
  outline(p, 5800, 7340, 1900, 240);
  caption(p, "A director, secretary etc must sign the form below.", 0, 7590, 5000, 7, 700);
  presenterSignedFoot(p, "(** a director / secretary / administrator / administrative receiver / receiver manager / "
                         "receiver)");
  // This inset matches originLeft 320 and originTop 50 given to FormRun for form 288a.
  insetBand(p, 320, 50);
  return p;
}

// The continuation sheet: the heading, the list lines and the notes.
void continuationBands(rr::Band& heading, rr::Band& line, rr::Band& notes, const std::string* pageHeading,
                       const std::string* otherLine) {
  // The bands read *pageHeading and *otherLine at print time, so the caller sets those strings
  // before each print of a band that uses them.
  heading = rr::Band{rr::BandKind::Detail};
  heading.name = "Continuation";
  heading.w = forms2009::kPageWidth;
  heading.h = 1000;
  // pageBefore starts the continuation sheet on a new page.
  heading.pageBefore = true;
  bound(heading, "PAGE_2_HEADING", [pageHeading] { return *pageHeading; }, 0, 0, 7700, 260, 12);
  heading.add(rr::Control{.kind = rr::ControlKind::Line, .x = 0, .y = 300, .w = 7700, .h = 0, .lineWidth = 10});
  caption(heading, "Company Number", 0, 420, 1800, 8);
  bound(heading, "COM:REGNO", [] { return COM.REGNO.clip(); }, 1900, 420, 2500, 180);
  caption(heading, "# Directors only.", 0, 700, 3000, 7);
  caption(heading, "# Other directorships", 0, 840, 3000, 8, 700);
  line = rr::Band{rr::BandKind::Detail};
  line.name = "OTHERDIRDETAIL";
  line.w = forms2009::kPageWidth;
  line.h = 300;
  outline(line, 0, 20, 7700, 260);
  bound(line, "SOR:S1", [otherLine] { return *otherLine; }, 60, 60, 7580, 180);
  notes = rr::Band{rr::BandKind::Detail};
  notes.name = "Notes";
  notes.w = forms2009::kPageWidth;
  notes.h = 2400;
  caption(notes, "NOTES", 0, 200, 2000, 10, 700);
  const char* text[] = {
      "Show the full forenames, NOT INITIALS. If the director or secretary is a corporation or Scottish firm, show "
      "the name on surname line and registered or principal office on the usual residential line.",
      "Give previous forenames or surname(s) except: for a married woman, the name by which she was known before "
      "marriage need not be given; for names not used since the age of 18 or for at least 20 years.",
      "A peer or individual known by a title may state the title instead of or in addition to the forenames and "
      "surname and need not give the name by which that person was known before he or she adopted the title or "
      "succeeded to it.",
      "Other directorships. Give the name of every company incorporated in Great Britain of which the person "
      "concerned is a director or has been a director at any time in the past five years. You may exclude a "
      "company which either is or at all times during the past five years when the person concerned was a director "
      "was dormant; a parent company which wholly owned the company making the return; or another wholly owned "
      "subsidiary of the same parent company."};
  // Each note box is 420 high, with a step of 460 between boxes. The four boxes run from 500 to
  // 500 + 3 × 460 + 420 = 2300, inside the band's 2400.
  double y = 500;
  for (const char* t : text) {
    notes.add(rr::Control{.kind = rr::ControlKind::Text, .x = 0, .y = y, .w = 7700, .h = 420, .text = t,
                          .font = rr::FontSpec{"Arial", 7.5, 400, 0}});
    y += 460;
  }
  // All three bands get the same inset as the 288a page.
  for (rr::Band* b : {&heading, &line, &notes}) insetBand(*b, 320, 50);
}

OfficerPageValues officerValues(bool director, int32_t date) {
  OfficerPageValues v;
  v.director = director;
  v.date = forms2009::dateBoxes(date);
  // A secretary's birth date boxes are eight blanks.
  v.birth = director ? forms2009::dateBoxes(PER.DATE_BIRTH) : std::string(8, ' ');
  // Only one of the two boxes is marked, chosen by the director flag.
  v.dirFlag = director ? "X" : "";
  v.secFlag = director ? "" : "X";
  v.lines = director ? "              ------------" : "---------";
  const std::string a1 = PER.ADDRESS1.clip(), a2 = PER.ADDRESS2.clip();
  // The two lines are joined with ", " only when both are present: "1 High St" with a blank second
  // line gives "1 High St".
  v.add1_2 = !a1.empty() && !a2.empty() ? a1 + ", " + a2 : a1 + a2;
  // Nationality and occupation are filled only for a director. A secretary's are left blank.
  v.nationality = director ? PER.NATIONAILTY.clip() : std::string();
  v.occupation = director ? ACTUALOCCUPATION() : std::string();
  return v;
}

// Reads the appointment's person, company and presenter, fills the presenter
// block and sets the logo.
void lookUpAppointment() {
  // The person and company come from the DIR buffer. The presenter block is filled only after the
  // presenter has been read.
  forms2009::lookUpPerson(DIR.PERSONID);
  forms2009::lookUpCompany(DIR.COMPANYID);
  forms2009::lookUpPresenter();
  forms2009::fillPresenterBlock();
  // A blank presenter logo falls back to "logo.gif".
  LOGOFILE = PRE.LOGOFILE.blank() ? std::string("logo.gif") : PRE.LOGOFILE.clip();
  // Only the COMPANY buffer's CORRESPADDRESS is changed: it takes the company name when it clips
  // to empty.
  if (rt::clip(COM.CORRESPADDRESS.view()).empty()) COM.CORRESPADDRESS = COM.NAME.clip();
}

// The appointment named by DIRID.
struct AppointmentRange : KeyRange {
  // The range begins at DIRECTORIDKEY for dirid and lasts while DIR.DIRECTORID equals dirid, so it
  // covers the one appointment that DIRID names.
  explicit AppointmentRange(int32_t dirid)
      : KeyRange(
            "DIRECTORS",
            [dirid] {
              DIRECTORS.clear();
              DIR.DIRECTORID = dirid;
              return DIRECTORS.setAt(DIRECTORS_RECORD::DIRECTORIDKEY);
            },
            [] { return DIRECTORS.next(); }, [dirid] { return DIR.DIRECTORID == dirid; }) {
    errorOf = [] { return DIRECTORS.errorText(); };
  }
};

}  // namespace

FormOutcome FORM288A_REPORT(std::string_view mode) {
  // DIRID and COID are read once, before any table use or printing.
  const int32_t dirid = DIRID;
  const int32_t coid = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  rt::TableUse useDirectors(DIRECTORS), usePerson(PERSON), useCompany(COMPANY), usePresenters(PRESENTERS),
      useEvents(EVENTS);
  // These are declared before the bands, whose controls refer to them, and live until run.run
  // returns.
  OfficerPageValues v;
  std::string pageHeading, otherLine;
  std::vector<std::string> others;
  rr::Report report;
  forms2009::formReport(report);
  rr::Band page = appointmentPage(v), heading, line, notes;
  continuationBands(heading, line, notes, &pageHeading, &otherLine);
  AppointmentRange source(dirid);

  // Variant::Appointment and Prompt::Margins select how FormRun prompts and prints. The origin
  // matches the inset applied in appointmentPage.
  FormRun run({.description = "Form 288a", .variant = forms2009::Variant::Appointment,
               .prompt = forms2009::Prompt::Margins, .originLeft = 320, .originTop = 50},
              std::string(mode));
  run.source = &source;
  // A first director or secretary (S_1 equal to 1) stops the form. A missing appointment date only
  // warns, and the form prints with a blank date.
  run.checks = [] {
    if (DIR.S_1 == 1) {
      rt::message("This person is flagged as being a First Director/Secretary and it is therefore inappropriate to "
                  "print a Form 288a.",
                  "First Director/Secretary", rt::Icon::Exclamation);
      return false;
    }
    if (DIR.DATE_APPOINTED == 0)
      rt::message("The date appointed has not been entered - Form 288a will be printed with a blank date.",
                  "Date not Entered", rt::Icon::Exclamation);
    return true;
  };
  run.print = [&](rr::Report& r) {
    lookUpAppointment();
    // Only a DIRECTORFLAG that clips to exactly "Director" counts as a director. Any other value
    // prints as a secretary.
    const bool director = DIR.DIRECTORFLAG.clip() == "Director";
    v = officerValues(director, DIR.DATE_APPOINTED);
    others.clear();
    // Other directorships are gathered only for a director whose person is not flagged
    // EXCLUDEFROMOTHERDIRS. Anyone else gets an empty list.
    if (director && PER.EXCLUDEFROMOTHERDIRS == 0) {
      const int32_t companyId = DIR.COMPANYID;
      others = otherDirectorships({.personId = DIR.PERSONID, .companyId = companyId,
                                   .groupName = GLO::GROUPNAME.clip(),
                                   .includeGroup = GLO::INCLUDEGROUPCOMPANIES != 0,
                                   .includeDormant = GLO::INCLUDEDORMANTCOMPANIES != 0, .skipArchived = true,
                                   .withRegNo = false, .today = reportToday()});
      // The appointment's company is read again, and its correspondence fallback repeated, so the
      // buffer holds that company for the page.
      forms2009::lookUpCompany(companyId);
      if (rt::clip(COM.CORRESPADDRESS.view()).empty()) COM.CORRESPADDRESS = COM.NAME.clip();
    }
    NO_OTHER_DIR = static_cast<int16_t>(others.size());
    // The count is worded into the box: 3 other directorships give "3 other directorships - see
    // continuation sheet(s)".
    if (!director)
      v.otherDirText = "Not applicable";
    else if (others.empty())
      v.otherDirText = "None";
    else if (others.size() == 1)
      v.otherDirText = "1 other directorship - see continuation sheet";
    else
      v.otherDirText = std::to_string(others.size()) + " other directorships - see continuation sheet(s)";
    pageHeading = "Form 288a continued - " + PER.TITLE.clip() + " " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
    PDF_LONGDESCRIPTION = "Form 288a for " + describedName() + " of " + COM.NAME.clip() + ":" + kCrlf +
                          "Appointed on " + forms2009::ddmmyyyy(DIR.DATE_APPOINTED);
    // The ids are set per printed record from the buffers filled above.
    run.ids = {coid, PER.PERSONID, DIR.DIRECTORID, {}};
    // The heading and notes print even when there are no other directorships. The line band prints
    // once per entry, after otherLine is set.
    r.print(page);
    r.print(heading);
    for (const std::string& o : others) {
      otherLine = o;
      r.print(line);
    }
    r.print(notes);
  };
  // The event note holds the user name and the action, the short name, then each address part on
  // its own line (blank parts give empty lines), then a blank line and the two group and dormant
  // flags.
  run.eventRow = [] {
    const std::string who = forms2009::shortName(PER.TITLE.view(), PER.FORENAMES.view(), PER.SURNAME.view());
    const std::string what = "Form 288a " + GLO::PRINTORPDF.clip() + " - Appointment of " + DIR.DIRECTORFLAG.clip();
    std::string note = USERLOGNAME.clip() + what + kCrlf + who + kCrlf;
    for (const std::string& part : {PER.ADDRESS1.clip(), PER.ADDRESS2.clip(), PER.ADDRESS3.clip(),
                                    PER.ADDRESSTOWN.clip(), PER.ADDRESSCOUNTY.clip(), PER.ADDRESSPOSTCODE.clip(),
                                    PER.ADDRESSCOUNTRY.clip()})
      note += part + kCrlf;
    note += std::string(kCrlf) + included(GLO::INCLUDEGROUPCOMPANIES, "Group Companies") + kCrlf +
            included(GLO::INCLUDEDORMANTCOMPANIES, "Dormant Companies");
    // The event is dated on the appointment date and filed against the appointment's company.
    forms2009::addFormEvent(DIR.COMPANYID, DIR.DATE_APPOINTED, what + " - " + who, note);
  };
  return run.run(report);
}

FormOutcome FORM288B_REPORT(std::string_view mode) {
  const int32_t dirid = DIRID;
  const int32_t coid = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  rt::TableUse useDirectors(DIRECTORS), usePerson(PERSON), useCompany(COMPANY), usePresenters(PRESENTERS),
      useEvents(EVENTS);
  OfficerPageValues v;
  rr::Report report;
  forms2009::formReport(report);
  // The 288b page is built once. Its date, birth and mark boxes read v when printed.
  rr::Band page = forms2009::pageBand("Form288b");
  oldFormHead(page, "288b", {}, {"Terminating appointment as", "director or secretary"});
  caption(page, "(NOT for appointment (use form 288a) or change", 2100, 1620, 4200, 8);
  caption(page, "of particulars (use form 288c))", 2100, 1760, 4200, 8);
  companyBoxes(page, 1950);
  dateRow(page, "Date of termination of appointment", "RESIG", &v.date, "# Date of Birth", &v.birth, 2950);
  caption(page, "Please mark the appropriate box.  If terminating", 0, 3400, 2400, 7);
  caption(page, "appointment as a director and secretary mark", 0, 3520, 2400, 7);
  caption(page, "both boxes.", 0, 3640, 2400, 7);
  caption(page, "as director", 2900, 3450, 1000, 8);
  markBox(page, "DIR_FLAG", &v.dirFlag, 3900, 3420);
  caption(page, "as secretary", 4500, 3450, 1000, 8);
  markBox(page, "SEC_FLAG", &v.secFlag, 5500, 3420);
  caption(page, "Please insert details as previously notified to Companies House.", 0, 3900, 6000, 7);
  nameBoxes(page, 4100, false);
  caption(page, "A serving director, secretary etc must sign the form below.", 0, 5600, 5000, 7, 700);
  presenterSignedFoot(page, "(** serving director / secretary / administrator / administrative receiver / receiver "
                            "manager / receiver)");
  // This inset matches originLeft 220 and originTop 100 given to FormRun for form 288b.
  insetBand(page, 220, 100);
  AppointmentRange source(dirid);

  FormRun run({.description = "Form 288b", .variant = forms2009::Variant::Appointment,
               .prompt = forms2009::Prompt::Margins, .originLeft = 220, .originTop = 100},
              std::string(mode));
  run.source = &source;
  // Form 288b has no first-director check. A missing leaving date only warns, and the form prints
  // with a blank date.
  run.checks = [] {
    if (DIR.DATE_LEFT == 0)
      rt::message("The date left has not been entered - Form 288b will be printed with a blank date.",
                  "Date not Entered", rt::Icon::Exclamation);
    return true;
  };
  run.print = [&](rr::Report& r) {
    lookUpAppointment();
    // The termination date fills the date boxes, and the director flag decides the box marks as
    // for 288a.
    v = officerValues(DIR.DIRECTORFLAG.clip() == "Director", DIR.DATE_LEFT);
    PDF_LONGDESCRIPTION = "Form 288b for " + describedName() + " of " + COM.NAME.clip() + ":" + kCrlf +
                          "Terminated on " + forms2009::ddmmyyyy(DIR.DATE_LEFT);
    run.ids = {coid, PER.PERSONID, DIR.DIRECTORID, {}};
    r.print(page);
  };
  return run.run(report);
}

namespace {
// The procedure's p1 parameter is passed on as the print mode, and the outcome is discarded.
ProcedureRegistration register288a("FORM288A_REPORT", [](const rt::ThreadParameters& p) { FORM288A_REPORT(p.p1); });
ProcedureRegistration register288b("FORM288B_REPORT", [](const rt::ThreadParameters& p) { FORM288B_REPORT(p.p1); });
}  // namespace

}  // namespace tq
