/*
 * Runs the modal change-of-details window for one appointment or for one person across all
 * companies, working through thread globals. The F288_ switches, DATE_CHANGE and OLD_ names are
 * bound to controls, and REASON, OTHER_CHANGE and the NEW_ details are filled here for the
 * e-filing and form procedures it starts. Screen_DirChange checks access, loads the PERSON row
 * when it is empty, declares the controls and adapts them for corporate, secretary and
 * residential-is-service cases. It then loops on events, recomputing REASON and the button
 * enabling after each one. Both action buttons pass through beginAction, which validates the date
 * and marks the screen as produced. On leaving with something produced, it writes the previous
 * name or new date of birth back to the person and removes the matching filing action, then clears
 * the switches.
 */
#include "main/officer_forms/change_screen_window.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/filing_actions/REMOVEFILINGACTION.h"
#include "functions/messages/INFOMESSAGE.h"
#include "main/common/form_rights.h"
#include "main/filing/handover.h"
#include "main/officer_forms/change_screen_rules.h"
#include "main/filing/handover.h"
#include "main/officer_forms/produce_change_forms.h"
#include "main/officer_forms/screen_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

// One key serves the rights query, the access-restricted message and the set-access alert key.
constexpr const char* kAccessKey = "Screen_DirChange";

// Per-window state kept beside the globals. personMode is true when GLO::PERSONID is set.
// corporate comes from the person's corporate indicator.
struct ChangeScreen {
  bool personMode = false;
  bool corporate = false;
  bool residentialIsService = false;  // one appointment whose service address is the residential one
  // Set to 1 by beginAction once either button passes its checks. It decides the return value and
  // whether the person is written back on exit.
  uint8_t produced = 0;
  // Rights bits from askRights, tested with ds_Holds against kScreenRights. They are asked again
  // whenever the window regains focus.
  uint32_t rights = 0;
};

// Resets REASON, the OLD_ names and every change switch. It leaves DATE_CHANGE, the NEW_ details
// and the LLP status alone, so callers reset DATE_CHANGE themselves where needed.
void clearSwitches() {
  REASON = "";
  OLD_TITLE = "";
  OLD_FORENAME = "";
  OLD_NAME = "";
  OLD_HONOURS = "";
  F288_CHANGE_NAME = F288_CHANGE_ADDRESS = F288_CHANGE_OTHERDIR = F288_CHANGE_OTHER = 0;
  F288_CHANGE_OTHER_TYPE = "";
  F288_CHANGE_OTHERTEXT = "";
  F288_09_CHANGE_SERVICE_ADDRESS = F288_09_CHANGE_OCCUPATION = F288_09_CHANGE_NATIONALITY = 0;
  F288_09_CHANGE_COUNTRYOFRESIDENCE = F288_09_CHANGE_EEA_PLACEREG = F288_09_CHANGE_EEA_REGNO = 0;
  F288_09_CHANGE_EEA_LEGALFORM = F288_09_CHANGE_EEA_LAWGOV = 0;
}

// For a corporate officer, it hides the title, forename and honours entries and relabels the
// surname as the company name. With Name ticked, the OLD_ fields come from the person's stored
// previous name, with only the name kept for a corporate officer. With Name unticked, they are
// blanked. Because it runs on open and on each Name toggle, unticking Name discards any previous
// name that was typed.
void previousName(rt::ui::Window& w, const ChangeScreen& s) {
  if (s.corporate) {
    for (int id : {CHS_OLD_TITLE_PROMPT, CHS_OLD_TITLE, CHS_OLD_FORENAME_PROMPT, CHS_OLD_FORENAME,
                   CHS_OLD_HONOURS_PROMPT, CHS_OLD_HONOURS})
      w.hide(id);
    w.setText(CHS_OLD_NAME_PROMPT, "Company Name:");
  }
  if (F288_CHANGE_NAME) {
    OLD_NAME = PER.PREVIOUS_NAME.view();
    if (s.corporate) {
      OLD_TITLE = "";
      OLD_FORENAME = "";
      OLD_HONOURS = "";
    } else {
      OLD_TITLE = PER.PREVIOUS_TITLE.view();
      OLD_FORENAME = PER.PREVIOUS_FORENAME.view();
      OLD_HONOURS = PER.PREVIOUS_HONOURS.view();
    }
  } else {
    OLD_TITLE = "";
    OLD_FORENAME = "";
    OLD_NAME = "";
    OLD_HONOURS = "";
  }
  w.display();
}

// A button is enabled only when the rules allow it and the user also holds the matching right.
void applyChangeScreenRights(rt::ui::Window& w, const ChangeScreen& s, bool enabled) {
  using namespace officer_forms;
  const auto list = kScreenRights;
  w.enable(CHS_EFILE, enabled && rt::ds_Holds(s.rights, list, "Efile"));
  w.enable(CHS_PRODUCE, enabled && rt::ds_Holds(s.rights, list, "Produce Form"));
}

// Lays out the window. Checks and entries are bound to the globals they edit. e-FILE and Produce
// Form start disabled until applyChangeScreenRights runs. The residential note and the
// optional-fields check start hidden.
void declareChangeScreen(rt::ui::Window& w, ChangeScreen& s, const std::string& heading, const std::string& heading2) {
  using namespace rt::ui;
  w.at({0, 0, 300, 262}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL).alertKey(rt::kSetAccessKey);
  w.add(Kind::Panel, CHS_PANEL, "", {6, 4, 288, 30});
  w.add(Kind::String, CHS_HEADING, heading, {10, 8, 280, 10});
  w.add(Kind::String, CHS_HEADING2, heading2, {10, 20, 280, 10});
  w.add(Kind::Prompt, CHS_DATE_PROMPT, "Date of Change:", {10, 40, 60, 10});
  bindPicture(w.add(Kind::Entry, CHS_DATE, "", {74, 40, 60, 11}).tip("Enter date of change"), DATE_CHANGE, "@d06b");
  w.add(Kind::Button, CHS_CALENDAR, "...", {136, 40, 14, 11});
  w.add(Kind::Group, CHS_ITEMS, "Items Changed", {6, 56, 288, 96});
  w.add(Kind::Group, CHS_COMPANY_GROUP, "Company Details (if applicable)", {10, 66, 280, 34});
  w.add(Kind::Prompt, CHS_LOCATION, "Location: non-EEA", {14, 76, 100, 10}).parent(CHS_COMPANY_GROUP);
  bind(w.add(Kind::Check, CHS_PLACEREG, "Place Registered", {120, 76, 80, 10}).parent(CHS_COMPANY_GROUP),
       F288_09_CHANGE_EEA_PLACEREG);
  bind(w.add(Kind::Check, CHS_REGNO, "Registration Number", {204, 76, 84, 10}).parent(CHS_COMPANY_GROUP),
       F288_09_CHANGE_EEA_REGNO);
  bind(w.add(Kind::Check, CHS_LEGALFORM, "Legal Form", {120, 88, 80, 10}).parent(CHS_COMPANY_GROUP),
       F288_09_CHANGE_EEA_LEGALFORM);
  bind(w.add(Kind::Check, CHS_LAWGOV, "Governing Law", {204, 88, 84, 10}).parent(CHS_COMPANY_GROUP),
       F288_09_CHANGE_EEA_LAWGOV);
  bind(w.add(Kind::Check, CHS_NAME, "Name", {14, 104, 80, 10}), F288_CHANGE_NAME);
  bind(w.add(Kind::Check, CHS_OCCUPATION, "Occupation", {14, 116, 80, 10}), F288_09_CHANGE_OCCUPATION);
  bind(w.add(Kind::Check, CHS_SERVICE, "Service Address", {14, 128, 80, 10}), F288_09_CHANGE_SERVICE_ADDRESS);
  bind(w.add(Kind::Check, CHS_NATIONALITY, "Nationality", {120, 104, 80, 10}), F288_09_CHANGE_NATIONALITY);
  bind(w.add(Kind::Check, CHS_RESIDENCE, "Country of Residence", {120, 116, 90, 10}),
       F288_09_CHANGE_COUNTRYOFRESIDENCE);
  bind(w.add(Kind::Check, CHS_RESIDENTIAL, "Residential Address", {120, 128, 90, 10}), F288_CHANGE_ADDRESS);
  w.add(Kind::Prompt, CHS_RESIDENTIAL_NOTE, "(Residential = Service address)", {120, 139, 120, 10})
      .flags(CF_HIDDEN);
  w.add(Kind::Group, CHS_PREVIOUS, "Previous Name", {6, 154, 288, 58});
  w.add(Kind::Prompt, CHS_OLD_TITLE_PROMPT, "Title:", {10, 164, 60, 10}).parent(CHS_PREVIOUS);
  bind(w.add(Kind::Entry, CHS_OLD_TITLE, "", {74, 164, 100, 11}).parent(CHS_PREVIOUS), OLD_TITLE);
  w.add(Kind::Prompt, CHS_OLD_FORENAME_PROMPT, "Forename:", {10, 176, 60, 10}).parent(CHS_PREVIOUS);
  bind(w.add(Kind::Entry, CHS_OLD_FORENAME, "", {74, 176, 200, 11}).parent(CHS_PREVIOUS), OLD_FORENAME);
  w.add(Kind::Prompt, CHS_OLD_NAME_PROMPT, "Surname:", {10, 188, 60, 10}).parent(CHS_PREVIOUS);
  bind(w.add(Kind::Entry, CHS_OLD_NAME, "", {74, 188, 200, 11}).parent(CHS_PREVIOUS), OLD_NAME);
  w.add(Kind::Prompt, CHS_OLD_HONOURS_PROMPT, "Honours:", {10, 200, 60, 10}).parent(CHS_PREVIOUS);
  bind(w.add(Kind::Entry, CHS_OLD_HONOURS, "", {74, 200, 100, 11}).parent(CHS_PREVIOUS), OLD_HONOURS);
  w.add(Kind::Prompt, CHS_NOTE, "New details should have been entered first in the Person Details window.",
        {6, 216, 288, 14}).colours(COLOUR_NONE, 0x80FFFF);
  bind(w.add(Kind::Check, CHS_OPTIONAL, "Include Optional Fields for Secretaries", {6, 232, 180, 10})
           .flags(CF_HIDDEN),
       GLO::_288CINCLUDEOPTIONALFIELDS);
  w.add(Kind::Button, CHS_EFILE, "e-FILE", {6, 242, 70, 16}).flags(CF_DISABLED);
  w.add(Kind::Button, CHS_PRODUCE, "Produce Form", {116, 242, 70, 16}).tip("Proceed with printing form").flags(CF_DISABLED);
  w.add(Kind::Button, CHS_CLOSE, "Close", {224, 242, 70, 16}).flags(CF_CANCEL);
  (void)s;
}

}  // namespace

namespace officer_forms {

// With a change of name, the person row already holds the new name, so it is copied into NEW_.
// Without one, NEW_ is blanked and the present name overwrites the OLD_ fields.
void takeNewDetails() {
  if (F288_CHANGE_NAME) {
    NEW_NAME = PER.SURNAME.view();
    NEW_FORENAME = PER.FORENAMES.view();
    NEW_TITLE = PER.TITLE.view();
    NEW_HONOURS = PER.HONOURS.view();
  } else {
    NEW_NAME = "";
    NEW_FORENAME = "";
    NEW_TITLE = "";
    NEW_HONOURS = "";
    OLD_TITLE = PER.TITLE.view();
    OLD_FORENAME = PER.FORENAMES.view();
    OLD_NAME = PER.SURNAME.view();
    OLD_HONOURS = PER.HONOURS.view();
  }
  if (F288_CHANGE_ADDRESS) {
    std::string lines;
    for (std::string_view l : {PER.ADDRESS1.view(), PER.ADDRESS2.view(), PER.ADDRESS3.view()}) {
      const std::string c = rt::clip(l);
      if (c.empty()) continue;
      if (!lines.empty()) lines += ", ";
      lines += c;
    }
    NEW_ADD1_2 = rt::cut(lines, 100);
    NEW_ADD3 = PER.ADDRESSTOWN.view();
    NEW_ADD4 = PER.ADDRESSCOUNTY.view();
    NEW_ADD5 = PER.ADDRESSPOSTCODE.view();
    NEW_ADD_COUNTRY = PER.ADDRESSCOUNTRY.view();
  } else {
    NEW_ADD1_2 = "";
    NEW_ADD3 = "";
    NEW_ADD4 = "";
    NEW_ADD5 = "";
    NEW_ADD_COUNTRY = "";
  }
}

}  // namespace officer_forms

namespace {

// The steps both action buttons begin with; false when the press stops here.
bool beginAction(rt::ui::Window& w, ChangeScreen& s) {
  using namespace officer_forms;
  // The date is checked only for a single appointment. A change before appointment is refused, and
  // so is one strictly after the left date; a change on the left date passes.
  if (!s.personMode) {
    if (DIR.DATE_APPOINTED > DATE_CHANGE) {
      rt::message("The date of change is earlier than the date of appointment.", "Invalid Date of Change",
                  rt::Icon::Exclamation);
      return false;
    }
    if (DIR.DATE_LEFT != 0 && DIR.DATE_LEFT < DATE_CHANGE) {
      rt::message("The date of change is after the date left.", "Invalid Date of Change", rt::Icon::Exclamation);
      return false;
    }
  }
  // REASON is rebuilt at press time so the procedure sees the switches as they now stand,
  // including the other-type text.
  REASON = screenReason(filing::takeChangeValues(), PER.NATIONAILTY.view());
  OTHER_CHANGE = REASON.str();
  takeNewDetails();
  // Only for individuals. Service without residential ticks Residential automatically and
  // redisplays it. Residential without service only informs the user.
  if (!s.corporate) {
    if (F288_09_CHANGE_SERVICE_ADDRESS && !F288_CHANGE_ADDRESS) {
      F288_CHANGE_ADDRESS = 1;
      w.display(CHS_RESIDENTIAL);
      INFOMESSAGE("Due to the way that Companies House record addresses, it is also necessary to state the "
                  "\"Residential Address\" when filing a change of \"Service Address\". This has been done "
                  "automatically by the software.",
                  "Residential Address Supplied", "information");
    } else if (F288_CHANGE_ADDRESS && !F288_09_CHANGE_SERVICE_ADDRESS) {
      INFOMESSAGE("Due to the way that Companies House record addresses, it is also necessary to state the "
                  "\"Service Address\" when filing a change of \"Residential Address\" for those "
                  "directorships/secretaryships where the service address is at the residential address. This will "
                  "be done automatically by the software where necessary.",
                  "Service Address Supplied", "information");
    }
  }
  // The screen counts as produced as soon as a button passes these checks, before the procedure
  // runs.
  s.produced = 1;
  return true;
}

}  // namespace

namespace officer_forms {

// Nothing is written unless there is a change of name or an other change whose type is Date of
// Birth.
void writePersonBack() {
  const bool name = F288_CHANGE_NAME != 0;
  const bool dob = F288_CHANGE_OTHER && F288_CHANGE_OTHER_TYPE.clip() == "Date of Birth";
  if (!name && !dob) return;
  // The id is kept because PERSON.clear() empties the record buffer.
  const int32_t id = PER.PERSONID;
  // Up to 10 tries. A failed start or a failed put counts as a try. A successful commit returns at
  // once. A missing record stops the tries and falls through to the message.
  for (int attempt = 0; attempt < 10; ++attempt) {
    rt::Transaction tx({&PERSON}, 10);
    if (!tx.active()) continue;
    PERSON.clear();
    PER.PERSONID = id;
    if (PERSON.get(PER.BYPERSONID) != 0) break;
    if (name) {
      PER.PREVIOUS_TITLE = OLD_TITLE.view();
      PER.PREVIOUS_NAME = OLD_NAME.view();
      PER.PREVIOUS_FORENAME = OLD_FORENAME.view();
      PER.PREVIOUS_HONOURS = OLD_HONOURS.view();
    }
    if (dob) PER.DATE_BIRTH = F288_CHANGE_NEW_DOB;
    if (PERSON.put() != 0) continue;
    if (tx.commit() == 0) return;
  }
  rt::message("The previous name could not be stored in the person's record.", "Change of Details",
              rt::Icon::Exclamation);
}

}  // namespace officer_forms

// Returns 1 when either action button passed beginAction, otherwise 0. GLOBALRESPONSE mirrors this
// as 1 or 2 for callers that start the screen by name.
uint8_t Screen_DirChange(std::string_view linkId) {
  using namespace officer_forms;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  // The LLP member status switch is cleared on every open.
  F288_CHANGE_LLP_STATUS = 0;
  ChangeScreen s;
  const auto list = kScreenRights;
  s.rights = askRights(kAccessKey, list);
  // Without Access, the screen returns 0 before touching any switch or the date.
  if (!rt::ds_Holds(s.rights, list, "Access")) {
    showAccessRestricted(kAccessKey);
    GLOBALRESPONSE = 2;
    return 0;
  }
  uint8_t produced = 0;
  {
    // The tables stay in use for this block only. The block ends before DATE_CHANGE and the
    // switches are reset.
    rt::TableUse aliasDirectors(ALIAS_DIRECTORS), aliasMembers(ALIAS_MEMBERS), companies(COMPANY),
        directors(DIRECTORS), members(MEMBERS), persons(PERSON), presenters(PRESENTERS);
    GLO::_288CINCLUDEOPTIONALFIELDS = 0;
    // An empty PER buffer is loaded by GLO::PERSONID if set, else by the appointment's person.
    // With neither, the window never opens and the switches and date are cleared.
    if (PER.PERSONID == 0) {
      const int32_t id = GLO::PERSONID != 0 ? GLO::PERSONID : DIR.PERSONID;
      if (id == 0) {
        rt::message("No Person found", "Screen 288c");
        clearSwitches();
        DATE_CHANGE = 0;
        GLOBALRESPONSE = 2;
        return 0;
      }
      PERSON.clear();
      PER.PERSONID = id;
      PERSON.get(PER.BYPERSONID);
    }
    // personMode follows GLO::PERSONID even when PER was already loaded by the caller.
    s.personMode = GLO::PERSONID != 0;
    s.corporate = PER.CORPORATE_INDICATOR != 0;
    // A date set by the caller is kept; otherwise today is used.
    if (DATE_CHANGE == 0) DATE_CHANGE = rt::today();
    const std::string title = s.personMode && GLO::LLP_ENABLED ? "Change of Details (CH01-04 & LL CH01-02)"
                                                                : "Change of Details (CH01-04)";
    rt::ui::Window w(title, kAccessKey);
    declareChangeScreen(w, s, changeHeading(PER.TITLE.view(), PER.FORENAMES.view(), PER.SURNAME.view()),
            changeHeading2(s.personMode, DIR.DIRECTORFLAG.view(), COM.NAME.view()));
    w.open();
    // A secretary is a single appointment whose flag is not "Director". It cannot change other
    // directorships, and the group and dormant options are switched off.
    const bool secretary = !s.personMode && DIR.DIRECTORFLAG.clip() != "Director";
    if (secretary) {
      F288_CHANGE_OTHERDIR = 0;
      GLO::INCLUDEGROUPCOMPANIES = 0;
      GLO::INCLUDEDORMANTCOMPANIES = 0;
    }
    previousName(w, s);
    // When this appointment's service address is the residential one, Residential is greyed and a
    // note shown. From here on, the event loop copies the Service switch into Residential.
    if (!s.personMode && !s.corporate && DIR.SERVICEADDRESSOPTION == 1) {
      s.residentialIsService = true;
      w.disable(CHS_RESIDENTIAL);
      w.unhide(CHS_RESIDENTIAL_NOTE);
      if (F288_CHANGE_ADDRESS) F288_09_CHANGE_SERVICE_ADDRESS = 1;
    }
    // A corporate officer has a registered office instead of a residential address, and no service
    // address, occupation, nationality or residence. Those switches are forced to 0 so a stale
    // value cannot reach the reason or the forms. Within the EEA, legal form and governing law are
    // also cleared.
    if (s.corporate) {
      w.setText(CHS_RESIDENTIAL, "Registered Office");
      for (int id : {CHS_SERVICE, CHS_OCCUPATION, CHS_NATIONALITY, CHS_RESIDENCE}) w.disable(id);
      F288_09_CHANGE_SERVICE_ADDRESS = F288_09_CHANGE_OCCUPATION = F288_09_CHANGE_NATIONALITY = 0;
      F288_09_CHANGE_COUNTRYOFRESIDENCE = 0;
      w.enable(CHS_COMPANY_GROUP);
      if (PER.CORPORATEEEA) {
        w.setText(CHS_LOCATION, "Location: within EEA");
        w.disable(CHS_LEGALFORM);
        w.disable(CHS_LAWGOV);
        F288_09_CHANGE_EEA_LEGALFORM = F288_09_CHANGE_EEA_LAWGOV = 0;
        w.setText(CHS_LEGALFORM, "Legal Form (n/a in EEA)");
        w.setText(CHS_LAWGOV, "Governing Law (n/a in EEA)");
      } else {
        w.setText(CHS_LOCATION, "Location: non-EEA");
      }
    } else {
      // Individuals have no company details, so the EEA switches are cleared. Secretaries also
      // lose residential address, occupation, nationality and residence.
      w.disable(CHS_COMPANY_GROUP);
      w.setText(CHS_LOCATION, "Location: N/A");
      F288_09_CHANGE_EEA_PLACEREG = F288_09_CHANGE_EEA_REGNO = 0;
      F288_09_CHANGE_EEA_LEGALFORM = F288_09_CHANGE_EEA_LAWGOV = 0;
      if (secretary) {
        for (int id : {CHS_RESIDENTIAL, CHS_OCCUPATION, CHS_NATIONALITY, CHS_RESIDENCE}) w.disable(id);
        F288_CHANGE_ADDRESS = F288_09_CHANGE_OCCUPATION = F288_09_CHANGE_NATIONALITY = 0;
        F288_09_CHANGE_COUNTRYOFRESIDENCE = 0;
      }
    }
    w.enable(CHS_PREVIOUS, F288_CHANGE_NAME != 0);
    w.display();
    // First enabling, before any event.
    applyChangeScreenRights(w, s, changeActionsEnabled(filing::takeChangeValues(), s.corporate));

    // EVENT_NONE ends the loop once the window has closed.
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      if (e.code == rt::EVENT_GAINFOCUS) {
        s.rights = askRights(kAccessKey, list);
      } else if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) {
        rt::ds_SetAccess(kAccessKey, list);
      } else if (e.code == rt::EVENT_ACCEPTED) {
        switch (e.control) {
          case CHS_NAME:
            previousName(w, s);
            w.enable(CHS_PREVIOUS, F288_CHANGE_NAME != 0);
            break;
          case CHS_CALENDAR:
            CALPOP(DATE_CHANGE);
            w.display(CHS_DATE);
            break;
          case CHS_EFILE:
            // Rights are tested again at the press, since they may have changed since the last
            // focus.
            if (rt::ds_Holds(s.rights, list, "Efile") && beginAction(w, s)) {
              filing::startWithHandOver(proc::Efile_CH01);
              w.display();
            }
            break;
          case CHS_PRODUCE:
            if (rt::ds_Holds(s.rights, list, "Produce Form") && beginAction(w, s)) {
              // Person mode produces the forms for every appointment. Otherwise the form name is
              // chosen from role and corporate indicator and looked up; if the lookup finds
              // nothing, nothing is started.
              if (s.personMode) {
                Produce_CH0x_PDF();
              } else if (const ProcedureName* form =
                             findProcedureName(changeScreenForm(DIR.DIRECTORFLAG.view(), PER.CORPORATE_INDICATOR))) {
                startProcedure(*form, "", "", "", 25000);
              }
              w.display();
            }
            break;
          case CHS_CLOSE:
            w.post(rt::EVENT_CLOSEWINDOW);
            break;
        }
      }
      // Once the window is closing, the refresh steps below are skipped.
      if (!w.isOpen()) continue;
      // Keeps Residential equal to Service for an appointment whose service address is
      // residential.
      if (s.residentialIsService) {
        F288_CHANGE_ADDRESS = F288_09_CHANGE_SERVICE_ADDRESS;
        w.display(CHS_RESIDENTIAL);
      }
      REASON = screenReason(filing::takeChangeValues(), PER.NATIONAILTY.view());
      OTHER_CHANGE = REASON.str();
      applyChangeScreenRights(w, s, changeActionsEnabled(filing::takeChangeValues(), s.corporate));
    }
    produced = s.produced;
    if (produced) {
      writePersonBack();
      // A link id means the screen came from a linked filing action, so that action is removed.
      // Otherwise the action keyed by the person's unique reference is removed.
      if (!rt::clip(linkId).empty()) REMOVEFILINGACTION("CH0xLink", linkId);
      else REMOVEFILINGACTION("CH0x", PER.UNIQUEREF.view());
    }
  }
  // The date of change is kept for the caller only when something was produced.
  if (!produced) DATE_CHANGE = 0;
  clearSwitches();
  GLOBALRESPONSE = produced ? 1 : 2;  // 1: produced or e-filed, for a caller by name
  return produced;
}

namespace {
// Registers the screen so it can be started by procedure name, with the first thread parameter as
// the link id. The return value is dropped here, so such callers read GLOBALRESPONSE.
const ProcedureRegistration kScreen(proc::Screen_DirChange,
                                    [](const rt::ThreadParameters& p) { Screen_DirChange(p.p1); });
}  // namespace

}  // namespace tq
