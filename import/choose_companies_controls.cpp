/*
 * Lays out the controls of the "Import All Companies" window. A wizard sheet has two tabs. Step 1
 * holds the instruction lines, the example buttons and Next/Cancel. Step 2 holds the source
 * folder, a nested sheet with the Companies and Persons lists, and Import/Close. Each control
 * takes an id from ChooseCompaniesControl and a parent tab. The counters, check boxes and balance
 * date are bound to fields of the caller's ChooseCompaniesValues, so the window code changes those
 * fields and redisplays. The list columns declared here must stay in step with the cells that
 * choose_companies_rules.cpp builds.
 */
#include "import/choose_companies_controls.h"

#include "import/choose_companies_rules.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace imp {

using namespace rt::ui;

namespace {

// Each entry becomes one prompt line, 12 units below the previous one, starting at y 24. With
// these 14 entries the last line sits at y 180; a 15th would reach y 202 and overlap the buttons
// at y 200. Their ids run on from CC_INSTRUCTIONS (4 to 17), and CC_FILE_LAYOUTS is fixed at 40,
// so the list can grow to 36 lines without id clashes.
constexpr const char* kInstructions[] = {
    "This process allows you to import data from two CSV files in respect of Companies and optionally, their "
    "Directors, Secretaries and Members (with current balance of shareholdings).",
    "If your data already contains Companies or Persons that match entries in the CSV files, you will be given the "
    "option to Update your",
    "records or Skip all such entries.  Similarly, if you have supplied shareholding information (up to 10 share "
    "classes), this will be posted",
    "as a 'balance brought forward' unless there is an existing shareholding for that share class, in which case an "
    "adjustment will be",
    "posted to make the current shareholding equal to the shareholding in the CSV file.",
    "The CSV files should be named 'companies_to_vardo.csv' and 'persons_to_vardo.csv' respectively. It is important "
    "that these CSV files are populated in the correct manner and we have provided examples for your assistance.",
    "The first line in the CSV files MUST be a header row, as per the examples. You should blank the content of any "
    "column header in",
    "the header row if your CSV file does not contain data for that column, otherwise the 'blank' value in the CSV "
    "data will overwrite any",
    "values held in existing VARDO records.  For example, if your CSV does not contain any telephone numbers, but you "
    "wish to retain",
    "the telephone numbers of any matching records in your VARDO data, then you should blank the 'Telephone' column "
    "heading.",
    "If you wish to prevent fields in individual records from being overwritten by a blank (or zero), but DO wish to "
    "import other values in",
    "that column, then you should retain the column heading, so the software will import data in that column, but "
    "any blank or zero",
    "entries should be replaced with a vertical 'pipe' character (usually Shift-\\ on the keyboard) as the contents "
    "of the field in the CSV",
    "file.  This will not be imported, and will tell the import process not to overwrite an existing value.",
};

void declareIntroTab(Window& w) {
  // The prompt ids are consecutive from CC_INSTRUCTIONS, in the array's order.
  int y = 24, id = CC_INSTRUCTIONS;
  for (const char* line : kInstructions) {
    w.add(Kind::Prompt, id++, line, {12, y, 600, 10}).parent(CC_TAB_INTRO);
    y += 12;
  }
  w.add(Kind::Button, CC_FILE_LAYOUTS, "View CSV File Specifications", {12, 200, 130, 14}).parent(CC_TAB_INTRO);
  w.add(Kind::Button, CC_EXAMPLE_COMPANIES, "View Example CSV File - Companies", {148, 200, 150, 14})
      .parent(CC_TAB_INTRO);
  w.add(Kind::Button, CC_EXAMPLE_PERSONS, "View Example CSV File - Directors, Secretaries, Members",
        {304, 200, 220, 14})
      .parent(CC_TAB_INTRO);
  // Both buttons are anchored to the bottom-right corner, so they keep their place when the window
  // is resized.
  w.add(Kind::Button, CC_NEXT, "Next >", {510, 330, 56, 14}).parent(CC_TAB_INTRO).flags(CF_DEFAULT)
      .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  w.add(Kind::Button, CC_CANCEL, "Cancel", {572, 330, 56, 14}).parent(CC_TAB_INTRO)
      .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
}

// Builds the companies list and the counters, actions and options beneath it. The counters and
// check boxes are bound to `v`, so the window updates them by writing `v` and redisplaying.
void declareCompaniesTab(Window& w, ChooseCompaniesValues& v) {
  Control& list = w.add(Kind::List, CC_COMPANIES, "", {12, 62, 604, 160}).parent(CC_TAB_COMPANIES)
                      .anchor(ANCHOR_GROW).icons(companyListIcons());
  // Typing searches the list in company-number order.
  for (int k = 32; k < 127; ++k) list.alertKey(k);
  list.alertKey(KEY_BACKSPACE);
  // The two untitled leading columns hold the tick icon and the status icon. That makes Company
  // Name and Company Number columns 3 and 4, the numbers the window uses for its sort headings and
  // header clicks.
  list.column({"", 12, Align::Left, 0, Align::Left, 0, 0, true, false, true, true});
  list.column({"", 12, Align::Left, 0, Align::Left, 0, 0, true, false, true, true});
  for (const char* h : {"Company Name", "Company Number", "Type", "Client Ref", "Reg Office Address 1",
                        "Reg Office Address 2", "Reg Office Address 3", "Reg Office Address 4", "Postcode",
                        "Directors", "Secretaries", "Members"})
    list.column({h, 70});
  // Ten pairs of share type and total follow. With the two icon columns, the twelve headings and
  // notes, that makes 35 columns, and companyRow must produce its cells in the same order.
  for (int k = 1; k <= 10; ++k) {
    list.column({"Sharetype " + std::to_string(k), 60});
    list.column({"No Shares", 40});
  }
  list.column({"Notes", 100});

  const unsigned bottom = ANCHOR_LEFT | ANCHOR_BOTTOM;
  // Draws one counter frame, 38 high at y 226. The prompts and bound counters that follow are
  // placed inside its x range by hand.
  auto count = [&](int group, const char* title, int x, int width) {
    w.add(Kind::Group, group, title, {x, 226, width, 38}).parent(CC_TAB_COMPANIES).anchor(bottom);
  };
  count(CC_NEW_GROUP, "New companies to Import", 12, 100);
  w.add(Kind::Prompt, CC_NEW_AVAILABLE_PROMPT, "Available:", {18, 236, 40, 10}).parent(CC_TAB_COMPANIES).anchor(bottom);
  bind(w.add(Kind::String, CC_NEW_AVAILABLE, "", {70, 236, 36, 10}).parent(CC_TAB_COMPANIES).anchor(bottom),
       v.newAvailable);
  w.add(Kind::Prompt, CC_NEW_TAGGED_PROMPT, "Selected:", {18, 248, 40, 10}).parent(CC_TAB_COMPANIES).anchor(bottom);
  bind(w.add(Kind::String, CC_NEW_TAGGED, "", {70, 248, 36, 10}).parent(CC_TAB_COMPANIES).anchor(bottom), v.newTagged);
  count(CC_EXISTING_GROUP, "Existing companies to Update", 116, 110);
  w.add(Kind::Prompt, CC_EXISTING_AVAILABLE_PROMPT, "Available:", {122, 236, 40, 10}).parent(CC_TAB_COMPANIES)
      .anchor(bottom);
  bind(w.add(Kind::String, CC_EXISTING_AVAILABLE, "", {180, 236, 36, 10}).parent(CC_TAB_COMPANIES).anchor(bottom),
       v.existingAvailable);
  w.add(Kind::Prompt, CC_EXISTING_TAGGED_PROMPT, "Selected:", {122, 248, 40, 10}).parent(CC_TAB_COMPANIES)
      .anchor(bottom);
  bind(w.add(Kind::String, CC_EXISTING_TAGGED, "", {180, 248, 36, 10}).parent(CC_TAB_COMPANIES).anchor(bottom),
       v.existingTagged);
  count(CC_EXCLUDED_GROUP, "Companies marked as \"Exclude from Import\"", 230, 130);
  w.add(Kind::Prompt, CC_EXCLUDED_PROMPT, "Total:", {236, 242, 40, 10}).parent(CC_TAB_COMPANIES).anchor(bottom);
  bind(w.add(Kind::String, CC_EXCLUDED, "", {290, 242, 36, 10}).parent(CC_TAB_COMPANIES).anchor(bottom), v.excluded);

  w.add(Kind::Group, CC_ACTIONS_GROUP, "Actions", {12, 268, 348, 34}).parent(CC_TAB_COMPANIES).anchor(bottom);
  int x = 18;
  // Buttons run left to right with a gap of 2, starting at x 18: 18, 90, 148, 214 and 292. The
  // last ends at 352, inside the Actions group, which ends at 360; a wider caption needs the group
  // widened too.
  for (auto [id, caption, width] : {std::tuple{CC_TICK_ALL, "Tick All Companies", 70}, {CC_TICK_NEW, "Tick All New", 56},
                                    {CC_TICK_EXISTING, "Tick All Existing", 64}, {CC_UNTICK_ALL, "Untick All Companies", 76},
                                    {CC_STATISTICS, "Show Statistics", 60}}) {
    w.add(Kind::Button, id, caption, {x, 280, width, 14}).parent(CC_TAB_COMPANIES).anchor(bottom);
    x += width + 2;
  }

  w.add(Kind::Group, CC_OPTIONS_GROUP, "Options", {366, 226, 250, 76}).parent(CC_TAB_COMPANIES).anchor(bottom);
  // optionStates in the window code enables and clears these check boxes. It decides by whether a
  // persons file was found and whether members are imported.
  bind(w.add(Kind::Check, CC_IMPORT_DIRECTORS, "Import Directors/Secretaries", {372, 236, 150, 10})
           .parent(CC_TAB_COMPANIES).anchor(bottom),
       v.importDirectors);
  bind(w.add(Kind::Check, CC_IMPORT_MEMBERS, "Import Members (non-LLP)", {372, 250, 150, 10})
           .parent(CC_TAB_COMPANIES).anchor(bottom),
       v.importMembers);
  bind(w.add(Kind::Check, CC_IMPORT_LLP_MEMBERS, "Import Members (LLP)", {372, 264, 150, 10})
           .parent(CC_TAB_COMPANIES).anchor(bottom),
       v.importLlpMembers);
  bind(w.add(Kind::Check, CC_IMPORT_BALANCES, "Import Balances at:", {372, 280, 80, 10})
           .parent(CC_TAB_COMPANIES).anchor(bottom),
       v.importBalances);
  // The balance date is bound through a picture, so `v.balanceDate` holds the date value while the
  // entry shows it formatted.
  bindPicture(w.add(Kind::Entry, CC_BALANCE_DATE, "", {456, 279, 60, 12}).parent(CC_TAB_COMPANIES).anchor(bottom),
              v.balanceDate, "@d06b");
  w.add(Kind::Button, CC_CALENDAR, "...", {518, 279, 14, 12}).parent(CC_TAB_COMPANIES).anchor(bottom)
      .tip("Select a date");
}

// The persons list has 9 text columns, four per share class for ten classes, and notes: 50 columns
// in all, in the order in which personRows builds its cells. It registers no alert keys, so it has
// no typed search.
void declarePersonsTab(Window& w, ChooseCompaniesValues& v) {
  Control& list =
      w.add(Kind::List, CC_PERSONS, "", {12, 62, 604, 220}).parent(CC_TAB_PERSONS).anchor(ANCHOR_GROW);
  for (const char* h : {"Company Name", "Surname", "Forenames", "Title", "Designation", "Member Folio", "Reference",
                        "Joint S/holder Forenames", "Joint S/holder Surname"})
    list.column({h, 70});
  for (int k = 1; k <= 10; ++k) {
    list.column({"Sharetype " + std::to_string(k), 60});
    list.column({"No Shares", 40});
    list.column({"Payable", 40, Align::Right});
    list.column({"Paid", 40, Align::Right});
  }
  list.column({"Notes", 100});
  const unsigned bottom = ANCHOR_LEFT | ANCHOR_BOTTOM;
  w.add(Kind::Prompt, CC_PERSONS_COUNT_PROMPT, "Person records in CSV file:", {12, 288, 100, 10})
      .parent(CC_TAB_PERSONS).anchor(bottom);
  bind(w.add(Kind::String, CC_PERSONS_COUNT, "", {114, 288, 40, 10}).parent(CC_TAB_PERSONS).anchor(bottom),
       v.personsCount);
  w.add(Kind::Prompt, CC_GREY_NOTE,
        "Entries shown in grey relate to Companies that are not ticked, and will not be imported.",
        {170, 288, 400, 10})
      .parent(CC_TAB_PERSONS).anchor(bottom);
}

// The source entry is tied to `v.source` with use() rather than bind(). The window reads that
// field when it loads a folder.
void declareImportTab(Window& w, ChooseCompaniesValues& v) {
  w.add(Kind::Group, CC_SOURCE_GROUP, "Source Folder", {8, 20, 612, 26}).parent(CC_TAB_IMPORT)
      .anchor(ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_RIGHT);
  w.add(Kind::Prompt, CC_SOURCE_PROMPT, "Import files from:", {14, 30, 70, 10}).parent(CC_TAB_IMPORT);
  w.add(Kind::Entry, CC_SOURCE, "", {86, 29, 440, 12}).parent(CC_TAB_IMPORT).use(v.source)
      .anchor(ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_RIGHT);
  w.add(Kind::Button, CC_SELECT_FOLDER, "Select Folder", {530, 28, 80, 14}).parent(CC_TAB_IMPORT)
      .anchor(ANCHOR_TOP | ANCHOR_RIGHT);
  // A nested sheet inside Step 2. Its Companies and Persons tabs are added before their contents,
  // so the two declare functions can parent controls to them.
  w.add(Kind::Sheet, CC_LISTS, "", {8, 50, 612, 274}).parent(CC_TAB_IMPORT).anchor(ANCHOR_GROW);
  w.add(Kind::Tab, CC_TAB_COMPANIES, "Companies", {}).parent(CC_LISTS);
  w.add(Kind::Tab, CC_TAB_PERSONS, "Persons", {}).parent(CC_LISTS);
  declareCompaniesTab(w, v);
  declarePersonsTab(w, v);
  w.add(Kind::Button, CC_IMPORT, "Import", {510, 330, 56, 14}).parent(CC_TAB_IMPORT)
      .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  w.add(Kind::Button, CC_CLOSE, "Close", {572, 330, 56, 14}).parent(CC_TAB_IMPORT)
      .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
}

}  // namespace

// Only declares the controls; the caller attaches list rows and opens the window. The window is
// resizable, which is why controls carry anchors: the lists grow, and the bottom controls follow
// the bottom edge.
void declareChooseCompaniesWindow(Window& w, ChooseCompaniesValues& v) {
  w.at({0, 0, 636, 350}).flags(WF_CENTRED | WF_RESIZABLE | WF_SYSTEM_MENU);
  w.add(Kind::Sheet, CC_WIZARD, "", {4, 4, 628, 342}).anchor(ANCHOR_GROW);
  // The tabs must exist before declareIntroTab and declareImportTab parent their contents to them.
  w.add(Kind::Tab, CC_TAB_INTRO, "Step 1", {}).parent(CC_WIZARD);
  w.add(Kind::Tab, CC_TAB_IMPORT, "Step 2", {}).parent(CC_WIZARD);
  declareIntroTab(w);
  declareImportTab(w, v);
}

}  // namespace imp
