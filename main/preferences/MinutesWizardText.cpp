/*
 * Edits the single MINWIZ record, which holds the standard paragraphs used by the meeting wizards,
 * with one memo per paragraph on a tabbed sheet. kParagraphs drives the whole form: declareForm
 * builds a tab for each run of equal tab names and a caption and bound text box for each entry,
 * and Ctrl+' recall maps a control id back to the same entry. MinutesWizardText claims a
 * per-process guard, loads the first record or prepares a new one with defaults, then loops on
 * events. Each successful save through forms::runSave is also stored in lastSaved, which is shared
 * under a mutex, so a later recall can copy it back.
 */
#include "main/preferences/MinutesWizardText.h"

#include <atomic>
#include <mutex>
#include <optional>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/minwiz.h"
#include "functions/mail/one_instance.h"
#include "main/integrity/ri_update.h"
#include "runtime/ui/binding.h"
#include "main/common/record_compare.h"
#include "main/preferences/single_record_form.h"
#include "runtime/core/message.h"
#include "runtime/ui/window.h"

namespace tq {

namespace wizardtext {
enum : int { SHEET = 1, OK = 2, CANCEL = 3, FIRST_TAB = 10, FIRST_CAPTION = 100, FIRST_TEXT = 200 };
}

namespace {

// Field-by-field comparison of two MINWIZ records, used to tell whether the form differs from
// `copy`.
TQ_DEFINE_SAME_RECORD(sameMinwiz, MINWIZ_RECORD, TQ_MINWIZ_FIELDS)

using Memo = rt::Memo<5000> MINWIZ_RECORD::*;
struct Paragraph {
  const char* tab;
  const char* caption;
  Memo memo;
};
// The order matters: entry i gets the control ids FIRST_CAPTION+i and FIRST_TEXT+i, and adjacent
// entries with the same tab name share one tab. For example, the two "Appointments" entries make
// one tab with two memos, so reordering changes both the tabs and the recall mapping.
const Paragraph kParagraphs[] = {
    {"Present", "(Directors and AGM)", &MINWIZ_RECORD::PRESENT},
    {"Resignations", "(Directors meeting)", &MINWIZ_RECORD::RESIGNATIONS},
    {"Appointments", "(Directors meeting)", &MINWIZ_RECORD::APPOINTMENTS_D},
    {"Appointments", "(AGM)", &MINWIZ_RECORD::APPOINTMENTS_AGM},
    {"Allotments", "(Directors meeting)", &MINWIZ_RECORD::ALLOTMENTS},
    {"Transfers", "(Directors meeting)", &MINWIZ_RECORD::TRANSFERS},
    {"Dividends Paid", "(Directors and AGM)", &MINWIZ_RECORD::DIVIDENDS_D},
    {"Dividends Proposed", "(Directors and AGM - Heading)", &MINWIZ_RECORD::PROPOSEDDIV},
    {"Dividends Proposed", "(Directors and AGM - Text)", &MINWIZ_RECORD::PROPOSEDDIVI},
    {"A/Cs Approval (Directors Meeting)", "(Directors meeting - Heading and wording prior to period end date)",
     &MINWIZ_RECORD::APPROVEACC_D_1},
    {"A/Cs Approval (Directors Meeting)", "(Directors meeting - wording after period end date - with AGM)",
     &MINWIZ_RECORD::APPROVEACC_D_2},
    {"A/Cs Approval (Directors Meeting)", "(Directors meeting - wording after period end date - no AGM)",
     &MINWIZ_RECORD::APPROVEACC_D_3},
    {"A/Cs Approval (AGM)", "(AGM - Heading and wording prior to period end date)", &MINWIZ_RECORD::APPROVEACC_AGM_1},
    {"A/Cs Approval (AGM)", "(AGM - wording after period end date)", &MINWIZ_RECORD::APPROVEACC_AGM_2},
    {"Any Other Business", "(Directors meeting)", &MINWIZ_RECORD::ANYOTHERBUS_D_1},
    {"Any Other Business", "(AGM)", &MINWIZ_RECORD::ANYOTHERBUS_AGM},
    {"Proxies", "(AGM - Heading and wording prior to number of proxies received)", &MINWIZ_RECORD::PROXIES_1},
    {"Proxies", "(AGM - wording after number of proxies received)", &MINWIZ_RECORD::PROXIES_2},
    {"Auditors", "(AGM - Heading and text prior to name of auditors)", &MINWIZ_RECORD::AUDITORS_1},
    {"Auditors", "(AGM - text after name of auditors)", &MINWIZ_RECORD::AUDITORS_2},
};
constexpr int kParagraphCount = int(std::size(kParagraphs));

constexpr int kKeyRecall = 0x0200 | 0xC0;  // Ctrl+'

// Counter for OneInstance, so that only one of these forms is open at a time in the process.
std::atomic<int> wizardTextOpen{0};
// Guards lastSaved, which any thread running this form may read or write.
std::mutex lastSavedMutex;
std::optional<MINWIZ_RECORD> lastSaved;  // the record as this form last saved it in this run

void declareForm(rt::ui::Window& w) {
  using namespace wizardtext;
  using namespace rt::ui;
  w.at({0, 0, 400, 230}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, SHEET, "", {4, 4, 392, 200});
  // tab starts one below FIRST_TAB so the first ++tab gives FIRST_TAB. Each paragraph takes 74
  // units (a 10-unit caption, a 60-unit text box and a 4-unit gap), so the third entry on a tab
  // starts at y = 24 + 2*74 = 172.
  int tab = FIRST_TAB - 1, y = 0;
  const char* tabName = "";
  for (int i = 0; i < kParagraphCount; ++i) {
    const Paragraph& p = kParagraphs[i];
    // A new tab opens only when the name differs from the previous entry, so equal names that are
    // not adjacent would produce separate tabs.
    if (std::string_view(p.tab) != tabName) {
      tabName = p.tab;
      w.add(Kind::Tab, ++tab, p.tab).parent(SHEET);
      y = 24;
    }
    w.add(Kind::Prompt, FIRST_CAPTION + i, p.caption, {10, y, 380, 10}).parent(tab);
    // The text box is bound to the entry's memo in the MINWIZ buffer, and its alert key makes
    // Ctrl+' arrive as EVENT_ALERTKEY carrying this control's id.
    rt::ui::bind(w.add(Kind::Text, FIRST_TEXT + i, "", {10, y + 10, 380, 60}).parent(tab).alertKey(kKeyRecall),
                MINWIZ.*p.memo);
    y += 74;
  }
  w.add(Kind::Button, OK, "OK", {280, 210, 54, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, CANCEL, "Cancel", {340, 210, 54, 14}).flags(CF_CANCEL);
}

}  // namespace

void MinutesWizardText() {
  using namespace wizardtext;
  // The response stays 2 (cancelled) unless a save succeeds, including when another instance is
  // already open and the function returns at once.
  GLOBALRESPONSE = 2;
  OneInstance instance(wizardTextOpen);
  if (!instance.claimed()) return;
  rt::TableUse use(MINWIZ);
  MINWIZ.clear();
  // Insert mode applies when the table yields no first record. Only the first record is ever
  // edited.
  bool insertMode = MINWIZ.set() != 0 || MINWIZ.next() != 0;
  if (insertMode) {
    MINWIZ.clear();
    // A new record starts with 365 in each of the ten DRED fields.
    for (int16_t* d : {&MINWIZ.DRED1, &MINWIZ.DRED2, &MINWIZ.DRED3, &MINWIZ.DRED4, &MINWIZ.DRED5, &MINWIZ.DRED6,
                       &MINWIZ.DRED7, &MINWIZ.DRED8, &MINWIZ.DRED9, &MINWIZ.DRED10})
      *d = 365;
  }
  // The copy is taken before the APPROVEACC_D_3 default below is filled in, so a record that got
  // that default counts as changed and prompts on Cancel.
  MINWIZ_RECORD copy = MINWIZ.record;

  rt::ui::Window w("Minutes Wizard Text", "MinutesWizardText");
  declareForm(w);
  if (rt::clip(MINWIZ.APPROVEACC_D_3.view()).empty())
    MINWIZ.APPROVEACC_D_3 = "were signed and approved by the Directors.";
  w.open();
  w.select(FIRST_TEXT);

  forms::SaveStep step;
  step.add = [] { return MINWIZ.add(); };
  step.addError = [] { return MINWIZ.errorText(); };
  step.changed = [&copy] { return !sameMinwiz(MINWIZ.record, copy); };
  step.update = [] { return RIUpdate_MinWiz(1); };
  step.label = "MinWiz";
  // True when the form is to close.
  auto save = [&]() {
    step.insertMode = insertMode;
    forms::SaveOutcome o = forms::runSave(step);
    // lastSaved and the response of 1 are updated only on a real save, never when the save keeps
    // the form open.
    if (o == forms::SaveOutcome::Saved) {
      std::lock_guard lock(lastSavedMutex);
      lastSaved = MINWIZ.record;
      GLOBALRESPONSE = 1;
    }
    if (o == forms::SaveOutcome::StayOpen) {
      // In change mode the baseline moves to the buffer's current contents, so a later Cancel
      // compares against those. In insert mode the baseline stays the original copy.
      if (!insertMode) copy = MINWIZ.record;
      w.display();
      return false;
    }
    return true;
  };

  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_GAINFOCUS) w.showWindow(true);
    if (e.code == rt::EVENT_ALERTKEY && e.param == kKeyRecall) {
      // The control id minus FIRST_TEXT gives the paragraph index. The range check drops alert
      // keys from any other control, and nothing is copied before a save has happened in this run.
      int i = e.control - FIRST_TEXT;
      std::lock_guard lock(lastSavedMutex);
      if (lastSaved && i >= 0 && i < kParagraphCount) {
        // Only the one paragraph under the cursor is restored from lastSaved; every other memo
        // keeps its edits.
        MINWIZ.*kParagraphs[i].memo = (*lastSaved).*kParagraphs[i].memo;
        w.display(e.control);
      }
    }
    if (e.code == rt::EVENT_ACCEPTED && e.control == OK) {
      // A close posted with param 1 skips the change check below, which runs only for closes whose
      // param is not 1.
      if (save()) w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
    } else if ((e.code == rt::EVENT_ACCEPTED && e.control == CANCEL) ||
               (e.code == rt::EVENT_CLOSEWINDOW && e.param != 1)) {
      const bool changed = !sameMinwiz(MINWIZ.record, copy);
      // Keeps the window open while the user answers. It then closes only through the post below.
      if (e.code == rt::EVENT_CLOSEWINDOW) w.keepOpen();
      unsigned b = changed ? forms::askSaveChanges() : rt::BUTTON_NO;
      // Answering Cancel, or answering Yes when the save then fails or stays open, leaves the form
      // open.
      if (b == rt::BUTTON_CANCEL || (b == rt::BUTTON_YES && !save())) continue;
      w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
    }
  }
}

static ProcedureRegistration registerMinutesWizardText(proc::MinutesWizardText,
                                                       [](const rt::ThreadParameters&) { MinutesWizardText(); });

}  // namespace tq
