/*
 * Runs the modal "Report Criteria" window. A fixed table of six rows links each row's caption to
 * its tick-box global and its range globals. declareWindow lays out one row per entry and binds
 * its controls to those globals, and enableRows greys out the rows that are not ticked. The event
 * loop in SELECTIONSCREEN re-enables rows when a box changes, opens the calendar for date buttons
 * and records whether "OK" closed the window.
 */
#include "reports/office/selection_screen.h"

#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/services/procedures.h"
#include "functions/dialogs/CALPOP.h"
#include "reports/office/office_controls.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using office::bindDate;
using office::bindSwitch;
using office::bindText;

// A row has either text bounds or date bounds. A null frText is what picks the date layout in
// declareWindow and the calendar buttons in enableRows.
struct CriteriaRow {
  const char* caption;
  uint8_t* on;
  rt::Text<20>* frText = nullptr;
  rt::Text<20>* toText = nullptr;
  int32_t* frDate = nullptr;
  int32_t* toDate = nullptr;
};

// The rows of the window, top to bottom.
std::vector<CriteriaRow> criteriaRows() {
  // Position in this list is the row index i. The control ids CHECK + i and onward are built from
  // it, and the event loop's "< CHECK + 6" style bounds assume exactly six rows.
  return {{"Client References", &SELECT_CLIENTREF, &FR_CLREF, &TO_CLREF},
          {"Company Names", &SELECT_CONAME, &FR_NAME, &TO_NAME},
          {"Accounts Filing Dates", &SELECT_ACFILEDATE, nullptr, nullptr, &FR_ACCFILEDATE, &TO_ACCFILEDATE},
          {"Last Annual Return Dates", &SELECT_LASTARDATE, nullptr, nullptr, &FR_ARDATE, &TO_ARDATE},
          {"Last Accounts Dates", &SELECT_LASTACDATE, nullptr, nullptr, &FR_LASTACCDATE, &TO_LASTACCDATE},
          {"Companies with\nShare Transactions", &SELECT_MOVEMENT_DATE, nullptr, nullptr, &FR_TRANSDATE, &TO_TRANSDATE}};
}

void declareWindow(rt::ui::Window& w, const std::vector<CriteriaRow>& rs, std::string& presenter, std::string& manager) {
  using namespace selection_screen;
  using namespace rt::ui;
  w.at({0, 0, 330, 236}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED).font("MS Sans Serif", 8).icon("F_srch.ico");
  w.add(Kind::Prompt, INTRO1,
        "Tick one or more of the categories that you wish to search for.  Then enter the \"from\" and \"to\"",
        {6, 4, 318, 10});
  w.add(Kind::Prompt, INTRO2, "values that you wish to use as search criteria:", {6, 14, 318, 10});
  w.add(Kind::Prompt, SEARCH_FOR, "Search for:", {6, 30, 80, 10});
  w.add(Kind::Prompt, SEARCH_CRITERIA, "Search Criteria:", {110, 30, 100, 10});
  // Rows are 24 units apart from y = 44. The last row, i = 5, starts at 164 and its group ends at
  // 186, above the presenter line at 192.
  for (int i = 0; i < static_cast<int>(rs.size()); ++i) {
    const CriteriaRow& r = rs[i];
    int y = 44 + 24 * i;
    bindSwitch(w.add(Kind::Check, CHECK + i, r.caption, {6, y + 4, 100, 18}), *r.on);
    w.add(Kind::Group, GROUP + i, "", {108, y, 216, 22});
    w.add(Kind::Prompt, FROM_PROMPT + i, "From:", {112, y + 7, 22, 10}).parent(GROUP + i);
    w.add(Kind::Prompt, TO_PROMPT + i, "To:", {216, y + 7, 16, 10}).parent(GROUP + i);
    // Text rows get 76-wide entries and no calendar buttons. Date rows get 56-wide entries, each
    // followed by a calendar button.
    if (r.frText) {
      bindText(w.add(Kind::Entry, FROM + i, "", {136, y + 6, 76, 11}).parent(GROUP + i), *r.frText);
      bindText(w.add(Kind::Entry, TO + i, "", {234, y + 6, 76, 11}).parent(GROUP + i), *r.toText);
    } else {
      bindDate(w.add(Kind::Entry, FROM + i, "", {136, y + 6, 56, 11}).parent(GROUP + i), *r.frDate);
      w.add(Kind::Button, FROM_CAL + i, "", {194, y + 5, 14, 13}).parent(GROUP + i).icons({"~cal.ico"});
      bindDate(w.add(Kind::Entry, TO + i, "", {234, y + 6, 56, 11}).parent(GROUP + i), *r.toDate);
      w.add(Kind::Button, TO_CAL + i, "", {292, y + 5, 14, 13}).parent(GROUP + i).icons({"~cal.ico"});
    }
  }
  w.add(Kind::String, PRESENTER_TEXT, "", {6, 192, 220, 10}).use(presenter);
  w.add(Kind::String, MANAGER_TEXT, "", {6, 202, 220, 10}).use(manager);
  w.add(Kind::Button, OK_BUTTON, "OK", {206, 216, 56, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, CANCEL_BUTTON, "Cancel", {266, 216, 56, 14}).flags(CF_CANCEL);
}

// A row's range is usable only while its box is ticked.
void enableRows(rt::ui::Window& w, const std::vector<CriteriaRow>& rs) {
  using namespace selection_screen;
  for (int i = 0; i < static_cast<int>(rs.size()); ++i) {
    bool on = *rs[i].on != 0;
    for (int id : {GROUP + i, FROM_PROMPT + i, FROM + i, TO_PROMPT + i, TO + i}) w.enable(id, on);
    // Only date rows were given calendar buttons, so only they have FROM_CAL and TO_CAL ids to
    // enable.
    if (!rs[i].frText) {
      w.enable(FROM_CAL + i, on);
      w.enable(TO_CAL + i, on);
    }
  }
}

}  // namespace

void SELECTIONSCREEN() {
  using namespace selection_screen;
  // The rows point straight at the criteria globals, so every edit in the window changes them at
  // once.
  std::vector<CriteriaRow> rs = criteriaRows();
  std::string presenter = PRESENTER_MSG.clip(), manager = MANAGER_MSG.clip();
  rt::ui::Window w("Report Criteria", "SelectionScreen");
  declareWindow(w, rs, presenter, manager);
  enableRows(w, rs);
  w.open();
  bool confirmed = false;
  // "OK" and "Cancel" only post a close request; the loop keeps running until accept reports
  // EVENT_NONE.
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == OK_BUTTON) {
      confirmed = true;
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control == CANCEL_BUTTON) {
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control >= CHECK && e.control < CHECK + 6) {
      // Any tick box change reapplies the enabling of all six rows.
      enableRows(w, rs);
    } else if ((e.control >= FROM_CAL && e.control < FROM_CAL + 6) || (e.control >= TO_CAL && e.control < TO_CAL + 6)) {
      // Ids below TO_CAL are "From" buttons. For example, 73 gives from with i = 3 and edits
      // FR_ARDATE, while 82 gives to with i = 2 and edits TO_ACCFILEDATE.
      bool from = e.control < TO_CAL;
      int i = e.control - (from ? FROM_CAL : TO_CAL);
      // The calendar changes the bound global outside the window, so the window is redisplayed to
      // show the new date and the focus goes back to the matching entry.
      CALPOP(from ? *rs[i].frDate : *rs[i].toDate);
      w.display();
      w.select(from ? FROM + i : TO + i);
    }
  }
  // Whatever closed the window other than "OK" counts as Cancel.
  CANCELFLAG = confirmed ? "N" : "Y";
}

// Registered under the name "SELECTIONSCREEN"; the thread parameters are ignored.
static ProcedureRegistration registerSelectionScreen("SELECTIONSCREEN",
                                                     [](const rt::ThreadParameters&) { SELECTIONSCREEN(); });

}  // namespace tq
