/*
 * Runs the Form 288c and LLP288c change screens; Screen_288c and Screen_LLP288c both enter
 * run288cScreen. It checks access rights, finds the person, lays out the window through
 * declare288cScreen and loops on its events. After every event the tail step recomputes REASON and
 * OTHER_CHANGE from the change values and shows or hides the name and other-change groups. It
 * enables the e-FILE and Produce buttons only when the change allows it and the rights hold. A
 * produced change writes the person back on the company screen and clears the matching filing
 * action; the result is returned and mirrored in GLOBALRESPONSE.
 */
#include "main/officer_forms/screen_288c_window.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/filing_actions/REMOVEFILINGACTION.h"
#include "main/common/form_rights.h"
#include "main/filing/handover.h"
#include "main/officer_forms/change_screen_rules.h"
#include "main/officer_forms/change_screen_window.h"
#include "main/filing/handover.h"
#include "main/officer_forms/screen_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

// llp selects the LLP variant of the controls. personMode is set when the screen was opened for a
// person (GLO::PERSONID) rather than one appointment. produced becomes 1 once a form was started
// or e-filed.
struct Screen288c {
  bool llp = false;
  bool personMode = false, corporate = false;
  uint8_t produced = 0;
  uint32_t rights = 0;
  // The access key names both the rights set and the window, so the two screens keep separate
  // rights.
  const char* accessKey() const { return llp ? "Screen_LLP288c" : "Screen_288c"; }
};

// Resets the reason, previous-name and change fields the screen binds, so the next opening starts
// blank; DATE_CHANGE is left to the caller.
void clearValues() {
  REASON = "";
  OLD_TITLE = OLD_FORENAME = OLD_NAME = OLD_HONOURS = "";
  F288_CHANGE_NAME = F288_CHANGE_ADDRESS = F288_CHANGE_OTHERDIR = F288_CHANGE_OTHER = 0;
  F288_CHANGE_OTHER_TYPE = "";
  F288_CHANGE_OTHERTEXT = "";
}

// Every control is created here once, and later code only hides, enables or relabels it by id. The
// LLP layout adds member status, its signing note and a hidden Other Change box. It lacks the
// other-directorship options, the nationality and occupation choices and the e-FILE button.
void declare288cScreen(rt::ui::Window& w, const Screen288c& s, const std::string& heading, const std::string& heading2) {
  using namespace rt::ui;
  w.at({0, 0, 300, 300}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL).alertKey(rt::kSetAccessKey);
  w.add(Kind::Panel, S288C_PANEL, "", {6, 4, 288, 30});
  w.add(Kind::String, S288C_HEADING, heading, {10, 8, 280, 10});
  w.add(Kind::String, S288C_HEADING2, heading2, {10, 20, 280, 10});
  w.add(Kind::Group, S288C_REASON, "Reason", {6, 38, 288, 60});
  bind(w.add(Kind::Check, S288C_NAME, s.llp ? "Change of Name" : "Change Of Name", {12, 48, 100, 10})
           .parent(S288C_REASON),
       F288_CHANGE_NAME);
  if (s.llp) {
    bind(w.add(Kind::Check, S288C_STATUS, "Change of Member Status", {12, 60, 100, 10}).parent(S288C_REASON),
         F288_CHANGE_LLP_STATUS);
    w.add(Kind::Prompt, S288C_STATUS_PROMPT,
          MEM.LLP_DESIGNATEDMEMBER == 1 ? "from Member to Designated Member" : "from Designated Member to Member",
          {116, 60, 170, 10})
        .parent(S288C_REASON);
    bind(w.add(Kind::Check, S288C_ADDRESS, "Change of Address", {12, 72, 100, 10}).parent(S288C_REASON),
         F288_CHANGE_ADDRESS);
    w.add(Kind::Prompt, S288C_SIGN_NOTE, "(NB: the member must sign section B)", {116, 72, 170, 10})
        .parent(S288C_REASON)
        .flags(CF_HIDDEN);
    bind(w.add(Kind::Check, S288C_OTHER, "Other Change", {12, 84, 100, 10}).parent(S288C_REASON).flags(CF_HIDDEN),
         F288_CHANGE_OTHER);
  } else {
    bind(w.add(Kind::Check, S288C_OTHERDIR, "Other Directorships", {12, 60, 100, 10}).parent(S288C_REASON),
         F288_CHANGE_OTHERDIR);
    bind(w.add(Kind::Check, S288C_ADDRESS, "Change Of Address", {12, 72, 100, 10}).parent(S288C_REASON),
         F288_CHANGE_ADDRESS);
    // Bound to the global options that currentOtherDirectorshipOptions reads; both start disabled,
    // and tail enables them together with the Other Directorships box.
    bind(w.add(Kind::Check, S288C_DORMANT, "Include Dormant Companies", {130, 60, 120, 10})
             .parent(S288C_REASON)
             .tip("Include companies which are Doarmant")
             .flags(CF_DISABLED),
         GLO::INCLUDEDORMANTCOMPANIES);
    bind(w.add(Kind::Check, S288C_GROUP, "Include Group Companies", {130, 72, 120, 10})
             .parent(S288C_REASON)
             .tip("Include companies which are parent companies\nor wholly-owned subsiduaries within the same\n"
                  "Company Group as this Company")
             .flags(CF_DISABLED),
         GLO::INCLUDEGROUPCOMPANIES);
    bind(w.add(Kind::Check, S288C_OTHER, "Other Change", {12, 84, 100, 10}).parent(S288C_REASON), F288_CHANGE_OTHER);
  }
  w.add(Kind::Prompt, S288C_DATE_PROMPT, "Date of Change:", {10, 102, 60, 10});
  bindPicture(w.add(Kind::Entry, S288C_DATE, "", {74, 102, 60, 11}).tip("Enter date of change"), DATE_CHANGE,
              "@d06b");
  w.add(Kind::Button, S288C_CALENDAR, "...", {136, 102, 14, 11});
  w.add(Kind::Group, S288C_PREVIOUS, "Previous Name", {6, 116, 288, 58}).flags(CF_HIDDEN);
  w.add(Kind::Prompt, S288C_OLD_TITLE_PROMPT, "Title:", {10, 126, 60, 10}).parent(S288C_PREVIOUS);
  bind(w.add(Kind::Entry, S288C_OLD_TITLE, "", {74, 126, 100, 11}).parent(S288C_PREVIOUS), OLD_TITLE);
  w.add(Kind::Prompt, S288C_OLD_FORENAME_PROMPT, "Forename:", {10, 138, 60, 10}).parent(S288C_PREVIOUS);
  bind(w.add(Kind::Entry, S288C_OLD_FORENAME, "", {74, 138, 200, 11}).parent(S288C_PREVIOUS), OLD_FORENAME);
  w.add(Kind::Prompt, S288C_OLD_NAME_PROMPT, "Surname:", {10, 150, 60, 10}).parent(S288C_PREVIOUS);
  bind(w.add(Kind::Entry, S288C_OLD_NAME, "", {74, 150, 200, 11}).parent(S288C_PREVIOUS), OLD_NAME);
  w.add(Kind::Prompt, S288C_OLD_HONOURS_PROMPT, "Honours:", {10, 162, 60, 10}).parent(S288C_PREVIOUS);
  bind(w.add(Kind::Entry, S288C_OLD_HONOURS, "", {74, 162, 100, 11}).parent(S288C_PREVIOUS), OLD_HONOURS);
  w.add(Kind::Group, S288C_OTHER_GROUP, "Other Change", {6, 178, 288, 62}).flags(CF_HIDDEN);
  bind(w.add(Kind::Option, S288C_TYPE, "", {10, 186, 280, 12}).parent(S288C_OTHER_GROUP), F288_CHANGE_OTHER_TYPE);
  if (!s.llp) {
    w.add(Kind::Radio, S288C_TYPE_NATIONALITY, "Nationality", {12, 188, 60, 10}).parent(S288C_TYPE).value("Nationality");
    w.add(Kind::Radio, S288C_TYPE_OCCUPATION, "Occupation", {74, 188, 60, 10}).parent(S288C_TYPE).value("Occupation");
  }
  w.add(Kind::Radio, S288C_TYPE_DOB, "Date of Birth", {136, 188, 60, 10}).parent(S288C_TYPE).value("Date of Birth");
  w.add(Kind::Radio, S288C_TYPE_OTHER, "Other", {198, 188, 60, 10}).parent(S288C_TYPE).value("Other");
  w.add(Kind::Prompt, S288C_OTHERTEXT_PROMPT, "Other:", {10, 202, 40, 10}).parent(S288C_OTHER_GROUP).flags(CF_HIDDEN);
  bind(w.add(Kind::Entry, S288C_OTHERTEXT, "", {54, 202, 230, 11})
           .parent(S288C_OTHER_GROUP)
           .tip("Enter text of \"other change\" to appear on form")
           .flags(CF_HIDDEN),
       F288_CHANGE_OTHERTEXT);
  w.add(Kind::Group, S288C_DOB_GROUP, "", {10, 214, 280, 24}).parent(S288C_OTHER_GROUP).flags(CF_HIDDEN);
  w.add(Kind::Prompt, S288C_OLD_DOB_PROMPT, "Old DOB:", {14, 218, 40, 10}).parent(S288C_DOB_GROUP);
  bindPicture(w.add(Kind::Entry, S288C_OLD_DOB, "", {56, 218, 60, 11}).parent(S288C_DOB_GROUP), F288_CHANGE_OLD_DOB,
              "@d06b");
  w.add(Kind::Prompt, S288C_NEW_DOB_PROMPT, "New DOB:", {130, 218, 40, 10}).parent(S288C_DOB_GROUP);
  bindPicture(w.add(Kind::Entry, S288C_NEW_DOB, "", {172, 218, 60, 11}).parent(S288C_DOB_GROUP), F288_CHANGE_NEW_DOB,
              "@d06b");
  w.add(Kind::Prompt, S288C_NOTE, "New details should have been entered first in the Person Details window.",
        {6, 246, 288, 14}).colours(COLOUR_NONE, 0x80FFFF);
  // Created hidden; run288cScreen resets the bound option to 0 on each opening.
  bind(w.add(Kind::Check, S288C_OPTIONAL, "Include Optional Fields for Secretaries", {6, 262, 180, 10})
           .flags(CF_HIDDEN),
       GLO::_288CINCLUDEOPTIONALFIELDS);
  // Both action buttons start disabled until apply288cScreenRights enables them.
  if (!s.llp) w.add(Kind::Button, S288C_EFILE, "e-FILE", {6, 276, 70, 16}).flags(CF_DISABLED);
  w.add(Kind::Button, S288C_PRODUCE, "Produce Form", {116, 276, 70, 16}).tip("Proceed with printing form").flags(CF_DISABLED);
  w.add(Kind::Button, S288C_CLOSE, "Close", {224, 276, 70, 16}).flags(CF_CANCEL);
}

// The previous name when the name box is ticked; the group follows the box.
void nameTicked(rt::ui::Window& w, const Screen288c& s, bool ticked) {
  // The group's visibility follows the box on every call, but the fields are refilled only on a
  // real tick, so the opening call with ticked false just sets visibility. A corporate person gets
  // only the old company name: the other name fields are hidden and the prompt is relabelled.
  w.hide(S288C_PREVIOUS, !F288_CHANGE_NAME);
  if (!ticked || !F288_CHANGE_NAME) return;
  if (s.corporate) {
    OLD_NAME = PER.PREVIOUS_NAME.view();
    OLD_TITLE = OLD_FORENAME = OLD_HONOURS = "";
    for (int id : {S288C_OLD_TITLE_PROMPT, S288C_OLD_TITLE, S288C_OLD_FORENAME_PROMPT, S288C_OLD_FORENAME,
                   S288C_OLD_HONOURS_PROMPT, S288C_OLD_HONOURS})
      w.hide(id);
    w.setText(S288C_OLD_NAME_PROMPT, "Company Name:");
  } else {
    OLD_TITLE = PER.PREVIOUS_TITLE.view();
    OLD_FORENAME = PER.PREVIOUS_FORENAME.view();
    OLD_NAME = PER.PREVIOUS_NAME.view();
    OLD_HONOURS = PER.PREVIOUS_HONOURS.view();
  }
  w.display();
}

// The other-change group after every event.
void otherChangeGroup(rt::ui::Window& w) {
  // Unticking clears the type, text and both dates, so no stale other change reaches the reason.
  if (!F288_CHANGE_OTHER) {
    w.hide(S288C_OTHER_GROUP);
    F288_CHANGE_OTHER_TYPE = "";
    F288_CHANGE_OTHERTEXT = "";
    F288_CHANGE_OLD_DOB = F288_CHANGE_NEW_DOB = 0;
    return;
  }
  w.unhide(S288C_OTHER_GROUP);
  const std::string type = F288_CHANGE_OTHER_TYPE.clip();
  const bool other = type == "Other", dob = type == "Date of Birth";
  // Only the field matching the chosen type keeps its value. Choosing Date of Birth fills the old
  // date from the person's birth date while it is still zero.
  if (!dob) F288_CHANGE_OLD_DOB = F288_CHANGE_NEW_DOB = 0;
  if (dob && F288_CHANGE_OLD_DOB == 0) F288_CHANGE_OLD_DOB = PER.DATE_BIRTH;
  if (!other) F288_CHANGE_OTHERTEXT = "";
  w.hide(S288C_DOB_GROUP, !dob);
  w.hide(S288C_OTHERTEXT_PROMPT, !other);
  w.hide(S288C_OTHERTEXT, !other);
}

// A button is enabled only when the change allows it and the rights hold. The llp test is needed
// because e-FILE exists only on the company screen.
void apply288cScreenRights(rt::ui::Window& w, const Screen288c& s, bool enabled) {
  using namespace officer_forms;
  const auto list = kScreenRights;
  if (!s.llp) w.enable(S288C_EFILE, enabled && rt::ds_Holds(s.rights, list, "Efile"));
  w.enable(S288C_PRODUCE, enabled && rt::ds_Holds(s.rights, list, "Produce Form"));
}

uint8_t run288cScreen(bool llp, std::string_view linkId) {
  using namespace officer_forms;
  // Both globals are reset so a caller never reads an earlier screen's result.
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  Screen288c s;
  s.llp = llp;
  if (!llp) F288_CHANGE_LLP_STATUS = 0;
  const auto list = kScreenRights;
  s.rights = askRights(s.accessKey(), list);
  // Without Access the window never opens: the result is 0 and GLOBALRESPONSE is 2.
  if (!rt::ds_Holds(s.rights, list, "Access")) {
    showAccessRestricted(s.accessKey());
    GLOBALRESPONSE = 2;
    return 0;
  }
  {
    rt::TableUse companies(COMPANY), directors(DIRECTORS), members(MEMBERS), persons(PERSON);
    GLO::_288CINCLUDEOPTIONALFIELDS = 0;
    // With no person row loaded, the id comes from GLO::PERSONID first, then from the current
    // member or director row, depending on the screen.
    if (PER.PERSONID == 0) {
      const int32_t id = GLO::PERSONID != 0 ? GLO::PERSONID : llp ? MEM.PERSONID : DIR.PERSONID;
      if (id == 0) {
        rt::message("No Person found", "Screen 288c");
        clearValues();
        DATE_CHANGE = 0;
        GLOBALRESPONSE = 2;
        return 0;
      }
      PERSON.clear();
      PER.PERSONID = id;
      PERSON.get(PER.BYPERSONID);
    }
    s.personMode = GLO::PERSONID != 0;
    s.corporate = PER.CORPORATE_INDICATOR != 0;
    // A date already set by the caller is kept; otherwise the change defaults to today.
    if (DATE_CHANGE == 0) DATE_CHANGE = rt::today();
    // A member's heading names the member's own role; a director's options are never cleared for a member.
    const std::string role = llp ? (MEM.LLP_DESIGNATEDMEMBER == 1 ? "Designated Member" : "Member")
                                 : DIR.DIRECTORFLAG.clip();
    // The combined title is used only for a company screen opened for a person while LLP support
    // is on.
    const std::string title = llp ? "Form LLP288c" : s.personMode && GLO::LLP_ENABLED ? "Forms 288c & LLP288c" : "Form 288c";
    rt::ui::Window w(title, s.accessKey());
    declare288cScreen(w, s, changeHeading(PER.TITLE.view(), PER.FORENAMES.view(), PER.SURNAME.view()),
            changeHeading2(s.personMode, role, COM.NAME.view()));
    w.open();
    // In person mode the person counts as a director. For a secretary's appointment, other
    // directorships and both company options are cleared and the box is disabled.
    const bool director = s.personMode || DIR.DIRECTORFLAG.clip() == "Director";
    if (!llp && !director) {
      F288_CHANGE_OTHERDIR = 0;
      GLO::INCLUDEGROUPCOMPANIES = 0;
      GLO::INCLUDEDORMANTCOMPANIES = 0;
      w.disable(S288C_OTHERDIR);
    }
    // The LLP previous name has no title or honours.
    if (llp) {
      for (int id : {S288C_OLD_TITLE_PROMPT, S288C_OLD_TITLE, S288C_OLD_HONOURS_PROMPT, S288C_OLD_HONOURS}) w.hide(id);
    }
    nameTicked(w, s, false);
    // Runs once after opening and again after each event while the window is open, so the controls
    // always follow the bound values; REASON and OTHER_CHANGE get the same text.
    auto tail = [&] {
      if (!llp) {
        const bool on = F288_CHANGE_OTHERDIR != 0;
        w.enable(S288C_DORMANT, on);
        w.enable(S288C_GROUP, on);
      } else {
        w.hide(S288C_SIGN_NOTE, !F288_CHANGE_LLP_STATUS);
      }
      REASON = screenReason(filing::takeChangeValues(), PER.NATIONAILTY.view());
      OTHER_CHANGE = REASON.str();
      const bool enabled = pre2009ChangeActionsEnabled(filing::takeChangeValues(), s.corporate, llp);
      otherChangeGroup(w);
      w.display();
      apply288cScreenRights(w, s, enabled);
    };
    tail();
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      if (e.code == rt::EVENT_GAINFOCUS) {
        // Rights are asked again on focus, so a change to them made elsewhere takes effect while
        // the screen is open.
        s.rights = askRights(s.accessKey(), list);
      } else if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) {
        rt::ds_SetAccess(s.accessKey(), list);
      } else if (e.code == rt::EVENT_ACCEPTED) {
        switch (e.control) {
          case S288C_NAME:
            nameTicked(w, s, true);
            break;
          case S288C_CALENDAR:
            CALPOP(DATE_CHANGE);
            break;
          case S288C_EFILE:
            // Rights are checked again at the click, not only through the button's enabled state.
            if (!llp && rt::ds_Holds(s.rights, list, "Efile")) {
              takeNewDetails();
              s.produced = 1;
              filing::startWithHandOver(proc::Efile_288c);
            }
            break;
          case S288C_PRODUCE:
            if (rt::ds_Holds(s.rights, list, "Produce Form")) {
              takeNewDetails();
              // MARGINS runs before the form. Person mode uses the per-person producers, and
              // otherwise the single appointment's form is printed.
              callProcedure(proc::MARGINS);
              const ProcedureName form = llp ? (s.personMode ? proc::LLP288C_PERSON : proc::LLP288C_REPORT)
                                             : (s.personMode ? proc::Produce_288c_PDF : proc::PRINT_288C_FORM);
              startProcedure(form, "", "", "", 25000);
              s.produced = 1;
            }
            break;
          case S288C_CLOSE:
            w.post(rt::EVENT_CLOSEWINDOW);
            break;
        }
      }
      // tail runs only while the window is still open, so it is skipped after Close.
      if (w.isOpen()) tail();
    }
    // A produced change clears its pending filing action: the one named by linkId when given,
    // otherwise the person's 288c or LLP288c action by UNIQUEREF. Only the company screen writes
    // the person back.
    if (s.produced) {
      if (!llp) writePersonBack();
      if (!rt::clip(linkId).empty()) REMOVEFILINGACTION("288cLink", linkId);
      else REMOVEFILINGACTION(llp ? "LLP288c" : "288c", PER.UNIQUEREF.view());
    }
  }
  // An abandoned screen resets DATE_CHANGE so the next opening defaults to today; a produced one
  // keeps it.
  if (!s.produced) DATE_CHANGE = 0;
  clearValues();
  GLOBALRESPONSE = s.produced ? 1 : 2;  // 1: produced or e-filed, for a caller by name
  return s.produced;
}

}  // namespace

// Both entries share run288cScreen; linkId chooses which filing action is removed after producing.
uint8_t Screen_288c(std::string_view linkId) { return run288cScreen(false, linkId); }
uint8_t Screen_LLP288c(std::string_view linkId) { return run288cScreen(true, linkId); }

namespace {
// The thread's first parameter is passed as the link id.
const ProcedureRegistration k288c(proc::Screen_288c, [](const rt::ThreadParameters& p) { Screen_288c(p.p1); });
const ProcedureRegistration kLlp288c(proc::Screen_LLP288c, [](const rt::ThreadParameters& p) { Screen_LLP288c(p.p1); });
}  // namespace

}  // namespace tq
