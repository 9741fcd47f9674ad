/*
 * Shows a window for printing change-of-address forms for many companies at once. The presenter
 * list is read in name order, and choosing a row stores that presenter's id in GLO::PRESENTERID.
 * Two check boxes are bound to GLO::INCLUDEALL and GLO::PRINTBLANKADDRESS. Each of the four form
 * buttons asks about filing action reminders and then starts the matching form procedure.
 * PRESENTERS stays open and PRESENTER_FLAG is set to 1 for the whole life of the window.
 */
#include "main/address_change/Multi287.h"

#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/person/presenters.h"
#include "runtime/ui/binding.h"
#include "runtime/core/message.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

// Control ids start at 1 and follow this order.
enum {
  CLOSE = 1,
  LLP_GROUP,
  LLP_SAIL,
  LLP_AD01,
  COMPANY_GROUP,
  CO_SAIL,
  CO_AD01,
  TEXT1,
  TEXT2,
  TEXT3,
  LIST_PROMPT,
  PRESENTER_LIST,
  INCLUDE_ALL,
  NOTE,
  BLANK_ADDRESS,
};

// Maps the four form buttons to their procedures. Every other control gives nullptr, so only those
// four start a form.
const ProcedureName* formOf(int control) {
  switch (control) {
    case LLP_SAIL:
      return &proc::FORM_LLAD02;
    case LLP_AD01:
      return &proc::FORM_LLAD01;
    case CO_SAIL:
      return &proc::FORM_AD02;
    case CO_AD01:
      return &proc::FORM_AD01;
    default:
      return nullptr;
  }
}

// Each row holds the presenter's name and keeps the presenter id as its key. If the name key
// cannot be set, the list is empty.
void loadPresenters(rt::ui::ListRows& rows) {
  rows.clear();
  PRESENTERS.clear();
  if (PRESENTERS.set(PRE.NAMEKEY) != 0) return;
  while (PRESENTERS.next() == 0) {
    rt::ui::Row r;
    r.cells.push_back({PRE.NAME.clip()});
    r.key = PRE.ID;
    rows.add(std::move(r));
  }
}

void startForm(ProcedureName form) {
  unsigned b = rt::message("Do you wish to remove any Filing Action Reminders|for the forms being produced?",
                           "Filing Action Reminders", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO);
  // Yes passes "1" as the first parameter and No passes an empty one; the other arguments are the
  // same either way.
  startProcedure(form, b == rt::BUTTON_YES ? "1" : "", "Y", "", 50000);
}

}  // namespace

void Multi287() {
  using namespace rt::ui;
  rt::TableUse usePresenters(PRESENTERS);
  PRESENTER_FLAG = 1;
  ListRows presenters;
  loadPresenters(presenters);

  Window w("Multi-company address change forms", "Multi287");
  w.at({0, 0, 320, 250}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  const std::string tipSail = "Print multiple Change of SAIL Address|forms for selected Presenter.";
  const std::string tipOffice = "Print multiple Change of Registered Office|forms for selected Presenter.";
  w.add(Kind::Button, CLOSE, "Close", {260, 228, 52, 14}).flags(CF_CANCEL);
  w.add(Kind::Group, LLP_GROUP, "LLP Forms", {8, 6, 148, 40});
  w.add(Kind::Button, LLP_SAIL, "SAIL Address", {14, 20, 64, 16}).parent(LLP_GROUP).tip(tipSail);
  w.add(Kind::Button, LLP_AD01, "Print Form LL AD01", {84, 20, 66, 16}).parent(LLP_GROUP).tip(tipOffice);
  w.add(Kind::Group, COMPANY_GROUP, "Company Forms", {164, 6, 148, 40});
  w.add(Kind::Button, CO_SAIL, "SAIL Address", {170, 20, 64, 16}).parent(COMPANY_GROUP).tip(tipSail);
  w.add(Kind::Button, CO_AD01, "Print Form AD01", {240, 20, 66, 16}).parent(COMPANY_GROUP).tip(tipOffice);
  w.add(Kind::String, TEXT1, "Print Forms for all companies where a company:", {8, 52, 300, 10});
  w.add(Kind::String, TEXT2, "- has been allocated the \"presenter\" selected below", {8, 62, 300, 10});
  w.add(Kind::String, TEXT3,
        "- registered office is set to \"at presenters address\" (unless tick \"include all\" below)",
        {8, 72, 300, 10});
  w.add(Kind::Prompt, LIST_PROMPT, "Select Presenter:", {8, 86, 100, 10});
  w.add(Kind::List, PRESENTER_LIST, "", {8, 96, 304, 80}).column({"Name", 200}).rows(presenters);
  rt::ui::bind(w.add(Kind::Check, INCLUDE_ALL,
                    "Include all companies for this presenter regardless of registered office flag", {8, 180, 304, 10}),
              GLO::INCLUDEALL);
  w.add(Kind::Text, NOTE,
        "NB. Forms will all be printed with the new registered office address as that of the presenter selected "
        "unless \"Blank Address\" ticked below",
        {8, 192, 304, 20})
      .flags(CF_READONLY);
  rt::ui::bind(w.add(Kind::Check, BLANK_ADDRESS, "Print forms with Blank Address", {8, 214, 200, 10}),
              GLO::PRINTBLANKADDRESS);
  // After opening, the row whose key equals GLO::PRESENTERID is selected, using 1-based row
  // numbers.
  w.open();
  // The presenter already chosen stays highlighted; otherwise none is.
  for (size_t i = 0; i < presenters.size(); ++i)
    if (presenters[i].key == GLO::PRESENTERID) w.selectRow(PRESENTER_LIST, int(i) + 1);

  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_NEWSELECTION && e.control == PRESENTER_LIST) {
      int row = w.selectedRow(PRESENTER_LIST);
      // Rows are 1-based, so row 3 gives presenters[2]. A row number of 0 or one past the end
      // leaves the id unchanged.
      if (row >= 1 && size_t(row) <= presenters.size()) GLO::PRESENTERID = int32_t(presenters[size_t(row) - 1].key);
    }
    // Only accepted controls go on to Close or a form button.
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == CLOSE)
      w.post(rt::EVENT_CLOSEWINDOW);
    else if (const ProcedureName* form = formOf(e.control))
      startForm(*form);
  }
}

static ProcedureRegistration registerMulti287(proc::Multi287, [](const rt::ThreadParameters&) { Multi287(); });

}  // namespace tq
