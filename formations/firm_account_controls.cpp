/*
 * Lays out the firm account window for firm::declareWindow. The top strip holds two notes, the
 * agent's telephone number, OK, Cancel and a check box, and below it sits a sheet of six tabs.
 * Each helper adds the prompts and entries of one group, parents them to its tab, and binds each
 * entry to a field of the BWA buffer, so the window edits that record in place. Only the firm name
 * and account entries carry CF_REQUIRED.
 */
#include "formations/firm_account_controls.h"

#include "dictionary/tables/formation/bwa.h"
#include "formations/agent_settings.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::ecorp::firm {

namespace {

using rt::ui::bind;
using rt::ui::Kind;
using rt::ui::Window;

void declareTop(Window& w) {
  w.add(Kind::String, NOTE1, "If you do not have an account with The Brackwater Agency Limited ", {8, 4, 260, 10});
  w.add(Kind::String, NOTE2, "or you are unsure of your Account Number - call Brackwater on:", {8, 14, 220, 10});
  // The number is fetched once, when the window is declared, not on each display.
  w.add(Kind::String, TELEPHONE, agentTelephone(), {230, 14, 80, 10});
  w.add(Kind::Button, OK, "OK", {270, 150, 45, 14}).flags(rt::ui::CF_DEFAULT);
  w.add(Kind::Button, CANCEL, "Cancel", {320, 150, 45, 14}).flags(rt::ui::CF_CANCEL);
  // Bound to the buffer, so ticking it changes BWA.DONTEMAIL directly. The ditto key can restore
  // it through the DONTEMAIL control.
  bind(w.add(Kind::Check, DONTEMAIL, "Do NOT Email instruction - copy to floppy instead", {8, 28, 220, 10}),
       BWA.DONTEMAIL);
}

void declareRequired(Window& w) {
  // Every tab names SHEET as its parent, so declareWindow must add the sheet before calling any
  // tab helper.
  w.add(Kind::Tab, TAB_REQUIRED, "Required Details").parent(SHEET);
  w.add(Kind::String, REQUIRED_NOTE, "You cannot proceed until details have been entered:", {14, 60, 220, 10})
      .parent(TAB_REQUIRED);
  w.add(Kind::Prompt, NAME_PROMPT, "Firm's Name:", {14, 76, 70, 10}).parent(TAB_REQUIRED);
  // CF_REQUIRED on these two entries is the only required marking in the window. The note above it
  // tells the user they cannot proceed without them.
  bind(w.add(Kind::Entry, NAME, "", {90, 76, 200, 10}).parent(TAB_REQUIRED).flags(rt::ui::CF_REQUIRED), BWA.NAME);
  w.add(Kind::Prompt, ACCOUNT_PROMPT, "Brackwater A/c No.", {14, 90, 70, 10}).parent(TAB_REQUIRED);
  bind(w.add(Kind::Entry, ACCOUNT, "", {90, 90, 80, 10}).parent(TAB_REQUIRED).flags(rt::ui::CF_REQUIRED),
       BWA.BWAACCOUNT);
}

void declareAddress(Window& w) {
  w.add(Kind::Tab, TAB_ADDRESS, "Address (optional)").parent(SHEET);
  w.add(Kind::Prompt, ADD_PROMPT, "Address:", {14, 60, 70, 10}).parent(TAB_ADDRESS);
  // ADD1 and ADD2 are the two street lines. ADD3, ADD4 and ADD5 hold town, county or region, and
  // postcode.
  bind(w.add(Kind::Entry, ADD1, "", {90, 60, 200, 10}).parent(TAB_ADDRESS), BWA.ADD1);
  bind(w.add(Kind::Entry, ADD2, "", {90, 72, 200, 10}).parent(TAB_ADDRESS), BWA.ADD2);
  w.add(Kind::Prompt, TOWN_PROMPT, "Town:", {14, 84, 70, 10}).parent(TAB_ADDRESS);
  bind(w.add(Kind::Entry, ADD3, "", {90, 84, 200, 10}).parent(TAB_ADDRESS), BWA.ADD3);
  w.add(Kind::Prompt, COUNTY_PROMPT, "County / Region:", {14, 96, 70, 10}).parent(TAB_ADDRESS);
  bind(w.add(Kind::Entry, ADD4, "", {90, 96, 200, 10}).parent(TAB_ADDRESS), BWA.ADD4);
  w.add(Kind::Prompt, POSTCODE_PROMPT, "Postcode:", {14, 108, 70, 10}).parent(TAB_ADDRESS);
  bind(w.add(Kind::Entry, ADD5, "", {90, 108, 80, 10}).parent(TAB_ADDRESS), BWA.ADD5);
}

void declareLastId(Window& w) {
  w.add(Kind::Tab, TAB_LASTID, "Last Instruction ID #").parent(SHEET);
  // The three warning lines are separate strings stacked 10 units apart, one sentence split across
  // them.
  w.add(Kind::String, LASTID_WARNING1, "DO NOT CHANGE THIS NUMBER TO A PREVIOUSLY USED NUMBER", {14, 60, 300, 10})
      .parent(TAB_LASTID);
  w.add(Kind::String, LASTID_WARNING2, "AS THIS WILL RESULT IN FUTURE INSTRUCTIONS FROM YOU BEARING", {14, 70, 300, 10})
      .parent(TAB_LASTID);
  w.add(Kind::String, LASTID_WARNING3, "THE SAME REFERENCE AS PREVIOUS INSTRUCTIONS.", {14, 80, 300, 10})
      .parent(TAB_LASTID);
  w.add(Kind::Prompt, LASTID_PROMPT, "Sequential Number of last instruction:", {14, 96, 140, 10}).parent(TAB_LASTID);
  // Bound through a display picture rather than plainly, so the entry shows and parses the number
  // in that format.
  rt::ui::bindPicture(w.add(Kind::Entry, LASTID, "", {160, 96, 40, 10}).parent(TAB_LASTID), BWA.LASTINSTRUCTIONID,
                      "@n6b");
}

void declareParameters(Window& w) {
  w.add(Kind::Tab, TAB_PARAMETERS, "Brackwater Parameters").parent(SHEET);
  w.add(Kind::String, PARAMETERS_HINT, "Enter the parameters as instructed by Brackwater, otherwise please leave blank",
        {14, 60, 300, 10})
      .parent(TAB_PARAMETERS);
  w.add(Kind::Prompt, PARAMETERS_PROMPT, "Subscribers:", {14, 76, 70, 10}).parent(TAB_PARAMETERS);
  // Its prompt reads "Subscribers:" but the entry is bound to BWA.PARAMETERS.
  bind(w.add(Kind::Entry, PARAMETERS, "", {90, 76, 80, 10}).parent(TAB_PARAMETERS), BWA.PARAMETERS);
  w.add(Kind::Prompt, MATRIX_PROMPT, "Matrix:", {14, 90, 70, 10}).parent(TAB_PARAMETERS);
  bind(w.add(Kind::Entry, MATRIX, "", {90, 90, 40, 10}).parent(TAB_PARAMETERS), BWA.PRICE_MATRIX);
  w.add(Kind::Prompt, CURRENCY_PROMPT, "Quarlow Currency:", {14, 104, 70, 10}).parent(TAB_PARAMETERS);
  bind(w.add(Kind::Entry, CURRENCY, "", {90, 104, 40, 10}).parent(TAB_PARAMETERS), BWA.QUARLOW_CURRENCYID);
}

void declareUrlAndDefaults(Window& w) {
  w.add(Kind::Tab, TAB_URL, "Co House Search URL").parent(SHEET);
  w.add(Kind::Prompt, URL_PROMPT, "Enter URL to search Companies House:", {14, 60, 200, 10}).parent(TAB_URL);
  bind(w.add(Kind::Entry, URL, "", {14, 72, 300, 10}).parent(TAB_URL), BWA.COHOUSEURL);
  w.add(Kind::Tab, TAB_DEFAULTS, "Defaults").parent(SHEET);
  w.add(Kind::Prompt, ARTICLES_PROMPT, "Default Articles:", {14, 60, 70, 10}).parent(TAB_DEFAULTS);
  // Created empty here. fillLists in the window code sets its choices when the window opens and
  // clears the bound default if there are none.
  bind(w.add(Kind::DropList, ARTICLES_LIST, "", {90, 60, 200, 10}).parent(TAB_DEFAULTS), BWA.DEFAULT_ARTICLES);
  // Handled by the window's accepted-event code, which blanks BWA.DEFAULT_ARTICLES. CLEAR_OBJECTS
  // does the same for objects.
  w.add(Kind::Button, CLEAR_ARTICLES, "Clear default Articles", {295, 60, 70, 12}).parent(TAB_DEFAULTS);
  w.add(Kind::Prompt, OBJECTS_PROMPT, "Default Objects:", {14, 80, 70, 10}).parent(TAB_DEFAULTS);
  bind(w.add(Kind::DropList, OBJECTS_LIST, "", {90, 80, 200, 10}).parent(TAB_DEFAULTS), BWA.DEFAULT_OBJECTS);
  w.add(Kind::Button, CLEAR_OBJECTS, "Clear default Objects", {295, 80, 70, 12}).parent(TAB_DEFAULTS);
  // Placed on the Defaults tab, below the two drop lists.
  bind(w.add(Kind::Check, HIDEPRICES, "Hide Price details from Requirements screen", {14, 100, 200, 10})
           .parent(TAB_DEFAULTS),
       BWA.HIDEPRICES);
}

}  // namespace

void declareWindow(Window& w) {
  // An MDI child of the application frame, sized so the buttons at y 150 sit below the sheet.
  w.at({0, 0, 372, 170}).flags(rt::ui::WF_SYSTEM_MENU | rt::ui::WF_MDI_CHILD);
  declareTop(w);
  // The sheet spans y 42 to 146. Every tab's controls start at y 60 so they fall inside it, below
  // the tab strip.
  w.add(Kind::Sheet, SHEET, "", {6, 42, 360, 104});
  declareRequired(w);
  declareAddress(w);
  declareLastId(w);
  declareParameters(w);
  declareUrlAndDefaults(w);
}

}  // namespace tq::ecorp::firm
