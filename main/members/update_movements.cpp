/*
 * Runs the share-movement form for one member. UpdateMovements reads the request and the member
 * from globals, checks access rights, and then either deletes the movement or opens MovementForm
 * to add, amend or view a movement held in the shared MOV record. MovementForm binds its controls
 * straight to MOV fields and to its own strings in declare. handle reacts to each accepted control
 * by recomputing texts, transfer details and Form 42 state before redisplaying. Transfers and
 * purchases of own shares are shown unsigned, and members::storedShares signs them again when they
 * are saved or compared. A new movement is written to the table when the window opens and deleted
 * again if it is never saved.
 */
#include "main/members/update_movements.h"

#include <cstdlib>
#include <optional>
#include <vector>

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
#include "main/common/standard_warning.h"
#include "main/members/folio_rules.h"
#include "main/members/form42_recalc.h"
#include "main/members/form42_rules.h"
#include "main/members/movement_form_controls.h"
#include "main/members/movement_rules.h"
#include "main/members/movement_save.h"
#include "main/members/select_member_window.h"
#include "main/members/share_numbering_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using rt::ui::Kind;
// Bits tested in the rights mask from askRights. kAccess must be set for the window to open at
// all; kSave must be set for the Save button to enable and for save() to do anything.
constexpr uint32_t kAccess = 1, kSave = 2;

// One share class of the company, cached from SHARETYPES so that a drop-list description can be
// matched back to its id, restriction comment and Form 42 type of securities.
struct ShareClass {
  int32_t id;
  std::string description, comment, typeOfSecurities;
};

// State of one open movement window. The record being edited lives in the global MOV, not here;
// snapshot keeps MOV as loaded, with its stored sign, so that saving and closing can tell whether
// anything changed. request 1 adds, 2 amends and 3 deletes; other values open titled "View
// Record". response is copied to GLOBALRESPONSE at the end.
struct MovementForm {
  rt::ui::Window w{"Share Transaction", "UpdateMovements"};
  // response starts at 2, the same value Cancel sets; only the successful save and delete paths
  // set it to 1.
  int request = 0, response = 2;
  // All bits are set until askRights answers, so nothing is disabled before rights are first read.
  uint32_t rights = ~0u;
  MOVEMENTS_RECORD snapshot{};
  std::string memberFolio, memberLink, memberName;
  int32_t companyId = 0;
  int64_t at = 0;  // record number of the movement
  std::vector<ShareClass> classes;
  // direction holds the value of the selected radio, "From" or "To". It decides the sign stored
  // for a transfer and which side is the transferor.
  std::string classText, typeLine, restricted, direction = "From", otherName, transferMsg, tofromPrompt;
  // considerationType is "Monetary" or "In words". "In words" disables the amount fields and
  // relabels the payment reference as the consideration text.
  std::string considerationType = "Monetary", help, stateLine;
  // reversal is bound to the Reversal check box; for Purchase Own Shares it is passed to
  // storedShares to choose the stored sign.
  int reversal = 0;
  int32_t otherPerson = 0;
  // decided is passed by reference into the members Form 42 routines. It is reset whenever an
  // amendment changes the shares' sign or the transfer direction. saved suppresses the close
  // prompt and stops the delete of an unsaved new movement.
  bool decided = false, saved = false;

  bool isTransfer() const { return MOV.TYPE == "Transfer"; }
  // Linear search of the cached classes for MOV's current class id. Returns null when the id is
  // zero or is not among this company's classes.
  const ShareClass* currentClass() const {
    for (const ShareClass& c : classes)
      if (c.id == MOV.SHARETYPEID) return &c;
    return nullptr;
  }
  // Form 42 type of securities of the current class, or empty when no class matches; this is what
  // the members Form 42 helpers receive.
  std::string classType() const {
    const ShareClass* c = currentClass();
    return c ? c->typeOfSecurities : std::string();
  }

  // --- preparing --------------------------------------------------------

  void fillClasses() {
    // Reads the company's classes through COMPANYIDKEY. The loop stops at the first record of
    // another company, so classes and the drop list keep key order.
    classes.clear();
    SHARETYPES.clear();
    SHA.COMPANYID = companyId;
    if (SHARETYPES.setAt(SHA.COMPANYIDKEY) == 0)
      while (SHARETYPES.next() == 0 && SHA.COMPANYID == companyId)
        classes.push_back({SHA.SHARETYPEID, SHA.DESCRIPTION.clip(), SHA.COMMENT.clip(),
                           SHA.FORM42TYPEOFSECURITIES.clip()});
    std::vector<std::string> names;
    for (const ShareClass& c : classes) names.push_back(c.description);
    w.setChoices(MF_CLASS, names);
    const ShareClass* c = currentClass();
    // With no matching class the first one is shown, and only a new movement takes its id here.
    // classChosen below then sets the id of whichever class carries the displayed description, for
    // amendments too.
    if (!c && !classes.empty()) {
      c = &classes.front();
      if (request == 1) MOV.SHARETYPEID = c->id;
    }
    classText = c ? c->description : std::string();
    // Called non-interactively, so the id and restriction text are refreshed without reloading the
    // nominal value from the class.
    classChosen(false);
  }

  // Maps the chosen description back to an id. If two classes share a description, the last one in
  // key order wins because the loop doesn't stop. interactive is true only when the user picks a
  // class. In that case the nominal value is reloaded from the class's S_1 text and falls back to
  // zero if it doesn't parse.
  void classChosen(bool interactive) {
    for (const ShareClass& c : classes)
      if (c.description == classText) {
        MOV.SHARETYPEID = c.id;
        if (interactive) {
          SHARETYPES.clear();
          SHA.SHARETYPEID = c.id;
          if (SHARETYPES.get(SHA.SHARETYOEIDKEY) == 0)
            MOV.NOMINAL_VALUE = rt::Decimal::parse(SHA.S_1.clip()).value_or(rt::Decimal(0));
        }
        // Example: comment "Voting" and type "A" give "Voting - Type A (Form 42)"; an empty
        // comment gives "Type A (Form 42)".
        restricted = c.comment + (c.comment.empty() ? "" : " - ") + "Type " + c.typeOfSecurities + " (Form 42)";
      }
    // Save stays disabled until a class id is set. handle reapplies the same rule on focus gain
    // after re-reading rights.
    w.enable(MF_SAVE, MOV.SHARETYPEID != 0 && (rights & kSave));
  }

  // Derives the guidance line, the help text and the enabled, hidden and reset state of the
  // type-dependent controls from MOV.TYPE. It runs at opening and whenever the type, the shares or
  // the consideration change, so its resets (subscriber flag, consideration type) happen every
  // time.
  void typeTexts() {
    const std::string t = MOV.TYPE.clip();
    // The sign only changes the help heading, and only for the types handled in the final branch.
    const bool negative = MOV.NOSHARES.value().sign() < 0;
    if (t == "Transfer") {
      typeLine = "Transfer shares between this member and another. You can specify the other member and the direction "
                 "of the transfer below.";
      help = "TRANSFER:\r\nEnter details of the consideration payable/paid by one member to another on transfer of "
             "shares (either monetary or in words).";
    } else if (t == "Allotment") {
      typeLine = "Allot new shares to this member. Tick the \"Subscriber shares\" box below if the shares allotted "
                 "are subscriber shares on incorporation of the company.";
      help = "ALLOTMENT:\r\nEnter details of the amount payable/paid to the company, including share premium, on "
             "allotment of shares.";
    } else if (t == "Purchase Own Shares") {
      typeLine = "Purchase by the company of shares owned by this member, reducing the overall issued share capital. "
                 "You should enter a negative number of shares.";
      help = "PURCHASE OWN SHARES:\r\nEnter details of amount payable/paid by the company to the member in respect "
             "of the purchase by the company of its own shares.";
    } else if (t.empty()) {
      typeLine.clear();
      help = "First, select Share Type and Transaction Type";
    } else {
      typeLine = t == "Reorganisation" ? "Details of a positive or negative share transaction as part of a "
                                         "reorganisation of the company's share capital."
                 : t == "Balance B/Fwd" ? "The balance of shares for this member for the specified class of shares, "
                                          "brought forward from previous records, without specifying detailed "
                                          "breakdown."
                                        : "Any other positive or negative share transaction not listed above.";
      // Example: type "Other" with -50 shares gives the heading "OTHER (negative entry):".
      help = rt::upper(t) + (negative ? " (negative entry):" : ":") +
             "\r\nEnter details of the amount payable/paid to the company, including share premium.";
    }
    w.enable(MF_SUBSCRIBER, t == "Allotment");
    // A subscriber flag can only survive on an allotment; switching to any other type clears it.
    if (t != "Allotment") MOV.SUBSCRIBER = 0;
    w.hide(MF_REVERSAL, t != "Purchase Own Shares");
    w.hide(MF_CONSIDERATION, t != "Transfer");
    // Only a transfer can carry consideration in words, so every other type falls back to monetary
    // before the labels below are chosen.
    if (t != "Transfer") considerationType = "Monetary";
    w.setText(MF_PAID_REF_PROMPT, considerationType == "In words" ? "Consideration in words:" : "Payment Reference:");
    for (int id : {MF_PER_SHARE, MF_TOTAL, MF_CREDITED, MF_FULLY_PAID}) w.enable(id, considerationType != "In words");
    // Number allocation is offered only while adding a non-transfer that has a class chosen.
    w.enable(MF_ALLOCATE, request == 1 && t != "Transfer" && MOV.SHARETYPEID != 0);
  }

  // Looks up a member by its link key into out while preserving the MEM buffer, which holds the
  // member the form was opened for. out is assigned even when the lookup fails, so callers must
  // check the returned flag.
  bool readMember(const std::string& link, MEMBERS_RECORD& out) {
    MEMBERS_RECORD kept = MEM;
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = link;
    const bool found = MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) == 0;
    out = MEM;
    MEM = kept;
    return found;
  }

  // Recomputes the transfer panel from MOV.TYPE, direction, OTHER_MEMBERID and UNREGISTERED. The
  // other member's ID and Find Member stay editable only while adding, so an amended transfer
  // keeps its counterparty. A non-transfer has its other member, texts and unregistered flag
  // wiped, and its date re-enabled.
  void prepareTransfer() {
    const bool transfer = isTransfer();
    for (int id : {MF_DIRECTION, MF_OTHER_NAME, MF_TRANSFER_MSG}) w.enable(id, transfer);
    w.enable(MF_OTHER_ID, transfer && request == 1);
    w.enable(MF_FIND_MEMBER, transfer && request == 1);
    w.hide(MF_UNREGISTERED, !transfer);
    // otherPerson is reset first, so it stays zero whenever the other member or their person
    // record cannot be read.
    otherPerson = 0;
    if (!transfer) {
      MOV.OTHER_MEMBERID.clear();
      otherName.clear();
      transferMsg.clear();
      tofromPrompt.clear();
      MOV.UNREGISTERED = 0;
      w.enable(MF_DATE, true);
      return;
    }
    // The prompt names the opposite side: direction "From" shows "To:" before this member's name,
    // and "To" shows "From:".
    tofromPrompt = direction == "From" ? "To:" : "From:";
    MEMBERS_RECORD other{};
    if (!MOV.OTHER_MEMBERID.blank() && readMember(members::memberLink(MOV.OTHER_MEMBERID.view(), companyId), other)) {
      // PER is kept and restored so the person the caller loaded stays in the buffer after the
      // lookup.
      PERSON_RECORD kept = PER;
      PERSON.clear();
      PER.PERSONID = other.PERSONID;
      if (PERSON.get(PER.BYPERSONID) == 0) {
        otherName = PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
        otherPerson = other.PERSONID;
      }
      PER = kept;
    } else {
      // While adding, an empty or unknown other member just shows blank; in an amendment it is
      // flagged as not found.
      otherName = request == 1 ? "" : "*** Member not found ***";
    }
    transferMsg = memberName;
    // An unregistered transfer has its date field disabled and the UNREGISTERED banner shown. The
    // date itself is cleared in handle when the box is ticked.
    w.enable(MF_DATE, MOV.UNREGISTERED == 0);
    w.hide(MF_UNREG_WORD, MOV.UNREGISTERED == 0);
  }

  void setComment() {
    // Rewrites the comment only for a transfer with another member entered, and overwrites
    // whatever was typed in Comments.
    if (!isTransfer() || MOV.OTHER_MEMBERID.blank()) return;
    MOV.COMMENTS = members::transferComment(direction, memberName, MOV.OTHER_MEMBERID.view(), otherName);
  }

  void refreshForm42Tab() {
    // The state line and the clearing of Form 42 data apply only to positive share counts. A
    // positive movement whose class is not a Form 42 class per form42Class has its Form 42 fields
    // cleared. The section group shows only when FORM42APPLIES is 1.
    const bool positive = MOV.NOSHARES.value().sign() > 0;
    stateLine = positive ? members::form42StateLine(MOV.FORM42CONVERSIONFLAG.view(), request == 1) : "";
    if (positive && !members::form42Class(classType())) members::clearForm42(MOV);
    w.hide(MF_F42_GROUP, MOV.FORM42APPLIES != 1);
  }

  // --- Form 42 -------------------------------------------------------------

  members::Form42Facts facts() {
    // Gathers the inputs of the Form 42 decision: type, direction, and shares as currently held in
    // MOV (unsigned on screen for transfers). It also records whether this member and, for a
    // transfer, the other member are employees or are officers on the movement date according to
    // members::officerOn. A member that cannot be read leaves its facts at the Form42Facts
    // defaults.
    members::Form42Facts f;
    f.transfer = isTransfer();
    f.directionTo = direction == "To";
    f.shares = MOV.NOSHARES.value();
    MEMBERS_RECORD self{}, other{};
    if (readMember(memberLink, self)) {
      f.memberEmployee = self.EMPLOYEE != 0;
      f.memberOfficer = members::officerOn(companyId, self.PERSONID, MOV.DATE);
    }
    if (f.transfer && readMember(members::memberLink(MOV.OTHER_MEMBERID.view(), companyId), other)) {
      f.otherEmployee = other.EMPLOYEE != 0;
      f.otherOfficer = members::officerOn(companyId, other.PERSONID, MOV.DATE);
    }
    return f;
  }

  void tell(members::Form42Told told) {
    // Nothing means the decision needs no message; each of the other outcomes shows its own fixed
    // information text.
    if (told == members::Form42Told::Nothing) return;
    rt::message(told == members::Form42Told::Applies ? members::kForm42AppliesText : members::kForm42NotAppliedText,
                "Form 42 Information", rt::Icon::Information, rt::BUTTON_OK);
  }

  void form42TabOpened() {
    // Runs the automatic Form 42 decision only for a new movement whose flag is still "N".
    // Afterwards the flag moves to "A" unless decideForm42 already changed it, so reopening the
    // tab does not decide again.
    if (request != 1 || !(MOV.FORM42CONVERSIONFLAG == "N")) return;
    tell(members::decideForm42(MOV, facts(), classType(), decided));
    if (MOV.FORM42CONVERSIONFLAG == "N") MOV.FORM42CONVERSIONFLAG = "A";
    refreshForm42Tab();
  }

  // --- fields --------------------------------------------------------------

  void sharesAccepted() {
    // Transfers and purchases of own shares take their sign from the direction or the Reversal
    // box. A negative entry for them is made positive after a warning; other types keep negative
    // counts.
    if (MOV.NOSHARES.value().sign() < 0) {
      if (isTransfer()) {
        rt::message("Please use the From/To selection to determine the direction of the transfer, not by entering a "
                    "negative amount.",
                    "Transfer Shares", rt::Icon::Exclamation, rt::BUTTON_OK);
        MOV.NOSHARES = MOV.NOSHARES.value().abs();
      } else if (MOV.TYPE == "Purchase Own Shares") {
        rt::message("A Purchase of Own Shares should always be entered as a positive number.|If you wish to reverse "
                    "all or part of a previous Purchase of Own Shares,|you should tick the \"Reversal\" box.",
                    "Purchase Own Shares", rt::Icon::Exclamation, rt::BUTTON_OK);
        MOV.NOSHARES = MOV.NOSHARES.value().abs();
      }
    }
    // In an amendment, a sign change against the loaded movement re-runs the Form 42 decision from
    // scratch. Example: a loaded -100 re-entered as 100 gives a negative product and reruns; a
    // zero on either side gives zero and does not.
    if (request == 2 && (snapshot.NOSHARES.value() * MOV.NOSHARES.value()).sign() < 0) {
      MOV.FORM42CONVERSIONFLAG = "N";
      decided = false;
      tell(members::decideForm42(MOV, facts(), classType(), decided));
    }
    checkRange();
  }

  // Warns when both distinctive numbers and the share count are set but the inclusive range length
  // differs from the unsigned count. Example: 101 to 200 covers 100 shares, so 100 or -100 passes
  // and 99 asks. Answering No only moves focus to the To field; the values stay.
  void checkRange() {
    const rt::Decimal from = MOV.DISTINCTIVE_NUMBERS_FROM, to = MOV.DISTINCTIVE_NUMBERS_TO;
    if (from.isZero() || to.isZero() || MOV.NOSHARES.value().isZero()) return;
    if (to - from + rt::Decimal(1) == MOV.NOSHARES.value().abs()) return;
    if (rt::message("The range of Distinctive Numbers doesn't match the No. of Shares.||Do you want to continue "
                    "anyway?",
                    "Distinctive Numbers", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO) == rt::BUTTON_NO)
      w.select(MF_TO);
  }

  // The total is recomputed from the count and the per-share amount, and credited is reset, so a
  // changed price never leaves a stale paid figure.
  void perShareAccepted() {
    MOV.PAYABLE_TOTAL = members::payableTotalOf(MOV.NOSHARES.value(), MOV.PAYABLE_PER_SHARE.value());
    MOV.AMOUNT_CREDITED = rt::Decimal(0);
  }

  void totalAccepted() {
    // payablePerShareOf yields nothing when no per-share price can be worked out from the total.
    // The price is then zeroed and the user told; credited is reset either way.
    const auto perShare = members::payablePerShareOf(MOV.NOSHARES.value(), MOV.PAYABLE_TOTAL.value());
    MOV.PAYABLE_PER_SHARE = perShare.value_or(rt::Decimal(0));
    if (!perShare)
      rt::message(members::kPerShareNotWorkedOutText, "Payable per share", rt::Icon::Exclamation, rt::BUTTON_OK);
    MOV.AMOUNT_CREDITED = rt::Decimal(0);
  }

  // Fills an empty paid date with the movement date. With no per-share price, the price is
  // reloaded from the class's S_1 text and the total zeroed so that it is recomputed below.
  // Credited then always ends equal to the payable total.
  void markFullyPaid() {
    if (MOV.DATE_PAID == 0) MOV.DATE_PAID = MOV.DATE;
    if (MOV.PAYABLE_PER_SHARE.value().isZero()) {
      if (const ShareClass* c = currentClass()) {
        SHARETYPES.clear();
        SHA.SHARETYPEID = c->id;
        if (SHARETYPES.get(SHA.SHARETYOEIDKEY) == 0)
          MOV.PAYABLE_PER_SHARE = rt::Decimal::parse(SHA.S_1.clip()).value_or(rt::Decimal(0));
      }
      MOV.PAYABLE_TOTAL = rt::Decimal(0);
    }
    if (MOV.PAYABLE_TOTAL.value().isZero())
      MOV.PAYABLE_TOTAL = members::payableTotalOf(MOV.NOSHARES.value(), MOV.PAYABLE_PER_SHARE.value());
    MOV.AMOUNT_CREDITED = MOV.PAYABLE_TOTAL.value();
  }

  // typed is true when the ID was typed into the field. A typed ID that exists in this company and
  // is not this member's own folio is accepted directly. Otherwise, and always for the Find Member
  // button, the selection window opens.
  void chooseOtherMember(bool typed) {
    if (typed && !MOV.OTHER_MEMBERID.blank()) {
      MEMBERS_RECORD kept = MEM;
      MEMBERS.clear();
      MEM.COMPANYID = companyId;
      MEM.MEMBERID = MOV.OTHER_MEMBERID;
      const bool found = MEMBERS.get(MEM.COMPANYMEMBERID) == 0 && !(rt::clip(MEM.MEMBERID.view()) == memberFolio);
      MEM = kept;
      if (found) {
        prepareTransfer();
        setComment();
        return;
      }
    }
    // SelectMember works through shared globals and buffers, so MEM, PER and the MEMBERS position
    // are saved and restored around it. COID, TEMP_MEMBERID and MEM.MEMBERID are its inputs;
    // GLOBALRESPONSE and MEM.MEMBERID are read back as its outputs.
    const MEMBERS_RECORD keptMember = MEM;
    const PERSON_RECORD keptPerson = PER;
    const int64_t memberAt = MEMBERS.recordNumber();
    COID = std::to_string(companyId);
    TEMP_MEMBERID = memberFolio;
    MEM.MEMBERID = MOV.OTHER_MEMBERID;
    GLOBALREQUEST = 4;
    SelectMember();
    const int answer = GLOBALRESPONSE;
    const std::string chosen = MEM.MEMBERID.clip();
    // A record number of 0 means no MEMBERS record was current, so no repositioning is attempted.
    if (memberAt) MEMBERS.getRecordNumber(memberAt);
    MEM = keptMember;
    PER = keptPerson;
    // Only an answer of 1 with a non-empty ID replaces the other member; otherwise focus returns
    // to the ID field with its old contents.
    if (answer == 1 && !chosen.empty()) MOV.OTHER_MEMBERID = chosen;
    else w.select(MF_OTHER_ID);
    prepareTransfer();
    setComment();
  }

  // Proposes distinctive numbers for the unsigned share count. n is computed from the company's
  // highest number in the class before checking whether Find_next_share_number is registered. When
  // that procedure is registered it supplies THIS_FROM and THIS_TO through globals, and n is not
  // used.
  void allocateNumbers() {
    const auto n = members::nextShareNumbers(members::highestShareNumber(companyId, MOV.SHARETYPEID),
                                            MOV.NOSHARES.value().abs());
    THISSHARETYPEID = MOV.SHARETYPEID;
    THISNOSHARES = MOV.NOSHARES.value();
    THISTYPE = MOV.TYPE;
    LOOKUPFLAG.clear();
    // Zeroing the globals first means a procedure that sets nothing leaves zero numbers rather
    // than numbers from an earlier call.
    THIS_FROM = rt::Decimal(0);
    THIS_TO = rt::Decimal(0);
    if (procedureRegistered(proc::Find_next_share_number)) {
      // The window walks the movements: this movement, its class and member are put back after it.
      const MOVEMENTS_RECORD movement = MOV;
      const SHARETYPES_RECORD shareClass = SHA;
      const MEMBERS_RECORD member = MEM;
      const int64_t classAt = SHARETYPES.recordNumber(), memberAt = MEMBERS.recordNumber();
      COID = std::to_string(companyId);
      callProcedure(proc::Find_next_share_number);
      // at is zero when no record number was captured, and then the MOVEMENTS position is left
      // wherever the procedure left it.
      if (at) MOVEMENTS.getRecordNumber(at);
      MOV = movement;
      if (classAt) SHARETYPES.getRecordNumber(classAt);
      SHA = shareClass;
      if (memberAt) MEMBERS.getRecordNumber(memberAt);
      MEM = member;
    } else {
      THIS_FROM = n.from;
      THIS_TO = n.to;
    }
    MOV.DISTINCTIVE_NUMBERS_FROM = THIS_FROM.value();
    MOV.DISTINCTIVE_NUMBERS_TO = THIS_TO.value();
  }

  // For a new movement, a reference is proposed for the type and written both to NEXT_ALL_NO and
  // to the reference field. The "(auto-allocated)" note shows until the user edits the reference.
  void typeChosen() {
    typeTexts();
    if (request == 1) {
      w.unhide(MF_AUTO_NOTE);
      NEXT_ALL_NO = members::proposeReference(companyId, MOV.TYPE.view());
      THISSHARETYPEID = MOV.SHARETYPEID;
      THISTYPE = MOV.TYPE;
      LOOKUPFLAG.clear();
      MOV.ALLOT_TRANSFER_NUMBER = NEXT_ALL_NO;
    }
    // Switching to a type that may not hold negative counts re-runs the share check, so an earlier
    // negative entry is made positive.
    if (MOV.NOSHARES.value().sign() < 0 && (isTransfer() || MOV.TYPE == "Purchase Own Shares")) sharesAccepted();
    prepareTransfer();
  }

  // --- saving ----------------------------------------------------------------

  bool rangeRefused() {
    // Checks the five values in this order and stops at the first negative one, naming its field;
    // zero passes.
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

  // Applies only to new transfers. The transferor is this member for "To" and the other member for
  // "From". Its holding in the class is summed through the A_MOV alias buffer, comparing member
  // links case-insensitively, so MOV is not touched.
  bool overTransferRefused() {
    if (request != 1 || !isTransfer()) return false;
    // The transferor's holding in the class, every movement counted.
    std::string transferor = memberLink;
    if (direction == "From") transferor = members::memberLink(MOV.OTHER_MEMBERID.view(), companyId);
    rt::Decimal held(0);
    rt::TableUse use(ALIAS_MOVEMENTS);
    ALIAS_MOVEMENTS.clear();
    A_MOV.SHARETYPEID = MOV.SHARETYPEID;
    A_MOV.MEMBE_COMPANYRID = transferor;
    // The movement being edited is counted with its snapshot share count rather than the value now
    // on screen.
    if (ALIAS_MOVEMENTS.setAt(A_MOV.SHARETYPEKEY) == 0)
      while (ALIAS_MOVEMENTS.next() == 0 && A_MOV.SHARETYPEID == MOV.SHARETYPEID &&
             rt::upper(A_MOV.MEMBE_COMPANYRID.clip()) == rt::upper(transferor))
        held += A_MOV.MOVEMENTID == MOV.MOVEMENTID ? snapshot.NOSHARES.value() : A_MOV.NOSHARES.value();
    // Example: a holding of 300 and a transfer of 350 asks the question, and only Yes lets the
    // save go on; a transfer equal to the holding passes silently.
    if (!(MOV.NOSHARES.value().abs() > held)) return false;
    const ShareClass* c = currentClass();
    return rt::message("The total number of \"" + (c ? c->description : std::string()) +
                           "\" shares held by the transferor is " + held.toString() +
                           ".||You are attempting to transfer " + MOV.NOSHARES.value().abs().toString() +
                           " shares which is greater than the number held.||Do you wish to continue?",
                       "Warning", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO) != rt::BUTTON_YES;
  }

  // Issues warnings only and never blocks the save. When a total is set or the consideration is in
  // words, it warns only if credited exceeds the total, both rounded to 2 places. With no total,
  // transfers, purchases of own shares and balances brought forward always warn; other types warn
  // only with a positive count.
  void amountWarnings() {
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

  // Shows the question prepared by form42BeforeQuestion, if there is one, with three buttons;
  // answer stays 0 when nothing was asked. If form42AfterQuestion refuses, the Form 42 tab is
  // selected and the save stops.
  bool form42Steps() {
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

  // For a new allotment that is not a subscriber allotment, adds a FilingAction row for the
  // company. The id is one past the highest id by BYFILINGACTIONID, or 1 in an empty table. The
  // form number depends on whether the movement date falls before a fixed cutoff date. A failed
  // add is reported but does not stop the save.
  void allotmentReminder() {
    if (request != 1 || !(MOV.TYPE == "Allotment") || MOV.SUBSCRIBER == 1) return;
    rt::TableUse use(FILINGACTION);
    FILINGACTION.clear();
    int32_t next = 1;
    if (FILINGACTION.setEnd(FIA.BYFILINGACTIONID) == 0 && FILINGACTION.previous() == 0) next = FIA.FILINGACTIONID + 1;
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

  // Runs in order: rights, required fields, refusals, sign storage, warnings, Form 42, then the
  // write. The purchase sign is stored before the Form 42 steps and the transfer sign after them.
  // So the Form 42 routines see a signed purchase count but a still-unsigned transfer count.
  void save() {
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
    // An amendment with nothing changed closes without writing; response becomes 1 only when
    // VCRREQUEST is 0.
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
    // saveMovement results: 0 closes with success; 2 takes the current MOV as the new snapshot and
    // keeps the window open. Any other result unsigns the count for display again; a new movement
    // then just returns, while an amendment asks whether to retry or close.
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

  // The shares of a transfer and a purchase of own shares are shown without their sign.
  void unsignForDisplay() {
    if (isTransfer() || MOV.TYPE == "Purchase Own Shares") MOV.NOSHARES = MOV.NOSHARES.value().abs();
  }

  void declare();
  void handle(const rt::Event& e);
};

// Binds a fixed-width text field to a control: reads return the clipped text and writes assign the
// string. The lambdas capture by reference, so the field must outlive the control.
template <size_t N>
void bindText(rt::ui::Control& c, rt::Text<N>& t) {
  c.use([&t] { return t.clip(); }, [&t](const std::string& v) { t = v; });
}

// Zero displays as empty text, and other values with P decimal places. Input is trimmed; empty
// input stores zero, and input that does not parse leaves the old value.
template <int D, int P>
void bindDecimal(rt::ui::Control& c, rt::Dec<D, P>& d) {
  c.use([&d] { return d.value().isZero() ? std::string() : d.value().toString(P); },
        [&d](const std::string& v) {
          const std::string s = rt::clip(rt::trimLeft(v));
          if (s.empty()) d = rt::Decimal(0);
          else if (auto parsed = rt::Decimal::parse(s)) d = *parsed;
        });
}

// Dates are shown through picture @d06b and read back through @d06; text that deformats to nothing
// stores 0, the value the rest of the form treats as no date.
void bindDate(rt::ui::Control& c, int32_t& d) {
  c.use([&d] { return rt::format(int64_t(d), "@d06b"); },
        [&d](const std::string& v) { d = int32_t(rt::deformat(v, "@d06").empty() ? 0 : std::atoi(rt::deformat(v, "@d06").c_str())); });
}

// Builds both tabs. Every control is bound to a MOV field or a form string, so handle only has to
// recompute the derived strings before each display.
void MovementForm::declare() {
  using namespace rt::ui;
  w.at({0, 0, 400, 330}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::String, MF_BANNER, "", {4, 2, 300, 10}).use(memberName);
  w.add(Kind::String, MF_UNREG_WORD, "UNREGISTERED", {310, 2, 80, 10}).flags(CF_HIDDEN);
  w.add(Kind::Sheet, MF_SHEET, "", {4, 14, 392, 292});
  w.add(Kind::Tab, MF_TAB_DETAILS, "Transaction Details").parent(MF_SHEET);
  w.add(Kind::Tab, MF_TAB_F42, "Form 42 Information").parent(MF_SHEET);
  const int T = MF_TAB_DETAILS;
  w.add(Kind::Prompt, MF_CLASS_PROMPT, "Share Type:", {8, 30, 60, 10}).parent(T);
  w.add(Kind::DropList, MF_CLASS, "", {70, 30, 150, 11}).parent(T).use(classText);
  w.add(Kind::String, MF_RESTRICTED, "", {70, 42, 300, 10}).parent(T).use(restricted);
  w.add(Kind::Prompt, MF_TYPE_PROMPT, "Transaction Type:", {8, 54, 60, 10}).parent(T);
  bindText(w.add(Kind::DropList, MF_TYPE, "", {70, 54, 150, 11}).parent(T).choices({"Transfer", "Allotment",
           "Reorganisation", "Purchase Own Shares", "Balance B/Fwd", "Other"}), MOV.TYPE);
  w.add(Kind::String, MF_TYPE_TEXT, "", {8, 66, 380, 16}).parent(T).use(typeLine);
  w.add(Kind::Check, MF_SUBSCRIBER, "Subscriber Shares", {230, 54, 90, 10}).parent(T)
      .tip("Check box if allotment relates to Subscriber Shares")
      .use([] { return std::to_string(MOV.SUBSCRIBER); }, [](const std::string& v) { MOV.SUBSCRIBER = int16_t(std::atoi(v.c_str())); });
  w.add(Kind::Group, MF_TRANSFER_GROUP, "Transfer - Details of Other Member", {8, 84, 380, 50}).parent(T);
  // The option group stores the value of its selected radio, so direction always reads "To" or
  // "From".
  w.add(Kind::Option, MF_DIRECTION, "Transfer", {12, 94, 80, 12}).parent(T).use(direction);
  w.add(Kind::Radio, MF_DIRECTION_TO, "To", {14, 96, 30, 10}).parent(MF_DIRECTION).value("To");
  w.add(Kind::Radio, MF_DIRECTION_FROM, "From", {46, 96, 40, 10}).parent(MF_DIRECTION).value("From");
  bindText(w.add(Kind::Entry, MF_OTHER_ID, "", {96, 96, 50, 10}).parent(T)
               .tip("Click box and select member to/from which transfer relates from list"), MOV.OTHER_MEMBERID);
  w.add(Kind::Button, MF_FIND_MEMBER, "Find Member", {150, 95, 50, 12}).parent(T)
      .tip("Click here to choose the member\r\nto/from whom the shares are being transferred");
  w.add(Kind::String, MF_OTHER_NAME, "", {204, 96, 180, 10}).parent(T).use(otherName);
  w.add(Kind::String, MF_TOFROM_PROMPT, "", {12, 112, 30, 10}).parent(T).use(tofromPrompt);
  w.add(Kind::String, MF_TRANSFER_MSG, "", {44, 112, 300, 10}).parent(T).use(transferMsg);
  w.add(Kind::Prompt, MF_REF_PROMPT, "Reference No.", {8, 138, 60, 10}).parent(T);
  bindText(w.add(Kind::Entry, MF_REFERENCE, "", {70, 138, 80, 10}).parent(T)
               .tip("Enter the reference for the allotment or transfer"), MOV.ALLOT_TRANSFER_NUMBER);
  w.add(Kind::Button, MF_HISTORY, "History", {154, 137, 40, 12}).parent(T);
  w.add(Kind::String, MF_AUTO_NOTE, "(auto-allocated)", {198, 138, 60, 10}).parent(T).flags(CF_HIDDEN);
  w.add(Kind::Prompt, MF_DATE_PROMPT, "Date:", {8, 152, 60, 10}).parent(T);
  bindDate(w.add(Kind::Entry, MF_DATE, "", {70, 152, 60, 10}).parent(T), MOV.DATE);
  w.add(Kind::Button, MF_DATE_CAL, "...", {132, 152, 14, 10}).parent(T);
  w.add(Kind::Check, MF_UNREGISTERED, "Unregistered", {154, 152, 70, 10}).parent(T)
      .use([] { return std::to_string(MOV.UNREGISTERED); }, [](const std::string& v) { MOV.UNREGISTERED = uint8_t(std::atoi(v.c_str())); });
  w.add(Kind::Prompt, MF_SHARES_PROMPT, "No. Shares:", {8, 166, 60, 10}).parent(T);
  bindDecimal(w.add(Kind::Entry, MF_SHARES, "", {70, 166, 80, 10}).parent(T)
                  .tip("Enter number of shares (No decimal places)."), MOV.NOSHARES);
  w.add(Kind::Check, MF_REVERSAL, "Reversal", {154, 166, 60, 10}).parent(T).use(reversal);
  w.add(Kind::Group, MF_AMOUNTS_GROUP, "Amount Payable", {8, 180, 380, 80}).parent(T);
  w.add(Kind::Option, MF_CONSIDERATION, "", {12, 190, 120, 12}).parent(T).use(considerationType);
  w.add(Kind::Radio, MF_CONS_MONETARY, "Monetary", {14, 192, 50, 10}).parent(MF_CONSIDERATION).value("Monetary");
  w.add(Kind::Radio, MF_CONS_WORDS, "In words", {66, 192, 50, 10}).parent(MF_CONSIDERATION).value("In words");
  w.add(Kind::String, MF_HELP, "", {140, 190, 240, 20}).parent(T).use(help);
  w.add(Kind::Prompt, MF_PAID_DATE_PROMPT, "Date Paid:", {12, 206, 60, 10}).parent(T);
  bindDate(w.add(Kind::Entry, MF_PAID_DATE, "", {76, 206, 60, 10}).parent(T), MOV.DATE_PAID);
  w.add(Kind::Button, MF_PAID_CAL, "...", {138, 206, 14, 10}).parent(T);
  w.add(Kind::Prompt, MF_PAID_REF_PROMPT, "Payment Reference:", {12, 218, 60, 10}).parent(T);
  bindText(w.add(Kind::Entry, MF_PAID_REF, "", {76, 218, 200, 10}).parent(T), MOV.PAID_REF);
  w.add(Kind::Prompt, MF_PER_SHARE_PROMPT, "Payable per share:", {12, 230, 60, 10}).parent(T);
  bindDecimal(w.add(Kind::Entry, MF_PER_SHARE, "", {76, 230, 80, 10}).parent(T), MOV.PAYABLE_PER_SHARE);
  w.add(Kind::Prompt, MF_TOTAL_PROMPT, "Payable total:", {160, 230, 50, 10}).parent(T);
  bindDecimal(w.add(Kind::Entry, MF_TOTAL, "", {212, 230, 80, 10}).parent(T), MOV.PAYABLE_TOTAL);
  w.add(Kind::Button, MF_FULLY_PAID, "Mark Fully Paid", {296, 229, 70, 12}).parent(T)
      .tip("Click to insert:\r\nDate Paid of transaction date\r\nTotal Paid of Payable Total");
  w.add(Kind::Prompt, MF_CREDITED_PROMPT, "Total paid/credited:", {12, 244, 60, 10}).parent(T);
  bindDecimal(w.add(Kind::Entry, MF_CREDITED, "", {76, 244, 80, 10}).parent(T), MOV.AMOUNT_CREDITED);
  w.add(Kind::Group, MF_NUMBERS_GROUP, "Distinctive Numbers of Shares", {8, 262, 380, 22}).parent(T);
  w.add(Kind::Prompt, MF_FROM_PROMPT, "From:", {12, 270, 24, 10}).parent(T);
  // The distinctive number fields are read-only and change only through Allocate Distinctive
  // Numbers.
  bindDecimal(w.add(Kind::Entry, MF_FROM, "", {38, 270, 60, 10}).parent(T).flags(CF_READONLY), MOV.DISTINCTIVE_NUMBERS_FROM);
  w.add(Kind::Prompt, MF_TO_PROMPT, "To:", {102, 270, 20, 10}).parent(T);
  bindDecimal(w.add(Kind::Entry, MF_TO, "", {124, 270, 60, 10}).parent(T).flags(CF_READONLY), MOV.DISTINCTIVE_NUMBERS_TO);
  w.add(Kind::Button, MF_ALLOCATE, "Allocate Distinctive Numbers", {190, 269, 110, 12}).parent(T);
  w.add(Kind::Prompt, MF_COMMENTS_PROMPT, "Comments:", {8, 288, 60, 10}).parent(T);
  bindText(w.add(Kind::Entry, MF_COMMENTS, "", {70, 288, 310, 10}).parent(T), MOV.COMMENTS);
  const int F = MF_TAB_F42;
  w.add(Kind::Check, MF_F42_APPLIES, "Form 42 Applies", {8, 30, 100, 10}).parent(F)
      .tip("Tick this box if this transaction requires entry on Form 42 Section 2, and then complete the information "
           "below.")
      .use([] { return std::to_string(MOV.FORM42APPLIES); },
           [](const std::string& v) { MOV.FORM42APPLIES = uint8_t(std::atoi(v.c_str())); });
  w.add(Kind::Group, MF_F42_GROUP, "Form 42 Section 2", {8, 44, 380, 200}).parent(F);
  bindText(w.add(Kind::Entry, MF_F42_ELECTIONS, "", {200, 60, 20, 10}).parent(F), MOV.F42_RESTRICTIONELECTIONS);
  bindText(w.add(Kind::Entry, MF_F42_REDUCTION, "", {200, 74, 20, 10}).parent(F), MOV.F42_NATUREOFREDUCTION);
  bindText(w.add(Kind::DropList, MF_F42_PAYE_OPERATED, "", {200, 88, 40, 11}).parent(F).choices({"", "No", "Yes"}),
           MOV.F42_PAYE_OPERATED);
  w.add(Kind::String, MF_F42_STATE, "", {8, 250, 380, 30}).parent(F).use(stateLine);
  w.add(Kind::Button, MF_SAVE, "Save", {292, 310, 48, 14}).tip("Save Entry").flags(CF_DEFAULT);
  w.add(Kind::Button, MF_CANCEL, "Cancel", {344, 310, 48, 14}).tip("Cancel Changes - Do Not Save");
}

void MovementForm::handle(const rt::Event& e) {
  // Opening the Form 42 tab runs its first-time decision. Gaining focus re-reads rights and
  // reapplies the Save rule. Only accepted events reach the switch, and every case except Cancel
  // ends with refreshForm42Tab and a redisplay.
  if (e.code == rt::EVENT_NEWSELECTION && e.control == MF_SHEET && w.selectedTab(MF_SHEET) == MF_TAB_F42) {
    form42TabOpened();
    w.display();
    return;
  }
  if (e.code == rt::EVENT_GAINFOCUS) {
    rights = askRights("Share Movements", "Access|Save");
    w.enable(MF_SAVE, MOV.SHARETYPEID != 0 && (rights & kSave));
    return;
  }
  if (e.code != rt::EVENT_ACCEPTED) return;
  switch (e.control) {
    case MF_CLASS: classChosen(true); refreshForm42Tab(); break;
    case MF_TYPE: typeChosen(); break;
    case MF_DIRECTION:
      prepareTransfer();
      setComment();
      // Changing the direction of an amended transfer flips its stored sign, so the Form 42
      // decision starts again.
      if (request == 2) {
        MOV.FORM42CONVERSIONFLAG = "N";
        decided = false;
        tell(members::decideForm42(MOV, facts(), classType(), decided));
      }
      break;
    case MF_OTHER_ID: chooseOtherMember(true); break;
    case MF_FIND_MEMBER: chooseOtherMember(false); break;
    case MF_REFERENCE: w.hide(MF_AUTO_NOTE); break;
    case MF_SHARES: sharesAccepted(); typeTexts(); break;
    case MF_PER_SHARE: perShareAccepted(); break;
    case MF_TOTAL: totalAccepted(); break;
    case MF_FULLY_PAID: markFullyPaid(); break;
    case MF_UNREGISTERED:
      // Ticking Unregistered clears the movement date; unticking it leaves the date at zero.
      if (MOV.UNREGISTERED) MOV.DATE = 0;
      prepareTransfer();
      break;
    case MF_CONSIDERATION:
      // Switching to words discards all three amounts, since they are disabled in that mode.
      if (considerationType == "In words") {
        MOV.AMOUNT_CREDITED = rt::Decimal(0);
        MOV.PAYABLE_TOTAL = rt::Decimal(0);
        MOV.PAYABLE_PER_SHARE = rt::Decimal(0);
      }
      typeTexts();
      break;
    case MF_DATE_CAL: CALPOP(MOV.DATE); break;
    case MF_PAID_CAL: CALPOP(MOV.DATE_PAID); break;
    case MF_ALLOCATE: allocateNumbers(); break;
    case MF_HISTORY:
      THISSHARETYPEID = MOV.SHARETYPEID;
      THISTYPE = MOV.TYPE;
      LOOKUPFLAG.clear();
      COID = std::to_string(companyId);
      callProcedure(proc::Find_next_reference_number);
      break;
    case MF_F42_APPLIES:
      if (MOV.FORM42APPLIES) members::applyForm42(MOV, classType());
      break;
    case MF_SAVE: save(); break;
    // Cancel returns early and skips the refresh; the close handling in runWindow still asks if
    // anything changed.
    case MF_CANCEL: response = 2; w.post(rt::EVENT_CLOSEWINDOW); return;
    default: break;
  }
  refreshForm42Tab();
  w.display();
}

// Delete request: no window.
void deleteRequested(MovementForm& f) {
  // Deletes the current MOV after confirmation and retries while the user answers Yes to the retry
  // warning. A deleted transfer gets an extra message that depends on whether it had a matching
  // movement.
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return;
  for (;;) {
    if (members::deleteMovement() == 0) {
      f.response = 1;
      if (MOV.TYPE == "Transfer")
        rt::message(MOV.MATCHINGMOVEMENTID ? members::kTransferDeleteText : members::kUnlinkedDeleteText,
                    MOV.MATCHINGMOVEMENTID ? "Share Transfer" : "Warning", rt::Icon::Exclamation, rt::BUTTON_OK);
      return;
    }
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return;
  }
}

// Writes the new movement at once, primed as a transfer with Form 42 flag "N" and this member's
// company and link. Every retry starts again from the primed values, because a failed add may have
// changed MOV. Only the first button, Retry, loops.
bool addAtOpening(MovementForm& f) {
  MOV.TYPE = "Transfer";
  MOV.FORM42CONVERSIONFLAG = "N";
  MOV.COMPANYID = f.companyId;
  MOV.MEMBE_COMPANYRID = f.memberLink;
  MOV.ALLOT_TRANSFER_NUMBER.clear();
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

// Order matters: direction and reversal are read from the stored sign, then the snapshot is taken
// while signed, and only then is the count unsigned for display. Example: a transfer loaded with
// -100 gets direction "To", a snapshot of -100, and shows 100.
void runWindow(MovementForm& f) {
  f.declare();
  f.w.open();
  f.w.setTitle(f.request == 1 ? "New Share Transaction" : f.request == 2 ? "Amending Share Transaction" : "View Record");
  // An amended purchase of own shares with a non-negative stored count opens with Reversal ticked.
  if (MOV.TYPE == "Purchase Own Shares" && f.request == 2) f.reversal = MOV.NOSHARES.value().sign() >= 0 ? 1 : 0;
  if (MOV.TYPE == "Transfer") f.direction = MOV.NOSHARES.value().sign() < 0 ? "To" : "From";
  f.snapshot = MOV;
  f.unsignForDisplay();
  // No amounts but a filled payment reference is read as consideration in words.
  if (MOV.AMOUNT_CREDITED.value().isZero() && MOV.PAYABLE_TOTAL.value().isZero() &&
      MOV.PAYABLE_PER_SHARE.value().isZero() && !MOV.PAID_REF.blank())
    f.considerationType = "In words";
  f.fillClasses();
  f.typeTexts();
  f.prepareTransfer();
  f.refreshForm42Tab();
  // An amendment cannot change the class or the type.
  if (f.request == 2) {
    f.w.disable(MF_CLASS);
    f.w.disable(MF_TYPE);
  }
  f.w.display();
  for (;;) {
    rt::Event e = f.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // On close, the displayed count is signed again with the current direction and reversal and
    // compared with the snapshot. An unsaved add or amendment with changes asks first, and any
    // answer but Yes keeps the window open.
    if (e.code == rt::EVENT_CLOSEWINDOW) {
      MOVEMENTS_RECORD now = MOV;
      now.NOSHARES = members::storedShares(now.TYPE.view(), f.direction, f.reversal != 0, now.NOSHARES.value());
      if (!f.saved && (f.request == 1 || f.request == 2) && !members::sameMovement(now, f.snapshot) &&
          rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                      rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES)
        f.w.keepOpen();
      continue;
    }
    f.handle(e);
  }
}

}  // namespace

// Entry point. It reads GLOBALREQUEST and the member already loaded in MEM and PER, clears the
// request and response globals, and checks rights. It then deletes, or adds and opens the window,
// or just opens it. Afterwards the member is fetched again by link, and GLOBALRESPONSE is set from
// the form.
void UpdateMovements() {
  MovementForm f;
  f.memberName = MEM.MEMBERID.clip() + ": " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
  const int request = GLOBALREQUEST;
  // Adding needs a member folio; without one the call answers 2 at once.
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
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  f.rights = askRights("Share Movements", "Access|Save");
  if (!(f.rights & kAccess)) {
    showAccessRestricted("Share Movements");
    GLOBALRESPONSE = 2;
    return;
  }
  // Holds every table the form touches open for the whole call.
  rt::TableUse a(ALIAS_MOVEMENTS), c(COMPANY), fa(FILINGACTION), m(MEMBERS), mv(MOVEMENTS), p(PERSON), s(SHARETYPES),
      d(DIRECTORS);
  TEMP_MEMBERID = f.memberFolio;
  if (request == 3) {
    deleteRequested(f);
  } else if (request != 1 || addAtOpening(f)) {
    // Record number of the movement just added, or of the one the caller positioned on.
    f.at = MOVEMENTS.recordNumber();
    runWindow(f);
    // Found by the id captured in the snapshot when the window opened; if that lookup fails,
    // nothing is deleted.
    if (request == 1 && !f.saved) {
      // The movement added at opening goes again.
      MOVEMENTS.clear();
      MOV.MOVEMENTID = f.snapshot.MOVEMENTID;
      if (MOVEMENTS.get(MOV.BYMOVEMENTID) == 0) MOVEMENTS.deleteRecord();
    }
  }
  // MEMBERS is repositioned on this member so the caller finds its record current; if the lookup
  // fails, the buffer is cleared.
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = f.memberLink;
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
  GLOBALRESPONSE = f.response;
}

// Registers UpdateMovements under proc::UpdateMovements so it can be started by procedure name;
// the thread parameters are ignored.
static ProcedureRegistration registration(proc::UpdateMovements, [](const rt::ThreadParameters&) { UpdateMovements(); });

}  // namespace tq
