/*
 * Builds and runs the Action Filters window on the calling thread. declareWindow lays out the
 * controls and binds each one straight to its process-wide filter variable, so ticking or choosing
 * changes the filter at once. After every event the colist rules may rewrite some of those
 * variables, and their result decides which controls are enabled. On opening, the presenters and
 * managers are read into the drop-lists; a file error closes the window and leaves the
 * descriptions as they were. A normal close rebuilds the filter's description texts from whatever
 * the controls left in the variables.
 */
#include "main/company_list/action_filters.h"

#include <string>
#include <utility>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/manager.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/person/presenters.h"
#include "main/company_list/action_filters_rules.h"
#include "runtime/core/file_warning.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace action_filters;
using rt::ui::Control;
using rt::ui::Kind;

using rt::ui::bind;

// Criteria in tab order, two to a row: the first of each pair sits on the left.
constexpr int kTabOrder[colist::kFilterCriteria] = {8, 9, 0, 10, 1, 11, 2, 12, 3, 13, 4, 14, 5, 15, 6, 16, 7, 17};

// Criterion checks take the id CRITERION + index, so an event's control id leads back to its
// criterion whatever its place on screen. Everything else has a fixed id from the header enum.
void declareWindow(rt::ui::Window& w) {
  using namespace rt::ui;
  w.at({0, 0, 340, 258}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Group, GROUP, "Show Companies for...", {6, 4, 328, 46});
  w.add(Kind::Prompt, MANAGER_PROMPT, "Manager:", {12, 16, 40, 10}).parent(GROUP);
  bind(w.add(Kind::DropList, MANAGER_LIST, "", {54, 15, 110, 11}).parent(GROUP), MANAGERREF);
  w.add(Kind::Prompt, PRESENTER_PROMPT, "Presenter:", {12, 32, 40, 10}).parent(GROUP);
  bind(w.add(Kind::DropList, PRESENTER_LIST, "", {54, 31, 110, 11}).parent(GROUP), PRESENTER_SELECTED);
  bind(w.add(Kind::Check, ALL_PRESENTERS_CHECK, "All Presenters", {180, 32, 100, 10})
                 .parent(GROUP)
                 .tip("Ticked - list shows entries for all presenters\r\n"
                      "Unticked - list only shows entries for selected presenter"),
             ALL_PRESENTERS);
  bind(w.add(Kind::Check, ALL_MANAGERS_CHECK, "All Managers", {180, 16, 100, 10})
                 .parent(GROUP)
                 .tip("Ticked - list shows entries for all managers\r\n"
                      "Unticked - list only shows entries for selected manager"),
             ALLMANAGERS);

  // The option group's value is the text of the chosen radio ("ALL", "ANY", "OR" or "AND"), which
  // is what the rules compare against.
  bind(w.add(Kind::Option, OPTION, "", {6, 54, 328, 52}), GLO::ACTIONFILTER_ANDOR);
  const std::pair<const char*, const char*> radios[] = {
      {"ALL Companies", "ALL"},
      {"Companies with ANY Action Required", "ANY"},
      {"Companies where 1 or more of the following criteria are met:", "OR"},
      {"Companies where ALL of the following criteria are met:", "AND"}};
  // RADIO_ALL to RADIO_AND follow each other in the enum, so RADIO_ALL + i matches radios[i]; the
  // radios stack 11 units apart, starting at y 60.
  for (int i = 0; i < 4; ++i)
    w.add(Kind::Radio, RADIO_ALL + i, radios[i].first, {12, 60 + 11 * i, 300, 10}).parent(OPTION).value(radios[i].second);

  for (int t = 0; t < colist::kFilterCriteria; ++t) {
    int index = kTabOrder[t];
    // Position t alternates columns: even t goes on the left at x 12, odd t on the right at x 174,
    // and each pair shares a row 12 units lower than the last. For example t = 5 (criterion 11)
    // lands at x 174, y 136.
    int x = t % 2 == 0 ? 12 : 174, y = 112 + 12 * (t / 2);
    const std::string caption = colist::filterCriterionCaption(index);
    bind(w.add(Kind::Check, CRITERION + index, caption, {x, y, 156, 10}), colist::filterCriterion(index));
    // A user date the practice has not named (no caption, no threshold) has nothing to offer: a box
    // without a label is hidden, unless it is ticked.
    if (rt::clip(caption).empty() && !colist::filterCriterion(index)) w.hide(CRITERION + index);
  }
  bind(w.add(Kind::Check, YEAR_END_CHECK, "Year End in:", {12, 222, 60, 10}), GLO::ACTIONFILTER_YEAREND);
  bind(w.add(Kind::DropList, MONTH_LIST, "", {74, 221, 90, 11})
               .choices({"** Blank Year End **", "January", "February", "March", "April", "May", "June", "July",
                         "August", "September", "October", "November", "December"})
               .tip("Click on down-arrow to select year end"),
           YR_MONTH);
  w.add(Kind::Button, SHOW_ALL_BUTTON, "Show All Companies", {174, 236, 90, 14});
  w.add(Kind::Button, OK_BUTTON, "OK", {270, 236, 60, 14}).flags(CF_DEFAULT);
  bind(w.add(Kind::Check, HIDDEN_CHECK, "Include Hidden Companies", {12, 238, 150, 10})
                 .tip("Tick to include companies that have been flagged as archived"),
             ARCH);
}

// The rules may also change filter variables (the option, the month, the presenter, the manager)
// before their state is applied here; each prompt is enabled together with its list.
void applyRules(rt::ui::Window& w) {
  colist::FilterControlState s = colist::applyFilterRules();
  w.enable(OK_BUTTON, s.ok);
  w.enable(MONTH_LIST, s.month);
  w.enable(PRESENTER_LIST, s.presenter);
  w.enable(PRESENTER_PROMPT, s.presenter);
  w.enable(MANAGER_LIST, s.manager);
  w.enable(MANAGER_PROMPT, s.manager);
}

// The name and the id are kept side by side so that a name picked in the drop-list can be turned
// back into the presenter's id.
struct Presenter {
  std::string name;
  int32_t id;
};

// Reads the presenters in name order; false after a file error (shown).
bool readPresenters(std::vector<Presenter>& rows) {
  PRESENTERS.clear();
  int rc = PRESENTERS.set(PRE.NAMEKEY);
  // The loop stops on the first non-zero code, whether from set or from next; only
  // kRecordNotAvailable, the end of the file, counts as success.
  while (rc == 0 && (rc = PRESENTERS.next()) == 0) {
    // A presenter remembered only by its id gets its name filled in here, so the drop-list shows
    // it as selected.
    if (PRESENTER_SELECTED.blank() && PRE.ID == PRESENTER_SELECTED_ID) PRESENTER_SELECTED = PRE.NAME;
    rows.push_back({PRE.NAME.clip(), PRE.ID});
  }
  if (rc != rt::kRecordNotAvailable) {
    rt::fileWarning(PRESENTERS.errorCode(), PRESENTERS.errorText(), PRESENTERS.label());
    return false;
  }
  // With no presenters at all, any remembered presenter name is blanked.
  if (rows.empty()) PRESENTER_SELECTED = "";
  return true;
}

// Reads the managers in their key order; false after a file error (shown).
bool readManagers(std::vector<std::string>& rows) {
  MANAGER.clear();
  int rc = MANAGER.set(MAN.MANAGERKEY);
  while (rc == 0 && (rc = MANAGER.next()) == 0) rows.push_back(MAN.MANAGER.clip());
  // Any code other than the end of the file is shown as a warning and ends the read with false.
  if (rc != rt::kRecordNotAvailable) {
    rt::fileWarning(MANAGER.errorCode(), MANAGER.errorText(), MANAGER.label());
    return false;
  }
  // With no managers on file, the chosen manager is blanked.
  if (rows.empty()) MANAGERREF = "";
  return true;
}

}  // namespace

void ActionFilters() {
  // The four tables stay open while the window runs and are released when these TableUse objects
  // go out of scope on return.
  rt::TableUse usePresenters(PRESENTERS), useMinwiz(MINWIZ), useManagers(MANAGER), useAlias(ALIAS_COMPANY);
  // The user-date captions and thresholds come from the date-criteria record.
  MINWIZ.clear();
  // If the date-criteria record cannot be read, the buffer is cleared, so the user-date captions
  // and thresholds come out empty and unticked user dates stay hidden.
  if (MINWIZ.set() != 0 || MINWIZ.next() != 0) MINWIZ.clear();

  rt::ui::Window w("Action Filters", "ActionFilters");
  declareWindow(w);
  applyRules(w);
  w.open();

  std::vector<Presenter> presenters;
  bool failed = false;
  // The loop ends on EVENT_NONE, which comes once the window has closed.
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // The lists are filled on EVENT_OPENWINDOW, once the window exists. A read failure posts a
    // close and sets failed, so the descriptions are not rebuilt.
    if (e.code == rt::EVENT_OPENWINDOW) {
      std::vector<std::string> managers;
      if (!readPresenters(presenters) || !readManagers(managers)) {
        failed = true;
        w.post(rt::EVENT_CLOSEWINDOW);
        continue;
      }
      std::vector<std::string> names;
      // The drop-list choices are the names in read order, so the entries match the presenters
      // vector one for one.
      for (const Presenter& p : presenters) names.push_back(p.name);
      w.setChoices(PRESENTER_LIST, std::move(names));
      w.setChoices(MANAGER_LIST, std::move(managers));
    } else if (e.code == rt::EVENT_ACCEPTED) {
      switch (e.control) {
        case OPTION:
          colist::chooseFilterOption();
          break;
        // The bound variable already holds the picked name, and the id is looked up from it. If
        // two presenters share a name, the first one in name order wins.
        case PRESENTER_LIST:
          for (const Presenter& p : presenters)
            if (p.name == PRESENTER_SELECTED.clip()) {
              PRESENTER_SELECTED_ID = p.id;
              break;
            }
          break;
        case SHOW_ALL_BUTTON:
          colist::showAllFilterCompanies();
          break;
        case OK_BUTTON:
          w.post(rt::EVENT_CLOSEWINDOW);
          break;
      }
    }
    // The rules run after every event, including the open and any events not handled above, so the
    // enabled states always follow the variables.
    applyRules(w);
  }
  if (!failed) colist::buildFilterDescriptions();
}

// Registers the window so it can be started by procedure number; the thread parameters are
// ignored.
static ProcedureRegistration registerActionFilters(proc::ActionFilters, [](const rt::ThreadParameters&) { ActionFilters(); });

}  // namespace tq
