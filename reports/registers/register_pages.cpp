/*
 * Prints the record-less pages of the combined register: the cover, the contents with a ticked or
 * empty box per section, the dividers of sections 1 to 11, and the two forms of the section 12
 * divider. Each function starts its part with startPart and ends with partSwitchedOff when its
 * switch is off. Otherwise it builds a PageLayout and prints one detail band through
 * runRecordless. The section 12 divider reads MINUTES to list each minute's date and subject, and
 * sets NO_MINUTES_FLAG to 1 when it lists any. The no-entries page prints only while that flag is
 * 0, so the order of the two calls decides which divider appears.
 */
#include "reports/registers/register_pages.h"

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/minutes.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/register_parts.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/report/fonts.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace registers {

namespace rr = rt::report;
using namespace office::layout;

std::string coverPeriod(int32_t from, int32_t to) {
  return "For the Period " + rt::format(from, "@d06") + " to " + rt::format(to, "@d06");
}

// The list is built once. Index i holds section i + 1, matching the sectionSwitch numbers that the
// contents page reads for its boxes.
const std::vector<std::string>& contentsEntries() {
  static const std::vector<std::string> entries{" 1. Company Details",
                                                " 2. Share Types",
                                                " 3. List of Directors and Secretaries",
                                                " 4. Register of Directors and Secretaries",
                                                " 5. Directors Interests in Shares",
                                                " 6. Allotments and Transfers",
                                                " 7. Shareholders / Holdings",
                                                " 8. Register of Members",
                                                " 9. Dividends Paid",
                                                "10. Register of Mortgages and Charges",
                                                "11. Register of Debentures",
                                                "12. Minutes"};
  return entries;
}

std::vector<std::string> dividerTitle(int section) {
  // Any number other than 1 to 11 falls to the minutes title. A two-entry result is printed as a
  // main line and a second line.
  switch (section) {
    case 1: return {"COMPANY DETAILS"};
    case 2: return {"SHARE TYPES"};
    case 3: return {"LIST OF", "DIRECTORS & SECRETARIES"};
    case 4: return {"REGISTER OF", "DIRECTORS & SECRETARIES"};
    case 5: return {"DIRECTORS INTERESTS IN SHARES"};
    case 6: return {"ALLOTMENTS & TRANSFERS ETC."};
    case 7: return {"LIST OF MEMBERS", "INCLUDING SHAREHOLDINGS"};
    case 8: return {"REGISTER OF MEMBERS"};
    case 9: return {"DIVIDENDS"};
    case 10: return {"REGISTER OF", "MORTGAGES & CHARGES"};
    case 11: return {"REGISTER OF", "DEBENTURES"};
    default: return {"MINUTES & RESOLUTIONS"};
  }
}

namespace {

// A4 portrait with the printing area half an inch in from the paper's edges;
// header and body measured from there, the footer at 10.8 in.
struct PageLayout {
  rr::Report report;
  rr::Band detail{rr::BandKind::Detail};
  // Name and number are copied when the layout is built. The header controls hold pointers to
  // these members, so the layout must live until its report has printed.
  std::string name = ARLONGCONAME.clip(), number = COMP_NUMBER.clip();

  // `coverStyle`: the cover's and contents' positions of name and number.
  PageLayout(bool coverStyle, double ruleY) {
    report.paperCode = 9;
    report.font = arial(10);
    report.bodyX = 500;
    report.bodyY = 500;
    report.bodyH = 10250;
    rr::Band& h = report.pageHeader;
    h.x = 500;
    h.y = 500;
    // The header band ends 20 below its rule.
    h.h = ruleY + 20;
    // The cover and contents place name and number differently from the dividers.
    if (coverStyle) {
      h.add(block(&name, 177, 219, 7000, 250, arial(10, BOLD), rr::Align::Centre));
      h.add(field(&number, 177, 531, 7000, 200, arial(10, BOLD), rr::Align::Centre));
    } else {
      h.add(block(&name, 73, 115, 7156, 271, arial(10, BOLD), rr::Align::Centre));
      h.add(field(&number, 167, 438, 6969, 200, arial(10, BOLD), rr::Align::Centre));
    }
    h.add(rule(0, ruleY, 7302));
    rr::Band& f = report.pageFooter;
    f.x = 500;
    // The footer starts 10800 down: the version text on its first line, the footer text below it.
    f.y = 10800;
    f.h = 350;
    f.add(computed([] { return VERSION_FOOTER.clip(); }, 10, 10, 3406, 160, arial(8)));
    f.add(computed([] { return FOOTER_TEXT.clip(); }, 10, 167, 3156, 160, arial(8)));
  }
};

void addDividerTitle(rr::Band& detail, int section, double y) {
  std::vector<std::string> lines = dividerTitle(section);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Only section 7's second line is small: 14 pt, 300 high, 459 below the first. Other second
    // lines stay 28 pt and sit 480 below. With y 3958, section 4's lines sit at 3958 and 4438.
    bool small = section == 7 && i == 1;
    double lineY = i == 0 ? y : (section == 7 ? y + 459 : y + 480);
    detail.add(label(lines[i], 125, lineY, 7177, small ? 300 : 625, arial(small ? 14 : 28, BOLD), rr::Align::Centre));
  }
}

}  // namespace

}  // namespace registers

using namespace registers;
namespace rr = rt::report;
using namespace office::layout;

void PRINT_REGISTER_COVER() {
  if (!startPart("Print_register_cover.pdf")) return partSwitchedOff();
  // On the cover the footer text becomes the print date alone, replacing what startPart set; when
  // PRINT_FOOTER is not 1 it is left as startPart set it.
  if (PRINT_FOOTER == 1) FOOTER_TEXT = "Printed on " + rt::format(reportToday(), "@d06");
  std::string period = coverPeriod(FROM_DATE, TO_DATE);
  // FLAG and M_FLAG choose the notes printed under the period; each is blank otherwise.
  std::string directors = FLAG == 1 ? "Including all Directors (regardless of dates)" : "";
  std::string members = M_FLAG == 1 ? "Including all Members (regardless of dates)" : "";
  // The cover switch is tested only after the footer and texts are set, so these globals change
  // even when the cover is off.
  if (PRINT_COVERPAGE != 1) return partSwitchedOff();
  PageLayout page(true, 1417);
  page.detail.h = 3400;
  page.detail.add(label("COMBINED REGISTER", 177, 1896, 7000, 625, arial(28, BOLD), rr::Align::Centre));
  page.detail.add(field(&period, 177, 2458, 7000, 330, arial(14, BOLD), rr::Align::Centre));
  page.detail.add(field(&directors, 2521, 2969, 3573, 200, arial(10)));
  page.detail.add(field(&members, 2510, 3177, 3573, 200, arial(10)));
  // The switch is tested again per CERT record as the page's print condition.
  runRecordless(page.report, page.detail, [] { return PRINT_COVERPAGE == 1; });
}

void PRINT_REGISTER_CONTENTS() {
  if (!startPart("Print_register_contents.pdf")) return partSwitchedOff();
  if (PRINT_CONTENTS != 1) return partSwitchedOff();
  PageLayout page(true, 813);
  page.detail.h = 7300;
  page.detail.add(label("CONTENTS", 0, 1813, 7177, 625, arial(28, BOLD), rr::Align::Centre));
  page.detail.add(label("Included", 958, 3135, 600, 120, arial(7)));
  // Twelve rows are spread evenly from 3281 to 6990: step is 3709 / 11 ≈ 337.2, so row 12 sits at
  // 3281 + 11 × step = 6990.
  const double step = (6990.0 - 3281.0) / 11.0;
  for (int i = 0; i < 12; ++i) {
    // The box is ticked when the row's section switch is 1 and empty otherwise.
    std::string mark(1, static_cast<char>(sectionSwitch(i + 1) == 1 ? rr::MARK_TICKED_BOX : rr::MARK_EMPTY_BOX));
    // One symbol-font character: the mark's code as its own byte.
    page.detail.add(label(mark, 1000, 3281 + i * step, 281, 198, rr::FontSpec{"Wingdings", 16, 400, 0}));
    page.detail.add(label(contentsEntries()[i], 1417, 3302 + i * step, 5500, 250, arial(12, BOLD)));
  }
  runRecordless(page.report, page.detail, [] { return PRINT_CONTENTS == 1; });
}

void PRINT_REGISTER_DIVIDER(int section) {
  static const char* const files[] = {"Print_register_divider_1.pdf",  "Print_register_divider_2.pdf",
                                      "Print_register_divider_3.pdf",  "Print_register_divider_4.pdf",
                                      "Print_register_divider_5.pdf",  "Print_register_divider_6.pdf",
                                      "Print_register_divider_7.pdf",  "Print_register_divider_8.pdf",
                                      "Print_register_divider_9.pdf",  "Print_register_divider_10.pdf",
                                      "Print_register_divider_11.pdf"};
  // Numbers outside 1 to 11 return at once without touching PDF_FILENAME or GLOBALRESPONSE;
  // section 12 has its own functions.
  if (section < 1 || section > 11) return;
  if (!startPart(files[section - 1])) return partSwitchedOff();
  // A divider prints only when dividers are on and its own section is switched on.
  if (PRINT_DIVIDERS != 1 || sectionSwitch(section) != 1) return partSwitchedOff();
  PageLayout page(false, 813);
  page.detail.h = 5200;
  addDividerTitle(page.detail, section, 3958);
  runRecordless(page.report, page.detail,
                [section] { return sectionSwitch(section) == 1 && PRINT_DIVIDERS == 1; });
}

namespace {

// The section 12 dividers: a true page header 2.72 in high that repeats, the
// title under the rule, the list from 3.21 in down.
struct MinutesDivider : registers::PageLayout {
  MinutesDivider() : PageLayout(false, 813) {
    // This header starts 490 in, against the layout's 500, and is 2720 high, so its title repeats
    // on each page.
    report.pageHeader.y = 490;
    report.pageHeader.x = 490;
    report.pageHeader.h = 2720;
    report.pageHeader.add(
        label("MINUTES & RESOLUTIONS", 125, 1469, 7177, 625, arial(28, BOLD), rr::Align::Centre));
    report.bodyY = 3210;
    // bodyH is 7540, so the body ends at 10750, just above the footer's 10800.
    report.bodyH = 10750 - 3210;
    // Every footer control moves 42 lower within the footer band.
    for (rr::Control& c : report.pageFooter.controls) c.y += 42;
  }
};

}  // namespace

void PRINT_REGISTER_DIVIDER_12() {
  bool started = startPart("Print_register_divider_12.pdf");
  // The flag is reset before any switch test, even when no path can be made, so the no-entries
  // page never sees a flag left from an earlier run.
  NO_MINUTES_FLAG = 0;
  if (!started) return partSwitchedOff();
  if (PRINT_DIVIDERS != 1 || REGISTER_PRINT_12 != 1) return partSwitchedOff();
  rt::TableUse minutes(MINUTES);
  MinutesDivider page;
  std::string date, subject;
  page.detail.h = 229;
  page.detail.add(field(&date, 823, 21, 900, 208, arial(10, BOLD)));
  page.detail.add(field(&subject, 1729, 21, 5167, 208, arial(10, BOLD)));
  const int32_t company = static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64());
  // The buffer's key is set to this company before the source reads along COMPANYIDKEY.
  MINUTES.clear();
  MIN.COMPANYID = company;
  office::TableSource source(MINUTES, MIN.COMPANYIDKEY, "Minutes");
  rr::View view(source);
  // Minutes of other companies and those dated outside FROM_DATE to TO_DATE, both ends included,
  // are dropped.
  view.setFilter([company] {
    return MIN.COMPANYID == company && REGISTER_PRINT_12 == 1 && PRINT_DIVIDERS == 1 && MIN.DATE >= FROM_DATE &&
           MIN.DATE <= TO_DATE;
  });
  PartRun run(page.report, view, "", 500, 25);
  run.frame.printRecord = [&](rr::Report& r) {
    // date and subject are the strings the detail controls point at; each is filled just before
    // its row prints.
    date = rt::format(MIN.DATE, "@d6");
    subject = MIN.SUBJECT.clip();
    r.print(page.detail);
    // Any listed minute sets the flag, which suppresses the no-entries page.
    NO_MINUTES_FLAG = 1;
  };
  run.run();
}

void PRINT_REGISTER_D_12_NOENTRIES() {
  if (!startPart("Print_register_divider_12_noentries.pdf")) return partSwitchedOff();
  if (REGISTER_PRINT_12 != 1 || PRINT_DIVIDERS != 1) return partSwitchedOff();
  MinutesDivider page;
  // The detail band is nearly empty; the page consists of the repeating header with its title and
  // the footer.
  page.detail.h = 10;
  runRecordless(page.report, page.detail,
                [] { return REGISTER_PRINT_12 == 1 && PRINT_DIVIDERS == 1 && NO_MINUTES_FLAG == 0; });
}

namespace {
using rt::ThreadParameters;
// Each procedure name maps to its printer; dividers 1 to 11 share one function with their number,
// and 12 has its own.
ProcedureRegistration regCover("PRINT_REGISTER_COVER", [](const ThreadParameters&) { PRINT_REGISTER_COVER(); });
ProcedureRegistration regContents("PRINT_REGISTER_CONTENTS", [](const ThreadParameters&) { PRINT_REGISTER_CONTENTS(); });
ProcedureRegistration regD1("PRINT_REGISTER_DIVIDER_1", [](const ThreadParameters&) { PRINT_REGISTER_DIVIDER(1); });
ProcedureRegistration regD2("PRINT_REGISTER_DIVIDER_2", [](const ThreadParameters&) { PRINT_REGISTER_DIVIDER(2); });
ProcedureRegistration regD3("PRINT_REGISTER_DIVIDER_3", [](const ThreadParameters&) { PRINT_REGISTER_DIVIDER(3); });
ProcedureRegistration regD4("PRINT_REGISTER_DIVIDER_4", [](const ThreadParameters&) { PRINT_REGISTER_DIVIDER(4); });
ProcedureRegistration regD5("PRINT_REGISTER_DIVIDER_5", [](const ThreadParameters&) { PRINT_REGISTER_DIVIDER(5); });
ProcedureRegistration regD6("PRINT_REGISTER_DIVIDER_6", [](const ThreadParameters&) { PRINT_REGISTER_DIVIDER(6); });
ProcedureRegistration regD7("PRINT_REGISTER_DIVIDER_7", [](const ThreadParameters&) { PRINT_REGISTER_DIVIDER(7); });
ProcedureRegistration regD8("PRINT_REGISTER_DIVIDER_8", [](const ThreadParameters&) { PRINT_REGISTER_DIVIDER(8); });
ProcedureRegistration regD9("PRINT_REGISTER_DIVIDER_9", [](const ThreadParameters&) { PRINT_REGISTER_DIVIDER(9); });
ProcedureRegistration regD10("PRINT_REGISTER_DIVIDER_10", [](const ThreadParameters&) { PRINT_REGISTER_DIVIDER(10); });
ProcedureRegistration regD11("PRINT_REGISTER_DIVIDER_11", [](const ThreadParameters&) { PRINT_REGISTER_DIVIDER(11); });
ProcedureRegistration regD12("PRINT_REGISTER_DIVIDER_12", [](const ThreadParameters&) { PRINT_REGISTER_DIVIDER_12(); });
ProcedureRegistration regD12None("PRINT_REGISTER_D_12_NOENTRIES",
                                 [](const ThreadParameters&) { PRINT_REGISTER_D_12_NOENTRIES(); });
}  // namespace

}  // namespace tq
