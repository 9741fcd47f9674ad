// The fields of the share transaction form: the share class, the type, the
// transfer group, the amounts, the numbering and the Form 42 tab.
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
#include "main/common/ShellOpenFile.h"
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
#include "runtime/ui/keys.h"

namespace tq::movform {

// Walks classes for the one whose id equals MOV.SHARETYPEID and returns null when there is none.
// The pointer points into classes, so don't keep it across fillClasses, which clears the vector.
const ShareClass* MovementForm::currentClass() const {
  for (const ShareClass& c : classes)
    if (c.id == MOV.SHARETYPEID) return &c;
  return nullptr;
}

// Empty when no class is current, so the Form 42 helpers then receive an empty type of securities.
std::string MovementForm::classType() const {
  const ShareClass* c = currentClass();
  return c ? c->typeOfSecurities : std::string();
}

// Reloads the company's classes and the choice list, then shows the movement's own class, or the
// first one if that class isn't found. classChosen(false) then sets the id and the restricted text
// from classText and leaves the nominal value alone.
void MovementForm::fillClasses() {
  classes.clear();
  SHARETYPES.clear();
  SHA.COMPANYID = companyId;
  // setAt positions on the company key and next reads forward. The loop ends at the first failed
  // read or at the first record of another company, so the classes arrive in key order.
  if (SHARETYPES.setAt(SHA.COMPANYIDKEY) == 0)
    while (SHARETYPES.next() == 0 && SHA.COMPANYID == companyId)
      classes.push_back({SHA.SHARETYPEID, SHA.DESCRIPTION.clip(), SHA.COMMENT.clip(),
                         SHA.FORM42TYPEOFSECURITIES.clip()});
  // The choices are the descriptions in the same order as classes, which is why classChosen can
  // find a class by its text alone.
  std::vector<std::string> names;
  for (const ShareClass& c : classes) names.push_back(c.description);
  w.setChoices(MF_CLASS, names);
  const ShareClass* c = currentClass();
  if (!c && !classes.empty()) {
    c = &classes.front();
    if (request == 1) MOV.SHARETYPEID = c->id;
  }
  classText = c ? c->description : std::string();
  classChosen(false);
}

// Every description is compared and the loop never exits early, so when two classes share a
// description the last one wins. An interactive choice also reads the class record and takes its
// S_1 as the nominal value, or 0 when it doesn't parse. With comment "Ordinary" and type "2" the
// restricted line is "Ordinary - Type 2 (Form 42)"; with no comment it is "Type 2 (Form 42)".
void MovementForm::classChosen(bool interactive) {
  for (const ShareClass& c : classes)
    if (c.description == classText) {
      MOV.SHARETYPEID = c.id;
      if (interactive) {
        SHARETYPES.clear();
        SHA.SHARETYPEID = c.id;
        if (SHARETYPES.get(SHA.SHARETYOEIDKEY) == 0)
          MOV.NOMINAL_VALUE = rt::Decimal::parse(SHA.S_1.clip()).value_or(rt::Decimal(0));
      }
      restricted = c.comment + (c.comment.empty() ? "" : " - ") + "Type " + c.typeOfSecurities + " (Form 42)";
    }
  w.enable(MF_SAVE, MOV.SHARETYPEID != 0 && (rights & kSave));
}

// Sets the explanation and help for MOV.TYPE, then shows, hides and resets the controls that only
// some types use. The sign matters only for the fallback types: a Reorganisation of -100 shares
// gets help starting "REORGANISATION (negative entry):".
void MovementForm::typeTexts() {
  const std::string t = MOV.TYPE.clip();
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
    help = rt::upper(t) + (negative ? " (negative entry):" : ":") +
           "\r\nEnter details of the amount payable/paid to the company, including share premium.";
  }
  // The subscriber tick belongs to allotments only and is cleared for any other type.
  w.enable(MF_SUBSCRIBER, t == "Allotment");
  if (t != "Allotment") MOV.SUBSCRIBER = 0;
  w.hide(MF_REVERSAL, t != "Purchase Own Shares");
  w.hide(MF_CONSIDERATION, t != "Transfer");
  // Leaving Transfer resets the consideration to Monetary, so the "In words" prompt and the
  // disabled amounts never outlast a transfer.
  if (t != "Transfer") considerationType = "Monetary";
  w.setText(MF_PAID_REF_PROMPT, considerationType == "In words" ? "Consideration in words:" : "Payment Reference:");
  for (int id : {MF_PER_SHARE, MF_TOTAL, MF_CREDITED, MF_FULLY_PAID}) w.enable(id, considerationType != "In words");
  // Number allocation is offered only with request 1, a chosen class and a type other than
  // Transfer.
  w.enable(MF_ALLOCATE, request == 1 && t != "Transfer" && MOV.SHARETYPEID != 0);
}

// Looks a member up by company link and hands back the buffer, found or not, then puts MEM back so
// the form's own member stays loaded. On a miss, out holds the cleared buffer with only the link
// set, so callers must test the result.
bool MovementForm::readMember(const std::string& link, MEMBERS_RECORD& out) {
  MEMBERS_RECORD kept = MEM;
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = link;
  const bool found = MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) == 0;
  out = MEM;
  MEM = kept;
  return found;
}

// Brings the transfer controls in line with the type. otherPerson is reset on every call and set
// again only when both the other member and their person are found; otherwise the Form 42
// recipient falls back to this member.
void MovementForm::prepareTransfer() {
  const bool transfer = isTransfer();
  for (int id : {MF_DIRECTION, MF_OTHER_NAME, MF_TRANSFER_MSG}) w.enable(id, transfer);
  w.enable(MF_OTHER_ID, transfer && request == 1);
  w.enable(MF_FIND_MEMBER, transfer && request == 1);
  w.hide(MF_UNREGISTERED, !transfer);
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
  tofromPrompt = direction == "From" ? "To:" : "From:";
  MEMBERS_RECORD other{};
  if (!MOV.OTHER_MEMBERID.blank() && readMember(members::memberLink(MOV.OTHER_MEMBERID.view(), companyId), other)) {
    PERSON_RECORD kept = PER;
    PERSON.clear();
    PER.PERSONID = other.PERSONID;
    if (PERSON.get(PER.BYPERSONID) == 0) {
      otherName = PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
      otherPerson = other.PERSONID;
    }
    PER = kept;
  } else {
    // With request 1 a missing other member just leaves the name blank; other requests flag a
    // stored id that has no member.
    otherName = request == 1 ? "" : "*** Member not found ***";
  }
  transferMsg = memberName;
  w.enable(MF_DATE, MOV.UNREGISTERED == 0);
  w.hide(MF_UNREG_WORD, MOV.UNREGISTERED == 0);
}

// Rewrites the comment from the direction and both names whenever the other member is set,
// replacing anything typed. Non-transfers and blank ids keep their comment.
void MovementForm::setComment() {
  if (!isTransfer() || MOV.OTHER_MEMBERID.blank()) return;
  MOV.COMMENTS = members::transferComment(direction, memberName, MOV.OTHER_MEMBERID.view(), otherName);
}

// The recipient and the employer as the tab shows them; a missing NI number
// or PAYE reference in white on red.
void MovementForm::showForm42Recipient() {
  // The recipient: this member's person, or the other member's for a transfer "To".
  const int32_t recipient = isTransfer() && direction == "To" && otherPerson ? otherPerson : MEM.PERSONID;
  // PER is kept and put back so the form's current person survives the lookup. On a failed read
  // the buffer is cleared, so the helper gets blank name and NI fields.
  PERSON_RECORD kept = PER;
  PERSON.clear();
  PER.PERSONID = recipient;
  if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
  const members::Form42Shown shown = members::form42Shown(PER.TITLE.view(), PER.FORENAMES.view(), PER.SURNAME.view(),
                                                          PER.NI_NUMBER.view(), COM.NAME.view(), COM.PAYE_REFERENCE.view());
  PER = kept;
  f42Name = shown.name;
  f42Ni = shown.niNumber;
  f42Employer = shown.employer;
  f42Paye = shown.payeReference;
  // Each refresh either highlights a missing value or sets COLOUR_NONE, so a value filled in later
  // loses the highlight on the next refresh.
  constexpr rt::ui::Colour white = rt::ui::rgb(255, 255, 255), red = rt::ui::rgb(255, 0, 0);
  w.setColours(MF_F42_NI, shown.niMissing ? white : rt::ui::COLOUR_NONE, shown.niMissing ? red : rt::ui::COLOUR_NONE);
  w.setColours(MF_F42_PAYE, shown.payeMissing ? white : rt::ui::COLOUR_NONE,
               shown.payeMissing ? red : rt::ui::COLOUR_NONE);
}

// While the Form 42 tab is the current tab: (2.09) and (2.10) as the class's
// type of securities asks, with their defaults while Form 42 applies.
void MovementForm::form42Choices() {
  // Returns while another tab is showing. The defaults are therefore written into MOV only while
  // the tab is in view, and again on each refresh while FORM42APPLIES is 1.
  if (w.selectedTab(MF_SHEET) != MF_TAB_F42) return;
  const members::Form42Entries entries = members::form42Entries(classType());
  if (MOV.FORM42APPLIES == 1) members::setForm42Defaults(MOV, classType());
  w.enable(MF_F42_REDUCTION, entries.natureOfReduction);
  w.enable(MF_F42_ELECTIONS, entries.elections);
}

// Runs after almost every handled event. Only a positive share count gets the caption, the entry
// choices, the state line and the clearing of Form 42 fields that form42Class rejects. A zero or
// negative count just blanks the state line.
void MovementForm::refreshForm42Tab() {
  showForm42Recipient();
  const ShareClass* c = currentClass();
  f42Description = c ? c->description : std::string();
  f42Type = classType();
  if (MOV.NOSHARES.value().sign() > 0) {
    w.setText(MF_F42_GROUP, members::form42GroupCaption(f42Type));
    if (!members::form42Class(f42Type)) members::clearForm42(MOV);
    form42Choices();
    stateLine = members::form42StateLine(MOV.FORM42CONVERSIONFLAG.view(), request == 1);
  } else {
    stateLine.clear();
  }
  // The group and its fields show only while the box is ticked.
  const bool shown = MOV.FORM42APPLIES == 1;
  w.hide(MF_F42_GROUP, !shown);
  for (int id : kForm42GroupControls) w.hide(id, !shown);
  // The note appears only when the other member receives the shares, the same case in which
  // showForm42Recipient uses the other person.
  w.hide(MF_F42_RECIPIENT_NOTE, !(shown && isTransfer() && direction == "To"));
}

// Employee and officer facts come from this member and, for transfers, from the other member, with
// officer status taken as at the movement date. A member that can't be read leaves those facts at
// their defaults.
members::Form42Facts MovementForm::facts() {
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

// Nothing stays silent, Applies shows its text, and any other value shows the not-applied text.
void MovementForm::tell(members::Form42Told told) {
  if (told == members::Form42Told::Nothing) return;
  rt::message(told == members::Form42Told::Applies ? members::kForm42AppliesText : members::kForm42NotAppliedText,
              "Form 42 Information", rt::Icon::Information, rt::BUTTON_OK);
}

// Decides Form 42 the first time the tab opens on a request 1 form whose flag is still "N". A flag
// left at "N" then becomes "A", so reopening the tab doesn't ask again.
void MovementForm::form42TabOpened() {
  if (request != 1 || !(MOV.FORM42CONVERSIONFLAG == "N")) return;
  tell(members::decideForm42(MOV, facts(), classType(), decided));
  if (MOV.FORM42CONVERSIONFLAG == "N") MOV.FORM42CONVERSIONFLAG = "A";
}

// Transfers and purchases of own shares are typed as positive counts and save gives them their
// stored sign, so negative entries are turned positive with an explanation.
void MovementForm::sharesAccepted() {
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
  // On request 2, a sign change against the snapshot reopens the Form 42 decision. For example,
  // snapshot 100 and now -50 give -5000, so the flag returns to "N". A zero on either side gives 0
  // and triggers nothing.
  if (request == 2 && (snapshot.NOSHARES.value() * MOV.NOSHARES.value()).sign() < 0) {
    MOV.FORM42CONVERSIONFLAG = "N";
    decided = false;
    tell(members::decideForm42(MOV, facts(), classType(), decided));
  }
  checkRange();
}

// The range is inclusive: 101 to 200 gives 200 - 101 + 1 = 100, which matches 100 or -100 shares.
// Any zero bound or zero count skips the check. Answering No moves the focus to the To field.
void MovementForm::checkRange() {
  const rt::Decimal from = MOV.DISTINCTIVE_NUMBERS_FROM, to = MOV.DISTINCTIVE_NUMBERS_TO;
  if (from.isZero() || to.isZero() || MOV.NOSHARES.value().isZero()) return;
  if (to - from + rt::Decimal(1) == MOV.NOSHARES.value().abs()) return;
  if (rt::message("The range of Distinctive Numbers doesn't match the No. of Shares.||Do you want to continue "
                  "anyway?",
                  "Distinctive Numbers", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO) == rt::BUTTON_NO)
    w.select(MF_TO);
}

// The credited amount is reset, so Fully Paid has to be pressed again after a price change.
void MovementForm::perShareAccepted() {
  MOV.PAYABLE_TOTAL = members::payableTotalOf(MOV.NOSHARES.value(), MOV.PAYABLE_PER_SHARE.value());
  MOV.AMOUNT_CREDITED = rt::Decimal(0);
}

void MovementForm::totalAccepted() {
  const auto perShare = members::payablePerShareOf(MOV.NOSHARES.value(), MOV.PAYABLE_TOTAL.value());
  MOV.PAYABLE_PER_SHARE = perShare.value_or(rt::Decimal(0));
  if (!perShare)
    rt::message(members::kPerShareNotWorkedOutText, "Payable per share", rt::Icon::Exclamation, rt::BUTTON_OK);
  MOV.AMOUNT_CREDITED = rt::Decimal(0);
}

// The paid date defaults to the movement date. An empty per-share price is taken from the class's
// S_1 and the total is zeroed so it is rebuilt: for 100 shares and S_1 "0.50" the price becomes
// 0.50, the total comes from payableTotalOf, and the credited amount equals that total.
void MovementForm::markFullyPaid() {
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

// A typed id is taken at once if it names a member of this company other than this member's own
// folio. Otherwise, or when Find is pressed, the member list opens through the global handover
// fields.
void MovementForm::chooseOtherMember(bool typed) {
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
  const MEMBERS_RECORD keptMember = MEM;
  const PERSON_RECORD keptPerson = PER;
  // The list moves through MEMBERS, so the position and the MEM and PER buffers are kept and put
  // back after the answer is read from GLOBALRESPONSE and MEM.MEMBERID.
  const int64_t memberAt = MEMBERS.recordNumber();
  COID = std::to_string(companyId);
  TEMP_MEMBERID = memberFolio;
  MEM.MEMBERID = MOV.OTHER_MEMBERID;
  GLOBALREQUEST = 4;
  SelectMember();
  const int answer = GLOBALRESPONSE;
  const std::string chosen = MEM.MEMBERID.clip();
  if (memberAt) MEMBERS.getRecordNumber(memberAt);
  MEM = keptMember;
  PER = keptPerson;
  // Answer 1 with a non-empty choice takes that member; anything else returns the focus to the id
  // field and keeps the typed id.
  if (answer == 1 && !chosen.empty()) MOV.OTHER_MEMBERID = chosen;
  else w.select(MF_OTHER_ID);
  prepareTransfer();
  setComment();
}

// The THIS* handover fields are set first. When Find_next_share_number is registered it fills
// THIS_FROM and THIS_TO and n goes unused; otherwise n does. Either way the movement takes both
// values, so a procedure that leaves them at 0 clears the range.
void MovementForm::allocateNumbers() {
  const auto n = members::nextShareNumbers(members::highestShareNumber(companyId, MOV.SHARETYPEID),
                                          MOV.NOSHARES.value().abs());
  THISSHARETYPEID = MOV.SHARETYPEID;
  THISNOSHARES = MOV.NOSHARES.value();
  THISTYPE = MOV.TYPE;
  LOOKUPFLAG.clear();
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
    // Each position is restored only when nonzero, and each buffer is put back after it, so the
    // kept content, not the re-read record, is what remains.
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

// With request 1 a reference proposed for the company and type goes into the movement, and the
// automatic-number note shows until MF_REFERENCE is edited. A negative count is rechecked when the
// new type must be positive.
void MovementForm::typeChosen() {
  typeTexts();
  if (request == 1) {
    w.unhide(MF_AUTO_NOTE);
    NEXT_ALL_NO = members::proposeReference(companyId, MOV.TYPE.view());
    THISSHARETYPEID = MOV.SHARETYPEID;
    THISTYPE = MOV.TYPE;
    LOOKUPFLAG.clear();
    MOV.ALLOT_TRANSFER_NUMBER = NEXT_ALL_NO;
  }
  if (MOV.NOSHARES.value().sign() < 0 && (isTransfer() || MOV.TYPE == "Purchase Own Shares")) sharesAccepted();
  prepareTransfer();
}

namespace {

// The fields the ditto key recalls, by the control that edits them.
void recallMovementField(int control, const MOVEMENTS_RECORD& d) {
  auto& m = MOV;
  // Both date controls recall DATE and both share controls recall the absolute count, matching how
  // the form shows counts. Unlisted controls are ignored.
  switch (control) {
    case MF_TYPE: m.TYPE = d.TYPE; break;
    case MF_SUBSCRIBER: m.SUBSCRIBER = d.SUBSCRIBER; break;
    case MF_OTHER_ID: m.OTHER_MEMBERID = d.OTHER_MEMBERID; break;
    case MF_REFERENCE: m.ALLOT_TRANSFER_NUMBER = d.ALLOT_TRANSFER_NUMBER; break;
    case MF_DATE: m.DATE = d.DATE; break;
    case MF_UNREGISTERED: m.UNREGISTERED = d.UNREGISTERED; break;
    case MF_SHARES: m.NOSHARES = d.NOSHARES.value().abs(); break;
    case MF_PAID_DATE: m.DATE_PAID = d.DATE_PAID; break;
    case MF_PAID_REF: m.PAID_REF = d.PAID_REF; break;
    case MF_PER_SHARE: m.PAYABLE_PER_SHARE = d.PAYABLE_PER_SHARE; break;
    case MF_TOTAL: m.PAYABLE_TOTAL = d.PAYABLE_TOTAL; break;
    case MF_CREDITED: m.AMOUNT_CREDITED = d.AMOUNT_CREDITED; break;
    case MF_FROM: m.DISTINCTIVE_NUMBERS_FROM = d.DISTINCTIVE_NUMBERS_FROM; break;
    case MF_TO: m.DISTINCTIVE_NUMBERS_TO = d.DISTINCTIVE_NUMBERS_TO; break;
    case MF_COMMENTS: m.COMMENTS = d.COMMENTS; break;
    case MF_F42_APPLIES: m.FORM42APPLIES = d.FORM42APPLIES; break;
    case MF_F42_ELECTIONS: m.F42_RESTRICTIONELECTIONS = d.F42_RESTRICTIONELECTIONS; break;
    case MF_F42_REDUCTION: m.F42_NATUREOFREDUCTION = d.F42_NATUREOFREDUCTION; break;
    case MF_F42_PAYE_OPERATED: m.F42_PAYE_OPERATED = d.F42_PAYE_OPERATED; break;
    case MF_F42_DATE: m.DATE = d.DATE; break;
    case MF_F42_SHARES: m.NOSHARES = d.NOSHARES.value().abs(); break;
    case MF_F42_TOTAL: m.PAYABLE_TOTAL = d.PAYABLE_TOTAL; break;
    case MF_F42_NIC_ELECTION: m.F42_ERSNIC_PAID_ELECTION = d.F42_ERSNIC_PAID_ELECTION; break;
    case MF_F42_NIC_AGREEMENT: m.F42_ERSNIC_PAID_AGREEMENT = d.F42_ERSNIC_PAID_AGREEMENT; break;
    case MF_F42_PAID_BY_EMPLOYEE: m.F42_DATENIC_PAIDBYEMPLOYEE = d.F42_DATENIC_PAIDBYEMPLOYEE; break;
    case MF_F42_PAID_TO_HMRC: m.F42_DATENIC_PAID = d.F42_DATENIC_PAID; break;
    default: break;
  }
}

}  // namespace

// Takes the ditto key, a tab change and a focus gain first, then the accepted controls. Every
// accepted control except Cancel ends with a Form 42 refresh and a redisplay.
void MovementForm::handle(const rt::Event& e) {
  // Ctrl with OEM_3 recalls the focused control's field from members::movementDitto(); request 6
  // is excluded.
  if (e.code == rt::EVENT_ALERTKEY && e.param == (rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3) && request != 6) {
    recallMovementField(e.control, members::movementDitto());
    w.display();
    return;
  }
  if (e.code == rt::EVENT_NEWSELECTION && e.control == MF_SHEET) {
    if (w.selectedTab(MF_SHEET) == MF_TAB_F42) form42TabOpened();
    refreshForm42Tab();
    w.display();
    return;
  }
  if (e.code == rt::EVENT_GAINFOCUS) {
    // Rights are asked again on every focus gain, so Save follows any change while the form is
    // open.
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
      // A new direction on request 2 throws away the earlier Form 42 decision and decides again.
      if (request == 2) {
        MOV.FORM42CONVERSIONFLAG = "N";
        decided = false;
        tell(members::decideForm42(MOV, facts(), classType(), decided));
      }
      break;
    case MF_OTHER_ID: chooseOtherMember(true); break;
    case MF_FIND_MEMBER: chooseOtherMember(false); break;
    case MF_REFERENCE: w.hide(MF_AUTO_NOTE); break;
    case MF_SHARES:
    case MF_F42_SHARES: sharesAccepted(); typeTexts(); break;
    case MF_PER_SHARE: perShareAccepted(); break;
    case MF_TOTAL:
    case MF_F42_TOTAL: totalAccepted(); break;
    case MF_FULLY_PAID: markFullyPaid(); break;
    case MF_UNREGISTERED:
      if (MOV.UNREGISTERED) MOV.DATE = 0;
      prepareTransfer();
      break;
    case MF_CONSIDERATION:
      // Consideration in words carries no amounts, so all three are zeroed before typeTexts
      // disables them.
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
    case MF_F42_DOWNLOAD: ShellOpenFile(w.id(), members::form42DocumentAddress(), 0); break;
    case MF_SAVE: save(); break;
    case MF_CANCEL: response = 2; w.post(rt::EVENT_CLOSEWINDOW); return;
    default: break;
  }
  refreshForm42Tab();
  w.display();
}

}  // namespace tq::movform
