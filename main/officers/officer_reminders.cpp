/*
 * Raises the filing reminders (FILINGACTION rows) and opens the form screens for an officer's
 * appointment, change of particulars and termination when the officer form closes.
 * officerCloseSteps handles each event that is not yet filed: SetOfficerFormGlobals copies COM,
 * DIR and PER into the F288 globals, a reminder is added, and the user is offered the event's
 * screen, either the early form or the newer one depending on the event date. A change of service
 * address alone can be carried into the person's other current appointments in one transaction,
 * with reminders that share a link text. OfficerReminders carries the row as opened and which
 * screens answered 1.
 */
#include "main/officers/officer_reminders.h"

#include <mutex>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/person/person.h"
#include "functions/dialogs/ASKFORDATE.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "main/common/efile_company.h"
#include "main/officers/officer_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/transaction.h"

namespace tq::officers {

namespace {

std::mutex officerDittoLock;
DIRECTORS_RECORD officerDittoRecord{};

// The message caption is the reminder's form number, and the message names the routine that
// failed.
void reportFailedAdd(const char* routine) {
  rt::message("Error adding FilingAction entry:|" + std::to_string(FILINGACTION.errorCode()) + " - " +
                  rt::clip(FILINGACTION.errorText()) + "|Proc: UpdateDirectors (" + routine + ")",
              FIA.FORMNO.clip(), rt::Icon::None, rt::BUTTON_OK);
}

// The fields every reminder of this appointment takes, company from `company`.
void fillReminder(const COMPANY_RECORD& company, const std::string& form, int32_t eventDate) {
  // Company fields come from `company`, which may be another company; the person and officer
  // fields come from the PER and DIR buffers. Each reminder is stamped with today's date and the
  // current time.
  FIA.FILINGACTIONID = GetNextFilingActionID();
  FIA.COMPANYREGNO = company.REGNO;
  FIA.COMPANYNAME = company.NAME;
  FIA.PERSONUNIQUEREF = PER.UNIQUEREF;
  FIA.PERSONFILEDAS = PER.FILEDAS;
  FIA.DIRECTORUNIQUEREF = DIR.UNIQUEREF;
  FIA.DIRECTORID = DIR.DIRECTORID;
  FIA.MEMBERUNIQUEREF.clear();
  FIA.FORMNO = form;
  FIA.DATE = rt::today();
  FIA.TIME = rt::clockNow();
  FIA.EVENTDATE = eventDate;
}

bool reminderExists(const std::string& form) {
  // The lookup overwrites FIA, so the caller's buffer is restored before returning.
  const FILINGACTION_RECORD keep = FIA;
  FIA.DIRECTORUNIQUEREF = DIR.UNIQUEREF;
  FIA.FORMNO = form;
  const bool found = FILINGACTION.get(FIA.BYDIRECTORFORMNO) == rt::kNoError;
  FIA = keep;
  return found;
}

// The appointment and termination reminders: one per officer and form.
bool addOnce(OfficerEvent event, int32_t date, const char* routine) {
  const std::string form = officerFormNumber(event, date, DIR.DIRECTORFLAG.view(), PER.CORPORATE_INDICATOR);
  // An empty form number (no form fits this role and date) or an existing reminder for the same
  // officer and form adds nothing and returns false.
  if (form.empty() || reminderExists(form)) return false;
  FILINGACTION.clear();
  fillReminder(COM, form, date);
  if (FILINGACTION.add() == rt::kNoError) return true;
  reportFailedAdd(routine);
  return false;
}

// Writes the appointment in the buffer over its stored row.
void writeAppointment() {
  // The stored row is read first to position the file, then the buffer as it stood is put over it.
  // If the row is gone, nothing is written.
  const DIRECTORS_RECORD now = DIR;
  DIRECTORS.clear();
  DIR.DIRECTORID = now.DIRECTORID;
  const bool found = DIRECTORS.get(DIR.DIRECTORIDKEY) == rt::kNoError;
  DIR = now;
  if (found) DIRECTORS.put();
}

void readAppointmentAgain(int32_t id) {
  const DIRECTORS_RECORD now = DIR;
  DIRECTORS.clear();
  DIR.DIRECTORID = id;
  // Reloads the stored row, for example after a screen; if it cannot be read, the buffer as it was
  // is kept.
  if (DIRECTORS.get(DIR.DIRECTORIDKEY) != rt::kNoError) DIR = now;
}

bool ask(const std::string& text, const std::string& caption) {
  return rt::message(text, caption, rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_YES) ==
         rt::BUTTON_YES;
}

// 0 means no date and is never early.
bool early(int32_t date) { return date != 0 && date < rt::makeDate(1, 10, 2009); }

// The other current appointment of the person that the walk found.
struct OtherAppointment {
  int64_t at = 0;
  COMPANY_RECORD company{};
  bool differs = false;
};

std::vector<OtherAppointment> otherAppointments() {
  std::vector<OtherAppointment> out;
  const int32_t changed = DIR.DATE_CHANGED;
  ALIAS_DIRECTORS.clear();
  A_DIR.PERSONID = PER.PERSONID;
  if (ALIAS_DIRECTORS.setAt(A_DIR.PERSONIDKEY) != rt::kNoError) return out;
  while (ALIAS_DIRECTORS.next() == rt::kNoError && A_DIR.PERSONID == PER.PERSONID) {
    if (A_DIR.DIRECTORID == DIR.DIRECTORID) continue;
    // With a change date, appointments that start after it or end on or before it are skipped. For
    // a change on the 10th, an appointment ended on the 10th is skipped and one ended on the 11th
    // is kept.
    if (changed != 0 && (A_DIR.DATE_APPOINTED > changed || (A_DIR.DATE_LEFT != 0 && A_DIR.DATE_LEFT <= changed)))
      continue;
    OtherAppointment o;
    o.at = ALIAS_DIRECTORS.recordNumber();
    o.differs = !sameServiceAddress(A_DIR, DIR);
    const DIRECTORS_RECORD row = A_DIR;
    ALIAS_COMPANY.clear();
    A_COM.COMPANYID = row.COMPANYID;
    const bool readable = ALIAS_COMPANY.get(A_COM.COMPANYIDKEY) == rt::kNoError;
    o.company = A_COM;
    // A company that cannot be read takes no reminder: another company's
    // values would be filed in its name.
    if (!readable || o.company.ARCHIVE_FLAG == 1) continue;
    out.push_back(o);
  }
  return out;
}

void copyServiceAddress(DIRECTORS_RECORD& to, const DIRECTORS_RECORD& from) {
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

// One linked change reminder in the name of `company`.
bool AddFilingAction_DirMultiChange(const COMPANY_RECORD& company, const std::string& link) {
  FILINGACTION.clear();
  fillReminder(company, officerFormNumber(OfficerEvent::Change, DIR.DATE_CHANGED, DIR.DIRECTORFLAG.view(),
                                          PER.CORPORATE_INDICATOR),
               DIR.DATE_CHANGED);
  // Every reminder of one multi-company change carries the same link text and is marked as a
  // service-address change whatever the F288 flags say.
  FIA.FORM288C_DATECHANGE = DIR.DATE_CHANGED;
  FIA.FORMCH_09_CHANGE_SERVICE_ADDRESS = 1;
  FIA.LINKID_STRING = link;
  if (FIA.FORMNO.blank()) return true;  // a role no form fits: nothing to remind of
  if (FILINGACTION.add() == rt::kNoError) return true;
  reportFailedAdd("AddFilingAction_DirMultiChange");
  return false;
}

std::string entries(int n) { return n == 1 ? "entry" : "entries"; }

// Carries the service address into the other appointments and files them together.
void multiCompanyChange(OfficerReminders& r, int others) {
  // GLO::PERSONID is set only for this step and returned to 0 on both paths. If reflecting fails,
  // just this appointment's single reminder is raised.
  GLO::PERSONID = PER.PERSONID;
  SetOfficerFormGlobals(r);
  DATE_CHANGE = DIR.DATE_CHANGED;
  F288_09_CHANGE_SERVICE_ADDRESS = 1;
  const ReflectResult done = ReflectServiceAddressChange(false);
  if (!done.ok) {
    GLO::PERSONID = 0;
    CreateFilingAction_SingleChange();
    return;
  }
  // The count is this appointment plus every other current one, including any that already had the
  // new address.
  if (ask("The Change in Particulars for the " + std::to_string(others + 1) + " entries (dated " +
              dmy(DIR.DATE_CHANGED) + ") have not yet been filed.||" +
              "Would you like to produce/eFile the \"change\" form now?",
          "Change in Particulars"))
    callProcedure(proc::Screen_DirChange, done.link);
  // Set even when the user declines, so officerCloseSteps does not offer the change screen a
  // second time.
  r.changeScreen = 1;
  GLO::PERSONID = 0;
}

}  // namespace

// Copies the company, officer and person buffers into the F288 globals that the form screens read.
// The company name global prefers a non-blank CORRESPADDRESS over NAME. The appointment type is
// "0" only for "Director", and the corporate indicator keeps its last digit (12 gives "2"). The
// change flags below are only ever set to 1 here, never cleared.
void SetOfficerFormGlobals(const OfficerReminders& r) {
  COID = std::to_string(COM.COMPANYID);
  const std::string longName = rt::clip(COM.CORRESPADDRESS.str());
  setEfileCompanyGlobals(longName.empty() ? COM.NAME.clip() : longName);
  F288_APPDATE = dmy(DIR.DATE_APPOINTED);
  F288_APPTYPE = DIR.DIRECTORFLAG == "Director" ? "0" : "1";
  F288_DIRECTORID = DIR.DIRECTORID;
  F288_DIRTITLE = PER.TITLE.view();
  F288_CORPINDICATOR = std::to_string(PER.CORPORATE_INDICATOR % 10);
  F288_CORP_SURNAME = PER.COMPANY_PERSON_SURNAME.view();
  F288_CORP_AUTH_FORENAME = PER.COMPANY_PERSON_FORENAMES.view();
  F288_SURNAME = PER.SURNAME.view();
  F288_FORENAMES = PER.FORENAMES.view();
  F288_DOB = dmy(PER.DATE_BIRTH);
  F288_PREVSURNAME = PER.PREVIOUS_NAME.view();
  F288_PREVFORENAMES = PER.PREVIOUS_FORENAME.view();
  F288_NATIONALITY = PER.NATIONAILTY.view();
  F288_OCCUPATION = ACTUALOCCUPATION();
  F288_ADD1 = PER.ADDRESS1.view();
  F288_ADD2 = PER.ADDRESS2.view();
  F288_ADD3 = PER.ADDRESS3.view();
  F288_TOWN = PER.ADDRESSTOWN.view();
  F288_COUNTY = PER.ADDRESSCOUNTY.view();
  F288_POSTCODE = PER.ADDRESSPOSTCODE.view();
  F288_COUNTRY = PER.ADDRESSCOUNTRY.view();
  F288_TERMDATE = dmy(DIR.DATE_LEFT);
  F288_CONFIDENTIAL_ADDRESS = PER.CONFIDENTIALADDRESS;
  if (!(DIR.OVERRIDEOCCUPATION == r.opening.OVERRIDEOCCUPATION)) {
    F288_CHANGE_OTHER = 1;
    F288_CHANGE_OTHER_TYPE = "Occupation";
    F288_09_CHANGE_OCCUPATION = 1;
  }
  if (DIR.SERVICEADDRESSOPTION != r.opening.SERVICEADDRESSOPTION ||
      joinedServiceAddress(DIR) != joinedServiceAddress(r.opening))
    F288_09_CHANGE_SERVICE_ADDRESS = 1;
}

bool CreateFilingAction_Appointment() {
  // An appointment with S_1 set takes no appointment reminder.
  if (DIR.S_1 != 0) return false;
  return addOnce(OfficerEvent::Appointment, DIR.DATE_APPOINTED, "CreateFilingAction_Appointment");
}

bool CreateFilingAction_Termination() {
  return addOnce(OfficerEvent::Termination, DIR.DATE_LEFT, "CreateFilingAction_Termination");
}

bool CreateFilingAction_SingleChange() {
  const std::string form =
      officerFormNumber(OfficerEvent::Change, DIR.DATE_CHANGED, DIR.DIRECTORFLAG.view(), PER.CORPORATE_INDICATOR);
  if (form.empty()) return false;
  FILINGACTION.clear();
  fillReminder(COM, form, DIR.DATE_CHANGED);
  FIA.FORM288C_DATECHANGE = DIR.DATE_CHANGED;
  // The occupation text is the one ACTUALOCCUPATION gives now. Each 2009 flag is stored as 1 only
  // when its global is exactly 1.
  if (F288_09_CHANGE_OCCUPATION == 1) {
    FIA.FORM288C_OTHERCHANGETYPE = "Occupation";
    FIA.FORM288C_OTHERCHANGE_OTHERTEXT = "Change Occupation to " + rt::clip(ACTUALOCCUPATION());
  }
  FIA.FORMCH_09_CHANGE_SERVICE_ADDRESS = F288_09_CHANGE_SERVICE_ADDRESS == 1 ? 1 : 0;
  FIA.FORMCH_09_CHANGE_OCCUPATION = F288_09_CHANGE_OCCUPATION == 1 ? 1 : 0;
  FIA.FORMCH_09_CHANGE_NATIONALITY = F288_09_CHANGE_NATIONALITY == 1 ? 1 : 0;
  if (FILINGACTION.add() == rt::kNoError) return true;
  reportFailedAdd("CreateFilingAction_SingleChange");
  return false;
}

void CreateFilingAction_ChangeOfParticulars(OfficerReminders& r) {
  // The date asked for defaults to 0 when the last change was already filed, and to the pending
  // change date otherwise. The row is written only when the date differs from the one it opened
  // with.
  DIR.DATE_CHANGED = ASKFORDATE("Enter the Date of Change", DIR.DATE_CHANGE_FILED != 0 ? 0 : DIR.DATE_CHANGED);
  if (DIR.DATE_CHANGED != r.opening.DATE_CHANGED) writeAppointment();
  // Only a change of service address alone (service flag 1, occupation flag 0) is considered for
  // the other appointments; anything else gets one reminder here.
  if (F288_09_CHANGE_SERVICE_ADDRESS != 1 || F288_09_CHANGE_OCCUPATION != 0) {
    CreateFilingAction_SingleChange();
    return;
  }
  const ReflectResult count = ReflectServiceAddressChange(true);
  const std::string role = DIR.DIRECTORFLAG.clip();
  const int f = count.others, g = count.differing;
  // f counts every other current appointment and g those whose address differs. Carrying the
  // address needs two Yes answers, and the warning defaults to No. Declining falls through to the
  // single reminder below.
  if (g >= 1) {
    if (ask("There " + std::string(f == 1 ? "is" : "are") + " " + std::to_string(f) +
                " additional director/secretary|" + entries(f) +
                " for this person across all companies|(excluding \"Hidden\" companies)." +
                "||Would you like to reflect this change of Service Address|in these additional " + entries(f) + "?",
            "Change of Service Address") &&
        rt::message("WARNING!|The existing Service Address information will be overwritten.|Are you sure you want to "
                    "do this?",
                    "Change of Service Address", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                    rt::BUTTON_NO) == rt::BUTTON_YES) {
      multiCompanyChange(r, f);
      return;
    }
  } else if (f >= 1) {
    rt::message("There are " + std::to_string(f) + " other director/secretary|entries for this person across all "
                "companies.||All of these already reflect this change of Service Address, so|only the change for "
                "this " + role + " needs to be filed.",
                "Change of Service Address", rt::Icon::Information, rt::BUTTON_OK);
  } else {
    rt::message("There are no other director/secretary entries for this person|across all companies, so only the "
                "change for this " + role + " needs to be filed.",
                "Change of Service Address", rt::Icon::Information, rt::BUTTON_OK);
  }
  CreateFilingAction_SingleChange();
}

// With countOnly, only the counts are returned. Otherwise, one transaction writes a reminder in
// this company's name, then for each differing appointment re-reads it by number, copies the nine
// service-address fields, writes it and adds a reminder in that company's name. Appointments that
// already match get neither a write nor a reminder. The first failure stops the loop and rolls
// everything back, as does a failed commit. FILINGACTION is cleared on every path.
ReflectResult ReflectServiceAddressChange(bool countOnly) {
  ReflectResult out;
  const std::vector<OtherAppointment> others = otherAppointments();
  out.others = int(others.size());
  for (const OtherAppointment& o : others) out.differing += o.differs ? 1 : 0;
  if (countOnly) return out;
  out.link = linkText(randomLinkNumber(), rt::today(), rt::clockNow());
  rt::Transaction tx({&DIRECTORS, &ALIAS_DIRECTORS, &FILINGACTION}, 2);
  bool ok = tx.active() && AddFilingAction_DirMultiChange(COM, out.link);
  for (const OtherAppointment& o : others) {
    if (!ok) break;
    if (!o.differs) continue;
    ok = ALIAS_DIRECTORS.getRecordNumber(o.at) == rt::kNoError;
    if (ok) {
      copyServiceAddress(A_DIR, DIR);
      ok = ALIAS_DIRECTORS.put() == rt::kNoError;
    }
    if (!ok) {
      rt::message("The Service Address of another appointment could not be written: " +
                      rt::clip(ALIAS_DIRECTORS.errorText()),
                  "Change of Service Address", rt::Icon::Exclamation, rt::BUTTON_OK);
      break;
    }
    ok = AddFilingAction_DirMultiChange(o.company, out.link);
  }
  if (ok && tx.commit() != rt::kNoError) {
    rt::message("The change of Service Address could not be saved: " + rt::clip(tx.status().text),
                "Change of Service Address", rt::Icon::Exclamation, rt::BUTTON_OK);
    ok = false;
  }
  if (!ok) tx.rollback();
  out.ok = ok;
  FILINGACTION.clear();
  return out;
}

void OpenOfficerFormScreen(OfficerScreen screen, OfficerReminders& r) {
  DIRID = DIR.DIRECTORID;
  MEMCOID.clear();
  COMP_REG_NO = COM.REGNO.view();
  // A form opened to change is written first, so the screen reads the row as edited.
  if (r.openedToChange) writeAppointment();
  COID = std::to_string(COM.COMPANYID);
  COMP_NAME = COM.NAME.view();
  PDF_COEMAIL = COM.T1.view();
  const bool change = screen == OfficerScreen::F288c || screen == OfficerScreen::CH;
  if (change) {
    GLO::PERSONID = 0;
    DATE_CHANGE = DIR.DATE_CHANGED;
  }
  // Indexed by the OfficerScreen value, so this order must follow that enum's order.
  const ProcedureName names[] = {proc::Screen_288a, proc::Screen_DirAppoint, proc::Screen_288b,
                                 proc::Screen_DirTerminate, proc::Screen_288c, proc::Screen_DirChange};
  GLOBALRESPONSE = 0;
  callProcedure(names[int(screen)]);
  // A screen called by name answers 1 in the response word when the user
  // produced or e-filed its form.
  const uint8_t result = GLOBALRESPONSE == 1 ? 1 : 0;
  // For the change screens, GLO::PERSONID is zero both before and after the call.
  if (change) GLO::PERSONID = 0;
  switch (screen) {
    case OfficerScreen::F288a: case OfficerScreen::AP: r.appointmentScreen = result; break;
    case OfficerScreen::F288b: case OfficerScreen::TM: r.terminationScreen = result; break;
    default: r.changeScreen = result; break;
  }
  // The screen may have changed the stored row, so DIR is read back by the saved identifier.
  readAppointmentAgain(DIRID);
}

// Appointment, change and termination are handled in that order. Each needs its date set and not
// yet filed, and a change also needs a form not opened to insert whose particulars differ from the
// opening row. A screen that already answered 1 is not offered again.
void officerCloseSteps(OfficerReminders& r) {
  INSERTMODE = 0;
  if (DIR.DATE_APPOINTED != 0 && DIR.DATE_APP_FILED == 0) {
    SetOfficerFormGlobals(r);
    CreateFilingAction_Appointment();
    if (!r.appointmentScreen &&
        ask("The Appointment of this Director/Secretary has not yet been filed.||Would you like to produce/eFile the "
            "appointment form now?",
            "Appointment"))
      OpenOfficerFormScreen(early(DIR.DATE_APPOINTED) ? OfficerScreen::F288a : OfficerScreen::AP, r);
  }
  if (!r.openedToInsert && particularsChanged(DIR, r.opening)) {
    SetOfficerFormGlobals(r);
    CreateFilingAction_ChangeOfParticulars(r);
    if (!r.changeScreen &&
        ask("The Change in Particulars of this Director/Secretary (dated " + dmy(DIR.DATE_CHANGED) +
                ") has not yet been filed.||Would you like to produce/eFile the \"change\" form now?",
            "Change in Particulars"))
      OpenOfficerFormScreen(early(DIR.DATE_CHANGED) ? OfficerScreen::F288c : OfficerScreen::CH, r);
  }
  if (DIR.DATE_LEFT != 0 && DIR.DATE_LEFT_FILED == 0) {
    SetOfficerFormGlobals(r);
    CreateFilingAction_Termination();
    if (!r.terminationScreen &&
        ask("The Termination of Appointment of this Director/Secretary has not yet been filed.||Would you like to "
            "produce/eFile the termination form now?",
            "Termination"))
      OpenOfficerFormScreen(early(DIR.DATE_LEFT) ? OfficerScreen::F288b : OfficerScreen::TM, r);
  }
}

// Returns a copy taken under the lock; keepOfficerDitto replaces the shared record under the same
// lock.
DIRECTORS_RECORD officerDitto() {
  std::lock_guard<std::mutex> lock(officerDittoLock);
  return officerDittoRecord;
}

void keepOfficerDitto(const DIRECTORS_RECORD& d) {
  std::lock_guard<std::mutex> lock(officerDittoLock);
  officerDittoRecord = d;
}

}  // namespace tq::officers
