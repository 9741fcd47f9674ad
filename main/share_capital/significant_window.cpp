// BrowseSignificantHoldings: the period and percentage, the computation of
// the reports library, the list in six orders, the export and the print.
#include "main/share_capital/significant_window.h"

#include <algorithm>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/sharememholding.h"
#include "dictionary/tables/member/sharetypeissued.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/dialogs/CHOOSEFOLDER.h"
#include "functions/paths/REMOVEFILE.h"
#include "main/common/ShellOpenFile.h"
#include "main/share_capital/significant_rules.h"
#include "reports/registers/significant_holdings.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/core/work_file.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

// Control ids start at 1, in the order the window lays the controls out.
enum { SG_HEADING = 1, SG_LIST, SG_FROM_PROMPT, SG_FROM, SG_FROM_CAL, SG_TO_PROMPT, SG_TO, SG_TO_CAL, SG_PCT_PROMPT,
       SG_PCT, SG_INCLUDE, SG_LEGEND, SG_CALCULATE, SG_CSV, SG_PRINT, SG_CLOSE };

std::string holdingDate(int32_t d) { return rt::format(d, "@d06b"); }

// A holding counts when the computation recorded a date it became significant, or when the member
// is forced significant.
bool significant(const SHAREMEMHOLDING_RECORD& r) { return r.SIGHOLDINGREACHEDON > 0 || r.FORCESIGNIFICANTSHAREHOLDER == 1; }

// State of the browse window. `rows` feeds the list control and `all` holds the records currently
// shown, in display order. `from`, `to`, `percent` and `include` are bound to the entry and check
// controls.
struct Browse {
  Window w{"Significant Shareholders", "BrowseSignificantHoldings"};
  int32_t from = 0, to = 0;
  std::string percent = "5.00";
  int include = 0;
  int sortColumn = 1;  // the heading clicked
  bool descending = false;
  ListRows rows;
  std::vector<SHAREMEMHOLDING_RECORD> all;

  // Text that does not parse counts as 0; otherwise the value is rounded to two decimals.
  rt::Decimal pct() const {
    auto d = rt::Decimal::parse(percent);
    return d ? d->round(2) : rt::Decimal(0);
  }

  void calculate() {
    // The threshold is passed in hundredths of a percent: "5.00" gives 500, and "12.345" rounds to
    // 12.35 and gives 1235.
    const int32_t threshold = int32_t(std::atoll((pct() * rt::Decimal(100)).toString(0).c_str()));
    // The computation fills SHAREMEMHOLDING, so reload must run after it for the list to show the
    // new results.
    POPULATESIGNIFICANTHOLDINGS(COID.clip(), from, to, threshold);
    reload();
  }

  void reload() {
    all.clear();
    // Reads the whole table each time. With include at 0, only significant holdings are kept.
    SHAREMEMHOLDING.set();
    while (SHAREMEMHOLDING.next() == 0)
      if (include == 1 || significant(SMH)) all.push_back(SMH);
    auto upper = [](std::string_view s) { return rt::upper(std::string(s)); };
    // Fields are joined by '\1', which sorts below any printable character, so "SMITH" sorts
    // before "SMITHSON" whatever follows. Column 3 sorts by folio then share type; column 4 by
    // share type then name; the default (column 1) by name then share type.
    auto key = [&](const SHAREMEMHOLDING_RECORD& r) {
      const std::string names = upper(r.SHARETYPEDESCRIPTION.clip()) + '\1' + upper(r.MEMBERSURNAME.clip()) + '\1' +
                                upper(r.MEMBERFORENAMES.clip());
      char buf[32];
      switch (sortColumn) {
        case 3: return upper(r.MEMBERID.clip()) + '\1' + upper(r.SHARETYPEDESCRIPTION.clip());
        case 4: return names;
        // Zero-padding to 10 digits makes string order match numeric order for non-negative dates;
        // member names break ties.
        case 5: std::snprintf(buf, sizeof buf, "%010d", r.SIGHOLDINGREACHEDON); return buf + names;
        // The percentage is right-aligned in 12 characters, so string comparison follows numeric
        // order for non-negative values.
        case 7: std::snprintf(buf, sizeof buf, "%12s", rt::Decimal(r.MAXHOLDINGPERCENT).toString(2).c_str()); return buf + names;
        case 8: std::snprintf(buf, sizeof buf, "%010d", r.MAXHOLDINGREACHEDON); return buf + names;
        default:
          return upper(r.MEMBERSURNAME.clip()) + '\1' + upper(r.MEMBERFORENAMES.clip()) + '\1' +
                 upper(r.SHARETYPEDESCRIPTION.clip());
      }
    };
    // Descending order swaps the operands rather than reversing the list. The stable sort keeps
    // table order for equal keys. Keys are rebuilt on every comparison.
    std::stable_sort(all.begin(), all.end(), [&](const auto& a, const auto& b) {
      return descending ? key(b) < key(a) : key(a) < key(b);
    });
    std::vector<Row> out;
    for (const SHAREMEMHOLDING_RECORD& r : all) {
      Row row;
      // The sixth cell carries no text, only icon 1. It is shown only for members forced
      // significant whom the computation never marked.
      row.cells = {Cell{r.MEMBERSURNAME.clip()}, Cell{r.MEMBERFORENAMES.clip()}, Cell{r.MEMBERID.clip()},
                   Cell{r.SHARETYPEDESCRIPTION.clip()}, Cell{holdingDate(r.SIGHOLDINGREACHEDON)},
                   Cell{"", r.FORCESIGNIFICANTSHAREHOLDER == 1 && r.SIGHOLDINGREACHEDON == 0 ? 1 : 0},
                   Cell{rt::Decimal(r.MAXHOLDINGPERCENT).toString(2)}, Cell{holdingDate(r.MAXHOLDINGREACHEDON)},
                   Cell{rt::trimLeft(rt::format(rt::Decimal(r.HOLDING), "@n-16"))}};
      // Rows that are not significant, which appear only when include is 1, are drawn in green.
      if (!significant(r))
        for (Cell& c : row.cells) c.fg = 0x008000, c.selectedBg = 0x008000, c.selectedFg = 0xFFFFFF;
      out.push_back(std::move(row));
    }
    rows.replace(std::move(out));
    const char* headings[] = {"Member Surname", "Member Forenames", "Folio", "Share Type", "Sig Hold. Reached", "",
                              "Max. %", "Max. Reached", "Holding"};
    // The sorted column's heading gets a direction mark and the other sortable headings get a
    // space. Columns 2, 6 and 9 are not sortable and keep the headings from the declaration.
    for (int c : {1, 3, 4, 5, 7, 8})
      w.setHeading(SG_LIST, c, (c == sortColumn ? (descending ? "\xC2\xAB" : "\xC2\xBB") : " ") + std::string(headings[c - 1]));
    w.display();
  }

  void exportCsv() {
    using namespace share_capital;
    // Starts from the stored default merge folder. Cancelling returns without any change; a chosen
    // folder becomes the new default.
    std::string folder = GLO::DEFAULTMERGEFOLDER.str();
    if (!CHOOSEFOLDER("Please select a folder for your csv data file.", folder)) return;
    GLO::DEFAULTMERGEFOLDER = folder;
    const std::string path = exportPath(folder, COMP_NAME.clip());
    std::error_code ec;
    // Folder-creation errors are ignored here. A failed write is reported below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // If the old file cannot be removed, the export stops without writing or reporting anything.
    if (REMOVEFILE(path) != 0) return;
    std::string data = csvLine({"Share Type", "Surname", "Forenames", "Folio", "Holding", "Date Sig Holding Reached",
                                "Max Holding %", "Date Max Holding Reached"});
    std::vector<SHAREMEMHOLDING_RECORD> lines;
    // Export rows follow the share-type key order, not the list's current sort, but use the same
    // include filter.
    SHAREMEMHOLDING.set(SMH.BYSHARETYPE_HOLDING_FILEDAS);
    while (SHAREMEMHOLDING.next() == 0)
      if (include == 1 || significant(SMH)) lines.push_back(SMH);
    for (const auto& r : lines) {
      std::string pct = rt::Decimal(r.MAXHOLDINGPERCENT).toString(2);
      while (pct.find('.') != std::string::npos && (pct.back() == '0' || pct.back() == '.')) pct.pop_back();
      data += csvLine({r.SHARETYPEDESCRIPTION.clip(), r.MEMBERSURNAME.clip(), r.MEMBERFORENAMES.clip(), r.MEMBERID.clip(),
                       rt::Decimal(r.HOLDING).toString(0), holdingDate(r.SIGHOLDINGREACHEDON), pct,
                       holdingDate(r.MAXHOLDINGREACHEDON)});
    }
    // MERGEFILE is set before the write, so it names the path even when the write fails.
    MERGEFILE = path;
    if (!rt::replaceFileWith(path, data, 0644)) {
      rt::message("The file " + path + " could not be written.", "File Error", rt::Icon::Exclamation);
      return;
    }
    // Button 1 is "Open File..." and button 2, "Finish", is the default.
    if (rt::message("Records exported to: " + path +
                        "||Click 'Open File...' to view the contents of the generated csv file, or just click 'Finish' "
                        "to close this message.",
                    "Finished", rt::Icon::Information, "Open File...|Finish", 2) == 1)
      ShellOpenFile(w.id(), path, 0);
  }

  void print() {
    using namespace share_capital;
    // The report reads the period and the percentage text (for example "5%") from these globals.
    FROMDATE = from;
    TODATE = to;
    TEMPSTRING = percentText(pct());
    // The include setting is passed as 0 or 1. The list is then rebuilt from the table.
    PRINT_SIGNIFICANTMEMBERS(uint8_t(include));
    reload();
  }
};

void declareSignificantHoldings(Browse& b) {
  Window& w = b.w;
  w.at({0, 0, 480, 270}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE);
  w.add(Kind::String, SG_HEADING,
        "Shareholders who held at least the entered percentage of the issued shares of any class at any time during "
        "the period entered:",
        {6, 4, 468, 10});
  // The list grows with the window. The other controls are anchored to the bottom edge, the
  // buttons to the bottom-right corner.
  auto& list = w.add(Kind::List, SG_LIST, "", {6, 18, 468, 176}).rows(b.rows).anchor(ANCHOR_GROW);
  list.icons({"~F_Help2.ico"});
  const std::tuple<const char*, int, const char*> columns[] = {
      {"Member Surname", 80, "Member Surname"}, {"Member Forenames", 70, "Member Forenames"},
      {"Folio", 40, "Member Folio"}, {"Share Type", 70, "Share Type"},
      {"Sig Hold. Reached", 50, "Significant Holding reached on..."}, {"", 12, "Member marked as always significant"},
      {"Max. %", 34, "Maximum Holding for this Member/Share Type during the period"},
      {"Max. Reached", 50, "Date Maximum Holding reached for this Member/Share Type during the period"},
      {"Holding", 56, ""}};
  for (auto [h, width, tip] : columns) {
    Column c;
    c.heading = h;
    c.width = width;
    c.tip = tip;
    // A column with an empty heading shows only its icon; this applies to the forced-significant
    // marker.
    c.iconOnly = std::string(h).empty();
    list.column(c);
  }
  const unsigned bottom = ANCHOR_LEFT | ANCHOR_BOTTOM, corner = ANCHOR_RIGHT | ANCHOR_BOTTOM;
  w.add(Kind::Prompt, SG_FROM_PROMPT, "From:", {6, 202, 24, 10}).anchor(bottom);
  bindPicture(w.add(Kind::Entry, SG_FROM, "", {32, 201, 56, 11}).anchor(bottom), b.from, "@d06b");
  w.add(Kind::Button, SG_FROM_CAL, "", {90, 200, 14, 13}).anchor(bottom).icons({"~cal.ico"});
  w.add(Kind::Prompt, SG_TO_PROMPT, "To:", {110, 202, 16, 10}).anchor(bottom);
  bindPicture(w.add(Kind::Entry, SG_TO, "", {128, 201, 56, 11}).anchor(bottom), b.to, "@d06b");
  w.add(Kind::Button, SG_TO_CAL, "", {186, 200, 14, 13}).anchor(bottom).icons({"~cal.ico"});
  w.add(Kind::Prompt, SG_PCT_PROMPT, "Significant Holding Percentage:", {6, 220, 110, 10}).anchor(bottom);
  // The percentage entry edits text. It is parsed only when pct is called.
  w.add(Kind::Entry, SG_PCT, "", {118, 219, 40, 11}).anchor(bottom).use(b.percent);
  bind(w.add(Kind::Check, SG_INCLUDE, "Include non-significant shareholders", {6, 236, 160, 10}).anchor(bottom),
       b.include);
  w.add(Kind::String, SG_LEGEND, "= Member is marked as 'always significant' regardless of calculated holdings",
        {6, 252, 300, 10}).anchor(bottom);
  w.add(Kind::Button, SG_CALCULATE, "Calculate", {310, 234, 50, 14}).anchor(corner);
  w.add(Kind::Button, SG_CSV, "Output to CSV File", {310, 200, 80, 14}).anchor(corner);
  w.add(Kind::Button, SG_PRINT, "Print", {364, 234, 50, 14}).anchor(corner);
  w.add(Kind::Button, SG_CLOSE, "Close", {418, 234, 50, 14}).anchor(corner).flags(CF_CANCEL);
}

}  // namespace

void BrowseSignificantHoldings() {
  // Both tables stay open for the whole browse, for as long as `holdings` and `issued` exist.
  rt::TableUse holdings(SHAREMEMHOLDING), issued(SHARETYPEISSUED);
  Browse b;
  // The period starts the day after the last annual return date, or at 0 when there is none, and
  // ends at the next annual return date.
  b.from = COM.DATE_LAST_AR ? COM.DATE_LAST_AR + 1 : 0;
  b.to = COM.NEXTARTODATE;
  declareSignificantHoldings(b);
  b.w.open();
  // Calculates once after opening, so the list starts filled for the default period and 5.00
  // percent.
  b.calculate();
  // The answer stays 2 unless Close is pressed and sets it to 1.
  GLOBALRESPONSE = 2;
  for (;;) {
    rt::Event e = b.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_HEADERPRESSED && e.control == SG_LIST) {
      const int c = int(e.param);
      if (c == 1 || c == 3 || c == 4 || c == 5 || c == 7 || c == 8) {
        // Clicking the sorted heading again toggles the direction; a different heading starts
        // ascending.
        b.descending = c == b.sortColumn ? !b.descending : false;
        b.sortColumn = c;
        b.reload();
      }
    } else if (e.code == rt::EVENT_GAINFOCUS) {
      // Regaining focus rebuilds the list from the table as it stands, without recalculating.
      b.reload();
    } else if (e.code == rt::EVENT_ACCEPTED) {
      switch (e.control) {
        case SG_FROM_CAL: CALPOP(b.from); break;
        case SG_TO_CAL: CALPOP(b.to); break;
        // Toggling the include check refilters and resorts the current results without
        // recalculating.
        case SG_INCLUDE: b.reload(); break;
        case SG_CALCULATE: b.calculate(); break;
        case SG_CSV: b.exportCsv(); break;
        case SG_PRINT: b.print(); break;
        case SG_CLOSE:
          GLOBALRESPONSE = 1;
          // Posting the close event later makes accept return EVENT_NONE, which ends the loop.
          b.w.post(rt::EVENT_CLOSEWINDOW);
          break;
        default: break;
      }
      // Redisplays after every accepted control so bound fields such as the dates picked by CALPOP
      // show their new values.
      b.w.display();
    }
  }
}

namespace {
// Registers the window as the BrowseSignificantHoldings procedure; the thread parameters are
// ignored.
ProcedureRegistration significantHoldingsRegistration(proc::BrowseSignificantHoldings,
                                   [](const rt::ThreadParameters&) { BrowseSignificantHoldings(); });
}  // namespace

}  // namespace tq
