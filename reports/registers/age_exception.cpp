/*
 * Prints the age exception report. AGEEXCEPTIONCRITERIA collects the as-at date, the number of
 * years, older or younger, and whether to include blank dates and secretaries. PRINTAGEEXCEPTION
 * turns these into AgeCriteria and builds a page header and footer plus two detail bands. It then
 * walks DIRECTORS by name key, joining each appointment to its person, company and presenter. Only
 * open appointments of selected companies that ageListed accepts are kept. A name heading prints
 * whenever the composed name changes, with one line per appointment beneath it; if no line
 * printed, nothingToPrint is called.
 */
#include "reports/registers/age_exception.h"

#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_controls.h"
#include "reports/office/office_report.h"
#include "reports/registers/age_rules.h"
#include "reports/registers/company_people.h"
#include "reports/registers/company_selection.h"
#include "reports/registers/person_lines.h"
#include "reports/registers/report_output.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

uint8_t AGEEXCEPTIONCRITERIA(int32_t& asAt, int32_t& years, std::string& olderYounger, uint8_t& includeBlank,
                             uint8_t& includeSecretaries) {
  using namespace age_criteria;
  using namespace rt::ui;
  // The defaults are set afresh on every call: today, 16 years, "Younger than", both boxes
  // unticked.
  int32_t date = rt::today();
  int yearsTyped = 16;
  std::string choice = "Younger than";
  uint8_t blank = 0, sec = 0;
  Window w(kTitle, "AGEEXCEPTIONCRITERIA");
  w.at({0, 0, 200, 120}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, 100, "Report Criteria", {8, 4, 150, 10});
  w.add(Kind::Prompt, 101, "As at date:", {8, 20, 50, 10});
  office::bindDate(w.add(Kind::Entry, AS_AT, "", {62, 19, 60, 11}), date);
  w.add(Kind::Button, CALENDAR, "", {126, 18, 14, 13}).icons({"~cal.ico"});
  // The radios set choice to their value strings; PRINTAGEEXCEPTION later compares it with "Older
  // than".
  w.add(Kind::Option, OLDER_YOUNGER, "", {8, 36, 80, 30}).use(choice);
  w.add(Kind::Radio, YOUNGER, "Younger than", {12, 38, 70, 10}).parent(OLDER_YOUNGER).value("Younger than");
  w.add(Kind::Radio, OLDER, "Older than", {12, 52, 70, 10}).parent(OLDER_YOUNGER).value("Older than");
  w.add(Kind::Spin, YEARS, "", {92, 44, 30, 11}).range(0, 200).use(yearsTyped);
  w.add(Kind::Prompt, 102, "Years", {126, 45, 30, 10});
  office::bindSwitch(w.add(Kind::Check, INCLUDE_SEC, "Include Secretaries", {8, 72, 120, 10}), sec);
  office::bindSwitch(w.add(Kind::Check, INCLUDE_BLANK, "Include Blank Dates", {8, 84, 120, 10}), blank);
  w.add(Kind::Button, OK_BUTTON, "OK", {84, 100, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, CANCEL_BUTTON, "Cancel", {140, 100, 50, 14}).flags(CF_CANCEL);
  w.open();
  // result stays 0 unless "Cancel" is pressed. Closing the window any other way also returns 0
  // without writing the outputs, so the caller keeps the values it passed in.
  uint8_t result = 0;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == CALENDAR) {
      CALPOP(date);
      w.display();
      w.select(AS_AT);
    } else if (e.control == OK_BUTTON) {
      // The outputs are written only here, on "OK".
      asAt = date;
      years = yearsTyped;
      olderYounger = choice;
      includeBlank = blank;
      includeSecretaries = sec;
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control == CANCEL_BUTTON) {
      result = 1;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  return result;
}

namespace {

namespace rr = rt::report;
using namespace office::layout;
using namespace registers;

std::string ageReportDate(int32_t d) { return rt::format(d, "@d06b"); }

}  // namespace

void PRINTAGEEXCEPTION() {
  int32_t asAt = 0, years = 0;
  std::string olderYounger;
  uint8_t includeBlank = 0, includeSec = 0;
  // On cancel, GLOBALRESPONSE becomes 2 and nothing is printed.
  if (AGEEXCEPTIONCRITERIA(asAt, years, olderYounger, includeBlank, includeSec) == 1) {
    GLOBALRESPONSE = 2;
    nothingToPrint();
    return;
  }
  // older is set only for the exact text "Older than"; each switch counts only when it is exactly
  // 1.
  const AgeCriteria criteria{asAt, years, olderYounger == "Older than", includeBlank == 1, includeSec == 1};
  CompanySelection selection;
  PDF_LONGDESCRIPTION = selection.longDescription("Age Exception Report:");
  PDF_SETTEMPFILENAME("Age Exception Report");
  rt::TableUse officers(DIRECTORS), persons(PERSON), companies(COMPANY), presenters(PRESENTERS);

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(10);
  report.bodyX = 510;
  report.bodyY = 1479;
  report.bodyH = 9292;
  // The band fields read these strings through pointers, so printRecord must update them before
  // each print.
  std::string managerPresenter = selection.managerPresenter(), description = selection.description(), fullName,
              age, birth;
  rr::Band& h = report.pageHeader;
  h.x = 500, h.y = 458, h.h = 979;
  h.add(field(&managerPresenter, 73, 10, 4385, 160, arial(8, BOLD)));
  h.add(fittedText(&description, 63, 188, 4385, 448, arial(8)));
  h.add(label("Age Exceptions Report", 5448, 52, 1900, 220, arial(12, BOLD)));
  h.add(rule(52, 677, 7248));
  h.add(label("Name / Company", 52, 760, 1800, 150, arial(8)));
  h.add(label("Position", 3958, 760, 1000, 150, arial(8)));
  h.add(label("D.O.B.", 5427, 760, 500, 150, arial(8)));
  // This label is built once from asAt, so every page shows the same as-at date.
  h.add(label("Age as at " + rt::format(int64_t(asAt), "@d6"), 5990, 760, 1300, 150, arial(8)));
  rr::Band& f = report.pageFooter;
  f.x = 510, f.y = 10813, f.h = 240;
  f.add(rule(0, 0, 7344));
  f.add(computed([] { return VERSION_FOOTER.clip(); }, 42, 31, 3000, 160, arial(8)));
  addPageNumber(f, 6300, 31, 1000, arial(8));

  // The heading band carries the name, date of birth and age, underlined; the line band carries
  // the company name and the role.
  rr::Band heading{rr::BandKind::Detail}, line{rr::BandKind::Detail};
  heading.h = 375;
  heading.add(field(&fullName, 42, 94, 5073, 180, arial(10, BOLD)));
  heading.add(field(&birth, 5281, 115, 900, 150, arial(8)));
  heading.add(field(&age, 6417, 115, 875, 150, arial(8)));
  heading.add(rule(31, 281, 7248));
  line.h = 170;
  line.add(computed([] { return COM.NAME.clip(); }, 188, 10, 3667, 150, arial(8)));
  line.add(computed([] { return DIR.DIRECTORFLAG.clip(); }, 3948, 10, 1208, 150, arial(8, 400 | 4096)));

  // Records come in DIR.NAMEKEY order. The heading test in printRecord relies on appointments with
  // the same name arriving one after another.
  office::TableSource source(DIRECTORS, DIR.NAMEKEY, "Presenters");
  rr::View view(source);
  // Each lookup clears its record when it fails, so a missing row prints blank fields rather than
  // those of the previous appointment. The presenter lookup uses the company just read, so the
  // company must come first.
  view.addJoin([] {
    PERSON.clear();
    PER.PERSONID = DIR.PERSONID;
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    COMPANY.clear();
    COM.COMPANYID = DIR.COMPANYID;
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
    PRESENTERS.clear();
    PRE.ID = COM.PRESENTER_ID;
    if (PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
  });
  // Keeps only appointments without a leaving date, whose company the selection shows and whose
  // holder ageListed accepts.
  view.setFilter([&] {
    return DIR.DATE_LEFT == 0 && selection.shows(DIR.COMPANYID) &&
           ageListed(criteria, PER.DATE_BIRTH, DIR.DIRECTORFLAG.clip());
  });
  office::OfficeFrame run(report, view, "Creating Report...", 500);
  fileAgainst(run, [=] { return FiledAgainst{0, 0, 0, {}}; });
  bool first = true;
  long printed = 0;
  run.frame.printRecord = [&](rr::Report& r) {
    std::string name = composedName(PER.TITLE.clip(), PER.FORENAMES.clip(), PER.SURNAME.clip(), PER.HONOURS.clip());
    // A heading prints for the first record and again whenever the composed name changes. Two
    // adjacent people with identical composed names therefore share one heading.
    if (first || name != fullName) {
      fullName = name;
      birth = ageReportDate(PER.DATE_BIRTH);
      age = ageText(PER.DATE_BIRTH, asAt);
      r.print(heading);
      first = false;
    }
    r.print(line);
    ++printed;
  };
  DIRECTORS.stream();
  run.run();
  DIRECTORS.flush();
  // printed counts appointment lines, so a run whose filter rejects every record ends in
  // nothingToPrint.
  if (printed == 0) nothingToPrint();
}

namespace {
ProcedureRegistration regAge(proc::PRINTAGEEXCEPTION, [](const rt::ThreadParameters&) { PRINTAGEEXCEPTION(); });
}  // namespace

}  // namespace tq
