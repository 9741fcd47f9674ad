/*
 * Marks the current company's registered share movements dated within a chosen range as Form 42
 * accepted, by setting their conversion flag to "A". AutoAcceptForm42 shows a dialog whose From
 * and To entries are bound to the globals FROM_DATE and TO_DATE. On OK it passes them, with the
 * current company, to acceptForm42, which makes every write inside one transaction over MOVEMENTS.
 * The procedure is reached through the registration at the end of the file.
 */
#include "main/output_files/auto_accept_form42.h"

#include <cstdlib>
#include <vector>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/movements.h"
#include "main/common/current_company.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::output_files {

// Walks the company's movements in COIDDATETFFOLIOKEY order, starting from a buffer that holds
// only the company id. It stops at the first record of another company or at the end of the table.
// Skipped records are not counted, so rows already flagged "A" are not counted again: a second run
// over the same range returns 0.
int acceptForm42(int32_t companyId, int32_t from, int32_t to, std::string& error) {
  rt::TableUse use(MOVEMENTS);
  rt::Transaction tx({&MOVEMENTS}, 30);
  if (!tx.active()) {
    error = tx.status().text;
    return -1;
  }
  int changed = 0;
  MOVEMENTS.clear();
  MOV.COMPANYID = companyId;
  for (MOVEMENTS.setAt(MOV.COIDDATETFFOLIOKEY); MOVEMENTS.next() == 0 && MOV.COMPANYID == companyId;) {
    // Both bounds are inclusive: with from 100 and to 200, dates 100 and 200 are changed, but 99
    // and 201 are not.
    if (MOV.DATE < from || MOV.DATE > to || MOV.UNREGISTERED == 1 || MOV.FORM42CONVERSIONFLAG == "A") continue;
    MOV.FORM42CONVERSIONFLAG = "A";
    if (MOVEMENTS.put() != 0) {
      error = MOVEMENTS.errorText();
      // Rolling back on the first failed write keeps the run all-or-nothing, which is what the
      // caller's message promises.
      tx.rollback();
      return -1;
    }
    ++changed;
  }
  if (tx.commit() != 0) {
    error = tx.status().text;
    return -1;
  }
  return changed;
}

void AutoAcceptForm42() {
  using namespace rt::ui;
  FROM_DATE = 0;
  TO_DATE = rt::today();
  Window w("Auto-accept Form 42 entries", "AutoAcceptForm42");
  w.at({0, 0, 240, 110}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, AA_TEXT,
        "This procedure will mark as ''Accepted'' all Form 42 data for this Company for transactions dated between "
        "the following dates:",
        {8, 6, 224, 24});
  w.add(Kind::Prompt, AA_FROM_PROMPT, "From:", {40, 34, 30, 10});
  bindPicture(w.add(Kind::Entry, AA_FROM, "", {72, 34, 60, 10}), FROM_DATE, "@d06b");
  w.add(Kind::Prompt, AA_TO_PROMPT, "To:", {40, 48, 30, 10});
  bindPicture(w.add(Kind::Entry, AA_TO, "", {72, 48, 60, 10}), TO_DATE, "@d06b");
  w.add(Kind::Prompt, AA_TEXT2, "In respect of Form 42 data that has been auto-generated for share transactions:",
        {8, 64, 224, 20});
  w.add(Kind::Button, AA_OK, "OK", {120, 90, 52, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, AA_CANCEL, "Cancel", {180, 90, 52, 14}).flags(CF_CANCEL);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == AA_OK) {
      std::string error;
      if (acceptForm42(currentCompanyId(), FROM_DATE, TO_DATE, error) < 0) {
        rt::message("The Form 42 data could not be marked as 'Accepted':||" + error + "||Nothing has been changed.",
                    "Auto-accept Form 42 entries", rt::Icon::Exclamation);
        // After a failure the window stays open, so the dates can be changed and OK pressed again.
        continue;
      }
      rt::message("Transaction Form 42 data marked as 'Accepted'", "Finished", rt::Icon::Information);
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control == AA_CANCEL) {
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
}

namespace {
ProcedureRegistration registerAutoAccept(proc::AutoAcceptForm42, [](const rt::ThreadParameters&) { AutoAcceptForm42(); });
}  // namespace

}  // namespace tq::output_files
