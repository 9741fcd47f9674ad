// The preferences window's four tabs, the hidden debug group and the Save
// and Close buttons, each control bound to what it edits.
#include "main/preferences/preferences_controls.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/subscription.h"
#include "runtime/ui/binding.h"

namespace tq::prefs {

using namespace rt::ui;
using rt::ui::bind;

namespace {

// Master tab: the password entry is bound straight to SUB.OWN_PWRD, so typing changes the record
// buffer at once. Save copies it to MASTER_PASSWORD, and a non-blank value makes Preferences ask
// for it at the next opening.
void declareMasterTab(Window& w) {
  w.add(Kind::Tab, TAB_MASTER, "Optional Master Password").parent(SHEET);
  w.add(Kind::Text, MASTER_TEXT,
        "A Master Password, when set, is asked before this window opens, before a company is deleted, before "
        "persons whose companies are all password-protected are shown and before the CSV import starts. It also "
        "opens any company that has its own password.",
        {16, 30, 300, 60})
      .parent(TAB_MASTER)
      .flags(CF_READONLY);
  w.add(Kind::Prompt, MASTER_PROMPT, "Master Password:", {16, 100, 70, 10}).parent(TAB_MASTER);
  bind(w.add(Kind::Entry, MASTER_PASSWORD_ENTRY, "", {90, 100, 90, 11}).parent(TAB_MASTER).flags(CF_PASSWORD),
       SUB.OWN_PWRD);
}

// Global tab: shared SUBSCRIPTION settings plus the interval spin, warning line and export caption
// held in PreferencesLocals. readLocals must already have filled l, because the export caption is
// read here when its check box is created.
void declareGlobalTab(Window& w, PreferencesLocals& l) {
  w.add(Kind::Tab, TAB_GLOBAL, "Global Preferences").parent(SHEET);
  const int T = TAB_GLOBAL;
  // These four buttons have no binding; PreferencesRun::accepted runs one procedure for each and
  // redraws after the wizard, date and currency ones.
  w.add(Kind::Button, BUTTON_MINUTES_WIZARD, "Customise Minutes Wizards", {16, 30, 100, 14}).parent(T);
  w.add(Kind::Button, BUTTON_STANDARD_MINUTES, "Edit Standard Minutes", {120, 30, 100, 14}).parent(T);
  w.add(Kind::Button, BUTTON_DATE_CRITERIA, "Customise Date Criteria", {224, 30, 100, 14}).parent(T);
  w.add(Kind::Button, BUTTON_CURRENCIES, "Edit Currency Codes", {328, 30, 100, 14}).parent(T);
  w.add(Kind::Group, SYNC_GROUP, "Synchronisation with other software", {16, 50, 412, 100}).parent(T);
  // SYNC_IN is enabled only while GLO::SYNCINFOLDER is set, and the five controls under it only
  // while it is also ticked; applyDependents re-applies both each time SYNC_IN is accepted.
  bind(w.add(Kind::Check, SYNC_IN, "Receive data from other compatible software", {24, 62, 200, 10}).parent(T),
       SUB.ENABLESYNCIN);
  bind(w.add(Kind::Check, SYNC_IN_DIRECTORS, "Include Directors/Secretaries", {36, 74, 150, 10}).parent(T),
       SUB.ENABLESYNCINDIRECTORS);
  bind(w.add(Kind::Check, SYNC_IN_MEMBERS, "Include Members", {36, 86, 150, 10}).parent(T), SUB.ENABLESYNCINMEMBERS);
  w.add(Kind::Prompt, INTERVAL_PROMPT, "Check for new data every", {36, 98, 90, 10}).parent(T);
  // The spin edits whole minutes in l.minutes, not the record's seconds. readLocals sets it to
  // SYNCININTERVAL / 60, capped at 255. Save writes minutes * 60 clamped to 60..3600, so 0 is
  // stored as 60 seconds and anything over 60 minutes as 3600.
  w.add(Kind::Spin, INTERVAL, "", {128, 98, 30, 11}).parent(T).range(0, 255).use(l.minutes);
  w.add(Kind::Prompt, INTERVAL_UNITS, "minutes", {162, 98, 40, 10}).parent(T);
  // Empty unless open() finds no sync folder; it then fills l.syncWarning after the window opens,
  // and the display call that follows shows it.
  w.add(Kind::String, SYNC_WARNING, "", {24, 110, 300, 10}).parent(T).use(l.syncWarning);
  bind(w.add(Kind::Check, SYNC_OUT, "Send data to other compatible software", {230, 62, 190, 10}).parent(T),
       SUB.ENABLESYNCOUT);
  bind(w.add(Kind::Check, SYNC_OUT_DIRECTORS, "Include Directors/Secretaries", {242, 74, 150, 10}).parent(T),
       SUB.ENABLESYNCOUTDIRECTORS);
  bind(w.add(Kind::Check, SYNC_OUT_MEMBERS, "Include Members", {242, 86, 150, 10}).parent(T), SUB.ENABLESYNCOUTMEMBERS);
  bind(w.add(Kind::Check, EXPORT_LINK, l.exportCaption, {24, 122, 250, 10}).parent(T), SUB.ENABLEEXPORTTOOZL);
  w.add(Kind::Button, TEST_SYNCIN, "Test SyncIn", {360, 132, 60, 14}).parent(T);
  // When ticked, applyDependents sets the workstation's promptBackup to 0 and disables
  // PROMPT_BACKUP on the workstation tab.
  bind(w.add(Kind::Check, NEVER_BACKUP, "Never offer to backup on exit", {16, 154, 200, 10}).parent(T),
       SUB.DONTPROMPTTOBACKUP);
  w.add(Kind::Group, OPTIONS_GROUP, "Options", {16, 168, 412, 74}).parent(T);
  w.add(Kind::Prompt, CH_URL_PROMPT, "Companies House URL:", {24, 180, 80, 10}).parent(T);
  bind(w.add(Kind::Entry, CH_URL, "", {106, 180, 314, 11}).parent(T), SUB.COMPANIESHOUSEURL);
  w.add(Kind::Prompt, APPDATE_PROMPT, "CH Detailed Data Check - appointment dates non-critical if not matched and over",
        {24, 194, 290, 10})
      .parent(T);
  bind(w.add(Kind::Spin, APPDATE, "", {316, 194, 30, 11}).parent(T).range(0, 999), SUB.APPDATECRITICALPERIOD);
  w.add(Kind::Prompt, APPDATE_UNITS, "months ago.", {350, 194, 50, 10}).parent(T);
  // Create Events governs Save Reports: applyCreateEventsRule sets DEFAULT_SAVEREPORTS to 1 or 0
  // to match it and enables SAVE_REPORTS only while it is ticked.
  bind(w.add(Kind::Check, CREATE_EVENTS, "Create Event Log entries", {24, 208, 200, 10}).parent(T),
       SUB.DEFAULT_CREATEEVENTS);
  bind(w.add(Kind::Check, SAVE_REPORTS, "Usually save PDF reports (can be turned off for each report produced)",
             {24, 220, 300, 10})
           .parent(T),
       SUB.DEFAULT_SAVEREPORTS);
  w.add(Kind::String, GLOBAL_NOTE, "These preferences apply to ALL users on ALL workstations", {16, 248, 300, 10})
      .parent(T);
}

// Workstation tab: check boxes bound to process globals and to l.ws, most of which
// writeWorkstationPrefs stores in tessalon.ini rather than the shared record, plus the proxy group
// and the mail button.
void declareWorkstationTab(Window& w, PreferencesLocals& l) {
  w.add(Kind::Tab, TAB_WORKSTATION, "Preferences for this Workstaton").parent(SHEET);
  const int T = TAB_WORKSTATION;
  // y is the top of the next check box; row captures it by reference and adds 12 after each box,
  // so the boxes stack down from 30.
  int y = 30;
  auto row = [&](int id, const char* text) -> Control& {
    Control& c = w.add(Kind::Check, id, text, {16, y, 260, 10}).parent(T);
    y += 12;
    return c;
  };
  bind(row(HELP_BUBBLES, "Display \"Tool Tips\" (Help Bubbles)"), HELPBUBBLE);
  bind(row(PRINT_FOOTER_SWITCH, "Print Date on Reports"), PRINT_FOOTER);
  // Boxes using .use edit l.ws rather than globals; these values reach the ini only through
  // writeWorkstationPrefs when Save succeeds.
  row(PROMPT_BACKUP, "Prompt to backup data files on exit").use(l.ws.promptBackup);
  bind(row(ENABLE_FORMATIONS, "Enable Incorvia Button"), ENABLE_EF);
  bind(row(NO_BARS, "Disable coloured bars on lists"), BROWSEBARS);
  bind(row(NO_AUTO_UPDATE, "Disable automatic check for program updates when program starts"),
       GLO::NOAUTOCHECKFORUPDATES);
  bind(row(CAN_EMAIL, "Allow sending & receiving Companies House instructions"), GLO::WORKSTATIONCANEMAIL);
  bind(row(LIVE_DATA, "Allow Companies House live data check"), GLO::CHDATAMODULE);
  row(SERVICE_MESSAGES, "Automatically display unread service messages when program starts").use(l.ws.serviceMessages);
  row(EFILING_DEBUG, "Copy eFiling submissions to clipboard (for troubleshooting only)").use(l.ws.efilingDebug);
  bind(row(FILTERED_FIA_COUNT, "Count Filing Action Reminders when Filtered (slower)"), GLO::SHOWFILTEREDFIACOUNT);
  bind(row(NO_EF_TOTALS, "Disable Total Counts on eFiling Log (faster)"), GLO::DISABLEEFTOTALS);
  bind(row(NO_PERSON_ICONS, "Disable Password/Warning Icons on Person List (faster)"), GLO::DISABLEPERSONPASSWORDICONS);
  bind(row(SCANNED_DOCUMENTS, "Enable Scanned Document Tab (to view/print documents)"), ENABLE_DS);
  // Fourteen rows occupy y = 30 to 186, so the heading lands at 198. The three performance rows
  // then take 210, 222 and 234, and the note sits at 246 + 4 = 250.
  w.add(Kind::Prompt, PERFORMANCE_HEADING, "Performance Options (default is unticked for all):", {16, y, 260, 10})
      .parent(T);
  // The heading bypasses row, so y is advanced by hand; without this the next check box would
  // overlap the heading.
  y += 12;
  bind(row(NO_COLIST_COUNT, "Disable Total Count on Company List"), GLO::DISABLECOLISTFILTERCOUNT);
  bind(row(NO_CSQ_CHECK, "Disable Consentry Check on Company List"), GLO::DISABLECSQCHECK);
  bind(row(NO_FIA_CHECK, "Disable FilingAction Check on Company List"), GLO::DISABLEFILINGACTIONCHECK);
  w.add(Kind::Group, PROXY_GROUP, "Proxy Settings", {290, 30, 150, 80}).parent(T);
  w.add(Kind::Prompt, PROXY_HTTP_PROMPT, "Allow program to use Proxy for", {296, 42, 140, 10}).parent(T);
  // Reset to Defaults sets these back to HTTP on and HTTPS off, the same defaults
  // readWorkstationLocals uses when the ini has no entry.
  w.add(Kind::Check, PROXY_HTTP, "Company Data Check (http)", {296, 54, 140, 10}).parent(T).use(l.ws.useHttpProxy);
  w.add(Kind::Prompt, PROXY_HTTPS_PROMPT, "Allow program to use Proxy for XML", {296, 66, 140, 10}).parent(T);
  w.add(Kind::Check, PROXY_HTTPS, "eFiling & Detailed Data Check (https)", {296, 78, 140, 10})
      .parent(T)
      .use(l.ws.useHttpsProxy);
  w.add(Kind::Button, PROXY_RESET, "Reset to Defaults", {296, 92, 70, 14}).parent(T);
  w.add(Kind::Button, MAIL_METHOD, "Set method for outgoing ad hoc emails", {290, 120, 150, 14}).parent(T);
  w.add(Kind::String, WORKSTATION_NOTE, "These preferences apply only to THIS workstation ONLY", {16, y + 4, 260, 10})
      .parent(T);
}

// Gateway tab: applyDependents hides the group, its three entries, their prompts and the warning
// whenever SUB.USEOWNXMLACCOUNT is off.
void declareGatewayTab(Window& w) {
  w.add(Kind::Tab, TAB_GATEWAY, "XML Gateway A/c").parent(SHEET);
  const int T = TAB_GATEWAY;
  bind(w.add(Kind::Check, OWN_ACCOUNT, "Use Own Companies House XML Gateway Account", {16, 30, 220, 10}).parent(T),
       SUB.USEOWNXMLACCOUNT);
  w.add(Kind::Group, GATEWAY_GROUP, "XML Gateway", {16, 44, 300, 84}).parent(T);
  // Each prompt's id is its entry's id plus 100 (164, 165 and 166 here). These ids lie past CLOSE
  // (72), the last enum value, and applyDependents hides them together with their entries.
  w.add(Kind::Prompt, GATEWAY_USER + 100, "Sender ID", {24, 56, 80, 10}).parent(GATEWAY_GROUP);
  bind(w.add(Kind::Entry, GATEWAY_USER, "", {110, 56, 150, 11}).parent(GATEWAY_GROUP), SUB.XMLUSERID);
  w.add(Kind::Prompt, GATEWAY_PASSWORD + 100, "Customer Password", {24, 70, 80, 10}).parent(GATEWAY_GROUP);
  bind(w.add(Kind::Entry, GATEWAY_PASSWORD, "", {110, 70, 150, 11}).parent(GATEWAY_GROUP).flags(CF_PASSWORD),
       SUB.XMLPASSWORD);
  w.add(Kind::Prompt, GATEWAY_LAST_ID + 100, "XML Gateway Last Instruction ID", {24, 84, 120, 10})
      .parent(GATEWAY_GROUP);
  bind(w.add(Kind::Entry, GATEWAY_LAST_ID, "", {150, 84, 60, 11}).parent(GATEWAY_GROUP).picture("@n-14"),
       SUB.XMLLASTINSTRUCTIONID);
  w.add(Kind::String, GATEWAY_WARNING, "Do NOT change Last Instruction ID unless instructed to do so.",
        {24, 100, 280, 10})
      .parent(GATEWAY_GROUP);
  w.add(Kind::Button, GATEWAY_APPLICATION, "Companies House XML Gateway Application", {16, 136, 170, 14}).parent(T);
}

}  // namespace

// Declares the whole window. Every binding keeps references to the SUBSCRIPTION buffer, the
// globals and l, so l must outlive the window's event loop.
void declarePreferences(Window& w, PreferencesLocals& l) {
  // Alert keys reach PreferencesRun::handle as EVENT_ALERTKEY; handle acts only on kDebugKey or a
  // key equal to rt::kSetAccessKey.
  w.at({0, 0, 460, 300}).flags(WF_SYSTEM_MENU | WF_CENTRED).alertKey(kDebugKey).alertKey(0x0600 | 0x77);
  w.add(Kind::Sheet, SHEET, "", {4, 4, 452, 266});
  declareMasterTab(w);
  declareGlobalTab(w, l);
  declareWorkstationTab(w, l);
  declareGatewayTab(w);
  // Stays hidden until debugMode accepts the debug password and unhides this group and its list.
  w.add(Kind::Group, DEBUG_GROUP, "DEBUG", {330, 136, 110, 30}).parent(TAB_GATEWAY).flags(CF_HIDDEN);
  // The list edits l.xmlMode (0 None, 1 Live, 2 Test). accepted copies the value to GLO::XML_MODE
  // and applies the eFiling mode at once, without waiting for Save.
  w.add(Kind::DropList, XML_MODE_LIST, "", {336, 148, 60, 11})
      .parent(DEBUG_GROUP)
      .tip("XML eFiling Mode:")
      .choices({"None", "Live", "Test"})
      .use(
          [&l] {
            // A mode outside 0..2 shows as an empty selection instead of indexing past the array.
            // The setter maps Live to 1, Test to 2 and any other text, empty included, to 0.
            static const char* names[] = {"None", "Live", "Test"};
            return std::string(l.xmlMode >= 0 && l.xmlMode <= 2 ? names[l.xmlMode] : "");
          },
          [&l](const std::string& v) { l.xmlMode = v == "Live"   ? 1
                                                   : v == "Test" ? 2
                                                                 : 0; });
  // accepted runs PreferencesRun::save for this button, and applyRights disables it when the Save
  // right is missing.
  w.add(Kind::Button, SAVE, "Save", {330, 276, 56, 16})
      .tip("Save details - You must exit program and re-start it for changes to take effect");
  // Close only ends the loop: accepted returns true without writing anything, so GLOBALRESPONSE
  // keeps the 2 set at entry.
  w.add(Kind::Button, CLOSE, "Close", {396, 276, 56, 16}).flags(CF_CANCEL).tip("Close without saving");
}

}  // namespace tq::prefs
