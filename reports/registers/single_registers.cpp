/*
 * Prints three single-record registers for the current company: one officer's entry with other
 * directorships, one director's interests in shares, and one member's register entry. Each entry
 * point first calls started(), which refuses a record still being added. It then opens its tables
 * and builds an rt::report layout whose computed controls read the shared table buffers at print
 * time. An office::OfficeFrame runs it over a KeyRangeSource limited to one key value. Joins and
 * printRecord callbacks load the related records before each band prints, and fileAgainst receives
 * the company, person and director or member of what was printed.
 */
#include "reports/registers/single_registers.h"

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
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/sort.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/registers/company_people.h"
#include "reports/registers/member_register_block.h"
#include "reports/registers/officer_block.h"
#include "reports/registers/person_address.h"
#include "reports/registers/reg_directors_rules.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/report_output.h"
#include "reports/registers/workstation_lock.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

namespace rr = rt::report;
using namespace office::layout;
using namespace registers;

constexpr int REGISTER_ITALIC = 4096;

std::string singleRegisterDate(int32_t d) { return rt::format(d, "@d06b"); }

// The start the three share: footer text and company number, then the
// refusal of a record still being added.
bool started() {
  FOOTER_TEXT = footerText(PRINT_FOOTER == 1);
  COMP_NUMBER = "Company Reg. No. " + COMP_REG_NO.clip();
  // Callers return at once on false, and GLOBALRESPONSE is left at 2.
  if (INSERTMODE == 1) {
    saveRecordFirst();
    GLOBALRESPONSE = 2;
    return false;
  }
  return true;
}

bool residentialAsked(const char* question) {
  // No is the default button, and only an explicit Yes returns true.
  return rt::message(question, "Residential Address", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                     rt::BUTTON_NO) == rt::BUTTON_YES;
}

void singleRegisterFooter(rr::Report& report, double x, double y, double w, double pageX) {
  // This footer is shared by the officer and interests reports: a rule across width w, version and
  // footer text, and the page number running from pageX to the right edge.
  rr::Band& f = report.pageFooter;
  f.x = x, f.y = y, f.h = 271;
  f.add(rule(0, 0, w));
  f.add(computed([] { return VERSION_FOOTER.clip(); }, 52, 83, 2400, 160, arial(8)));
  f.add(computed([] { return FOOTER_TEXT.clip(); }, 2500, 83, 2400, 160, arial(8)));
  addPageNumber(f, pageX, 83, w - pageX, arial(8));
}

// The officer's entry: page header, the officer block, other directorships, notes.
struct OfficerEntry {
  rr::Report report;
  rr::Band block{rr::BandKind::Detail}, line{rr::BandKind::Detail}, footer{rr::BandKind::Detail};
  // Copied when the entry is constructed, so the header shows the company name and number as they
  // stood then.
  std::string name = ARLONGCONAME.clip(), number = COMP_NUMBER.clip();
  std::string nature, corporate, address, residential, occupation, note, notes;
  // Taken right after the name block is added, while it is the header's last control, and later
  // handed to run.frame.longName.
  const rr::Control* longName = nullptr;

  OfficerEntry() {
    report.paperCode = 9;
    report.font = arial(10);
    report.bodyX = 1000;
    report.bodyY = 1375;
    report.bodyH = 9500;
    rr::Band& h = report.pageHeader;
    h.x = 1000, h.y = 500, h.h = 854;
    h.add(office::layout::block(&name, 83, 177, 3600, 180, arial(10, BOLD)));
    longName = &h.controls.back();
    h.add(field(&number, 83, 344, 3600, 170, arial(10)));
    h.add(label("Register of Directors & Secretaries", 3813, 167, 2850, 220, arial(12, BOLD)));
    h.add(rule(0, 521, 6667));
    singleRegisterFooter(report, 969, 10896, 6677, 5300);

    double y = 0;
    // Each row puts a caption at the left and its value at x 1969 on the current y, then moves y
    // down by step (208 unless given).
    auto row = [&](const char* caption, std::function<std::string()> value, double step = 208) {
      block.add(label(caption, 83, y, 1850, 170, arial(10)));
      block.add(computed(std::move(value), 1969, y, 4600, 170, arial(10, BOLD)));
      y += step;
    };
    row("Nature of Appointment:", [this] { return nature; });
    row("Title", [] { return PER.TITLE.clip(); });
    row("Forenames:", [] { return PER.FORENAMES.clip(); });
    // Honours are placed on the surname line before that row advances y, so both share one line at
    // different x.
    block.add(computed([] { return PER.HONOURS.clip().substr(0, 20); }, 4552, y, 2000, 170, arial(10, BOLD)));
    row("Surname/Honours:", [] { return PER.SURNAME.clip().substr(0, 160); });
    // The previous forename goes on the line below the previous surname, which is why that row
    // steps 416.
    block.add(computed([] { return PER.PREVIOUS_FORENAME.clip().substr(0, 30); }, 1969, y + 208, 4600, 170,
                       arial(10, BOLD)));
    row("Previous Surname/Forename:", [] { return PER.PREVIOUS_NAME.clip(); }, 416);
    block.add(label("Service Address:", 83, y, 1850, 170, arial(10)));
    block.add(office::layout::block(&address, 1969, y, 2115, 900, arial(10, BOLD)));
    // The service and residential addresses sit side by side, each 900 high, and y then moves 1000
    // past them.
    block.add(office::layout::block(&residential, 4427, y, 2200, 900, arial(10, BOLD | REGISTER_ITALIC)));
    y += 1000;
    row("# Business Occupation:", [this] { return occupation; });
    row("# Nationality:", [] { return PER.NATIONAILTY.clip(); });
    row("# Date of Birth:", [] { return singleRegisterDate(PER.DATE_BIRTH); });
    // The filing-date caption and date are added at the y of the next dated row, before row()
    // advances y, so they share its line.
    block.add(label("Date Notice filed at Companies House:", 3323, y, 2050, 150, arial(8, REGISTER_ITALIC)));
    block.add(label("(appointment or change)", 3323, y + 130, 2050, 150, arial(8, REGISTER_ITALIC)));
    block.add(computed([] { return singleRegisterDate(DIR.DATE_APP_FILED); }, 5406, y, 1000, 170, arial(10, BOLD)));
    row("Date Appointed:", [] { return singleRegisterDate(DIR.DATE_APPOINTED); }, 330);
    block.add(label("Date Notice filed at Companies House:", 3323, y, 2050, 150, arial(8, REGISTER_ITALIC)));
    block.add(computed([] { return singleRegisterDate(DIR.DATE_LEFT_FILED); }, 5406, y, 1000, 170, arial(10, BOLD)));
    row("Date Resigned / Retired:", [] { return singleRegisterDate(DIR.DATE_LEFT); }, 260);
    // The corporate caption is blank for a natural person, and corporateLine then blanks the two
    // signatory lines below it.
    block.add(field(&corporate, 1969, y, 4600, 150, arial(8, BOLD)));
    block.add(computed([this] { return corporateLine(PER.COMPANY_PERSON_SURNAME.clip()); }, 1969, y + 160, 4600, 150,
                       arial(8, BOLD)));
    block.add(computed([this] { return corporateLine(PER.COMPANY_PERSON_FORENAMES.clip()); }, 1969, y + 320, 4600,
                       150, arial(8, BOLD)));
    y += 500;
    block.add(label("# Not required for Company Secretaries", 83, y, 3000, 150, arial(8, REGISTER_ITALIC)));
    y += 190;
    block.add(rule(0, y, 6667));
    y += 40;
    block.add(label("Other Directorships (regardless of date):", 83, y, 4000, 170, arial(10, BOLD)));
    block.add(label("From", 4900, y, 700, 170, arial(10, BOLD)));
    block.add(label("To", 5800, y, 700, 170, arial(10, BOLD)));
    // The band ends below the Other Directorships headings, so each SORT line prints under them.
    block.h = y + 230;

    line.h = 200;
    line.add(computed([] { return SOR.S3.clip(); }, 83, 10, 150, 170, arial(9)));
    line.add(computed([] { return SOR.S1.clip().substr(0, 255); }, 250, 10, 4600, 170, arial(9)));
    line.add(computed([] { return singleRegisterDate(SOR.DATE); }, 4900, 10, 900, 170, arial(9)));
    // S2 holds the To date as decimal text, which is parsed back to a day number before
    // formatting.
    line.add(computed([] { return singleRegisterDate(static_cast<int32_t>(rt::Decimal::fromText(SOR.S2.clip()).toInt64())); },
                      5800, 10, 900, 170, arial(9)));
    footer.h = 460;
    footer.add(field(&note, 83, 20, 4000, 160, arial(8, REGISTER_ITALIC)));
    footer.add(rule(0, 220, 6667));
    footer.add(label("Notes:", 83, 260, 600, 170, arial(10)));
    footer.add(office::layout::block(&notes, 700, 260, 5950, 170, arial(10, REGISTER_ITALIC)));
  }
  // The signatory lines show only under the corporate caption.
  std::string corporateLine(std::string text) const { return corporate.empty() ? std::string() : text; }
};

// The member identifier as stored: the key is case-sensitive, the form's value need not be.
std::string storedMemberId(const std::string& typed) {
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = typed;
  // A direct key lookup comes first; an empty value or an exact hit returns the typed value
  // unchanged.
  if (typed.empty() || MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) == 0) return typed;
  const std::string wanted = rt::upper(typed);
  // Otherwise the whole member key is scanned for a case-insensitive match, and the first one
  // found gives the stored spelling; with no match, the typed value is returned.
  if (MEMBERS.set(MEM.MEMBERCOMPANYIDKEY) == 0)
    while (MEMBERS.next() == 0)
      if (rt::upper(MEM.MEMBER_COMPANYID.clip()) == wanted) return MEM.MEMBER_COMPANYID.clip();
  return typed;
}

}  // namespace

void PRINT_REG_DIR_SINGLE() {
  // A cancelled request ends here with GLOBALRESPONSE 2, before started() runs or any table is
  // opened.
  if (CANCELFLAG.clip() == "Y") {
    GLOBALRESPONSE = 2;
    return;
  }
  if (!started()) return;
  const int32_t dirId = DIRID, coid = currentCompany();
  NO_DATA = 1;
  PDF_LONGDESCRIPTION = "Register of Directors.";
  PDF_SETTEMPFILENAME("Register of directors");
  const bool residential = residentialAsked("Include details of the Residential Address in the report?");
  WorkstationLock lock;
  // When no name is set, the sort work file defaults to sort.tps in the temp folder; it is named
  // before SORT is opened below.
  if (FIL::SORT.blank()) FIL::SORT = rt::addSlash(GLO::TEMPFOLDER.clip()) + "sort.tps";
  rt::TableUse officers(DIRECTORS), persons(PERSON), companies(COMPANY), alias(ALIAS_DIRECTORS),
      others(OTHERDIRECTORSHIPS), sort(SORT);
  const int32_t today = reportToday();

  OfficerEntry l;
  // The range starts at DIRID and ends when the director id changes, so only this appointment is
  // read; the filter repeats the same test.
  KeyRangeSource source(
      DIRECTORS, DIR.DIRECTORIDKEY, "Company", [dirId] { DIR.DIRECTORID = dirId; },
      [dirId] { return DIR.DIRECTORID == dirId; });
  rr::View view(source);
  // A missing person or company clears its buffer, so the entry prints blanks instead of another
  // record's values.
  view.addJoin([] {
    PERSON.clear();
    PER.PERSONID = DIR.PERSONID;
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    COMPANY.clear();
    COM.COMPANYID = DIR.COMPANYID;
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
  });
  view.setFilter([dirId] { return DIR.DIRECTORID == dirId; });
  office::OfficeFrame run(l.report, view, "Other Directorships", 2, coid);
  run.frame.noDataMessage = true;
  run.frame.noDataIcon = rt::Icon::Information;
  run.frame.longName = l.longName;
  // against starts with the company only; printRecord fills in the person and director after each
  // entry, and fileAgainst reads it through the lambda by reference.
  FiledAgainst against{coid, 0, 0, {}};
  fileAgainst(run, [&against] { return against; });
  run.frame.printRecord = [&](rr::Report& r) {
    const bool director = isDirectorRole(DIR.DIRECTORFLAG.clip());
    l.nature = natureOfAppointment(DIR.DIRECTORFLAG.clip(), DIR.S_1 == 1);
    l.corporate = PER.CORPORATE_INDICATOR == 1 ? "\"Person\" is a Company - Authorised signatory:" : "";
    l.address = officerServiceAddress();
    l.residential = residentialAddressText(residential);
    l.occupation = ACTUALOCCUPATION();
    std::pair<int, bool> found{0, false};
    // Other directorships are collected into SORT only for directors not excluded from them;
    // otherwise SORT is emptied, so no rows from an earlier collection stay in the work file.
    if (director && PER.EXCLUDEFROMOTHERDIRS == 0) {
      found = collectOtherDirectorships(today, true);
    } else if (SORT.set() == 0) {
      while (SORT.next() == 0) SORT.deleteRecord();
    }
    l.note = noteText(otherDirsNote(director, false, found.first, found.second));
    l.notes = DIR.NOTES.str();
    r.print(l.block);
    // Lines print only when something was collected, in SORT's S1_A_KEY order.
    if (found.first > 0 && SORT.set(SOR.S1_A_KEY) == 0)
      while (SORT.next() == 0) r.print(l.line);
    r.print(l.footer);
    NO_DATA = 0;
    against.person = PER.PERSONID;
    against.director = DIR.DIRECTORID;
  };
  run.run();
}

void PRINT_SINGLE_DIR_INT() {
  if (!started()) return;
  const int32_t dirId = DIRID, coid = currentCompany();
  NO_DATA = 1;
  PDF_LONGDESCRIPTION = "Director Interests in Shares.";
  PDF_SETTEMPFILENAME("Director intersts in shares");
  rt::TableUse officers(DIRECTORS), persons(PERSON), interests(DIRINTEREST), members(MEMBERS), companies(COMPANY);

  // The officer's own names head the schedule, whoever the interests are held through.
  DIRECTORS.clear();
  DIR.DIRECTORID = dirId;
  if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) DIRECTORS.clear();
  PERSON.clear();
  PER.PERSONID = DIR.PERSONID;
  if (DIR.PERSONID == 0 || PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
  // printRecord reloads PERSON for each member holding an interest, so the officer's names and
  // notes are copied here first, cut to 10, 35 and 35 characters.
  std::string title = PER.TITLE.clip().substr(0, 10), forenames = PER.FORENAMES.clip().substr(0, 35),
              surname = PER.SURNAME.clip().substr(0, 35), dirNotes = DIR.DIRINTNOTES.str();
  // Kept for filing, because PER and DIR are not reliable once printRecord has reloaded them.
  const int32_t officerPerson = PER.PERSONID, appointment = DIR.DIRECTORID;

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(10);
  report.bodyX = 500;
  report.bodyY = 510;
  report.bodyH = 10344;
  singleRegisterFooter(report, 479, 10938, 7417, 6200);
  std::string companyName, number = COMP_NUMBER.clip(), interest;
  rr::Band head{rr::BandKind::Detail}, row{rr::BandKind::Detail}, close{rr::BandKind::Detail};
  head.add(office::layout::block(&companyName, 52, 177, 4900, 180, arial(10, BOLD)));
  head.add(field(&number, 52, 354, 4000, 170, arial(10)));
  head.add(label("Details of Director Interests", 5146, 167, 2200, 220, arial(12, BOLD)));
  head.add(label("in Shares of the company", 5750, 354, 1600, 170, arial(10)));
  const std::pair<const char*, std::string*> names[] = {{"Title:", &title}, {"Forename(s):", &forenames},
                                                         {"Surname:", &surname}};
  double y = 781;
  for (const auto& [caption, value] : names) {
    head.add(label(caption, 52, y, 1000, 170, arial(10)));
    head.add(field(value, 1094, y, 4000, 170, arial(10, BOLD)));
    y += 208;
  }
  head.add(label("Member Folio & Name /", 52, 1469, 3000, 170, arial(10, BOLD)));
  head.add(label("Nature of interest", 52, 1646, 3000, 170, arial(10, BOLD | REGISTER_ITALIC)));
  head.add(label("Interest from", 4490, 1646, 1200, 170, arial(10, BOLD)));
  head.add(label("Interest to", 5760, 1646, 1200, 170, arial(10, BOLD)));
  head.add(rule(0, 1906, 7365));
  head.h = 1950;
  row.h = 450;
  row.add(field(&interest, 52, 10, 4344, 170, arial(10)));
  row.add(computed([] { return singleRegisterDate(DIRINT.FROMDATE); }, 4542, 10, 1000, 170, arial(10)));
  row.add(computed([] { return singleRegisterDate(DIRINT.TODATE); }, 5719, 10, 1000, 170, arial(10)));
  row.add(computed([] { return DIRINT.NARRATIVE.clip(); }, 52, 208, 4344, 170, arial(10, REGISTER_ITALIC)));
  row.add(rule(0, 420, 7365));
  close.h = 500;
  close.add(label("Notes:", 52, 40, 1000, 170, arial(10, BOLD)));
  close.add(office::layout::block(&dirNotes, 52, 230, 7300, 170, arial(10)));
  close.add(rule(0, 460, 7365));

  KeyRangeSource source(
      DIRINTEREST, DIRINT.DIRECTORIDKEY, "Company", [dirId] { DIRINT.DIRECTORID = dirId; },
      [dirId] { return DIRINT.DIRECTORID == dirId; });
  rr::View view(source);
  // A DIRID of 0 prints nothing.
  view.setFilter([dirId] { return dirId != 0 && DIRINT.DIRECTORID == dirId; });
  office::OfficeFrame run(report, view, "Directors Interest in Shares", 1, coid);
  run.frame.noDataMessage = true;
  run.frame.noDataIcon = rt::Icon::Information;
  // Filed against values fixed now, unlike the other two reports, which follow the printed record.
  fileAgainst(run, [=] { return FiledAgainst{coid, officerPerson, appointment, {}}; });
  bool headed = false;
  run.frame.printRecord = [&](rr::Report& r) {
    MEMBERS.clear();
    // Each interest names a member, whose company and person are loaded to build the "folio:
    // forenames surname" line, with blanks where a lookup fails.
    MEM.MEMBER_COMPANYID = DIRINT.MEMBER_COMPANYID.clip();
    if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
    COMPANY.clear();
    COM.COMPANYID = MEM.COMPANYID;
    if (MEM.COMPANYID == 0 || COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    if (MEM.PERSONID == 0 || PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    interest = MEM.MEMBERID.clip() + ": " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
    // The head prints once, with the first interest, because its company name comes from that
    // member's company; with no interests, no head prints.
    if (!headed) {
      // A non-blank correspondence address is shown in place of the company name, and ARLONGCONAME
      // is overwritten with the same text.
      companyName = !rt::clip(COM.CORRESPADDRESS.str()).empty() ? COM.CORRESPADDRESS.str() : COM.NAME.clip();
      ARLONGCONAME = companyName;
      r.print(head);
      headed = true;
    }
    r.print(row);
    NO_DATA = 0;
  };
  // The notes band closes the schedule after the last interest.
  run.frame.afterLast = [&](rr::Report& r) { r.print(close); };
  run.run();
}

void PRINT_SINGLE_REG_MEMB() {
  if (!started()) return;
  std::string member = MEMCOID.clip();
  const int32_t coid = currentCompany();
  PDF_LONGDESCRIPTION = "Register of Members.";
  PDF_SETTEMPFILENAME("Register of members");
  const bool residential = residentialAsked("Include details of Residential Addresses in the report?");
  rt::TableUse members(MEMBERS), company(COMPANY), person(PERSON), types(SHARETYPES), movements(MOVEMENTS);

  // The member key is case-sensitive, so the typed id is replaced by its stored spelling before
  // the range is positioned.
  member = storedMemberId(member);
  MemberRegister l(true);
  KeyRangeSource source(
      MEMBERS, MEM.MEMBERCOMPANYIDKEY, "Members", [member] { MEM.MEMBER_COMPANYID = member; },
      [member] { return rt::upper(MEM.MEMBER_COMPANYID.clip()) == rt::upper(member); });
  rr::View view(source);
  view.addJoin([] {
    COMPANY.clear();
    COM.COMPANYID = MEM.COMPANYID;
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
  });
  view.setFilter([member] { return !member.empty() && rt::upper(MEM.MEMBER_COMPANYID.clip()) == rt::upper(member); });
  office::OfficeFrame run(l.report(), view, "Register of Members", 0, coid);
  run.frame.longName = l.longName();
  FiledAgainst against{coid, 0, 0, {}};
  fileAgainst(run, [&against] { return against; });
  run.frame.printRecord = [&](rr::Report& r) {
    // MemberRegister prints the entry; the person and member of the printed record are then kept
    // for filing.
    l.print(r, residential);
    against.person = PER.PERSONID;
    against.member = MEM.MEMBER_COMPANYID.clip();
  };
  run.run();
}

namespace {
// Registered under the proc:: names so each report can be started by procedure name; none of them
// reads the thread parameters.
ProcedureRegistration regDirSingle(proc::PRINT_REG_DIR_SINGLE, [](const rt::ThreadParameters&) { PRINT_REG_DIR_SINGLE(); });
ProcedureRegistration regDirInt(proc::PRINT_SINGLE_DIR_INT, [](const rt::ThreadParameters&) { PRINT_SINGLE_DIR_INT(); });
ProcedureRegistration regMemSingle(proc::PRINT_SINGLE_REG_MEMB,
                                   [](const rt::ThreadParameters&) { PRINT_SINGLE_REG_MEMB(); });
}  // namespace

}  // namespace tq
