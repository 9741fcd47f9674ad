/*
 * Shows a small window where the user types a new folio for the member in the MEMBERS buffer.
 * members::checkNewFolio decides whether the text is blank, already used within the current
 * company, or accepted. Only an accepted folio changes the buffer: it sets MEMBERID and COMPANYID
 * and appends a dated line to NOTES through notesAfterFolioChange. In that case GLOBALRESPONSE
 * becomes 1, while Cancel or closing the window leaves it at 2.
 */
#include "main/members/change_member_folio.h"

#include <cstdlib>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/members.h"
#include "main/common/current_company.h"
#include "main/members/folio_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/ui/window.h"

namespace tq {

void ChangeMemberFolio() {
  using namespace rt::ui;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 2;
  rt::TableUse use(MEMBERS);
  std::string oldFolio = MEM.MEMBERID.clip(), newFolio;
  // The member's own record number goes to the folio check, so the member's own record can be told
  // apart from another record that has the same folio.
  const int64_t own = MEMBERS.recordNumber();
  Window w("Change Member Folio Number", "ChangeMemberFolio");
  w.at({0, 0, 180, 70}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, CMF_OLD_PROMPT, "Original Folio:", {6, 8, 60, 10});
  // The old folio is clipped once at entry and kept for the notes line after MEMBERID has changed.
  w.add(Kind::Entry, CMF_OLD, "", {70, 8, 60, 10}).flags(CF_READONLY).use(oldFolio);
  w.add(Kind::Prompt, CMF_NEW_PROMPT, "New Folio:", {6, 24, 60, 10});
  w.add(Kind::Entry, CMF_NEW, "", {70, 24, 60, 10}).picture("@s10").use(newFolio);
  w.add(Kind::Button, CMF_SAVE, "Save", {70, 48, 48, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, CMF_CANCEL, "Cancel", {122, 48, 48, 14});
  w.open();
  w.select(CMF_NEW);
  // The company is read once before the loop and used both for the check and for the COMPANYID
  // that is stored.
  const int32_t company = currentCompanyId();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == CMF_CANCEL) {
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control == CMF_SAVE) {
      // Blank and Taken keep the window open with the focus back on the new folio; nothing in the
      // buffer changes.
      switch (members::checkNewFolio(company, own, newFolio)) {
        case members::FolioCheck::Blank:
          rt::message("Folio cannot be blank!", "Folio Blank", rt::Icon::Exclamation, rt::BUTTON_OK);
          w.select(CMF_NEW);
          break;
        case members::FolioCheck::Taken:
          rt::message("Folio Already Exists!", "Folio Exists", rt::Icon::Exclamation, rt::BUTTON_OK);
          w.select(CMF_NEW);
          break;
        case members::FolioCheck::Accepted:
          MEM.MEMBERID = newFolio;
          MEM.COMPANYID = company;
          MEM.NOTES = members::notesAfterFolioChange(MEM.NOTES.str(), rt::today(), oldFolio, newFolio);
          GLOBALRESPONSE = 1;
          w.post(rt::EVENT_CLOSEWINDOW);
          break;
      }
    }
  }
}

// Registers ChangeMemberFolio under its procedure name; the thread parameters are unused.
static ProcedureRegistration changeFolioRegistration(proc::ChangeMemberFolio,
                                                     [](const rt::ThreadParameters&) { ChangeMemberFolio(); });

}  // namespace tq
