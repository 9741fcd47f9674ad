// Saving the share transaction form: the checks and warnings, the Form 42
// steps, the signs, the allotment reminder and the write of both sides.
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
#include "functions/filing_actions/next_filing_action_id.h"
#include "main/common/form_rights.h"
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

namespace tq::movform {

// Refuses the save at the first amount below zero and names it in the message; zero passes.
bool MovementForm::rangeRefused() {
  const std::pair<const rt::Decimal, const char*> amounts[] = {
      {MOV.PAYABLE_PER_SHARE.value(), "MOV:Payable_per_share"},
      {MOV.PAYABLE_TOTAL.value(), "MOV:Payable_Total"},
      {MOV.AMOUNT_CREDITED.value(), "MOV:Amount_credited"},
      {MOV.DISTINCTIVE_NUMBERS_FROM.value(), "MOV:Distinctive_Numbers_From"},
      {MOV.DISTINCTIVE_NUMBERS_TO.value(), "MOV:Distinctive_Numbers_To"}};
  for (const auto& [value, name] : amounts)
    if (value.sign() < 0) {
      rt::message(std::string("The value of ") + name + " must be higher than 0", "Range Error",
                  rt::Icon::Exclamation, rt::BUTTON_OK);
      return true;
    }
  return false;
}

// Checks only transfers with request 1. The transferor is the other member when the direction is
// "From", else this member. Their holding sums every movement in the class whose link matches
// case-insensitively, counting this movement at its snapshot count. For example, holding 50 and
// transferring 80 asks, while 50 of 50 passes. Any answer but Yes refuses.
bool MovementForm::overTransferRefused() {
  if (request != 1 || !isTransfer()) return false;
  // The transferor's holding in the class, every movement counted.
  std::string transferor = memberLink;
  if (direction == "From") transferor = members::memberLink(MOV.OTHER_MEMBERID.view(), companyId);
  rt::Decimal held(0);
  rt::TableUse use(ALIAS_MOVEMENTS);
  ALIAS_MOVEMENTS.clear();
  A_MOV.SHARETYPEID = MOV.SHARETYPEID;
  A_MOV.MEMBE_COMPANYRID = transferor;
  if (ALIAS_MOVEMENTS.setAt(A_MOV.SHARETYPEKEY) == 0)
    while (ALIAS_MOVEMENTS.next() == 0 && A_MOV.SHARETYPEID == MOV.SHARETYPEID &&
           rt::upper(A_MOV.MEMBE_COMPANYRID.clip()) == rt::upper(transferor))
      held += A_MOV.MOVEMENTID == MOV.MOVEMENTID ? snapshot.NOSHARES.value() : A_MOV.NOSHARES.value();
  if (!(MOV.NOSHARES.value().abs() > held)) return false;
  const ShareClass* c = currentClass();
  return rt::message("The total number of \"" + (c ? c->description : std::string()) +
                         "\" shares held by the transferor is " + held.toString() +
                         ".||You are attempting to transfer " + MOV.NOSHARES.value().abs().toString() +
                         " shares which is greater than the number held.||Do you wish to continue?",
                     "Warning", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO) != rt::BUTTON_YES;
}

// Gives warnings only; the save goes on. A filled total, or consideration in words, is checked
// only for a credited amount above it, both rounded to 2 places. A zero total is reported for
// transfers, purchases of own shares and brought-forward balances whatever the sign, and for other
// types only with a positive count.
void MovementForm::amountWarnings() {
  const rt::Decimal total = MOV.PAYABLE_TOTAL.value().round(2);
  if (considerationType == "In words" || !total.isZero()) {
    if (MOV.AMOUNT_CREDITED.value().round(2) > total)
      rt::message("The \"Total paid/credited\" exceeds the \"Payable total\".", "Warning", rt::Icon::Exclamation,
                  rt::BUTTON_OK);
    return;
  }
  const std::string t = MOV.TYPE.clip();
  const bool any = t == "Transfer" || t == "Purchase Own Shares" || t == "Balance B/Fwd";
  if (any || MOV.NOSHARES.value().sign() > 0)
    rt::message("The \"Payable total\" has not been completed.", "Warning", rt::Icon::Exclamation, rt::BUTTON_OK);
}

// The before-question may also yield a message, shown first. With no question the answer passed on
// is 0; otherwise it is the chosen button, the first being the default. If the after-step refuses,
// the Form 42 tab comes up and the save stops.
bool MovementForm::form42Steps() {
  members::Form42Told told;
  const std::string question =
      members::form42BeforeQuestion(MOV, facts(), classType(), request == 1, decided, told);
  tell(told);
  int answer = 0;
  if (!question.empty())
    answer = rt::message(question, "Form 42", rt::Icon::Question, "Accept|Check it now|Check it later", 1);
  if (!members::form42AfterQuestion(MOV, MOV.NOSHARES.value(), classType(), answer)) {
    w.selectTab(MF_SHEET, MF_TAB_F42);
    return false;
  }
  return true;
}

// New allotments that aren't subscriber shares add a filing action dated now and tied to the
// movement date. Dates before the makeDate cut-off get form "88(2)" and later ones "SH01". A
// failed add is reported but doesn't stop the save.
void MovementForm::allotmentReminder() {
  if (request != 1 || !(MOV.TYPE == "Allotment") || MOV.SUBSCRIBER == 1) return;
  rt::TableUse use(FILINGACTION);
  FILINGACTION.clear();
  const int32_t next = GetNextFilingActionID();
  FILINGACTION.clear();
  FIA.FILINGACTIONID = next;
  FIA.COMPANYREGNO = COM.REGNO;
  FIA.COMPANYNAME = COM.NAME;
  FIA.FORMNO = MOV.DATE < rt::makeDate(1, 10, 2009) ? "88(2)" : "SH01";
  FIA.DATE = rt::today();
  FIA.TIME = rt::clockNow();
  FIA.EVENTDATE = MOV.DATE;
  if (FILINGACTION.add() != 0)
    rt::message("Error adding FilingAction entry:|" + std::to_string(FILINGACTION.errorCode()) + " - " +
                    FILINGACTION.errorText() + "|Proc: UpdateMovements (CreateFilingAction)",
                FIA.FORMNO.clip(), rt::Icon::Exclamation, rt::BUTTON_OK);
}

// Order matters here. The checks run on the positive counts the form shows, before storedShares
// gives purchases of own shares and transfers their stored sign. The company and member link are
// set just before writing. An edit that doesn't differ from the snapshot closes without writing,
// and response becomes 1 only when VCRREQUEST is 0.
void MovementForm::save() {
  if (!(rights & kSave)) return;
  if (request == 6) return;
  if (MOV.SHARETYPEID == 0 || MOV.TYPE.blank()) {
    rt::message("Please complete all required fields before saving.", "Cannot Save Record", rt::Icon::Exclamation,
                rt::BUTTON_OK);
    return;
  }
  if (overTransferRefused() || rangeRefused()) return;
  if (MOV.TYPE == "Purchase Own Shares")
    MOV.NOSHARES = members::storedShares("Purchase Own Shares", "", reversal != 0, MOV.NOSHARES.value());
  if (!isTransfer()) MOV.UNREGISTERED = 0;
  amountWarnings();
  if (!form42Steps()) return;
  if (isTransfer()) MOV.NOSHARES = members::storedShares("Transfer", direction, false, MOV.NOSHARES.value());
  MOV.COMPANYID = companyId;
  MOV.MEMBE_COMPANYRID = memberLink;
  members::keepMovementDitto(MOV);
  if (request == 2 && members::sameMovement(MOV, snapshot)) {
    response = VCRREQUEST == 0 ? 1 : response;
    saved = true;
    w.post(rt::EVENT_CLOSEWINDOW);
    return;
  }
  if (request == 2 && isTransfer())
    rt::message(MOV.MATCHINGMOVEMENTID ? members::kTransferChangeText : members::kUnlinkedChangeText,
                MOV.MATCHINGMOVEMENTID ? "Share Transfer" : "Warning", rt::Icon::Exclamation, rt::BUTTON_OK);
  allotmentReminder();
  // A result of 0 closes the form. A result of 2 makes the movement the new snapshot and stays
  // open. Anything else makes the counts positive again and, except with request 1, offers a
  // retry: Yes writes again, No closes, and any other answer stays.
  for (;;) {
    const int rc = members::saveMovement(request, at, memberFolio);
    if (rc == 0) {
      response = 1;
      saved = true;
      w.post(rt::EVENT_CLOSEWINDOW);
      return;
    }
    if (rc == 2) {
      snapshot = MOV;
      w.display();
      return;
    }
    unsignForDisplay();
    if (request == 1) return;
    const int again = STANDARDWARNING(WARN_RETRY_CHANGE);
    if (again == rt::BUTTON_YES) continue;
    if (again == rt::BUTTON_NO) w.post(rt::EVENT_CLOSEWINDOW);
    return;
  }
}

// Undoes the stored sign so the form shows positive counts again after a write that didn't
// succeed.
void MovementForm::unsignForDisplay() {
  if (isTransfer() || MOV.TYPE == "Purchase Own Shares") MOV.NOSHARES = MOV.NOSHARES.value().abs();
}

}  // namespace tq::movform
