/*
 * Runs the Date Criteria form over the first MINWIZ record. The four overdue thresholds are edited
 * in the ACTION1..4 globals, while the ten user date descriptions, headings and day limits are
 * bound straight to the MINWIZ buffer. DateCriteria claims a one-instance slot and loads the
 * record, or prepares a new one with 365-day limits. It then runs the event loop and saves by
 * adding the record, or by RIUpdate_MinWiz with a retry prompt. Unless a save succeeds, the
 * thresholds go back to their values from before the form opened. A recall key restores an entry
 * from the record this form last saved in this run.
 */
#include "main/company_list/date_criteria_form.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "dictionary/globals/handover_date_criteria.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/minwiz.h"
#include "functions/mail/one_instance.h"
#include "main/integrity/ri_update.h"
#include "main/common/standard_warning.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace date_criteria;
using rt::ui::Control;
using rt::ui::Kind;

// Field-by-field comparison; texts and memos without their trailing blanks.
template <class T>
bool sameValue(const T& a, const T& b) {
  // The requires test picks the clipped comparison for anything with view(), so "ABC " equals
  // "ABC"; other fields compare with ==.
  if constexpr (requires { a.view(); }) return rt::clip(a.view()) == rt::clip(b.view());
  else return a == b;
}
// Expanded once per field by TQ_MINWIZ_FIELDS; the first differing field ends the comparison with
// false.
#define TQ_DATE_CRITERIA_SAME_(field, ...) \
  if (!sameValue(a.field, b.field)) return false;
bool sameRecord(const MINWIZ_RECORD& a, const MINWIZ_RECORD& b) {
  TQ_MINWIZ_FIELDS(TQ_DATE_CRITERIA_SAME_)
  return true;
}
#undef TQ_DATE_CRITERIA_SAME_

// kActions and kRecordActions pair by index, global ACTION1 with record field ACTION1 and so on,
// so both must keep the same order.
const std::array<int16_t*, 4> kActions = {&ACTION1, &ACTION2, &ACTION3, &ACTION4};
const std::array<int16_t MINWIZ_RECORD::*, 4> kRecordActions = {&MINWIZ_RECORD::ACTION1, &MINWIZ_RECORD::ACTION2,
                                                                &MINWIZ_RECORD::ACTION3, &MINWIZ_RECORD::ACTION4};
const std::array<rt::Text<30> MINWIZ_RECORD::*, 10> kDates = {
    &MINWIZ_RECORD::DATE1, &MINWIZ_RECORD::DATE2, &MINWIZ_RECORD::DATE3, &MINWIZ_RECORD::DATE4,
    &MINWIZ_RECORD::DATE5, &MINWIZ_RECORD::DATE6, &MINWIZ_RECORD::DATE7, &MINWIZ_RECORD::DATE8,
    &MINWIZ_RECORD::DATE9, &MINWIZ_RECORD::DATE10};
const std::array<rt::Text<20> MINWIZ_RECORD::*, 10> kHeadings = {
    &MINWIZ_RECORD::DCOMAB1, &MINWIZ_RECORD::DCOMAB2, &MINWIZ_RECORD::DCOMAB3, &MINWIZ_RECORD::DCOMAB4,
    &MINWIZ_RECORD::DCOMAB5, &MINWIZ_RECORD::DCOMAB6, &MINWIZ_RECORD::DCOMAB7, &MINWIZ_RECORD::DCOMAB8,
    &MINWIZ_RECORD::DCOMAB9, &MINWIZ_RECORD::DCOMAB10};
const std::array<int16_t MINWIZ_RECORD::*, 10> kDays = {
    &MINWIZ_RECORD::DRED1, &MINWIZ_RECORD::DRED2, &MINWIZ_RECORD::DRED3, &MINWIZ_RECORD::DRED4,
    &MINWIZ_RECORD::DRED5, &MINWIZ_RECORD::DRED6, &MINWIZ_RECORD::DRED7, &MINWIZ_RECORD::DRED8,
    &MINWIZ_RECORD::DRED9, &MINWIZ_RECORD::DRED10};

// Matches the @s14 picture of the heading entries.
constexpr size_t kHeadingWidth = 14;

// Claimed through OneInstance in DateCriteria; when the claim fails, no form opens.
std::atomic<int> openInstance{0};
std::mutex lastSavedMutex;
// Read by the recall key and written by each save, always under lastSavedMutex.
std::optional<MINWIZ_RECORD> lastSaved;  // the record as this form last saved it in this run

// A whole number typed into a days entry; `digitsOnly` entries take no sign.
int16_t daysOf(const std::string& text, bool digitsOnly) {
  long long n = 0;
  try {
    n = std::stoll(rt::clip(rt::trimLeft(text)));
  } catch (...) {
    n = 0;
  }
  return int16_t(std::clamp<long long>(n, digitsOnly ? 0 : INT16_MIN, INT16_MAX));
}

Control& bindDays(Control& c, int16_t& var, bool digitsOnly) {
  return rt::ui::bind<int16_t>(c, var, [digitsOnly](const std::string& v) { return daysOf(v, digitsOnly); });
}

using rt::ui::bind;

void declareForm(rt::ui::Window& w) {
  using namespace rt::ui;
  // Prompt ids are handed out one after another from PROMPTS, in the order the prompts are added.
  int prompt = PROMPTS;
  w.at({0, 0, 360, 226}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, SHEET, "", {4, 4, 352, 196});

  w.add(Kind::Tab, SYSTEM_TAB, "System Filing Dates").parent(SHEET);
  w.add(Kind::Prompt, prompt++, "Choose when company filing dates are overdue (turn red):", {12, 24, 320, 10})
      .parent(SYSTEM_TAB);
  struct Row {
    const char *label, *sign, *unit;
  };
  const Row rows[] = {{"Last Accounts Date:", ">", "days ago"},
                      {"Accounts Filing Date:", "<", "days to go"},
                      {"Last Annual Return Date:", ">", "days ago"},
                      {"Next Annual Return Date:", "<", "days to go"}};
  for (int i = 0; i < 4; ++i) {
    int y = 42 + 16 * i;
    // The first three thresholds take digits only; the Next Annual Return threshold may also be
    // negative.
    bool digitsOnly = i < 3;
    w.add(Kind::Prompt, prompt++, rows[i].label, {12, y, 96, 10}).parent(SYSTEM_TAB);
    w.add(Kind::Prompt, prompt++, rows[i].sign, {110, y, 8, 10}).parent(SYSTEM_TAB);
    bindDays(w.add(Kind::Entry, ACTION_ENTRY + i, "", {120, y - 1, 40, 11})
                 .parent(SYSTEM_TAB)
                 .picture(digitsOnly ? "@n5" : "@n-7")
                 .alertKey(KEY_RECALL),
             *kActions[size_t(i)], digitsOnly);
    w.add(Kind::Prompt, prompt++, rows[i].unit, {164, y, 60, 10}).parent(SYSTEM_TAB);
  }

  w.add(Kind::Tab, USER_TAB, "User-defined Dates").parent(SHEET);
  w.add(Kind::Prompt, prompt++,
        "Enter descriptions of user-defined dates.  The actual dates can be set for each company.",
        {12, 24, 330, 10})
      .parent(USER_TAB);
  w.add(Kind::Prompt, prompt++, "Description", {62, 38, 120, 10}).parent(USER_TAB);
  w.add(Kind::Prompt, prompt++, "Abbreviated Heading", {188, 38, 76, 10}).parent(USER_TAB);
  w.add(Kind::Prompt, prompt++, "No. Days until \"overdue\"", {268, 38, 84, 10}).parent(USER_TAB);
  for (int i = 0; i < 10; ++i) {
    int y = 50 + 14 * i;
    w.add(Kind::Prompt, prompt++, "User Date " + std::to_string(i + 1) + ":", {12, y + 1, 48, 10}).parent(USER_TAB);
    bind(w.add(Kind::Entry, DATE_ENTRY + i, "", {62, y, 122, 11})
                 .parent(USER_TAB)
                 .picture("@s30")
                 .tip("User defined date description")
                 .alertKey(KEY_RECALL),
             MINWIZ.record.*kDates[size_t(i)]);
    bind(w.add(Kind::Entry, HEADING_ENTRY + i, "", {188, y, 76, 11})
                 .parent(USER_TAB)
                 .picture("@s14")
                 .alertKey(KEY_RECALL),
             MINWIZ.record.*kHeadings[size_t(i)], kHeadingWidth);
    bindDays(w.add(Kind::Entry, DAYS_ENTRY + i, "", {268, y, 40, 11})
                 .parent(USER_TAB)
                 .picture("@n-7")
                 .alertKey(KEY_RECALL),
             MINWIZ.record.*kDays[size_t(i)], false);
  }
  w.add(Kind::Button, OK_BUTTON, "OK", {240, 206, 54, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, CANCEL_BUTTON, "Cancel", {300, 206, 54, 14}).flags(CF_CANCEL);
}

// Puts back into entry `id` the value it had when the form last saved.
void recall(int id, const MINWIZ_RECORD& saved) {
  // Ids outside the four entry ranges change nothing; threshold entries restore their global from
  // the saved record's action field.
  if (id >= ACTION_ENTRY && id < ACTION_ENTRY + 4)
    *kActions[size_t(id - ACTION_ENTRY)] = saved.*kRecordActions[size_t(id - ACTION_ENTRY)];
  else if (id >= DATE_ENTRY && id < DATE_ENTRY + 10)
    MINWIZ.record.*kDates[size_t(id - DATE_ENTRY)] = saved.*kDates[size_t(id - DATE_ENTRY)];
  else if (id >= HEADING_ENTRY && id < HEADING_ENTRY + 10)
    MINWIZ.record.*kHeadings[size_t(id - HEADING_ENTRY)] = saved.*kHeadings[size_t(id - HEADING_ENTRY)];
  else if (id >= DAYS_ENTRY && id < DAYS_ENTRY + 10)
    MINWIZ.record.*kDays[size_t(id - DAYS_ENTRY)] = saved.*kDays[size_t(id - DAYS_ENTRY)];
}

// The record as it would be saved: the buffer with the thresholds of the globals.
MINWIZ_RECORD edited() {
  MINWIZ_RECORD r = MINWIZ.record;
  for (size_t i = 0; i < 4; ++i) r.*kRecordActions[i] = *kActions[i];
  return r;
}

void setActions(const MINWIZ_RECORD& from) {
  for (size_t i = 0; i < 4; ++i) *kActions[i] = from.*kRecordActions[i];
}

enum class Outcome { Close, StayOpen };

}  // namespace

void DateCriteria() {
  // GLOBALRESPONSE is set to 1 only by a successful add or update; any other value makes the end
  // of the function restore the thresholds.
  GLOBALRESPONSE = 2;
  OneInstance instance(openInstance);
  if (!instance.claimed()) return;
  rt::TableUse use(MINWIZ);
  MINWIZ.clear();
  // Insert mode applies when no record can be read, whether set or next fails.
  bool insertMode = MINWIZ.set() != 0 || MINWIZ.next() != 0;
  if (insertMode) {
    MINWIZ.clear();
    // A new record starts with every user date limit at 365 days; the thresholds keep the globals'
    // values.
    for (auto field : kDays) MINWIZ.record.*field = 365;
  }
  // The thresholds as the program holds them, put back when the form closes unsaved.
  MINWIZ_RECORD opening = edited();
  // The thresholds shown are those stored, so that a save never writes back
  // values that another station has replaced since this program started.
  if (!insertMode) setActions(MINWIZ.record);
  // Baseline for change detection: a save with no change writes nothing, and cancelling asks only
  // when the form differs from it.
  MINWIZ_RECORD copy = edited();

  rt::ui::Window w("Date Criteria", "DateCriteria");
  declareForm(w);
  w.open();
  w.select(ACTION_ENTRY);

  // Saves the record; Close when the form is to close.
  auto save = [&]() -> Outcome {
    // The globals' thresholds go into the buffer before it is added or updated.
    MINWIZ.record = edited();
    {
      std::lock_guard lock(lastSavedMutex);
      lastSaved = MINWIZ.record;
    }
    if (insertMode) {
      // Only a zero result from add counts as success; otherwise the form stays open with the
      // error shown.
      if (MINWIZ.add() == 0) {
        GLOBALRESPONSE = 1;
        return Outcome::Close;
      }
      rt::message("An error was experienced during the update of record.  Error: " + MINWIZ.errorText() + ".",
                  "Record Insert Error", rt::Icon::Exclamation);
      w.select(ACTION_ENTRY);
      return Outcome::StayOpen;
    }
    // An unchanged record closes without writing; GLOBALRESPONSE stays 2, so the thresholds return
    // to their pre-form values.
    if (sameRecord(MINWIZ.record, copy)) return Outcome::Close;
    for (;;) {
      // A result of 0 is success and 2 means another station changed the record; any other result
      // asks whether to retry.
      unsigned char rc = RIUpdate_MinWiz(1);
      if (rc == 0) {
        GLOBALRESPONSE = 1;
        return Outcome::Close;
      }
      if (rc == 2) {  // changed by another station: the stored values are shown
        setActions(MINWIZ.record);
        // After the stored values are reloaded, they become the new baseline for change detection.
        copy = edited();
        return Outcome::StayOpen;
      }
      int32_t b = STANDARDWARNING(WARN_RETRY_CHANGE, "MinWiz");
      if (b == rt::BUTTON_YES) continue;
      // Yes retries the update, No closes without saving, and any other answer keeps the form
      // open.
      return b == rt::BUTTON_NO ? Outcome::Close : Outcome::StayOpen;
    }
  };

  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_GAINFOCUS) w.showWindow(true);
    if (e.code == rt::EVENT_ALERTKEY && e.param == KEY_RECALL) {
      std::lock_guard lock(lastSavedMutex);
      if (lastSaved) {
        // Recall does nothing until this form has saved once in this run; display redraws the
        // entry with the restored value.
        recall(e.control, *lastSaved);
        w.display(e.control);
      }
    }
    if (e.code == rt::EVENT_ACCEPTED && e.control == OK_BUTTON) {
      // Param 1 marks the form's own close, which the cancel branch lets through without
      // prompting.
      if (save() == Outcome::Close) w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
    } else if ((e.code == rt::EVENT_ACCEPTED && e.control == CANCEL_BUTTON) ||
               (e.code == rt::EVENT_CLOSEWINDOW && e.param != 1)) {
      // A close from the user is held back so that the save prompt below can decide.
      if (e.code == rt::EVENT_CLOSEWINDOW) w.keepOpen();
      unsigned b = rt::BUTTON_NO;
      if (!sameRecord(edited(), copy))
        b = rt::message("Do you want to save the changes to this record?", "Update Cancelled", rt::Icon::Question,
                        rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL, rt::BUTTON_NO);
      // Cancel, or a Yes whose save fails, keeps the form open; otherwise it closes.
      if (b == rt::BUTTON_CANCEL || (b == rt::BUTTON_YES && save() == Outcome::StayOpen)) continue;
      w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
    }
  }
  if (GLOBALRESPONSE != 1) setActions(opening);
}

// Registers the form under proc::DateCriteria; the thread parameters are not used.
static ProcedureRegistration registerDateCriteria(proc::DateCriteria, [](const rt::ThreadParameters&) { DateCriteria(); });

}  // namespace tq
