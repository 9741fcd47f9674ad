/*
 * Runs a reminder's actions against shared record buffers (`FIA`, `COM`, `PRE`, `PER`, `DIR`,
 * `MEM`) and global hand-over values. `ProduceReminderForm` chooses a screen through
 * `reminderScreen`, clears the buffers and loads the records for that path. It then checks the
 * company type, which may delete the reminder, and fills the company, person/officer/member and
 * screen hand-overs before calling the screen procedure. The password checks and the company
 * search overwrite the reminder buffer, so they read the reminder again by its identifier
 * afterwards. `askDateFiledAfterDelete` expects `FIA` to still hold a deleted "288" reminder and
 * writes the date filed to its appointment.
 */
#include "main/events/reminder_actions.h"

#include <string>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/dialogs/ASKFORDATE.h"
#include "functions/passwords/CHECKLINKEDFIA_PASSWORDS.h"
#include "functions/passwords/ENTERPASSWORD.h"
#include "functions/passwords/password_digest.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "main/common/efile_company.h"
#include "main/integrity/ri_delete.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/transaction.h"

namespace tq::events {

namespace {

// A zero date gives empty text rather than a formatted zero date.
std::string reminderActionDate(int32_t date) { return date == 0 ? std::string() : rt::format(date, "@d06"); }

// The reminder back in the buffer, by its identifier.
bool rereadReminder(int32_t id) {
  // Cleared first so a failed read leaves no values from another reminder; true only when the
  // record was found.
  FILINGACTION.clear();
  FIA.FILINGACTIONID = id;
  return FILINGACTION.get(FIA.BYFILINGACTIONID) == 0;
}

// Depends on `COM` already being loaded. A zero presenter id or a failed read leaves `PRE`
// cleared.
void readPresenter() {
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  if (COM.PRESENTER_ID == 0 || PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
}

void readCompanyById(int32_t id) {
  COMPANY.clear();
  COM.COMPANYID = id;
  // On a failed read, the presenter is then looked up from the cleared company buffer.
  if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
  readPresenter();
}

void readPersonById(int32_t id) {
  PERSON.clear();
  PER.PERSONID = id;
  // A zero id skips the read, so an absent person gives an empty buffer rather than a lookup for
  // id 0.
  if (id == 0 || PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
}

std::string longName() {
  std::string memo = rt::clip(COM.CORRESPADDRESS.view());
  // The memo text wins when it is not blank; otherwise the company name is used.
  return memo.empty() ? COM.NAME.clip() : memo;
}

// Officer path: the appointment, its company, presenter and person.
void loadOfficer() {
  DIRECTORS.clear();
  DIR.UNIQUEREF = FIA.DIRECTORUNIQUEREF;
  // A blank reference or failed read clears `DIR`, and the company and person reads below then use
  // the cleared buffer's identifiers.
  if (FIA.DIRECTORUNIQUEREF.blank() || DIRECTORS.get(DIR.UNIQUEREFKEY) != 0) DIRECTORS.clear();
  readCompanyById(DIR.COMPANYID);
  readPersonById(DIR.PERSONID);
}

// Member path: the member, its company, presenter and person.
void loadMember() {
  MEMBERS.clear();
  MEM.UNIQUEREF = FIA.MEMBERUNIQUEREF;
  // Same fallback as the officer path: a missing member leaves `MEM` cleared before the company
  // and person reads.
  if (FIA.MEMBERUNIQUEREF.blank() || MEMBERS.get(MEM.UNIQUEREFKEY) != 0) MEMBERS.clear();
  readCompanyById(MEM.COMPANYID);
  readPersonById(MEM.PERSONID);
}

// Person path: the reminder's person stands for the whole link group.
void loadPerson() {
  PERSON.clear();
  PER.UNIQUEREF = FIA.PERSONUNIQUEREF;
  // The error text is taken before `clear()`, so the message reports the failed read.
  // `GLO::PERSONID` is set even on failure, from the cleared buffer.
  if (PERSON.get(PER.BYUNIQUEREF) != 0) {
    std::string error = PERSON.errorText();
    PERSON.clear();
    rt::message("Error getting Person: " + error, "Filing Action Reminders", rt::Icon::Exclamation);
  }
  GLO::PERSONID = PER.PERSONID;
}

// Deletes every reminder of the company's number and the reminder's form, in one transaction.
void deleteRemindersOfNumberAndForm(const rt::Text<20>& regNo, const rt::Text<20>& formNo) {
  // Record numbers are collected first, so the key scan ends before any delete changes the file.
  // The scan stops at the first record whose registration number or form differs, compared without
  // regard to case.
  std::vector<int64_t> rows;
  FILINGACTION.clear();
  FIA.COMPANYREGNO = regNo;
  FIA.FORMNO = formNo;
  if (FILINGACTION.setAt(FIA.BYCOMPANYFORMNO) == 0)
    while (FILINGACTION.next() == 0 && rt::equalNoCase(FIA.COMPANYREGNO.view(), regNo.view()) &&
           rt::equalNoCase(FIA.FORMNO.view(), formNo.view()))
      rows.push_back(FILINGACTION.recordNumber());
  rt::Transaction tx({&FILINGACTION}, 5);
  for (int64_t r : rows)
    if (FILINGACTION.getRecordNumber(r) != 0 || FILINGACTION.deleteRecord() != 0) {
      rt::message("The Filing Action Reminders could not be deleted: " + FILINGACTION.errorText(),
                  "Delete Filing Action Entry", rt::Icon::Exclamation);
      return;  // rolled back
    }
  tx.commit();
}

}  // namespace

// Positions on the first company with the reminder's registration number and leaves the cursor
// there; `FindReminderCompany` relies on this to call `next()` for duplicates. The exact
// comparison is needed because positioning can land on a later number. A blank number is refused
// without a read.
bool readReminderCompany() {
  COMPANY.clear();
  COM.REGNO = FIA.COMPANYREGNO;
  if (!FIA.COMPANYREGNO.blank() && COMPANY.setAt(COM.REGNOKEY) == 0 && COMPANY.next() == 0 &&
      COM.REGNO == FIA.COMPANYREGNO)
    return true;
  COMPANY.clear();
  return false;
}

// The typed copy is wiped and `ENTERED_PWRD` cleared whether or not it matched, so the password
// does not stay in memory after the check.
bool askCompanyPassword() {
  PASSWORD_NOTES = companyPasswordNotes(COM.NAME.view(), MASTER_PASSWORD.view());
  ENTERPASSWORD();
  std::string typed = ENTERED_PWRD.clip();
  bool ok = companyPasswordAccepted(typed, COM.PASSWORD.view(), MASTER_PASSWORD.view());
  pwd::wipe(typed);
  ENTERED_PWRD.clear();
  if (!ok) rt::message("The password entered was incorrect.", "Incorrect Password", rt::Icon::Exclamation);
  return ok;
}

// The identifier is saved because both checks can overwrite `FIA`. The reminder is read again even
// when the check fails, so callers always get the same reminder back. A company that is not found
// or has no password passes the company check.
bool passPasswordCheck(PasswordCheck check) {
  int32_t id = FIA.FILINGACTIONID;
  bool ok = true;
  if (check == PasswordCheck::LinkGroup) {
    const std::string linkId = FIA.LINKID_STRING.clip();  // a copy: the check clears the buffer
    ok = CHECKLINKEDFIA_PASSWORDS(linkId) != 0;
  } else if (check == PasswordCheck::Company) {
    if (readReminderCompany() && !COM.PASSWORD.blank()) ok = askCompanyPassword();
  }
  rereadReminder(id);
  return ok;
}

// The hand-over values are set from the first company before `next()` looks for a second one with
// the same number.
bool FindReminderCompany() {
  if (!readReminderCompany()) {
    rt::message("There is no company with Company Registration No. " + FIA.COMPANYREGNO.clip() + ".",
                "Filing Action Reminders", rt::Icon::Exclamation);
    return false;
  }
  int64_t first = COMPANY.recordNumber();
  COID = std::to_string(COM.COMPANYID);
  COMP_NAME = COM.NAME.view();
  COMP_REG_NO = COM.REGNO.view();
  COMP_NUMBER = "Company Reg. No. " + COM.REGNO.clip();
  ARLONGCONAME = longName();
  ACCREFNEWDATE = COM.NEXTACSTODATE;
  ACCREFDATE = FIA.FORM225_OLDACREFDATE;
  readPresenter();
  LOGOFILE = PRE.LOGOFILE.blank() ? std::string("logo.gif") : PRE.LOGOFILE.clip();

  const rt::Text<20> regNo = COM.REGNO;
  // The `next()` call loads the following company into `COM`, so from here on the buffer may hold
  // the duplicate.
  bool second = COMPANY.next() == 0 && COM.REGNO == regNo;
  if (second) {
    unsigned answer = rt::message(duplicateRegNoQuestion(regNo.view()), "Duplicate Company Registration No",
                                  rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO);
    // Any answer other than Yes, including the default No, stops the action. Deleting the
    // reminders is offered only then.
    if (answer != rt::BUTTON_YES) {
      const rt::Text<20> formNo = FIA.FORMNO;
      int32_t id = FIA.FILINGACTIONID;
      if (rt::message("Do you wish to delete all Filing Action entries for Form " + formNo.clip() +
                          " with this Company Registration No?",
                      "Delete Filing Action Entry", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO,
                      rt::BUTTON_YES) == rt::BUTTON_YES)
        deleteRemindersOfNumberAndForm(regNo, formNo);
      // When the current reminder was among those deleted, the re-read fails and the buffer is
      // cleared.
      if (!rereadReminder(id)) FILINGACTION.clear();
      return false;
    }
  }
  // The first company again, so every value handed over comes from it.
  if (COMPANY.getRecordNumber(first) != 0) COMPANY.clear();
  readPresenter();
  return true;
}

// Expects `COM` and `FIA` to be loaded. On a mismatch the reminder is deleted through the
// referential-delete routine, but only if it can be read again, and false tells the caller to
// stop.
bool CheckReminderCompanyType() {
  std::string text = companyTypeMismatch(FIA.FORMNO.view(), COM.TYPECOMPANY.view());
  if (text.empty()) return true;
  rt::message(text, "Company Type", rt::Icon::Exclamation);
  if (rereadReminder(FIA.FILINGACTIONID)) RIDelete_FilingAction();
  return false;
}

void setCompanyHandOver() {
  // `COID` is overwritten here from `COM`; `ProduceReminderForm` restores the earlier value for
  // some paths.
  COID = std::to_string(COM.COMPANYID);
  setEfileCompanyGlobals(longName());
}

namespace {

// The values the officer and member parts share, from the person and the reminder.
void setPersonHandOver() {
  F288_DIRTITLE = PER.TITLE.view();
  F288_SURNAME = PER.SURNAME.view();
  F288_FORENAMES = PER.FORENAMES.view();
  // Only the last decimal digit is handed over; for example, 12 gives "2".
  F288_CORPINDICATOR = std::to_string(PER.CORPORATE_INDICATOR % 10);
  F288_CORP_SURNAME = PER.COMPANY_PERSON_SURNAME.view();
  F288_CORP_AUTH_FORENAME = PER.COMPANY_PERSON_FORENAMES.view();
  F288_DOB = reminderActionDate(PER.DATE_BIRTH);
  F288_CHANGE_NEW_DOB = PER.DATE_BIRTH;
  F288_CHANGE_OLD_DOB = FIA.FORM288C_OTHERCHANGE_OLDDOB;
  F288_CHANGE_NAME = FIA.FORM288C_NAMECHANGE;
  OLD_TITLE = FIA.FORM288C_NAMECHANGE_OLDTITLE.view();
  OLD_FORENAME = FIA.FORM288C_NAMECHANGE_OLDFORENAME.view();
  OLD_NAME = FIA.FORM288C_NAMECHANGE_OLDSURNAME.view();
  OLD_HONOURS = FIA.FORM288C_NAMECHANGE_OLDHONOURS.view();
  F288_PREVSURNAME = FIA.FORM288C_NAMECHANGE_OLDSURNAME.view();
  F288_PREVFORENAMES = FIA.FORM288C_NAMECHANGE_OLDFORENAME.view();
  F288_NATIONALITY = PER.NATIONAILTY.view();
  // Reads the current buffers; it has no arguments here, so `PER` must already be loaded.
  F288_OCCUPATION = ACTUALOCCUPATION();
  F288_CHANGE_ADDRESS = FIA.FORM288C_ADDRESSCHANGE;
  F288_ADD1 = PER.ADDRESS1.view();
  F288_ADD2 = PER.ADDRESS2.view();
  F288_ADD3 = PER.ADDRESS3.view();
  F288_TOWN = PER.ADDRESSTOWN.view();
  F288_COUNTY = PER.ADDRESSCOUNTY.view();
  F288_POSTCODE = PER.ADDRESSPOSTCODE.view();
  F288_COUNTRY = PER.ADDRESSCOUNTRY.view();
  F288_CONFIDENTIAL_ADDRESS = PER.CONFIDENTIALADDRESS;
}

}  // namespace

void setOfficerHandOver() {
  F288_APPDATE = reminderActionDate(DIR.DATE_APPOINTED);
  // Only an exact "Director" gives "0"; any other kind, blank included, gives "1".
  F288_APPTYPE = DIR.DIRECTORFLAG.clip() == "Director" ? "0" : "1";
  F288_DIRECTORID = DIR.DIRECTORID;
  setPersonHandOver();
  F288_TERMDATE = reminderActionDate(DIR.DATE_LEFT);
  // Both change-other values are always set, so nothing from an earlier reminder carries over into
  // the officer part.
  bool other = !FIA.FORM288C_OTHERCHANGETYPE.blank();
  F288_CHANGE_OTHER = other ? 1 : 0;
  F288_CHANGE_OTHER_TYPE = other ? FIA.FORM288C_OTHERCHANGETYPE.clip() : std::string();
  F288_09_CHANGE_SERVICE_ADDRESS = FIA.FORMCH_09_CHANGE_SERVICE_ADDRESS;
  F288_09_CHANGE_NATIONALITY = FIA.FORMCH_09_CHANGE_NATIONALITY;
  F288_09_CHANGE_OCCUPATION = FIA.FORMCH_09_CHANGE_OCCUPATION;
  F288_09_CHANGE_COUNTRYOFRESIDENCE = FIA.FORMCH_09_CHANGE_COUNTRYOFRESIDENCE;
  F288_09_CHANGE_EEA_PLACEREG = FIA.FORMCH_09_CHANGE_EEA_PLACEREG;
  F288_09_CHANGE_EEA_REGNO = FIA.FORMCH_09_CHANGE_EEA_REGNO;
  F288_09_CHANGE_EEA_LAWGOV = FIA.FORMCH_09_CHANGE_EEA_LAWGOV;
  F288_09_CHANGE_EEA_LEGALFORM = FIA.FORMCH_09_CHANGE_EEA_LEGALFORM;
}

void setMemberHandOver() {
  // A designated member gives "3", any other member "2", next to the officer codes "0" and "1".
  F288_APPDATE = reminderActionDate(MEM.DATE_ENTERED);
  F288_APPTYPE = MEM.LLP_DESIGNATEDMEMBER ? "3" : "2";
  setPersonHandOver();
  F288_TERMDATE = reminderActionDate(MEM.DATE_CEASED);
  // Unlike the officer part, a blank other-change type leaves `F288_CHANGE_OTHER` and its type as
  // they were.
  if (!FIA.FORM288C_OTHERCHANGETYPE.blank()) {
    F288_CHANGE_OTHER = 1;
    F288_CHANGE_OTHER_TYPE = FIA.FORM288C_OTHERCHANGETYPE.clip();
  }
}

// The names must match the screens that `reminderScreen` returns. The company screen and unknown
// names set nothing here. The change screens leave `COID` as set before and hand over the
// reminder's change date.
void setScreenHandOver(std::string_view screen) {
  auto common = [] {
    COMP_REG_NO = COM.REGNO.view();
    COMP_NAME = COM.NAME.view();
    PDF_COEMAIL = COM.T1.view();
  };
  auto officer = [&] {
    DIRID = DIR.DIRECTORID;
    common();
  };
  auto member = [&] {
    MEMCOID = MEM.MEMBER_COMPANYID.view();
    common();
  };
  if (screen == "Screen_288a" || screen == "Screen_DirAppoint") {
    officer();
    COID = std::to_string(COM.COMPANYID);
    F288A_DATEFILED = 0;
  } else if (screen == "Screen_288b" || screen == "Screen_DirTerminate") {
    officer();
    COID = std::to_string(COM.COMPANYID);
    F288B_DATEFILED = 0;
  } else if (screen == "Screen_288c" || screen == "Screen_DirChange") {
    officer();
    F288C_DATEFILED = 0;
    DATE_CHANGE = FIA.FORM288C_DATECHANGE;
  } else if (screen == "Screen_LLP288a" || screen == "Screen_LLP_Appoint") {
    member();
    COID = std::to_string(COM.COMPANYID);
    F288A_DATEFILED = 0;
  } else if (screen == "Screen_LLP288b" || screen == "Screen_LLP_Resign") {
    member();
    COID = std::to_string(COM.COMPANYID);
    F288B_DATEFILED = 0;
  } else if (screen == "Screen_LLP288c" || screen == "Screen_LLP_Chnge") {
    member();
    F288C_DATEFILED = 0;
    DATE_CHANGE = FIA.FORM288C_DATECHANGE;
    F288_CHANGE_LLP_STATUS = FIA.LLP288C_STATUSCHANGE;
  }
}

void ProduceReminderForm() {
  const ReminderScreen rs = reminderScreen(FIA.FORMNO.view());
  if (rs.path == LoadPath::None) return;
  // All five buffers are cleared so records from an earlier reminder cannot reach the hand-over
  // values when a path reads fewer of them.
  PRESENTERS.clear();
  COMPANY.clear();
  PERSON.clear();
  DIRECTORS.clear();
  MEMBERS.clear();

  std::string_view screen = rs.screen;
  bool linked = !FIA.LINKID_STRING.blank();
  switch (rs.path) {
    case LoadPath::Officer:
      loadOfficer();
      break;
    case LoadPath::Member:
      loadMember();
      break;
    case LoadPath::Company:
      if (!FindReminderCompany()) return;
      break;
    case LoadPath::OfficerChange:
    case LoadPath::MemberChange: {
      if (!FindReminderCompany()) return;
      bool personPath = false;
      // Button 1 is "All", which takes the person path for the whole link group. A linked reminder
      // that does not ask always takes the person path, and an unlinked one never does.
      if (linked && rs.asksAllOrJustOne)
        personPath = rt::message("Do you want to run this report for all \"linked\" Filing Action Reminders, or just "
                                 "for this one?",
                                 "Change Form", rt::Icon::Information, "All|Just this one", 1) == 1;
      else if (linked)
        personPath = true;
      if (personPath) {
        loadPerson();
        screen = rs.linkedScreen;
      } else {
        // Reset so a person left from an earlier linked run does not reach the screen.
        GLO::PERSONID = 0;
        if (rs.path == LoadPath::OfficerChange) {
          loadOfficer();
        } else {
          loadMember();
        }
      }
      break;
    }
    default:
      return;
  }
  // Runs after loading because the check needs both `FIA` and the company's type; on a mismatch
  // the reminder is already deleted.
  if (!CheckReminderCompanyType()) return;

  const std::string coid = COID.clip();
  setCompanyHandOver();
  // The Company and change paths keep the `COID` set during the company search; the Officer and
  // Member paths keep the one from `setCompanyHandOver`.
  if (rs.path != LoadPath::Officer && rs.path != LoadPath::Member) COID = coid;
  // The company selection screen falls into the default, so it also gets the officer hand-over,
  // here from the cleared appointment buffer.
  switch (screenPart(screen)) {
    case ScreenPart::Member: setMemberHandOver(); break;
    default: setOfficerHandOver(); break;
  }
  setScreenHandOver(screen);
  // The form's name comes from the reminder record: a name not among the
  // constants is still called, and its stand-in says it is not available.
  const ProcedureName* known = findProcedureName(screen);
  const ProcedureName form = known ? *known : ProcedureName(screen);
  // The company selection screen gets the form number to pick the form. Link-taking screens get
  // the link identifier, which is empty for an unlinked reminder, and the person id is reset after
  // they return.
  if (rs.path == LoadPath::Company) {
    callProcedure(form, FIA.FORMNO.clip());
  } else if (rs.givesLink) {
    callProcedure(form, FIA.LINKID_STRING.clip());
    GLO::PERSONID = 0;
  } else {
    callProcedure(form);
  }
}

// Must run while `FIA` still holds the deleted reminder's values. A missing appointment, a form
// with no date-filed field, or a date that is already set asks nothing.
void askDateFiledAfterDelete() {
  DIRECTORS.clear();
  DIR.UNIQUEREF = FIA.DIRECTORUNIQUEREF;
  if (FIA.DIRECTORUNIQUEREF.blank() || DIRECTORS.get(DIR.UNIQUEREFKEY) != 0) return;
  DateFiledQuestion q = dateFiledQuestion(FIA.FORMNO.view(), DIR.DIRECTORFLAG.view());
  int32_t* field = q.field == 1 ? &DIR.DATE_APP_FILED : q.field == 2 ? &DIR.DATE_LEFT_FILED
                 : q.field == 3 ? &DIR.DATE_CHANGE_FILED : nullptr;
  if (!field || *field != 0) return;
  // Field 3 defaults to the reminder's change date, since the appointment has no change date. For
  // example, a "288a" reminder offers the appointment's `DATE_APPOINTED`.
  int32_t defaultDate = q.field == 1 ? DIR.DATE_APPOINTED : q.field == 2 ? DIR.DATE_LEFT : FIA.FORM288C_DATECHANGE;
  int32_t date = ASKFORDATE(q.question, defaultDate);
  *field = date;
  // The appointment is written back with the entered date; a failed write is reported and nothing
  // else is retried.
  if (DIRECTORS.putIfUnchanged() != 0)
    rt::message("The Date Filed could not be written: " + DIRECTORS.errorText(), "Filing Action Reminders",
                rt::Icon::Exclamation);
}

}  // namespace tq::events
