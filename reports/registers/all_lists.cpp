/*
 * Prints the open-appointment and current-membership lists across the selected companies.
 * runRegisterList serves both; the members flag picks the table, the key, the band geometry, the
 * columns and the filter. For each record a join reads the person, company and presenter, and the
 * filter keeps only current records of companies the selection shows. printRecord prints a bold
 * name heading whenever the composed name changes, followed by one line per record.
 */
#include "reports/registers/all_lists.h"

#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/registers/company_people.h"
#include "reports/registers/company_selection.h"
#include "reports/registers/person_lines.h"
#include "reports/registers/report_output.h"
#include "runtime/core/picture.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

namespace rr = rt::report;
using namespace office::layout;
using namespace registers;

std::string d06bAllLists(int32_t d) { return rt::format(d, "@d06b"); }

// Each lookup clears its record when it fails, so a missing row leaves blank fields rather than
// stale ones. The presenter comes from the company just read, so the company must be read first.
void joinPersonCompany(int32_t person, int32_t company) {
  PERSON.clear();
  PER.PERSONID = person;
  if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
  COMPANY.clear();
  COM.COMPANYID = company;
  if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  if (PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
}

void runRegisterList(bool members) {
  CompanySelection selection;
  PDF_LONGDESCRIPTION =
      selection.longDescription(members ? "All Members:" : "All Directors and Secretaries:");
  PDF_SETTEMPFILENAME(members ? "All members" : "All directors and secretaries");
  rt::TableUse officers(DIRECTORS), memberTable(MEMBERS), persons(PERSON), companies(COMPANY),
      presenters(PRESENTERS);

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(10);
  report.bodyX = 510;
  // The two geometries differ but end the body at the same place: 1448 + 9323 and 1479 + 9292 both
  // give 10771, just above the footer at 10813.
  report.bodyY = members ? 1448 : 1479;
  report.bodyH = members ? 9323 : 9292;
  std::string managerPresenter = selection.managerPresenter(), description = selection.description(), fullName;
  rr::Band& h = report.pageHeader;
  h.x = 500, h.y = 458, h.h = members ? 948 : 979;
  h.add(field(&managerPresenter, 73, members ? 42 : 10, members ? 4219 : 4385, 160, arial(8, BOLD)));
  h.add(fittedText(&description, members ? 73 : 63, 188, members ? 4219 : 4385, 448, arial(8)));
  h.add(label(members ? "List of All Members" : "List of All Directors and Secretaries", members ? 5781 : 4500,
              members ? 21 : 52, 2900, 220, arial(12, BOLD)));
  h.add(rule(52, members ? 667 : 677, 7248));
  h.add(label(members ? "Joined" : "Appointed", members ? 5979 : 5948, 750, 700, 150, arial(8)));
  h.add(label("Left", 6740, 750, 500, 150, arial(8)));
  rr::Band& f = report.pageFooter;
  f.x = 510, f.y = 10813, f.h = 240;
  f.add(rule(0, 0, 7344));
  f.add(computed([] { return VERSION_FOOTER.clip(); }, 42, 31, 3000, 160, arial(8)));
  addPageNumber(f, 6300, 31, 1000, arial(8));

  rr::Band heading{rr::BandKind::Detail}, line{rr::BandKind::Detail};
  heading.h = members ? 219 : 250;
  // Member headings are narrower (4510 against 5625) and sit higher in a shorter band (219 against
  // 250).
  heading.add(field(&fullName, 42, members ? 21 : 52, members ? 4510 : 5625, 170, arial(10, BOLD | 8192)));
  line.h = 170;
  // Member lines show the company, joined and left dates. Director lines add the role between the
  // company and the dates, so the company column is narrower.
  if (members) {
    line.add(computed([] { return COM.NAME.clip(); }, 42, 0, 5615, 150, arial(8)));
    line.add(computed([] { return d06bAllLists(MEM.DATE_ENTERED); }, 5833, 0, 680, 150, arial(8)));
    line.add(computed([] { return d06bAllLists(MEM.DATE_CEASED); }, 6521, 0, 680, 150, arial(8)));
  } else {
    line.add(computed([] { return COM.NAME.clip(); }, 42, 0, 4344, 150, arial(8)));
    line.add(computed([] { return DIR.DIRECTORFLAG.clip(); }, 4500, 0, 1208, 150, arial(8, 400 | 4096)));
    line.add(computed([] { return d06bAllLists(DIR.DATE_APPOINTED); }, 5833, 0, 680, 150, arial(8)));
    line.add(computed([] { return d06bAllLists(DIR.DATE_LEFT); }, 6521, 0, 680, 150, arial(8)));
  }

  // The casts give both branches of each conditional one type, rt::Table& and int, as the
  // conditional operator requires.
  office::TableSource source(members ? static_cast<rt::Table&>(MEMBERS) : static_cast<rt::Table&>(DIRECTORS),
                             members ? static_cast<int>(MEM.NAMEKEY) : static_cast<int>(DIR.NAMEKEY), "Presenters");
  rr::View view(source);
  // members is captured by value, so the join reads the member or director fields on every record.
  view.addJoin([members] {
    if (members)
      joinPersonCompany(MEM.PERSONID, MEM.COMPANYID);
    else
      joinPersonCompany(DIR.PERSONID, DIR.COMPANYID);
  });
  // selection is captured by reference; it stays alive until the function returns, after
  // run.run().
  view.setFilter([&selection, members] {
    if (members) return MEM.DATE_CEASED == 0 && selection.shows(MEM.COMPANYID);
    return DIR.DATE_LEFT == 0 && selection.shows(DIR.COMPANYID);
  });
  office::OfficeFrame run(report, view, members ? "Members" : "Directors", 500);
  fileAgainst(run, [=] { return FiledAgainst{0, 0, 0, {}}; });
  bool first = true;
  // The same heading rule as the age report applies: a heading prints on the first record and on
  // each change of composed name.
  run.frame.printRecord = [&](rr::Report& r) {
    std::string name = composedName(PER.TITLE.clip(), PER.FORENAMES.clip(), PER.SURNAME.clip(), PER.HONOURS.clip());
    if (first || name != fullName) {
      fullName = name;
      r.print(heading);
      first = false;
    }
    r.print(line);
  };
  // primary is the same table the source reads, so the stream and flush calls bracket that table's
  // run.
  rt::Table& primary = members ? static_cast<rt::Table&>(MEMBERS) : static_cast<rt::Table&>(DIRECTORS);
  primary.stream();
  run.run();
  primary.flush();
}

}  // namespace

void PRINTALLDIRECTORS() { runRegisterList(false); }
void PRINTALLMEMBERS() { runRegisterList(true); }

namespace {
ProcedureRegistration regAllDirectors(proc::PRINTALLDIRECTORS, [](const rt::ThreadParameters&) { PRINTALLDIRECTORS(); });
ProcedureRegistration regAllMembers(proc::PRINTALLMEMBERS, [](const rt::ThreadParameters&) { PRINTALLMEMBERS(); });
}  // namespace

}  // namespace tq
