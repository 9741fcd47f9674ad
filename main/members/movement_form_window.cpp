// The share transaction form "Share Transaction": the movement added at
// opening for an insert, the delete without a window, the event loop and the
// removal of an abandoned new movement.
#include "main/members/movement_form_window.h"

#include <cstdlib>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/dialogs/CALPOP.h"
#include "main/common/form_rights.h"
#include "main/common/record_toolbar.h"
#include "main/common/standard_warning.h"
#include "main/members/folio_rules.h"
#include "main/members/form42_recalc.h"
#include "main/members/form42_rules.h"
#include "main/members/movement_form_controls.h"
#include "main/members/movement_form_state.h"
#include "main/members/movement_rules.h"
#include "main/members/movement_save.h"
#include "main/members/select_member_window.h"
#include "main/members/share_numbering_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/toolbar.h"
#include "runtime/ui/window.h"

namespace tq {

namespace movform {

namespace {

// Delete request: no window.
void movementDeleteRequested(MovementForm& f) {
  // Nothing is deleted unless the user confirms. A failed delete is tried again for as long as the
  // user answers Yes to the retry warning; any other answer returns with f.response untouched.
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return;
  for (;;) {
    if (members::deleteMovement() == 0) {
      f.response = 1;
      // deleteMovement leaves the deleted record in the buffer, so its type and link can still be
      // read here. A linked transfer is told that its other side went too; an unlinked one is told
      // that its other side must be found by hand.
      if (MOV.TYPE == "Transfer")
        rt::message(MOV.MATCHINGMOVEMENTID ? members::kTransferDeleteText : members::kUnlinkedDeleteText,
                    MOV.MATCHINGMOVEMENTID ? "Share Transfer" : "Warning", rt::Icon::Exclamation, rt::BUTTON_OK);
      return;
    }
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return;
  }
}

// Adds the new movement before the window opens, so the form edits a stored record. The type
// starts as a transfer, and the record is tied to this company and member.
bool addAtOpening(MovementForm& f) {
  MOV.TYPE = "Transfer";
  MOV.FORM42CONVERSIONFLAG = "N";
  MOV.COMPANYID = f.companyId;
  MOV.MEMBE_COMPANYRID = f.memberLink;
  MOV.ALLOT_TRANSFER_NUMBER.clear();
  // The primed buffer is restored before every try, so each add starts from the same values. The
  // loop repeats while the user picks Retry (choice 1). Cancel returns false, and the form never
  // opens.
  const MOVEMENTS_RECORD primed = MOV;
  for (;;) {
    MOV = primed;
    const int rc = members::addNewMovement();
    if (rc == 0) return true;
    if (rt::message("Attempts to automatically number this record have failed.  Error: " + MOVEMENTS.errorText() + ".",
                    "Auto Increment Error", rt::Icon::Exclamation, "Retry|Cancel", 1) != 1)
      return false;
  }
}

// The frame's record toolbar: the ditto button recalls a field outside view
// mode; the moving buttons, when the list that opened the form offered them,
// save as Save would and go to another movement (a form that stays open drops
// the move).
void setToolbar(MovementForm& f) {
  rt::ui::enableToolbar(f.w, {rt::ui::TOOLBAR_HISTORY}, f.request != 6);
  if (f.movesOffered) common::enableRecordMoves(f.w);
}

// Returns true when it used the event. A record move first clears saved. Without the right to
// save, or in view mode, the move closes the window with response 2 and counts as saved; otherwise
// save() runs and decides. VCRREQUEST is set to 0 when the save did not complete.
bool toolbarPressed(MovementForm& f, const rt::Event& e) {
  if (common::takeDittoButton(f.w, e, rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3)) return true;
  if (!f.movesOffered || !common::takeRecordMove(f.w, e)) return common::toolbarPress(f.w, e);
  f.saved = false;
  if (!(f.rights & kSave) || f.request == 6) {
    f.response = 2;
    f.saved = true;
    f.w.post(rt::EVENT_CLOSEWINDOW);
  } else {
    f.save();
  }
  if (!f.saved) VCRREQUEST = 0;
  return true;
}

void runMovementForm(MovementForm& f) {
  declareWindow(f);
  f.w.open();
  f.w.setTitle(f.request == 1 ? "New Share Transaction" : f.request == 2 ? "Amending Share Transaction" : "View Record");
  // The stored sign is turned into the form's choices before the count is shown unsigned. When a
  // purchase of own shares is changed, a count of zero or more marks a reversal. On a transfer, a
  // negative count means To and any other means From; storedShares reverses this on close and on
  // save.
  if (MOV.TYPE == "Purchase Own Shares" && f.request == 2) f.reversal = MOV.NOSHARES.value().sign() >= 0 ? 1 : 0;
  if (MOV.TYPE == "Transfer") f.direction = MOV.NOSHARES.value().sign() < 0 ? "To" : "From";
  // The snapshot is taken while MOV still holds the stored sign. It is what the close check
  // compares against, and for an insert it carries the identifier that is removed on cancel.
  f.snapshot = MOV;
  f.unsignForDisplay();
  // When all three amounts are zero but a paid reference exists, the consideration is taken to be
  // in words.
  if (MOV.AMOUNT_CREDITED.value().isZero() && MOV.PAYABLE_TOTAL.value().isZero() &&
      MOV.PAYABLE_PER_SHARE.value().isZero() && !MOV.PAID_REF.blank())
    f.considerationType = "In words";
  f.fillClasses();
  f.typeTexts();
  f.prepareTransfer();
  f.refreshForm42Tab();
  // A movement being changed keeps its class and its type.
  if (f.request == 2) {
    f.w.disable(MF_CLASS);
    f.w.disable(MF_TYPE);
  }
  setToolbar(f);
  f.w.display();
  for (;;) {
    rt::Event e = f.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // On close, the shown count is signed again as it would be stored, so a form left unchanged
    // compares equal to the snapshot. Only an unsaved insert or change that differs asks for
    // confirmation, and any answer but Yes keeps the window open.
    if (e.code == rt::EVENT_CLOSEWINDOW) {
      MOVEMENTS_RECORD now = MOV;
      now.NOSHARES = members::storedShares(now.TYPE.view(), f.direction, f.reversal != 0, now.NOSHARES.value());
      if (!f.saved && (f.request == 1 || f.request == 2) && !members::sameMovement(now, f.snapshot) &&
          rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                      rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES)
        f.w.keepOpen();
      continue;
    }
    if (toolbarPressed(f, e)) continue;
    f.handle(e);
  }
}

}  // namespace

}  // namespace movform

void UpdateMovements() {
  using namespace movform;
  MovementForm f;
  f.memberName = MEM.MEMBERID.clip() + ": " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
  const int request = GLOBALREQUEST;
  // An insert needs a member in the MEMBERS buffer; without one it ends with response 2 before any
  // table is opened.
  if (request == 1 && MEM.MEMBERID.blank()) {
    rt::message("You cannot enter share movements until member details have been set up",
                "Member Details not yet set up", rt::Icon::Exclamation, rt::BUTTON_OK);
    GLOBALRESPONSE = 2;
    return;
  }
  OTHER_MEMBER_ID.clear();
  f.memberFolio = MEM.MEMBERID.clip();
  f.companyId = MEM.COMPANYID;
  f.memberLink = members::memberLink(f.memberFolio, f.companyId);
  COID = std::to_string(f.companyId);
  f.request = request;
  f.movesOffered = common::takeRecordMovesOffer();
  // The handover globals are cleared once they have been read; the response is written back only
  // at the end.
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  f.rights = askRights("Share Movements", "Access|Save");
  if (!(f.rights & kAccess)) {
    showAccessRestricted("Share Movements");
    GLOBALRESPONSE = 2;
    return;
  }
  rt::TableUse a(ALIAS_MOVEMENTS), c(COMPANY), fa(FILINGACTION), m(MEMBERS), mv(MOVEMENTS), p(PERSON), s(SHARETYPES),
      d(DIRECTORS);
  TEMP_MEMBERID = f.memberFolio;
  if (request == 3) {
    movementDeleteRequested(f);
  } else if (request != 1 || addAtOpening(f)) {
    // The record number of the current movement, which for an insert is the one just added, is
    // where the save writes back.
    f.at = MOVEMENTS.recordNumber();
    runMovementForm(f);
    // An insert that was not saved removes the record added at opening, found by the identifier
    // kept in the snapshot. If that record cannot be read, nothing is deleted.
    if (request == 1 && !f.saved) {
      // The movement added at opening goes again.
      MOVEMENTS.clear();
      MOV.MOVEMENTID = f.snapshot.MOVEMENTID;
      if (MOVEMENTS.get(MOV.BYMOVEMENTID) == 0) MOVEMENTS.deleteRecord();
    }
  }
  // The member is read again by its company link, so the MEMBERS buffer holds this member, or is
  // cleared when the member cannot be found.
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = f.memberLink;
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
  GLOBALRESPONSE = f.response;
}

static ProcedureRegistration movementFormRegistration(proc::UpdateMovements,
                                                      [](const rt::ThreadParameters&) { UpdateMovements(); });

}  // namespace tq
