/*
 * Prints one overprint sheet per member or per director or secretary of the current company.
 * runSheets first runs the matching margins window and stops if it declines. It then builds a
 * report with a single detail band holding the address block, the letter text and, for members,
 * the folio. OfficeFrame steps through the company's people view, and for each record the
 * printRecord callback fills the strings the band's fields point at from the current PER and MEM
 * records before printing the band. Both entry points share runSheets; the flag picks the window,
 * the titles, the address position and the folio.
 */
#include "reports/registers/address_sheets.h"

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/registers/company_people.h"
#include "reports/registers/label_sheet.h"
#include "reports/registers/margin_windows.h"
#include "reports/registers/person_lines.h"
#include "reports/registers/report_output.h"

namespace tq {

namespace {

namespace rr = rt::report;
using namespace office::layout;
using namespace registers;

void runSheets(bool members) {
  // When the margins window returns false, GLOBALRESPONSE is set to 2 and nothing is printed.
  if (!(members ? MEMBER_ADDRESSSHEETS_MARGINS() : DIRECTOR_ADDRESSSHEETS_MARGINS())) {
    GLOBALRESPONSE = 2;
    return;
  }
  // The margins and letter text are read once here, so later changes to the globals do not affect
  // this run.
  const double left = LEFT_MARGIN.value().toDouble(), top = TOP_MARGIN.value().toDouble();
  // The folio prints only on member sheets, and only when PRINT_FOLIO is exactly 1.
  const bool folio = members && PRINT_FOLIO == 1;
  std::string letter = LETTERTXT.clip();
  PDF_LONGDESCRIPTION = members ? "Overprint Members Address Details."
                                : "Overprint Directors and Secretaries Address Details.";
  PDF_SETTEMPFILENAME(members ? "Overprint members address details"
                              : "Overprint directors and secretaries address details");
  rt::TableUse officers(DIRECTORS), memberTable(MEMBERS), persons(PERSON), companies(COMPANY);
  const int32_t coid = currentCompany();

  // The sheet's band lies at (0.300, 0.600) in; its parts relative to it.
  rr::Report report;
  report.paperCode = 9;
  report.font = arial(10);
  report.bodyX = LabelSheet::kLeft;
  report.bodyY = LabelSheet::kTop;
  report.bodyH = 10000;
  std::string address, mid;
  rr::Band sheet{rr::BandKind::Detail};
  sheet.h = 10000;
  sheet.pageAfter = true;
  // Member and director sheets place the address block slightly differently: x 781 with width
  // 3260, against x 792 with width 3250.
  const double ax = members ? 781 : 792, aw = members ? 3260 : 3250;
  if (members) sheet.add(field(&mid, 781, 1010, 700, 100, arial(6)));
  sheet.add(fittedText(&address, ax, 1448, aw, 1104, arial(10)));
  sheet.add(fittedText(&letter, 781, 3229, 6510, 6677, arial(10)));

  // people must outlive run, which reads its view while run.run() works.
  CompanyPeopleView people(members, coid);
  office::OfficeFrame run(report, people.view(), members ? "Members' Address Sheets" : "Directors' Address Sheets",
                          2, coid);
  fileAgainst(run, [=] { return FiledAgainst{coid, 0, 0, {}}; });
  bool placed = false;
  // The band's fields read address, mid and letter through pointers, so these strings must be set
  // before r.print(sheet).
  run.frame.printRecord = [&](rr::Report& r) {
    // The margin adjustment becomes the origin once, at the first record, and stays in force for
    // the rest of the run.
    if (!placed) {
      r.setOrigin(adjustment(left), adjustment(top));
      placed = true;
    }
    std::string joint = members ? jointHolderLine(MEM.USER_1.str(), MEM.USER_2.str(), MEM.USER_3.str()) : "";
    address = addressBlock(initialNameLine(PER.TITLE.clip(), PER.FORENAMES.str(), PER.SURNAME.clip()), joint,
                           addressLines(PER.ADDRESS1.clip(), PER.ADDRESS2.clip(), PER.ADDRESS3.clip(),
                                        PER.ADDRESSTOWN.clip(), PER.ADDRESSCOUNTY.clip(),
                                        PER.ADDRESSPOSTCODE.clip(), PER.ADDRESSCOUNTRY.clip()));
    // Only the first 10 characters of the member id are used; when the folio is off, mid is
    // cleared so nothing prints there.
    mid = folio ? MEM.MEMBERID.clip().substr(0, 10) : std::string();
    r.print(sheet);
  };
  run.run();
}

}  // namespace

void PRINT_MEMBER_ADDRESSSHEETS() { runSheets(true); }
void PRINT_DIRECTOR_ADDRESS_SHEETS() { runSheets(false); }

namespace {
// Each entry point is registered under its proc name and ignores the thread parameters.
ProcedureRegistration regMemSheets(proc::PRINT_MEMBER_ADDRESSSHEETS,
                                   [](const rt::ThreadParameters&) { PRINT_MEMBER_ADDRESSSHEETS(); });
ProcedureRegistration regDirSheets(proc::PRINT_DIRECTOR_ADDRESS_SHEETS,
                                   [](const rt::ThreadParameters&) { PRINT_DIRECTOR_ADDRESS_SHEETS(); });
}  // namespace

}  // namespace tq
