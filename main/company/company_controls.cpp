// The declaration of the window "Combined Register": its sheet of nine tabs,
// one routine per tab, the controls outside the sheet and their bindings to
// the COMPANY buffer.
#include <atomic>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "main/company/company_controls.h"
#include "main/company/company_form.h"
#include "main/company/company_rules.h"
#include "main/company/register_keys.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::coform {

namespace {
// Identifiers of controls the procedure never addresses.
int companyFormAutoId() {
  // Each call returns the next number after 5000 (5001, 5002, …). The counter is shared by every
  // form declared in the process, so ids differ between windows.
  static std::atomic<int> next{5000};
  return ++next;
}

using rt::ui::Column;
using rt::ui::Control;
using rt::ui::Kind;
using rt::ui::Window;
using rt::ui::Align;
using rt::ui::bind;

// Binds a date field through the picture used by every date entry on this form.
Control& date(Control& c, int32_t& field) { return rt::ui::bindPicture(c, field, "@d06b"); }

// Read-only entry showing the integer as text; the setter ignores input. The lambda keeps a
// reference, so `value` must outlive the window, as the form's count fields do.
Control& countText(Control& c, int& value) {
  return c.flags(rt::ui::CF_READONLY).use([&value] { return std::to_string(value); }, [](const std::string&) {});
}

// Tip shared by the lists that can be sorted by heading and searched by typing.
const char* kTipResort = "To re-sort the list, click on the column headings.\r\nTo find records in the list, simply start typing.";

// Tabs are children of the sheet CURRENTTAB; a null tip leaves the tab without one.
void tabWithTip(Window& w, int id, const char* caption, const char* tip) {
  auto& t = w.add(Kind::Tab, id, caption).parent(CURRENTTAB);
  if (tip) t.tip(tip);
}

// A zero id skips that button. The three buttons sit at fixed x positions 162, 212 and 262 on row
// `y`.
void listButtons(Window& w, int tab, int open, int add, int del, int y) {
  if (open) w.add(Kind::Button, open, "Open", {162, y, 45, 14}).parent(tab);
  if (add) w.add(Kind::Button, add, "New", {212, y, 45, 14}).parent(tab);
  if (del) w.add(Kind::Button, del, "Delete", {262, y, 45, 14}).parent(tab);
}

// A calendar button beside the date entry `entry`.
void calendar(Window& w, int entry, int x, int y, int tab) {
  for (const CalendarButton& c : calendarButtons())
    if (c.entry == entry) w.add(Kind::Button, c.button, "", {x, y, 12, 11}).parent(tab).icons({"~cal.ico"});
}

Column column(const char* heading, int width, rt::ui::Align align = rt::ui::Align::Left, const char* tip = "") {
  Column c;
  c.heading = heading;
  c.width = width;
  c.align = align;
  c.tip = tip;
  return c;
}

// A register list on its tab, showing the pages of `l`.
void registerList(Window& w, int id, int tab, RegisterList& l, std::vector<Column> columns, const char* tip) {
  auto& c = w.add(Kind::List, id, "", {10, 40, 400, 200}).parent(tab).rows(l.rows).pageLoaded();
  for (auto& col : columns) c.column(col);
  if (tip) c.tip(tip);
  alertListKeys(c);
}

// A prompt and an entry of the Company tab.
void prompt(Window& w, const char* label, int x, int y, int width = 70) {
  w.add(Kind::Prompt, companyFormAutoId(), label, {x, y + 1, width, 10}).parent(TAB_COMPANY);
}
// Every Company-tab entry alerts KEY_RECALL.
Control& entry(Window& w, int id, int x, int y, int width) {
  return w.add(Kind::Entry, id, "", {x, y, width, 11}).parent(TAB_COMPANY).alertKey(KEY_RECALL);
}

// The frame: size, menus, the name header and the sheet with its tabs.
void declareFrame(Window& w) {
  // A resizable MDI child of 560 by 330 with a 100 timer.
  w.at({0, 0, 560, 330}).flags(rt::ui::WF_SYSTEM_MENU | rt::ui::WF_RESIZABLE | rt::ui::WF_MDI_CHILD).timer(100);
  // Edit holds a Copy submenu with the two email-copy items. Forms/Reports holds Show List, which
  // runCommand treats like the Reports button.
  w.menus({{MENU_EDIT, "&Edit", {}, {}, false,
            {{MENU_COPY, "&Copy to Clipboard", {}, {}, false,
              {{MENU_MEMBER_EMAILS, "&Members' email addresses",
                "Copies all members' email addresses to the Windows Clipboard so they can be pasted into your email "
                "\"TO\", \"CC\" or \"BCC\" fields for emailing all members"},
               {MENU_DIRECTOR_EMAILS, "&Directors' email addresses"}}}}},
           {MENU_FORMS, "Forms/Reports", {}, {}, false, {{MENU_SHOW_LIST, "Show List"}}}});
  w.alertKey(KEY_SET_ACCESS);

  w.add(Kind::Panel, PANEL3, "", {4, 2, 420, 16});
  // The header shows the same COM.NAME as the Name entry.
  bind(w.add(Kind::String, NAME_HEADER, "", {8, 5, 300, 10}), COM.NAME);
  bind(w.add(Kind::Check, EXPORTED, "Exported", {360, 5, 60, 10}), COM.EXPORTED)
      .tip("Change the \"Exported\" status of this company");

  // The sheet must exist before the tabs that name it as parent.
  w.add(Kind::Sheet, CURRENTTAB, "", {4, 20, 420, 276});
  tabWithTip(w, TAB_COMPANY, "Company", "Click on this Tab to view/amend\r\ndetails of Company name, registered office etc.");
  tabWithTip(w, MOREINFOTAB, "More Info", nullptr);
  tabWithTip(w, DIRECTORSTAB, "Directors etc.", "Click on this Tab to insert/view/amend\r\ndetails of Directors and Secretaries.");
  tabWithTip(w, SHARETYPESTAB, "ShareTypes", "Click on this Tab to insert/view/amend\r\ndetails of classes of share capital.");
  tabWithTip(w, TAB_MEMBERS, "Members", "Click on this Tab to insert/view/amend\r\ndetails of Members.");
  tabWithTip(w, CERTTAB, "Share Certificates", nullptr);
  tabWithTip(w, TAB_MORTGAGES, "Mortgages", "Click on this Tab to insert/view/amend\r\ndetails of Mortgages and Charges.");
  tabWithTip(w, TAB_DEBENTURES, "Debentures", "Click on this Tab to insert/view/amend\r\ndetails of Debentures.");
  tabWithTip(w, TAB_SCAN, "Scan", "Click on this Tab to insert/view/amend\r\nscanned documents.");
}

// Left column of the Company tab, with rows 14 units apart from y 40 to 254.
void declareCompanyLeft(CompanyForm& f, Window& w) {
  const int T = TAB_COMPANY;
  prompt(w, "Company Name:", 10, 40);
  bind(entry(w, NAME, 80, 40, 180), COM.NAME)
      .flags(rt::ui::CF_REQUIRED)
      .tip("Enter the name of the company, including the word Limited\r\nor Ltd. etc.");
  w.add(Kind::Button, BUTTON30, "Long Name", {264, 40, 40, 11}).parent(T)
      .tip("If the name of the Company is greater than 50 characters,\r\nclick on this button to enter a long company name.");
  w.add(Kind::String, LONGFLAG, ">>", {306, 41, 10, 10}).parent(T);
  prompt(w, "Registration No.", 10, 54);
  bind(entry(w, REGNO, 80, 54, 70), COM.REGNO);
  w.add(Kind::Button, CERTBUTTON, "View Cert. Incorp.", {154, 54, 70, 11}).parent(T);
  prompt(w, "Company Type:", 10, 68);
  // The type choices depend on whether LLP support is on.
  bind(w.add(Kind::DropList, TYPECOMPANY, "", {80, 68, 180, 11}).parent(T).alertKey(KEY_RECALL), COM.TYPECOMPANY)
      .choices(companyTypes(GLO::LLP_ENABLED != 0));
  bind(w.add(Kind::Check, TRADEDPLC, "A PLC traded on a regulated market", {264, 68, 150, 10}).parent(T), COM.TRADEDPLC);
  prompt(w, "Place of Registration:", 10, 82);
  bind(w.add(Kind::Combo, PLACEREG, "", {80, 82, 100, 11}).parent(T).alertKey(KEY_RECALL), COM.PLACEREG)
      .choices({"England and Wales", "Scotland", "Northern Ireland", "Isle of Man"});
  prompt(w, "A/c Ref. Date:", 10, 96);
  // The day runs from 0 to 31, where 0 means no day set.
  bind(w.add(Kind::Spin, YEAR_END_DAY, "", {80, 96, 30, 11}).parent(T).range(0, 31).alertKey(KEY_RECALL),
         COM.YEAR_END_DAY);
  // The blank first choice allows no month.
  bind(w.add(Kind::DropList, YEAR_END_MONTH, "", {114, 96, 66, 11}).parent(T).alertKey(KEY_RECALL), COM.YEAR_END_MONTH)
      .choices({" ", "January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
                "November", "December"});
  prompt(w, "Date of Incorporation:", 10, 110, 80);
  date(entry(w, DATEINCORP, 90, 110, 54), COM.DATEINCORP);
  calendar(w, DATEINCORP, 145, 110, T);
  prompt(w, "Last AGM No.", 160, 110, 48);
  bind(entry(w, N2, 208, 110, 28), COM.N2);
  prompt(w, "eFiling CAC Code:", 10, 124);
  // Read-only here; the "..." button changes it through the auth-code procedure.
  bind(entry(w, EF_TAG, 80, 124, 40), COM.EF_TAG).flags(rt::ui::CF_READONLY);
  w.add(Kind::Button, BUTTON_TAG, "...", {124, 124, 14, 11}).parent(T);
  prompt(w, "Registered Office:", 10, 138);
  bind(entry(w, ADD1, 80, 138, 150), COM.ADD1);
  bind(entry(w, ADD2, 80, 150, 150), COM.ADD2);
  prompt(w, "Post Town:", 10, 162);
  bind(entry(w, ADD3, 80, 162, 150), COM.ADD3);
  prompt(w, "County / Region:", 10, 174);
  bind(entry(w, ADD4, 80, 174, 150), COM.ADD4);
  prompt(w, "Postcode:", 10, 186);
  bind(entry(w, ADD5, 80, 186, 60), COM.ADD5);
  prompt(w, "Country:", 10, 198);
  bind(w.add(Kind::DropList, COUNTRYISO, "", {80, 198, 50, 11}).parent(T).alertKey(KEY_RECALL), COM.COUNTRYISO);
  // The tip says the country text is edited only for a non-UK country; this declaration makes it
  // read-only.
  bind(entry(w, ADD_COUNTRY, 134, 198, 96), COM.ADD_COUNTRY)
      .flags(rt::ui::CF_READONLY)
      .tip("Can only be directly edited if the Country is set to \"Non-UK\"");
  bind(w.add(Kind::Check, REG_OFFICE_FLAG, "Registered Office at Presenter", {80, 212, 150, 10}).parent(T),
         COM.REG_OFFICE_FLAG)
      .tip("Check this box if the company's registered office\r\nis at the presenter's address");
  prompt(w, "Group Name:", 10, 226);
  bind(w.add(Kind::Combo, GROUPNAME, "", {80, 226, 100, 11}).parent(T).alertKey(KEY_RECALL), COM.GROUPNAME);
  prompt(w, "Presenter:", 10, 240);
  // The presenter box edits the form's presenterName, not a COMPANY field.
  w.add(Kind::Combo, PRESENTER, "", {80, 240, 150, 11}).parent(T).use(f.presenterName)
      .tip("Presenter (entries highlighted in Green have eFiling enabled)");
  prompt(w, "Notes:", 10, 254);
  // The notes text goes through getter and setter lambdas to COM.NOTES.
  w.add(Kind::Text, NOTES, "", {80, 254, 150, 36}).parent(T).use(
      [] { return COM.NOTES.str(); }, [](const std::string& v) { COM.NOTES = v; });
}

// Right column of the Company tab: prompts at x 240, fields at 298 or 330, and a calendar button
// at 391 beside each date.
void declareCompanyRight(CompanyForm& f, Window& w) {
  const int T = TAB_COMPANY;
  prompt(w, "Auditors:", 240, 82, 58);
  bind(entry(w, T2, 298, 82, 120), COM.T2);
  prompt(w, "Contact:", 240, 96, 58);
  bind(entry(w, CONTACT, 298, 96, 120), COM.CONTACT);
  prompt(w, "Client Reference:", 240, 110, 58);
  bind(entry(w, CLIENTREF_ENTRY, 298, 110, 80), COM.CLIENTREF);
  prompt(w, "Manager:", 240, 124, 58);
  bind(w.add(Kind::Combo, T3, "", {298, 124, 80, 11}).parent(T).alertKey(KEY_RECALL), COM.T3);
  w.add(Kind::Button, MABUTTON, "View Mem. && Arts.", {298, 138, 80, 11}).parent(T);
  w.add(Kind::Group, companyFormAutoId(), "Accounts", {236, 152, 184, 50}).parent(T);
  prompt(w, "Last A/Cs made up to:", 240, 162, 80);
  date(entry(w, DATE_LAST_ACS, 330, 162, 60), COM.DATE_LAST_ACS);
  calendar(w, DATE_LAST_ACS, 391, 162, T);
  prompt(w, "Next A/Cs made up to:", 240, 174, 80);
  date(entry(w, NEXTACSTODATE, 330, 174, 60), COM.NEXTACSTODATE);
  calendar(w, NEXTACSTODATE, 391, 174, T);
  prompt(w, "Next A/Cs due:", 240, 186, 80);
  date(entry(w, N1, 330, 186, 60), COM.N1);
  calendar(w, N1, 391, 186, T);
  w.add(Kind::Group, companyFormAutoId(), "Annual Return", {236, 206, 184, 62}).parent(T);
  prompt(w, "Last A/R made up to:", 240, 216, 80);
  date(entry(w, DATE_LAST_AR, 330, 216, 60), COM.DATE_LAST_AR);
  calendar(w, DATE_LAST_AR, 391, 216, T);
  prompt(w, "Next A/R made up to:", 240, 228, 80);
  date(entry(w, NEXTARTODATE, 330, 228, 60), COM.NEXTARTODATE);
  calendar(w, NEXTARTODATE, 391, 228, T);
  prompt(w, "Next A/R due:", 240, 240, 80);
  date(entry(w, NEXTARDUEDATE, 330, 240, 60), COM.NEXTARDUEDATE);
  calendar(w, NEXTARDUEDATE, 391, 240, T);
  // Hidden until shown elsewhere; its click only shows a message.
  w.add(Kind::Button, A2FBUTTON, "", {404, 240, 12, 11}).parent(T).flags(rt::ui::CF_HIDDEN)
      .tip("There is an outstanding Consentry request\r\nfor an Annual Return for this company.");
  prompt(w, "Last Full Members list:", 240, 252, 80);
  date(entry(w, LASTFULLMEMDATE, 330, 252, 60), COM.LASTFULLMEMDATE);
  calendar(w, LASTFULLMEMDATE, 391, 252, T);

}

void declareMoreInfoTab(CompanyForm& f, Window& w) {
  // More Info tab.
  const int M = MOREINFOTAB;
  // Every More Info check is 180 wide and alerts KEY_RECALL.
  auto check = [&](int id, const char* label, int x, int y) -> Control& {
    return w.add(Kind::Check, id, label, {x, y, 180, 10}).parent(M).alertKey(KEY_RECALL);
  };
  w.add(Kind::Group, companyFormAutoId(), "Other", {10, 40, 200, 70}).parent(M);
  bind(check(TODO, "Mark this company as 'To Do'", 16, 50), COM.TODO);
  bind(check(ARCHIVE_FLAG, "Hide this company from the company list", 16, 62), COM.ARCHIVE_FLAG);
  bind(check(DORMANT_FLAG, "This is a Dormant company", 16, 74), COM.DORMANT_FLAG);
  bind(check(COMPANYSEAL, "Company seal held", 16, 86), COM.COMPANYSEAL);
  // Bound to the same COM.EXPORTED as the header check, so the two controls show one field.
  bind(check(EXPORTED2, "This company has been exported", 16, 98), COM.EXPORTED);
  w.add(Kind::Group, companyFormAutoId(), "Contact Details", {10, 114, 200, 64}).parent(M);
  w.add(Kind::Prompt, companyFormAutoId(), "Telephone:", {16, 124, 40, 10}).parent(M);
  bind(w.add(Kind::Entry, TELEPHONE, "", {60, 124, 100, 11}).parent(M).alertKey(KEY_RECALL), COM.TELEPHONE);
  w.add(Kind::Prompt, companyFormAutoId(), "Fax:", {16, 136, 40, 10}).parent(M);
  bind(w.add(Kind::Entry, FAX, "", {60, 136, 100, 11}).parent(M).alertKey(KEY_RECALL), COM.FAX);
  w.add(Kind::Prompt, companyFormAutoId(), "Email:", {16, 148, 40, 10}).parent(M);
  bind(w.add(Kind::Entry, T1, "", {60, 148, 140, 11}).parent(M).alertKey(KEY_RECALL), COM.T1);
  w.add(Kind::Button, BUTTON50, "Dates && Contacts", {60, 161, 80, 13}).parent(M);
  w.add(Kind::Group, companyFormAutoId(), "PAYE", {10, 182, 200, 24}).parent(M);
  w.add(Kind::Prompt, companyFormAutoId(), "Reference:", {16, 191, 40, 10}).parent(M);
  bind(w.add(Kind::Entry, PAYE_REFERENCE, "", {60, 191, 100, 11}).parent(M).alertKey(KEY_RECALL), COM.PAYE_REFERENCE);
  w.add(Kind::Group, EF_AUTHGROUP, "eFiling Authoriser Designation (pre-Oct 09)", {10, 210, 200, 26}).parent(M);
  bind(w.add(Kind::DropList, EF_AUTHORISERDESIGNATION, "", {16, 220, 150, 11}).parent(M).alertKey(KEY_RECALL),
       COM.EF_AUTHORISERDESIGNATION)
      .choices({"Director", "Secretary", "Administrator", "Administrative Receiver", "Receiver Manager", "Receiver"});
  w.add(Kind::Group, companyFormAutoId(), "Elective resolutions in force", {216, 40, 200, 36}).parent(M);
  w.add(Kind::Check, RESOLUTION_AGM, "Dispense with Annual General Meetings", {222, 50, 190, 10}).parent(M)
      .use(f.resolutionAgm);
  w.add(Kind::Check, RESOLUTION_ACCOUNTS, "Dispense with laying accounts in Gen Meetings", {222, 62, 190, 10})
      .parent(M).use(f.resolutionAccounts);
  // Radio labels and values. The values 0, 3, 20, 1 and 2 are those recordCHCheckResult writes to
  // the flags.
  const std::vector<std::pair<const char*, const char*>> status = {
      {"Not Checked", "0"}, {"Company No. Not Found", "3"}, {"Non-Critical Differences", "20"}, {"OK", "1"},
      {"Critical Differences", "2"}};
  // Each status box binds its flag to an option group holding five radios 11 units apart from
  // y+10, with a read-only last-checked date on the right.
  auto statusGroup = [&](int option, int dateId, const char* caption, int y, uint8_t& flag, int32_t& checked) {
    bind(w.add(Kind::Option, option, caption, {216, y, 200, 80}).parent(M).alertKey(KEY_RECALL), flag);
    int ry = y + 10;
    for (auto& [label, value] : status) {
      w.add(Kind::Radio, companyFormAutoId(), label, {222, ry, 120, 10}).parent(option).value(value);
      ry += 11;
    }
    w.add(Kind::Prompt, companyFormAutoId(), "Last Checked:", {300, y + 10, 50, 10}).parent(M);
    date(w.add(Kind::Entry, dateId, "", {350, y + 10, 60, 11}).parent(M).flags(rt::ui::CF_READONLY), checked);
  };
  // The company status box is at y 80 and the detailed one at y 164.
  statusGroup(CHDATAFLAG, DATECHECKED, "CH Data Check (Company)", 80, COM.CHDATAFLAG, COM.DATECHECKED);
  statusGroup(CHDATAFLAG_DETAILED, DATECHECKED_DETAILED, "CH Data Check (Detailed)", 164, COM.CHDATAFLAG_DETAILED,
              COM.DATECHECKED_DETAILED);
  w.add(Kind::Group, companyFormAutoId(), "Companies House Data Check", {216, 248, 200, 26}).parent(M);
  // Reset Status clears both statuses through runCommand.
  w.add(Kind::Button, BUTTON52, "Reset Status", {222, 258, 60, 12}).parent(M);
  bind(w.add(Kind::Check, CHDATA_DONTCHECK, "Exclude from bulk check", {290, 259, 120, 10}).parent(M), COM.CHDATA_DONTCHECK);

}

void declareOfficersTab(CompanyForm& f, Window& w) {
  Column iconCol = column("", 13, Align::Left, "Form needs to be filed");
  iconCol.iconOnly = true;
  // The first column is icon-only, and its tip marks a form that needs filing.
  registerList(w, BROWSE_OFFICERS, DIRECTORSTAB, f.officers,
       {iconCol, column("Surname", 148), column("Forenames", 115), column("", 10, Align::Right, "First Director/Secretary"),
        column("Director / Secretary", 102, Align::Left, "Category - Director, Secretary etc."), column("Filed As", 140)},
       kTipResort);
  w.control(BROWSE_OFFICERS).icons({"~F_fia.ico"});
  listButtons(w, DIRECTORSTAB, CHANGE3, INSERT3, DELETE3, 244);
  w.add(Kind::Prompt, companyFormAutoId(), "Directors:", {10, 262, 40, 10}).parent(DIRECTORSTAB);
  countText(w.add(Kind::Entry, TOT_DIRECTORS, "", {50, 262, 30, 11}).parent(DIRECTORSTAB), f.totDirectors);
  w.add(Kind::Prompt, companyFormAutoId(), "Secretaries:", {90, 262, 40, 10}).parent(DIRECTORSTAB);
  countText(w.add(Kind::Entry, TOT_SECS, "", {130, 262, 30, 11}).parent(DIRECTORSTAB), f.totSecs);
  w.add(Kind::Prompt, companyFormAutoId(), "As at:", {10, 246, 24, 10}).parent(DIRECTORSTAB);
  // As-at date for the officers list; its calendar button refreshes the lists.
  date(w.add(Kind::Entry, TEMPDATE_ENTRY, "", {36, 246, 56, 11}).parent(DIRECTORSTAB), TEMPDATE);
  calendar(w, TEMPDATE_ENTRY, 93, 246, DIRECTORSTAB);
  // The check is bound to the global FLAG, not to a COMPANY field.
  bind(w.add(Kind::Check, FLAG_CHECK, "Include all", {108, 246, 50, 10}).parent(DIRECTORSTAB), FLAG);
}

void declareShareTypesTab(CompanyForm& f, Window& w) {
  // Both of the first two columns carry the share-description tip.
  registerList(w, BROWSE_SHARES, SHARETYPESTAB, f.shares,
       {column("Description", 180, Align::Left, "Share description"), column("", 80, Align::Left, "Share description"),
        column("Authorised", 54, Align::Right, "Authorised Share Capital"),
        column("Issued", 56, Align::Right, "Issued Share Capital")},
       kTipResort);
  listButtons(w, SHARETYPESTAB, CHANGE5, INSERT5, DELETE5, 244);
  w.add(Kind::Prompt, companyFormAutoId(), "Records:", {10, 262, 40, 10}).parent(SHARETYPESTAB);
  countText(w.add(Kind::Entry, TOT_SHARES, "", {50, 262, 30, 11}).parent(SHARETYPESTAB), f.totShares);
}

void declareMembersTab(CompanyForm& f, Window& w) {
  std::vector<Column> memberCols = {column("Surname", 100), column("Forenames", 100, Align::Left, "Forename"),
                                    column("Folio", 50, Align::Left, "Folio"),
                                    column("Total Shareholding", 65, Align::Right, "Total Shareholding from all classes of shares")};
  // Ten zero-width right-aligned columns follow the shareholding. With the two below, they keep
  // the column positions that the later visible columns depend on.
  for (int k = 0; k < 10; ++k) memberCols.push_back(column("", 0, Align::Right));
  memberCols.push_back(column("", 0));
  memberCols.push_back(column("", 0, Align::Left, "Designated Member (LLP)"));
  memberCols.push_back(column("Joint Names", 140, Align::Left, "Names of joint shareholders"));
  memberCols.push_back(column("Filed As", 140, Align::Left, "Filed as"));
  // Two icon-only columns flag default dividend waivers and no tax on dividends.
  Column w1 = column("", 12, Align::Left, "Default dividend waivers"), w2 = column("", 12, Align::Left, "No tax on dividends");
  w1.iconOnly = w2.iconOnly = true;
  memberCols.push_back(w1);
  memberCols.push_back(w2);
  registerList(w, BROWSE_MEMBERS, TAB_MEMBERS, f.members, memberCols, kTipResort);
  w.control(BROWSE_MEMBERS).icons({"~blank2.ico", "~waive.ico", "~waive2.ico"});
  listButtons(w, TAB_MEMBERS, CHANGE7, INSERT7, DELETE7, 244);
  w.add(Kind::Prompt, companyFormAutoId(), "Records:", {10, 262, 40, 10}).parent(TAB_MEMBERS);
  countText(w.add(Kind::Entry, TOT_MEMBERS, "", {50, 262, 30, 11}).parent(TAB_MEMBERS), f.totMembers);
  w.add(Kind::Prompt, companyFormAutoId(), "As at:", {10, 246, 24, 10}).parent(TAB_MEMBERS);
  date(w.add(Kind::Entry, M_TEMPDATE_ENTRY, "", {36, 246, 56, 11}).parent(TAB_MEMBERS), M_TEMPDATE)
      .tip("Enter the date at which to display list");
  calendar(w, M_TEMPDATE_ENTRY, 93, 246, TAB_MEMBERS);
  bind(w.add(Kind::Check, M_FLAG_CHECK, "Include all", {108, 246, 50, 10}).parent(TAB_MEMBERS), M_FLAG);
  // Three buttons with no size, reached through other means such as the task panel.
  for (int id : {SIGHOLDINGSBUTTON, SHAREREORGBUTTON, BUTTON61})
    w.add(Kind::Button, id, id == SIGHOLDINGSBUTTON ? "SignificantHoldings"
                           : id == SHAREREORGBUTTON ? "Share Reorganisation Wizard" : "Delete 500", {0, 0, 0, 0})
        .parent(TAB_MEMBERS);
}

void declareCertificatesTab(CompanyForm& f, Window& w) {
  // The certificate log has no listButtons. Its delete is DELETECERTLOG, which runCommand sends to
  // deleteCertLogRow.
  registerList(w, LIST_CERTLOG, CERTTAB, f.certlog,
       {column("Date", 48, Align::Right), column("Share Type", 122, Align::Left, "Class of shares"),
        column("Member", 100, Align::Left, "Member name"), column("Certificate No.", 51), column("No. Shares", 64, Align::Right)},
       nullptr);
  w.add(Kind::String, companyFormAutoId(), "Log only shows certificates produced from build version 10.00.00 onwards",
        {10, 262, 300, 10})
      .parent(CERTTAB);
  w.add(Kind::Button, OPENBUTTON, "Open", {10, 244, 40, 14}).parent(CERTTAB);
  w.add(Kind::Button, BUTTON56, "Produce Certificates", {54, 244, 80, 14}).parent(CERTTAB);
  w.add(Kind::Button, BUTTON55, "Print Log", {138, 244, 50, 14}).parent(CERTTAB);
  w.add(Kind::Button, EDITLOGBUTTON, "Edit Log", {192, 244, 50, 14}).parent(CERTTAB);
  w.add(Kind::Button, DELETECERTLOG, "Delete", {246, 244, 45, 14}).parent(CERTTAB);
}

void declareMortgagesTab(CompanyForm& f, Window& w) {
  // Only the mortgages Open button gets its own tip.
  registerList(w, LIST_MORTGAGES, TAB_MORTGAGES, f.mortgages, {column("Date", 47, Align::Right), column("Description", 215)}, nullptr);
  listButtons(w, TAB_MORTGAGES, CHANGE2, INSERT2, DELETE2, 244);
  w.control(CHANGE2).tip("Edit/Amend details of Highlighted entry");
  w.add(Kind::Prompt, companyFormAutoId(), "Records:", {10, 262, 40, 10}).parent(TAB_MORTGAGES);
  countText(w.add(Kind::Entry, TOT_MORTGAGE, "", {50, 262, 30, 11}).parent(TAB_MORTGAGES), f.totMortgage);
}

void declareDebenturesTab(CompanyForm& f, Window& w) {
  // The description column is declared 1020 wide.
  registerList(w, LIST_DEBENTURES, TAB_DEBENTURES, f.debentures,
       {column("Date", 60, Align::Centre, "Date of debenture"), column("Deed Date", 60, Align::Centre, "Date of deed"),
        column("Description of Charged Property", 1020)},
       nullptr);
  listButtons(w, TAB_DEBENTURES, CHANGE4, INSERT4, DELETE4, 244);
  w.add(Kind::Prompt, companyFormAutoId(), "Records:", {10, 262, 40, 10}).parent(TAB_DEBENTURES);
  countText(w.add(Kind::Entry, TOT_DEBENTURE, "", {50, 262, 30, 11}).parent(TAB_DEBENTURES), f.totDebenture);
}

void declareScanTab(CompanyForm& f, Window& w) {
  registerList(w, LIST_DOCS, TAB_SCAN, f.documents,
       {column("Date", 42, Align::Right), column("Description", 145), column("Document Type", 77), column("File Size", 39, Align::Right),
        column("Document", 64)},
       kTipResort);
  w.add(Kind::Button, VIEWEDIT, "Open", {150, 244, 45, 14}).parent(TAB_SCAN).tip("View Document Details");
  w.add(Kind::Button, INSERT_DOC, "New", {200, 244, 45, 14}).parent(TAB_SCAN);
  w.add(Kind::Button, DELETE_DOC, "Delete", {250, 244, 45, 14}).parent(TAB_SCAN);
  w.add(Kind::Button, BUTTONARCHIVESCANS, "Archive", {300, 244, 45, 14}).parent(TAB_SCAN);
  w.add(Kind::Prompt, companyFormAutoId(), "Documents:", {10, 262, 40, 10}).parent(TAB_SCAN);
  countText(w.add(Kind::Entry, TOT_DOCS, "", {50, 262, 30, 11}).parent(TAB_SCAN), f.totDocs);
  w.add(Kind::Button, BUTTON34, "Edit Document Types", {90, 262, 80, 12}).parent(TAB_SCAN);
  // Show All Document Types edits f.allTypes, which Print Index hands over.
  w.add(Kind::Check, ALLTYPES, "Show All Document Types", {176, 262, 100, 10}).parent(TAB_SCAN).use(f.allTypes);
  // The type selector and its prompt start hidden.
  w.add(Kind::Prompt, SELECTEXT, "Select Type:", {280, 262, 40, 10}).parent(TAB_SCAN).flags(rt::ui::CF_HIDDEN);
  w.add(Kind::DropList, SELECTTYPE, "", {320, 262, 60, 11}).parent(TAB_SCAN).flags(rt::ui::CF_HIDDEN).use(f.selectType);
  w.add(Kind::Button, BUTTON36, "Print Index", {384, 262, 30, 12}).parent(TAB_SCAN);
}

void declareBelowSheet(CompanyForm& f, Window& w) {
  // Below the sheet, and the buttons the task panel mirrors: they take no
  // room in the window, so the panel's tasks are the way to them.
  w.add(Kind::String, CLICKSAVE, "Click \"Save\" to save new record. On re-opening, all tabs will be available",
        {8, 300, 300, 10});
  // Image area at the right holding the task panel.
  w.add(Kind::Image, XPTASKPANEL, "", {428, 2, 128, 294});
  struct Hidden {
    int id;
    const char* text;
    const char* tip;
  };
  // These buttons have no size and are reached through the task panel; runCommand handles their
  // clicks.
  for (const Hidden& h : std::initializer_list<Hidden>{
           {CH_CHECKBUTTON, "Companies House Data Check", "Compare basic company information with live Companies House data"},
           {REPORTSBUTTON, "Reports", ""},
           {FILINGHISTORYBUTTON, "Filing History", "Review filing history from live Companies House data"},
           {EFILINGLOGBUTTON, "eFiling Log", "View the electronic filing log for this company"},
           {USERFILESBUTTON, "", "Open other files for this company"},
           {DATESBUTTON, "", "View/edit dates log and Contacts entry for this Company"},
           {MINUTESBUTTON, "", "Edit/create/print minutes and resolutions"},
           {EVENTBUTTON, "", "View/edit events log entries including Lodgepoint"},
           {TRADEBUTTON, "", "Enter Trade Classifications (SIC 92 Codes)"},
           {REGISTERBUTTON, "", "Enter details of location of registers if other than at Registered Office"},
           {PWBUTTON, "", "Change company password"},
           {BUTTON39, "Check at Companies House", ""},
           {DIVIBUTTON, "", "Process Dividends and Waivers for this Company"}})
    w.add(Kind::Button, h.id, h.text, {0, 0, 0, 0}).tip(h.tip);  // no size: reached through the task panel
  // Save is the default button and Cancel the cancel button, both handled in runCommand.
  w.add(Kind::Button, OK, "Save", {444, 306, 50, 16}).flags(rt::ui::CF_DEFAULT).tip("Save Company Details");
  w.add(Kind::Button, CANCEL, "Cancel", {500, 306, 50, 16}).flags(rt::ui::CF_CANCEL).tip("Cancel any Changes - Do Not Save");
}

}  // namespace

// The frame comes first because it adds the sheet and tabs that the later controls name as
// parents. The Company tab follows, then More Info, then the list tabs in sheet order, then the
// controls below the sheet.
void declareWindow(CompanyForm& f, Window& w) {
  declareFrame(w);
  declareCompanyLeft(f, w);
  declareCompanyRight(f, w);
  declareMoreInfoTab(f, w);
  // Every tab routine has the same signature, so one loop declares them in order.
  for (auto declareTab : {declareOfficersTab, declareShareTypesTab, declareMembersTab, declareCertificatesTab,
                          declareMortgagesTab, declareDebenturesTab, declareScanTab})
    declareTab(f, w);
  declareBelowSheet(f, w);
}

}  // namespace tq::coform
