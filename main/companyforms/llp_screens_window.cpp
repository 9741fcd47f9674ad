/*
 * Runs the three modal LLP member form screens: appointment, termination and change of details.
 * Each screen first passes `openScreen`, keeps the company, member and person tables open, builds
 * its window and loops on events until the window closes. On every event the rights are applied
 * again, and the e-FILE and Produce Form buttons start the filing or the printed form. The change
 * screen edits shared global F288 flags and OLD_ fields through bound controls, and `settle`
 * recomputes the reason and the button states after each event. On closing, a produced form
 * removes the member's reminder, sets GLOBALRESPONSE to 1 or 2, and the change screen also stores
 * the person and clears its globals.
 */
#include "main/companyforms/llp_screens_window.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/filing_actions/REMOVEFILINGACTION.h"
#include "main/common/form_rights.h"
#include "main/companyforms/llp_screen_rules.h"
#include "main/filing/handover.h"
#include "main/officer_forms/screen_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

// The LLP screens check their rights under the officer screens' rights name, so both sets of
// screens hold the same rights.
constexpr std::string_view kLlpScreenRights = officer_forms::kScreenRights;
const char* kPrompt =
    "Select the method of filing for this Form. If you choose to eFile, you will have the chance to review the "
    "information before it is submitted.";

// Only disables and never re-enables. `settle` therefore enables by completeness first and calls
// this afterwards, so a missing right always wins over a complete change.
void applyRights(rt::ui::Window& w, uint32_t rights) {
  if (!rt::ds_Holds(rights, kLlpScreenRights, "Efile")) w.disable(LLS_EFILE);
  if (!rt::ds_Holds(rights, kLlpScreenRights, "Produce Form")) w.disable(LLS_PRODUCE);
}

// The secured-window frame: the rights, the tables, and the reminder question at the end.
struct Screen {
  // Also serves as the rights name under which `askRights` and `ds_SetAccess` read and set the
  // rights.
  const char* title;
  const char* accessKey;
  uint32_t rights = 0;
  // Set to 1 when a form is started. This value decides the reminder removal, the person update
  // and GLOBALRESPONSE once the loop ends.
  uint8_t produced = 0;
};

// Resets both handover globals, then reads the rights. Without "Access" it shows the restriction,
// sets the response to 2 and returns false, and the callers then return 0 before opening any table
// or window.
bool openScreen(Screen& s) {
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  s.rights = askRights(s.accessKey, kLlpScreenRights);
  if (!rt::ds_Holds(s.rights, kLlpScreenRights, "Access")) {
    showAccessRestricted(s.accessKey);
    GLOBALRESPONSE = 2;
    return false;
  }
  return true;
}

// `produceFirst` swaps the x positions of the two filing buttons. The termination screen passes
// true, giving Produce Form x=8 and e-FILE x=94; the appointment screen gets the reverse. The
// headings are taken from the PER and COM buffers as they stand at declaration.
void declareChoice(rt::ui::Window& w, bool produceFirst) {
  using namespace rt::ui;
  w.at({0, 0, 260, 124}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL).alertKey(rt::kSetAccessKey);
  w.add(Kind::Sheet, LLS_SHEET, "", {4, 4, 252, 60});
  w.add(Kind::Tab, LLS_TAB, "Tab 1").parent(LLS_SHEET);
  w.add(Kind::String, LLS_HEADING,
        officer_forms::screenHeading(PER.TITLE.view(), PER.FORENAMES.view(), PER.SURNAME.view()), {14, 26, 232, 10})
      .parent(LLS_TAB);
  w.add(Kind::String, LLS_HEADING2, officer_forms::screenHeading2(COM.NAME.view()), {14, 40, 232, 10})
      .parent(LLS_TAB);
  w.add(Kind::Prompt, LLS_PROMPT, kPrompt, {8, 68, 244, 30});
  w.add(Kind::Button, LLS_EFILE, "e-FILE", {produceFirst ? 94 : 8, 104, 70, 16});
  w.add(Kind::Button, LLS_PRODUCE, "Produce Form", {produceFirst ? 8 : 94, 104, 70, 16})
      .tip("Proceed with printing form");
  w.add(Kind::Button, LLS_CLOSE, "Close", {182, 104, 70, 16}).flags(CF_CANCEL);
}

// The appointment and termination screens.
uint8_t runChoice(bool appointment) {
  // The title and access key are chosen together, so the rights asked for always belong to the
  // screen shown.
  Screen s{appointment ? "Appointment Form (LL AP01-02)" : "Termination Form (LL TM01)",
           appointment ? "Screen_LLP_Appoint" : "Screen_LLP_Resign"};
  if (!openScreen(s)) return 0;
  // These guards keep the three tables open for as long as the screen runs.
  rt::TableUse companies(COMPANY), members(MEMBERS), persons(PERSON);
  rt::ui::Window w(s.title, s.accessKey);
  declareChoice(w, !appointment);
  w.open();
  applyRights(w, s.rights);
  // The loop ends only when `accept` returns EVENT_NONE. Close posts EVENT_CLOSEWINDOW rather than
  // breaking out directly.
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // The rights are re-read on each return of focus, so the buttons follow the rights held at
    // that moment.
    if (e.code == rt::EVENT_GAINFOCUS) {
      s.rights = askRights(s.accessKey, kLlpScreenRights);
    } else if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) {
      rt::ds_SetAccess(s.accessKey, kLlpScreenRights);
    } else if (e.code == rt::EVENT_ACCEPTED) {
      // The right is checked again at press time as well as through the disabled button.
      if (e.control == LLS_EFILE && rt::ds_Holds(s.rights, kLlpScreenRights, "Efile")) {
        // The appointment screen calls its e-filing procedure directly, while the termination
        // screen goes through the hand-over start. Either way the window is redrawn afterwards.
        if (appointment) callProcedure(proc::Efile_AP01);
        else filing::startWithHandOver(proc::Efile_TM01);
        w.display();
        s.produced = 1;
      } else if (e.control == LLS_PRODUCE && rt::ds_Holds(s.rights, kLlpScreenRights, "Produce Form")) {
        // For example, a termination gives FORM_LLTM01 whatever the person is. An appointment of a
        // person with CORPORATE_INDICATOR 3 gives FORM_LLAP02, and one with 0 gives FORM_LLAP01.
        const ProcedureName form = !appointment                  ? proc::FORM_LLTM01
                                   : PER.CORPORATE_INDICATOR != 0 ? proc::FORM_LLAP02
                                                                  : proc::FORM_LLAP01;
        startProcedure(form, "", "", "", 25000);
        s.produced = 1;
      } else if (e.control == LLS_CLOSE) {
        w.post(rt::EVENT_CLOSEWINDOW);
      }
    }
    // The rights are re-applied after every event but only while the window is still open, because
    // the last event closes it.
    if (w.isOpen()) applyRights(w, s.rights);
  }
  // The reminder family depends on the screen, and it is keyed on the member's unique reference
  // from the MEM buffer.
  if (s.produced) REMOVEFILINGACTION(appointment ? "LL AP0x" : "LL TM0x", MEM.UNIQUEREF.view());
  GLOBALRESPONSE = s.produced ? 1 : 2;  // 1: produced or e-filed, for a caller by name
  return s.produced;
}

// The change flags the screen edits, bound to check boxes.
rt::ui::Control& bindFlag(rt::ui::Control& c, uint8_t& flag) {
  // The getter shows "1" or "0", and the setter stores 1 only for exactly "1", so any other text
  // clears the flag. The lambdas hold a reference, so the flag must outlive the control; the bound
  // flags here are globals.
  return c.use([&flag] { return std::string(flag ? "1" : "0"); },
               [&flag](const std::string& v) { flag = v == "1" ? 1 : 0; });
}
// The getter shows the clipped text, and the setter stores the whole entered string back into the
// fixed-size text.
template <size_t N>
rt::ui::Control& bindText(rt::ui::Control& c, rt::Text<N>& text) {
  return c.use([&text] { return text.clip(); }, [&text](const std::string& v) { text = v; });
}

// Resets every change flag, the reason and the previous-name fields, whatever the outcome.
// DATE_CHANGE and the NEW_ fields are not touched here.
void clearChangeGlobals() {
  REASON = "";
  OLD_TITLE = "";
  OLD_FORENAME = "";
  OLD_NAME = "";
  OLD_HONOURS = "";
  F288_CHANGE_OTHER = 0;
  F288_CHANGE_OTHER_TYPE = "";
  F288_CHANGE_OTHERTEXT = "";
  for (uint8_t* f : {&F288_CHANGE_NAME, &F288_CHANGE_ADDRESS, &F288_09_CHANGE_SERVICE_ADDRESS,
                     &F288_09_CHANGE_COUNTRYOFRESIDENCE, &F288_CHANGE_LLP_STATUS, &F288_09_CHANGE_EEA_PLACEREG,
                     &F288_09_CHANGE_EEA_REGNO, &F288_09_CHANGE_EEA_LEGALFORM, &F288_09_CHANGE_EEA_LAWGOV,
                     &F288_09_CHANGE_NATIONALITY, &F288_09_CHANGE_OCCUPATION, &F288_CHANGE_OTHERDIR})
    *f = 0;
}

// With Name ticked, the previous name is taken from the person's stored previous-name fields; a
// corporate person gets only OLD_NAME, and the title, forename and honours stay empty. Without
// Name ticked, all four fields are emptied. Because this runs on every press of Name, anything
// typed there is overwritten.
void previousNameDefaults(bool corporate) {
  if (F288_CHANGE_NAME) {
    OLD_NAME = PER.PREVIOUS_NAME.view();
    OLD_TITLE = corporate ? std::string() : PER.PREVIOUS_TITLE.str();
    OLD_FORENAME = corporate ? std::string() : PER.PREVIOUS_FORENAME.str();
    OLD_HONOURS = corporate ? std::string() : PER.PREVIOUS_HONOURS.str();
  } else {
    OLD_TITLE = OLD_FORENAME = OLD_NAME = OLD_HONOURS = "";
  }
}

// The reason depends only on the name and residential-address flags. OTHER_CHANGE receives the
// same text.
void rebuildReason() {
  using namespace companyforms;
  REASON = llpChangeReason(F288_CHANGE_NAME != 0, F288_CHANGE_ADDRESS != 0);
  OTHER_CHANGE = REASON.str();
}

// Copies the current globals into the plain rules structure, so `llpChangeComplete` can judge the
// change without any window.
companyforms::LlpChange currentChange(bool corporate) {
  using namespace companyforms;
  LlpChange c;
  c.name = F288_CHANGE_NAME != 0;
  c.residentialAddress = F288_CHANGE_ADDRESS != 0;
  c.serviceAddress = F288_09_CHANGE_SERVICE_ADDRESS != 0;
  c.status = F288_CHANGE_LLP_STATUS != 0;
  c.countryOfResidence = F288_09_CHANGE_COUNTRYOFRESIDENCE != 0;
  c.dateChange = DATE_CHANGE;
  c.oldName = OLD_NAME.str();
  c.oldForename = OLD_FORENAME.str();
  c.corporate = corporate;
  return c;
}

// Every editable control is bound directly to a global, so edits land in the globals at once. The
// two headings are declared empty and filled after `open`. The location line reads "N/A" for a
// non-corporate person, "within EEA" for a corporate EEA one and "non-EEA" otherwise.
void declareChange(rt::ui::Window& w, bool corporate, bool eea) {
  using namespace rt::ui;
  w.at({0, 0, 330, 290}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL).alertKey(rt::kSetAccessKey);
  w.add(Kind::Sheet, LLS_SHEET, "", {4, 4, 322, 258});
  w.add(Kind::Tab, LLS_TAB, "Tab 1").parent(LLS_SHEET);
  w.add(Kind::String, LLS_HEADING, "", {14, 24, 300, 10}).parent(LLS_TAB);
  w.add(Kind::String, LLS_HEADING2, "", {14, 36, 300, 10}).parent(LLS_TAB);
  w.add(Kind::Prompt, LLS_DATE_PROMPT, "Date of Change:", {14, 52, 70, 10}).parent(LLS_TAB);
  bindPicture(w.add(Kind::Entry, LLS_DATE, "", {90, 52, 60, 10}).parent(LLS_TAB).tip("Enter date of change"),
              DATE_CHANGE, "@d06b");
  w.add(Kind::Button, LLS_CALENDAR, "...", {154, 52, 14, 10}).parent(LLS_TAB);
  w.add(Kind::Group, LLS_ITEMS, "Items Changed", {10, 66, 310, 120}).parent(LLS_TAB);
  w.add(Kind::Group, LLS_COMPANY_GROUP, "Company Details (if applicable)", {170, 76, 144, 70}).parent(LLS_TAB);
  w.add(Kind::Prompt, LLS_LOCATION,
        !corporate ? "Location: N/A" : eea ? "Location: within EEA" : "Location: non-EEA", {176, 86, 130, 10})
      .parent(LLS_TAB);
  bindFlag(w.add(Kind::Check, LLS_PLACEREG, "Place Registered", {176, 98, 130, 10}).parent(LLS_TAB),
           F288_09_CHANGE_EEA_PLACEREG);
  bindFlag(w.add(Kind::Check, LLS_REGNO, "Registration Number", {176, 110, 130, 10}).parent(LLS_TAB),
           F288_09_CHANGE_EEA_REGNO);
  bindFlag(w.add(Kind::Check, LLS_LEGALFORM, corporate && eea ? "Legal Form (n/a in EEA)" : "Legal Form",
                 {176, 122, 130, 10}).parent(LLS_TAB),
           F288_09_CHANGE_EEA_LEGALFORM);
  bindFlag(w.add(Kind::Check, LLS_LAWGOV, corporate && eea ? "Governing Law (n/a in EEA)" : "Governing Law",
                 {176, 134, 130, 10}).parent(LLS_TAB),
           F288_09_CHANGE_EEA_LAWGOV);
  bindFlag(w.add(Kind::Check, LLS_NAME, "Name", {16, 78, 140, 10}).parent(LLS_TAB), F288_CHANGE_NAME);
  bindFlag(w.add(Kind::Check, LLS_SERVICE, "Service Address", {16, 90, 140, 10}).parent(LLS_TAB),
           F288_09_CHANGE_SERVICE_ADDRESS);
  bindFlag(w.add(Kind::Check, LLS_RESIDENCE, "Country of Residence", {16, 102, 140, 10}).parent(LLS_TAB),
           F288_09_CHANGE_COUNTRYOFRESIDENCE);
  bindFlag(w.add(Kind::Check, LLS_STATUS, "Status of Member", {16, 114, 140, 10}).parent(LLS_TAB),
           F288_CHANGE_LLP_STATUS);
  w.add(Kind::Prompt, LLS_STATUS_NOTE, "(Designated/non-Designated)", {28, 124, 130, 10}).parent(LLS_TAB);
  bindFlag(w.add(Kind::Check, LLS_ADDRESS, corporate ? "Registered Office" : "Residential Address",
                 {16, 136, 140, 10}).parent(LLS_TAB),
           F288_CHANGE_ADDRESS);
  w.add(Kind::Group, LLS_PREVIOUS, "Previous Name", {10, 190, 310, 46}).parent(LLS_TAB);
  w.add(Kind::Prompt, LLS_OLD_TITLE_PROMPT, "Title:", {16, 200, 60, 10}).parent(LLS_TAB);
  bindText(w.add(Kind::Entry, LLS_OLD_TITLE, "", {80, 200, 100, 10}).parent(LLS_TAB), OLD_TITLE);
  w.add(Kind::Prompt, LLS_OLD_FORENAME_PROMPT, "Forename:", {16, 211, 60, 10}).parent(LLS_TAB);
  bindText(w.add(Kind::Entry, LLS_OLD_FORENAME, "", {80, 211, 200, 10}).parent(LLS_TAB), OLD_FORENAME);
  w.add(Kind::Prompt, LLS_OLD_NAME_PROMPT, corporate ? "Company Name:" : "Surname:", {16, 222, 60, 10})
      .parent(LLS_TAB);
  bindText(w.add(Kind::Entry, LLS_OLD_NAME, "", {80, 222, 230, 10}).parent(LLS_TAB), OLD_NAME);
  // Bound to GLO::_288CINCLUDEOPTIONALFIELDS, which the change screen sets to 0 each time it
  // opens.
  w.add(Kind::Check, LLS_OPTIONAL, "Include Optional Fields for Secretaries", {14, 240, 200, 10})
      .parent(LLS_TAB)
      .tip("Include optional Date of Birth, Nationality & Occupation information for Company Secretaries.\nNB: If "
           "these are the only changes being filed, and this option is NOT selected, then any\nCompany Secretaries "
           "will be removed from the list above.")
      .use([] { return std::string(GLO::_288CINCLUDEOPTIONALFIELDS ? "1" : "0"); },
           [](const std::string& v) { GLO::_288CINCLUDEOPTIONALFIELDS = v == "1" ? 1 : 0; });
  w.add(Kind::Prompt, LLS_NOTE, "New details should have been entered first in the Person Details window.",
        {8, 266, 314, 10});
  w.add(Kind::Button, LLS_CLOSE, "Close", {8, 272, 70, 16}).flags(CF_CANCEL);
  w.add(Kind::Button, LLS_EFILE, "e-FILE", {172, 272, 70, 16});
  w.add(Kind::Button, LLS_PRODUCE, "Produce Form", {250, 272, 70, 16}).tip("Proceed with printing form");
}

// Stores the previous name and a corrected date of birth in the person's record.
bool storePerson() {
  // Makes up to 10 attempts. An inactive transaction or a failed `put` moves on to the next
  // attempt, a failed `get` returns false at once, and a zero from `commit` returns true.
  for (int attempt = 0; attempt < 10; ++attempt) {
    rt::Transaction tx({&PERSON}, 10);
    if (!tx.active()) continue;
    const int32_t id = PER.PERSONID;
    // The buffer is cleared and reloaded by id, so only the previous-name and date-of-birth fields
    // differ from the stored record when it is put back.
    PERSON.clear();
    PER.PERSONID = id;
    if (PERSON.get(PER.BYPERSONID) != 0) return false;
    if (F288_CHANGE_NAME) {
      PER.PREVIOUS_TITLE = OLD_TITLE.view();
      PER.PREVIOUS_NAME = OLD_NAME.view();
      PER.PREVIOUS_FORENAME = OLD_FORENAME.view();
      PER.PREVIOUS_HONOURS = OLD_HONOURS.view();
    }
    // The date of birth is written only when another change is flagged and its type, once clipped,
    // is exactly "Date of Birth".
    if (F288_CHANGE_OTHER && F288_CHANGE_OTHER_TYPE.clip() == "Date of Birth") PER.DATE_BIRTH = F288_CHANGE_NEW_DOB;
    if (PERSON.put() != 0) continue;
    if (tx.commit() == 0) return true;
  }
  return false;
}

// With Name ticked, the NEW_ fields take the person's current name and the OLD_ fields keep what
// was entered. Without it, the NEW_ fields are emptied and the OLD_ fields take the current name,
// so the form still shows who the member is. The address goes into NEW_ fields only when the
// residential address changed.
void producePrintedChange(bool corporate) {
  using namespace companyforms;
  rebuildReason();
  if (F288_CHANGE_NAME) {
    NEW_NAME = PER.SURNAME.view();
    NEW_FORENAME = PER.FORENAMES.view();
    NEW_TITLE = PER.TITLE.view();
    NEW_HONOURS = PER.HONOURS.view();
  } else {
    NEW_NAME = NEW_FORENAME = NEW_TITLE = NEW_HONOURS = "";
    OLD_TITLE = PER.TITLE.view();
    OLD_FORENAME = PER.FORENAMES.view();
    OLD_NAME = PER.SURNAME.view();
    OLD_HONOURS = PER.HONOURS.view();
  }
  if (F288_CHANGE_ADDRESS) {
    NEW_ADD1_2 = joinedAddressLines(PER.ADDRESS1.view(), PER.ADDRESS2.view(), PER.ADDRESS3.view());
    NEW_ADD3 = PER.ADDRESSTOWN.view();
    NEW_ADD4 = PER.ADDRESSCOUNTY.view();
    NEW_ADD5 = PER.ADDRESSPOSTCODE.view();
    NEW_ADD_COUNTRY = PER.ADDRESSCOUNTRY.view();
  } else {
    NEW_ADD1_2 = NEW_ADD3 = NEW_ADD4 = NEW_ADD5 = NEW_ADD_COUNTRY = "";
  }
  // MARGINS runs before the form starts. A corporate member gets FORM_LLCH02 and anyone else
  // FORM_LLCH01.
  callProcedure(proc::MARGINS);
  startProcedure(corporate ? proc::FORM_LLCH02 : proc::FORM_LLCH01, "", "", "", 25000);
}

}  // namespace

uint8_t Screen_LLP_Appoint() { return runChoice(true); }
uint8_t Screen_LLP_Resign() { return runChoice(false); }

// Returns 0 when access is refused or no person is found, and otherwise the produced flag. A link
// identifier narrows the reminder removal to that link.
uint8_t Screen_LLP_Chnge(const std::string& linkIdentifier) {
  using namespace companyforms;
  Screen s{"Change of Details (LL CH01-02)", "Screen_LLP_Chnge"};
  if (!openScreen(s)) return 0;
  rt::TableUse companies(COMPANY), members(MEMBERS), persons(PERSON);
  GLO::_288CINCLUDEOPTIONALFIELDS = 0;
  // An empty person buffer is filled from GLO::PERSONID, or from the member's PERSONID when that
  // is 0. An id of 0 or a failed read leaves the buffer cleared, tells the user, sets the response
  // to 2 and returns.
  if (PER.PERSONID == 0) {
    const int32_t id = GLO::PERSONID ? GLO::PERSONID : MEM.PERSONID;
    PERSON.clear();
    PER.PERSONID = id;
    if (id == 0 || PERSON.get(PER.BYPERSONID) != 0) {
      PERSON.clear();
      rt::message("No Person found", "Screen_LLP_Chnge", rt::Icon::Exclamation);
      GLOBALRESPONSE = 2;
      return 0;
    }
  }
  // `eea` can only be true for a corporate person.
  const bool corporate = PER.CORPORATE_INDICATOR != 0, eea = corporate && PER.CORPORATEEEA != 0;
  // An unset date defaults to today. A date left from a previous printed change is kept.
  if (DATE_CHANGE == 0) DATE_CHANGE = rt::today();
  // A member with service address option 1 whose residential address is flagged as changed gets
  // the service address flagged too.
  if (MEM.SERVICEADDRESSOPTION == 1 && F288_CHANGE_ADDRESS == 1) F288_09_CHANGE_SERVICE_ADDRESS = 1;
  // These flags are cleared to match the controls that are disabled below: personal items for a
  // corporate person, legal form and law as well inside the EEA, and the four company items for an
  // individual.
  if (corporate) {
    F288_09_CHANGE_SERVICE_ADDRESS = F288_09_CHANGE_COUNTRYOFRESIDENCE = 0;
    F288_09_CHANGE_OCCUPATION = F288_09_CHANGE_NATIONALITY = 0;
    if (eea) F288_09_CHANGE_EEA_LEGALFORM = F288_09_CHANGE_EEA_LAWGOV = 0;
  } else {
    F288_09_CHANGE_EEA_PLACEREG = F288_09_CHANGE_EEA_REGNO = F288_09_CHANGE_EEA_LEGALFORM = F288_09_CHANGE_EEA_LAWGOV = 0;
  }
  previousNameDefaults(corporate);
  std::string title = s.title;
  // The wider title is used when a person across companies is given and LLP is enabled.
  if (GLO::PERSONID != 0 && GLO::LLP_ENABLED) title = "Change of Details (CH01-04 & LL CH01-02)";
  rt::ui::Window w(title, s.accessKey);
  declareChange(w, corporate, eea);
  w.open();
  w.setText(LLS_HEADING, officer_forms::screenHeading(PER.TITLE.view(), PER.FORENAMES.view(), PER.SURNAME.view()));
  // A nonzero GLO::PERSONID selects the "for all companies" heading in place of the member's role.
  w.setText(LLS_HEADING2, llpChangeHeading(GLO::PERSONID != 0, MEM.LLP_DESIGNATEDMEMBER == 1, COM.NAME.view()));
  if (corporate) {
    // A corporate previous name has only a company name, so the title and forename are hidden, not
    // just disabled.
    for (int id : {LLS_OLD_TITLE_PROMPT, LLS_OLD_TITLE, LLS_OLD_FORENAME_PROMPT, LLS_OLD_FORENAME}) w.hide(id);
    w.disable(LLS_SERVICE);
    w.disable(LLS_RESIDENCE);
    if (eea) {
      w.disable(LLS_LEGALFORM);
      w.disable(LLS_LAWGOV);
    }
  } else {
    for (int id : {LLS_COMPANY_GROUP, LLS_PLACEREG, LLS_REGNO, LLS_LEGALFORM, LLS_LAWGOV}) w.disable(id);
  }
  // Runs once before the loop and after every event while the window is open. The previous-name
  // group follows the Name flag, and both filing buttons follow completeness and then the rights.
  auto settle = [&] {
    rebuildReason();
    w.enable(LLS_PREVIOUS, F288_CHANGE_NAME != 0);
    for (int id : {LLS_OLD_TITLE, LLS_OLD_FORENAME, LLS_OLD_NAME}) w.enable(id, F288_CHANGE_NAME != 0);
    const bool complete = llpChangeComplete(currentChange(corporate));
    w.enable(LLS_EFILE, complete);
    w.enable(LLS_PRODUCE, complete);
    applyRights(w, s.rights);
  };
  settle();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_GAINFOCUS) {
      s.rights = askRights(s.accessKey, kLlpScreenRights);
    } else if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) {
      rt::ds_SetAccess(s.accessKey, kLlpScreenRights);
    } else if (e.code == rt::EVENT_ACCEPTED) {
      switch (e.control) {
        // Pressing Name refills the previous-name defaults for the new state of the flag and
        // redraws the window so they show.
        case LLS_NAME:
          previousNameDefaults(corporate);
          w.display();
          break;
        case LLS_CALENDAR: {
          // The calendar works on a local copy, which is written back, shown and selected in the
          // date entry.
          int32_t d = DATE_CHANGE;
          CALPOP(d);
          DATE_CHANGE = d;
          w.display(LLS_DATE);
          w.select(LLS_DATE);
          break;
        }
        case LLS_EFILE:
          // Completeness is checked again at press time. e-Filing leaves `produced` unchanged, so
          // only printing leads to the person update and the reminder removal.
          if (rt::ds_Holds(s.rights, kLlpScreenRights, "Efile") && llpChangeComplete(currentChange(corporate))) {
            filing::startWithHandOver(proc::Efile_CH01);
            w.display();
          }
          break;
        case LLS_PRODUCE:
          if (rt::ds_Holds(s.rights, kLlpScreenRights, "Produce Form") && llpChangeComplete(currentChange(corporate))) {
            producePrintedChange(corporate);
            s.produced = 1;
          }
          break;
        case LLS_CLOSE:
          w.post(rt::EVENT_CLOSEWINDOW);
          break;
      }
    }
    if (w.isOpen()) settle();
  }
  // After printing, the person is stored when the name or date of birth changed, and a failure is
  // only reported. The reminder is removed under the family given by the clipped link, keyed on
  // that link, or on the person's unique reference when the link is empty.
  if (s.produced) {
    if (F288_CHANGE_NAME || (F288_CHANGE_OTHER && F288_CHANGE_OTHER_TYPE.clip() == "Date of Birth")) {
      if (!storePerson())
        rt::message("The previous name could not be stored in the person's record.", "Person",
                    rt::Icon::Exclamation);
    }
    const std::string link = rt::clip(linkIdentifier);
    REMOVEFILINGACTION(llpChangeFamily(link), link.empty() ? PER.UNIQUEREF.view() : std::string_view(link));
  } else {
    // When nothing was printed, the date is reset to 0 so that the next opening defaults to today.
    DATE_CHANGE = 0;
  }
  clearChangeGlobals();
  GLOBALRESPONSE = s.produced ? 1 : 2;  // 1: produced, for a caller by name
  return s.produced;
}

namespace {
// Registers each screen under its procedure name. The change screen takes its link identifier from
// the first thread parameter, and the return values are dropped, so a caller by name reads
// GLOBALRESPONSE instead.
const ProcedureRegistration kAppoint(proc::Screen_LLP_Appoint, [](const rt::ThreadParameters&) { Screen_LLP_Appoint(); });
const ProcedureRegistration kResign(proc::Screen_LLP_Resign, [](const rt::ThreadParameters&) { Screen_LLP_Resign(); });
const ProcedureRegistration kChange(proc::Screen_LLP_Chnge,
                                    [](const rt::ThreadParameters& p) { Screen_LLP_Chnge(p.p1); });
}  // namespace

}  // namespace tq
