/*
 * Keeps the filing side of an LLP membership: it adds FilingAction reminders for appointment,
 * termination and change of particulars, fills the form globals, and opens the form screens. On a
 * change of service address it can copy the address onto the same person's other LLP memberships
 * and add one linked reminder per company, all inside one transaction. Everything works on the
 * global buffers MEM, PER, COM, FIA and A_MEM. LlpFiling carries the member as it was opened, the
 * flags saying which forms were produced in this session, and the link that groups the reminders.
 * llpCloseSteps drives the whole sequence when the member is closed: appointment first, then
 * change, then termination.
 */
#include "main/members/llp_member_filing.h"

#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/person/person.h"
#include "functions/address/CONCATADDRESS.h"
#include "functions/dialogs/ASKFORDATE.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "main/common/efile_company.h"
#include "main/members/llp_member_rules.h"
#include "main/officers/officer_reminders.h"
#include "main/officers/officer_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/transaction.h"

namespace tq::members {

namespace {

bool corporate() { return PER.CORPORATE_INDICATOR != 0; }

// True only for Yes. `defaultButton` lets a warning default to No.
bool ask(const std::string& text, const std::string& caption, rt::Icon icon = rt::Icon::Information,
         unsigned defaultButton = rt::BUTTON_YES) {
  return rt::message(text, caption, icon, rt::BUTTON_YES | rt::BUTTON_NO, defaultButton) == rt::BUTTON_YES;
}

// The service address joined into one string, so two memberships can be compared with a single
// test.
std::string serviceAddressOf(const MEMBERS_RECORD& m) {
  return CONCATADDRESS(m.SERVICEADDRESS1.view(), m.SERVICEADDRESS2.view(), m.SERVICEADDRESS3.view(),
                       m.SERVICEADDRESSTOWN.view(), m.SERVICEADDRESSCOUNTY.view(), m.SERVICEADDRESSPOSTCODE.view(),
                       m.SERVICEADDRESSCOUNTRY.view());
}

// The fields every reminder of this member takes, company from `company`.
void fillReminder(const COMPANY_RECORD& company, const std::string& form, int32_t eventDate) {
  // Reads PER and MEM for the person and member, so those buffers must hold the member being
  // filed. Each reminder gets a fresh ID and is stamped with today's date and the current time.
  FIA.FILINGACTIONID = officers::GetNextFilingActionID();
  FIA.COMPANYREGNO = company.REGNO;
  FIA.COMPANYNAME = company.NAME;
  FIA.PERSONUNIQUEREF = PER.UNIQUEREF;
  FIA.PERSONFILEDAS = PER.FILEDAS;
  FIA.MEMBERUNIQUEREF = MEM.UNIQUEREF;
  FIA.FORMNO = form;
  FIA.EVENTDATE = eventDate;
  FIA.DATE = rt::today();
  FIA.TIME = rt::clockNow();
}

// Adds the reminder in the buffer; a number another workstation took
// meanwhile is passed over, then a failure is told.
bool addReminder(const char* routine) {
  // At most five tries. A duplicate key draws a new ID and tries again, any other error stops at
  // once, and either way the failure is shown with the routine's name.
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (FILINGACTION.add() == rt::kNoError) return true;
    if (FILINGACTION.errorCode() != rt::kDuplicateKey) break;
    FIA.FILINGACTIONID = officers::GetNextFilingActionID();
  }
  rt::message("Error adding FilingAction entry:|" + std::to_string(FILINGACTION.errorCode()) + " - " +
                  rt::clip(FILINGACTION.errorText()) + "|Proc: " + routine,
              FIA.FORMNO.clip(), rt::Icon::None, rt::BUTTON_OK);
  return false;
}

bool addOnce(LlpEvent event, int32_t date, const char* routine) {
  const std::string form = llpReminderForm(event, date, corporate());
  FILINGACTION.clear();
  FIA.MEMBERUNIQUEREF = MEM.UNIQUEREF;
  FIA.FORMNO = form;
  // Only one reminder per member and form. An existing one makes this return false without adding,
  // so false means either "already there" or "failed".
  if (FILINGACTION.get(FIA.BYMEMBERFORMNO) == rt::kNoError) return false;
  FILINGACTION.clear();
  fillReminder(COM, form, date);
  return addReminder(routine);
}

// A linked change reminder for `company`, carrying the link.
bool addLinkedChange(const COMPANY_RECORD& company, const std::string& link) {
  FILINGACTION.clear();
  // Dated and formed from this member's change date even when `company` is another LLP. The shared
  // link ties together the reminders of one reflection.
  fillReminder(company, llpReminderForm(LlpEvent::Change, MEM.LLP_DATECHANGED, corporate()), MEM.LLP_DATECHANGED);
  FIA.FORM288C_DATECHANGE = MEM.LLP_DATECHANGED;
  FIA.FORMCH_09_CHANGE_SERVICE_ADDRESS = 1;
  FIA.LINKID_STRING = link;
  return addReminder("UpdatePerson (AddFilingAction_LLPMemMultiChange)");
}

// One other membership of the person, as the scan found it.
struct OtherMembership {
  // Record number in ALIAS_MEMBERS, used later to re-read this membership inside the transaction.
  int64_t at = 0;
  COMPANY_RECORD company{};
  bool needing = false;
};

std::vector<OtherMembership> otherMemberships() {
  std::vector<OtherMembership> out;
  // The company lookups below overwrite COM, which is restored before returning.
  const COMPANY_RECORD keptCompany = COM;
  ALIAS_MEMBERS.clear();
  A_MEM.PERSONID = PER.PERSONID;
  if (ALIAS_MEMBERS.setAt(A_MEM.PERSONIDKEY) != rt::kNoError) return out;
  while (ALIAS_MEMBERS.next() == rt::kNoError && A_MEM.PERSONID == PER.PERSONID) {
    if (A_MEM.COMPANYID == MEM.COMPANYID && A_MEM.MEMBERID.clip() == MEM.MEMBERID.clip()) continue;
    // With a change date set, only memberships in office on that date are kept. Example: with a
    // change dated 100, a membership entered at 101, or ceased at 100, is skipped.
    if (MEM.LLP_DATECHANGED != 0 &&
        (A_MEM.DATE_ENTERED > MEM.LLP_DATECHANGED ||
         (A_MEM.DATE_CEASED != 0 && A_MEM.DATE_CEASED <= MEM.LLP_DATECHANGED)))
      continue;
    COMPANY.clear();
    COM.COMPANYID = A_MEM.COMPANYID;
    if (COMPANY.get(COM.COMPANYIDKEY) != rt::kNoError) continue;  // unreadable: neither counted nor changed
    if (!(COM.TYPECOMPANY == "LLP") || COM.ARCHIVE_FLAG == 1) continue;
    OtherMembership o{ALIAS_MEMBERS.recordNumber(), COM, true};
    const MEMBERS_RECORD other = A_MEM;
    // With option 3 the addresses themselves are compared; with any other option, matching options
    // are enough to leave that membership unchanged.
    if (other.SERVICEADDRESSOPTION == MEM.SERVICEADDRESSOPTION &&
        (MEM.SERVICEADDRESSOPTION != 3 || serviceAddressOf(other) == serviceAddressOf(MEM)))
      o.needing = false;
    out.push_back(o);
  }
  COM = keptCompany;
  return out;
}

void copyServiceAddress(MEMBERS_RECORD& to, const MEMBERS_RECORD& from) {
  to.SERVICEADDRESSOPTION = from.SERVICEADDRESSOPTION;
  to.SERVICEADDRESS1 = from.SERVICEADDRESS1;
  to.SERVICEADDRESS2 = from.SERVICEADDRESS2;
  to.SERVICEADDRESS3 = from.SERVICEADDRESS3;
  to.SERVICEADDRESSTOWN = from.SERVICEADDRESSTOWN;
  to.SERVICEADDRESSCOUNTY = from.SERVICEADDRESSCOUNTY;
  to.SERVICEADDRESSPOSTCODE = from.SERVICEADDRESSPOSTCODE;
  to.SERVICEADDRESSCOUNTRY = from.SERVICEADDRESSCOUNTRY;
  to.SERVICEADDRESSCOUNTRYISO = from.SERVICEADDRESSCOUNTRYISO;
}

}  // namespace

void writeMemberAsItStands() {
  // The stored record is read first so the put has a current record to replace; the edited buffer
  // is then put back over it. A member not yet stored is not written.
  const MEMBERS_RECORD now = MEM;
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = now.MEMBER_COMPANYID;
  MEM.COMPANYID = now.COMPANYID;
  MEM.MEMBERID = now.MEMBERID;
  const bool found = MEMBERS.get(MEM.MEMBERIDKEY) == rt::kNoError;
  MEM = now;
  if (found) MEMBERS.put();
}

namespace {

void readMemberAgain(const std::string& link) {
  // Replaces MEM with the stored record, so whatever the screen wrote is picked up and any
  // unwritten edits in the buffer are lost.
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = link;
  MEMBERS.get(MEM.MEMBERCOMPANYIDKEY);
}

}  // namespace

bool CreateFilingActionLLP_Appoint() {
  return addOnce(LlpEvent::Appointment, MEM.DATE_ENTERED, "UpdateMembers (CreateFilingActionLLP_Appoint)");
}

bool CreateFilingActionLLP_Resign() {
  return addOnce(LlpEvent::Termination, MEM.DATE_CEASED, "UpdateMembers (CreateFilingActionLLP_Resign)");
}

bool CreateFilingActionLLP_Change() {
  // Unlike appointment and termination, a change reminder is added each time, with no check for an
  // existing one.
  FILINGACTION.clear();
  fillReminder(COM, llpReminderForm(LlpEvent::Change, MEM.LLP_DATECHANGED, corporate()), MEM.LLP_DATECHANGED);
  FIA.FORM288C_DATECHANGE = MEM.LLP_DATECHANGED;
  FIA.LLP288C_STATUSCHANGE = 1;
  return addReminder("UpdateMembers (CreateFilingActionLLP_Change)");
}

LlpReflect ReflectServiceAddressLLP(bool countOnly, LlpFiling& f) {
  LlpReflect out;
  const std::vector<OtherMembership> others = otherMemberships();
  out.others = int(others.size());
  for (const auto& o : others) out.needing += o.needing ? 1 : 0;
  // The count-only pass changes nothing. The full pass scans again, so it acts on the memberships
  // as they stand then.
  if (countOnly) return out;
  f.link = officers::linkText(randomLinkNumber(), rt::today(), rt::clockNow());
  rt::Transaction tx({&MEMBERS, &ALIAS_MEMBERS, &FILINGACTION}, 2);
  // This company's reminder comes first. Then, for each membership needing the address, the record
  // is re-read, the address is copied from MEM and put, and that company's reminder is added. The
  // first failure stops the loop.
  bool ok = tx.active() && addLinkedChange(COM, f.link);
  for (const auto& o : others) {
    if (!ok) break;
    if (!o.needing) continue;
    ok = ALIAS_MEMBERS.getRecordNumber(o.at) == rt::kNoError;
    if (ok) {
      copyServiceAddress(A_MEM, MEM);
      ok = ALIAS_MEMBERS.put() == rt::kNoError;
    }
    if (!ok) {
      rt::message("The Service Address of another LLP membership could not be written: " +
                      rt::clip(ALIAS_MEMBERS.errorText()),
                  "Change of Service Address", rt::Icon::Exclamation, rt::BUTTON_OK);
      break;
    }
    ok = addLinkedChange(o.company, f.link);
  }
  if (ok && tx.commit() != rt::kNoError) {
    rt::message("The change of Service Address could not be saved: " + rt::clip(tx.status().text),
                "Change of Service Address", rt::Icon::Exclamation, rt::BUTTON_OK);
    ok = false;
  }
  // Any failure, including a failed commit, rolls back every address and reminder of the pass.
  if (!ok) tx.rollback();
  out.ok = ok;
  FILINGACTION.clear();
  return out;
}

void LLPChangeOfServiceAddress(LlpFiling& f) {
  // A change already filed proposes no date, so a new change gets its own date; otherwise the
  // stored change date is offered again.
  const int32_t proposed = MEM.LLP_DATECHANGEFILED ? 0 : MEM.LLP_DATECHANGED;
  MEM.LLP_DATECHANGED = ASKFORDATE("Enter the Date of Change", proposed);
  // Compared with the date the member was opened with, not with the one just proposed.
  if (MEM.LLP_DATECHANGED != f.opening.LLP_DATECHANGED) writeMemberAsItStands();
  const LlpReflect count = ReflectServiceAddressLLP(true, f);
  if (count.needing == 0) {
    rt::message(llpNoOtherChangeText(count.others), "Change of Service Address", rt::Icon::Information,
                rt::BUTTON_OK);
    CreateFilingActionLLP_Change();
    return;
  }
  // Two confirmations are needed, and the overwrite warning defaults to No. Declining either one
  // adds only this membership's reminder.
  if (ask(llpReflectQuestion(count.others, count.needing), "Change of Service Address") &&
      ask("WARNING!|The existing service address information will be overwritten.|Are you sure you want to do this?",
          "Change of Service Address", rt::Icon::Exclamation, rt::BUTTON_NO)) {
    // The person ID lets the change screen cover all of the person's offices.
    GLO::PERSONID = PER.PERSONID;
    SetLLPFormGlobals(f);
    DATE_CHANGE = MEM.LLP_DATECHANGED;
    F288_09_CHANGE_SERVICE_ADDRESS = 1;
    if (ReflectServiceAddressLLP(false, f).ok &&
        ask(llpChangeFormQuestion(count.needing, MEM.LLP_DATECHANGED), "Change in Particulars"))
      callProcedure(proc::Screen_DirChange, f.link);
    // Set even when the reflection fails or the form is declined, so llpCloseSteps does not offer
    // the change form again.
    f.changeProduced = 1;
    GLO::PERSONID = 0;
    return;
  }
  CreateFilingActionLLP_Change();
}

void SetLLPFormGlobals(const LlpFiling& f) {
  COID = std::to_string(COM.COMPANYID);
  // The first 160 characters of CORRESPADDRESS, clipped, name the company for e-filing; if they
  // are blank, COM.NAME is used.
  const std::string longName = rt::clip(rt::cut(COM.CORRESPADDRESS.str(), 160));
  setEfileCompanyGlobals(longName.empty() ? COM.NAME.clip() : longName);
  F288_APPDATE = rt::format(int64_t(MEM.DATE_ENTERED), "@d06b");
  F288_APPTYPE = MEM.LLP_DESIGNATEDMEMBER != 0 ? "3" : "2";
  F288_DIRECTORID = 0;
  MEMCOID = MEM.MEMBER_COMPANYID.view();
  F288_DIRTITLE = PER.TITLE.view();
  F288_SURNAME = PER.SURNAME.view();
  F288_FORENAMES = PER.FORENAMES.view();
  F288_CORPINDICATOR = std::to_string(PER.CORPORATE_INDICATOR % 10);
  F288_CORP_SURNAME = PER.COMPANY_PERSON_SURNAME.view();
  F288_CORP_AUTH_FORENAME = PER.COMPANY_PERSON_FORENAMES.view();
  F288_DOB = rt::format(int64_t(PER.DATE_BIRTH), "@d06b");
  F288_PREVSURNAME = PER.PREVIOUS_NAME.view();
  F288_PREVFORENAMES = PER.PREVIOUS_FORENAME.view();
  F288_NATIONALITY = PER.NATIONAILTY.view();
  F288_OCCUPATION = ACTUALOCCUPATION();
  F288_ADD1 = PER.ADDRESS1.view();
  F288_ADD2 = PER.ADDRESS2.view();
  F288_ADD3 = PER.ADDRESS3.view();
  F288_TOWN = PER.ADDRESSTOWN.view();
  F288_COUNTY = PER.ADDRESSCOUNTY.view();
  F288_COUNTRY = PER.ADDRESSCOUNTRY.view();
  F288_POSTCODE = PER.ADDRESSPOSTCODE.view();
  F288_TERMDATE = rt::format(int64_t(MEM.DATE_CEASED), "@d06b");
  F288_CONFIDENTIAL_ADDRESS = PER.CONFIDENTIALADDRESS;
  // A filed date left by a screen is moved into MEM and the global is zeroed, so it is taken only
  // once.
  if (F288A_DATEFILED > 0) {
    MEM.LLP_DATEAPPOINTMENTFILED = F288A_DATEFILED;
    F288A_DATEFILED = 0;
  }
  if (F288B_DATEFILED > 0) {
    MEM.LLP_DATELEFTFILED = F288B_DATEFILED;
    F288B_DATEFILED = 0;
  }
  // The flag is only ever raised here, never cleared, so a flag already set by
  // LLPChangeOfServiceAddress stays set.
  if (MEM.SERVICEADDRESSOPTION != f.opening.SERVICEADDRESSOPTION ||
      serviceAddressOf(MEM) != serviceAddressOf(f.opening))
    F288_09_CHANGE_SERVICE_ADDRESS = 1;
}

void OpenLLPScreen(LlpScreen screen, LlpFiling& f, bool changing) {
  const std::string link = MEM.MEMBER_COMPANYID.clip();
  MEMCOID = link;
  DIRID = 0;
  COMP_REG_NO = COM.REGNO.view();
  // Writes the buffer first, so the screen starts from a stored record that holds the current
  // edits.
  if (changing) writeMemberAsItStands();
  COID = std::to_string(COM.COMPANYID);
  COMP_NAME = COM.NAME.view();
  PDF_COEMAIL = COM.T1.view();
  const int32_t today = rt::today();
  // Cleared so an answer left by an earlier screen is not read as this one's.
  GLOBALRESPONSE = 0;
  uint8_t* produced = &f.changeProduced;
  switch (screen) {
    case LlpScreen::Appointment:
      F288A_DATEFILED = 0;
      // The filing date against today chooses between the 2009 series screen and the older form.
      callProcedure(llpScreens2009(MEM.DATE_ENTERED, today) ? proc::Screen_LLP_Appoint : proc::Screen_LLP288a);
      produced = &f.appointmentProduced;
      break;
    case LlpScreen::Termination:
      F288B_DATEFILED = 0;
      callProcedure(llpScreens2009(MEM.DATE_CEASED, today) ? proc::Screen_LLP_Resign : proc::Screen_LLP288b);
      produced = &f.terminationProduced;
      break;
    default: {
      GLO::PERSONID = 0;
      F288C_DATEFILED = 0;
      DATE_CHANGE = MEM.LLP_DATECHANGED;
      const bool series2009 = screen == LlpScreen::Change2009 ||
                              (screen == LlpScreen::Change && llpScreens2009(MEM.LLP_DATECHANGED, today));
      bool allOffices = false;
      // An unchanged designated status makes this a particulars change, which may cover all of the
      // person's offices; a changed status is filed for this membership only. Button 1 is "All".
      if (MEM.LLP_DESIGNATEDMEMBER == f.opening.LLP_DESIGNATEDMEMBER) {
        F288_CHANGE_LLP_STATUS = 0;
        allOffices = rt::message("Do you want to run this report for all offices this person holds, or just for this "
                                 "LLP Membership?",
                                 "Change of Details", rt::Icon::Information, "All|Just this one", 1) == 1;
      } else {
        F288_CHANGE_LLP_STATUS = 1;
      }
      if (allOffices) {
        GLO::PERSONID = MEM.PERSONID;
        callProcedure(series2009 ? proc::Screen_DirChange : proc::Screen_288c);
      } else {
        callProcedure(series2009 ? proc::Screen_LLP_Chnge : proc::Screen_LLP288c);
      }
      GLO::PERSONID = 0;
      break;
    }
  }
  // A screen called by name answers 1 when the user produced or e-filed its form.
  *produced = GLOBALRESPONSE == 1 ? 1 : 0;
  // Reloads MEM by link, so filed dates the screen stored come back into the buffer.
  readMemberAgain(link);
}

void llpCloseSteps(LlpFiling& f, bool wasNew) {
  INSERTMODE = 0;
  // An appointment that was entered but not yet filed gets its reminder (added only once). The
  // form is offered only if it was not produced in this session.
  if (MEM.DATE_ENTERED != 0 && MEM.LLP_DATEAPPOINTMENTFILED == 0) {
    CreateFilingActionLLP_Appoint();
    if (!f.appointmentProduced &&
        ask("The Appointment of this Member has not yet been filed.||Would you like to produce the Appointment Form "
            "now?",
            "Appointment")) {
      SetLLPFormGlobals(f);
      OpenLLPScreen(LlpScreen::Appointment, f, false);
    }
  }
  const bool changed = MEM.LLP_DESIGNATEDMEMBER != f.opening.LLP_DESIGNATEDMEMBER ||
                       MEM.SERVICEADDRESSOPTION != f.opening.SERVICEADDRESSOPTION ||
                       serviceAddressOf(MEM) != serviceAddressOf(f.opening);
  // A new member's changes are part of its appointment, so the change steps run only for a member
  // that already existed.
  if (!wasNew && changed) {
    LLPChangeOfServiceAddress(f);
    if (!f.changeProduced && ask("The Change in Particulars of this Member (dated " +
                                     rt::clip(rt::format(int64_t(MEM.LLP_DATECHANGED), "@d06b")) +
                                     ") has not yet been filed.||Would you like to produce the Change Form now?",
                                 "Change in Particulars", rt::Icon::Question)) {
      SetLLPFormGlobals(f);
      OpenLLPScreen(LlpScreen::Change, f, false);
    }
  }
  // Same pattern as the appointment: a reminder when the termination is not yet filed, then an
  // offer of the form unless it was already produced.
  if (MEM.DATE_CEASED != 0 && MEM.LLP_DATELEFTFILED == 0) {
    CreateFilingActionLLP_Resign();
    if (!f.terminationProduced &&
        ask("The Termination of Appointment of this Member has not yet been filed.||Would you like to produce the "
            "Termination Form now?",
            "Termination", rt::Icon::Question)) {
      SetLLPFormGlobals(f);
      OpenLLPScreen(LlpScreen::Termination, f, false);
    }
  }
}

}  // namespace tq::members
