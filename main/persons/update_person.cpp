// The person form. Its save is person_save.cpp; what the form shows follows
// person_form_rules.h.
#include "main/persons/update_person.h"

#include <cstdlib>
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/settings/countries.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/events/WRITEOZLX.h"
#include "functions/messages/REQUIREDFIELDSMESSAGE.h"
#include "functions/filing_actions/CHECKFILINGACTION.h"
#include "functions/passwords/CHECKPERSONPASSWORD.h"
#include "functions/persons/CHECKDEFAULTOCCUPATION.h"
#include "functions/text/ALPHANUMSPACEONLY.h"
#include "main/common/form_rights.h"
#include "main/common/kept_record.h"
#include "main/common/record_toolbar.h"
#include "main/integrity/ri_delete.h"
#include "main/common/standard_warning.h"
#include "main/persons/duplicate_flag_rules.h"
#include "main/persons/flag_duplicate_persons.h"
#include "main/persons/person_form_controls.h"
#include "main/persons/person_change_rules.h"
#include "main/persons/person_form_lists.h"
#include "main/persons/person_form_rules.h"
#include "main/persons/person_records.h"
#include "main/persons/person_save.h"
#include "main/persons/previous_name.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/toolbar.h"
#include "runtime/ui/window.h"

namespace tq::personform {

namespace {

using rt::ui::Kind;

// These are bits of the rights string "Access|Insert|Change|Delete|Save": Access is the first
// entry and Save the fifth (16).
constexpr uint32_t kAccess = 1, kSave = 16;
constexpr int kRecallKey = rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3;  // Ctrl+'
constexpr int kDebugKey = rt::ui::KEY_ALT | rt::ui::KEY_SHIFT | 'D';
constexpr int kSetAccessKey = rt::ui::KEY_CTRL | rt::ui::KEY_ALT | rt::ui::KEY_F8;

// The fields the ditto key recalls, by the control that edits them.
void recall(int control, const PERSON_RECORD& d) {
  // Only the field edited by the control that raised the key is copied. Controls not listed, apart
  // from the seven PAD entries, are left unchanged.
  auto& p = PER;
  switch (control) {
    case REFERENCE: p.REFERENCE = d.REFERENCE; break;
    case CORPORATE: p.CORPORATE_INDICATOR = d.CORPORATE_INDICATOR; break;
    case SURNAME: p.SURNAME = d.SURNAME; break;
    case FORENAMES: p.FORENAMES = d.FORENAMES; break;
    case TITLE: p.TITLE = d.TITLE; break;
    case HONOURS: p.HONOURS = d.HONOURS; break;
    case FILEDAS: p.FILEDAS = d.FILEDAS; break;
    case ADDRESS1: p.ADDRESS1 = d.ADDRESS1; break;
    case ADDRESS2: p.ADDRESS2 = d.ADDRESS2; break;
    case ADDRESS3: p.ADDRESS3 = d.ADDRESS3; break;
    case TOWN: p.ADDRESSTOWN = d.ADDRESSTOWN; break;
    case COUNTY: p.ADDRESSCOUNTY = d.ADDRESSCOUNTY; break;
    case POSTCODE: p.ADDRESSPOSTCODE = d.ADDRESSPOSTCODE; break;
    case COUNTRYISO: p.COUNTRYISO = d.COUNTRYISO; break;
    case COUNTRY: p.ADDRESSCOUNTRY = d.ADDRESSCOUNTRY; break;
    case EMAIL: p.EMAIL = d.EMAIL; break;
    case OCCUPATION: p.BUSINESS_OCCUPATION = d.BUSINESS_OCCUPATION; break;
    case NATIONALITY: p.NATIONAILTY = d.NATIONAILTY; break;
    case BIRTH: p.DATE_BIRTH = d.DATE_BIRTH; break;
    case NI_NUMBER: p.NI_NUMBER = d.NI_NUMBER; break;
    case OFFICER_SURNAME: p.COMPANY_PERSON_SURNAME = d.COMPANY_PERSON_SURNAME; break;
    case OFFICER_FORENAMES: p.COMPANY_PERSON_FORENAMES = d.COMPANY_PERSON_FORENAMES; break;
    case EEA: p.CORPORATEEEA = d.CORPORATEEEA; break;
    case PLACE: p.CORPORATEPLACEOFREGISTRATION = d.CORPORATEPLACEOFREGISTRATION; break;
    case REGNO: p.CORPORATEREGNO = d.CORPORATEREGNO; break;
    case LAW: p.CORPORATELAWGOVERNED = d.CORPORATELAWGOVERNED; break;
    case LEGAL_FORM: p.CORPORATELEGALFORM = d.CORPORATELEGALFORM; break;
    case EXCLUDE_OTHER_DIRS: p.EXCLUDEFROMOTHERDIRS = d.EXCLUDEFROMOTHERDIRS; break;
    case DONT_EXPORT: p.DONTEXPORTTOOZL = d.DONTEXPORTTOOZL; break;
    default: {
      auto items = persons::padItems(p);
      // padItems takes a non-const record. The ditto record is only read through `from`.
      auto from = persons::padItems(const_cast<PERSON_RECORD&>(d));
      if (control >= PAD_ENTRY && control < PAD_ENTRY + 7) *items[size_t(control - PAD_ENTRY)] = *from[size_t(control - PAD_ENTRY)];
    }
  }
}

// The person values the change-form screens read.
void fillChangeFormValues() {
  const auto& p = PER;
  F288_DIRTITLE = p.TITLE;
  // This keeps the first character of the number's decimal text, so 1 gives "1" and 0 gives "0".
  F288_CORPINDICATOR = std::to_string(p.CORPORATE_INDICATOR).substr(0, 1);
  F288_CORP_SURNAME = p.COMPANY_PERSON_SURNAME;
  F288_CORP_AUTH_FORENAME = p.COMPANY_PERSON_FORENAMES;
  F288_SURNAME = p.SURNAME;
  F288_FORENAMES = p.FORENAMES;
  // The date is stored both as formatted day-month-year text and as the raw value kept as the old
  // date of birth.
  F288_DOB = persons::dmy(p.DATE_BIRTH);
  F288_CHANGE_OLD_DOB = p.DATE_BIRTH;
  F288_PREVSURNAME = p.PREVIOUS_NAME;
  F288_PREVFORENAMES = p.PREVIOUS_FORENAME;
  F288_NATIONALITY = p.NATIONAILTY;
  F288_OCCUPATION = p.BUSINESS_OCCUPATION;
  F288_ADD1 = p.ADDRESS1;
  F288_ADD2 = p.ADDRESS2;
  F288_ADD3 = p.ADDRESS3;
  F288_TOWN = p.ADDRESSTOWN;
  F288_COUNTY = p.ADDRESSCOUNTY;
  F288_POSTCODE = p.ADDRESSPOSTCODE;
  F288_COUNTRY = p.ADDRESSCOUNTRY;
  F288_CONFIDENTIAL_ADDRESS = p.CONFIDENTIALADDRESS;
}

// A window called on the form's thread may read other persons: the form's
// record and its position stay, so the save writes this person.
void callKeeping(ProcedureName procedure, std::string_view p1 = {}, std::string_view p2 = {}) {
  KeptRecord<PERSON_RECORD> person(PERSON, PER);
  callProcedure(procedure, p1, p2);
}

// `request` comes from GLOBALREQUEST: 1 new, 2 change, 3 delete, 6 view only. `response` starts as
// 2 (cancelled). `lastSurname` and `lastForenames` hold the names FILEDAS was last built from.
// `saved` suppresses the cancel question after a successful save.
struct Form {
  int request = 0;
  uint8_t fromForm = 0;
  bool directMode = false;
  int response = 2;
  PersonSave save;
  uint8_t excludeTicked = 0;
  std::string heading, padMessage;
  std::string lastSurname, lastForenames;
  bool saved = false;
  bool movesOffered = false;  // the list that opened the form carries out the toolbar's moves
  uint32_t rights = ~0u;
  persons::PersonFormLists lists;
};

void declareWindow(rt::ui::Window& w, Form& f) {
  using namespace rt::ui;
  auto& p = PER;
  w.at({0, 0, 420, 300}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::String, HEADING, "", {6, 4, 300, 12}).use(f.heading);
  w.add(Kind::Sheet, SHEET, "", {4, 18, 412, 244});
  w.add(Kind::Tab, GENERAL_TAB, "General").parent(SHEET);
  auto entry = [&](int prompt, const char* text, int id, int x, int y, int width) -> Control& {
    if (prompt) w.add(Kind::Prompt, prompt, text, {x, y, 70, 10}).parent(GENERAL_TAB);
    return w.add(Kind::Entry, id, "", {x + 72, y, width, 10}).parent(GENERAL_TAB);
  };
  bind(entry(REFERENCE_PROMPT, "Reference:", REFERENCE, 10, 36, 80), p.REFERENCE);
  // The check box works in "1"/"0" text and is mapped onto the numeric indicator in both
  // directions.
  w.add(Kind::Check, CORPORATE, "This \"person\" is a company", {250, 36, 150, 10})
      .parent(GENERAL_TAB)
      .use([&p] { return std::string(p.CORPORATE_INDICATOR ? "1" : "0"); },
           [&p](const std::string& v) { p.CORPORATE_INDICATOR = v == "1" ? 1 : 0; });
  bind(entry(SURNAME_PROMPT, "Surname:", SURNAME, 10, 50, 160), p.SURNAME).flags(CF_REQUIRED);
  bind(entry(FORENAMES_PROMPT, "Forenames:", FORENAMES, 10, 62, 160), p.FORENAMES);
  bind(entry(TITLE_PROMPT, "Title:", TITLE, 250, 50, 60), p.TITLE);
  bind(entry(HONOURS_PROMPT, "Honours:", HONOURS, 250, 62, 60), p.HONOURS);
  bind(entry(FILEDAS_PROMPT, "To be filed as:", FILEDAS, 10, 74, 200), p.FILEDAS);
  w.add(Kind::Button, PREVIOUS_NAME_BUTTON, "Previous name", {300, 74, 70, 12}).parent(GENERAL_TAB);
  bind(entry(ADDRESS_PROMPT, "Residential Address:", ADDRESS1, 10, 88, 160), p.ADDRESS1);
  bind(entry(0, "", ADDRESS2, 10, 100, 160), p.ADDRESS2);
  bind(entry(0, "", ADDRESS3, 10, 112, 160), p.ADDRESS3);
  bind(entry(TOWN_PROMPT, "Town:", TOWN, 10, 124, 160), p.ADDRESSTOWN);
  bind(entry(COUNTY_PROMPT, "County:", COUNTY, 10, 136, 160), p.ADDRESSCOUNTY);
  bind(entry(POSTCODE_PROMPT, "Postcode:", POSTCODE, 10, 148, 60), p.ADDRESSPOSTCODE);
  w.add(Kind::Prompt, COUNTRYISO_PROMPT, "Country of Residence:", {10, 160, 70, 10}).parent(GENERAL_TAB);
  bind(w.add(Kind::DropList, COUNTRYISO, "", {82, 160, 50, 10}).parent(GENERAL_TAB), p.COUNTRYISO);
  bind(w.add(Kind::Entry, COUNTRY, "", {136, 160, 100, 10})
               .parent(GENERAL_TAB)
               .tip("Can only be directly edited if Country set to \"OTHER\""),
           p.ADDRESSCOUNTRY);
  bind(entry(EMAIL_PROMPT, "Email address:", EMAIL, 10, 172, 160), p.EMAIL);
  w.add(Kind::Sheet, INNER_SHEET, "", {8, 186, 404, 72}).parent(GENERAL_TAB);
  w.add(Kind::Tab, PERSON_TAB, "Person Information").parent(INNER_SHEET);
  auto inner = [&](int tab, int prompt, const char* text, int id, int x, int y, int width) -> Control& {
    w.add(Kind::Prompt, prompt, text, {x, y, 70, 10}).parent(tab);
    return w.add(Kind::Entry, id, "", {x + 72, y, width, 10}).parent(tab);
  };
  bind(inner(PERSON_TAB, OCCUPATION_PROMPT, "Default Occupation:", OCCUPATION, 12, 204, 120)
               .tip("Default Business Occupation."),
           p.BUSINESS_OCCUPATION);
  bind(inner(PERSON_TAB, NATIONALITY_PROMPT, "Nationality:", NATIONALITY, 12, 216, 120), p.NATIONAILTY);
  bindPicture(inner(PERSON_TAB, BIRTH_PROMPT, "Date of Birth:", BIRTH, 12, 228, 60), p.DATE_BIRTH, "@d06b");
  bind(inner(PERSON_TAB, NI_PROMPT, "NI Number:", NI_NUMBER, 12, 240, 80), p.NI_NUMBER);
  w.add(Kind::Tab, CORPORATE_TAB, "Corporate Information").parent(INNER_SHEET);
  bind(inner(CORPORATE_TAB, OFFICER_SURNAME_PROMPT, "Officer Surname:", OFFICER_SURNAME, 12, 204, 120),
           p.COMPANY_PERSON_SURNAME);
  bind(inner(CORPORATE_TAB, OFFICER_FORENAMES_PROMPT, "Officer Forenames:", OFFICER_FORENAMES, 12, 216, 120),
           p.COMPANY_PERSON_FORENAMES);
  bind(w.add(Kind::Check, EEA, "Within the EEA", {220, 204, 100, 10})
                 .parent(CORPORATE_TAB)
                 .tip("This company is situated within the European Economic Area (EEA)"),
             p.CORPORATEEEA);
  bind(inner(CORPORATE_TAB, PLACE_PROMPT, "Place Of Registration:", PLACE, 12, 228, 120),
           p.CORPORATEPLACEOFREGISTRATION);
  bind(inner(CORPORATE_TAB, REGNO_PROMPT, "Registration No:", REGNO, 12, 240, 80), p.CORPORATEREGNO);
  w.add(Kind::Group, LAW_GROUP, "", {216, 214, 190, 40}).parent(CORPORATE_TAB);
  bind(inner(CORPORATE_TAB, LAW_PROMPT, "Governing Law:", LAW, 220, 220, 100)
               .tip("The legal authority supervising the company"),
           p.CORPORATELAWGOVERNED);
  bind(inner(CORPORATE_TAB, FORM_PROMPT, "Legal Form:", LEGAL_FORM, 220, 234, 100)
               .tip("The legal form of the company as defined by its country of registration"),
           p.CORPORATELEGALFORM);

  // The person's lists add their own tab and controls. Whether the form was opened from another
  // form, and the rights, decide what they allow.
  f.lists.declare(w, f.fromForm != 0, f.rights);
  w.add(Kind::Tab, PAD_TAB, "Personal Authentication Data (E-Filing)").parent(SHEET);
  // There are seven PAD rows, 14 apart: the first is at y=60 and the last at y=144. Each entry is
  // bound through a pointer from padItems.
  for (int i = 0; i < 7; ++i) {
    w.add(Kind::Prompt, PAD_PROMPT + i, persons::padLabels()[size_t(i)], {10, 60 + 14 * i, 240, 10}).parent(PAD_TAB);
    bind(w.add(Kind::Entry, PAD_ENTRY + i, "", {254, 60 + 14 * i, 30, 10}).parent(PAD_TAB),
             *persons::padItems(p)[size_t(i)]);
  }
  w.add(Kind::String, PAD_MESSAGE, "", {10, 164, 380, 10}).parent(PAD_TAB).use(f.padMessage);

  w.add(Kind::Tab, OTHER_TAB, "Other Information").parent(SHEET);
  bind(w.add(Kind::Check, EXCLUDE_DUPLICATES, "Exclude from Duplicate Checking", {10, 40, 200, 10}).parent(OTHER_TAB),
             f.excludeTicked);
  bind(w.add(Kind::Check, EXCLUDE_OTHER_DIRS,
                   "Exclude this person's \"Other Directorships\" on forms, reports and eFiling. (n/a after 1 October "
                   "2009)",
                   {10, 70, 390, 10})
                 .parent(OTHER_TAB),
             p.EXCLUDEFROMOTHERDIRS);
  bind(w.add(Kind::Check, DONT_EXPORT, "Don't export this Person to Ostrel Plus", {10, 100, 200, 10}).parent(OTHER_TAB),
             p.DONTEXPORTTOOZL);
  // The DEBUG tab stays hidden until Alt+Shift+D unhides it.
  w.add(Kind::Tab, DEBUG_TAB, "DEBUG").parent(SHEET).flags(CF_HIDDEN);
  w.add(Kind::Prompt, PERSON_ID_PROMPT, "Person ID:", {10, 40, 60, 10}).parent(DEBUG_TAB);
  bind(w.add(Kind::Entry, PERSON_ID, "", {72, 40, 60, 10}).parent(DEBUG_TAB), p.PERSONID);

  w.add(Kind::Button, BIRTH_CALENDAR, "...", {146, 228, 12, 10}).parent(PERSON_TAB);
  w.add(Kind::Button, REQUEST_PAD_BUTTON, "Request PAD by Email", {10, 180, 90, 14}).parent(PAD_TAB);
  w.add(Kind::Button, FILING_ACTION_BUTTON, "Filing Action Required", {6, 280, 90, 14});
  w.menus({{MENU_FORMS, "Forms/Reports", {}, {}, false,
            {{MENU_288C, "Form 288c - Change in Particulars of Director/Secretary (Pre-Oct 09)"},
             {MENU_CH, "Forms CH01-04 - Change of Director's Details (Post-Oct 09)"},
             {MENU_DETAIL_REPORT, "Person Detail Report"}}},
           {MENU_REMINDERS, "Filing Action Reminders"}});
  w.alertKey(kRecallKey);
  w.alertKey(kDebugKey);
  w.alertKey(kSetAccessKey);
  // Timer events drive the polling of the filing-action check in the event loop.
  w.timer(50);
  w.add(Kind::String, IMPORTANT,
        "IMPORTANT: Any changes made here will affect ALL directorships and memberships for this Person",
        {6, 266, 300, 20});
  w.add(Kind::Button, SAVE, "Save", {310, 280, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, CANCEL, "Cancel", {364, 280, 50, 14}).flags(CF_CANCEL);
}

// The corporate layout, applied at opening and when the corporate box is ticked.
void applyCorporateLayout(rt::ui::Window& w) {
  // In the corporate layout the personal name fields are hidden and only the corporate tab is
  // enabled. The individual layout does the reverse.
  const persons::CorporateLayout l = persons::corporateLayout(PER);
  w.setText(SURNAME_PROMPT, l.surnamePrompt);
  w.setText(ADDRESS_PROMPT, l.addressPrompt);
  for (int id : {FORENAMES_PROMPT, FORENAMES, TITLE_PROMPT, TITLE, HONOURS_PROMPT, HONOURS}) w.hide(id, l.corporate);
  w.enable(PERSON_TAB, !l.corporate);
  w.enable(CORPORATE_TAB, l.corporate);
  w.selectTab(INNER_SHEET, l.corporate ? CORPORATE_TAB : PERSON_TAB);
}

// Runs after every event that does not end in `continue`. It keeps the derived fields, the heading
// and the colours in step with the buffer.
void applyEventRules(rt::ui::Window& w, Form& f) {
  persons::clearUnusedPad(PER);
  f.padMessage = persons::padMessage(PER);
  persons::followFilingName(PER, f.lastSurname, f.lastForenames);
  f.heading = persons::heading(PER);
  // Unless the ISO code is "OTHER", the country entry is read-only and its text is derived from
  // the code.
  const bool other = PER.COUNTRYISO == "OTHER";
  w.readOnly(COUNTRY, !other);
  if (!other) PER.ADDRESSCOUNTRY = persons::countryName(PER.COUNTRYISO.clip());
  const persons::RequiredEntries r = persons::requiredEntries(PER);
  constexpr rt::ui::Colour kRequired = 0xFFF1EE, kWhite = 0xFFFFFF;
  w.setColours(SURNAME, rt::ui::COLOUR_NONE, kRequired);
  w.setColours(PLACE, rt::ui::COLOUR_NONE, r.place ? kRequired : kWhite);
  w.setColours(REGNO, rt::ui::COLOUR_NONE, r.regno ? kRequired : kWhite);
  w.setColours(COUNTRY, rt::ui::COLOUR_NONE, r.country ? kRequired : rt::ui::rgb(240, 240, 240));
  // A company inside the EEA has no governing law or legal form, so those controls are hidden.
  w.hide(LAW_GROUP, PER.CORPORATEEEA != 0);
  w.hide(LAW_PROMPT, PER.CORPORATEEEA != 0);
  w.hide(LAW, PER.CORPORATEEEA != 0);
  w.hide(FORM_PROMPT, PER.CORPORATEEEA != 0);
  w.hide(LEGAL_FORM, PER.CORPORATEEEA != 0);
  w.display();
}

// A change is judged against the snapshot in `save.opening`, which numberNewPerson and save() keep
// up to date.
bool recordChanged(const Form& f) { return !persons::sameRecord(PER, f.save.opening); }

// Numbers and adds the new person (three tries, then "Auto Increment Error").
bool numberNewPerson(Form& f) {
  // The new id is the highest PERSONID plus 1, read by stepping back from the end of the id key.
  // For example, a last id of 41 gives 42. An empty table (kRecordNotAvailable) gives 1.
  for (;;) {
    int rc = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
      PERSON_RECORD keep = f.save.opening;
      int32_t id = 1;
      PERSON.clear();
      if (PERSON.setEnd(PER.BYPERSONID) == rt::kNoError && (rc = PERSON.previous()) == rt::kNoError)
        id = PER.PERSONID + 1;
      else if (rc != rt::kNoError && rc != rt::kRecordNotAvailable) {
        STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Person");
        return false;
      }
      // The read above overwrote the buffer, so the entered values are restored from the snapshot
      // before the id is set.
      PER = keep;
      PER.PERSONID = id;
      // The snapshot now carries the new id, so later change checks, and the deletion when the
      // form is abandoned, use it.
      f.save.opening = PER;
      if ((rc = PERSON.add()) == rt::kNoError) return true;
    }
    // After three failed adds the user can retry three more times or give up. Giving up returns
    // false.
    if (rt::message("Attempts to automatically number this record have failed.  Error: " + PERSON.errorText(),
                    "Auto Increment Error", rt::Icon::Exclamation, rt::BUTTON_RETRY | rt::BUTTON_CANCEL,
                    rt::BUTTON_CANCEL) != rt::BUTTON_RETRY)
      return false;
  }
}

void deletePerson(Form& f) {
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return;
  // The export notice is written before the delete is attempted, and only when the export is
  // enabled and the person is not excluded from it.
  if (GLO::OZL_ENABLED && PER.DONTEXPORTTOOZL == 0) WRITEOZLX("4", PER.UNIQUEREF.clip());
  // Each failed integrity delete asks whether to retry. `response` stays 2 unless a delete
  // succeeds.
  do {
    if (RIDelete_Person() == 0) {
      f.response = 1;
      return;
    }
  } while (STANDARDWARNING(WARN_RETRY_DELETE) == rt::BUTTON_YES);
}

// Save: 0 close, 1 stay open.
bool save(rt::ui::Window& w, Form& f) {
  // Returning true means the save succeeded or was given up with No, and the caller closes the
  // form. Returning false keeps the form open.
  if (persons::requiredMissing(PER)) {
    REQUIREDFIELDSMESSAGE();
    return false;
  }
  f.save.excluded = f.excludeTicked != 0;
  preparePersonSave(f.save);
  for (;;) {
    rt::ui::WaitCursor wait(&w);
    const bool changed = recordChanged(f);
    int result = writePerson(f.save);
    if (result == 0) {
      // After a toolbar move (VCRREQUEST set) with nothing changed, the form answers cancelled;
      // otherwise it answers completed.
      f.response = (!changed && VCRREQUEST) ? 2 : 1;
      return true;
    }
    // For a result of 2 the form stays open, and the current values become the new baseline for
    // change checks.
    if (result == 2) {
      f.save.opening = PER;
      w.display();
      return false;
    }
    // A failed write of a new person stays open without offering a retry.
    if (f.request == 1) return false;
    unsigned answer = STANDARDWARNING(WARN_RETRY_CHANGE);
    if (answer == rt::BUTTON_YES) continue;
    // Yes writes again, No closes without saving, and any other answer stays open.
    return answer == rt::BUTTON_NO;
  }
}

// The frame's record toolbar: the directorships list is its target, its
// ditto button recalls a field outside view mode, and the moving buttons go
// to another person of the list that opened the form.
void setToolbar(rt::ui::Window& w, const Form& f) {
  using namespace rt::ui;
  setToolbarTarget(w, LIST, INSERT, CHANGE, DELETE);
  enableToolbar(w, {TOOLBAR_INSERT, TOOLBAR_CHANGE, TOOLBAR_DELETE, TOOLBAR_TOP, TOOLBAR_PAGEUP, TOOLBAR_UP,
                    TOOLBAR_DOWN, TOOLBAR_PAGEDOWN, TOOLBAR_BOTTOM});
  // History is offered except in view mode.
  enableToolbar(w, {TOOLBAR_HISTORY}, f.request != 6);
}

// A move of the toolbar: saved as by Save (a form that cannot save only
// closes), the form closes with the move for its list; a form that stays
// open drops it.
void moveToRecord(rt::ui::Window& w, Form& f) {
  // A form that cannot save closes as cancelled, and the move goes ahead.
  if (!(f.rights & kSave) || f.request == 6) {
    f.response = 2;
    w.post(rt::EVENT_CLOSEWINDOW);
  } else if (save(w, f)) {
    f.saved = true;
    w.post(rt::EVENT_CLOSEWINDOW);
  } else {
    // Clearing VCRREQUEST drops the move while the form stays open after a failed save.
    VCRREQUEST = 0;
  }
}

// A toolbar press: the target list's own event, the ditto, or a move; false when `e` is none.
bool toolbarPressed(rt::ui::Window& w, Form& f, const rt::Event& e) {
  // The order is: buttons forwarded to the target list, then the ditto button, then record moves,
  // but only when the opening list offered them. Anything else goes to the generic toolbar
  // handling, which answers false for events that are not toolbar events.
  if (rt::ui::forwardToolbarButton(w, e) || common::takeDittoButton(w, e, kRecallKey)) return true;
  if (!f.movesOffered || !common::takeRecordMove(w, e)) return common::toolbarPress(w, e);
  moveToRecord(w, f);
  return true;
}

// The closing steps that follow the window.
void closing(Form& f) {
  const int32_t id = PER.PERSONID;
  GLO::PERSONID = id;
  const PERSON_RECORD& o = f.save.opening;
  // Duplicate flags are worked out again after a delete, or when the surname or forenames differ
  // from the opening values once both are passed through ALPHANUMSPACEONLY. After a change, the
  // old name is flagged again too.
  if (f.request == 3 || ALPHANUMSPACEONLY(PER.SURNAME.view()) != ALPHANUMSPACEONLY(o.SURNAME.view()) ||
      ALPHANUMSPACEONLY(PER.FORENAMES.view()) != ALPHANUMSPACEONLY(o.FORENAMES.view())) {
    const std::string surname = PER.SURNAME.clip(), forenames = PER.FORENAMES.clip();
    FlagDuplicatePersons(0, surname, forenames);
    if (f.request == 2) FlagDuplicatePersons(0, o.SURNAME.clip(), o.FORENAMES.clip());
    PERSON.clear();
    PER.PERSONID = id;
    // The person is read back by id, so the buffer again holds this person's stored record.
    PERSON.get(PER.BYPERSONID);
  }
  // CHECKDEFAULTOCCUPATION is called for every closing except a delete.
  if (f.request != 3) CHECKDEFAULTOCCUPATION();
  if (f.save.changeForms) {
    F288C_DATEFILED = 0;
    // The post-2009 screen is used when the change date is on or after that series' first day, or
    // when no change date is set and today is on or after it.
    const bool series2009 = DATE_CHANGE >= persons::firstDayOf2009Forms() ||
                            (DATE_CHANGE == 0 && rt::today() >= persons::firstDayOf2009Forms());
    callProcedure(series2009 ? proc::Screen_DirChange : proc::Screen_288c);
  }
  // The buffer is left holding the stored person, which callers such as SelectPerson read.
  GLO::PERSONID = 0;
  PERSON.clear();
  PER.PERSONID = id;
  PERSON.get(PER.BYPERSONID);
}

}  // namespace

}  // namespace tq::personform

namespace tq {

void UpdatePerson(uint8_t fromForm, int32_t leftOutDirector, int32_t leftOutMember) {
  using namespace personform;
  Form f;
  // The request and the move offer are taken before GLOBALREQUEST is cleared.
  f.request = GLOBALREQUEST;
  f.movesOffered = common::takeRecordMovesOffer();
  f.fromForm = fromForm;
  f.directMode = !rt::commandValue("PERGUID").empty();
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  f.rights = askRights("UpdatePerson", "Access|Insert|Change|Delete|Save");
  if (!(f.rights & kAccess)) {
    showAccessRestricted("UpdatePerson");
    GLOBALRESPONSE = 2;
    return;
  }
  rt::TableUse usePerson(PERSON), useDirectors(DIRECTORS), useMembers(MEMBERS), useCompany(COMPANY),
      useReminders(FILINGACTION), useOther(OTHERDIRECTORSHIPS), useCountries(COUNTRIES), useAliasCompany(ALIAS_COMPANY),
      useAliasDirectors(ALIAS_DIRECTORS_2), useCertificates(CERTLOG);
  // The password check is skipped when the form is opened from another form. State 5 only warns
  // and carries on; otherwise a refused check returns cancelled.
  if (!fromForm) {
    uint8_t state = CHECKPERSONPASSWORD(1);
    if (state == 5) {
      rt::message("SOME associated Companies for this Person are password-protected.|If you do not set a password "
                  "for ALL Companies, the program will not|request a password for this Person.",
                  "Warning", rt::Icon::Exclamation, rt::BUTTON_OK);
    } else if (CHECKPERSONPASSWORD(0) == 0) {
      GLOBALRESPONSE = 2;
      return;
    }
  }
  DATE_CHANGE = 0;
  // An empty FILEDAS defaults to "surname forenames", for example "Smith John".
  if (!PER.SURNAME.blank() && PER.FILEDAS.blank()) PER.FILEDAS = PER.SURNAME.clip() + " " + PER.FORENAMES.clip();
  // A delete runs without opening the window.
  if (f.request == 3) {
    deletePerson(f);
    GLOBALRESPONSE = f.response;
    return;
  }
  f.save.request = f.request == 1 ? 1 : 2;
  f.save.leftOutDirector = leftOutDirector;
  f.save.leftOutMember = leftOutMember;
  f.save.directMode = f.directMode;
  f.save.exportFlagAtOpening = PER.DONTEXPORTTOOZL;
  f.save.opening = PER;
  // A new person is numbered and added before the window opens, so an abandoned form must remove
  // that record again at the end.
  if (f.request == 1 && !numberNewPerson(f)) {
    GLOBALRESPONSE = 2;
    return;
  }
  f.lastSurname = PER.SURNAME.clip();
  f.lastForenames = PER.FORENAMES.clip();
  // POSSIBLEDUPLICATE values 2 and 3 show the person as excluded from duplicate checking.
  f.excludeTicked = PER.POSSIBLEDUPLICATE == 2 || PER.POSSIBLEDUPLICATE == 3;

  rt::ui::Window w("Update the Person File", "UpdatePerson");
  declareWindow(w, f);
  w.open();
  w.setTitle(f.request == 6 ? "View Record" : f.request == 1 ? "New Person Details" : "Amending Person Details");
  // Save is disabled without the Save right and in view mode. Both are checked again on each focus
  // gain and on each press.
  if (!(f.rights & kSave) || f.request == 6) w.disable(SAVE);
  applyCorporateLayout(w);
  setToolbar(w, f);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (toolbarPressed(w, f, e)) {
      // a button of the frame's toolbar
    } else if (f.lists.handle(w, e)) {
      // an event of the person's lists
    } else if (e.code == rt::EVENT_TIMER) {
      // exchange(0) takes the completion flag and clears it in one step, so each completed check
      // updates the menu text only once.
      if (GLO::CHECKFILINGACTIONCOMPLETE.exchange(0) == 1) {
        const int n = GLO::CHECKFILINGACTIONCOUNT;
        w.setText(MENU_REMINDERS, n ? "Filing Action Reminders (" + std::to_string(n) + ")" : "Filing Action Reminders");
      }
      // Timer events skip applyEventRules.
      continue;
    } else if (e.code == rt::EVENT_GAINFOCUS) {
      f.rights = askRights("UpdatePerson", "Access|Insert|Change|Delete|Save");
      w.enable(SAVE, (f.rights & kSave) && f.request != 6);
    } else if (e.code == rt::EVENT_ALERTKEY) {
      if (e.param == kSetAccessKey) callProcedure(proc::ds_SetAccess, "UpdatePerson", "Access|Insert|Change|Delete|Save");
      if (e.param == kDebugKey) w.unhide(DEBUG_TAB);
      if (e.param == kRecallKey && f.request != 6) {
        recall(e.control, personDitto());
        w.display();
      }
    } else if (e.code == rt::EVENT_OPENWINDOW) {
      w.setChoices(COUNTRYISO, persons::countryCodes());
      f.lists.load(w);
      startCheckFilingAction("PER", PER.UNIQUEREF.clip());
    } else if (e.code == rt::EVENT_CLOSEWINDOW) {
      // The question is asked only for an unsaved new or changed person whose values differ from
      // the baseline. Answering No keeps the window open.
      if (!f.saved && (f.request == 1 || f.request == 2) && recordChanged(f) &&
          rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                      rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES) {
        w.keepOpen();
        w.select(REFERENCE);
      }
      // Close events skip applyEventRules.
      continue;
    } else if (e.code == rt::EVENT_ACCEPTED) {
      switch (e.control) {
        case CORPORATE:
          // Fields that belong to the other layout are cleared before the layout switches.
          persons::clearForLayout(PER);
          applyCorporateLayout(w);
          break;
        case EEA:
          if (PER.CORPORATEEEA) PER.CORPORATELAWGOVERNED = PER.CORPORATELEGALFORM = "";
          break;
        case PREVIOUS_NAME_BUTTON:
          UpdatePreviousName();
          break;
        case MENU_288C:
        case MENU_CH: {
          fillChangeFormValues();
          // GLO::PERSONID names this person to the change screen while it runs, and is reset
          // afterwards. The lists are then reloaded.
          GLO::PERSONID = PER.PERSONID;
          F288C_DATEFILED = 0;
          callKeeping(e.control == MENU_288C ? proc::Screen_288c : proc::Screen_DirChange);
          GLO::PERSONID = 0;
          f.lists.load(w);
          break;
        }
        case MENU_DETAIL_REPORT:
          startProcedure(proc::REPORTPERSONDETAIL, std::to_string(PER.PERSONID), {}, {}, 25000);
          break;
        case MENU_REMINDERS:
        case FILING_ACTION_BUTTON:
          callKeeping(proc::BrowseFilingAction, PER.UNIQUEREF.clip(), "PER");
          // The check is started again after browsing, so the reminder count reflects anything
          // done there.
          startCheckFilingAction("PER", PER.UNIQUEREF.clip());
          break;
        case REQUEST_PAD_BUTTON:
          callKeeping(proc::RequestPersonalAuthData, PER.EMAIL.clip(), "");
          break;
        case BIRTH_CALENDAR:
          // CALPOP edits the date in place. The entry is then redrawn and focused.
          CALPOP(PER.DATE_BIRTH);
          w.display(BIRTH);
          w.select(BIRTH);
          break;
        case SAVE:
          // The rights and the view mode are checked again here, since the button state alone is
          // not relied on.
          if (!(f.rights & kSave) || f.request == 6) break;
          if (save(w, f)) {
            f.saved = true;
            w.post(rt::EVENT_CLOSEWINDOW);
          }
          break;
        case CANCEL:
          f.response = 2;
          w.post(rt::EVENT_CLOSEWINDOW);
          break;
      }
    }
    applyEventRules(w, f);
  }
  // A new person that was not completed is removed again by the id it was given on opening. Every
  // other case runs the closing steps.
  if (f.request == 1 && f.response != 1) {
    PERSON.clear();
    PER.PERSONID = f.save.opening.PERSONID;
    if (PERSON.get(PER.BYPERSONID) == rt::kNoError) PERSON.deleteRecord();
  } else {
    closing(f);
  }
  // A response of 0 is reported as 2.
  GLOBALRESPONSE = f.response ? f.response : 2;
}

// p1 is `fromForm`, p2 is `leftOutDirector` and p3 is `leftOutMember`. Each is parsed with atoi,
// so an empty or non-numeric value gives 0.
static ProcedureRegistration registerUpdatePerson("UpdatePerson", [](const rt::ThreadParameters& p) {
  UpdatePerson(uint8_t(std::atoi(p.p1.c_str())), std::atoi(p.p2.c_str()), std::atoi(p.p3.c_str()));
});

}  // namespace tq
