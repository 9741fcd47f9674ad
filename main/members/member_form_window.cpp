// The member form "Update Member": opening (the person first for a new
// member, the folio proposed), the events, the save and the end of the form.
#include "main/members/member_form_window.h"

#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/filing_actions/CHECKFILINGACTION.h"
#include "main/common/form_rights.h"
#include "main/common/record_toolbar.h"
#include "main/common/standard_warning.h"
#include "main/integrity/ri_snapshot.h"
#include "main/members/change_member_folio.h"
#include "main/members/folio_rules.h"
#include "main/members/member_form_controls.h"
#include "main/members/member_form_state.h"
#include "main/members/service_address_rules.h"
#include "main/members/service_address_window.h"
#include "main/officers/residential_address_offer.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/ui/keys.h"

namespace tq {

namespace memform {

namespace {

// The ditto key is also claimed by the toolbar's ditto button in toolbarPressed. Here in handle it
// recalls a field only outside view mode (request 6).
constexpr int kRecallKey = kMemberDittoKey;  // Ctrl+'

// The fields the ditto key recalls, by the control that edits them.
void recallMemberField(int control, const MEMBERS_RECORD& d) {
  auto& m = MEM;
  // Copies one field from the ditto record d into the live MEM buffer. A control not listed here,
  // such as the notes or the address, is left as it is, so the caller redisplays the window to
  // show the copied value.
  switch (control) {
    case MB_FOLIO: m.MEMBERID = d.MEMBERID; break;
    case MB_ENTERED: m.DATE_ENTERED = d.DATE_ENTERED; break;
    case MB_CEASED: m.DATE_CEASED = d.DATE_CEASED; break;
    case MB_REF1: m.REFERENCE1 = d.REFERENCE1; break;
    case MB_REF2: m.REFERENCE2 = d.REFERENCE2; break;
    case MB_SERVICE_OPTION: m.SERVICEADDRESSOPTION = d.SERVICEADDRESSOPTION; break;
    case MB_JOINT_SURNAME: m.USER_3 = d.USER_3; break;
    case MB_JOINT_FORENAMES: m.USER_2 = d.USER_2; break;
    case MB_JOINT_TITLE: m.USER_1 = d.USER_1; break;
    case MB_WAIVER: m.N_1 = d.N_1; break;
    case MB_WAIVER_TYPE: m.WAIVERTYPE = d.WAIVERTYPE; break;
    case MB_PERCENT: m.WIAVER_PERCENT = d.WIAVER_PERCENT; break;
    case MB_MONETARY: m.MONETARYVALUE = d.MONETARYVALUE; break;
    case MB_NO_TAX: m.S_1 = d.S_1; break;
    case MB_PAYEE: m.PAYEENAME = d.PAYEENAME; break;
    case MB_BACS: m.BACSREF = d.BACSREF; break;
    case MB_SORTCODE: m.SORTCODE = d.SORTCODE; break;
    case MB_ACCOUNT: m.ACCOUNTNO = d.ACCOUNTNO; break;
    case MB_PAYEE_COMMENTS: m.PAYEECOMMENTS = d.PAYEECOMMENTS; break;
    case MB_NO_DIRINTEREST: m.NODIRINTEREST = d.NODIRINTEREST; break;
    case MB_EMPLOYEE: m.EMPLOYEE = d.EMPLOYEE; break;
    case MB_SIGNIFICANT: m.FORCESIGNIFICANTSHAREHOLDER = d.FORCESIGNIFICANTSHAREHOLDER; break;
    case MB_UNIQUEREF: m.UNIQUEREF = d.UNIQUEREF; break;
    case MB_GUID: m.GUID_3RDPARTY = d.GUID_3RDPARTY; break;
    default: break;
  }
}

// Company types for which windowOpened disables the Shares and Dividends tabs. Each is compared by
// exact text with COM.TYPECOMPANY, so any other wording leaves both tabs enabled.
constexpr const char* kNoShareCapital[] = {"Private Unlimited Company without Share Capital",
                                           "Private Company Limited by Guarantee (exempt)",
                                           "Private Company Limited by Guarantee (no share cap)"};

}  // namespace

// The person counts as missing when the member's person id is zero or when PERSON.get returns
// nonzero. In that case the id is zeroed, Select Person is shown, Person Details is disabled, the
// user is warned and personMissing is set. completeSave then refuses to write until selectPerson
// clears the flag.
bool MemberForm::checkPerson() {
  PERSON.clear();
  PER.PERSONID = MEM.PERSONID;
  if (MEM.PERSONID != 0 && PERSON.get(PER.BYPERSONID) == 0) return true;
  PERSON.clear();
  MEM.PERSONID = 0;
  w.unhide(MB_SELECT_PERSON);
  w.disable(MB_PERSON_DETAILS);
  rt::message("The \"Person\" that this entry refers to is missing.  Please select a new Person.",
              "Missing Information", rt::Icon::Hand, rt::BUTTON_OK);
  personMissing = true;
  return false;
}

// Joins the non-blank lines from serviceAddressShown with CR LF, leaving out the last element of
// the list. For example, {"1 High St", "", "Leeds", "UK"} gives "1 High St\r\nLeeds". An empty
// list leaves the previous address text unchanged.
void MemberForm::fillAddress() {
  const std::vector<std::string> shown = members::serviceAddressShown(MEM.SERVICEADDRESSOPTION);
  if (shown.empty()) return;
  std::string out;
  for (size_t i = 0; i + 1 < shown.size(); ++i)
    if (!shown[i].empty()) out += (out.empty() ? "" : "\r\n") + shown[i];
  address = out;
}

// There are three cases. An LLP with a non-corporate person shows the service address option under
// "Service Address:". A corporate person gets "Registered Office:", and anything else gets
// "Residential Address:". In both of those cases the option is forced to 1. Edit Address is shown
// only for an LLP with option 3, and the authentication controls only for an LLP.
void MemberForm::layoutForCompany() {
  const bool llp = COM.TYPECOMPANY == "LLP", corporate = PER.CORPORATE_INDICATOR != 0;
  w.hide(MB_SERVICE_OPTION, !llp || corporate);
  if (!llp || corporate) MEM.SERVICEADDRESSOPTION = 1;
  w.setText(MB_ADDRESS_PROMPT, llp && !corporate ? "Service Address:"
                               : corporate        ? "Registered Office:"
                                                  : "Residential Address:");
  w.hide(MB_EDIT_ADDRESS, !llp || MEM.SERVICEADDRESSOPTION != 3);
  for (int id : {int(MB_PAD_ENTER), int(MB_PAD_MESSAGE), int(MB_TAB_PAD)}) w.hide(id, !llp);
}

void MemberForm::serviceOptionChanged() {
  // Only a change (request 2) offers the residential address handling. It compares the option at
  // opening with the current one and passes the current service address lines. The address text
  // and layout are then rebuilt for the new option.
  if (request == 2)
    officers::offerResidentialAddress(
        save.opening.SERVICEADDRESSOPTION, MEM.SERVICEADDRESSOPTION,
        {MEM.SERVICEADDRESS1.clip(), MEM.SERVICEADDRESS2.clip(), MEM.SERVICEADDRESS3.clip(),
         MEM.SERVICEADDRESSTOWN.clip(), MEM.SERVICEADDRESSCOUNTY.clip(), MEM.SERVICEADDRESSPOSTCODE.clip(),
         MEM.SERVICEADDRESSCOUNTRY.clip(), MEM.SERVICEADDRESSCOUNTRYISO.clip()});
  fillAddress();
  layoutForCompany();
}

void MemberForm::editAddress() {
  UpdateMemberServiceAddress();
  fillAddress();
}

// The person browser runs with GLOBALREQUEST 4 and can move the member and company buffers. For
// that reason the member record, company record and member record position are saved first and
// restored whatever the answer. Only a response of 1 copies PER's id and filed-as name into the
// member and clears the missing flag.
void MemberForm::selectPerson() {
  const MEMBERS_RECORD member = MEM;
  const COMPANY_RECORD company = COM;
  const int64_t memberAt = MEMBERS.recordNumber();
  GLOBALREQUEST = 4;
  callProcedure(proc::SelectPerson, "1");
  const int answer = GLOBALRESPONSE;
  // A zero record number skips the repositioning. The member buffer is still restored from the
  // copy on the next line.
  if (memberAt) MEMBERS.getRecordNumber(memberAt);
  MEM = member;
  COM = company;
  if (answer != 1) return;
  MEM.PERSONID = PER.PERSONID;
  MEM.FILEDAS = PER.FILEDAS;
  personMissing = false;
  w.enable(MB_PERSON_DETAILS);
  fillAddress();
}

void MemberForm::personDetails() {
  const MEMBERS_RECORD member = MEM;
  const COMPANY_RECORD company = COM;
  const int64_t memberAt = MEMBERS.recordNumber();
  GLOBALREQUEST = 2;
  // The folio is passed as its leading number through atoi, so "12A" is sent as "12" and a
  // non-numeric folio as "0". Afterwards the person is reread, so a changed filed-as name reaches
  // the member.
  callProcedure(proc::UpdatePerson, "1", "0", std::to_string(std::atoi(MEM.MEMBERID.clip().c_str())));
  if (memberAt) MEMBERS.getRecordNumber(memberAt);
  MEM = member;
  COM = company;
  PERSON.clear();
  PER.PERSONID = MEM.PERSONID;
  if (PERSON.get(PER.BYPERSONID) == 0) MEM.FILEDAS = PER.FILEDAS;
  fillAddress();
}

// Service address lines are cleared unless option 3 is chosen. writeMember returning 0 closes the
// form. The response becomes 1 when the record changed, no record move is pending, or it is an
// insert. A return of 2, or any failure on an insert, keeps the form open with the notes text
// reloaded. Other failures offer a retry.
void MemberForm::completeSave() {
  if (MEM.SERVICEADDRESSOPTION != 3) {
    MEM.SERVICEADDRESS1.clear(), MEM.SERVICEADDRESS2.clear(), MEM.SERVICEADDRESS3.clear();
    MEM.SERVICEADDRESSTOWN.clear(), MEM.SERVICEADDRESSCOUNTY.clear(), MEM.SERVICEADDRESSPOSTCODE.clear();
    MEM.SERVICEADDRESSCOUNTRY.clear(), MEM.SERVICEADDRESSCOUNTRYISO.clear();
  }
  if (personMissing || !checkPerson()) return;
  MEM.NOTES = notes;
  for (;;) {
    const int rc = members::writeMember(save);
    if (rc == 0) {
      // Passing an unchanged member during a toolbar record move keeps the earlier response
      // instead of reporting a save.
      if (save.changed || VCRREQUEST == 0 || request == 1) response = 1;
      saved = true;
      w.post(rt::EVENT_CLOSEWINDOW);
      return;
    }
    if (rc == 2 || request == 1) {
      notes = MEM.NOTES.str();
      w.display();
      return;
    }
    const int again = STANDARDWARNING(WARN_RETRY_CHANGE);
    if (again == rt::BUTTON_YES) continue;
    // Yes retries and No abandons with response 2. Any other answer returns with the form still
    // open and nothing written.
    if (again == rt::BUTTON_NO) {
      response = 2;
      saved = true;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
    return;
  }
}

void MemberForm::saveButton() {
  if (MEM.SERVICEADDRESSOPTION == 3 &&
      (MEM.SERVICEADDRESS1.blank() || MEM.SERVICEADDRESSTOWN.blank() || MEM.SERVICEADDRESSCOUNTRY.blank())) {
    rt::message("You must supply at least the following Service Address lines:|  - Line 1|  - Town|  - Country",
                "Service Address", rt::Icon::Exclamation, rt::BUTTON_OK);
    return;
  }
  MEM.MEMBER_COMPANYID = members::memberLink(MEM.MEMBERID.view(), MEM.COMPANYID);
  if (!(rights & SAVE) || request == 6) return;
  if (MEM.MEMBERID.blank()) {
    rt::message("Some compulsory fields (highlighted) have not been completed.", "Cannot Save Record",
                rt::Icon::Exclamation, rt::BUTTON_OK);
    w.select(MB_FOLIO);
    return;
  }
  completeSave();
}

// The notes and the company id reach the folio-change procedure through MEM.NOTES and COID, and
// the notes are read back afterwards. If the folio text differs when it returns, a Save press is
// posted so the new folio is written through saveButton.
void MemberForm::changeFolio() {
  const std::string before = MEM.MEMBERID.clip();
  MEM.NOTES = notes;
  COID = std::to_string(MEM.COMPANYID);
  ChangeMemberFolio();
  notes = MEM.NOTES.str();
  w.display();
  if (!(MEM.MEMBERID.clip() == before)) w.post(rt::EVENT_ACCEPTED, MB_SAVE);
}

// Starts the filing-action check, whose completion is picked up in the timer event. On an insert
// the folio is the only editable key, and the Shares tab, Change Folio and New are disabled. Types
// without share capital disable Shares and Dividends. An LLP hides those tabs and Certificates.
void MemberForm::windowOpened() {
  startCheckFilingAction("MEM", MEM.UNIQUEREF.clip());
  layoutForCompany();
  fillAddress();
  w.hide(MB_PERSON_DETAILS, drillDown);
  const bool insert = request == 1;
  w.enable(MB_TAB_SHARES, !insert);
  w.enable(MB_FOLIO, insert);
  w.readOnly(MB_FOLIO, !insert);
  w.enable(MB_CHANGE_FOLIO, !insert && request == 2 && (rights & SAVE));
  w.enable(MB_NEW, !insert && (rights & INSERT) && request != 6);
  w.hide(MB_INSERT_PROMPT, !insert);
  for (const char* type : kNoShareCapital)
    if (COM.TYPECOMPANY == type) {
      w.disable(MB_TAB_SHARES);
      w.disable(MB_TAB_DIVIDENDS);
    }
  if (COM.TYPECOMPANY == "LLP") {
    w.hide(MB_TAB_SHARES);
    w.hide(MB_TAB_DIVIDENDS);
    w.hide(MB_TAB_CERTS);
  }
  // In view mode only these text fields become read-only. Other controls stay editable, but
  // saveButton never writes in this mode.
  if (request == 6)
    for (int id : {MB_FOLIO, MB_ENTERED, MB_CEASED, MB_REF1, MB_REF2, MB_JOINT_SURNAME, MB_JOINT_FORENAMES,
                   MB_JOINT_TITLE, MB_NOTES, MB_PAYEE, MB_BACS, MB_SORTCODE, MB_ACCOUNT, MB_PAYEE_COMMENTS})
      w.readOnly(id);
  checkPerson();
  reloadHoldings(true);
  setToolbar();
  w.display();
}

void MemberForm::handle(const rt::Event& e) {
  switch (e.code) {
    case rt::EVENT_TIMER:
      // exchange(0) reads and clears the completion flag in one step, so the caption is updated
      // once per finished check. For example, a count of 3 gives "Filing Action Reminders (3)".
      if (GLO::CHECKFILINGACTIONCOMPLETE.exchange(0) == 1) {
        const int n = GLO::CHECKFILINGACTIONCOUNT;
        w.setText(MB_MENU_FILING, n ? "Filing Action Reminders (" + std::to_string(n) + ")" : "Filing Action Reminders");
      }
      return;
    case rt::EVENT_OPENWINDOW: windowOpened(); return;
    // Each time the window regains focus, the holdings list is reloaded from its current position
    // rather than from the top.
    case rt::EVENT_GAINFOCUS: reloadHoldings(false); return;
    case rt::EVENT_HEADERPRESSED:
      if (e.control == MB_HOLDINGS) holdingsHeader(int(e.param));
      return;
    case rt::EVENT_NEWSELECTION:
      // The selection param is a 1-based row number. A value of 0, meaning no row, is ignored.
      if (e.control == MB_HOLDINGS && e.param > 0) {
        holdings.setHighlight(int(e.param) - 1);
        showHoldings();
      } else if (e.control == MB_SHEET) {
        reloadHoldings(false);
      }
      return;
    case rt::EVENT_SCROLLUP: case rt::EVENT_SCROLLDOWN: case rt::EVENT_PAGEUP: case rt::EVENT_PAGEDOWN:
    case rt::EVENT_SCROLLTOP: case rt::EVENT_SCROLLBOTTOM: case rt::EVENT_SCROLLDRAG:
      if (e.control == MB_HOLDINGS) moveHoldings(e.code, e.param);
      if (e.control == MB_CERTLOG) moveCertlog(e.code);
      return;
    case rt::EVENT_ALERTKEY:
      // The recall applies to whichever control has the focus. Alt+Shift+D, which is not limited
      // to view mode, reveals the debug tab and the Select Person button.
      if (e.param == kRecallKey && request != 6) {
        recallMemberField(e.control, members::memberDitto());
        w.display();
      }
      if (e.param == (rt::ui::KEY_ALT | rt::ui::KEY_SHIFT | 'D')) {
        w.unhide(MB_TAB_DEBUG);
        w.unhide(MB_SELECT_PERSON);
      }
      return;
    // Only accepted events reach the control switch below. Cases there that break are redisplayed
    // at the end; cases that return handle their own display.
    case rt::EVENT_ACCEPTED: break;
    default: return;
  }
  switch (e.control) {
    case MB_SAVE: saveButton(); return;
    case MB_CANCEL: response = 2; w.post(rt::EVENT_CLOSEWINDOW); return;
    case MB_SELECT_PERSON: selectPerson(); break;
    case MB_PERSON_DETAILS: personDetails(); break;
    case MB_SERVICE_OPTION: serviceOptionChanged(); break;
    case MB_EDIT_ADDRESS: editAddress(); break;
    case MB_CHANGE_FOLIO: changeFolio(); return;
    // Accepting a holdings row highlights that row and opens its movement for change.
    case MB_HOLDINGS: if (e.param > 0) holdings.setHighlight(int(e.param) - 1); movementForm(2); return;
    case MB_NEW: if (rights & INSERT) movementForm(1); return;
    case MB_OPEN: movementForm(2); return;
    case MB_DELETE: if (rights & DELETE) movementForm(3); return;
    // Clearing Show All (value 0) enables the as-at date and its calendar. Either way the list is
    // reloaded from the top.
    case MB_SHOWALL: w.enable(MB_ASAT, showAll == 0); w.enable(MB_ASAT_CAL, showAll == 0); reloadHoldings(true); return;
    case MB_ASAT: reloadHoldings(true); return;
    case MB_ASAT_CAL: CALPOP(asAt); reloadHoldings(true); return;
    case MB_SUMMARY: showHoldings(); return;
    case MB_CERT_EDIT: case MB_CERT_DELETE: case MB_CERT_OPEN: certlogCommand(e.control); return;
    // Turning the waiver off also resets its percentage to zero.
    case MB_WAIVER: if (MEM.N_1 == 0) MEM.WIAVER_PERCENT = rt::Decimal(0); break;
    case MB_MINUTES:
      // The minute list takes its values from these hand-over globals, so they are set before it
      // starts.
      MINUTES_ACCOUNTSDATE = COM.DATE_LAST_ACS;
      MINUTES_AUDITORSNAME = COM.T2;
      MINUTES_LASTAGMNO = COM.N2;
      COMP_NAME = COM.NAME;
      startProcedure(proc::Minute_list, {}, {}, {}, 25000);
      return;
    case MB_STOCK_TF: case MB_CERTIFICATE: documentForMovement(e.control); return;
    case MB_FORMS: case MB_MENU_FORMS: formsMenu(); return;
    case MB_PAD_DEFAULT: applyDefaultPad(); break;
    case MB_PAD_REQUEST: requestPad(); return;
    case MB_MENU_FILING: callProcedure(proc::BrowseFilingAction, "MEM", MEM.UNIQUEREF.clip()); return;
    case MB_FILING:
      // Unlike the menu item, the button restarts the check afterwards, so the next timer event
      // refreshes the reminder count.
      callProcedure(proc::BrowseFilingAction, "MEM", MEM.UNIQUEREF.clip());
      startCheckFilingAction("MEM", MEM.UNIQUEREF.clip());
      return;
    default: break;
  }
  w.display();
}

namespace {

// The member's movements stop the delete before anything is shown.
void memberDeleteRequested(MemberForm& f) {
  {
    // MOVEMENTS is held only for the duration of this block.
    rt::TableUse use(MOVEMENTS);
    if (members::hasMovements(MEM.MEMBER_COMPANYID.clip())) {
      rt::message("This member has share transactions, and therefore cannot be deleted.", "Cannot Delete Member",
                  rt::Icon::Exclamation, rt::BUTTON_OK);
      return;
    }
  }
  // A confirmation is needed, then a snapshot is taken before the delete. A failed delete is
  // retried while the user answers Yes. f.response keeps its default of 2 unless the delete
  // succeeds.
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return;
  RISnap_Members();
  for (;;) {
    if (members::deleteMember() == 0) {
      f.response = 1;
      return;
    }
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return;
  }
}

// A close request is confirmed when the form is not saved and it is an insert, or a change whose
// record (with the current notes) differs from save.opening. Answering No keeps the window open.
// Other events go to the toolbar first, then to handle. For an LLP every non-timer event rechecks
// the authentication data.
void runMemberForm(MemberForm& f) {
  declareWindow(f);
  f.w.open();
  f.w.setTitle(f.request == 6 ? "View Record" : f.request == 1 ? "New Member Details" : "Amending Member Details");
  for (;;) {
    rt::Event e = f.w.accept();
    // EVENT_NONE means the window has gone and ends the loop.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_CLOSEWINDOW) {
      MEMBERS_RECORD now = MEM;
      now.NOTES = f.notes;
      if (!f.saved && (f.request == 1 || f.request == 2) &&
          (f.request == 1 || !(members::sameMemberRecord(now, f.save.opening))) &&
          rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                      rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES) {
        f.w.keepOpen();
        f.w.select(MB_SHEET);
      }
      continue;
    }
    if (f.toolbarPressed(e)) continue;
    f.handle(e);
    if (e.code != rt::EVENT_TIMER && COM.TYPECOMPANY == "LLP") {
      f.checkPad();
      f.applyDefaultPad();
      f.w.display();
    }
  }
}

// CheckDirIntOwnShares runs after an insert or delete, or when the entered or ceased date changed
// since opening. A nonzero share total together with a cessation date raises a warning.
// GLOBALRESPONSE is set last.
void endForm(MemberForm& f, bool tablesOpen) {
  if (tablesOpen && (f.request == 1 || f.request == 3 || MEM.DATE_ENTERED != f.enteredAtStart ||
                     MEM.DATE_CEASED != f.ceasedAtStart))
    callProcedure(proc::CheckDirIntOwnShares);
  if (!f.totalShares.isZero() && MEM.DATE_CEASED != 0)
    rt::message("WARNING|You have entered a Date of cessation as a member, but this member still has a balance of "
                "shares issued to them",
                "Cessation Date Problem", rt::Icon::Exclamation, rt::BUTTON_OK);
  GLOBALRESPONSE = f.response;
}

}  // namespace

}  // namespace memform

// Access denied returns response 2, and a change without the Save right becomes view mode (6). An
// insert chooses the person first, with MEM and COM kept around the browser, and a cancelled
// choice returns response 2. A delete runs without a window. LLP closing steps follow only a
// successful insert or change.
void UpdateMembers() {
  using namespace memform;
  MemberForm f;
  NEXT_MEMBERID.clear();
  f.request = GLOBALREQUEST;
  f.movesOffered = common::takeRecordMovesOffer();
  // GLOBALREQUEST is zeroed at once, and this form sets it again before each procedure it calls.
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  f.rights = askRights("Update Members", kRightsList);
  if (!(f.rights & ACCESS)) {
    showAccessRestricted("Update Members");
    GLOBALRESPONSE = 2;
    return;
  }
  if (!(f.rights & SAVE) && f.request == 2) f.request = 6;
  f.drillDown = GLO::NOPERSONDRILLDOWN != 0;
  GLO::NOPERSONDRILLDOWN = 0;
  // These table uses live until UpdateMembers returns, covering the early returns below as well.
  rt::TableUse a(ALIAS_MEMBERS), c(CERTLOG), co(COMPANY), w(DIVI_WAIVERS), ev(EVENTS), m(MEMBERS), mv(MOVEMENTS),
      p(PERSON), s(SHARETYPES);
  if (f.request == 1) {
    const MEMBERS_RECORD member = MEM;
    const COMPANY_RECORD company = COM;
    GLOBALREQUEST = 4;
    callProcedure(proc::SelectPerson, "1");
    const int answer = GLOBALRESPONSE;
    MEM = member;
    COM = company;
    if (answer != 1) {
      GLOBALRESPONSE = 2;
      return;
    }
    MEM.PERSONID = PER.PERSONID;
    MEM.FILEDAS = PER.FILEDAS;
  }
  // A blank waiver type defaults to "P".
  if (MEM.WAIVERTYPE.blank()) MEM.WAIVERTYPE = "P";
  THISCOMPANYID = MEM.COMPANYID;
  MNAME = PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
  TEMP_MEMBERID = MEM.MEMBERID;
  CHANGEMEMBERFOLIO_ALLOWED = 0;
  G_HEADING = MEM.MEMBERID.clip() + ": " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
  f.heading = COM.NAME.clip() + "  -  " + PER.TITLE.clip() + " " + rt::cut(PER.FORENAMES.clip(), 1) + " " +
              PER.SURNAME.clip();
  f.enteredAtStart = MEM.DATE_ENTERED;
  f.ceasedAtStart = MEM.DATE_CEASED;
  if (f.request == 3) {
    memberDeleteRequested(f);
    endForm(f, true);
    return;
  }
  RISnap_Members();
  if (f.request == 1) {
    MEM.SERVICEADDRESSOPTION = 1;
    MEM.USEDEFAULTPAD = 1;
    MEM.REQUIRESCONVERSION = 0;
  }
  // A non-LLP member always keeps option 1, matching layoutForCompany.
  if (COM.TYPECOMPANY != "LLP") MEM.SERVICEADDRESSOPTION = 1;
  f.save.request = f.request == 1 ? 1 : 2;
  // save.opening is taken after the defaults above, so runMemberForm's close check does not count
  // those defaults as user changes.
  f.save.opening = MEM;
  f.save.startFolio = f.request == 1 ? std::string() : MEM.MEMBERID.clip();
  f.notes = MEM.NOTES.str();
  if (f.request == 1) {
    const members::FolioProposal proposal = members::proposeNextFolio(MEM.COMPANYID);
    MEM.MEMBERID = proposal.folio;
    // A refused proposal still places proposal.folio into the member; the message only informs the
    // user.
    if (proposal.refused)
      rt::message(members::kFolioRefusedText, "Member Folio Ref.", rt::Icon::Information, rt::BUTTON_OK);
  }
  f.llp.opening = MEM;
  runMemberForm(f);
  if (COM.TYPECOMPANY == "LLP" && f.response == 1 && (f.request == 1 || f.request == 2))
    members::llpCloseSteps(f.llp, f.request == 1);
  endForm(f, true);
}

static ProcedureRegistration memberFormRegistration(proc::UpdateMembers,
                                                    [](const rt::ThreadParameters&) { UpdateMembers(); });

}  // namespace tq
