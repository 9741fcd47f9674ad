// The company-search order form: opening, the five steps, the work after
// every event, submission and deletion.
#include "formations/update_search_window.h"

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company_search/es_favourites.h"
#include "dictionary/tables/company_search/srch_category.h"
#include "dictionary/tables/company_search/srch_currency.h"
#include "dictionary/tables/company_search/srch_options.h"
#include "dictionary/tables/company_search/srch_required.h"
#include "dictionary/tables/company_search/srch_type.h"
#include "dictionary/tables/company_search/quarlow_company_csv.h"
#include "dictionary/tables/company_search/quarlow_instruction_csv.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "formations/ecorp_globals.h"
#include "formations/favourite_windows.h"
#include "formations/focus_highlight.h"
#include "formations/update_search_controls.h"
#include "formations/update_search_rules.h"
#include "formations/update_search_state.h"
#include "functions/net/desktop_services.h"
#include "main/common/standard_warning.h"
#include "main/integrity/ecorp_relations.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::ecorp {

namespace {

using rt::ui::Window;
using search::SearchForm;

// Holds the tab ids in step order. goToStep and newSelection index it with step minus one, so
// steps run from 1 to 5.
constexpr int kTabs[] = {search::TAB_TYPE, search::TAB_CATEGORY, search::TAB_OPTION, search::TAB_REQUIREMENTS,
                         search::TAB_SUBMIT};

// The delete request: confirmation, then the order's row alone.
void deleteOrder() {
  using namespace search;
  // GLOBALRESPONSE is set to 2 first, so a cancel or a refused retry reports no deletion. Only a
  // successful RIDelete_Alias_Ecorpation sets it to 1.
  GLOBALRESPONSE = 2;
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return;
  // Tries the delete again for as long as the user answers Yes to the retry warning.
  for (;;) {
    if (RIDelete_Alias_Ecorpation() == 0) {
      GLOBALRESPONSE = 1;
      return;
    }
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return;
  }
}

// The package files emptied (made when missing).
void emptyPackageFiles() {
  // Each file is closed before create, so the package files start empty on every opening of the
  // form.
  QUARLOW_COMPANY_CSV.close();
  QUARLOW_INSTRUCTION_CSV.close();
  QUARLOW_COMPANY_CSV.create();
  QUARLOW_INSTRUCTION_CSV.create();
}

// Viewing an earlier order (request 2) always forces step 5. Returning to step 3 or earlier drops
// the slot answers, because those slots belong to the option that can change from there.
void goToStep(SearchForm& f, int step) {
  using namespace search;
  if (f.request == 2) step = 5;
  f.step = step;
  if (step <= 3) clearAnswers(f.order.slots);
  // The tab is changed only when it differs, since newSelection also reacts to a SHEET change by
  // calling goToStep.
  if (f.w->selectedTab(SHEET) != kTabs[step - 1]) f.w->selectTab(SHEET, kTabs[step - 1]);
}

// For each slot, control 2 shows as a tick when the slot's input type is INPUT_TICK, and control 3
// shows as an entry otherwise. Unused slots show neither control. Required slots get the "Required
// Entry" label and the QUELLONREQFIELDCOLOUR background; others get white.
void presentSlots(SearchForm& f) {
  using namespace search;
  for (int n = 0; n < kSlots; ++n) {
    const RequirementSlot& s = f.order.slots[size_t(n)];
    const bool tick = s.inUse() && s.typeInput == INPUT_TICK, entry = s.inUse() && !tick;
    f.w->hide(slotControl(n, 2), !tick);
    f.w->hide(slotControl(n, 3), !entry);
    f.w->setText(slotControl(n, 2), s.mustComplete == 1 ? "* Required Entry *" : "");
    f.w->setColours(slotControl(n, 3), rt::ui::COLOUR_NONE,
                    s.mustComplete == 1 ? rt::ui::Colour(QUELLONREQFIELDCOLOUR) : rt::ui::Colour(0xFFFFFF));
  }
}

// Passes the description and option id to AddFavourite only through the FAVOURITE_ globals.
// AddFavourite then runs on a new thread, and the favourites list here is not reread.
void offerFavourite(SearchForm& f) {
  using namespace search;
  FAVOURITE_DESCRIPTION = proposedFavourite(f.categoryTitle, f.optionTitle);
  FAVOURITE_OPTIONID = f.order.optionId;
  rt::start([](const rt::ThreadParameters&) { AddFavourite(); }, {}, {}, {}, 25000);
}

// The request follows the accepted() mapping: 1 inserts, 2 edits, 3 deletes. Edit and delete first
// load the highlighted favourite's record by its stored record number. GLOBALREQUEST is swapped
// only around UpdateFavourite, because this form's own request is also held there.
void favouriteForm(SearchForm& f, int request) {
  using namespace search;
  if (request != 1) {
    if (f.favourite < 0 || f.favourite >= int(f.favourites.size())) return;
    ES_FAVOURITES.getRecordNumber(f.favourites[size_t(f.favourite)].position);
  } else {
    ES_FAVOURITES.clear();
  }
  const int keep = GLOBALREQUEST;
  GLOBALREQUEST = request;
  UpdateFavourite();
  GLOBALREQUEST = keep;
  readFavourites(f);
}

// The current rows are taken first, so the check and the submission use the current highlights. An
// incomplete order returns without a message. The window closes only when submitOrder succeeds,
// and the start folder is restored either way.
void submit(SearchForm& f) {
  using namespace search;
  takeCurrentRows(f);
  f.order.ourRef = A_EFO.T1.clip();
  if (!orderComplete(f.order.slots, f.order.replyEmail, f.order.description)) return;
  if (submitOrder(f.order, rt::today())) f.w->post(rt::EVENT_CLOSEWINDOW);
  rt::setCurrentFolder(f.startFolder);
}

void accepted(SearchForm& f, int control) {
  using namespace search;
  switch (control) {
    // In favourite mode, Next on step 1 acts as Select and goes straight to step 4.
    case NEXT1: if (f.useFavourites == 2) return accepted(f, FAV_SELECT); return goToStep(f, 2);
    case FAV_SELECT: if (!f.favourites.empty()) goToStep(f, 4); return;
    case FAV_INSERT: return favouriteForm(f, 1);
    case FAV_EDIT: return favouriteForm(f, 2);
    case FAV_DELETE: return favouriteForm(f, 3);
    case NEXT2: return goToStep(f, 3);
    case NEXT3: return goToStep(f, 4);
    case NEXT4: return goToStep(f, 5);
    case PREVIOUS2: return goToStep(f, 1);
    case PREVIOUS3: return goToStep(f, 2);
    // Back from step 4 returns to step 1 in favourite mode, because that mode skips steps 2 and 3.
    case PREVIOUS4: return goToStep(f, f.useFavourites == 2 ? 1 : 3);
    case PREVIOUS5: return goToStep(f, 4);
    case TYPES: return goToStep(f, 2);
    case CATEGORIES: return goToStep(f, 3);
    case OPTIONS: return goToStep(f, 4);
    case FAVOURITES: return favouriteForm(f, 2);
    case VIEW_EXAMPLE:
      if (f.option >= 0) desktop::shellOpen(exampleAddress(f.options[size_t(f.option)].viewExample));
      return;
    case ADD_FAVOURITE3:
    case ADD_FAVOURITE4:
    case ADD_FAVOURITE5: return offerFavourite(f);
    case SUBMIT: return submit(f);
    case SAVE:
      rt::message("The information for this search will be saved but instructions will NOT be submitted to The "
                  "Brackwater Agency Ltd.",
                  "WARNING", rt::Icon::Exclamation, rt::BUTTON_OK);
      f.w->post(rt::EVENT_CLOSEWINDOW);
      return;
    case EXIT: f.w->post(rt::EVENT_CLOSEWINDOW); return;
    default: return;
  }
}

void newSelection(SearchForm& f, const rt::Event& e) {
  using namespace search;
  // The event's row number is 1-based. Subtracting one gives the list index, so row 0 becomes -1
  // for no highlight.
  const int row = int(e.param) - 1;
  switch (e.control) {
    case TYPES: f.type = row; break;
    case CATEGORIES: f.category = row; break;
    case OPTIONS: f.option = row; break;
    case FAVOURITES: f.favourite = row; break;
    // Changing the inner tab switches the form between catalogue mode (1) and favourite mode (2).
    case INNER_SHEET: f.useFavourites = f.w->selectedTab(INNER_SHEET) == TAB_FAVOURITES ? 2 : 1; break;
    case SHEET:
      for (int i = 0; i < 5; ++i)
        if (f.w->selectedTab(SHEET) == kTabs[i]) goToStep(f, i + 1);
      break;
    default: break;
  }
}

// A character typed in a list moves its highlight (types, categories and
// options by display order, favourites by category).
bool locate(SearchForm& f, const rt::Event& e) {
  using namespace search;
  // Events with no text, or with Ctrl or Alt held, fall through to listKey's other keys. Only the
  // first typed character is used to move the highlight.
  if (e.text.empty() || (e.param & (rt::ui::KEY_CTRL | rt::ui::KEY_ALT))) return false;
  std::vector<std::string> locators;
  int* current = nullptr;
  auto from = [&](const std::vector<CatalogueRow>& rows, int& index) {
    for (const CatalogueRow& r : rows) locators.push_back(r.locator);
    current = &index;
  };
  switch (e.control) {
    case TYPES: from(f.types, f.type); break;
    case CATEGORIES: from(f.categories, f.category); break;
    case OPTIONS: from(f.options, f.option); break;
    case FAVOURITES:
      for (const FavouriteRow& r : f.favourites) locators.push_back(r.category);
      current = &f.favourite;
      break;
    default: return false;
  }
  *current = stepLocate(locators, *current, e.text.substr(0, 1));
  // selectRow takes a 1-based row, hence the +1 on the 0-based index.
  f.w->selectRow(e.control, *current + 1);
  return true;
}

void listKey(SearchForm& f, const rt::Event& e) {
  using namespace search;
  // Character keys are consumed by locate first. Only the favourites list then maps Insert, Delete
  // and Ctrl+Enter to insert, delete and edit.
  if (locate(f, e)) return;
  if (e.control != FAVOURITES) return;
  switch (int(e.param)) {
    case rt::ui::KEY_INSERT: return favouriteForm(f, 1);
    case rt::ui::KEY_DELETE: return favouriteForm(f, 3);
    case rt::ui::KEY_ENTER | rt::ui::KEY_CTRL: return favouriteForm(f, 2);
    default: return;
  }
}

// What the form does after every event.
void afterEvent(SearchForm& f) {
  using namespace search;
  Window& w = *f.w;
  const bool fromFavourite = f.useFavourites == 2;
  // refresh runs first, so the order and its slots match the highlights before completeness and
  // the summary are worked out.
  refresh(f);
  for (int id : {ADD_FAVOURITE4, ADD_FAVOURITE5}) w.hide(id, fromFavourite);
  const bool complete = orderComplete(f.order.slots, f.order.replyEmail, f.order.description);
  w.enable(SUBMIT, complete);
  f.compflds = complete ? "" : kIncomplete;
  presentSlots(f);
  f.symbol = ES_CURRENCY.symbol.clip();
  f.summary = orderSummary(f.order, FIRMVALUES.name.clip(), FIRMVALUES.account.clip(), ES_CURRENCY);
  // Viewing an earlier order disables every editing control. It then replaces the built summary
  // and instructions with the ones stored on the order, and clears the incomplete notice.
  if (f.request == 2) {
    for (int id : {TAB_TYPE, TAB_CATEGORY, TAB_OPTION, TAB_REQUIREMENTS, DESCRIPTION, OURREF, REPLY, SPECIAL, SUBMIT,
                   PREVIOUS5})
      w.disable(id);
    w.setText(TAB_SUBMIT, "View Instruction");
    f.summary = A_EFO.SEARCHDESCRIPTION.str();
    f.order.specialInstructions = A_EFO.INSTRUCTIONS.str();
    f.compflds = "";
    if (w.selectedTab(SHEET) != TAB_SUBMIT) w.selectTab(SHEET, TAB_SUBMIT);
  } else {
    w.enable(TAB_CATEGORY, !fromFavourite);
    w.enable(TAB_OPTION, !fromFavourite);
  }
  for (int id : {TYPE_TITLE4, CATEGORY_TITLE4, OPTION_TITLE4}) w.hide(id, fromFavourite);
  for (int id : {FAV_TYPE4, FAV_CATEGORY4, FAV_OPTION4}) w.hide(id, !fromFavourite);
  w.enable(FAV_SELECT, !f.favourites.empty());
  for (int id : {FAV_EDIT, FAV_DELETE}) w.enable(id, !f.favourites.empty());
  w.display();
}

void openForm(SearchForm& f, Window& w) {
  using namespace search;
  f.w = &w;
  // The package files are emptied and the currency chosen before any list is read. The reply
  // address comes from the ini file before the window is declared.
  emptyPackageFiles();
  chooseCurrency();
  f.order.replyEmail = rt::getIni("Email", "Reply to", "", kEcorpIni);
  f.startFolder = rt::currentFolder();
  declareWindow(w, f);
  w.open();
  // The lists are read only after the window is open, then the first step is chosen, and
  // afterEvent sets up the controls' states.
  readTypes(f);
  readFavourites(f);
  goToStep(f, f.request == 2 ? 5 : 1);
  afterEvent(f);
}

}  // namespace

void UpdateSearch() {
  using namespace search;
  // The orders table use is held for the whole call, including a delete. A delete returns before
  // any catalogue table is opened.
  rt::TableUse orders(ALIAS_ECORPATION);
  if (GLOBALREQUEST == 3) return deleteOrder();
  GLOBALRESPONSE = 2;
  rt::TableUse bwa(BWA), types(SRCH_TYPE), categories(SRCH_CATEGORY), options(SRCH_OPTIONS), required(SRCH_REQUIRED),
      currencies(SRCH_CURRENCY), favourites(ES_FAVOURITES);
  SearchForm f;
  f.request = GLOBALREQUEST == 2 ? 2 : 1;
  Window w(f.request == 2 ? "View Details of Previous Instruction" : "New Search by Brackwater", "UpdateSearch");
  openForm(f, w);
  FocusHighlightClass highlight;
  highlight.initStandard(w);
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE ends the loop once the window is gone.
    if (e.code == rt::EVENT_NONE) break;
    switch (e.code) {
      case rt::EVENT_ACCEPTED: accepted(f, e.control); break;
      case rt::EVENT_NEWSELECTION: newSelection(f, e); break;
      case rt::EVENT_ALERTKEY: listKey(f, e); break;
      default: break;
    }
    // afterEvent is skipped for the close event, but the focus highlighter still receives every
    // event.
    if (e.code != rt::EVENT_CLOSEWINDOW) afterEvent(f);
    highlight.TAKEEVENT(e);
  }
  rt::setCurrentFolder(f.startFolder);
}

}  // namespace tq::ecorp
