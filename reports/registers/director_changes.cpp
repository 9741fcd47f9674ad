/*
 * Prints section 3 of the combined register: the current company's officers in office during
 * FROM_DATE to TO_DATE, or all of them when FLAG is 1. A key-range view over DIRECTORS joins
 * COMPANY and PERSON. For each officer, printRecord reads the DIRINTEREST rows of that appointment
 * and, for each one, the linked member and that member's person. It then prints an officer header,
 * one detail band per interest and a closing rule. NO_DATA starts at 1 and is cleared once any
 * officer prints.
 */
#include "reports/registers/director_changes.h"

#include <vector>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/person.h"
#include "reports/office/layout_parts.h"
#include "reports/registers/certificate_log.h"
#include "reports/registers/reg_directors_rules.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/register_parts.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace registers {

// Both dates use the "@d06" picture and are clipped; FROM_DATE and TO_DATE are passed as they
// stand, and `all` overrides them.
std::string holdingOfficePeriod(int32_t from, int32_t to, bool all) {
  if (all) return "Holding Office regardless of dates of appointment/resignation";
  return "Holding Office at any time during the period: " + rt::clip(rt::format(from, "@d06")) + " to " +
         rt::clip(rt::format(to, "@d06"));
}

std::string interestDetails(std::string_view folio, std::string_view title, std::string_view forenames,
                            std::string_view surname, int32_t from, int32_t to) {
  // The initial is the first non-blank character of the clipped forenames. Blank forenames give an
  // empty initial, so two spaces separate title and surname, as in "M12: Mr  Smith (…)".
  std::string first = rt::clip(forenames);
  size_t start = first.find_first_not_of(' ');
  std::string initial = start == std::string::npos ? std::string() : first.substr(start, 1);
  // Unlike holdingOfficePeriod, the "@d06b" dates here are not clipped.
  return rt::clip(folio) + ": " + rt::clip(title) + " " + initial + " " + rt::clip(surname) + " (" +
         rt::format(from, "@d06b") + " > " + rt::format(to, "@d06b") + ")";
}

}  // namespace registers

void PRINT_DIRECTOR_CHANGES() {
  namespace rr = rt::report;
  using namespace office::layout;
  using namespace registers;
  // NO_DATA and SNO are set before REGISTER_PRINT_3 is tested, so a section that is switched off
  // still leaves NO_DATA at 1 and the section prefix assigned.
  if (!startPart("Print_director_changes.pdf")) return partSwitchedOff();
  // A cancel sets GLOBALRESPONSE and returns without calling partSwitchedOff.
  if (CANCELFLAG.clip() == "Y") {
    GLOBALRESPONSE = ReportFrame::CANCELLED;
    return;
  }
  if (PRINT_FOOTER == 1) FOOTER_TEXT = "Printed on " + rt::format(reportToday(), "@d06");
  std::string period = holdingOfficePeriod(FROM_DATE, TO_DATE, FLAG == 1);
  NO_DATA = 1;
  SNO = sectionPrefix(3, PRINT_PAGENUMBERS == 1);
  if (REGISTER_PRINT_3 != 1) return partSwitchedOff();
  rt::TableUse officers(DIRECTORS), companies(COMPANY), persons(PERSON), interests(DIRINTEREST), members(MEMBERS);
  const int32_t coid = static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64());

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(8);
  report.bodyX = 510;
  report.bodyY = 2208;
  report.bodyH = 8708;
  std::string name = ARLONGCONAME.clip(), number = COMP_NUMBER.clip(), prefix = SNO.clip();
  std::string dirName, interestsCaption;
  rr::Band& h = report.pageHeader;
  h.x = 490, h.y = 490, h.h = 1698;
  h.add(office::layout::block(&name, 52, 177, 4000, 170, arial(10, BOLD)));
  h.add(field(&number, 52, 354, 3958, 160, arial(8, BOLD)));
  h.add(label("List of Directors / Company Secretaries", 4208, 167, 3100, 220, arial(12, BOLD)));
  h.add(field(&period, 2333, 354, 4969, 180, arial(10), rr::Align::Right));
  h.add(rule(52, 542, 7250));
  h.add(label("Appointed / Left in Period", 5406, 1125, 1900, 170, arial(8, BOLD | 8192)));
  h.add(label("Date", 5458, 1300, 600, 160, arial(8, BOLD)));
  h.add(label("Appointed", 5458, 1458, 800, 160, arial(8, BOLD)));
  h.add(label("Date", 6417, 1300, 600, 160, arial(8, BOLD)));
  h.add(label("Left", 6417, 1458, 600, 160, arial(8, BOLD)));
  h.add(label("Name", 73, 1458, 600, 160, arial(8, BOLD)));
  // longName points at the company-name block, the first control added to the header, and is
  // handed to the frame below.
  const rr::Control* longName = &h.controls.front();
  report.pageFooter.x = 500, report.pageFooter.y = 10938;
  sectionFooter(report.pageFooter, 7333, &prefix);

  rr::Band officer{rr::BandKind::GroupHeader}, detail{rr::BandKind::Detail}, closing{rr::BandKind::GroupFooter};
  officer.h = 360;
  officer.add(field(&dirName, 52, 21, 5313, 160, arial(8, BOLD)));
  officer.add(computed([] { return rt::format(DIR.DATE_APPOINTED, "@d06b"); }, 5417, 21, 900, 160, arial(8)));
  officer.add(computed([] { return rt::format(DIR.DATE_LEFT, "@d06b"); }, 6385, 21, 900, 160, arial(8)));
  officer.add(field(&interestsCaption, 52, 188, 2000, 160, arial(8, 4096 | 8192)));
  struct Interest {
    std::string details, narrative;
  };
  Interest current;
  detail.h = 380;
  detail.add(field(&current.details, 52, 31, 7000, 160, arial(8)));
  detail.add(office::layout::block(&current.narrative, 10, 198, 6188, 160, arial(8, 4096)));
  closing.h = 60;
  closing.add(rule(0, 20, 7313));

  // The source is positioned by setting DIR.COMPANYID and continues while rows keep that company
  // id.
  KeyRangeSource source(
      DIRECTORS, DIR.COMPANYIDKEY, "Members", [coid] { DIR.COMPANYID = coid; },
      [coid] { return DIR.COMPANYID == coid; });
  rr::View view(source);
  // Records are cleared before each get and again when the get fails, so a missing company or
  // person prints blank instead of carrying over the previous officer's values.
  view.addJoin([] {
    COMPANY.clear();
    COM.COMPANYID = DIR.COMPANYID;
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
    PERSON.clear();
    PER.PERSONID = DIR.PERSONID;
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
  });
  // REGISTER_PRINT_3 is tested again for every row, and FLAG == 1 is passed to officerInPeriod as
  // its all-dates switch.
  view.setFilter([coid] {
    return DIR.COMPANYID == coid && REGISTER_PRINT_3 == 1 &&
           officerInPeriod(DIR.DATE_APPOINTED, DIR.DATE_LEFT, FROM_DATE, TO_DATE, FLAG == 1);
  });
  PartRun run(report, view, "List Directors and Secretaries", 2, 25);
  run.frame.longName = longName;
  run.frame.printRecord = [&](rr::Report& r) {
    dirName = holderName(PER.TITLE.clip(), PER.FORENAMES.clip(), PER.SURNAME.clip());
    // Any role that isDirectorRole rejects is labelled as company secretary.
    if (!isDirectorRole(DIR.DIRECTORFLAG.clip())) dirName += " (Company Secretary)";
    const std::string type = COM.TYPECOMPANY.clip();
    // Company types containing "Guarantee" or "without" count as having no shares. The caption is
    // then blank and each detail band prints an empty Interest, although the interest rows are
    // still read.
    const bool noShares = type.find("Guarantee") != std::string::npos || type.find("without") != std::string::npos;
    interestsCaption = noShares ? "" : "Interests in Shares:";
    // The appointment's interest periods, oldest first; one blank row without any.
    std::vector<Interest> rows;
    const int32_t appointment = DIR.DIRECTORID;
    DIRINTEREST.clear();
    DIRINT.DIRECTORID = appointment;
    // setAt positions at the appointment's id, and the loop ends at the first row of another
    // appointment. Each row starts as "None" with its narrative, and the details are replaced only
    // when the linked member is found with a non-blank folio.
    if (DIRINTEREST.setAt(DIRINT.DIRECTORIDKEY) == 0) {
      while (DIRINTEREST.next() == 0 && DIRINT.DIRECTORID == appointment) {
        Interest row{"None", DIRINT.NARRATIVE.clip()};
        MEMBERS.clear();
        MEM.MEMBER_COMPANYID = DIRINT.MEMBER_COMPANYID.clip();
        if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
        if (!MEM.MEMBERID.blank()) {
          std::string title, forenames, surname;
          const int32_t person = MEM.PERSONID;
          // The member's person, read without losing the officer's.
          PERSON_RECORD officerPerson = PER;
          PERSON.clear();
          PER.PERSONID = person;
          // If the member's person is missing, title, forenames and surname stay empty, and the
          // line shows only the folio, the blank initial gap and the dates.
          if (PERSON.get(PER.BYPERSONID) == 0) {
            title = PER.TITLE.clip();
            forenames = PER.FORENAMES.clip();
            surname = PER.SURNAME.clip();
          }
          PER = officerPerson;
          row.details = interestDetails(MEM.MEMBERID.clip(), title, forenames, surname, DIRINT.FROMDATE, DIRINT.TODATE);
        }
        rows.push_back(row);
      }
    }
    if (rows.empty()) rows.push_back({"None", ""});
    r.print(officer);
    for (const Interest& row : rows) {
      // The detail band's fields point at current's strings, so each row is copied into current
      // before its band prints.
      current = noShares ? Interest{} : row;
      r.print(detail);
    }
    r.print(closing);
    // Clearing NO_DATA tells the frame this section printed at least one officer.
    NO_DATA = 0;
  };
  // The run is bracketed by stream and flush on DIRECTORS, the table the view walks.
  DIRECTORS.stream();
  run.run();
  DIRECTORS.flush();
}

namespace {
// Registers the procedure under its name so it can be started by name; the thread parameters are
// ignored.
ProcedureRegistration regChanges("PRINT_DIRECTOR_CHANGES",
                                 [](const rt::ThreadParameters&) { PRINT_DIRECTOR_CHANGES(); });
}  // namespace

}  // namespace tq
