/*
 * Builds the controls of the detailed check window: a sheet with Summary, Company Data, SAIL
 * Address, Directors/Secretaries, Members/Shareholdings and XML Response tabs, then a colour
 * legend and a Close button below the sheet. Text controls are bound by use() to fields of
 * CheckWindow, so the window shows whatever the event handlers put into that state, and each list
 * takes its rows from the state's pager. Own and Companies House values sit side by side in
 * columns at x 104 and x 300, and the Companies House control of a pair always takes the own id
 * plus one. Controls that no code refers to draw their ids from a thread-local counter that
 * declareCheckWindow resets before declaring anything.
 */
#include "main/chcheck/chdata_xml_controls.h"

#include "main/chcheck/chcheck_rules.h"
#include "main/chcheck/chdata_xml_state.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::chcheck {

namespace {

using namespace rt::ui;

// Top edge of the first row on every tab; each tab places its rows as offsets from it.
constexpr int kTop = 24;

// Ids of the prompts, groups and pictures no code refers to.
thread_local int unnamed = 0;
// Pre-increments, so after the reset in declareCheckWindow the anonymous ids count up from
// CHD_LAST + 101.
int anon() { return ++unnamed; }

// Adds one compared row. The prompt sits at x 10 and stays anonymous unless promptId is given. The
// own value sits at x 104 with id ownId, and the Companies House value at x 300 with id ownId + 1;
// both are read-only and 190 wide. Each row takes two ids, so callers step ownId by 2 per row and
// pass the matching pair of state strings.
void pair(Window& w, int tab, int ownId, std::string& own, std::string& ch, const char* prompt, int y, int height = 10,
          int promptId = 0) {
  w.add(Kind::Prompt, promptId ? promptId : anon(), prompt, {10, y, 90, 10}).parent(tab);
  w.add(Kind::Text, ownId, "", {104, y, 190, height}).parent(tab).flags(CF_READONLY).use(own);
  w.add(Kind::Text, ownId + 1, "", {300, y, 190, height}).parent(tab).flags(CF_READONLY).use(ch);
}

// Summary tab: the check date with its calendar and Refresh buttons, one row per checked area, the
// company name and number, the overall result and the XML button.
void declareSummary(Window& w, CheckWindow& s) {
  const int T = CHD_TAB_SUMMARY;
  w.add(Kind::Tab, T, "Summary").parent(CHD_SHEET);
  w.add(Kind::Prompt, anon(), "Check data as at:", {10, kTop, 70, 10}).parent(T);
  // The entry edits s.dateEntry through the @d06b picture; refresh reads the date from there.
  bindPicture(w.add(Kind::Entry, CHD_DATE, "", {82, kTop, 56, 12}).parent(T), s.dateEntry, "@d06b");
  w.add(Kind::Button, CHD_CALENDAR, "...", {140, kTop, 14, 12}).parent(T).tip("Calendar");
  w.add(Kind::Button, CHD_REFRESH, "Refresh", {160, kTop, 50, 12}).parent(T);
  w.add(Kind::Group, anon(), "Results", {10, kTop + 18, 490, 100}).parent(T);
  w.add(Kind::Group, anon(), "Detailed Results (click on entry for details)", {16, kTop + 28, 478, 84}).parent(T);
  const int rows[] = {CHD_ROW_COMPANY, CHD_ROW_SAIL, CHD_ROW_OFFICERS, CHD_ROW_MEMBERS};
  const int icons[] = {CHD_ICON_COMPANY, CHD_ICON_SAIL, CHD_ICON_OFFICERS, CHD_ICON_MEMBERS};
  const int texts[] = {CHD_TEXT_COMPANY, CHD_TEXT_SAIL, CHD_TEXT_OFFICERS, CHD_TEXT_MEMBERS};
  const char* captions[] = {"Company Data:", "Location of Registers:", "Directors/Secretaries:", "Members/Share Types:"};
  // Rows stand 16 apart from kTop + 40. With kTop 24, the company, SAIL, officers and members rows
  // sit at y 64, 80, 96 and 112. Each row's icon, flat button and result text share index i of the
  // three id arrays and areaText.
  for (int i = 0; i < 4; ++i) {
    const int y = kTop + 40 + i * 16;
    w.add(Kind::Image, icons[i], "", {22, y, 10, 10}).parent(T);
    w.add(Kind::Button, rows[i], captions[i], {36, y, 100, 12}).parent(T).flags(CF_FLAT);
    w.add(Kind::String, texts[i], "", {140, y, 340, 10}).parent(T).use(s.areaText[i]);
  }
  // A second members line at y 122, ten below the members row.
  w.add(Kind::String, CHD_TEXT_MEMBERS2, "", {140, kTop + 98, 340, 10}).parent(T).use(s.membersSecond);
  w.add(Kind::Prompt, anon(), "Company Name:", {10, kTop + 124, 70, 10}).parent(T);
  w.add(Kind::String, CHD_COMPANYNAME, "", {82, kTop + 124, 300, 10}).parent(T).use(s.companyName);
  w.add(Kind::Prompt, anon(), "Company Reg. No.", {10, kTop + 136, 70, 10}).parent(T);
  w.add(Kind::String, CHD_REGNO, "", {82, kTop + 136, 100, 10}).parent(T).use(s.regNo);
  w.add(Kind::Group, anon(), "Overall Result", {10, kTop + 152, 490, 40}).parent(T);
  w.add(Kind::Image, CHD_OVERALL_ICON, "", {18, kTop + 162, 24, 24}).parent(T);
  w.add(Kind::String, CHD_OVERALL_TEXT, "", {50, kTop + 170, 440, 10}).parent(T).use(s.overallText);
  w.add(Kind::Button, CHD_SHOWXML, "Show XML Response", {10, kTop + 200, 90, 14})
      .parent(T)
      .tip("Show Companies House XML response for troubleshooting purposes.\n\nNB. The XML response text will also "
           "be copied to the Windows Clipboard.");
}

// Company tab: six pairs use ids CHD_OWN_REGNO to CHD_OWN_REGNO + 11 and company[0] to
// company[11], own values at even indexes and Companies House values at odd ones.
void declareCompany(Window& w, CheckWindow& s) {
  const int T = CHD_TAB_COMPANY;
  w.add(Kind::Tab, T, "Company Data").parent(CHD_SHEET);
  w.add(Kind::Prompt, anon(), "Per Own Records", {104, kTop, 100, 10}).parent(T);
  w.add(Kind::Image, anon(), "owndata.ico", {92, kTop, 10, 10}).parent(T);
  w.add(Kind::Image, anon(), "chdata.ico", {288, kTop, 10, 10}).parent(T);
  w.add(Kind::Prompt, anon(), "Per Companies House", {300, kTop, 100, 10}).parent(T);
  const char* prompts[] = {"Company Reg. No.", "Company Name:", "Category:", "Next A/Return made up to:",
                           "Registered Office Address:", "Country:"};
  int y = kTop + 14;
  for (int i = 0; i < 6; ++i) {
    // Only the registered office row (i 4) is 40 tall, and y grows by height plus 4. From 38 the
    // rows fall at 38, 52, 66, 80, 94 and 138, which leaves the SIC codes at 152.
    const int h = i == 4 ? 40 : 10;
    pair(w, T, CHD_OWN_REGNO + 2 * i, s.company[2 * i], s.company[2 * i + 1], prompts[i], y, h);
    y += h + 4;
  }
  w.add(Kind::Prompt, anon(), "SIC Codes:", {10, y, 90, 10}).parent(T);
  // Four SIC codes per side, 46 apart: own codes in company[12..15] from x 104, Companies House
  // codes in company[16..19] from x 300.
  for (int i = 0; i < 4; ++i) {
    w.add(Kind::String, CHD_OWN_SIC1 + i, "", {104 + 46 * i, y, 42, 10}).parent(T).use(s.company[12 + i]);
    w.add(Kind::String, CHD_CH_SIC1 + i, "", {300 + 46 * i, y, 42, 10}).parent(T).use(s.company[16 + i]);
  }
  w.add(Kind::Image, CHD_COMPANY_TABICON, "", {10, y + 20, 24, 24}).parent(T);
  w.add(Kind::Group, anon(), "Update", {400, y + 16, 100, 34}).parent(T);
  w.add(Kind::Button, CHD_COMPANY_UPDATE, "Update", {410, y + 28, 80, 14}).parent(T);
}

// SAIL tab: the address and country pairs fill company[20] to company[23] and, unlike other pairs,
// carry named prompt ids.
void declareSail(Window& w, CheckWindow& s) {
  const int T = CHD_TAB_SAIL;
  w.add(Kind::Tab, T, "SAIL Address").parent(CHD_SHEET);
  pair(w, T, CHD_OWN_SAIL, s.company[20], s.company[21], "Single Alternative Inspection Location:", kTop, 40,
       CHD_SAIL_PROMPT);
  pair(w, T, CHD_OWN_SAILCOUNTRY, s.company[22], s.company[23], "Country:", kTop + 44, 10, CHD_SAILCOUNTRY_PROMPT);
  // sailRegisters() is indexed 0 to 12, so it must hold at least 13 entries. Register rows stand
  // 11 apart from y 84, so the last sits at 216. The own flag is in flags[i] and the Companies
  // House flag in flags[13 + i].
  const auto& registers = sailRegisters();
  for (int i = 0; i < 13; ++i) {
    const int y = kTop + 60 + i * 11;
    w.add(Kind::Prompt, CHD_FLAG_PROMPT1 + i, registers[i].caption, {10, y, 260, 10}).parent(T);
    w.add(Kind::String, CHD_OWN_FLAG1 + i, "", {280, y, 12, 10}).parent(T).use(s.flags[i]);
    w.add(Kind::String, CHD_CH_FLAG1 + i, "", {300, y, 12, 10}).parent(T).use(s.flags[13 + i]);
  }
  w.add(Kind::Image, CHD_SAIL_TABICON, "", {330, kTop + 60, 24, 24}).parent(T);
  w.add(Kind::Button, CHD_SAIL_UPDATE, "Update", {410, kTop + 200, 80, 14})
      .parent(T)
      .tip("UPDATE SAIL ADDRESS\n\nClick here to IMPORT the SAIL Address information as held at Companies House.");
}

// Officers tab: twelve pairs, 9 apart and 8 tall, fill officer[0] to officer[23].
void declareOfficers(Window& w, CheckWindow& s) {
  const int T = CHD_TAB_OFFICERS;
  w.add(Kind::Tab, T, "Directors/Secretaries").parent(CHD_SHEET);
  const char* prompts[] = {"Type:", "Surname / Company Name:", "Forenames:", "Title:", "Honours:", "Service Address:",
                           "Country:", "Nationality:", "Occupation:", "Date of Birth:", "Date Appointed:", "Left:"};
  for (int i = 0; i < 12; ++i)
    pair(w, T, CHD_O_OWN_TYPE + 2 * i, s.officer[2 * i], s.officer[2 * i + 1], prompts[i], kTop + i * 9, 8);
  w.add(Kind::String, CHD_O_DATESNOTE, "NB: Dates not supplied by CH from Oct 09", {300, kTop + 90, 190, 10}).parent(T);
  w.add(Kind::Button, CHD_O_DIFFERENCES, "Differences", {440, kTop, 56, 12})
      .parent(T)
      .tip("Click here to see details of differences\nfor this Corporate Officer");
  w.add(Kind::Button, CHD_O_EXPLANATION, "Explanation", {440, kTop + 45, 56, 12}).parent(T);
  // The list draws s.officers.rows. Its first three columns show only icons from the five files
  // listed, with tips naming what each column marks.
  w.add(Kind::List, CHD_OFFICERS, "", {10, kTop + 112, 490, 70})
      .parent(T)
      .icons({"~chdata.ico", "~f_accept_grn.ico", "~f_bluebulb.ico", "~f_reject.ico", "~owndata.ico"})
      .column({.heading = "", .width = 12, .iconOnly = true, .tip = "Data Matches?"})
      .column({.heading = "", .width = 12, .iconOnly = true, .tip = "Own Data?"})
      .column({.heading = "", .width = 12, .iconOnly = true, .tip = "Companies House Data?"})
      .column({.heading = "Surname / Company Name", .width = 110})
      .column({.heading = "Forenames", .width = 80})
      .column({.heading = "Title", .width = 30})
      .column({.heading = "DOB", .width = 44})
      .column({.heading = "Occupation", .width = 80})
      .column({.heading = "", .width = 50, .tip = "Director / Secretary"})
      .rows(s.officers.rows);
  w.add(Kind::Group, CHD_O_ENTRY_GROUP, "Highlighted Entry", {10, kTop + 186, 300, 40}).parent(T);
  w.add(Kind::Image, CHD_O_ENTRY_ICON, "", {16, kTop + 196, 16, 16}).parent(T);
  w.add(Kind::String, CHD_O_ENTRY_TEXT, "", {36, kTop + 198, 270, 10}).parent(T).use(s.officerEntry);
  w.add(Kind::Group, CHD_O_DETAILS, "Highlighted Entry", {10, kTop + 228, 300, 22}).parent(T);
  // Common ending appended to the Import tip alone.
  const char* entryTip = "\n\nClick here to IMPORT the entry into your Own Records.";
  w.add(Kind::Button, CHD_O_OPEN, "Open", {16, kTop + 236, 50, 12})
      .parent(T)
      .tip("View/Amend the highlighted Officer in your own records.");
  w.add(Kind::Button, CHD_O_IMPORT, "Import", {70, kTop + 236, 50, 12})
      .parent(T)
      .tip(std::string("IMPORT HIGHLIGHTED OFFICER\n\nThe highlighted entry exists in Companies House records,\nbut not "
                       "in your Own Records.") + entryTip);
  w.add(Kind::Button, CHD_O_UPDATE, "Update", {124, kTop + 236, 50, 12})
      .parent(T)
      .tip("UPDATE HIGHLIGHTED OFFICER\n\nThe highlighted entry exists in your Own Records\nand in Companies House "
           "records, but there are\ndifferences (shown in yellow/blue).\n\nClick here to UPDATE the entry in your Own "
           "Records\nto match Companies House.");
  w.add(Kind::Button, CHD_O_RESIGN, "Resign", {178, kTop + 236, 50, 12})
      .parent(T)
      .tip("RESIGN HIGHLIGHTED OFFICER\n\nThe highlighted entry exists in your Own Records\nbut not in Companies "
           "House records.\n\nClick here to RESIGN the officer in your Own Records.\nYou will be prompted for a "
           "\"Date Left\".");
  w.add(Kind::Button, CHD_O_DELETE, "Delete", {232, kTop + 236, 50, 12})
      .parent(T)
      .tip("DELETE HIGHLIGHTED OFFICER\n\nThe highlighted entry exists in your Own Records\nbut not in Companies "
           "House records.\n\nClick here to PERMANENTLY DELETE the entry\nfrom your Own Records.");
  w.add(Kind::Group, CHD_O_ALL_GROUP, "All Entries", {320, kTop + 228, 100, 22}).parent(T);
  w.add(Kind::Button, CHD_O_IMPORTNEW, "Import New", {330, kTop + 236, 80, 12})
      .parent(T)
      .tip("IMPORT ALL NEW OFFICERS\n\nClick here to IMPORT any Officer records held at Companies House\nthat are "
           "not already in your data, at the requested date.\n\nYou can UPDATE existing Officers by highlighting "
           "each one in turn,\nand clicking Update.");
}

// Members tab: seven pairs, 12 apart, fill holding[0] to holding[13].
void declareMembers(Window& w, CheckWindow& s) {
  const int T = CHD_TAB_MEMBERS;
  w.add(Kind::Tab, T, "Members/Shareholdings").parent(CHD_SHEET);
  const char* prompts[] = {"Type:", "Surname / Company Name:", "Forenames:", "Address:", "Country:", "Share Type:",
                           "No. Shares"};
  for (int i = 0; i < 7; ++i)
    pair(w, T, CHD_M_OWN_TYPE + 2 * i, s.holding[2 * i], s.holding[2 * i + 1], prompts[i], kTop + i * 12,
         i == 3 ? 10 : 10);
  w.add(Kind::Text, CHD_M_NOTE,
        "Companies House Data for Members is the CURRENT data held by them and should not be compared with own data "
        "at an historical date.",
        {10, kTop + 88, 490, 18})
      .parent(T)
      .flags(CF_READONLY);
  // The list draws s.holdings.rows with three icon columns and ten text columns, the two share
  // counts right-aligned. Its four icon files come in a different order from the officer list's
  // five.
  w.add(Kind::List, CHD_MEMBERS, "", {10, kTop + 110, 490, 72})
      .parent(T)
      .icons({"~F_accept_grn.ico", "~chdata.ico", "~f_bluebulb.ico", "~owndata.ico"})
      .column({.heading = "", .width = 12, .iconOnly = true, .tip = "Data Matches?"})
      .column({.heading = "", .width = 12, .iconOnly = true, .tip = "Own Data?"})
      .column({.heading = "", .width = 12, .iconOnly = true, .tip = "Companies House Data?"})
      .column({.heading = "Surname / Company Name", .width = 100})
      .column({.heading = "Forenames", .width = 70})
      .column({.heading = "Folio", .width = 30})
      .column({.heading = "Share Type", .width = 60})
      .column({.heading = "Shares (Own)", .width = 50, .align = Align::Right})
      .column({.heading = "Shares (CH)", .width = 50, .align = Align::Right})
      .column({.heading = "Joint Forename", .width = 60})
      .column({.heading = "Joint Surname", .width = 80})
      .column({.heading = "Date Entered", .width = 44})
      .column({.heading = "Date Ceased", .width = 44})
      .rows(s.holdings.rows);
  w.add(Kind::Group, CHD_M_ENTRY_GROUP, "Highlighted Entry", {10, kTop + 186, 300, 40}).parent(T);
  w.add(Kind::Image, CHD_M_ENTRY_ICON, "", {16, kTop + 196, 16, 16}).parent(T);
  w.add(Kind::Text, CHD_M_ENTRY_TEXT, "", {36, kTop + 196, 270, 20}).parent(T).flags(CF_READONLY).use(s.holdingEntry);
  w.add(Kind::Group, CHD_M_DETAILS, "Highlighted Entry", {10, kTop + 228, 200, 22}).parent(T);
  w.add(Kind::Button, CHD_M_OPEN, "Open", {16, kTop + 236, 50, 12})
      .parent(T)
      .tip("View/Amend the highlighted Person in your own records.");
  w.add(Kind::Button, CHD_M_IMPORT, "Import", {70, kTop + 236, 50, 12})
      .parent(T)
      .tip("IMPORT HIGHLIGHTED PERSON\n\nThe highlighted entry exists in Companies House records,\nbut not in your "
           "Own Records.\n\nClick here to IMPORT the entry into your Own Records.");
  w.add(Kind::Button, CHD_M_UPDATE, "Update", {124, kTop + 236, 50, 12})
      .parent(T)
      .tip("UPDATE HIGHLIGHTED PERSON\n\nThe highlighted entry exists in your Own Records\nand in Companies House "
           "records, but there are\ndifferences (shown in yellow/blue).\n\nClick here to UPDATE the entry in your Own "
           "Records\nto match Companies House.");
  w.add(Kind::Group, CHD_M_ALL_GROUP, "All Entries", {320, kTop + 228, 100, 22}).parent(T);
  w.add(Kind::Button, CHD_M_IMPORTALL, "Import / Update", {330, kTop + 236, 80, 12})
      .parent(T)
      .tip("IMPORT/UPDATE ALL MEMBERS/SHAREHOLDINGS\n\nClick here to IMPORT any Members/Share Types held at "
           "Companies House\nthat are not already in your data, and UPDATE any that are.\n\nAlso, optionally post "
           "share transactions to adjust shareholding to match\nCompanies House.");
}

// Three swatches 170 apart at y 308, just under the sheet that ends at y 304. Critical and
// advisory take their colours from shadeColour; OK has none.
void declareLegend(Window& w) {
  const struct {
    int swatch, text;
    Colour colour;
    const char* caption;
  } legend[] = {
      {CHD_LEGEND_CRITICAL, CHD_LEGEND_CRITICAL_TEXT, shadeColour(Shade::Critical),
       "= Critical Differences (would cause an Annual Return to be rejected)"},
      {CHD_LEGEND_ADVISORY, CHD_LEGEND_ADVISORY_TEXT, shadeColour(Shade::Advisory), "= Differences (Advisory)"},
      {CHD_LEGEND_OK, CHD_LEGEND_OK_TEXT, COLOUR_NONE, "= OK"},
  };
  for (int i = 0; i < 3; ++i) {
    w.add(Kind::Box, legend[i].swatch, "", {8 + i * 170, 308, 10, 8}).colours(COLOUR_NONE, legend[i].colour);
    w.add(Kind::Prompt, legend[i].text, legend[i].caption, {20 + i * 170, 308, 150, 10});
  }
}

}  // namespace

// Resetting the counter first makes every declaration hand out the same anonymous ids. The window
// is 520 by 330, modal, resizable and centred. The 512 by 300 sheet leaves room below it for the
// legend and the Close button.
void declareCheckWindow(Window& w, CheckWindow& s) {
  unnamed = CHD_LAST + 100;
  w.at({0, 0, 520, 330}).flags(WF_SYSTEM_MENU | WF_RESIZABLE | WF_CENTRED | WF_MODAL);
  w.add(Kind::Sheet, CHD_SHEET, "", {4, 4, 512, 300});
  declareSummary(w, s);
  declareCompany(w, s);
  declareSail(w, s);
  declareOfficers(w, s);
  declareMembers(w, s);
  w.add(Kind::Tab, CHD_TAB_XML, "XML Response").parent(CHD_SHEET);
  // The XML tab holds one read-only text bound to s.xml, which the commands fill from the run's
  // answer.
  w.add(Kind::Text, CHD_XMLTEXT, "", {10, kTop, 490, 270}).parent(CHD_TAB_XML).flags(CF_READONLY).use(s.xml);
  declareLegend(w);
  // Close sits outside the sheet, beside the legend, and carries CF_CANCEL.
  w.add(Kind::Button, CHD_CLOSE, "Close", {460, 312, 50, 14}).flags(CF_CANCEL);
}

}  // namespace tq::chcheck
