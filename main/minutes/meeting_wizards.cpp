/*
 * Builds the text of directors' and AGM minutes from the MINWIZ templates and the company's
 * recorded events, and shows the two wizard windows that collect the options for them. Each window
 * claims its own marker so that only one of its kind is open, declares its tabs and bound
 * controls, and runs through runWizard, whose Create Minute calls buildDirectorsMinute or
 * buildAgmMinute. The builders read the templates and then append paragraphs to the narrative in a
 * fixed order, steered by the MINUTES_WIZARD_* switches held as globals. Both builders then set
 * MINUTES_WIZARD_FLAG: 1 after a directors' minute, 2 after an AGM minute.
 */
#include "main/minutes/meeting_wizards.h"

#include <atomic>
#include <string>
#include <vector>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/events/minwiz.h"
#include "functions/dialogs/CALPOP.h"
#include "main/common/current_company.h"
#include "main/minutes/wizard_searches.h"
#include "runtime/core/date.h"
#include "runtime/core/decimal.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace minutes {

namespace {

// Strips trailing spaces only, so "abc   " becomes "abc"; leading spaces and other whitespace
// stay.
std::string clipWizardText(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The accounts date with the day not zero-filled: 5/04/2020.
std::string accountsDate(int32_t d) {
  // A zero date is treated as unset and gives an empty text, leaving just the surrounding spaces
  // in the sentence.
  if (d == 0) return "";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d/%02d/%04d", rt::dayOf(d), rt::monthOf(d), rt::yearOf(d));
  return buf;
}

// Seeds the proposed dividends text from the template only when it is blank, so text the user has
// already edited is kept when a wizard opens again.
void proposedText() {
  if (MINUTES_WIZARD_DIVIS_PROPOSED_TEXT.blank()) MINUTES_WIZARD_DIVIS_PROPOSED_TEXT = clipWizardText(MINWIZ.PROPOSEDDIVI.str());
}

// Runs only when the Proposed Dividends switch is 1. It appends the template wording, then the
// user's text on the next line.
void proposedDividends() {
  if (MINUTES_WIZARD_DIVIS_PROPOSED != 1) return;
  appendNarrative("\r\n\r\n" + clipWizardText(MINWIZ.PROPOSEDDIV.str()));
  appendNarrative("\r\n" + MINUTES_WIZARD_DIVIS_PROPOSED_TEXT.clip());
}

// True only when the company's REGISTERS record is found and its RESOLUTION_AGM is 1; a missing
// record gives false.
bool holdsNoAgm() {
  rt::TableUse use(REGISTERS);
  REGISTERS.clear();
  REG.COMPANYID = currentCompanyId();
  return REGISTERS.get(REG.COMPANYIDKEY) == 0 && REG.RESOLUTION_AGM == 1;
}

}  // namespace

void defaultPeriod() {
  // A zero from date opens the period at 1 January 1900.
  if (FROM_DATE == 0) FROM_DATE = rt::makeDate(1, 1, 1900);
  // A zero to date, or 31 December 2099, is replaced by today.
  if (TO_DATE == 0 || TO_DATE == rt::makeDate(31, 12, 2099)) TO_DATE = rt::today();
}

// The order of the calls fixes the order of the paragraphs, and each sort call directly follows
// its matching search.
void buildDirectorsMinute() {
  readTemplates();
  findOfficersPresent();
  Minutes_Wizard_DirectorsLeft();
  Minutes_Wizard_SortDirLeft();
  Minutes_Wizard_DirectorsAppointed();
  Minutes_Wizard_SortDirApp();
  Minutes_Wizard_Allotments();
  Minutes_Wizard_Transfers();
  Minutes_Wizard_Dividends();
  proposedDividends();
  // The third accounts template is the wording used when holdsNoAgm is true; when it is blank, the
  // built-in sentence is used.
  std::string noAgm = clipWizardText(MINWIZ.APPROVEACC_D_3.str());
  if (noAgm.empty()) noAgm = "were signed and approved by the Directors.";
  // The accounts paragraph joins the first template, the accounts date, and then either the no-AGM
  // wording or the second template.
  if (MINUTES_WIZARD_ACCOUNTS == 1)
    appendNarrative("\r\n\n\n" + clipWizardText(MINWIZ.APPROVEACC_D_1.str()) + " " + accountsDate(MINUTES_ACCOUNTSDATE) + " " +
                    (holdsNoAgm() ? noAgm : clipWizardText(MINWIZ.APPROVEACC_D_2.str())));
  appendNarrative("\r\n\r\n" + clipWizardText(MINWIZ.ANYOTHERBUS_D_1.str()));
  MINUTES_WIZARD_FLAG = 1;
}

// The proxies paragraph appears only when NO_PROXIES is nonzero and the auditors paragraph only
// when a name is set; the accounts paragraph always appears.
void buildAgmMinute() {
  readTemplates();
  findOfficersPresent();
  if (NO_PROXIES != 0)
    appendNarrative("\r\n\r\n" + clipWizardText(MINWIZ.PROXIES_1.str()) + " " + std::to_string(NO_PROXIES) + " " +
                    clipWizardText(MINWIZ.PROXIES_2.str()));
  appendNarrative("\r\n\r\n" + clipWizardText(MINWIZ.APPROVEACC_AGM_1.str()) + " " + accountsDate(MINUTES_ACCOUNTSDATE) + " " +
                  clipWizardText(MINWIZ.APPROVEACC_AGM_2.str()));
  Minutes_Wizard_DirectorsAppointed();
  Minutes_Wizard_SortDirApp();
  if (!MINUTES_AUDITORSNAME.blank())
    appendNarrative("\r\n\r\n" + clipWizardText(MINWIZ.AUDITORS_1.str()) + " " + MINUTES_AUDITORSNAME.clip() + " " +
                    clipWizardText(MINWIZ.AUDITORS_2.str()));
  Minutes_Wizard_Dividends();
  proposedDividends();
  appendNarrative("\r\n\r\n" + clipWizardText(MINWIZ.ANYOTHERBUS_AGM.str()));
  MINUTES_WIZARD_FLAG = 2;
}

}  // namespace minutes

namespace {

using namespace rt::ui;

// Thread ids of the threads owning each wizard window, or 0 while the window is free; the callers'
// Release structs reset them.
std::atomic<int> directorsOpen{0}, agmOpen{0};

// One wizard window per process: false (after bringing the open one forward) when one is open.
bool claim(std::atomic<int>& owner) {
  // On failure the exchange leaves the owner's thread id here. No event is posted when the calling
  // thread is itself the owner, but false is still returned.
  int running = 0;
  if (owner.compare_exchange_strong(running, rt::thisThread())) return true;
  if (running != rt::thisThread()) rt::post(running, rt::Event{rt::EVENT_GAINFOCUS});
  return false;
}

// Both entries edit FROM_DATE and TO_DATE through a date picture; runWizard handles the calendar
// buttons beside them.
void declarePeriod(Window& w) {
  using namespace minutes;
  w.add(Kind::Group, WZ_PERIOD_GROUP, "Search for events during the period:", {8, 22, 230, 44}).parent(WZ_CRITERIA);
  w.add(Kind::Prompt, WZ_FROM_PROMPT, "From:", {14, 34, 24, 10}).parent(WZ_PERIOD_GROUP);
  bindPicture(w.add(Kind::Entry, WZ_FROM, "", {40, 33, 50, 11}).parent(WZ_PERIOD_GROUP), FROM_DATE, "@d06b");
  w.add(Kind::Button, WZ_FROM_CAL, "", {92, 32, 13, 13}).parent(WZ_PERIOD_GROUP).icons({"cal.ico"});
  w.add(Kind::Prompt, WZ_TO_PROMPT, "To:", {120, 34, 16, 10}).parent(WZ_PERIOD_GROUP);
  bindPicture(w.add(Kind::Entry, WZ_TO, "", {138, 33, 50, 11}).parent(WZ_PERIOD_GROUP), TO_DATE, "@d06b");
  w.add(Kind::Button, WZ_TO_CAL, "", {190, 32, 13, 13}).parent(WZ_PERIOD_GROUP).icons({"cal.ico"});
  w.add(Kind::String, WZ_NOTE, "Minute will be created as at the \"To\" date in respect of all events for the period entered",
        {14, 50, 220, 10})
      .parent(WZ_PERIOD_GROUP);
}

void explanation(Window& w, const std::vector<const char*>& lines) {
  using namespace minutes;
  // Each line gets the next id from WZ_EXPLAIN_FIRST, 11 units below the one before, so three
  // lines take ids FIRST to FIRST+2 at rows 22, 33 and 44.
  int id = WZ_EXPLAIN_FIRST, y = 22;
  for (const char* line : lines) w.add(Kind::String, id++, line, {8, y, 300, 10}).parent(WZ_EXPLANATION), y += 11;
}

// Runs a wizard window: `built` runs "Create Minute"; `clicked` handles the other controls.
void runWizard(Window& w, const std::function<void()>& built, const std::function<void(int)>& clicked) {
  using namespace minutes;
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_GAINFOCUS) w.showWindow(true);
    // Only accepted events go past this point, once GAINFOCUS has raised the window.
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == WZ_CREATE) {
      // The minute is built completely before the close is posted.
      built();
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control == WZ_CANCEL) {
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control == WZ_FROM_CAL || e.control == WZ_TO_CAL) {
      // CALPOP edits the chosen date global; the window is then redrawn and focus returns to the
      // matching entry.
      CALPOP(e.control == WZ_FROM_CAL ? FROM_DATE : TO_DATE);
      w.display();
      w.select(e.control == WZ_FROM_CAL ? WZ_FROM : WZ_TO);
    } else {
      clicked(e.control);
    }
  }
}

}  // namespace

void Minutes_Wizard() {
  using namespace minutes;
  // When another directors' wizard is open, this call reports GLOBALRESPONSE 0 and does nothing
  // else.
  if (!claim(directorsOpen)) {
    GLOBALRESPONSE = 0;
    return;
  }
  // Frees the marker on every return after a successful claim.
  struct Release {
    ~Release() { directorsOpen = 0; }
  } release;
  // The narrative is cleared on opening, so a Cancel here leaves it empty, unlike the AGM wizard,
  // which restores it.
  MINUTES_NARRATIVE = "";
  defaultPeriod();
  readTemplates();
  proposedText();
  // 0 here and 1 in the AGM wizard.
  AGM_MINUTE_FLAG = 0;
  Window w("Directors Minutes Wizard", "Minutes_Wizard");
  w.at({0, 0, 320, 230}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
  w.add(Kind::Sheet, WZ_SHEET, "", {4, 4, 312, 200});
  w.add(Kind::Tab, WZ_CRITERIA, "Criteria").parent(WZ_SHEET);
  w.add(Kind::Tab, WZ_EXPLANATION, "Explanation").parent(WZ_SHEET);
  declarePeriod(w);
  w.add(Kind::Group, WZ_PROPOSED_GROUP, "Proposed Dividends Text", {8, 70, 300, 34}).parent(WZ_CRITERIA);
  bind(w.add(Kind::Text, WZ_PROPOSED_TEXT, "", {14, 80, 288, 20}).parent(WZ_PROPOSED_GROUP),
       MINUTES_WIZARD_DIVIS_PROPOSED_TEXT);
  w.add(Kind::Group, WZ_EVENTS_GROUP, "Include wording for these events:", {8, 108, 300, 90}).parent(WZ_CRITERIA);
  // Ties each check box id to its global, so one table serves for declaring the boxes and for
  // Select All and Select None.
  struct Switch {
    int id;
    const char* text;
    uint8_t* value;
  } switches[] = {{WZ_RESIGNATIONS, "Resignation of Directors/Secretaries", &MINUTES_WIZARD_RESIGDIRS},
                  {WZ_APPOINTMENTS, "Appointment of Directors/Secretaries", &MINUTES_WIZARD_APPDIRS},
                  {WZ_ALLOTMENTS, "Allotment of Shares", &MINUTES_WIZARD_ALLOTS},
                  {WZ_TRANSFERS, "Transfer of Shares", &MINUTES_WIZARD_TRANS},
                  {WZ_DIVIDENDS, "Dividends", &MINUTES_WIZARD_DIVIS},
                  {WZ_PROPOSED, "Proposed Dividends", &MINUTES_WIZARD_DIVIS_PROPOSED},
                  {WZ_ACCOUNTS, "Approve Accounts", &MINUTES_WIZARD_ACCOUNTS}};
  int y = 118;
  // The seven boxes start at row 118 and are spaced 11 apart, so the last sits at 118 + 6 × 11 =
  // 184.
  for (Switch& s : switches) bind(w.add(Kind::Check, s.id, s.text, {14, y, 160, 10}).parent(WZ_EVENTS_GROUP), *s.value), y += 11;
  w.add(Kind::Button, WZ_SELECT_ALL, "Select All", {200, 118, 60, 14}).parent(WZ_EVENTS_GROUP);
  w.add(Kind::Button, WZ_SELECT_NONE, "Select None", {200, 134, 60, 14}).parent(WZ_EVENTS_GROUP);
  explanation(w, {"This wizard will automatically generate the text of a Meeting of the Directors which can then be edited.",
                  "It will always insert the names of the Directors and Company Secretary acting as at the \"To Date\" below.",
                  "The wizard will then search the entire records for this Company and insert appropriate wording for each of the",
                  "events listed below, simply by ticking the relevant check boxes."});
  w.add(Kind::Button, WZ_CREATE, "Create Minute", {196, 210, 60, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, WZ_CANCEL, "Cancel", {260, 210, 56, 14}).flags(CF_CANCEL);
  runWizard(w, [] { buildDirectorsMinute(); }, [&](int control) {
    if (control == WZ_SELECT_ALL || control == WZ_SELECT_NONE)
      for (Switch& s : switches) *s.value = control == WZ_SELECT_ALL ? 1 : 0;
    // The proposed text group is hidden unless the Proposed Dividends switch is 1.
    if (control == WZ_SELECT_ALL || control == WZ_SELECT_NONE || control == WZ_PROPOSED)
      w.hide(WZ_PROPOSED_GROUP, MINUTES_WIZARD_DIVIS_PROPOSED != 1);
    w.display();
  });
}

void Minutes_Wizard_AGM() {
  using namespace minutes;
  if (!claim(agmOpen)) return;
  struct Release {
    ~Release() { agmOpen = 0; }
  } release;
  readTemplates();
  defaultPeriod();
  proposedText();
  // The AGM minute always includes appointments and dividends; the other switches keep the values
  // they had.
  MINUTES_WIZARD_APPDIRS = 1;
  MINUTES_WIZARD_DIVIS = 1;
  AGM_MINUTE_FLAG = 1;
  // A Cancel leaves the body and the flag as they were.
  std::string keptBody = MINUTES_NARRATIVE.str();
  uint8_t keptFlag = MINUTES_WIZARD_FLAG;
  bool created = false;
  Window w("AGM Minutes Wizard", "Minutes_Wizard_AGM");
  w.at({0, 0, 320, 200}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
  w.add(Kind::Sheet, WZ_SHEET, "", {4, 4, 312, 170});
  w.add(Kind::Tab, WZ_CRITERIA, "Criteria").parent(WZ_SHEET);
  w.add(Kind::Tab, WZ_EXPLANATION, "Explanation").parent(WZ_SHEET);
  declarePeriod(w);
  w.add(Kind::Prompt, WZ_PROXIES_PROMPT, "No. Proxies", {8, 72, 40, 10}).parent(WZ_CRITERIA);
  bind(w.add(Kind::Entry, WZ_PROXIES, "", {50, 71, 50, 11}).parent(WZ_CRITERIA).tip("Enter here the number of proxies"),
       NO_PROXIES);
  bind(w.add(Kind::Check, WZ_PROPOSED, "Include Proposed Dividends", {8, 88, 120, 10}).parent(WZ_CRITERIA),
       MINUTES_WIZARD_DIVIS_PROPOSED);
  w.add(Kind::Group, WZ_PROPOSED_GROUP, "Proposed Dividend Text", {8, 100, 300, 40}).parent(WZ_CRITERIA);
  bind(w.add(Kind::Text, WZ_PROPOSED_TEXT, "", {14, 110, 288, 26}).parent(WZ_PROPOSED_GROUP),
       MINUTES_WIZARD_DIVIS_PROPOSED_TEXT);
  explanation(w, {"The Wizard will:", "Insert names of Directors and Company Secretary as Present",
                  "Insert text re proxies (if proxy number entered below)",
                  "Insert text re approval of accounts (the date of the Last Accounts per Company Info screen will",
                  "be inserted automatically)",
                  "Insert text re re-appointment of the auditors (the name of the auditors per the Company Info screen will",
                  "be inserted automatically)", "Insert text re all dividends paid in the period below",
                  "Insert text re proposed dividends (if details provided below)",
                  "This wizard will automatically generate the text of an Annual General Meeting which can then be edited "
                  "as required. It will always insert the names of the Directors and Company Secretary acting as at the "
                  "\"To Date\".",
                  "The wizard will then search the entire records for this Company and insert appropriate wording for key "
                  "events. You may optionally add text re Proposed Dividends and Proxies."});
  w.add(Kind::Button, WZ_CREATE, "Create Minute", {196, 180, 60, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, WZ_CANCEL, "Cancel", {260, 180, 56, 14}).flags(CF_CANCEL);
  // Sets the group's visibility from the current switch before the window opens.
  w.hide(WZ_PROPOSED_GROUP, MINUTES_WIZARD_DIVIS_PROPOSED != 1);
  runWizard(w, [&] {
    buildAgmMinute();
    created = true;
  }, [&](int control) {
    if (control == WZ_PROPOSED) w.hide(WZ_PROPOSED_GROUP, MINUTES_WIZARD_DIVIS_PROPOSED != 1);
    w.display();
  });
  // Only a Create Minute sets `created`; Cancel or the close box restores the body and flag saved
  // above.
  if (!created) {
    MINUTES_NARRATIVE = keptBody;
    MINUTES_WIZARD_FLAG = keptFlag;
  }
}

namespace {
// Registers both wizards under literal procedure names; the thread parameters are not used.
ProcedureRegistration regDirectors("Minutes_Wizard", [](const rt::ThreadParameters&) { Minutes_Wizard(); });
ProcedureRegistration regAgm("Minutes_Wizard_AGM", [](const rt::ThreadParameters&) { Minutes_Wizard_AGM(); });
}  // namespace

}  // namespace tq
