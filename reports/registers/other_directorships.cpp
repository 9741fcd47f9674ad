/*
 * Holds three procedures. OTHER_DIR_DATES is a modal window that sets the report date, the number
 * of past years and the group and dormant switches, and it reports OK or Cancel through
 * GLOBALRESPONSE and CANCELFLAG. PRINT_OTHER_DIRECTORSHPS runs that window and then prints, for
 * each serving director of the current company (or only DIRID), a heading, the director's other
 * directorships collected into SORT with their marks, and a legend. Marks carries the counts and
 * flags from the collection to the legend. PRINTOTHERDIRLOG prints the SUBSCRIPTION records'
 * OTHERDIRLOG text, wrapped line by line. SORT is used only while a WorkstationLock is held.
 */
#include "reports/registers/other_directorships.h"

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/subscription.h"
#include "dictionary/tables/work_files/sort.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_controls.h"
#include "reports/office/office_report.h"
#include "reports/registers/company_people.h"
#include "reports/registers/other_directorships_rules.h"
#include "reports/registers/person_lines.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/report_output.h"
#include "reports/registers/workstation_lock.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/report/fonts.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

void OTHER_DIR_DATES() {
  using namespace other_dir_dates;
  using namespace rt::ui;
  // Starting at 2 means that closing the window any way other than OK counts as a cancel.
  GLOBALRESPONSE = 2;
  // The report date is reset to today on every opening, while the number of years is kept and only
  // defaults to 5 when it is 0.
  TO_DATE = reportToday();
  if (NO_YEARS == 0) NO_YEARS = 5;
  Window w(kTitle, "OTHER_DIR_DATES");
  w.at({0, 0, 210, 110}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED).icon("FORM.ICO");
  w.add(Kind::Prompt, 100, "Report Date:", {8, 8, 110, 10});
  office::bindDate(w.add(Kind::Entry, REPORT_DATE, "", {120, 7, 60, 11}).tip("Enter the date of the report"),
                   TO_DATE);
  w.add(Kind::Button, CALENDAR, "", {184, 6, 14, 13}).icons({"~cal.ico"});
  w.add(Kind::Prompt, 101, "No. previous years to include:", {8, 24, 110, 10});
  bind(w.add(Kind::Entry, YEARS, "", {120, 23, 30, 11})
           .tip("Enter the number of years prior to report date for which to include details"),
       NO_YEARS);
  office::bindSwitch(w.add(Kind::Check, INCLUDE_GROUP, "Include Group Companies", {8, 42, 180, 10})
                         .tip("Include companies which are parent companies|or wholly-owned subsiduaries within the "
                              "same|Company Group as this Company"),
                     GLO::INCLUDEGROUPCOMPANIES);
  office::bindSwitch(w.add(Kind::Check, INCLUDE_DORMANT, "Include Dormant Companies", {8, 56, 180, 10})
                         .tip("Include companies which are Doarmant"),
                     GLO::INCLUDEDORMANTCOMPANIES);
  w.add(Kind::Button, OK_BUTTON, "OK", {94, 84, 50, 14}).flags(CF_DEFAULT).tip("Proceed with report");
  w.add(Kind::Button, CANCEL_BUTTON, "Cancel", {150, 84, 50, 14}).flags(CF_CANCEL);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE comes once the window has closed, and it ends the loop.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == CALENDAR) {
      // CALPOP edits TO_DATE directly, so the window is redisplayed to show the new date and the
      // focus goes back to the date entry.
      CALPOP(TO_DATE);
      w.display();
      w.select(REPORT_DATE);
    } else if (e.control == OK_BUTTON || e.control == CANCEL_BUTTON) {
      // OK gives "N" and 1, while Cancel gives "Y" and 2; both then close the window.
      CANCELFLAG = e.control == OK_BUTTON ? "N" : "Y";
      GLOBALRESPONSE = e.control == OK_BUTTON ? 1 : 2;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
}

namespace {

namespace rr = rt::report;
using namespace office::layout;
using namespace registers;

std::string d06bOtherDirectorships(int32_t d) { return rt::format(d, "@d06b"); }

void emptyDirectorshipSort() {
  if (SORT.set() == 0)
    while (SORT.next() == 0) SORT.deleteRecord();
}

// rows counts every row added, internal is set by any row from this program's own appointments,
// and dormant and group are set only by such rows.
struct Marks {
  int rows = 0;
  bool internal = false, dormant = false, group = false;
};

// Fills SORT with the current director's other directorships.
Marks collect(int32_t reportDate, int32_t cutoff, const std::string& groupName) {
  Marks m;
  emptyDirectorshipSort();
  const int32_t person = DIR.PERSONID, company = DIR.COMPANYID;
  ALIAS_DIRECTORS.clear();
  A_DIR.PERSONID = person;
  if (person != 0 && ALIAS_DIRECTORS.setAt(A_DIR.PERSONIDKEY) == 0) {
    while (ALIAS_DIRECTORS.next() == 0 && A_DIR.PERSONID == person) {
      // Only the exact role "Director" counts here, and appointments in the director's own company
      // are skipped.
      if (A_DIR.DIRECTORFLAG.clip() != "Director" || A_DIR.COMPANYID == company) continue;
      // The appointment date was checked against the report date just before, so 0 is passed as
      // the start date and only the leaving date is checked against the cutoff.
      if (A_DIR.DATE_APPOINTED > reportDate || !otherDirectorshipHeld(0, A_DIR.DATE_LEFT, reportDate, cutoff))
        continue;
      // A company that cannot be read prints blanks, never another's name.
      COMPANY.clear();
      COM.COMPANYID = A_DIR.COMPANYID;
      if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
      // A company is counted as in the group only when this company has a group name and the other
      // company's group name matches it.
      const bool inGroup = !groupName.empty() && COM.GROUPNAME.clip() == groupName;
      const bool dormant = COM.DORMANT_FLAG != 0;
      // Group and dormant companies are dropped unless their switches in the window were ticked.
      if (GLO::INCLUDEGROUPCOMPANIES == 0 && inGroup) continue;
      if (GLO::INCLUDEDORMANTCOMPANIES == 0 && dormant) continue;
      SORT.clear();
      SOR.S1 = !rt::clip(COM.CORRESPADDRESS.str()).empty() ? COM.CORRESPADDRESS.str() : COM.NAME.clip();
      // "I", "D" and "G" print in the three narrow mark columns in front of the name.
      SOR.S3 = "I";
      SOR.S4 = dormant ? "D" : "";
      SOR.S5 = inGroup ? "G" : "";
      SOR.FROMDATE = A_DIR.DATE_APPOINTED;
      SOR.TODATE = A_DIR.DATE_LEFT;
      if (SORT.add() == 0) {
        ++m.rows;
        m.internal = true;
        m.dormant = m.dormant || dormant;
        m.group = m.group || inGroup;
      }
    }
  }
  OTHERDIRECTORSHIPS.clear();
  OTH.PERSONID = person;
  if (person != 0 && OTHERDIRECTORSHIPS.setAt(OTH.PERSONIDKEY) == 0) {
    while (OTHERDIRECTORSHIPS.next() == 0 && OTH.PERSONID == person) {
      if (!otherDirectorshipHeld(OTH.FROM_DATE, OTH.TO_DATE, reportDate, cutoff)) continue;
      SORT.clear();
      SOR.S1 = OTH.COMPANY_NAME.clip();
      // An outside directorship's comments print on the second row under its name.
      SOR.S2 = OTH.COMMENTS.clip();
      SOR.FROMDATE = OTH.FROM_DATE;
      SOR.TODATE = OTH.TO_DATE;
      if (SORT.add() == 0) ++m.rows;
    }
  }
  return m;
}

}  // namespace

void PRINT_OTHER_DIRECTORSHPS() {
  OTHER_DIR_DATES();
  if (GLOBALRESPONSE != 1 || CANCELFLAG.clip() == "Y") {
    // A cancelled window leaves GLOBALRESPONSE at 2 for the caller.
    GLOBALRESPONSE = 2;
    return;
  }
  // The criteria of this run, whatever the window is set to meanwhile.
  const int32_t reportDate = TO_DATE, years = NO_YEARS, dirId = DIRID;
  // The cutoff comes from the report date and the years. Directorships that ended on or before it
  // are not listed.
  const int32_t cutoff = cutoffDate(reportDate, years);
  const std::string groupName = GLO::GROUPNAME.clip();
  FOOTER_TEXT = footerText(PRINT_FOOTER == 1);
  COMP_NUMBER = "Company Reg. No. " + COMP_REG_NO.clip();
  NO_DATA = 1;
  PDF_LONGDESCRIPTION = "Other Directorships.";
  PDF_SETTEMPFILENAME("Other directorships");
  // The lock lasts until the procedure returns, and so covers every use of SORT below.
  WorkstationLock lock;
  // When no SORT file name is set, sort.tps in the temporary folder is used.
  if (FIL::SORT.blank()) FIL::SORT = rt::addSlash(GLO::TEMPFOLDER.clip()) + "sort.tps";
  rt::TableUse officers(DIRECTORS), persons(PERSON), companies(COMPANY), alias(ALIAS_DIRECTORS),
      others(OTHERDIRECTORSHIPS), sort(SORT);
  const int32_t coid = currentCompany();

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(10);
  report.bodyX = 1021;
  report.bodyY = 1417;
  report.bodyH = 9448;
  std::string name = ARLONGCONAME.clip(), number = COMP_NUMBER.clip(), asAt = asAtNote(reportDate),
              past = pastYearsNote(years), dirName, legend;
  rr::Band& h = report.pageHeader;
  h.x = 1010, h.y = 500, h.h = 885;
  h.add(block(&name, 42, 177, 2927, 170, arial(10, BOLD)));
  const rr::Control* longName = &h.controls.back();
  h.add(field(&number, 42, 406, 3115, 150, arial(8)));
  h.add(field(&asAt, 3240, 167, 3490, 220, arial(12, BOLD), rr::Align::Right));
  h.add(field(&past, 3167, 354, 3563, 170, arial(10), rr::Align::Right));
  h.add(rule(52, 594, 6688));
  rr::Band& f = report.pageFooter;
  f.x = 990, f.y = 10896, f.h = 271;
  f.add(rule(0, 73, 6813));
  f.add(computed([] { return VERSION_FOOTER.clip(); }, 63, 100, 2600, 160, arial(8)));
  f.add(computed([] { return FOOTER_TEXT.clip(); }, 2740, 100, 2400, 160, arial(8)));
  addPageNumber(f, 5700, 100, 1100, arial(8));

  rr::Band heading{rr::BandKind::Detail}, line{rr::BandKind::Detail}, closing{rr::BandKind::Detail};
  heading.h = 300;
  heading.add(field(&dirName, 31, 80, 4823, 180, arial(10, BOLD | 8192)));
  heading.add(label("From", 5229, 80, 600, 180, arial(10, BOLD)));
  heading.add(label("To", 6135, 80, 500, 180, arial(10, BOLD)));
  line.h = 320;
  const rr::FontSpec mark{"Times New Roman", 8, 400 | 4096, 0};
  line.add(computed([] { return SOR.S4.clip(); }, 781, 10, 120, 150, mark));
  line.add(computed([] { return SOR.S3.clip(); }, 917, 10, 120, 150, mark));
  line.add(computed([] { return SOR.S5.clip(); }, 1030, 10, 120, 150, mark));
  line.add(computed([] { return SOR.S1.clip(); }, 1156, 10, 4469, 160, arial(9)));
  line.add(computed([] { return d06bOtherDirectorships(SOR.FROMDATE); }, 5760, 10, 800, 160, arial(9)));
  line.add(computed([] { return d06bOtherDirectorships(SOR.TODATE); }, 6604, 10, 800, 160, arial(9)));
  // The second row, 146 below the first, carries S2, which is empty for the program's own
  // appointments.
  line.add(computed([] { return SOR.S2.clip(); }, 1156, 146, 4469, 150, arial(8, 400 | 4096)));
  closing.h = 300;
  closing.add(block(&legend, 73, 63, 4844, 188, rr::FontSpec{"Times New Roman", 8, 400 | 4096, 0}));
  closing.add(rule(10, 271, 6688));

  registers::KeyRangeSource source(
      DIRECTORS, DIR.COMPANYIDKEY, "Company", [coid] { DIR.COMPANYID = coid; },
      [coid] { return DIR.COMPANYID == coid; });
  rr::View view(source);
  view.addJoin([] {
    PERSON.clear();
    PER.PERSONID = DIR.PERSONID;
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    COMPANY.clear();
    COM.COMPANYID = DIR.COMPANYID;
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
  });
  view.setFilter([=] {
    // Only directors still serving on the report date are printed, and only the chosen director
    // unless DIRID is 0.
    return DIR.COMPANYID == coid && (DIR.DATE_LEFT == 0 || DIR.DATE_LEFT > reportDate) &&
           DIR.DIRECTORFLAG.clip() == "Director" && (DIR.DIRECTORID == dirId || dirId == 0);
  });
  office::OfficeFrame run(report, view, "Other Directorships", 2, coid);
  run.frame.noDataMessage = true;
  run.frame.noDataIcon = rt::Icon::Information;
  run.frame.longName = longName;
  // `last` is updated after each director prints, and the filing callback returns it by reference,
  // so it gets the most recent director printed.
  FiledAgainst last{coid, 0, 0, {}};
  fileAgainst(run, [&last] { return last; });
  run.frame.printRecord = [&](rr::Report& r) {
    dirName = composedName(PER.TITLE.clip(), PER.FORENAMES.clip(), PER.SURNAME.clip(), PER.HONOURS.clip());
    // The composed name is cut to 75 characters.
    if (dirName.size() > 75) dirName.resize(75);
    // The identifiers are saved here and written into `last` only after the whole entry has
    // printed.
    const int32_t directorId = DIR.DIRECTORID, personId = PER.PERSONID;
    Marks m = collect(reportDate, cutoff, groupName);
    // The legend follows from the row count and the marks that were actually added.
    legend = otherDirsLegend(m.rows, m.dormant, m.internal, m.group, groupName);
    r.print(heading);
    // Rows print in S1 key order, so they are sorted by company name or address. The heading and
    // the closing always print, even with no rows.
    if (m.rows > 0 && SORT.set(SOR.S1_A_KEY) == 0)
      while (SORT.next() == 0) r.print(line);
    r.print(closing);
    // NO_DATA drops to 0 at the first director printed.
    NO_DATA = 0;
    last.person = personId;
    last.director = directorId;
  };
  DIRECTORS.stream();
  run.run();
  DIRECTORS.flush();
}

void PRINTOTHERDIRLOG() {
  PDF_LONGDESCRIPTION = "Other Directorships Changes.";
  PDF_SETTEMPFILENAME("Other directorships changes");
  rt::TableUse settings(SUBSCRIPTION, rt::AccessMode::ReadOnlyShared);
  rr::Report report;
  report.paperCode = 9;
  report.font = arial(10);
  report.bodyX = 1000;
  report.bodyY = 2000;
  report.bodyH = 7688;
  // The stamp is today's date, taken once when the log starts.
  std::string stamp = rt::format(int64_t(reportToday()), "@d6");
  rr::Band& h = report.pageHeader;
  h.x = 1000, h.y = 1000, h.h = 1000;
  h.add(label("Information", 125, 0, 2000, 220, arial(12, BOLD)));
  h.add(field(&stamp, 4958, 156, 1200, 170, arial(10)));
  h.add(label("The following changes were made to existing companies.", 125, 583, 5900, 170, arial(10)));
  h.add(label("You should check that these changes are correct.", 125, 740, 5900, 170, arial(10)));
  h.add(rule(115, 948, 5969));
  // The log prints line by line, so that a long log runs on over the pages.
  std::string text;
  rr::Band line{rr::BandKind::Detail};
  const rr::FontSpec font = arial(10);
  // One font height per band, so each wrapped line is one band and a long log simply runs on to
  // the next page.
  line.h = rr::lineHeight(font);
  line.add(field(&text, 125, 0, 5969, line.h, font));
  office::TableSource source(SUBSCRIPTION, -1, "Subscription");
  rr::View view(source);
  office::OfficeFrame run(report, view, "", 1000);
  // The log is filed against no company, director or person.
  fileAgainst(run, [=] { return FiledAgainst{0, 0, 0, {}}; });
  run.frame.recordsPerCycle = 1000;
  run.frame.printRecord = [&](rr::Report& r) {
    // The wrap width matches the field width, 5969, so no line is clipped by its control.
    for (const std::string& l : rr::wrapText(font, OTHERDIRLOG.clip(), 5969)) {
      text = l;
      r.print(line);
    }
  };
  run.run();
}

namespace {
ProcedureRegistration regOtherDirs(proc::PRINT_OTHER_DIRECTORSHPS,
                                   [](const rt::ThreadParameters&) { PRINT_OTHER_DIRECTORSHPS(); });
ProcedureRegistration regOtherDirLog(proc::PRINTOTHERDIRLOG, [](const rt::ThreadParameters&) { PRINTOTHERDIRLOG(); });
// The date window is also registered, under its name, so it can be opened on its own.
ProcedureRegistration regOtherDirDates("OTHER_DIR_DATES", [](const rt::ThreadParameters&) { OTHER_DIR_DATES(); });
}  // namespace

}  // namespace tq
