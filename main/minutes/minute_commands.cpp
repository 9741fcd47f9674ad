/*
 * Builds the minute editor's task panel and carries out its commands. Each entry in kTasks is also
 * declared as a hidden button. A click on a task posts an accepted event for that button, and the
 * editor's loop passes it to runCommand, which picks the handler. Handlers share data with other
 * procedures through globals: a called procedure leaves its result in MINUTES_WIZARD_FLAG,
 * MINUTES_NARRATIVE, MIN_NARRATIVE or NAME_ADDRESS_1, and the handler then writes the narrative
 * through setNarrative or inserts it into the control. EditorState::rtf must be set before any
 * command that inserts text.
 */
#include "main/minutes/minute_commands.h"

#include <array>

#include "dictionary/globals/col.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_work.h"
#include "kit/task_panel.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "main/common/current_company.h"
#include "main/minutes/minute_editor_controls.h"
#include "main/minutes/minute_editor_window.h"
#include "main/minutes/minutes_rules.h"
#include "runtime/core/decimal.h"
#include "runtime/core/message.h"
#include "runtime/core/text_value.h"
#include "runtime/richtext/document.h"
#include "runtime/richtext/rtf_control.h"
#include "runtime/ui/window.h"

namespace tq::minutes {

using namespace rt::ui;

namespace {

// One command: the control of its hidden button, the title and icon shown in the panel, and
// whether it belongs to the "Wizards" group rather than "Actions".
struct Task {
  int control;
  const char* title;
  const char* icon;
  bool wizard;
};
// The order here sets each hidden button's row in declareCommandButtons and the order of the tasks
// within each panel group.
constexpr Task kTasks[] = {
    {DIRECTORS_WIZARD, "Directors Meeting Wizard", "F_star.ico", true},
    {AGM_WIZARD, "AGM Meeting Wizard", "F_star.ico", true},
    {CLEAR_HEADING, "Clear Text & Insert Heading", "F_doc2.ico", false},
    {INSERT_OFFICE, "Insert Registered Office Address", "F_doc1.ico", false},
    {INSERT_PERSON, "Insert Person", "F_UserB.ico", false},
    {EDIT_STANDARD, "Edit Standard Minutes", "F_copy.ico", false},
    {PRINT_MINUTE_BUTTON, "Print Minute", "F_printer.ico", false},
    {RETRIEVE_STANDARD, "Retrieve Standard Minute", "F_copy.ico", false},
};

// A task presses the hidden button it stands for.
class CommandPanel : public POTaskPanelClass {
 public:
  explicit CommandPanel(Window& w) : window_(w) {}
  // The value is posted as the control of an accepted event, so runCommand handles it as if the
  // hidden button had been pressed. A zero task or value, or any kind but 1, is ignored.
  void EXECUTEACTION(std::int32_t, std::int32_t task, int kind, std::int32_t value) override {
    if (task != 0 && kind == 1 && value != 0) window_.post(rt::EVENT_ACCEPTED, value);
  }

 private:
  Window& window_;
};

// Replaces the narrative with a heading and shows it.
void replaceNarrative(Window& w, EditorState& s, const std::string& rtf) {
  setNarrative(s, rt::clip(rtf));
  w.display(NARRATIVE);
}

// The wizard's body after the heading, at the end of the text; the caret then at the start.
void insertWizardText(Window& w, EditorState& s) {
  s.rtf->caretToEnd();
  // The leading line break starts the wizard's body on a new line under the heading.
  MINUTES_NARRATIVE = "\r\n" + rt::clip(MINUTES_NARRATIVE.str());
  s.rtf->SETTEXT(MINUTES_NARRATIVE.str());
  s.rtf->caretToStart();
  w.display();
}

void directorsWizard(Window& w, EditorState& s) {
  // The flag is cleared before the call, so a wizard closed without "Create Minute" leaves 0 and
  // the minute is left as it was.
  MINUTES_WIZARD_FLAG = 0;
  callProcedure(proc::Minutes_Wizard);
  if (MINUTES_WIZARD_FLAG == 0) return;
  MIN.SUBJECT = "Directors Meeting";
  // The meeting date is the end of the period chosen in the wizard.
  MIN.DATE = TO_DATE;
  MIN.PLACEHELD = "the Registered Office";
  // The flag is cleared once it has been read, so it is 0 between runs.
  MINUTES_WIZARD_FLAG = 0;
  replaceNarrative(w, s, directorsHeading(COMP_NAME.str(), COMP_NUMBER.str(), MIN.DATE));
  insertWizardText(w, s);
}

void agmWizard(Window& w, EditorState& s) {
  MINUTES_WIZARD_FLAG = 0;
  callProcedure(proc::Minutes_Wizard_AGM);
  if (MINUTES_WIZARD_FLAG == 0) return;
  // The description, subject and heading all use the last AGM number as it stands, before the
  // increment offered below.
  MIN.DESCRIPTION = agmDescription(MINUTES_LASTAGMNO);
  MIN.SUBJECT = agmSubject(MINUTES_LASTAGMNO);
  MIN.DATE = TO_DATE;
  MIN.PLACEHELD = "the Registered Office";
  MINUTES_WIZARD_FLAG = 0;
  replaceNarrative(w, s, agmHeading(COMP_NAME.str(), COMP_NUMBER.str(), MINUTES_LASTAGMNO, MIN.DATE));
  insertWizardText(w, s);
  if (rt::message("Would you like to increment the number of the last AGM in the Company file?",
                  "Increment Last AGM Number", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_YES) == rt::BUTTON_YES)
    COM.N2 = COM.N2 + 1;  // the company form stores it with its own save
}

void retrieveStandard(Window& w, EditorState& s) {
  // The field is cleared first, so a picker closed without a choice leaves it blank and nothing is
  // replaced.
  MIN_NARRATIVE = "";
  callProcedure(proc::stdminute_get);
  if (MIN_NARRATIVE.blank()) return;
  std::string text = replaceMarkers(MIN_NARRATIVE.str());
  // For example, a 30000-character result is rewritten to fit within 25000. A text of 25000 or
  // fewer is kept as it is.
  if (text.size() > kStandardMinuteLimit) {
    // cut as rich text, so that what is kept stays well-formed
    text = rt::richtext::writeRtfWithin(rt::richtext::readNarrative(text), kStandardMinuteLimit);
  }
  MIN_NARRATIVE = text;
  // Unlike the wizards, this replaces the whole narrative rather than adding under a heading.
  setNarrative(s, MIN_NARRATIVE.str());
  w.display(NARRATIVE);
}

void insertOffice(Window& w, EditorState& s) {
  // Read into the alias: the company buffer of this thread may be the company form's record.
  ALIAS_COMPANY.clear();
  A_COM.COMPANYID = currentCompanyId();
  // If the company record is not found, the five lines stay empty and an empty address is still
  // inserted.
  std::array<std::string, 5> lines;
  if (ALIAS_COMPANY.get(A_COM.COMPANYIDKEY) == 0)
    lines = {A_COM.ADD1.str(), A_COM.ADD2.str(), A_COM.ADD3.str(), A_COM.ADD4.str(), A_COM.ADD5.str()};
  const unsigned choice = rt::message(
      "Would you like the registered office address to be inserted with each address line on a new line or "
      "separated by commas?",
      "New lines or commas", rt::Icon::Information, "New Lines|Commas", 1);
  // Only "Commas" (answer 2) joins the lines with commas; "New Lines" or any other answer puts
  // each line on its own line.
  s.rtf->SETTEXT(registeredOffice(lines, choice == 2));
  w.display();
}

void insertPerson(Window& w, EditorState& s) {
  NAME_ADDRESS_1 = "";
  callProcedure(proc::GetDirector_member_details);
  std::string text = rt::clip(NAME_ADDRESS_1.str());
  // A blank result from the person picker inserts nothing.
  if (!text.empty()) s.rtf->SETTEXT(text);
  w.display();
}

void printMinute(EditorState& s) {
  if (s.request == 2 && s.overflow.empty()) MINUTES.put();  // the report prints the text as it stands
  // The print procedure reads the request and the minute's identifier from these globals.
  INSERTMODE = static_cast<int16_t>(s.request);
  TEMP_ID = MIN.ID;
  startProcedure(proc::PRINT_MINUTE, {}, {}, {}, 25000);
}

}  // namespace

// A text parked in overflow takes precedence over the stored field, so the editor keeps showing
// what the user typed.
std::string narrativeShown(const EditorState& s) { return s.overflow.empty() ? MIN.NARRATIVE.str() : s.overflow; }

// A text of 64001 characters goes to overflow and MIN.NARRATIVE keeps its previous value. A text
// of 64000 is stored and clears any overflow.
void setNarrative(EditorState& s, const std::string& rtf) {
  if (rtf.size() > kNarrativeLimit) {
    s.overflow = rtf;
    return;
  }
  s.overflow.clear();
  MIN.NARRATIVE = rtf;
}

void declareCommandButtons(Window& w) {
  int y = 0;
  // The buttons are stacked one row apart and hidden; only their controls matter, as targets of
  // the panel's posted events.
  for (const Task& t : kTasks) w.add(Kind::Button, t.control, t.title, {0, y++, 1, 1}).flags(CF_HIDDEN);
}

void buildTaskPanel(Window& w, EditorState& s) {
  auto p = std::make_shared<CommandPanel>(w);
  // Colour groups 1 to 4 style the panel background, the headers, the highlighted headers and the
  // tasks, in that order.
  p->SETCOLORGRP(1, COL::TASKPANEL_BACKGROUND, COL::TASKPANEL_GRADIENT_FROM, COL::TASKPANEL_GRADIENT_TO, -1, -1);
  p->SETCOLORGRP(2, COL::TASKPANEL_HEADER_BACKGROUND, COL::TASKPANEL_HEADERGRADIENT_FROM,
                 COL::TASKPANEL_HEADERGRADIENT_TO, COL::TASKPANEL_HEADER_TEXT, COL::TASKPANEL_HEADER_TEXTHOVER);
  p->SETCOLORGRP(3, COL::TASKPANEL_HIHEADER_BACKGROUND, COL::TASKPANEL_HIHEADERGRADIENT_FROM,
                 COL::TASKPANEL_HIHEADERGRADIENT_TO, COL::TASKPANEL_HIHEADER_TEXT, COL::TASKPANEL_HIHEADER_TEXTHOVER);
  p->SETCOLORGRP(4, COL::TASKPANEL_TASKS_BACKGROUND, COL::TASKPANEL_TASKS_BACKGROUND,
                 COL::TASKPANEL_TASKS_BACKGROUND, COL::TASKPANEL_TASKS_TEXT, COL::TASKPANEL_TASKS_TEXT,
                 COL::TASKPANEL_TASKS_DISABLED);
  p->SETFONT("MS Sans Serif", 13);
  p->SETMARGINS(5, 15, 5, 15);
  p->SETTASKSPACING(0);
  p->INIT(TASK_PANEL);
  // The company type is compared exactly after clipping, so only "LLP" in that case hides the
  // wizards.
  bool llp = rt::clip(COM.TYPECOMPANY.str()) == "LLP";
  if (!llp) {
    int32_t wizards = p->ADDHEADER("Wizards", 0, true, "F_newdoc.ico");
    p->SETALWAYSEXPANDED(wizards);
    for (const Task& t : kTasks)
      if (t.wizard) p->ADDTASK(wizards, t.title, t.control, false, t.icon, true);
  }
  int32_t actions = p->ADDHEADER("Actions", 0, true, "F_comp.ico");
  p->SETALWAYSEXPANDED(actions);
  for (const Task& t : kTasks)
    if (!t.wizard) p->ADDTASK(actions, t.title, t.control, false, t.icon, true);
  p->REFRESH();
  // The state holds a shared owner, so the panel lives until UpdateMinutes resets it after the
  // window closes.
  s.panel = p;
}

bool runCommand(Window& w, EditorState& s, int control) {
  switch (control) {
    case DIRECTORS_WIZARD: directorsWizard(w, s); return true;
    case AGM_WIZARD: agmWizard(w, s); return true;
    case CLEAR_HEADING: replaceNarrative(w, s, plainHeading(COMP_NAME.str(), COMP_NUMBER.str())); return true;
    case INSERT_OFFICE: insertOffice(w, s); return true;
    case INSERT_PERSON: insertPerson(w, s); return true;
    // This only opens the list of standard minutes; the narrative is not changed.
    case EDIT_STANDARD: callProcedure(proc::StandardMinList); return true;
    case PRINT_MINUTE_BUTTON: printMinute(s); return true;
    case RETRIEVE_STANDARD: retrieveStandard(w, s); return true;
    default: return false;
  }
}

}  // namespace tq::minutes
