/*
 * Builds and prints the landscape action list of companies. printActionReport fills REPORTSORT
 * through EXTRACTCOMPANYSORT, picks the columns from the action filter and the sort, and
 * configures an ActionLayout whose controls are bound to its own string members. For each sorted
 * row, the view's filter loads the company into COM. printRecord then fills the members through
 * columnOf and prints the one-line or two-line detail band. ACTIONREPORT asks the user's
 * questions, clamps the sort number and calls printActionReport.
 */
#include "reports/office/action_report.h"

#include <array>
#include <string>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/events/reportsort.h"
#include "functions/filing_actions/CHECKCONSENTRY.h"
#include "functions/messages/INFOMESSAGE.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/office/action_report_rules.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/office/office_rules.h"
#include "reports/office/question.h"
#include "reports/office/report_sort.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace office {

namespace {

using namespace layout;
namespace rr = rt::report;

constexpr double kActionReportWidth = 10893;        // A4 landscape less two margins of 0.4 inch
constexpr double kSlotX = 5160;         // slot 1
// 5733 / 7 is exactly 819, so the seventh slot ends at the right edge.
constexpr double kSlotW = 819;          // (kActionReportWidth - kSlotX) / 7
constexpr double kSecondLineX = 2060;   // under the middle of the company name

// Image files are joined to GLO:PROGPATH when it is set; otherwise the bare file name is used.
std::string picture(const char* file) {
  return GLO::PROGPATH.blank() ? std::string(file) : rt::joinPath(GLO::PROGPATH.clip(), file);
}

// The band controls take the addresses of the string members, so printRecord fills the members
// first and then prints a band.
struct ActionLayout {
  rr::Report report;
  rr::Band one{rr::BandKind::Detail}, two{rr::BandKind::Detail}, comment{rr::BandKind::Detail},
      spacer{rr::BandKind::Detail};
  // Page values.
  std::string title = "Action List", managerPresenter, description, sortDescription, reverseDescription, entries,
              footerText, versionFooter;
  // Slots 0 to 6 form the first detail line and slots 7 to 16 the second. Slot s holds the column
  // shown[s].
  std::array<std::string, 17> headings, values;
  std::string inlineComment, ownLineComment, bankLetter;
  bool todo = false, authority = false, dormant = false;
  int dataCheck = 0;  // 0 tick, 2 cross, 3 exclamation

  // With secondRow, a second heading row goes under the first and the header is 1320 high instead
  // of 1100. The value passed to a4Landscape grows to match: 1660 against 1440.
  explicit ActionLayout(bool secondRow) {
    double headerH = secondRow ? 1320 : 1100;
    a4Landscape(report, 300 + headerH + 40);
    rr::Band& h = report.pageHeader;
    h.h = headerH;
    h.add(field(&title, kActionReportWidth - 3000, 0, 3000, 220, arial(12, BOLD), rr::Align::Right));
    h.add(field(&managerPresenter, 0, 0, 7000, 180, arial(9, BOLD)));
    h.add(block(&description, 0, 200, 7000, 560, arial(8)));
    h.add(field(&sortDescription, kActionReportWidth - 3000, 280, 3000, 170, arial(8), rr::Align::Right));
    h.add(field(&reverseDescription, kActionReportWidth - 3000, 450, 3000, 170, arial(8), rr::Align::Right));
    h.add(field(&entries, kActionReportWidth - 3000, 620, 3000, 170, arial(8), rr::Align::Right));
    headingRow(h, 860, 0, secondRow);
    if (secondRow) headingRow(h, 1080, 1, true);

    one.h = 200;
    addStatus(one);
    addFirstLine(one);
    // The two-line band is 420 high, with a grey strip behind its first 200. Its second line holds
    // values 7 to 16 from x 2060 in steps of 819, the last ending at 2060 + 9 × 819 + 779 = 10210.
    two.h = 420;
    two.add(rr::Control{.kind = rr::ControlKind::Box, .x = 0, .y = 0, .w = kActionReportWidth, .h = 200, .lineWidth = 0,
                        .fill = 0xE0E0E0});
    addStatus(two);
    addFirstLine(two);
    for (int i = 0; i < 10; ++i)
      two.add(field(&values[7 + i], kSecondLineX + i * kSlotW, 215, kSlotW - 40, 180, arial(8), rr::Align::Left));
    // On the one-line band, the inline comment starts at the fourth slot, 5160 + 3 × 819 = 7617,
    // and is 3276 wide, reaching the right edge.
    one.add(block(&inlineComment, kSlotX + 3 * kSlotW, 0, kActionReportWidth - kSlotX - 3 * kSlotW, 180, arial(7, rr::FONT_ITALIC)));
    comment.h = 180;
    comment.add(block(&ownLineComment, kSecondLineX, 0, kActionReportWidth - kSecondLineX, 170, arial(7, rr::FONT_ITALIC)));
    spacer.h = 80;

    rr::Band& f = report.pageFooter;
    f.h = 500;
    f.add(label("Key:", 0, 0, 400, 160, arial(7, BOLD)));
    struct Key {
      const char* file;
      const char* text;
    } keys[] = {{"rpt_todo.bmp", "\"To Do\""},       {"rpt_csq.bmp", "Consentry o/s"},
                {"rpt_tick.bmp", "CH Data OK"},       {"rpt_cross.bmp", "CH Data Differences"},
                {"rpt_excl.bmp", "CH Data not found"}, {"rpt_zzz.bmp", "Dormant"}};
    double x = 450;
    // Six keys in steps of 1500 from 450 put the bank-letter key at 450 + 6 × 1500 = 9450.
    for (const Key& k : keys) {
      f.add(rr::Control{.kind = rr::ControlKind::Image, .x = x, .y = 0, .w = 140, .h = 140, .text = picture(k.file)});
      f.add(label(k.text, x + 170, 0, 1300, 160, arial(7)));
      x += 1500;
    }
    f.add(label("BL  Bank Letter Required", x, 0, 1500, 160, arial(7, BOLD)));
    f.add(rule(0, 220, kActionReportWidth));
    f.add(field(&footerText, 0, 280, 3000, 160, arial(7)));
    f.add(field(&versionFooter, 4000, 280, 3000, 160, arial(7), rr::Align::Centre));
    addPageNumber(f, kActionReportWidth - 1000, 280, 1000, arial(7));
  }

  void headingRow(rr::Band& h, double y, int row, bool grey) {
    (void)grey;
    h.add(rr::Control{.kind = rr::ControlKind::Box, .x = 0, .y = y, .w = kActionReportWidth, .h = 200, .lineWidth = 5,
                      .fill = 0xC0C0C0});
    if (row == 0) {
      h.add(label("Company Name", 760, y + 20, 2600, 170, arial(8, BOLD)));
      h.add(label("Reg No.", 3400, y + 20, 800, 170, arial(8, BOLD)));
      h.add(label("Client Ref.", 4230, y + 20, 900, 170, arial(8, BOLD)));
      for (int i = 0; i < 7; ++i) {
        h.add(rr::Control{.kind = rr::ControlKind::Line, .x = kSlotX + i * kSlotW - 20, .y = y, .w = 0, .h = 200, .lineWidth = 5});
        h.add(field(&headings[i], kSlotX + i * kSlotW, y + 20, kSlotW - 40, 170, arial(8, BOLD)));
      }
    } else {
      for (int i = 0; i < 10; ++i) {
        h.add(rr::Control{.kind = rr::ControlKind::Line, .x = kSecondLineX + i * kSlotW - 20, .y = y, .w = 0, .h = 200, .lineWidth = 5});
        h.add(field(&headings[7 + i], kSecondLineX + i * kSlotW, y + 20, kSlotW - 40, 170, arial(8, BOLD)));
      }
    }
  }

  // The three data-check pictures share x 300. showStatus leaves at most one of them visible, so
  // they do not overlap.
  void addStatus(rr::Band& b) {
    auto image = [&](const char* name, const char* file, double x) {
      b.add(rr::Control{.name = name, .kind = rr::ControlKind::Image, .x = x, .y = 20, .w = 140, .h = 140,
                        .text = picture(file)});
    };
    image("todo", "rpt_todo.bmp", 0);
    image("csq", "rpt_csq.bmp", 150);
    image("tick", "rpt_tick.bmp", 300);
    image("cross", "rpt_cross.bmp", 300);
    image("excl", "rpt_excl.bmp", 300);
    image("zzz", "rpt_zzz.bmp", 450);
    b.add(field(&bankLetter, 600, 10, 150, 170, arial(8, BOLD)));
  }

  // Shows the status pictures of the company just set, on both detail layouts.
  void showStatus() {
    // dataCheck 0 leaves only the tick, 2 only the cross and 3 only the exclamation. The other
    // pictures follow their own flags.
    for (rr::Band* b : {&one, &two}) {
      b->control("todo")->hidden = !todo;
      b->control("csq")->hidden = !authority;
      b->control("tick")->hidden = dataCheck != 0;
      b->control("cross")->hidden = dataCheck != 2;
      b->control("excl")->hidden = dataCheck != 3;
      b->control("zzz")->hidden = !dormant;
    }
  }

  std::string name, regNo, clientRef;
  void addFirstLine(rr::Band& b) {
    b.add(field(&name, 760, 10, 2600, 170, arial(8)));
    b.add(field(&regNo, 3400, 10, 800, 170, arial(8)));
    b.add(field(&clientRef, 4230, 10, 900, 170, arial(8)));
    for (int i = 0; i < 7; ++i) b.add(field(&values[i], kSlotX + i * kSlotW, 10, kSlotW - 40, 170, arial(8)));
  }
};

// The user's names for the ten custom dates, taken from the MINWIZ buffer. They are blank when no
// MINWIZ record could be read.
std::array<std::string, 10> userDateLabels() {
  return {MINWIZ.DCOMAB1.clip(), MINWIZ.DCOMAB2.clip(), MINWIZ.DCOMAB3.clip(), MINWIZ.DCOMAB4.clip(),
          MINWIZ.DCOMAB5.clip(), MINWIZ.DCOMAB6.clip(), MINWIZ.DCOMAB7.clip(), MINWIZ.DCOMAB8.clip(),
          MINWIZ.DCOMAB9.clip(), MINWIZ.DCOMAB10.clip()};
}

// The value and comment of a candidate column for the company in the buffer.
void columnOf(int c, const std::array<std::string, 10>& labels, std::string& value, std::string& comment) {
  // A note becomes its prefix plus the clipped text, or an empty string when the note is blank.
  auto note = [](const char* prefix, const rt::Text<50>& t) { return t.blank() ? std::string() : prefix + t.clip(); };
  const int32_t dates[] = {COM.DATE1, COM.DATE2, COM.DATE3, COM.DATE4, COM.DATE5,
                           COM.DATE6, COM.DATE7, COM.DATE8, COM.DATE9, COM.DATE10};
  const rt::Text<50>* notes[] = {&COM.DCOM1, &COM.DCOM2, &COM.DCOM3, &COM.DCOM4, &COM.DCOM5,
                                 &COM.DCOM6, &COM.DCOM7, &COM.DCOM8, &COM.DCOM9, &COM.DCOM10};
  comment.clear();
  switch (c) {
    case 0: value = dmyOrDashes(COM.DATE_LAST_ACS); comment = note("Last A/c note: ", COM.DCOM_YE); break;
    case 1: value = dmyOrDashes(COM.N1); comment = note("Next A/c note: ", COM.DCOMP_NEXTAC); break;
    case 2: value = dmyOrDashes(COM.DATE_LAST_AR); comment = note("Last A/R note: ", COM.DCOM_LAR); break;
    case 3: value = dmyOrDashes(COM.NEXTARDUEDATE); comment = note("Next A/R note: ", COM.DCOM_NEXTAR); break;
    // The year end is the day, left out when 0, then a space and the month text. For example, day
    // 31 gives "31 " followed by the month.
    case 4: value = (COM.YEAR_END_DAY ? std::to_string(COM.YEAR_END_DAY) : std::string()) + " " + COM.YEAR_END_MONTH.clip(); break;
    case 5: value = COM.T3.clip(); break;
    case 6: value = COM.GROUPNAME.clip(); break;
    // Columns 7 to 16 are the ten user dates at index c - 7. For example, column 9 uses DATE3,
    // DCOM3 and labels[2], and its comment is prefixed with that label.
    default: {
      int i = c - 7;
      value = dmyOrDashes(dates[i]);
      if (!notes[i]->blank()) comment = rt::clip(labels[i]) + " note: " + notes[i]->clip();
    }
  }
}

}  // namespace

void printActionReport(int sortNumber, bool reverse, bool showEverything, bool includeComments) {
  // The work table lives in memory while open: held open from the extract to the end of the report.
  rt::TableUse useSort(REPORTSORT);
  EXTRACTCOMPANYSORT(std::to_string(sortNumber));
  FOOTER_TEXT = printedOn(PRINT_FOOTER == 1, rt::today());
  NO_DATA = 1;
  PDF_LONGDESCRIPTION = "Action Report:\r\n" + GLO::ACTIONFILTERDESCRIPTION_MANAGERPRESENTER.clip() + "\r\n" +
                        GLO::ACTIONFILTERDESCRIPTION.clip();
  PDF_SETTEMPFILENAME("Action Report");

  rt::TableUse useCompany(COMPANY), useLog(EF_LOG_HEADER), useMinwiz(MINWIZ);
  MINWIZ.clear();
  // If the first MINWIZ record cannot be read, the buffer is cleared again so the date labels come
  // out blank.
  if (MINWIZ.set(-1) != 0 || MINWIZ.next() != 0) MINWIZ.clear();
  const auto labels = userDateLabels();
  const ActionFilter filter = currentActionFilter();
  // An ALL filter shows every column, whatever the caller passed.
  if (filter.andOr == "ALL") showEverything = true;
  const std::string sortDescription = actionSortDescription(sortNumber, labels);
  const std::vector<int> shown = shownActionColumns(filter, showEverything, sortDescription, labels);
  // The entry count comes from the extract, floored at 0. It is printed in the header and also
  // passed to the frame.
  const long rows = std::max(0, REPORTSORT.records());

  // The header is sized from the same column count that later picks the detail band, so the
  // headings and the values line up slot for slot.
  ActionLayout layout(twoLineDetail(shown.size()));
  layout.managerPresenter = GLO::ACTIONFILTERDESCRIPTION_MANAGERPRESENTER.clip();
  layout.description = GLO::ACTIONFILTERDESCRIPTION.clip();
  layout.sortDescription = sortDescription;
  layout.reverseDescription = reverse ? "In Reverse Order" : "";
  layout.entries = std::to_string(rows) + " entries";
  layout.footerText = FOOTER_TEXT.clip();
  layout.versionFooter = VERSION_FOOTER.clip();
  for (size_t s = 0; s < shown.size(); ++s) layout.headings[s] = actionColumnHeading(shown[s], labels);

  office::TableSource source(REPORTSORT, REPORTSORT_RECORD::BYSORTORDER, "ReportSort");
  source.backwards = reverse;
  source.readsOf = &COMPANY;
  rr::View view(source);
  // The run writes no data file: the companies and their logs of 25 rows
  // are read in one read of the files.
  view.holdReadsAcross(25);
  // A row whose company has gone since the extract is left out.
  view.setFilter([] {
    COMPANY.clear();
    COM.COMPANYID = RSRT.ID;
    return COMPANY.get(COM.COMPANYIDKEY) == 0;
  });
  OfficeFrame run(layout.report, view, "Action Report", rows, 0, 1);
  run.frame.printRecord = [&](rr::Report& report) {
    std::string comments, comment;
    for (size_t s = 0; s < shown.size(); ++s) {
      columnOf(shown[s], labels, layout.values[s], comment);
      // Comments from the shown columns are joined with CRLF, in column order.
      if (!comment.empty()) comments += (comments.empty() ? "" : "\r\n") + comment;
    }
    // Both comment fields are cleared for each record, so a company with no comments never shows
    // the previous company's text.
    layout.inlineComment.clear();
    layout.ownLineComment.clear();
    // Comments go on their own band when the column count calls for it, and inline on the detail
    // row otherwise. With includeComments off, both fields stay empty.
    if (includeComments) (commentsOnOwnLine(shown.size()) ? layout.ownLineComment : layout.inlineComment) = comments;
    layout.name = COM.NAME.clip();
    layout.regNo = COM.REGNO.clip();
    layout.clientRef = COM.CLIENTREF.clip();
    layout.todo = COM.TODO == 1;
    layout.authority = CHECKCONSENTRY(COM.COMPANYID, 1) == 1;
    // Any flag other than 2 or 3 counts as 0, which shows the tick.
    layout.dataCheck = COM.CHDATAFLAG == 2 || COM.CHDATAFLAG == 3 ? COM.CHDATAFLAG : 0;
    layout.dormant = COM.DORMANT_FLAG == 1;
    layout.bankLetter = COM.BANK_LETTERFLAG != 0 ? "BL" : "";
    layout.showStatus();
    report.print(twoLineDetail(shown.size()) ? layout.two : layout.one);
    // The comment band is printed only when it has text.
    if (commentsOnOwnLine(shown.size()) && includeComments && !comments.empty()) report.print(layout.comment);
    // With eight or more columns, each company is followed by an 80-high spacer.
    if (shown.size() >= 8) report.print(layout.spacer);
    NO_DATA = 0;
  };
  run.run();
  // NO_DATA is still 1 only when no row passed the filter.
  if (NO_DATA == 1) noReportInformation();
}

}  // namespace office

void ACTIONREPORT(std::string_view sortNumber, std::string_view direction) {
  int number = std::atoi(std::string(sortNumber).c_str());
  // Text that is not a number gives 0 from atoi and, like any value outside 1 to 20, falls back to
  // 20, the company-name order.
  if (number < 1 || number > 20) number = 20;
  bool showEverything = false;
  // With an ALL filter the question is skipped, since printActionReport shows every column in that
  // case anyway.
  if (GLO::ACTIONFILTER_ANDOR.clip() != "ALL")
    showEverything = office::askAllOrSelected(
        "Do you want to show All columns, or just those selected in the Action Filter?", "Action Report");
  // The answer counts as yes only on the Yes button, and No is the default button.
  bool comments = rt::message("Do you want to include the Date Comments for each company?||NB: Date Comments are user "
                              "comments that may have been entered|in the \"Dates & Contacts\" window for a company.",
                              "Action Report", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                              rt::BUTTON_NO) == rt::BUTTON_YES;
  INFOMESSAGE("The Action Report will be printed in the same order as you have specified on the Company List "
              "window.\r\n\r\nNB: You can change the order of the Company List by clicking on the column headings.",
              "Action Report Sort Order", "~ICON:I");
  office::printActionReport(number, direction == "1", showEverything, comments);
}

// The thread's first two parameters are the sort number and the direction.
static ProcedureRegistration registerActionReport("ACTIONREPORT",
                                                  [](const rt::ThreadParameters& p) { ACTIONREPORT(p.p1, p.p2); });

}  // namespace tq
