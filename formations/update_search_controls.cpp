/*
 * Declares the five-step search wizard: one sheet holding a tab per step, with buttons to move
 * between steps. Each control is bound through use, bind or rows to fields of the SearchForm
 * passed in, and the binding lambdas capture references to that form and its requirement slots.
 * The SearchForm must therefore outlive the window. Step 4 lays out the same four controls for
 * each of the kSlots requirement slots, one row below the other.
 */
#include "formations/update_search_controls.h"

#include "dictionary/tables/formation/ecorpation.h"
#include "formations/update_search_state.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::ecorp::search {

namespace {

using rt::ui::Kind;
using rt::ui::Window;

rt::ui::Column column(const char* heading, int width, rt::ui::Align align = rt::ui::Align::Left) {
  rt::ui::Column c;
  c.heading = heading;
  c.width = width;
  c.align = align;
  return c;
}

// A list told of the characters typed in it.
rt::ui::Control& typing(rt::ui::Control& list) {
  // Registers every key from characterKeys() as an alert key on the list, and returns the list so
  // the call can wrap a declaration chain.
  for (int key : rt::ui::characterKeys()) list.alertKey(key);
  return list;
}

void declareStep1(Window& w, SearchForm& f) {
  w.add(Kind::Tab, TAB_TYPE, "1. Type of Search").parent(SHEET);
  w.add(Kind::Prompt, TYPE_PROMPT, "Select Type of Search", {12, 24, 120, 10}).parent(TAB_TYPE);
  // Step 1 has its own inner sheet, so the catalogue list and the favourites list are two tabs
  // inside the first step.
  w.add(Kind::Sheet, INNER_SHEET, "", {10, 36, 380, 200}).parent(TAB_TYPE);
  w.add(Kind::Tab, TAB_CATALOGUE, "Type of Search").parent(INNER_SHEET);
  typing(w.add(Kind::List, TYPES, "", {16, 54, 360, 110}).parent(TAB_CATALOGUE).column(column("", 340)).rows(
      f.typeRows));
  w.add(Kind::Text, TYPE_DESCRIPTION, "", {16, 168, 360, 60}).parent(TAB_CATALOGUE).use(f.typeDescription).flags(
      rt::ui::CF_READONLY);
  w.add(Kind::Tab, TAB_FAVOURITES, "Select Search from \"Favourites\"").parent(INNER_SHEET);
  // The favourites list also alerts Insert, Delete and Ctrl+Enter, on top of the character keys
  // added below.
  w.add(Kind::List, FAVOURITES, "", {16, 54, 300, 150})
      .parent(TAB_FAVOURITES)
      .column(column("Description", 200))
      .column(column("Price Net", 45, rt::ui::Align::Right))
      .column(column("Price VAT", 45, rt::ui::Align::Right))
      .rows(f.favouriteRows)
      .alertKey(rt::ui::KEY_INSERT)
      .alertKey(rt::ui::KEY_DELETE)
      .alertKey(rt::ui::KEY_ENTER | rt::ui::KEY_CTRL);
  typing(w.control(FAVOURITES));
  // FAV_SYMBOL and OPT_SYMBOL both show f.symbol, so the currency symbol appears under both price
  // lists.
  w.add(Kind::String, FAV_SYMBOL, "", {16, 208, 60, 10}).parent(TAB_FAVOURITES).use(f.symbol);
  w.add(Kind::Button, FAV_INSERT, "&Insert", {322, 54, 60, 14}).parent(TAB_FAVOURITES);
  w.add(Kind::Button, FAV_SELECT, "Select", {322, 72, 60, 14}).parent(TAB_FAVOURITES);
  w.add(Kind::Button, FAV_EDIT, "Edit Description", {322, 90, 60, 14}).parent(TAB_FAVOURITES);
  w.add(Kind::Button, FAV_DELETE, "Delete", {322, 108, 60, 14}).parent(TAB_FAVOURITES);
  w.add(Kind::Button, NEXT1, "Next >>", {330, 242, 60, 14}).parent(TAB_TYPE);
}

void declareSteps2And3(Window& w, SearchForm& f) {
  w.add(Kind::Tab, TAB_CATEGORY, "2. Select Category").parent(SHEET);
  // TYPE_TITLE2, TYPE_TITLE3 and TYPE_TITLE4 all show the same f.typeTitle, carrying the step 1
  // choice onto the later tabs.
  w.add(Kind::String, TYPE_TITLE2, "", {12, 24, 300, 10}).parent(TAB_CATEGORY).use(f.typeTitle);
  w.add(Kind::Prompt, CATEGORY_PROMPT, "Select Category", {12, 38, 120, 10}).parent(TAB_CATEGORY);
  typing(w.add(Kind::List, CATEGORIES, "", {12, 50, 370, 110}).parent(TAB_CATEGORY).column(column("", 350)).rows(
      f.categoryRows));
  w.add(Kind::Text, CATEGORY_DESCRIPTION, "", {12, 164, 370, 70}).parent(TAB_CATEGORY).use(f.categoryDescription).flags(
      rt::ui::CF_READONLY);
  w.add(Kind::Button, PREVIOUS2, "<< Previous", {264, 242, 60, 14}).parent(TAB_CATEGORY);
  w.add(Kind::Button, NEXT2, "Next >>", {330, 242, 60, 14}).parent(TAB_CATEGORY);

  w.add(Kind::Tab, TAB_OPTION, "3. Select Option").parent(SHEET);
  w.add(Kind::String, TYPE_TITLE3, "", {12, 24, 300, 10}).parent(TAB_OPTION).use(f.typeTitle);
  w.add(Kind::String, CATEGORY_TITLE3, "", {12, 34, 300, 10}).parent(TAB_OPTION).use(f.categoryTitle);
  w.add(Kind::Button, VIEW_EXAMPLE, "View Example Report", {300, 24, 84, 14})
      .parent(TAB_OPTION)
      .tip("Click to view an example report in PDF format from our website");
  w.add(Kind::Prompt, OPTION_PROMPT, "Select Options", {12, 46, 120, 10}).parent(TAB_OPTION);
  // Like the favourites list, the option list shows net and VAT in right-aligned columns.
  w.add(Kind::List, OPTIONS, "", {12, 58, 370, 100})
      .parent(TAB_OPTION)
      .column(column("Option", 270))
      .column(column("Price Net", 45, rt::ui::Align::Right))
      .column(column("VAT", 45, rt::ui::Align::Right))
      .rows(f.optionRows);
  typing(w.control(OPTIONS));
  w.add(Kind::String, OPT_SYMBOL, "", {12, 160, 60, 10}).parent(TAB_OPTION).use(f.symbol);
  w.add(Kind::Text, OPTION_DESCRIPTION, "", {12, 172, 370, 60}).parent(TAB_OPTION).use(f.optionDescription).flags(
      rt::ui::CF_READONLY);
  w.add(Kind::Button, ADD_FAVOURITE3, "Add highlighted option to Favourites", {12, 242, 130, 14}).parent(TAB_OPTION);
  w.add(Kind::Button, PREVIOUS3, "<< Previous", {264, 242, 60, 14}).parent(TAB_OPTION);
  w.add(Kind::Button, NEXT3, "Next >>", {330, 242, 60, 14}).parent(TAB_OPTION);
}

void declareSlot(Window& w, SearchForm& f, int n) {
  // Each slot is one row 9 units tall. Slot 0 sits at y 62 and slot 17 at y 215.
  const int y = 62 + 9 * n;
  // The lambdas below keep a reference to this array element, so they always see the slot's
  // current prompt and answer.
  RequirementSlot& s = f.order.slots[size_t(n)];
  // The prompt and the asterisk are display-only: their setters ignore what the window hands back.
  w.add(Kind::String, slotControl(n, 0), "", {12, y, 140, 9})
      .parent(TAB_REQUIREMENTS)
      .use([&s] { return s.prompt.clip(); }, [](const std::string&) {});
  w.add(Kind::String, slotControl(n, 1), "", {154, y, 6, 9})
      .parent(TAB_REQUIREMENTS)
      .use([&s] { return s.asterisk.clip(); }, [](const std::string&) {});
  // The check box and the entry share x 162 and both start hidden. The check box stores 1 only for
  // "1"; any other value gives 0.
  w.add(Kind::Check, slotControl(n, 2), "", {162, y, 100, 9}).parent(TAB_REQUIREMENTS).flags(rt::ui::CF_HIDDEN).use(
      [&s] { return std::string(s.tickBox ? "1" : "0"); }, [&s](const std::string& v) { s.tickBox = v == "1"; });
  w.add(Kind::Entry, slotControl(n, 3), "", {162, y, 218, 9})
      .parent(TAB_REQUIREMENTS)
      .flags(rt::ui::CF_HIDDEN)
      .use(
          [&s] {
            // Non-date slots show the entry clipped. A date slot turns the stored day number into
            // the @d06 picture and shows an empty string for 0.
            if (s.typeInput != INPUT_DATE) return s.entry.clip();
            int64_t day = rt::Decimal::fromText(s.entry.clip()).toInt64();
            return day > 0 ? rt::format(day, "@d06") : std::string();
          },
          [&s](const std::string& v) {
            // Text is cut to the 100 characters of entry. A date is turned back from the picture
            // into its day number.
            if (s.typeInput != INPUT_DATE) s.entry = rt::cut(v, 100);
            else s.entry = rt::deformat(v, "@d06");
          });
}

void declareStep4(Window& w, SearchForm& f) {
  w.add(Kind::Tab, TAB_REQUIREMENTS, "4. Enter Requirements").parent(SHEET);
  w.add(Kind::String, TYPE_TITLE4, "", {12, 24, 300, 10}).parent(TAB_REQUIREMENTS).use(f.typeTitle);
  w.add(Kind::String, CATEGORY_TITLE4, "", {12, 34, 300, 10}).parent(TAB_REQUIREMENTS).use(f.categoryTitle);
  w.add(Kind::String, OPTION_TITLE4, "", {12, 44, 300, 10}).parent(TAB_REQUIREMENTS).use(f.optionTitle);
  // The favourites titles use the same rectangles as the type, category and option titles above
  // them, so both sets share rows 24 to 44.
  w.add(Kind::String, FAV_TYPE4, "", {12, 24, 300, 10}).parent(TAB_REQUIREMENTS).use(f.favType);
  w.add(Kind::String, FAV_CATEGORY4, "", {12, 34, 300, 10}).parent(TAB_REQUIREMENTS).use(f.favCategory);
  w.add(Kind::String, FAV_OPTION4, "", {12, 44, 300, 10}).parent(TAB_REQUIREMENTS).use(f.favOption);
  // Declares kSlots rows of four controls each, with ids from slotControl(n, 0) to slotControl(n,
  // 3).
  for (int n = 0; n < kSlots; ++n) declareSlot(w, f, n);
  w.add(Kind::Button, ADD_FAVOURITE4, "Add option to favourites", {12, 242, 100, 14}).parent(TAB_REQUIREMENTS);
  w.add(Kind::Button, NEXT4, "Next >>", {330, 242, 60, 14}).parent(TAB_REQUIREMENTS);
  w.add(Kind::Button, PREVIOUS4, "<< Previous", {264, 242, 60, 14}).parent(TAB_REQUIREMENTS);
}

void declareStep5(Window& w, SearchForm& f) {
  w.add(Kind::Tab, TAB_SUBMIT, "5. Submit Instruction").parent(SHEET);
  w.add(Kind::Prompt, DESCRIPTION_PROMPT, "Instruction Description:", {12, 24, 90, 10}).parent(TAB_SUBMIT);
  w.add(Kind::Entry, DESCRIPTION, "", {104, 24, 280, 10})
      .parent(TAB_SUBMIT)
      .tip("Enter brief description of instruction")
      .flags(rt::ui::CF_REQUIRED)
      .use([&f] { return f.order.description; }, [&f](const std::string& v) { f.order.description = rt::cut(v, 180); });
  w.add(Kind::Prompt, OURREF_PROMPT, "Our Reference/Contact:", {12, 36, 90, 10}).parent(TAB_SUBMIT);
  // Our reference is bound to A_EFO.T1 in the thread's ALIAS_ECORPATION buffer, not to
  // f.order.ourRef like the other step 5 fields.
  rt::ui::bind(w.add(Kind::Entry, OURREF, "", {104, 36, 280, 10}).parent(TAB_SUBMIT).tip(
                   "Optional reference or contact details"),
               A_EFO.T1);
  w.add(Kind::Prompt, REPLY_PROMPT, "Reply Email Address:", {12, 48, 90, 10}).parent(TAB_SUBMIT);
  w.add(Kind::Entry, REPLY, "", {104, 48, 280, 10})
      .parent(TAB_SUBMIT)
      .flags(rt::ui::CF_REQUIRED)
      .use([&f] { return f.order.replyEmail; }, [&f](const std::string& v) { f.order.replyEmail = rt::cut(v, 200); });
  w.add(Kind::Prompt, SPECIAL_PROMPT, "Special Instructions:", {12, 60, 90, 10}).parent(TAB_SUBMIT);
  w.add(Kind::Text, SPECIAL, "", {104, 60, 280, 30})
      .parent(TAB_SUBMIT)
      .use([&f] { return f.order.specialInstructions; },
           [&f](const std::string& v) { f.order.specialInstructions = rt::cut(v, 1000); });
  w.add(Kind::String, SPECIAL_NOTE1, "If you have any special instructions please enter them here", {12, 92, 220, 9})
      .parent(TAB_SUBMIT);
  w.add(Kind::String, SPECIAL_NOTE2, "(may result in", {12, 100, 60, 9}).parent(TAB_SUBMIT);
  w.add(Kind::String, SPECIAL_NOTE3, "additional charges)", {12, 108, 80, 9}).parent(TAB_SUBMIT);
  w.add(Kind::Prompt, SUMMARY_PROMPT, "Search Instruction Summary", {12, 120, 120, 10}).parent(TAB_SUBMIT);
  // The summary is read-only and shows f.summary as set elsewhere on the form.
  w.add(Kind::Text, SUMMARY, "", {12, 132, 372, 60})
      .parent(TAB_SUBMIT)
      .tip("Summary of your instruction")
      .flags(rt::ui::CF_READONLY)
      .use(f.summary);
  w.add(Kind::String, COMPFLDS, "", {12, 194, 240, 9}).parent(TAB_SUBMIT).use(f.compflds);
  w.add(Kind::Button, ADD_FAVOURITE5, "Add option to \"Favourites\"", {270, 194, 110, 12}).parent(TAB_SUBMIT);
  w.add(Kind::String, DECLARATION1, "By clicking the \"Submit Instruction\" button, you hereby instruct", {12, 208, 260, 8})
      .parent(TAB_SUBMIT);
  w.add(Kind::String, DECLARATION2, "The Brackwater Agency Ltd. to perform the search specified", {12, 216, 260, 8})
      .parent(TAB_SUBMIT);
  w.add(Kind::String, DECLARATION3, "on your behalf, the results to be deliverd as a PDF attachment by email.",
        {12, 224, 260, 8})
      .parent(TAB_SUBMIT);
  w.add(Kind::String, DECLARATION4, "All instructions are subject to acceptance by The Brackwater Agency Ltd.",
        {12, 232, 260, 8})
      .parent(TAB_SUBMIT);
  w.add(Kind::Button, SAVE, "Save", {150, 242, 50, 14}).parent(TAB_SUBMIT);
  w.add(Kind::Button, SUBMIT, "<< Submit Instruction >>", {204, 242, 90, 14}).parent(TAB_SUBMIT);
  w.add(Kind::Button, PREVIOUS5, "<< Previous", {298, 242, 50, 14}).parent(TAB_SUBMIT);
  w.add(Kind::Button, EXIT, "Exit", {350, 242, 40, 14}).parent(TAB_SUBMIT);
}

}  // namespace

void declareWindow(Window& w, SearchForm& f) {
  // The window is 400 by 262 units. The sheet fills it apart from a 4-unit margin.
  w.at({0, 0, 400, 262}).flags(rt::ui::WF_SYSTEM_MENU | rt::ui::WF_MDI_CHILD | rt::ui::WF_RESIZABLE);
  w.add(Kind::Sheet, SHEET, "", {4, 4, 392, 256});
  // The steps are declared in order, so their tabs are added to SHEET from 1 to 5.
  declareStep1(w, f);
  declareSteps2And3(w, f);
  declareStep4(w, f);
  declareStep5(w, f);
}

}  // namespace tq::ecorp::search
