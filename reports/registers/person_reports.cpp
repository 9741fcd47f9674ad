/*
 * Prints three reports about persons: one person's detail page, the list of all persons, and the
 * account of a merge. Each builds an rr::Report with header, footer and detail bands. The band
 * controls read the table buffers (PER, DIR, COM, OTH, MEM) or strings that the printRecord
 * callback fills just before it prints a band. Each report is then run through office::OfficeFrame
 * over a View of a table, and printRecord prints the bands for every record the view passes. The
 * three entry points are registered as thread procedures at the end.
 */
#include "reports/registers/person_reports.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/cert.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/registers/person_lines.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/report_output.h"
#include "reports/sharedocs/holder.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/report/fonts.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

namespace rr = rt::report;
using namespace office::layout;
using namespace registers;

// Every date on the detail page goes through the @d06b picture.
std::string d06bPersonReports(int32_t d) { return rt::format(d, "@d06b"); }

// Layout of the person detail report. Controls hold pointers to fullName and notes and capture
// `this` for the address, so the layout must outlive the run and printRecord must fill these
// strings before the person band prints.
struct DetailLayout {
  rr::Report report;
  rr::Band person{rr::BandKind::Detail}, appointment{rr::BandKind::Detail}, outside{rr::BandKind::Detail},
      membership{rr::BandKind::Detail}, closing{rr::BandKind::Detail};
  rr::Band outsideHead{rr::BandKind::Detail}, secretaryHead{rr::BandKind::Detail}, memberHead{rr::BandKind::Detail};
  std::string fullName, address, notes;

  DetailLayout() {
    report.paperCode = 9;
    report.font = arial(10);
    report.bodyX = 979;
    report.bodyY = 1375;
    report.bodyH = 9500;
    rr::Band& h = report.pageHeader;
    h.x = 1010, h.y = 500, h.h = 854;
    h.add(field(&fullName, 104, 177, 4479, 180, arial(10, BOLD)));
    h.add(label("Person Detail Report", 4854, 167, 1800, 220, arial(12, BOLD)));
    h.add(rule(104, 521, 6458));
    rr::Band& f = report.pageFooter;
    f.x = 969, f.y = 10896, f.h = 271;
    f.add(rule(0, 0, 6677));
    f.add(computed([] { return VERSION_FOOTER.clip(); }, 115, 83, 1900, 160, arial(8)));
    f.add(computed([] { return FOOTER_TEXT.clip(); }, 2063, 83, 2400, 160, arial(8)));
    addPageNumber(f, 5300, 83, 1300, arial(8));

    // Adds a caption at x and, when a value function is given, a bold value at 2396; an empty
    // function gives a caption-only row, such as a heading.
    auto row = [&](double y, const char* caption, std::function<std::string()> value, double x = 104) {
      person.add(label(caption, x, y, 2200, 170, arial(10)));
      if (value) person.add(computed(std::move(value), 2396, y, 4000, 170, arial(10, BOLD)));
    };
    row(0, "Title:", [] { return PER.TITLE.clip(); });
    row(208, "Surname:", [] { return PER.SURNAME.clip(); });
    row(417, "Forenames:", [] { return PER.FORENAMES.clip(); });
    row(625, "Honours:", [] { return PER.HONOURS.clip(); });
    row(833, "Address:", {});
    // The address is wrapped to the control's 3958 width in the same bold font and joined by
    // newlines, so long lines break inside the box.
    person.add(rr::Control{.kind = rr::ControlKind::String, .x = 2396, .y = 833, .w = 3958, .h = 625,
                           .font = arial(10, BOLD)});
    person.controls.back().source = [this] {
      std::string out;
      for (const std::string& l : rr::wrapText(arial(10, BOLD), address, 3958)) out += (out.empty() ? "" : "\n") + l;
      return out;
    };
    row(1563, "Email Address:", [] { return PER.EMAIL.clip(); });
    row(1771, "Date of Birth:", [] { return d06bPersonReports(PER.DATE_BIRTH); });
    row(1979, "Nationality:", [] { return PER.NATIONAILTY.clip(); });
    row(2188, "Default Business Occupation:", [] { return PER.BUSINESS_OCCUPATION.clip(); });
    row(2396, "Filed as:", [] { return PER.FILEDAS.clip(); });
    row(2708, "Previous Name", {});
    person.add(rule(1146, 2790, 5417));
    row(2917, "Title:", [] { return PER.PREVIOUS_TITLE.clip(); });
    row(3125, "Surname:", [] { return PER.PREVIOUS_NAME.clip(); });
    row(3333, "Forenames:", [] { return PER.PREVIOUS_FORENAME.clip(); });
    row(3542, "Honours:", [] { return PER.PREVIOUS_HONOURS.clip(); });
    // Controls named "corporate" are shown or hidden together by printRecord according to
    // PER.CORPORATE_INDICATOR.
    auto corp = [&](rr::Control c) {
      c.name = "corporate";
      person.add(std::move(c));
    };
    corp(rr::Control{.kind = rr::ControlKind::Box, .x = 104, .y = 3854, .w = 6354, .h = 729});
    corp(label("This \"person\" is a company", 200, 3880, 3000, 170, arial(8)));
    corp(label("Corporate Surname:", 313, 4063, 2000, 170, arial(10)));
    corp(computed([] { return PER.COMPANY_PERSON_SURNAME.clip(); }, 2396, 4063, 4000, 170, arial(10, BOLD)));
    corp(label("Corporate Forenames:", 313, 4271, 2000, 170, arial(10)));
    corp(computed([] { return PER.COMPANY_PERSON_FORENAMES.clip(); }, 2396, 4271, 4000, 170, arial(10, BOLD)));
    row(4688, "Notes:", {});
    person.add(office::layout::block(&notes, 2396, 4688, 3958, 208, arial(10)));
    person.add(label("Directorships administered within the software:", 104, 5104, 4500, 170, arial(10, BOLD)));
    person.add(label("From", 5313, 5104, 600, 170, arial(10, BOLD)));
    person.add(label("To", 6354, 5104, 300, 170, arial(10, BOLD)));
    person.add(rule(104, 5260, 6458));
    // The band height reaches past the heading rule at 5260.
    person.h = 5344;

    // Gives a band the four columns shared by appointments, outside directorships and memberships:
    // name, number, from date and to date.
    auto lineOf = [](rr::Band& b, std::function<std::string()> name, std::function<std::string()> number,
                     std::function<std::string()> from, std::function<std::string()> to) {
      b.h = 198;
      b.add(computed(std::move(name), 313, 10, 3021, 170, arial(9)));
      b.add(computed(std::move(number), 3438, 10, 1500, 170, arial(9)));
      b.add(computed(std::move(from), 5000, 10, 800, 170, arial(9)));
      b.add(computed(std::move(to), 5833, 10, 800, 170, arial(9)));
    };
    lineOf(appointment, [] { return COM.NAME.clip(); }, [] { return COM.REGNO.clip(); },
           [] { return d06bPersonReports(DIR.DATE_APPOINTED); }, [] { return d06bPersonReports(DIR.DATE_LEFT); });
    lineOf(outside, [] { return OTH.COMPANY_NAME.clip(); }, [] { return OTH.COMPANY_NUMBER.clip(); },
           [] { return d06bPersonReports(OTH.FROM_DATE); }, [] { return d06bPersonReports(OTH.TO_DATE); });
    lineOf(membership, [] { return COM.NAME.clip(); }, [] { return COM.REGNO.clip(); },
           [] { return d06bPersonReports(MEM.DATE_ENTERED); }, [] { return d06bPersonReports(MEM.DATE_CEASED); });
    // Heading band for a section, with From and To captions and a rule 365 down.
    auto head = [](rr::Band& b, const char* text) {
      b.h = 420;
      b.add(label(text, 104, 208, 4800, 170, arial(10, BOLD)));
      b.add(label("From", 5313, 208, 600, 170, arial(10, BOLD)));
      b.add(label("To", 6354, 208, 300, 170, arial(10, BOLD)));
      b.add(rule(104, 365, 6458));
    };
    head(outsideHead, "Directorships NOT administered within the software:");
    head(secretaryHead, "Secretaryships administered within the software:");
    head(memberHead, "Memberships administered within the software:");
    closing.h = 150;
    closing.add(rule(104, 104, 6458));
  }
};

// Prints the person's appointments of one kind, whose company is not archived.
void printAppointments(DetailLayout& l, rr::Report& r, int32_t personId, bool directors) {
  // Clears the buffer so that the seek starts from PERSONID alone. If setAt fails, nothing prints;
  // otherwise the walk stops at the first record of another person.
  DIRECTORS.clear();
  DIR.PERSONID = personId;
  if (DIRECTORS.setAt(DIR.PERSONIDKEY) != 0) return;
  while (DIRECTORS.next() == 0 && DIR.PERSONID == personId) {
    // With `directors`, only "Director" roles print; otherwise every other role prints, the same
    // split addRole makes.
    if ((DIR.DIRECTORFLAG.clip() == "Director") != directors) continue;
    sharedocs::readCompany(DIR.COMPANYID);  // a missing company prints blanks
    // COM holds the company just read; appointments in archived companies are skipped.
    if (COM.ARCHIVE_FLAG == 0) r.print(l.appointment);
  }
}

}  // namespace

void REPORTPERSONDETAIL(std::string_view personIdText) {
  // The identifier arrives as text. An id of 0 is rejected by the filter below, so no person
  // prints.
  const int32_t personId = static_cast<int32_t>(rt::Decimal::fromText(personIdText).toInt64());
  // CANCELFLAG is not read: it is process-wide, and a "Y" left by any cancelled
  // window would stop this report without a word; its callers ask nothing first.
  FOOTER_TEXT = footerText(PRINT_FOOTER == 1);
  COMP_NUMBER = "Company Reg. No. " + COMP_REG_NO.clip();
  // In insert mode nothing prints: saveRecordFirst is called and GLOBALRESPONSE is set to 2 for
  // the caller.
  if (INSERTMODE == 1) {
    saveRecordFirst();
    GLOBALRESPONSE = 2;
    return;
  }
  // NO_DATA stays 1 unless printRecord runs for the person, which clears it.
  NO_DATA = 1;
  PDF_SETTEMPFILENAME("Person details");
  // The TableUse objects are scoped to the report and cover every table the bands and loops read.
  rt::TableUse persons(PERSON), officers(DIRECTORS), members(MEMBERS), companies(COMPANY), others(OTHERDIRECTORSHIPS);
  DetailLayout l;
  // Walks PERSON on the person key, starting at personId and continuing while PERSONID matches.
  KeyRangeSource source(
      PERSON, PER.BYPERSONID, "Person", [personId] { PER.PERSONID = personId; },
      [personId] { return PER.PERSONID == personId; });
  rr::View view(source);
  // Also drops id 0, which the key range alone would accept.
  view.setFilter([personId] { return personId != 0 && PER.PERSONID == personId; });
  office::OfficeFrame run(l.report, view, "Person Details", 1);
  // When no record prints, the frame shows an information message.
  run.frame.noDataMessage = true;
  run.frame.noDataIcon = rt::Icon::Information;
  fileAgainst(run, [personId] { return FiledAgainst{0, personId, 0, {}}; });
  run.frame.printRecord = [&](rr::Report& r) {
    // Rebuilt for each record because the header and the address control read these strings by
    // pointer or through the layout.
    l.fullName = joinedName(PER.TITLE.clip(), PER.FORENAMES.clip(), PER.SURNAME.clip(), PER.HONOURS.clip());
    l.address = addressLines(PER.ADDRESS1.clip(), PER.ADDRESS2.clip(), PER.ADDRESS3.clip(), PER.ADDRESSTOWN.clip(),
                             PER.ADDRESSCOUNTY.clip(), PER.ADDRESSPOSTCODE.clip(), PER.ADDRESSCOUNTRY.clip());
    l.notes = PER.NOTES.str();
    // Hides the corporate box when the indicator is 0.
    for (rr::Control& c : l.person.controls)
      if (c.name == "corporate") c.hidden = PER.CORPORATE_INDICATOR == 0;
    PDF_LONGDESCRIPTION = "Person Details - " + l.fullName + ".";
    r.print(l.person);
    NO_DATA = 0;
    // Sections print in a fixed order: directorships, outside directorships, secretaryships,
    // memberships. Each heading prints even when its section is empty.
    printAppointments(l, r, personId, true);
    r.print(l.outsideHead);
    // Same key walk as printAppointments, but outside directorships have no company to check and
    // all of them print.
    OTHERDIRECTORSHIPS.clear();
    OTH.PERSONID = personId;
    if (OTHERDIRECTORSHIPS.setAt(OTH.PERSONIDKEY) == 0)
      while (OTHERDIRECTORSHIPS.next() == 0 && OTH.PERSONID == personId) r.print(l.outside);
    r.print(l.secretaryHead);
    printAppointments(l, r, personId, false);
    r.print(l.memberHead);
    MEMBERS.clear();
    MEM.PERSONID = personId;
    // Memberships in archived companies are skipped, as with appointments.
    if (MEMBERS.setAt(MEM.PERSONIDKEY) == 0) {
      while (MEMBERS.next() == 0 && MEM.PERSONID == personId) {
        sharedocs::readCompany(MEM.COMPANYID);
        if (COM.ARCHIVE_FLAG == 0) r.print(l.membership);
      }
    }
    r.print(l.closing);
  };
  run.run();
}

void REPORTPERSON() {
  const bool duplicatesOnly = GLO::PRINTONLYDUPLICATES != 0;
  PDF_LONGDESCRIPTION = "List of All Persons.";
  PDF_SETTEMPFILENAME("List of all persons");
  rt::TableUse persons(PERSON), officers(DIRECTORS), members(MEMBERS);
  rr::Report report;
  report.paperCode = 9;
  report.font = arial(10);
  report.bodyX = 510;
  report.bodyY = 1531;
  report.bodyH = 9240;
  // Header subtitle, blank unless only possible duplicates are listed.
  std::string duplicates = duplicatesOnly ? "Possible Duplicates Only" : "", fullName;
  rr::Band& h = report.pageHeader;
  h.x = 500, h.y = 458, h.h = 1063;
  h.add(label("List of All Persons", 5844, 167, 1500, 220, arial(12, BOLD)));
  h.add(field(&duplicates, 5198, 448, 2100, 150, arial(8, 400 | 4096)));
  h.add(rule(52, 698, 7248));
  h.add(label("Dir", 5917, 771, 300, 170, arial(10)));
  h.add(label("Sec", 6302, 771, 300, 170, arial(10)));
  h.add(label("Mem", 6688, 771, 400, 170, arial(10)));
  h.add(rule(52, 1000, 7248));
  rr::Band& f = report.pageFooter;
  f.x = 510, f.y = 10813, f.h = 240;
  f.add(rule(0, 0, 7344));
  f.add(computed([] { return VERSION_FOOTER.clip(); }, 42, 31, 3000, 160, arial(8)));
  addPageNumber(f, 6300, 31, 1000, arial(8));
  std::string director, secretary, member;
  rr::Band line{rr::BandKind::Detail};
  line.h = 198;
  line.add(field(&fullName, 42, 10, 5625, 170, arial(10)));
  // The three role columns print `mark` in this font, or blank.
  const rr::FontSpec wing{"WingDings", 10, 400, 0};
  line.add(field(&director, 5813, 10, 200, 170, wing));
  line.add(field(&secretary, 6229, 10, 200, 170, wing));
  line.add(field(&member, 6646, 10, 200, 170, wing));

  office::TableSource source(PERSON, PER.NAMEKEY, "Person");
  rr::View view(source);
  // Without the option every person passes; with it, only persons flagged POSSIBLEDUPLICATE pass.
  view.setFilter([duplicatesOnly] { return !duplicatesOnly || PER.POSSIBLEDUPLICATE != 0; });
  office::OfficeFrame run(report, view, "Persons", 500);
  fileAgainst(run, [] { return FiledAgainst{}; });
  const std::string mark = "\xFC";
  run.frame.printRecord = [&](rr::Report& r) {
    fullName = composedName(PER.TITLE.clip(), PER.FORENAMES.clip(), PER.SURNAME.clip(), PER.HONOURS.clip());
    member = "";
    const int32_t id = PER.PERSONID;
    RoleTicks ticks;
    DIRECTORS.clear();
    DIR.PERSONID = id;
    // Reading stops as soon as both ticks are set, so a person with many appointments is not
    // walked to the end.
    if (DIRECTORS.setAt(DIR.PERSONIDKEY) == 0)
      while (!(ticks.director && ticks.secretary) && DIRECTORS.next() == 0 && DIR.PERSONID == id)
        addRole(ticks, DIR.DIRECTORFLAG.clip());
    director = ticks.director ? mark : "";
    secretary = ticks.secretary ? mark : "";
    MEMBERS.clear();
    MEM.PERSONID = id;
    // One membership record for the person is enough for the tick, so only the first record at the
    // key is checked.
    if (MEMBERS.setAt(MEM.PERSONIDKEY) == 0 && MEMBERS.next() == 0 && MEM.PERSONID == id) member = mark;
    r.print(line);
  };
  PERSON.stream();
  run.run();
  PERSON.flush();
}

void PRINTMERGENARRATIVE(std::string_view narrativeText) {
  // A longer account is cut to 100000 characters; a shorter one is kept whole.
  std::string narrative(narrativeText.substr(0, 100000));
  PDF_LONGDESCRIPTION = "Merge Two Person Records.";
  PDF_SETTEMPFILENAME("Merge two person records");
  rt::TableUse cert(CERT, rt::AccessMode::ReadOnlyShared);
  rr::Report report;
  report.paperCode = 9;
  report.font = arial(10);
  report.bodyX = 1000;
  report.bodyY = 1323;
  report.bodyH = 9177;
  rr::Band& h = report.pageHeader;
  h.x = 1000, h.y = 1000, h.h = 320;
  h.add(label("Merging Two Person Records", 0, 0, 4000, 220, arial(12, BOLD)));
  h.add(rule(31, 281, 6094));
  rr::Band& f = report.pageFooter;
  f.x = 1000, f.y = 10490, f.h = 240;
  f.add(rule(0, 10, 6250));
  addPageNumber(f, 5000, 40, 1250, arial(8));
  // Line by line, so that a long account runs on over the pages.
  std::string text;
  const rr::FontSpec font = arial(8);
  rr::Band line{rr::BandKind::Detail};
  // The band is one line of the 8-point font high, so each wrapped line is its own band and page
  // breaks fall between lines.
  line.h = rr::lineHeight(font);
  line.add(field(&text, 42, 0, 6125, line.h, font));
  office::TableSource source(CERT, -1, "Cert");
  rr::View view(source);
  office::OfficeFrame run(report, view, "", 1000);
  run.frame.recordsPerCycle = 1000;
  run.frame.countRecordBytes = true;
  fileAgainst(run, [] { return FiledAgainst{}; });
  run.frame.printRecord = [&](rr::Report& r) {
    for (const std::string& l : rr::wrapText(font, narrative, 6125)) {
      text = l;
      r.print(line);
    }
  };
  run.run();
}

namespace {
// Maps procedure names to entry points; the detail and merge reports take their text argument from
// p1.
ProcedureRegistration regDetail(proc::REPORTPERSONDETAIL,
                                [](const rt::ThreadParameters& p) { REPORTPERSONDETAIL(p.p1); });
ProcedureRegistration regPersons(proc::REPORTPERSON, [](const rt::ThreadParameters&) { REPORTPERSON(); });
ProcedureRegistration regMerge(proc::PRINTMERGENARRATIVE,
                               [](const rt::ThreadParameters& p) { PRINTMERGENARRATIVE(p.p1); });
}  // namespace

}  // namespace tq
