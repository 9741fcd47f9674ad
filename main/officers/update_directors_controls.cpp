// The controls of the officer appointment form, one routine per tab.
#include "main/officers/update_directors_controls.h"

#include <cstdlib>

#include "dictionary/tables/person/person.h"
#include "main/officers/update_directors_state.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"

namespace tq::officers {

using namespace rt::ui;

namespace {

// Used as the tip of all three lists: the internal, the external and the interests list.
constexpr const char* kListTip = "To re-sort the list, click on the column headings.\r\nTo find records in the list, "
                                 "simply start typing.";

// Declares the window frame and the sheet. The tab routines parent their controls to the five tabs
// added here, so declareDirectorsWindow calls this routine first.
void declareFrame(DirectorsForm& f) {
  Window& w = f.w;
  w.menus({{UD_MENU_FORMS, "Forms/Reports"}, {UD_MENU_FILING, "Filing Action Reminders"}});
  w.timer(50);
  w.alertKey(KEY_CTRL | KEY_OEM_3);                 // the ditto key
  w.alertKey(KEY_ALT | KEY_SHIFT | 'D');            // the debug tab
  w.at({0, 0, 460, 346}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  // The heading string is bound by use to f.heading, so whatever the form puts there is what the
  // window shows.
  w.add(Kind::String, UD_HEADING, "", {6, 4, 440, 10}).use(f.heading);
  w.add(Kind::Sheet, UD_SHEET, "", {4, 16, 452, 290});
  w.add(Kind::Tab, UD_TAB_GENERAL, "General").parent(UD_SHEET);
  w.add(Kind::Tab, UD_TAB_OTHERDIRS, "Other Directorships").parent(UD_SHEET);
  w.add(Kind::Tab, UD_TAB_INTEREST, "Director's Interest in Shares").parent(UD_SHEET);
  w.add(Kind::Tab, UD_TAB_PAD, "Personal Authentication Data (for E-Filing)").parent(UD_SHEET);
  w.add(Kind::Tab, UD_TAB_DEBUG, "DEBUG").parent(UD_SHEET).flags(CF_HIDDEN);
}

// Adds a prompt and a read-only entry on the General tab, bound to a PER text field, so person
// data is shown but not edited on this form. The width defaults to 150.
template <size_t N>
void personField(Window& w, int prompt, const char* text, int field, int y, rt::Text<N>& value, int width = 150) {
  w.add(Kind::Prompt, prompt, text, {8, y, 64, 10}).parent(UD_TAB_GENERAL);
  bind(w.add(Kind::Entry, field, "", {74, y, width, 10}).parent(UD_TAB_GENERAL).flags(CF_READONLY), value);
}

// Adds a prompt, a date entry with picture @d06b bound to an int32 date field of DIR, and a "..."
// button. The entry sits 76 units right of x and the button 128 units right, so with x 8 they fall
// at 84 and 136.
void dateField(Window& w, int prompt, const char* text, int field, int cal, int x, int y, int32_t& value) {
  const int G = UD_TAB_GENERAL;
  w.add(Kind::Prompt, prompt, text, {x, y, 74, 10}).parent(G);
  bindPicture(w.add(Kind::Entry, field, "", {x + 76, y, 50, 10}).parent(G), value, "@d06b");
  w.add(Kind::Button, cal, "...", {x + 128, y, 12, 10}).parent(G);
}

// Lays out the General tab: read-only person fields on the left, the service-address options and
// appointment flags on the right, and the dates, reason and notes below them.
void declareGeneralTab(DirectorsForm& f) {
  Window& w = f.w;
  const int G = UD_TAB_GENERAL;
  personField(w, UD_SURNAME_PROMPT, "Surname:", UD_SURNAME, 32, PER.SURNAME);
  personField(w, UD_FORENAMES_PROMPT, "Forenames:", UD_FORENAMES, 44, PER.FORENAMES);
  personField(w, UD_TITLE_PROMPT, "Title:", UD_TITLE, 56, PER.TITLE, 60);
  personField(w, UD_HONOURS_PROMPT, "Honours:", UD_HONOURS, 68, PER.HONOURS, 60);
  personField(w, UD_FILEDAS_PROMPT, "To be filed as:", UD_FILEDAS, 80, PER.FILEDAS);
  w.add(Kind::Prompt, UD_DOB_PROMPT, "Date of Birth:", {8, 92, 64, 10}).parent(G);
  // Date of birth uses the same @d06b picture as the date rows but stays read-only like the other
  // person fields.
  bindPicture(w.add(Kind::Entry, UD_DOB, "", {74, 92, 60, 10}).parent(G).flags(CF_READONLY), PER.DATE_BIRTH, "@d06b");
  personField(w, UD_NATIONALITY_PROMPT, "Nationality:", UD_NATIONALITY, 104, PER.NATIONAILTY);
  personField(w, UD_OCCUPATION_PROMPT, "Default Occupation:", UD_OCCUPATION, 116, PER.BUSINESS_OCCUPATION);
  w.control(UD_OCCUPATION).tip("Default Business Occupation.\r\n... Can be overridden in each individual directorship.");
  w.add(Kind::Group, UD_OVERRIDE_GROUP, "", {8, 128, 220, 26}).parent(G);
  // The override tick is bound to the form's overrideTick, not to DIR, while the occupation entry
  // beside it is bound to DIR.OVERRIDEOCCUPATION.
  w.add(Kind::Check, UD_OVERRIDE_TICK, "Override Occupation", {12, 132, 90, 10}).parent(G).use(f.overrideTick)
      .tip("Tick to override the default occupation for this person");
  bind(w.add(Kind::Entry, UD_OVERRIDE, "", {104, 132, 120, 10}).parent(G)
           .tip("Enter the occupation to use for this directorship\r\n(will override the default occupation for this person)"),
       DIR.OVERRIDEOCCUPATION);
  w.add(Kind::Prompt, UD_SERVICE_PROMPT, "Service Address:", {236, 32, 80, 10}).parent(G);
  // The service address is shown as read-only text from f.serviceAddress, and the Edit Address and
  // Explanation buttons start hidden.
  w.add(Kind::Text, UD_SERVICE_ADDRESS, "", {236, 44, 210, 56}).parent(G).flags(CF_READONLY).use(f.serviceAddress);
  w.add(Kind::Button, UD_EDIT_ADDRESS, "Edit Address", {236, 102, 56, 12}).parent(G).flags(CF_HIDDEN);
  w.add(Kind::Button, UD_EXPLANATION, "Explanation", {296, 102, 56, 12}).parent(G).flags(CF_HIDDEN);
  // The three radios carry the values 1, 2 and 3, the same numbers that residentialAddressQuestion
  // reads as option and opening.
  bind(w.add(Kind::Option, UD_SERVICE_OPTION, "Address to use as \"Service Address\"", {236, 116, 210, 24}).parent(G),
       DIR.SERVICEADDRESSOPTION);
  w.add(Kind::Radio, UD_SERVICE_RESIDENTIAL, "Residential Address", {240, 126, 76, 10}).parent(UD_SERVICE_OPTION).value("1");
  w.add(Kind::Radio, UD_SERVICE_OFFICE, "Registered Office", {318, 126, 72, 10}).parent(UD_SERVICE_OPTION).value("2");
  w.add(Kind::Radio, UD_SERVICE_OTHER, "Other", {392, 126, 40, 10}).parent(UD_SERVICE_OPTION).value("3");
  // The role option stores the radio's own text, "Director" or "Company Secretary", in
  // DIR.DIRECTORFLAG. fillInternal lists only rows whose flag equals "Director".
  bind(w.add(Kind::Option, UD_ROLE, "", {236, 142, 210, 14}).parent(G), DIR.DIRECTORFLAG);
  w.add(Kind::Radio, UD_ROLE_DIRECTOR, "Director", {240, 144, 60, 10}).parent(UD_ROLE).value("Director");
  w.add(Kind::Radio, UD_ROLE_SECRETARY, "Company Secretary", {304, 144, 80, 10}).parent(UD_ROLE).value("Company Secretary");
  bind(w.add(Kind::Check, UD_FIRST, "First Director/Secretary", {236, 158, 100, 10}).parent(G)
           .tip("Tick box if a First director/secretary at incorporation (used on Form 10)"),
       DIR.S_1);
  // The PAD tick has no direct binding. Its getter shows "1" only when the clipped PAD_10 parses
  // as the integer 1, so "1" ticks it while blank or "2" leaves it clear. Its setter stores "1"
  // when ticked and an empty value otherwise.
  w.add(Kind::Check, UD_PAD_TICK, "Enter Personal Authentication Data", {236, 170, 140, 10}).parent(G)
      .tip("Tick box in order to enter Personal Authentication Data\r\nthat will allow you to file Forms 288a,b & "
           "c electronically.")
      .use([] { return std::string(std::atoi(DIR.PAD_10.clip().c_str()) == 1 ? "1" : "0"); },
           [](const std::string& v) { DIR.PAD_10 = v == "1" ? "1" : ""; });
  // The same f.padMessage feeds this string and UD_PAD_MESSAGE2 on the PAD tab, so both places
  // show one text.
  w.add(Kind::String, UD_PAD_MESSAGE, "", {236, 182, 210, 10}).parent(G).use(f.padMessage);
  // The six date rows step down 12 units, from y 160 to y 220, in pairs of an event date followed
  // by its filing date.
  dateField(w, UD_APPOINTED_PROMPT, "Date appointed:", UD_APPOINTED, UD_APPOINTED_CAL, 8, 160, DIR.DATE_APPOINTED);
  dateField(w, UD_APP_FILED_PROMPT, "Filed on:", UD_APP_FILED, UD_APP_FILED_CAL, 8, 172, DIR.DATE_APP_FILED);
  dateField(w, UD_LEFT_PROMPT, "Date left:", UD_LEFT, UD_LEFT_CAL, 8, 184, DIR.DATE_LEFT);
  dateField(w, UD_LEFT_FILED_PROMPT, "Filed on:", UD_LEFT_FILED, UD_LEFT_FILED_CAL, 8, 196, DIR.DATE_LEFT_FILED);
  dateField(w, UD_CHANGED_PROMPT, "Date of last change:", UD_CHANGED, UD_CHANGED_CAL, 8, 208, DIR.DATE_CHANGED);
  dateField(w, UD_CHANGE_FILED_PROMPT, "Filed on:", UD_CHANGE_FILED, UD_CHANGE_FILED_CAL, 8, 220, DIR.DATE_CHANGE_FILED);
  w.add(Kind::Prompt, UD_REASON_PROMPT, "Reason left (other than resigned):", {8, 234, 120, 10}).parent(G);
  bind(w.add(Kind::Entry, UD_REASON, "", {130, 234, 200, 10}).parent(G), DIR.REASON_LEFT);
  w.add(Kind::Prompt, UD_NOTES_PROMPT, "Notes", {8, 248, 40, 10}).parent(G);
  // Notes are bound to f.notes rather than to a DIR field, with background colour 0xC8FFFF and no
  // foreground colour set.
  w.add(Kind::Text, UD_NOTES, "", {50, 248, 280, 40}).parent(G).use(f.notes).colours(COLOUR_NONE, 0xC8FFFF);
  w.add(Kind::Button, UD_SELECT_PERSON, "Select Person", {340, 250, 100, 14}).parent(G).flags(CF_HIDDEN)
      .tip("Select a different Person to associate with this directorship");
  w.add(Kind::Button, UD_PERSON_DETAILS, "View/Amend Personal Details", {340, 268, 100, 14}).parent(G)
      .tip("View or amend the details and address of the Person associated with this directorship");
}

// Lays out the Other Directorships tab: the internal list without alert keys, and the external
// list with alert keys and New, Open and Delete buttons.
void declareOtherDirsTab(DirectorsForm& f) {
  Window& w = f.w;
  const int T = UD_TAB_OTHERDIRS;
  w.add(Kind::String, UD_INTERNAL_TEXT,
        "INTERNAL - Companies administered within this program (excluding \"Hidden\" companies):", {8, 32, 400, 10})
      .parent(T);
  // Rows come from f.internal, which fillInternal replaces, and the six columns match the six
  // cells it builds for each row.
  auto& in = w.add(Kind::List, UD_INTERNAL, "", {8, 44, 390, 90}).parent(T).rows(f.internal).tip(kListTip);
  in.column({"Company Name", 120}).column({"Co. Reg No", 50}).column({"From", 44}).column({"To", 44})
      .column({"Reason left", 80}).column({"Group Name", 60});
  w.add(Kind::String, UD_INTERNAL_TOTAL, "", {402, 124, 50, 10}).parent(T).use(f.internalTotal);
  w.add(Kind::String, UD_GROUP_LEGEND, "Group Companies shown in Orange", {8, 136, 140, 10}).parent(T);
  w.add(Kind::String, UD_DORMANT_LEGEND, "Dormant Companies shown in Green", {150, 136, 140, 10}).parent(T);
  w.add(Kind::String, UD_EXTERNAL_TEXT, "EXTERNAL - Companies NOT administered within this program:", {8, 150, 300, 10})
      .parent(T);
  auto& ex = w.add(Kind::List, UD_EXTERNAL, "", {8, 162, 390, 100}).parent(T).rows(f.external).tip(kListTip);
  // Insert, Delete, Ctrl+Enter, right click and the Apps key raise alerts on this list. The casts
  // give the initializer list the single element type int.
  for (int k : {int(KEY_INSERT), int(KEY_DELETE), KEY_CTRL | KEY_ENTER, int(KEY_MOUSERIGHT), int(KEY_APPS)})
    ex.alertKey(k);
  ex.column({"Company Name", 140}).column({"Co. Reg. No.", 50}).column({"From", 44}).column({"To", 44})
      .column({"Comments", 90});
  w.add(Kind::Button, UD_EXT_INSERT, "New", {402, 162, 44, 14}).parent(T);
  w.add(Kind::Button, UD_EXT_CHANGE, "Open", {402, 178, 44, 14}).parent(T);
  w.add(Kind::Button, UD_EXT_DELETE, "Delete", {402, 194, 44, 14}).parent(T);
  w.add(Kind::String, UD_EXTERNAL_TOTAL, "", {402, 252, 50, 10}).parent(T).use(f.externalTotal);
  // Exclude Left is bound to f.excludeLeft, which fillInternal and fillExternal read in order to
  // skip appointments that have ended.
  w.add(Kind::Check, UD_EXCLUDE_LEFT, "Exclude Left", {8, 268, 60, 10}).parent(T).use(f.excludeLeft);
}

// Lays out the interests tab. Its list takes the same five alert keys as the external list, and
// its total and notes come from form fields.
void declareInterestTab(DirectorsForm& f) {
  Window& w = f.w;
  const int T = UD_TAB_INTEREST;
  auto& l = w.add(Kind::List, UD_INTERESTS, "", {8, 32, 390, 150}).parent(T).rows(f.interests).tip(kListTip);
  for (int k : {int(KEY_INSERT), int(KEY_DELETE), KEY_CTRL | KEY_ENTER, int(KEY_MOUSERIGHT), int(KEY_APPS)})
    l.alertKey(k);
  l.column({"Member Folio", 50}).column({"Member's Surname", 120}).column({"Forenames", 90}).column({"From", 44})
      .column({"To", 44});
  w.add(Kind::Button, UD_INT_INSERT, "New", {402, 32, 44, 14}).parent(T);
  w.add(Kind::Button, UD_INT_CHANGE, "Open", {402, 48, 44, 14}).parent(T);
  w.add(Kind::Button, UD_INT_DELETE, "Delete", {402, 64, 44, 14}).parent(T);
  w.add(Kind::String, UD_INT_TOTAL, "", {402, 172, 50, 10}).parent(T).use(f.interestTotal);
  w.add(Kind::Prompt, UD_INT_NOTES_PROMPT, "Other Information (e.g. options to buy shares):", {8, 188, 200, 10}).parent(T);
  w.add(Kind::Text, UD_INT_NOTES, "", {8, 200, 390, 60}).parent(T).use(f.interestNotes).colours(COLOUR_NONE, 0xC8FFFF);
}

// Lays out the Personal Authentication Data tab: an explanation, the use-default tick bound to
// DIR.USEDEFAULTPAD, seven three-character entries and the e-mail request button.
void declarePadTab(DirectorsForm& f) {
  Window& w = f.w;
  const int T = UD_TAB_PAD;
  w.add(Kind::String, UD_PAD_TEXT1, "Entering Personal Authentication Data...", {8, 32, 400, 10}).parent(T);
  w.add(Kind::String, UD_PAD_TEXT2,
        "1. Allows you, as agent of the director/secretary, to file appointment of director/secretary forms "
        "electronically.",
        {8, 44, 440, 10}).parent(T);
  w.add(Kind::String, UD_PAD_TEXT3,
        "2. Electronic equivalent of a signature, signifying that the director/secretary has consented to act.",
        {8, 56, 440, 10}).parent(T);
  bind(w.add(Kind::Check, UD_USE_DEFAULT_PAD, "Use the default Personal Authentication Data for this Person",
             {8, 70, 240, 10}).parent(T),
       DIR.USEDEFAULTPAD);
  w.add(Kind::Group, UD_PAD_GROUP, "Please provide THREE of the following items of information:", {8, 84, 440, 100})
      .parent(T);
  // Item holds a reference to a DIR field, so the loop below binds each entry directly to that
  // field.
  struct Item {
    int prompt, field;
    const char* label;
    rt::Text<3>& value;
  };
  // The prompts are numbered 1 to 7, but they bind PAD_1, PAD_3 and PAD_5 through PAD_9, so PAD_2
  // and PAD_4 have no entry on this tab.
  Item items[] = {{UD_PAD_PROMPT_1, UD_PAD_1, "1. First three letters of the town where you were born:", DIR.PAD_1},
                  {UD_PAD_PROMPT_3, UD_PAD_3, "2. Last three digits of your telephone number:", DIR.PAD_3},
                  {UD_PAD_PROMPT_5, UD_PAD_5, "3. Last three characters of your National Insurance Number:", DIR.PAD_5},
                  {UD_PAD_PROMPT_6, UD_PAD_6, "4. Last three digits of your Passport Number:", DIR.PAD_6},
                  {UD_PAD_PROMPT_7, UD_PAD_7, "5. First three letters of your Mother's Maiden name:", DIR.PAD_7},
                  {UD_PAD_PROMPT_8, UD_PAD_8, "6. First three letters of your eye colour:", DIR.PAD_8},
                  {UD_PAD_PROMPT_9, UD_PAD_9, "7. First three letters of your Father's first forename:", DIR.PAD_9}};
  // Each item sits 12 units below the one before, so y runs 96, 108, and so on up to 168, inside
  // the group that spans 84 to 184.
  int y = 96;
  for (Item& i : items) {
    w.add(Kind::Prompt, i.prompt, i.label, {12, y, 230, 10}).parent(UD_PAD_GROUP);
    // The binding is given length 3, which matches the rt::Text<3> fields.
    bind(w.add(Kind::Entry, i.field, "", {246, y, 24, 10}).parent(UD_PAD_GROUP), i.value, 3);
    y += 12;
  }
  w.add(Kind::Button, UD_REQUEST_PAD, "Request PAD by email", {8, 190, 90, 14}).parent(T)
      .tip("Send an email to this Director using your usual email software");
  w.add(Kind::String, UD_PAD_MESSAGE2, "", {104, 192, 340, 10}).parent(T).use(f.padMessage);
}

// Unlike the other routines, this one takes the window as a separate argument and leaves the form
// unused. Its two entries are read-only views of DIR's synchronisation references.
void declareDebugTab(DirectorsForm&, Window& w) {
  const int T = UD_TAB_DEBUG;
  w.add(Kind::Group, UD_SYNC_GROUP, "Synchronisation with Other Software", {8, 32, 440, 40}).parent(T);
  w.add(Kind::Prompt, UD_UNIQUEREF_PROMPT, "Own Unique Ref:", {12, 42, 70, 10}).parent(T);
  bind(w.add(Kind::Entry, UD_UNIQUEREF, "", {84, 42, 360, 10}).parent(T).flags(CF_READONLY), DIR.UNIQUEREF);
  w.add(Kind::Prompt, UD_GUID_PROMPT, "3rd Party GUID:", {12, 56, 70, 10}).parent(T);
  bind(w.add(Kind::Entry, UD_GUID, "", {84, 56, 200, 10}).parent(T).flags(CF_READONLY)
           .tip("GUIDs usually 32 ASCII chars + 4 hyphens = 36 chars"),
       DIR.GUID_3RDPARTY);
}

// Adds the buttons under the sheet without parenting them to a tab. Save is the default button and
// Cancel the cancel button, and the new-record hint starts hidden.
void declareBelowSheet(DirectorsForm& f) {
  Window& w = f.w;
  w.add(Kind::Button, UD_FILING, "Filing Action Required", {6, 312, 90, 14});
  w.add(Kind::String, UD_INSERT_LINE, "Click \"Save\" to save new record. On re-opening, all tabs will be available",
        {100, 314, 200, 10}).flags(CF_HIDDEN);
  w.add(Kind::Button, UD_FORMS, "Forms/Reports", {300, 312, 56, 14});
  w.add(Kind::Button, UD_SAVE, "Save", {360, 312, 44, 14}).flags(CF_DEFAULT).tip("Save Director/Secretary Details");
  w.add(Kind::Button, UD_CANCEL, "Cancel", {408, 312, 44, 14}).flags(CF_CANCEL).tip("Cancel Changes - Do Not Save");
}

}  // namespace

// Declares the whole window in a fixed order: the frame and tabs first, then each tab's controls,
// then the buttons below the sheet.
void declareDirectorsWindow(DirectorsForm& f) {
  declareFrame(f);
  declareGeneralTab(f);
  declareOtherDirsTab(f);
  declareInterestTab(f);
  declarePadTab(f);
  declareDebugTab(f, f.w);
  declareBelowSheet(f);
}

}  // namespace tq::officers
