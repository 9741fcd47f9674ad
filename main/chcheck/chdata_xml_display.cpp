// The display of the detailed check window: a check run, the areas, the
// company and register tabs, the lists and the highlighted entries.
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/chdata_company.h"
#include "dictionary/tables/efiling_work/chdata_officers.h"
#include "dictionary/tables/efiling_work/chdata_shareholdings.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/globals/glo.h"
#include "main/chcheck/chcheck_sides.h"
#include "main/chcheck/chdata_xml_controls.h"
#include "main/chcheck/chdata_xml_rules.h"
#include "main/chcheck/chdata_xml_window_parts.h"
#include "main/common/paged_list.h"
#include "runtime/core/file_warning.h"
#include "runtime/storage/storage_error.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq::chcheck {

namespace {

using namespace rt::ui;

// A date of 0 means no date and shows as an empty string. Any other value is formatted with the
// "@d06" picture.
std::string displayDate(int32_t d) { return d ? rt::format(d, "@d06") : std::string(); }

// Gives the control at ownId and the control at ownId + 1 the same background shade. The detail
// loops below rely on each own/Companies House pair having adjacent ids.
void shade(Window& w, int ownId, Shade x) {
  w.setColours(ownId, COLOUR_NONE, shadeColour(x));
  w.setColours(ownId + 1, COLOUR_NONE, shadeColour(x));
}

// The icon and caption colour go straight to the window. The area text goes into the bound string
// `shown` and appears when the window is next displayed.
void showArea(Window& w, int icon, int text, std::string& shown, int tab, Area area, uint8_t state) {
  const AreaView v = areaView(area, state);
  w.setText(icon, v.smallIcon);
  shown = v.text;
  w.setColours(tab, v.captionColour);
}

// Fills s.company 0 to 19: even slots hold own values and odd slots Companies House values for
// slots 0 to 11, then own SIC codes go in 12 to 15 and Companies House SIC codes in 16 to 19. The
// reset also empties slots 20 to 23, so showSailTab must run after this function, as
// showCompanyAreas does.
void showCompanyTab(Window& w, CheckWindow& s) {
  const CompanySides& d = s.run.sides;
  const CompanyComparison& c = s.run.company;
  s.company = {};
  // COM and CHDC are read as they stand, so the own company record and the Companies House company
  // row must already be in their buffers.
  s.company[0] = COM.REGNO.clip();
  s.company[1] = CHDC.COMPANYNUMBER.clip();
  s.company[2] = d.ownName;
  s.company[3] = d.chName;
  s.company[4] = d.ownCategory;
  s.company[5] = d.chCategory;
  s.company[6] = displayDate(d.ownNextReturn);
  s.company[7] = displayDate(d.chNextReturn);
  s.company[8] = d.ownRegOffice;
  s.company[9] = d.chRegOffice;
  s.company[10] = d.ownCountry;
  s.company[11] = d.chCountry;
  // Both SIC controls of row i take the same shade, from c.sic[i].
  for (int i = 0; i < 4; ++i) {
    s.company[12 + i] = d.ownSic[i];
    s.company[16 + i] = d.chSic[i];
    w.setColours(CHD_OWN_SIC1 + i, COLOUR_NONE, shadeColour(c.sic[i]));
    w.setColours(CHD_CH_SIC1 + i, COLOUR_NONE, shadeColour(c.sic[i]));
  }
  shade(w, CHD_OWN_NAME, c.name);
  shade(w, CHD_OWN_CATEGORY, c.category);
  shade(w, CHD_OWN_NEXTAR, c.nextReturn);
  shade(w, CHD_OWN_ADDRESS, c.regOffice);
  shade(w, CHD_OWN_COUNTRY, c.country);
  // Update needs both the area state to allow it and the window's Allow Updates right.
  const AreaView v = areaView(Area::Company, c.state);
  w.setText(CHD_COMPANY_TABICON, v.tabIcon);
  w.enable(CHD_COMPANY_UPDATE, v.updateEnabled && s.allowUpdates());
}

// Under the current rules slots 20 to 23 hold the SAIL address and country. Under the earlier
// rules the same slots and controls hold the member and debenture register addresses, and
// prepareWindow relabels their prompts. The thirteen register flags are filled only under the
// current rules.
void showSailTab(Window& w, CheckWindow& s) {
  const CompanySides& d = s.run.sides;
  const SailComparison& c = s.run.sail;
  if (s.run.rules == Rules::Current) {
    s.company[20] = d.ownSail;
    s.company[21] = d.chSail;
    s.company[22] = d.ownSailCountry;
    s.company[23] = d.chSailCountry;
    shade(w, CHD_OWN_SAIL, c.address);
    shade(w, CHD_OWN_SAILCOUNTRY, c.country);
    for (int i = 0; i < 13; ++i) {
      // A set flag shows as "X" and an unset one as empty. Own flags fill s.flags 0 to 12 and
      // Companies House flags fill 13 to 25.
      s.flags[i] = d.ownFlags[i] ? "X" : "";
      s.flags[13 + i] = d.chFlags[i] ? "X" : "";
      w.setColours(CHD_OWN_FLAG1 + i, COLOUR_NONE, shadeColour(c.flags[i]));
      w.setColours(CHD_CH_FLAG1 + i, COLOUR_NONE, shadeColour(c.flags[i]));
    }
  } else {
    s.company[20] = d.ownMembersAddress;
    s.company[21] = d.chMembersAddress;
    s.company[22] = d.ownDebentureAddress;
    s.company[23] = d.chDebentureAddress;
    shade(w, CHD_OWN_SAIL, c.membersAddress);
    shade(w, CHD_OWN_SAILCOUNTRY, c.debentureAddress);
  }
  const AreaView v = areaView(Area::Registers, c.state);
  w.setText(CHD_SAIL_TABICON, v.tabIcon);
  w.enable(CHD_SAIL_UPDATE, v.updateEnabled && s.allowUpdates());
}

// Builds one list row from the CHDO buffer the pager has just read. The first three cells are icon
// numbers. The grade icon is 2 for a match, 3 for advisory, 4 for differs and 0 otherwise. The
// second is 5 when the officer exists in own data, and the third is 1 when it exists at Companies
// House. Occupation is cut to 35 characters.
Row officerRow() {
  Row r;
  const int matched = CHDO.MATCHED == kMatches ? 2 : CHDO.MATCHED == kAdvisory ? 3 : CHDO.MATCHED == kDiffers ? 4 : 0;
  r.cells = {{"", matched},
             {"", CHDO.EXISTSINOWN == 1 ? 5 : 0},
             {"", CHDO.EXISTSINCH == 1 ? 1 : 0},
             {CHDO.SURNAME.clip()},
             {CHDO.FORENAME.clip()},
             {CHDO.TITLE.clip()},
             {displayDate(CHDO.DOB)},
             {rt::cut(CHDO.OCCUPATION.clip(), 35)},
             {CHDO.TYPE.clip()}};
  return r;
}

// Works like officerRow, but the grade icon is 1 for a match, 3 for differs and 0 for any other
// grade, advisory included. The own icon 4 shows when either the holding or its member exists in
// own data.
Row holdingRow() {
  Row r;
  r.cells = {{"", CHDSH.MATCHED == kMatches ? 1 : CHDSH.MATCHED == kDiffers ? 3 : 0},
             {"", CHDSH.EXISTSINOWN == 1 || CHDSH.MEMBEREXISTSINOWN == 1 ? 4 : 0},
             {"", CHDSH.EXISTSINCH == 1 ? 2 : 0},
             {CHDSH.SURNAME.clip()},
             {CHDSH.FORENAME.clip()},
             {CHDSH.FOLIO.clip()},
             {CHDSH.SHARECLASS.clip()},
             {rt::format(CHDSH.OWNNUMSHARES.value().toInt64(), "@n14")},
             {rt::format(CHDSH.NUMSHARES.value().toInt64(), "@n14")},
             {CHDSH.JOINTFORENAME.clip()},
             {CHDSH.JOINTSURNAME.clip()},
             {displayDate(CHDSH.DATE_ENTERED)},
             {displayDate(CHDSH.DATE_CEASED)}};
  return r;
}

// The officers of the work table by name.
common::PagedView officerView() {
  common::PagedView v;
  v.table = &CHDATA_OFFICERS;
  v.key = CHDO.BYNAME;
  v.primeStart = [] { CHDATA_OFFICERS.clear(); };
  v.side = [] { return 0; };
  v.build = officerRow;
  return v;
}

// The holdings of the work table current at the check date, by name.
common::PagedView holdingView(int32_t checkDate) {
  common::PagedView v;
  v.table = &CHDATA_SHAREHOLDINGS;
  v.key = CHDSH.BYNAME;
  v.primeStart = [] { CHDATA_SHAREHOLDINGS.clear(); };
  v.side = [] { return 0; };
  // Only holdings current at the check date, judged by their entered and ceased dates, qualify for
  // the list. The date is captured by value, so the view keeps the date it was built with.
  v.qualifies = [checkDate] { return isHoldingCurrent(CHDSH.DATE_ENTERED, CHDSH.DATE_CEASED, checkDate); };
  v.build = holdingRow;
  return v;
}

// Reads a list's page from its top, or again around its highlighted row; a
// read error is shown for the work table.
void readPage(common::WindowList& list, bool fromTop, const char* table) {
  // top() reads the first page and reload() the page around the highlighted row. Only when the
  // chosen read returns false is a file warning raised, with the pager's error and the table's
  // error text.
  if (fromTop ? list.top() : list.reload()) return;
  rt::fileWarning(list.pager.readError(), list.pager.view().table->errorText(), table);
}

// Shows the details, group and buttons only when readHighlightedOfficer found a row. The ids from
// CHD_O_OWN_TYPE to CHD_O_CH_LEFT are treated as one contiguous range.
void showOfficer(Window& w, CheckWindow& s) {
  const RuleSet& set = ruleSet(s.run.rules);
  const bool any = readHighlightedOfficer(s);
  for (int id : {CHD_O_DETAILS, CHD_O_ALL_GROUP, CHD_O_ENTRY_ICON, CHD_O_OPEN, CHD_O_IMPORT, CHD_O_UPDATE,
                 CHD_O_RESIGN, CHD_O_DELETE, CHD_O_IMPORTNEW})
    w.hide(id, !any);
  for (int id = CHD_O_OWN_TYPE; id <= CHD_O_CH_LEFT; ++id) w.hide(id, !any);
  s.officer = {};
  if (!any) {
    s.officerEntry = "No Data";
    w.hide(CHD_O_DIFFERENCES);
    w.hide(CHD_O_EXPLANATION);
    return;
  }
  const OfficerSide own = ownOfficerSide(set), ch = chOfficerSide(set);
  const OfficerShades x = shadeOfficer(own, ch, ownRegisteredOffice(), set, s.run.checkDate, GLO::APPDATECRITICALPERIOD);
  const std::pair<const OfficerSide*, int> sides[] = {{&own, 0}, {&ch, 1}};
  // An absent side leaves its slots empty from the reset above. Own values go in even slots and
  // Companies House values in odd slots, twelve pairs in all.
  for (auto [side, k] : sides) {
    if (!side->present) continue;
    s.officer[0 + k] = side->kind + " " + side->typeText;
    s.officer[2 + k] = side->surname;
    s.officer[4 + k] = side->forenames;
    s.officer[6 + k] = side->title;
    s.officer[8 + k] = side->honours;
    s.officer[10 + k] = side->address;
    s.officer[12 + k] = side->countryText;
    s.officer[14 + k] = side->nationality;
    s.officer[16 + k] = side->occupation;
    s.officer[18 + k] = displayDate(side->dob);
    s.officer[20 + k] = displayDate(side->appointed);
    s.officer[22 + k] = displayDate(side->left);
  }
  // The type row takes the kind's shade when the type agrees, so a difference in kind still marks
  // it. Rows are shaded only when both sides are present; with one side missing every row shows as
  // agreeing.
  const Shade shades[] = {x.type == Shade::Agree ? x.kind : x.type, x.surname, x.forenames, x.title, x.honours,
                          x.address, x.country, x.nationality, x.occupation, x.dob, x.appointed, x.left};
  for (int i = 0; i < 12; ++i) shade(w, CHD_O_OWN_TYPE + 2 * i, own.present && ch.present ? shades[i] : Shade::Agree);
  // Rule sets with country codes hide the Companies House appointed and left dates again, after
  // the range loop above unhid them.
  if (set.countryCodes) {
    w.hide(CHD_O_CH_APPOINTED);
    w.hide(CHD_O_CH_LEFT);
  }
  // The differences note needs country-code rules, both sides present, a corporate officer
  // (CORPORATEINDICATOR 1) and corporate differences found. The explanation needs country-code
  // rules and an own side whose registeredOffice is set.
  w.hide(CHD_O_DIFFERENCES, !(set.countryCodes && own.present && ch.present && CHDO.CORPORATEINDICATOR == 1 &&
                              x.corporateDifferences));
  w.hide(CHD_O_EXPLANATION, !(set.countryCodes && own.present && own.registeredOffice));
  const EntryView entry = officerEntry(CHDO.MATCHED);
  w.setText(CHD_O_ENTRY_ICON, entry.icon);
  s.officerEntry = entry.text;
  const OfficerButtons b = officerButtons(CHDO.EXISTSINOWN, CHDO.EXISTSINCH, CHDO.MATCHED, s.allowUpdates());
  w.enable(CHD_O_OPEN, b.open);
  w.enable(CHD_O_IMPORT, b.import);
  w.enable(CHD_O_UPDATE, b.update);
  w.enable(CHD_O_RESIGN, b.resign);
  w.enable(CHD_O_DELETE, b.remove);
  // Import New does not depend on the highlighted row. It needs Allow Updates and at least one
  // officer that fillLists counted as found only at Companies House.
  w.enable(CHD_O_IMPORTNEW, s.allowUpdates() && s.officersToImport > 0);
}

// Mirrors showOfficer with seven detail pairs and no notes. Import All is enabled when updates are
// allowed and fillLists counted any holding that does not match.
void showHolding(Window& w, CheckWindow& s) {
  const RuleSet& set = ruleSet(s.run.rules);
  const bool any = readHighlightedHolding(s);
  for (int id : {CHD_M_DETAILS, CHD_M_ALL_GROUP, CHD_M_ENTRY_ICON, CHD_M_OPEN, CHD_M_IMPORT, CHD_M_UPDATE,
                 CHD_M_IMPORTALL})
    w.hide(id, !any);
  for (int id = CHD_M_OWN_TYPE; id <= CHD_M_CH_SHARES; ++id) w.hide(id, !any);
  s.holding = {};
  if (!any) {
    s.holdingEntry = "No Data";
    return;
  }
  const HoldingSide own = ownHoldingSide(set), ch = chHoldingSide(set);
  const HoldingShades x = shadeHolding(own, ch, set);
  const std::pair<const HoldingSide*, int> sides[] = {{&own, 0}, {&ch, 1}};
  for (auto [side, k] : sides) {
    if (!side->present) continue;
    s.holding[0 + k] = side->typeText;
    s.holding[2 + k] = side->surname;
    s.holding[4 + k] = side->forenames;
    s.holding[6 + k] = side->address;
    s.holding[8 + k] = side->countryText;
    s.holding[10 + k] = side->shareClass;
    s.holding[12 + k] = rt::format(int64_t(side->shares), "@n14");
  }
  const Shade shades[] = {x.type, x.surname, x.forenames, x.address, x.country, x.shareClass, x.shares};
  for (int i = 0; i < 7; ++i) shade(w, CHD_M_OWN_TYPE + 2 * i, own.present && ch.present ? shades[i] : Shade::Agree);
  const EntryView entry = holdingEntry(CHDSH.MATCHED);
  w.setText(CHD_M_ENTRY_ICON, entry.icon);
  s.holdingEntry = entry.text;
  const HoldingButtons b =
      holdingButtons(CHDSH.EXISTSINOWN, CHDSH.MEMBEREXISTSINOWN, CHDSH.EXISTSINCH, CHDSH.MATCHED, s.allowUpdates());
  w.enable(CHD_M_OPEN, b.open);
  w.enable(CHD_M_IMPORT, b.import);
  w.enable(CHD_M_UPDATE, b.update);
  w.enable(CHD_M_IMPORTALL, s.allowUpdates() && s.holdingsToAct > 0);
}

}  // namespace

// Binds both lists to this window and their list controls. The shown company name comes from the
// correspondence address field when it has text, otherwise from the name. The date field starts at
// the check date. The pre-2009 rules relabel the tabs and the two register prompts and hide the
// thirteen flag rows and the dates note. The legend starts hidden; refreshWindow shows it on every
// tab except the summary.
void prepareWindow(Window& w, CheckWindow& s) {
  s.officers.window = s.holdings.window = &w;
  s.officers.control = CHD_OFFICERS;
  s.holdings.control = CHD_MEMBERS;
  s.companyName = COM.CORRESPADDRESS.str().empty() ? COM.NAME.clip() : rt::clip(COM.CORRESPADDRESS.str());
  s.regNo = COM.REGNO.clip();
  s.dateEntry = s.run.checkDate;
  w.hide(CHD_TAB_XML);
  if (s.run.rules == Rules::Before2009) {
    w.setText(CHD_TAB_COMPANY, "Company Data for Annual Return");
    w.setText(CHD_TAB_SAIL, "Location of Registers");
    w.setText(CHD_SAIL_PROMPT, "Register of Members (if other than at the Registered Office):");
    w.setText(CHD_SAILCOUNTRY_PROMPT, "Register of Debenture Holders (if other than at the Registered Office):");
    for (int i = 0; i < 13; ++i) {
      w.hide(CHD_FLAG_PROMPT1 + i);
      w.hide(CHD_OWN_FLAG1 + i);
      w.hide(CHD_CH_FLAG1 + i);
    }
    w.hide(CHD_O_DATESNOTE);
  }
  for (int id : {CHD_LEGEND_CRITICAL, CHD_LEGEND_ADVISORY, CHD_LEGEND_OK, CHD_LEGEND_CRITICAL_TEXT,
                 CHD_LEGEND_ADVISORY_TEXT, CHD_LEGEND_OK_TEXT})
    w.hide(id);
}

// Runs the check on the kept answer with true as the second argument; the silent run in
// runCheckWindow passes false. It then retitles the window with the check date, hides the company
// tab when the run says so, rereads both lists from their tops and redraws everything.
void checkRun(Window& w, CheckWindow& s) {
  RunCHDetailedCheck(s.run, true);
  w.setTitle("Companies House Detailed Data Check as at " + displayDate(s.run.checkDate));
  if (!s.run.showCompanyTab) w.hide(CHD_TAB_COMPANY);
  if (s.run.rules == Rules::Current) w.setText(CHD_ROW_SAIL, "Sail Address:");
  fillLists(s, true);
  refreshWindow(w, s);
}

// The area strip is drawn first, then the company tab, then the register tab, in that order
// because showCompanyTab resets s.company.
void showCompanyAreas(Window& w, CheckWindow& s) {
  showArea(w, CHD_ICON_COMPANY, CHD_TEXT_COMPANY, s.areaText[0], CHD_TAB_COMPANY, Area::Company, s.run.company.state);
  showArea(w, CHD_ICON_SAIL, CHD_TEXT_SAIL, s.areaText[1], CHD_TAB_SAIL, Area::Registers, s.run.sail.state);
  showCompanyTab(w, s);
  showSailTab(w, s);
}

// showOfficer and showHolding reread the highlighted rows, so the lists must be filled first. A
// selected tab of 0 counts as the summary, and the legend is hidden there. display() comes last so
// the bound strings set above are shown.
void refreshWindow(Window& w, CheckWindow& s) {
  showCompanyAreas(w, s);
  showArea(w, CHD_ICON_OFFICERS, CHD_TEXT_OFFICERS, s.areaText[2], CHD_TAB_OFFICERS, Area::Officers,
           s.run.officersState);
  showArea(w, CHD_ICON_MEMBERS, CHD_TEXT_MEMBERS, s.areaText[3], CHD_TAB_MEMBERS, Area::Members, s.run.membersState);
  s.membersSecond = areaView(Area::Members, s.run.membersState).secondLine;
  w.setText(CHD_OVERALL_ICON, s.run.overall.icon);
  s.overallText = s.run.overall.text;
  showOfficer(w, s);
  showHolding(w, s);
  const bool summary = w.selectedTab(CHD_SHEET) == CHD_TAB_SUMMARY || w.selectedTab(CHD_SHEET) == 0;
  for (int id : {CHD_LEGEND_CRITICAL, CHD_LEGEND_ADVISORY, CHD_LEGEND_OK, CHD_LEGEND_CRITICAL_TEXT,
                 CHD_LEGEND_ADVISORY_TEXT, CHD_LEGEND_OK_TEXT})
    w.hide(id, summary);
  w.display();
}

// Each list gets a fresh view and zeroed counters, then a count pass over the view and a page
// read. The officer count is rows with EXISTSINCH 1 and EXISTSINOWN 0, for Import New. The holding
// count is rows whose grade is not a match, for Import All.
void fillLists(CheckWindow& s, bool fromTop) {
  s.officers.setView(officerView());
  s.officersToImport = 0;
  s.officers.pager.count([&] {
    if (CHDO.EXISTSINCH == 1 && CHDO.EXISTSINOWN == 0) ++s.officersToImport;
  });
  readPage(s.officers, fromTop, "CHData_Officers");
  s.holdings.setView(holdingView(s.run.checkDate));
  s.holdingsToAct = 0;
  s.holdings.pager.count([&] {
    if (CHDSH.MATCHED != kMatches) ++s.holdingsToAct;
  });
  readPage(s.holdings, fromTop, "CHData_Shareholdings");
}

// Clears the work, director and person buffers first so that none of the previous officer's data
// survives. When the row links to a director, the director and then its person are fetched, and a
// failed get clears that buffer.
bool readHighlightedOfficer(CheckWindow& s) {
  CHDATA_OFFICERS.clear();
  DIRECTORS.clear();
  PERSON.clear();
  if (!s.officers.selectHighlighted()) {
    // Cleared again so that a failed selection leaves nothing behind in the work buffer.
    CHDATA_OFFICERS.clear();
    return false;
  }
  if (CHDO.DIRECTORID != 0) {
    // The work row is copied and put back after the lookups, so CHDO holds the highlighted row
    // when this returns.
    const CHDATA_OFFICERS_RECORD row = CHDO;
    DIR.DIRECTORID = CHDO.DIRECTORID;
    // A get result of 0 is taken as found; any other result clears the buffer.
    if (DIRECTORS.get(DIR.DIRECTORIDKEY) == 0) {
      PER.PERSONID = DIR.PERSONID;
      if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    } else {
      DIRECTORS.clear();
    }
    CHDO = row;
  }
  return true;
}

bool readHighlightedHolding(CheckWindow& s) {
  CHDATA_SHAREHOLDINGS.clear();
  MEMBERS.clear();
  PERSON.clear();
  if (!s.holdings.selectHighlighted()) {
    CHDATA_SHAREHOLDINGS.clear();
    return false;
  }
  // An empty MEMBER_COMPANYID means there is no own member, and MEMBERS and PERSON stay cleared.
  if (!CHDSH.MEMBER_COMPANYID.clip().empty()) {
    MEM.MEMBER_COMPANYID = CHDSH.MEMBER_COMPANYID.clip();
    if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) == 0) {
      PER.PERSONID = MEM.PERSONID;
      if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    } else {
      MEMBERS.clear();
    }
  }
  return true;
}

}  // namespace tq::chcheck
