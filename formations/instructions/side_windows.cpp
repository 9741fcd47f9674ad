// The instruction forms' small windows.
#include "formations/instructions/side_windows.h"

#include "dictionary/tables/formation/articles.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "runtime/core/date.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/clipboard.h"
#include "runtime/ui/window.h"

namespace tq::ef {

using namespace rt::ui;
using rt::ui::bind;

namespace {

// Runs a window until it closes; `onAccepted` handles its buttons and says
// whether the window is to close.
void runWindow(Window& w, const std::function<bool(int)>& onAccepted) {
  // Events other than EVENT_ACCEPTED are ignored, and the loop ends only when accept reports
  // EVENT_NONE.
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && onAccepted(e.control)) w.post(rt::EVENT_CLOSEWINDOW);
  }
}

// Month names in calendar order; each one's index plus one is the month number that
// yearEndCandidates and Optional_info use.
const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

}  // namespace

void Notes() {
  // ECORPATION is held while the window is open because the notes box is bound straight to
  // EFO.NOTES.
  rt::TableUse use(ECORPATION);
  Window w("Notes", "Notes");
  w.at({0, 0, 300, 200});
  w.add(Kind::Prompt, SW_NAME, "You may enter notes below.", {8, 6, 280, 10});
  w.add(Kind::Prompt, SW_NAME + 100,
        "These notes are for your internal use only and will NOT be submitted with your instructions.", {8, 16, 290, 10});
  // Typing goes into EFO.NOTES through the binding. Close is the only button.
  bind(w.add(Kind::Text, SW_TEXT, "", {8, 30, 284, 140}), EFO.NOTES);
  w.add(Kind::Button, SW_CLOSE, "Close", {240, 178, 50, 14});
  runWindow(w, [](int c) { return c == SW_CLOSE; });
}

void ObjectsWording(const std::string& name, const std::string& wording) {
  // The wording is cut to 4000 characters and the name to 50 before they are shown.
  std::string text = rt::cut(wording, 4000);
  Window w("Wording of Objects Clause", "ObjectsWording");
  w.at({0, 0, 300, 200});
  w.add(Kind::String, SW_NAME, rt::cut(name, 50), {8, 6, 280, 12});
  w.add(Kind::Text, SW_TEXT, "", {8, 22, 284, 150}).use(text);
  w.add(Kind::Button, SW_COPY, "Copy text to Clipboard", {120, 178, 90, 14});
  w.add(Kind::Button, SW_CLOSE, "Close", {240, 178, 50, 14});
  runWindow(w, [&](int c) {
    // Copy puts the bound text, clipped, on the clipboard and leaves the window open; only Close
    // ends it.
    if (c == SW_COPY) rt::ui::setClipboardText(rt::clip(text));
    return c == SW_CLOSE;
  });
}

void ExplainOptions() {
  Window w("Explain Subscriber Options", "ExplainOptions");
  w.at({0, 0, 420, 230});
  // Each row is a heading followed by up to five lines. A nullptr ends a shorter row, so its last
  // slots can stay empty.
  const char* blocks[3][6] = {
      {"Brackwater", "The company will be incorporated with Brackwater as the subscriber to the Memorandum",
       "and also the first director and first secretary.  Brackwater will transfer the subscriber share",
       "to one of your client shareholders and allot further shares as necessary.", nullptr, nullptr},
      {"Your Firm",
       "Your firm will effectively appear as the \"Formation Agent\" and no reference will be made to Brackwater.",
       "The company will be incorporated with \"Your Firm\" as the subscriber to the Memorandum",
       "(in fact, you will supply Brackwater with full personal details of the individual to be used).",
       "You will also supply Brackwater with details of the first director and first secretary.",
       "You will transfer the subscriber share to one of your client shareholders and allot further shares as "
       "necessary."},
      {"Your Client", "The company will be incorporated enttirely in the name of your client.",
       "The company will be incorporated with your clients' members as subscriber to the Memorandum",
       "The first directors and first secretary will be your clients' directors and secretary.",
       "No transfers of subscriber shares, allotment of further shares or resignations  are required.", nullptr}};
  int y = 6, id = 100;
  // Ids run on from 100. y grows 11 after a heading, 10 per line and 6 between blocks. The three
  // blocks take ids 100 to 114, put their headings at y 6, 53 and 120 and their last line at 161,
  // above Close at 208.
  for (auto& b : blocks) {
    w.add(Kind::Prompt, id++, b[0], {8, y, 200, 10}).flags(0);
    y += 11;
    for (int i = 1; i < 6 && b[i]; ++i, y += 10) w.add(Kind::Prompt, id++, b[i], {16, y, 400, 10});
    y += 6;
  }
  w.add(Kind::Button, SW_CLOSE, "Close", {360, 208, 50, 14});
  runWindow(w, [](int c) { return c == SW_CLOSE; });
}

std::vector<int> yearEndCandidates(int day, const std::string& month, int32_t today) {
  // A month name not in kMonths leaves m at 1, January.
  int m = 1;
  for (int i = 0; i < 12; ++i)
    if (month == kMonths[i]) m = i + 1;
  int y = rt::yearOf(today);
  int32_t first = rt::makeDate(day, m, y);
  // first is the next year end after today; on the year-end date itself, the following year is
  // taken.
  if (today >= first) first = rt::makeDate(day, m, ++y);
  const int32_t second = rt::makeDate(day, m, y + 1);
  // limit is built from today's day and year with 18 added to the month. The example below assumes
  // makeDate takes month 19 as July of the next year.
  const int32_t limit = rt::makeDate(rt::dayOf(today), rt::monthOf(today) + 18, rt::yearOf(today));
  std::vector<int> out;
  // A zero day or a blank month gives no candidates; the dates worked out above are then not used.
  if (day == 0 || rt::clip(month).empty()) return out;
  out.push_back(rt::yearOf(first));
  // The second year is offered only when its year end falls no later than limit. For example,
  // today 15 January 2024 and a year end of 31 March give first 31 March 2024, second 31 March
  // 2025 and limit 15 July 2025, so both 2024 and 2025 are returned.
  if (!(limit < second)) out.push_back(rt::yearOf(second));
  return out;
}

void Optional_info(const std::string& firmName) {
  rt::TableUse use(ECORPATION);
  Window w("Optional Company Information", "Optional_info");
  w.at({0, 0, 300, 140});
  w.add(Kind::Prompt, SW_DAY + 100, "Year End:", {8, 16, 60, 10});
  // Zero shows as an empty box, and typed text is stored as wholeNumberOf reads it.
  w.add(Kind::Entry, SW_DAY, "", {70, 16, 20, 11}).use(
      [] { return EFO.YEAREND_DAY ? std::to_string(EFO.YEAREND_DAY) : std::string(); },
      [](const std::string& v) { EFO.YEAREND_DAY = int16_t(wholeNumberOf(v)); });
  // The leading empty choice lets the month be left blank, which yearEndCandidates treats as
  // giving no candidates.
  std::vector<std::string> months = {""};
  for (const char* m : kMonths) months.push_back(m);
  bind(w.add(Kind::DropList, SW_MONTH, "", {94, 16, 70, 11}).choices(months), EFO.YEAREND_MONTH);
  w.add(Kind::Combo, SW_YEAR, "", {168, 16, 40, 11}).use(
      [] { return EFO.YEAREND_YEAR ? std::to_string(EFO.YEAREND_YEAR) : std::string(); },
      [](const std::string& v) { EFO.YEAREND_YEAR = int16_t(wholeNumberOf(v)); });
  int y = 34;
  // Each row is an entry bound to its EFO field. A nonzero fourth value adds an insert-firm-name
  // button with that id, so Bank has none. Rows sit 14 apart at y 34, 48, 62 and 76.
  for (auto [id, caption, field, firm] :
       {std::tuple{int(SW_BANK), "Bank:", &EFO.BANK, 0}, std::tuple{int(SW_SOLICITOR), "Solicitor:", &EFO.SOLICTOR, int(SW_FIRM_SOLICITOR)},
        std::tuple{int(SW_ACCOUNTANT), "Accountant:", &EFO.ACCOUNTANT, int(SW_FIRM_ACCOUNTANT)},
        std::tuple{int(SW_AUDITOR), "Auditor:", &EFO.AUDITOR, int(SW_FIRM_AUDITOR)}}) {
    w.add(Kind::Prompt, id + 100, caption, {8, y, 60, 10});
    bind(w.add(Kind::Entry, id, "", {70, y, 150, 11}), *field);
    if (firm) w.add(Kind::Button, firm, "< Insert your firm's name", {224, y, 70, 12});
    y += 14;
  }
  w.add(Kind::Button, SW_OK, "OK", {240, 120, 50, 14});
  // Refills the year list from the current day and month. Only while no year is set does it pick
  // the earliest candidate, so a year already chosen is kept even when it is not in the list.
  auto candidates = [&] {
    const auto years = yearEndCandidates(EFO.YEAREND_DAY, rt::clip(EFO.YEAREND_MONTH.str()), rt::today());
    std::vector<std::string> choices;
    for (int year : years) choices.push_back(std::to_string(year));
    if (!years.empty() && EFO.YEAREND_YEAR == 0) EFO.YEAREND_YEAR = int16_t(years.front());
    w.setChoices(SW_YEAR, choices);
    w.display();
  };
  w.open();
  // Called once after opening so the year list is filled before the first event.
  candidates();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case SW_DAY:
      // A change of day or month clears the year, so the candidates() call below picks a new
      // default.
      case SW_MONTH: EFO.YEAREND_YEAR = 0; break;
      // The firm-name buttons overwrite the field with firmName. The candidates() call below then
      // redisplays the window, so the new name appears.
      case SW_FIRM_SOLICITOR: EFO.SOLICTOR = firmName; break;
      case SW_FIRM_ACCOUNTANT: EFO.ACCOUNTANT = firmName; break;
      case SW_FIRM_AUDITOR: EFO.AUDITOR = firmName; break;
      case SW_OK: w.post(rt::EVENT_CLOSEWINDOW); break;
      default: break;
    }
    // Skipped once OK has closed the window.
    if (w.isOpen()) candidates();
  }
}

std::string termsText(int32_t day) {
  // From 6 April 2008 on, the wording names the chosen declarant as the person making the
  // statement; before that date it names the first company secretary.
  const bool formB = day >= rt::makeDate(6, 4, 2008);
  const std::string thirteen =
      formB ? "By clicking on the \"Submit\" button, you hereby instruct The Brackwater Agency Limited to form a company "
              "as specified on your behalf and agree that, where directors/secretaries have been entered, the person "
              "that you have indicated as the \"declarant\" will be notified to Companies House as the person making the "
              "\"Electronic Statement of Compliance\" with incorporation requirements (s.12(3A) Companies Act 1985 as "
              "amended), and undertake to pay Brackwater's fees and disbursements in this regard."
            : "By clicking on the \"Submit\" button, you hereby instruct The Brackwater Agency Limited to form a company "
              "as specified on your behalf and agree that the first Company Secretary will be notified to Companies "
              "House as the person making the \"Electronic Statement of Compliance\" with incorporation requirements "
              "(s.12(3A) Companies Act 1985 as amended), and undertake to pay Brackwater's fees and disbursements in "
              "this regard.";
  const std::vector<std::string> lines = {
      "Money Laundering:",
      "",
      "By clicking on the \"Submit\" button you hereby confirm that, in relation to this formation instruction, you "
      "have complied with the requirements of:",
      "- The Proceeds of Crime Act 2002",
      "- The Money Laundering Regulations 2007",
      "- Terrorism Act 2000 (as amended by the Anti-terrorism Crime and Security Act 2001)",
      "- Any other applicable regulations in connection with Money Laundering generally, including with regard to "
      "obtaining and retaining evidence of the identity of your client.",
      "",
      "By clicking on the \"Submit\" button you agree that The Brackwater Agency Limited may request that you supply "
      "details of the Anti Money Laundering Information that you have carried out in respect of the Directors &/or "
      "major shareholders of the Company and you will supply details thereof within 2 working days of The Brackwater "
      "Agency Limited so requesting to enable The Brackwater Agency Limited to satisfy the Regulatory Authority(ies) in "
      "connection with The Brackwater Agency Limited's compliance with the Anti Money Laundering Act(s) or any "
      "regulations made pursuant thereto.",
      "",
      "Instruction to Brackwater:",
      "",
      thirteen,
      "",
      "All instructions are subject to acceptance by The Brackwater Agency Limited."};
  std::string out;
  // Lines are joined by CRLF with none before the first, so each empty string in lines makes a
  // blank line.
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\r\n" : "") + lines[i];
  return out;
}

void TermsAndConditions() {
  // The terms are taken as they read on the day the window opens, so the declarant or secretary
  // wording follows that date.
  std::string text = termsText(rt::today());
  Window w("Terms & Conditions", "TermsAndConditions");
  w.at({0, 0, 320, 240});
  w.add(Kind::Text, SW_TEXT, "", {8, 8, 304, 200}).use(text);
  w.add(Kind::Button, SW_CLOSE, "Close", {260, 216, 50, 14});
  runWindow(w, [](int c) { return c == SW_CLOSE; });
}

void JointShareholders() {
  // EFDIRECTORS is held while the window is open because the three entries are bound to EFD's
  // joint member fields.
  rt::TableUse use(EFDIRECTORS);
  Window w("Joint Member Details", "JointShareholders");
  w.at({0, 0, 220, 80});
  w.add(Kind::Prompt, SW_SURNAME + 100, "Surname:", {8, 8, 50, 10});
  bind(w.add(Kind::Entry, SW_SURNAME, "", {60, 8, 150, 11}), EFD.JOINT_SURNAME, 35);
  w.add(Kind::Prompt, SW_FORENAME + 100, "Forenames:", {8, 22, 50, 10});
  bind(w.add(Kind::Entry, SW_FORENAME, "", {60, 22, 150, 11}), EFD.JOINT_FORENAME, 35);
  w.add(Kind::Prompt, SW_TITLE + 100, "Title:", {8, 36, 50, 10});
  bind(w.add(Kind::Entry, SW_TITLE, "", {60, 36, 50, 11}), EFD.JOINT_TITLE, 10);
  w.add(Kind::Button, SW_OK, "OK", {160, 58, 50, 14});
  // OK is the only button that closes the window.
  runWindow(w, [](int c) { return c == SW_OK; });
}

void explain_articles(const std::string& currency, const std::string& baseCharge) {
  rt::TableUse use(ARTICLES);
  std::vector<ARTICLES_RECORD> types;
  ARTICLES.clear();
  // Records come in display order. Those marked defunct, with a blank NEWREF, or with NEWREF
  // "BESPOKE" are left out of the list.
  int rc = ARTICLES.set(ARTICLES.DISPLAYORDERKEY);
  // Any nonzero code, whether end of table or error, ends the read with whatever records were
  // gathered so far.
  while (rc == 0 && (rc = ARTICLES.next()) == 0) {
    const std::string ref = rt::clip(ARTICLES.NEWREF.str());
    if (ARTICLES.DEFUNCT == 1 || ref.empty() || ref == "BESPOKE") continue;
    types.push_back(ARTICLES);
  }
  ListRows rows;
  // List row n shows types[n - 1], the order that show() relies on.
  for (const auto& a : types) rows.add(Row{{Cell{.text = rt::clip(a.NAME.str())}}});
  std::string cost = "0.00", description, marks[6];
  const rt::Decimal base = rt::Decimal::fromText(baseCharge);
  // A row outside 1 to the number of types, such as 0 when nothing is selected, leaves the shown
  // values as they were.
  auto show = [&](int row) {
    if (row < 1 || size_t(row) > types.size()) return;
    const ARTICLES_RECORD& a = types[size_t(row - 1)];
    // The cost is the type's multiplier times the base charge, rounded to two places: a multiplier
    // of 1.5 on a base of "40.00" shows 60.00.
    cost = (rt::Decimal(a.MULTIPLIER) * base).round(2).toString(2);
    description = a.DESCRIPTION.str();
    const rt::Text<1>* m[6] = {&a.ORDINARYSHARES, &a.AANDBSHARES, &a.GUARANTEE, &a.MEMBERSPREMPT, &a.FAMILYPREEMPT,
                               &a.CASTINGVOTE};
    // Each of the six marks is the type's one-character flag for the caption at the same index
    // below.
    for (int i = 0; i < 6; ++i) marks[i] = m[i]->str();
  };
  std::string symbol = currency;
  Window w("Types of Articles", "explain_articles");
  w.at({0, 0, 360, 300});
  w.add(Kind::Sheet, SW_SHEET, "", {4, 4, 352, 270});
  w.add(Kind::Tab, SW_TAB1, "Articles Specifications").parent(SW_SHEET);
  w.add(Kind::List, SW_LIST, "", {10, 24, 340, 100}).parent(SW_TAB1).rows(rows).column({.heading = "", .width = 330});
  w.add(Kind::Prompt, SW_COST + 100, "Agency Cost (excl. VAT): ", {10, 130, 90, 10}).parent(SW_TAB1);
  w.add(Kind::String, SW_COST, "", {100, 130, 50, 10}).parent(SW_TAB1).use(cost);
  w.add(Kind::Prompt, SW_CURRENCY + 100, "Currency:", {160, 130, 40, 10}).parent(SW_TAB1);
  w.add(Kind::String, SW_CURRENCY, "", {200, 130, 30, 10}).parent(SW_TAB1).use(symbol);
  w.add(Kind::Prompt, SW_DESCRIPTION + 100, "Description:", {10, 144, 60, 10}).parent(SW_TAB1);
  w.add(Kind::Text, SW_DESCRIPTION, "", {70, 144, 280, 60}).parent(SW_TAB1).use(description).flags(CF_READONLY);
  const char* captions[6] = {"Ord. Shares:", "A & B Shares:", "Guarantee:", "Members Pre-emption:",
                             "Family Pre-emption:", "Casting Vote:"};
  // Three captions to a row, 110 apart, in two rows 12 apart. For example, i = 4 puts its caption
  // at x 120, y 222 and its mark at x 202.
  for (int i = 0; i < 6; ++i) {
    w.add(Kind::Prompt, SW_MARKS + 100 + i, captions[i], {10 + 110 * (i % 3), 210 + 12 * (i / 3), 80, 10})
        .parent(SW_TAB1);
    w.add(Kind::String, SW_MARKS + i, "", {92 + 110 * (i % 3), 210 + 12 * (i / 3), 10, 10}).parent(SW_TAB1).use(marks[i]);
  }
  w.add(Kind::Tab, SW_TAB2, "Terms Explained").parent(SW_SHEET);
  const char* terms[][3] = {
      {"Ordinary", "The company will be formed with one class of \"Ordinary\" shares", nullptr},
      {"A & B", "The company will be formed with two classes of shares (\"A\" & \"B\")",
       "The voting rights etc. of the two classes will vary according to which form of Articles you select"},
      {"Guarantee", "The company will be formed as a company limited by guarantee without a share capital", nullptr},
      {"Members Pre-emption", "Articles give members pre-emption rights on transfer of shares", nullptr},
      {"Family Pre-emption", "Articles give classes of family members pre-emption rights on transfer of shares", nullptr},
      {"Casting Vote", "Articles give the Chairman a casting vote", nullptr}};
  // Ids start at 400. Each term gets 26 of height, so its second line at y + 10 still fits.
  int y = 24, id = 400;
  for (auto& t : terms) {
    w.add(Kind::Prompt, id++, t[0], {10, y, 100, 10}).parent(SW_TAB2);
    for (int i = 1; i < 3 && t[i]; ++i) w.add(Kind::Prompt, id++, t[i], {110, y + 10 * (i - 1), 240, 10}).parent(SW_TAB2);
    y += 26;
  }
  w.add(Kind::Button, SW_EXIT, "Exit", {300, 280, 50, 14});
  w.open();
  // The first type is selected and shown at once so the details are not blank on opening. With no
  // types, nothing is selected.
  if (!types.empty()) {
    w.selectRow(SW_LIST, 1);
    show(1);
    w.display();
  }
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Only a new selection in the list refreshes the cost, description and marks.
    if (e.code == rt::EVENT_NEWSELECTION && e.control == SW_LIST) {
      show(w.selectedRow(SW_LIST));
      w.display();
    }
    if (e.code == rt::EVENT_ACCEPTED && e.control == SW_EXIT) w.post(rt::EVENT_CLOSEWINDOW);
  }
}

}  // namespace tq::ef
