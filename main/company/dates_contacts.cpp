// DatesAndContacts: the window "Dates and Contacts". Key statutory dates and
// ten practice-defined dates, each red while overdue or due soon by the
// practice's thresholds; the contact person, bankers and tax office.
#include <atomic>

#include "main/company/dates_contacts.h"

#include "dictionary/globals/handover_date_criteria.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "functions/dialogs/CALPOP.h"
#include "main/company/company_rules.h"
#include "main/company/satellites.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {
// Identifiers of controls the procedure never addresses.
int datesAutoId() {
  // The counter starts at 5000 and increments atomically, so ids run from 5001 upward. Being
  // static, it keeps rising each time the window is opened again.
  static std::atomic<int> next{5000};
  return ++next;
}

// One line of the Dates tab. A null caption marks a user date, whose caption comes from the loaded
// settings. rule and threshold decide the red colouring.
struct DateRow {
  int id;
  const char* caption;
  int32_t* date;
  rt::Text<50>* comment;
  const rt::Text<40>* overdueText;
  coform::DateRule rule;
  const int16_t* threshold;
};

}  // namespace

void DatesAndContacts(uint8_t viewOnly) {
  using namespace rt::ui;
  using namespace tq::dates;
  using coform::DateRule;
  rt::TableUse use(COMPANY);
  int32_t* userDates[] = {&COM.DATE1, &COM.DATE2, &COM.DATE3, &COM.DATE4, &COM.DATE5,
                          &COM.DATE6, &COM.DATE7, &COM.DATE8, &COM.DATE9, &COM.DATE10};
  rt::Text<50>* userComments[] = {&COM.DCOM1, &COM.DCOM2, &COM.DCOM3, &COM.DCOM4, &COM.DCOM5,
                                  &COM.DCOM6, &COM.DCOM7, &COM.DCOM8, &COM.DCOM9, &COM.DCOM10};
  const rt::Text<30>* captions[] = {&DATE1, &DATE2, &DATE3, &DATE4, &DATE5, &DATE6, &DATE7, &DATE8, &DATE9, &DATE10};
  const rt::Text<40>* texts[] = {&DRD1, &DRD2, &DRD3, &DRD4, &DRD5, &DRD6, &DRD7, &DRD8, &DRD9, &DRD10};
  const int16_t* dred[] = {&DRED1, &DRED2, &DRED3, &DRED4, &DRED5, &DRED6, &DRED7, &DRED8, &DRED9, &DRED10};

  // The key dates use ACTION1 to ACTION4 as thresholds, with the texts from loadDateSettings. The
  // last-return row takes ACTION3 and the next-return row ACTION4.
  std::vector<DateRow> rows = {
      {DATE_LAST_ACS, "Last A/cs made up to:", &COM.DATE_LAST_ACS, &COM.DCOM_YE, &DRLASTAC, DateRule::LastMadeUp, &ACTION1},
      {N1, "Next A/cs due:", &COM.N1, &COM.DCOMP_NEXTAC, &DRNEXTAC, DateRule::NextDue, &ACTION2},
      {DATE_LAST_AR, "Last Ann. Return made up to:", &COM.DATE_LAST_AR, &COM.DCOM_LAR, &DRLASTAR, DateRule::LastMadeUp, &ACTION3},
      {NEXTARDUEDATE, "Next Ann. Return due:", &COM.NEXTARDUEDATE, &COM.DCOM_NEXTAR, &DRNEXTAR, DateRule::NextReturnDue, &ACTION4},
  };
  // User dates get ids USER_DATE1 onward, no fixed caption, and the DRED threshold of their index.
  for (int k = 0; k < 10; ++k)
    rows.push_back({USER_DATE1 + k, nullptr, userDates[k], userComments[k], texts[k], DateRule::UserDate, dred[k]});

  Window w("Dates and Contacts");
  w.at({0, 0, 420, 300}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, SHEET, "", {4, 4, 412, 270});
  w.add(Kind::Tab, TAB_DATES, "Dates").parent(SHEET);
  w.add(Kind::Tab, TAB_CONTACTS, "Contacts").parent(SHEET);
  w.add(Kind::Tab, TAB_TAX, "Corporation Tax Office").parent(SHEET);
  // field numbers the text entries from FIRST_FIELD across all three tabs, so FIRST_FIELD to
  // field-1 covers every one. calendar numbers the date buttons.
  int field = FIRST_FIELD, calendar = CALENDAR1;
  std::vector<std::pair<int, int32_t*>> calendars;
  w.add(Kind::String, datesAutoId(), "Key System Dates:", {10, 22, 100, 10}).parent(TAB_DATES);
  w.add(Kind::String, datesAutoId(), "Date", {130, 22, 40, 10}).parent(TAB_DATES);
  w.add(Kind::String, datesAutoId(), "Comments", {200, 22, 60, 10}).parent(TAB_DATES);
  w.add(Kind::String, datesAutoId(), " Overdue if:", {330, 22, 60, 10}).parent(TAB_DATES);
  w.add(Kind::Prompt, datesAutoId(), "Date of Incorporation", {10, 34, 110, 10}).parent(TAB_DATES);
  rt::ui::bindPicture(w.add(Kind::Entry, DATEINCORP, "", {130, 34, 50, 11}).parent(TAB_DATES), COM.DATEINCORP, "@d06b");
  w.add(Kind::Button, calendar, "", {182, 34, 12, 11}).parent(TAB_DATES);
  // Each button is paired with the date it edits. The incorporation date has a button but no row,
  // so it is never coloured.
  calendars.push_back({calendar++, &COM.DATEINCORP});
  int y = 46;
  for (size_t i = 0; i < rows.size(); ++i) {
    DateRow& r = rows[i];
    // A heading goes above the fifth row, the first user date, and moves the later rows down by
    // 14.
    if (i == 4) {
      w.add(Kind::String, datesAutoId(), "User Defined Dates:", {10, y + 2, 100, 10}).parent(TAB_DATES);
      y += 14;
    }
    // User rows map row i to caption i-4; for example, row 4 takes DATE1.
    std::string caption = r.caption ? r.caption : captions[i - 4]->clip();
    w.add(Kind::Prompt, datesAutoId(), caption, {10, y, 110, 10}).parent(TAB_DATES);
    rt::ui::bindPicture(w.add(Kind::Entry, r.id, "", {130, y, 50, 11}).parent(TAB_DATES), *r.date, "@d06b");
    w.add(Kind::Button, calendar, "", {182, y, 12, 11}).parent(TAB_DATES);
    calendars.push_back({calendar++, r.date});
    rt::ui::bind(w.add(Kind::Entry, field++, "", {200, y, 125, 11}).parent(TAB_DATES), *r.comment);
    // The overdue text is fixed when the window is built.
    w.add(Kind::String, datesAutoId(), r.overdueText->clip(), {330, y, 80, 10}).parent(TAB_DATES);
    y += 12;
  }
  w.add(Kind::String, datesAutoId(),
        "The descriptions and periods for User-Defined dates may be amended by closing this screen and then selecting "
        "File/Subscription Details and Preferences from main menu",
        {10, y + 2, 400, 18})
      .parent(TAB_DATES);
  // Contacts.
  auto entry = [&](int tab, const char* prompt, int yy, auto& value) {
    // A null prompt leaves the entry unlabelled, as for the second and later address lines.
    if (prompt) w.add(Kind::Prompt, datesAutoId(), prompt, {14, yy, 60, 10}).parent(tab);
    rt::ui::bind(w.add(Kind::Entry, field++, "", {80, yy, 200, 11}).parent(tab), value);
  };
  w.add(Kind::Group, datesAutoId(), "Company Contact", {8, 22, 400, 100}).parent(TAB_CONTACTS);
  entry(TAB_CONTACTS, "Name:", 32, COM.CONTACT);
  entry(TAB_CONTACTS, "Salutation:", 44, COM.CONTACTSALUTATION);
  entry(TAB_CONTACTS, "Address:", 56, COM.CONTACTADD1);
  entry(TAB_CONTACTS, nullptr, 68, COM.CONTACTADD2);
  entry(TAB_CONTACTS, nullptr, 80, COM.CONTACTADD3);
  entry(TAB_CONTACTS, nullptr, 92, COM.CONTACTADD4);
  entry(TAB_CONTACTS, nullptr, 104, COM.CONTACTADD5);
  w.add(Kind::Group, datesAutoId(), "Bankers", {8, 126, 400, 120}).parent(TAB_CONTACTS);
  entry(TAB_CONTACTS, "Name:", 136, COM.BANKNAME);
  entry(TAB_CONTACTS, "Address:", 148, COM.BANKADD1);
  entry(TAB_CONTACTS, nullptr, 160, COM.BANKADD2);
  entry(TAB_CONTACTS, nullptr, 172, COM.BANKADD3);
  entry(TAB_CONTACTS, nullptr, 184, COM.BANKADD4);
  entry(TAB_CONTACTS, nullptr, 196, COM.BANKADD5);
  entry(TAB_CONTACTS, nullptr, 208, COM.BANKADD6);
  w.add(Kind::Check, BANK_LETTER, "Bank Letter is Required", {80, 222, 120, 10})
      .parent(TAB_CONTACTS)
      .tip("Tick this box to indicate that a bank letter\r\nis required for this company.")
      .use([] { return std::to_string(COM.BANK_LETTERFLAG); },
           [](const std::string& v) { COM.BANK_LETTERFLAG = int16_t(std::atoi(v.c_str())); });
  // Tax office.
  w.add(Kind::Group, datesAutoId(), "Tax Office/District Details", {8, 22, 400, 130}).parent(TAB_TAX);
  entry(TAB_TAX, "Tax Reference:", 32, COM.TAXREFERENCE);
  entry(TAB_TAX, "Tax Office No:", 44, COM.TAXOFFICENO);
  entry(TAB_TAX, "Office/District:", 56, COM.TAXOFFICENAME);
  entry(TAB_TAX, "Telephone:", 68, COM.TAXOFFICETELEPHONE);
  entry(TAB_TAX, "Address:", 80, COM.TAXOFFICEADDRESS1);
  entry(TAB_TAX, nullptr, 92, COM.TAXOFFICEADDRESS2);
  entry(TAB_TAX, nullptr, 104, COM.TAXOFFICEADDRESS3);
  entry(TAB_TAX, nullptr, 116, COM.TAXOFFICEADDRESS4);
  entry(TAB_TAX, nullptr, 128, COM.TAXOFFICEADDRESS5);
  w.add(Kind::Button, OK, "OK", {370, 280, 40, 14}).flags(CF_DEFAULT);
  w.open();
  if (viewOnly == 1) {
    // Every id in the numeric range DATEINCORP to NEXTARDUEDATE is made read-only, along with the
    // user dates, all text entries, the calendar buttons and the tick box.
    for (int id = DATEINCORP; id <= NEXTARDUEDATE; ++id) w.readOnly(id);
    for (int k = 0; k < 10; ++k) w.readOnly(USER_DATE1 + k);
    for (int id = FIRST_FIELD; id < field; ++id) w.readOnly(id);
    for (auto& c : calendars) w.disable(c.first);
    w.disable(BANK_LETTER);
  }
  // Each row's entry turns red (0x0000FF) when dateOverdue holds for today and white otherwise.
  // The colours are recomputed after every event, so a typed or picked date updates at once.
  auto colour = [&] {
    int32_t today = rt::today();
    for (const DateRow& r : rows)
      w.setColours(r.id, COLOUR_NONE, coform::dateOverdue(r.rule, *r.date, today, *r.threshold) ? 0x0000FF : 0xFFFFFF);
  };
  colour();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // OK posts a close event, and the loop ends when accept returns EVENT_NONE.
    if (e.code == rt::EVENT_ACCEPTED && e.control == OK) w.post(rt::EVENT_CLOSEWINDOW);
    // Calendar buttons work only when the window is editable. CALPOP edits the date in place, and
    // display shows the new value.
    if (e.code == rt::EVENT_ACCEPTED && viewOnly != 1)
      for (auto& [button, date] : calendars)
        if (e.control == button) {
          CALPOP(*date);
          w.display();
        }
    colour();
  }
}

namespace {
// The first parameter is the view-only flag as text. atoi gives 0 for text that is not a number,
// which opens the window editable.
ProcedureRegistration datesContactsRegistration("DatesAndContacts", [](const rt::ThreadParameters& p) {
  DatesAndContacts(uint8_t(std::atoi(p.p1.c_str())));
});
}

}  // namespace tq
