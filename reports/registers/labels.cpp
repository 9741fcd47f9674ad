/*
 * Prints the current company's officer and member address labels and the members' details list.
 * runLabels asks for the margin adjustments, then drives a CompanyPeopleView through an
 * OfficeFrame. Each record's text goes into LabelLayout, which buffers three labels and prints
 * them as one Detail row, blanking unused cells at the end. The adjustments move the grid once, at
 * the first record. PRINT_MEMBER_ADDRESSES uses the same member view but prints one fixed-height
 * block per member, hiding the joint-holder box when the member has none.
 */
#include "reports/registers/labels.h"

#include <array>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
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
#include "runtime/core/picture.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

namespace rr = rt::report;
using namespace office::layout;
using namespace registers;

struct LabelText {
  std::string address, folio;
};

// A row of three labels: the sheet's body is the grid, so the seventh row
// starts a new sheet.
struct LabelLayout {
  rr::Report report;
  rr::Band row{rr::BandKind::Detail};
  std::array<LabelText, LabelSheet::kColumns> cells;
  // The number of cells of the current row already set, from 0 to kColumns - 1 between calls.
  int filled = 0;

  explicit LabelLayout(bool members) {
    report.paperCode = 9;
    report.font = arial(10);
    report.bodyX = LabelSheet::kLeft;
    report.bodyY = LabelSheet::kTop;
    // The body is 6 × 1833 + 1 = 10999 high, room for exactly six rows.
    report.bodyH = LabelSheet::kRows * LabelSheet::kDown + 1;
    row.h = LabelSheet::kDown;
    for (int c = 0; c < LabelSheet::kColumns; ++c) {
      // Each column's controls sit at that column's offset across; members' labels leave room
      // below the address for the folio in small type.
      const double x = c * LabelSheet::kAcross;
      if (members) {
        row.add(fittedText(&cells[c].address, x + 313, 208, 2083, 1354, arial(10)));
        row.add(field(&cells[c].folio, x + 1844, 1385, 700, 100, arial(6)));
      } else {
        row.add(fittedText(&cells[c].address, x + 281, 250, 2094, 1104, arial(10)));
      }
    }
  }

  // Takes the label into the next cell; a row prints as soon as all three cells are filled, and
  // filling then starts again at the first cell.
  void add(rr::Report& r, LabelText text) {
    cells[filled++] = std::move(text);
    if (filled == LabelSheet::kColumns) flush(r);
  }
  void flush(rr::Report& r) {
    if (filled == 0) return;
    // Without this, a final partial row would print the previous row's text in its empty cells.
    for (int c = filled; c < LabelSheet::kColumns; ++c) cells[c] = {};
    r.print(row);
    filled = 0;
  }
};

std::string personAddress() {
  return addressLines(PER.ADDRESS1.clip(), PER.ADDRESS2.clip(), PER.ADDRESS3.clip(), PER.ADDRESSTOWN.clip(),
                      PER.ADDRESSCOUNTY.clip(), PER.ADDRESSPOSTCODE.clip(), PER.ADDRESSCOUNTRY.clip());
}

void runLabels(bool members) {
  // Declining the margin window sets GLOBALRESPONSE to 2 and prints nothing.
  if (!(members ? LABEL_MARGINS() : LABEL_MARGINS_DIR())) {
    GLOBALRESPONSE = 2;
    return;
  }
  // The adjustments of this run, whatever another window sets meanwhile.
  const double left = LEFT_MARGIN.value().toDouble(), top = TOP_MARGIN.value().toDouble();
  const bool folio = PRINT_FOLIO == 1;
  PDF_LONGDESCRIPTION = members ? "Members Address Labels." : "Directors and Secretaries Address Labels.";
  PDF_SETTEMPFILENAME(members ? "Members address labels" : "Directors and secretaries address labels");
  rt::TableUse officers(DIRECTORS), memberTable(MEMBERS), persons(PERSON), companies(COMPANY);
  const int32_t coid = currentCompany();

  LabelLayout l(members);
  CompanyPeopleView people(members, coid);
  office::OfficeFrame run(l.report, people.view(), members ? "Members' Labels" : "Directors' Labels", 2, coid);
  fileAgainst(run, [=] { return FiledAgainst{coid, 0, 0, {}}; });
  bool placed = false;
  run.frame.printRecord = [&](rr::Report& r) {
    // The origin moves once, by the adjustments in thousandths of an inch; an adjustment of 0.25
    // inches gives round(25) × 10 = 250.
    if (!placed) {
      r.setOrigin(adjustment(left), adjustment(top));
      placed = true;
    }
    LabelText t;
    if (members) {
      t.address = addressBlock(
          memberLabelNameLine(PER.TITLE.clip(), PER.FORENAMES.str(), PER.SURNAME.clip(), PER.HONOURS.clip()),
          jointHolderLine(MEM.USER_1.str(), MEM.USER_2.str(), MEM.USER_3.str()), personAddress());
      // The folio is the first ten characters of the member id, or empty when PRINT_FOLIO was not
      // 1.
      t.folio = folio ? MEM.MEMBERID.clip().substr(0, 10) : std::string();
    } else {
      // Officers' labels have no joint-holder line, so an empty second line is passed.
      t.address = addressBlock(initialNameLine(PER.TITLE.clip(), PER.FORENAMES.str(), PER.SURNAME.clip()), "",
                               personAddress());
    }
    l.add(r, std::move(t));
  };
  // Prints the last, partly filled row; flush does nothing when the number of labels was a
  // multiple of three.
  run.frame.afterLast = [&](rr::Report& r) { l.flush(r); };
  run.run();
}

}  // namespace

void PRINT_DIRECTORS_LABELS() { runLabels(false); }
void PRINT_MEMBERS_LABELS() { runLabels(true); }

void PRINT_MEMBER_ADDRESSES() {
  FOOTER_TEXT = footerText(PRINT_FOOTER == 1);
  // NO_DATA stays 1 until a member is printed.
  NO_DATA = 1;
  PDF_LONGDESCRIPTION = "Members Details.";
  PDF_SETTEMPFILENAME("Members details");
  rt::TableUse memberTable(MEMBERS), persons(PERSON), companies(COMPANY);
  const int32_t coid = currentCompany();

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(10);
  report.bodyX = 1021;
  report.bodyY = 1656;
  // The body of 8813 holds four member blocks of 2073 (8292 in all), leaving too little for a
  // fifth.
  report.bodyH = 8813;
  std::string name = ARLONGCONAME.clip(), regNo = COMP_REG_NO.clip();
  rr::Band& h = report.pageHeader;
  h.x = 1021, h.y = 490, h.h = 1104;
  h.add(field(&name, 31, 104, 5115, 200, arial(10, BOLD)));
  h.add(label("Members' Details", 5010, 104, 1700, 200, arial(10, BOLD)));
  h.add(label("Company Reg. No.", 31, 344, 1050, 160, arial(8, BOLD)));
  h.add(field(&regNo, 1104, 344, 2000, 160, arial(8, BOLD)));
  h.add(rule(31, 531, 6677));
  h.add(label("Folio", 31, 896, 700, 180, arial(10, BOLD)));
  h.add(label("Surname/Forenames/Title", 865, 896, 2600, 180, arial(10, BOLD)));
  h.add(label("Address", 3667, 896, 2000, 180, arial(10, BOLD)));
  rr::Band& f = report.pageFooter;
  f.x = 1021, f.y = 10479, f.h = 229;
  f.add(rule(10, 31, 6677));
  f.add(computed([] { return VERSION_FOOTER.clip(); }, 10, 52, 2417, 160, arial(8)));
  f.add(computed([] { return FOOTER_TEXT.clip(); }, 2458, 52, 2406, 160, arial(8)));
  addPageNumber(f, 5896, 52, 781, arial(8));

  rr::Band member{rr::BandKind::Detail};
  member.h = 2073;
  // Adds a member field read from the record buffers when the band prints.
  auto at = [&member](std::function<std::string()> value, double x, double y, double w = 2700,
                      rr::FontSpec font = arial(10)) { member.add(computed(std::move(value), x, y, w, 170, font)); };
  // A date of 0 prints as blank rather than formatted.
  auto d6b = [](int32_t d) { return d ? rt::format(int64_t(d), "@d6") : std::string(); };
  at([] { return MEM.MEMBERID.clip().substr(0, 10); }, 21, 10, 800);
  at([] { return PER.SURNAME.clip(); }, 854, 10);
  at([] { return PER.FORENAMES.clip(); }, 854, 177);
  at([] { return PER.TITLE.clip(); }, 854, 344);
  member.add(label("Date Entered as Member:", 854, 573, 1750, 170, arial(10)));
  at([d6b] { return d6b(MEM.DATE_ENTERED); }, 2646, 573, 1000);
  member.add(label("Date Ceased to be Member:", 854, 740, 1750, 170, arial(10)));
  at([d6b] { return d6b(MEM.DATE_CEASED); }, 2646, 740, 1000);
  at([] { return PER.ADDRESS1.clip(); }, 3656, 10);
  at([] { return PER.ADDRESS2.clip(); }, 3656, 177);
  at([] { return PER.ADDRESS3.clip(); }, 3656, 344);
  at([] { return PER.ADDRESSTOWN.clip(); }, 3656, 510);
  at([] { return PER.ADDRESSCOUNTY.clip(); }, 3656, 667);
  at([] { return PER.ADDRESSPOSTCODE.clip(); }, 3656, 823);
  std::string notes;
  member.add(fittedText(&notes, 3833, 1146, 2354, 900, arial(8, 400 | 4096)));
  // Joint-holder controls are tagged so that printRecord can hide or show them together.
  auto joint = [&member](rr::Control c) {
    c.name = "joint";
    member.add(std::move(c));
  };
  joint(rr::Control{.kind = rr::ControlKind::Box, .x = 854, .y = 1146, .w = 2939, .h = 865});
  joint(label("Second Named Shareholder (for joint holdings)", 917, 1170, 2800, 170, arial(8)));
  joint(computed([] { return MEM.USER_1.clip(); }, 917, 1365, 2800, 170, arial(10)));
  joint(computed([] { return MEM.USER_2.clip(); }, 917, 1563, 2800, 170, arial(10)));
  joint(computed([] { return MEM.USER_3.clip(); }, 927, 1760, 2800, 170, arial(10)));

  CompanyPeopleView people(true, coid);
  office::OfficeFrame run(report, people.view(), "Members' Addresses", 2, coid);
  fileAgainst(run, [=] { return FiledAgainst{coid, 0, 0, {}}; });
  run.frame.noDataMessage = true;
  run.frame.noDataIcon = rt::Icon::Information;
  run.frame.printRecord = [&](rr::Report& r) {
    // The shared band's joint controls show only when a joint holder line is filled. This is set
    // before every print because the flag would otherwise carry over from the previous member.
    const bool shown = !MEM.USER_1.clip().empty() || !MEM.USER_2.clip().empty() || !MEM.USER_3.clip().empty();
    for (rr::Control& c : member.controls)
      if (c.name == "joint") c.hidden = !shown;
    // notes is bound by pointer, so it must be set before the band prints.
    notes = MEM.NOTES.str();
    r.print(member);
    NO_DATA = 0;
  };
  run.run();
}

namespace {
// Each print procedure is registered under its name and ignores the thread parameters it is given.
ProcedureRegistration regDirLabels(proc::PRINT_DIRECTORS_LABELS,
                                   [](const rt::ThreadParameters&) { PRINT_DIRECTORS_LABELS(); });
ProcedureRegistration regMemLabels(proc::PRINT_MEMBERS_LABELS,
                                   [](const rt::ThreadParameters&) { PRINT_MEMBERS_LABELS(); });
ProcedureRegistration regAddresses(proc::PRINT_MEMBER_ADDRESSES,
                                   [](const rt::ThreadParameters&) { PRINT_MEMBER_ADDRESSES(); });
}  // namespace

}  // namespace tq
