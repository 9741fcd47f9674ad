// Saving the company form: the Save button with its checks and completion
// steps, the save without closing, the record created for a new company,
// and what happens when the form is cancelled or closed.
//
// A save writes the company record and its satellite rows (register
// locations, filing-action reminders, the Company List flags) in one
// transaction: refused or failed, it leaves every table as it was. The
// change file and the export-link rows are written only once it committed.
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/create_guid.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company/colistflags.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "functions/address/COMPAREADDRESSES.h"
#include "functions/address/CONCATADDRESS.h"
#include "functions/company_list/PUTCOLISTFLAGS.h"
#include "functions/messages/REQUIREDFIELDSMESSAGE.h"
#include "functions/text/MONTHNAMETONUMBER.h"
#include "main/company/company_controls.h"
#include "main/company/company_form.h"
#include "main/company/company_rules.h"
#include "main/integrity/relations.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "main/integrity/routine_frame.h"
#include "main/sync_out/company_sync_out.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq::coform {

namespace {

void syncOutLine(CompanyForm& f) {
  // Request 1 (a new company) sends action 1, and any other request sends action 2, both with the
  // names held before this edit.
  if (GLO::ENABLESYNCOUT && !COM.NOSYNCOUT) CompanySyncOut(f.oldLongName, f.oldName, SyncAction(f.request == 1 ? 1 : 2));
}

// Makes the record of the buffer's identifier the table's current record,
// keeping the buffer as edited.
bool positionOn(int32_t id) {
  // get() overwrites COM with the stored row, so the edited buffer is saved first and put back,
  // leaving the table positioned on that row for a following put.
  COMPANY_RECORD edited = COM;
  COM.COMPANYID = id;
  int rc = COMPANY.get(COM.COMPANYIDKEY);
  COM = edited;
  return rc == 0;
}

bool companiesHaveName(std::string_view name, int32_t except) {
  // The alias buffer is used so COM is not disturbed; the company's own row, matched by id, does
  // not count as a duplicate.
  ALIAS_COMPANY.clear();
  A_COM.NAME = name;
  return ALIAS_COMPANY.get(A_COM.NAMEKEY) == 0 && A_COM.COMPANYID != except;
}

void selectField(CompanyForm& f, int control) {
  if (f.window) f.window->select(control);
}

// The unique key a failed write would have duplicated, as the design tests them.
bool duplicatesKey() {
  // The GUID is tested first, then the third-party GUID when it is set, then the name; each lookup
  // goes through the alias buffer and counts only another company's row. Skipping a blank
  // third-party GUID keeps companies without one from matching each other.
  ALIAS_COMPANY.clear();
  auto other = [](auto key, auto assign) {
    ALIAS_COMPANY.clear();
    assign();
    return ALIAS_COMPANY.get(key) == 0 && A_COM.COMPANYID != COM.COMPANYID;
  };
  return other(A_COM.BYTQ_GUID, [] { A_COM.TQ_GUID = COM.TQ_GUID; }) ||
         (!COM.GUID_3RDPARTY.blank() &&
          other(A_COM.GUID_3RDPARTYKEY, [] { A_COM.GUID_3RDPARTY = COM.GUID_3RDPARTY; })) ||
         other(A_COM.NAMEKEY, [] { A_COM.NAME = COM.NAME; });
}

void closeForm(CompanyForm& f) {
  // The flag is set even without a window, so moveToRecord can tell that the save ended the form.
  f.closePosted = true;
  if (f.window) f.window->post(rt::EVENT_CLOSEWINDOW);
}

// Register locations and elective resolutions: the company's REGISTERS row,
// added when it has none.
bool writeRegisters(const CompanyForm& f) {
  // The form's resolution flags and the company id go into REG first. The get that tests for an
  // existing row overwrites REG, so the edited values are restored before put (row existed) or add
  // (no row). A false return stops writeTogether before it commits.
  REG.RESOLUTION_AGM = uint8_t(f.resolutionAgm);
  REG.RESOLUTION_ACCOUNTS = uint8_t(f.resolutionAccounts);
  REG.COMPANYID = COM.COMPANYID;
  const REGISTERS_RECORD edited = REG;
  const bool existing = REGISTERS.get(REG.COMPANYIDKEY) == 0;
  REG = edited;
  if ((existing ? REGISTERS.put() : REGISTERS.add()) == 0) return true;
  RISAVEERROR(REGISTERS);
  STANDARDWARNING(WARN_UPDATE_ERROR, REGISTERS.label());
  return false;
}

bool writeListFlags() {
  if (PUTCOLISTFLAGS() == 0) return true;
  RISAVEERROR(COLISTFLAGS);
  STANDARDWARNING(WARN_UPDATE_ERROR, COLISTFLAGS.label());
  return false;
}

// The satellite rows a save writes with the company record, inside its
// transaction: the reminders, and with `all` the register locations and the
// Company List flags (which count the reminders just added).
integrity::SaveAlong satellites(const CompanyForm& f, const std::vector<ChangeReminder>& reminders, bool all) {
  integrity::SaveAlong along;
  // FilingAction is always listed because reminders are written on every path. The other tables
  // join only for a full save.
  along.tables = {TQ_REF(FILINGACTION, "FilingAction")};
  if (all) {
    along.tables.push_back(TQ_REF(REGISTERS, "Registers"));
    along.tables.push_back(TQ_REF(ALIAS_FILINGACTION, "FilingAction"));
    along.tables.push_back(TQ_REF(EF_LOG_HEADER, "EF_Log_Header"));
    along.tables.push_back(TQ_REF(COLISTFLAGS, "CoListFlags"));
  }
  // The lambda holds references to f and reminders, so both must outlive the returned SaveAlong.
  // Callers keep them as locals until the write is done. Registers go first, reminders next and
  // list flags last.
  along.write = [&f, &reminders, all] {
    if (all && !writeRegisters(f)) return false;
    if (!addChangeReminders(reminders)) return false;
    return !all || writeListFlags();
  };
  return along;
}

// Writes `along`, and with `withRecord` the company record as it stands, in
// one transaction. For a new company, whose record was added when the form
// primed it, and for a save that changed nothing of the record itself.
// Returns 0 when committed; otherwise the reason was shown and nothing
// was written.
unsigned char writeTogether(const integrity::SaveAlong& along, bool withRecord) {
  // The transaction covers COMPANY plus every table along names.
  const std::vector<integrity::TableRef> tables = integrity::tablesWith(COMPANY, {}, &along);
  integrity::RelatedTables related(tables);
  integrity::RoutineTransaction transaction(COMPANY, tables);
  if (!transaction.began()) {
    RISAVEERROR(transaction.status());
    STANDARDWARNING(WARN_FRAMING_ERROR, "Update", "Company");
    return 1;
  }
  // Satellite rows are written before the record. On failure the function returns without
  // committing, so the transaction object ends uncommitted.
  if (along.write && !along.write()) return 1;
  if (withRecord) {
    // Repositioning makes the put update the stored row with the edited buffer.
    positionOn(COM.COMPANYID);
    if (COMPANY.put() != 0) {
      // The code and text are read before the rollback so the message reports the put's own
      // failure. A duplicate is recognised either by that code or by finding another company with
      // the same GUID or name.
      const int code = COMPANY.errorCode();
      const std::string text = COMPANY.errorText();
      transaction.rollback();
      if (code == rt::kDuplicateKey || duplicatesKey()) {
        rt::message("This record cannot be added, as it would create a duplicate entry in the file",
                    "Creates Duplicate", rt::Icon::Exclamation);
      } else {
        rt::message("An error was experienced during the update of record.  Error: " + text + ".",
                    "Record Insert Error", rt::Icon::Exclamation);
      }
      return 1;
    }
  }
  if (transaction.commit() != rt::kNoError) {
    RISAVEERROR(transaction.status());
    STANDARDWARNING(WARN_UPDATE_ERROR, "Company");
    return 1;
  }
  return 0;
}

// What a committed save writes outside its transaction: the change file
// (`syncOut`), the export-link rows, and in direct mode the word that
// reminders were added.
void afterCommit(CompanyForm& f, const std::vector<ChangeReminder>& reminders, bool syncOut) {
  // syncOut is false on the path where the record itself did not change, so no change line is
  // written for it.
  if (syncOut) syncOutLine(f);
  writeExportLinkRows(f);
  tellRemindersAdded(reminders);
}

}  // namespace

bool checkDuplicateName(CompanyForm& f) {
  // A blank name passes here; saveButton checks for blanks just after. On a clash the name is
  // cleared and selected, and false stops the save.
  if (COM.NAME.blank() || !companiesHaveName(COM.NAME.view(), COM.COMPANYID)) return true;
  rt::message("An existing company named " + rt::upper(COM.NAME.clip()) +
                  " already exists.  Please enter a different Company Name.\r\n\r\nAlternatively, abandon this new "
                  "entry and select the existing company from the list (if it is not visible then tick the "
                  "\"Include Archived Companies\" box).",
              "Company already exists", rt::Icon::Exclamation);
  COM.NAME.clear();
  selectField(f, NAME);
  return false;
}

void nextArToAccepted(CompanyForm& f) {
  // previousNextArTo is updated afterwards, so the same change is not announced twice.
  switch (nextArMessage(f.previousNextArTo, COM.NEXTARTODATE, rt::today())) {
    case NextArMessage::NowDue:
      rt::message("A new Filing Action Reminder will be created|as the next Annual Return is now due.",
                  "Next Annual Return Date", rt::Icon::Information);
      break;
    case NextArMessage::NoLongerDue:
      rt::message("The \"Next A/R made up to\" date has changed|and the next Annual Return is now no longer "
                  "due.||Any Filing Action Reminders will automatically be removed.",
                  "Next Annual Return Date", rt::Icon::Information);
      break;
    case NextArMessage::None:
      break;
  }
  f.previousNextArTo = COM.NEXTARTODATE;
}

namespace {

// The compulsory entries left empty are highlighted in blue, as the save's
// message says; filled in, they lose the highlight at the next save.
void markCompulsory(CompanyForm& f, bool nonUk) {
  if (!f.window) return;
  constexpr rt::ui::Colour kCompulsoryBlue = rt::ui::rgb(190, 215, 255);
  f.window->setColours(NAME, rt::ui::COLOUR_NONE, COM.NAME.blank() ? kCompulsoryBlue : rt::ui::COLOUR_NONE);
  if (nonUk)
    f.window->setColours(ADD_COUNTRY, rt::ui::COLOUR_NONE,
                         COM.ADD_COUNTRY.blank() ? kCompulsoryBlue : rt::ui::COLOUR_NONE);
}

}  // namespace

void saveButton(CompanyForm& f) {
  // Without bit 2 of the rights, Save does nothing at all.
  if (!(f.rights & 2)) return;
  // "Non-UK" is matched without regard to case or trailing blanks.
  bool nonUkEmpty = rt::upper(COM.COUNTRYISO.clip()) == "NON-UK" && COM.ADD_COUNTRY.blank();
  markCompulsory(f, rt::upper(COM.COUNTRYISO.clip()) == "NON-UK");
  // Request 6 only views, so it shows the required-fields message but never saves.
  if (f.request == 6) {
    if (COM.NAME.blank() || nonUkEmpty) REQUIREDFIELDSMESSAGE();
    return;
  }
  if (f.request == 1 || f.request == 2) {
    // savePass stays true for this pass; PassEnd clears it on every return below. The checks run
    // in order: duplicate name, blank name, presenter, then the non-UK country.
    f.savePass = true;
    struct PassEnd {
      CompanyForm& f;
      ~PassEnd() { f.savePass = false; }
    } passEnd{f};
    if (!checkDuplicateName(f)) return;
    if (COM.NAME.blank()) {
      selectField(f, NAME);
      REQUIREDFIELDSMESSAGE();
      return;
    }
    bool known = false;
    if (f.presenters.empty() &&
        rt::message("A company is saved with its presenter, and there is no presenter yet.||Would you like to add "
                    "your practice's presenter details now?",
                    "Select Presenter", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO,
                    rt::BUTTON_YES) == rt::BUTTON_YES)
      addFirstPresenter(f);
    // The loop does not stop at a match, so with two presenters of the same name the later one's
    // id is kept.
    for (const auto& p : f.presenters)
      if (rt::equalNoCase(p.name, rt::clip(f.presenterName))) {
        known = true;
        COM.PRESENTER_ID = p.id;
      }
    if (!known) {
      rt::message("You cannot save the company without first selecting a Presenter.", "Select Presenter",
                  rt::Icon::Exclamation);
      selectField(f, PRESENTER);
      return;
    }
    if (nonUkEmpty) {
      selectField(f, ADD_COUNTRY);
      REQUIREDFIELDSMESSAGE();
      return;
    }
  }
  // Other requests skip these checks and go straight to the completion steps.
  completionSteps(f);
}

void moveToRecord(CompanyForm& f) {
  // closePosted is cleared first so that afterwards it tells whether the save closed the form. If
  // it did not, the pending record move is cancelled.
  f.closePosted = false;
  if (f.request == 6) {  // only viewed: nothing to save
    f.response = 2;
    closeForm(f);
    return;
  }
  saveButton(f);
  if (!f.closePosted) VCRREQUEST = 0;
}

void completionSteps(CompanyForm& f) {
  bool insert = f.request == 1;
  COM.REGNO = rt::upper(COM.REGNO.view());
  // COID is "0" for a new company.
  COID = std::to_string(insert ? 0 : COM.COMPANYID);
  if (NEWSHARECERTNO >= 1) COM.N3 = NEWSHARECERTNO;
  // A type change is handled before anything else and can cancel the save.
  if (!insert && !(COM.TYPECOMPANY == f.snapshot.TYPECOMPANY)) {
    changeCompanyType(f);
    if (f.cancelFlag) return;
  }
  if (COM.TYPECOMPANY.clip() == "LLP") {
    COM.SICODE.clear();
    COM.SICODE2.clear();
    COM.SICODE3.clear();
    COM.SICODE4.clear();
  }
  // The last return date is preferred: a last return of 15/03/2023 offers 15/03/2024. With neither
  // date set, d stays 0 and nothing is asked.
  if (insert && COM.NEXTARTODATE == 0) {
    int32_t d = 0;
    std::string question;
    if (COM.DATE_LAST_AR) {
      d = oneYearAfter(COM.DATE_LAST_AR);
      question = "The Next Annual Return dates are blank.  Do you want to set them to|one yearafter the Last Annual "
                 "Return date (" + ddmmyyyy(d) + ") ?";
    } else if (COM.DATEINCORP) {
      d = oneYearAfter(COM.DATEINCORP);
      question = "The Next Annual Return dates are blank.  Do you want to set them to|one year after the Date of "
                 "Incorporation (" + ddmmyyyy(d) + ") ?";
    }
    if (d && rt::message(question, "Next Annual Return dates", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                         rt::BUTTON_YES) == rt::BUTTON_YES)
      COM.NEXTARTODATE = d;
  }
  // Made up to 15/03/2024 with a blank due date gives a due date of 12/04/2024, 28 days on.
  if (COM.NEXTARDUEDATE == 0 && COM.NEXTARTODATE) COM.NEXTARDUEDATE = COM.NEXTARTODATE + 28;
  // The day and month of "Next A/Cs made up to" must match the year-end day and month. Button 1
  // (Edit) returns to the field; Ignore carries on with the save.
  if (COM.NEXTACSTODATE && (rt::dayOf(COM.NEXTACSTODATE) != COM.YEAR_END_DAY ||
                            rt::monthOf(COM.NEXTACSTODATE) != MONTHNAMETONUMBER(COM.YEAR_END_MONTH.clip()))) {
    unsigned b = rt::message("The Accounting Reference Date of " + std::to_string(COM.YEAR_END_DAY) + " " +
                                 COM.YEAR_END_MONTH.clip() + " is inconsistent|with the \"Next A/Cs made up to\" date of " +
                                 ddmmyyyy(COM.NEXTACSTODATE) + ".",
                             "Warning", rt::Icon::Exclamation, "Edit|&Ignore", 1);
    if (b == 1) {
      selectField(f, NEXTACSTODATE);
      return;
    }
  }
  recordCHCheckResult(f);
  resetCHCheckStatus(f);
  if (COM.TQ_GUID.blank()) COM.TQ_GUID = CREATEGUID();
  // Kept before the save: after a refusal the user recalls the edits from it.
  rememberLastSaved();
  // One reminder list serves both the transaction and afterCommit.
  const std::vector<ChangeReminder> reminders = changeReminders(f);
  const integrity::SaveAlong along = satellites(f, reminders, true);

  if (insert) {
    // A new company's record already exists from priming, so it is written as it stands. On
    // failure the form stays open at the name.
    if (writeTogether(along, true) != 0) {
      selectField(f, NAME);
      return;
    }
    afterCommit(f, reminders, true);
    f.response = 1;
    closeForm(f);
    return;
  }
  // response is 2 until a commit succeeds, so every early return leaves it at 2.
  f.response = 2;
  if (!recordChanged(f)) {
    // The record is as it was read; its register locations may still have changed.
    if (writeTogether(along, false) != 0) return;
    afterCommit(f, reminders, false);
    // A pending record move keeps response at 2.
    f.response = VCRREQUEST ? 2 : 1;
    closeForm(f);
    return;
  }
  for (;;) {
    unsigned char rc;
    {
      // The wait cursor is scoped to the update call, so it is gone before any message.
      rt::ui::WaitCursor wait(f.window);
      rc = RIUpdate_Company(1, &along);
    }
    // 0 means committed. 2 redisplays the form without a retry question. Anything else asks: Yes
    // retries, No closes with response 2, and any other button returns to the form.
    if (rc == 0) {
      afterCommit(f, reminders, true);
      f.response = 1;
      closeForm(f);
      return;
    }
    if (rc == 2) {
      if (f.window) f.window->display();
      return;
    }
    int32_t b = STANDARDWARNING(WARN_RETRY_CHANGE, "Company");
    if (b == rt::BUTTON_YES) continue;
    if (b == rt::BUTTON_NO) {
      f.response = 2;
      closeForm(f);
    } else if (f.window) {
      f.window->display();
    }
    return;
  }
}

// Saves while keeping the form open, and reports the outcome through cancelFlag. Only reminders go
// with the record: no register locations and no list flags. After the commit, the snapshot and old
// names are retaken, so later change checks and change-file lines start from this saved state.
void saveCompanyNow(CompanyForm& f, bool withReminders) {
  f.cancelFlag = false;
  setEFileGlobals();
  if (f.request != 1 && !(COM.TYPECOMPANY == f.snapshot.TYPECOMPANY)) {
    changeCompanyType(f);
    if (f.cancelFlag) return;
  }
  const std::vector<ChangeReminder> reminders = withReminders ? changeReminders(f) : std::vector<ChangeReminder>{};
  const integrity::SaveAlong along = satellites(f, reminders, false);
  // A new company's primed record is written as it stands; a saved one
  // through the integrity routine, which refuses another station's change.
  const unsigned char rc = f.request == 1 ? writeTogether(along, true) : RIUpdate_Company(1, &along);
  if (rc != 0) {
    f.cancelFlag = true;
    if (rc == 2 && f.window) f.window->display();
    return;
  }
  afterCommit(f, reminders, true);
  RISnap_Company();
  takeSnapshot(f);
  f.oldName = COM.NAME.clip();
  f.oldLongName = rt::clip(COM.CORRESPADDRESS.view());
  f.changedFlag = false;
}

bool askSaveFirst(CompanyForm& f, const std::string& text, bool needRecordChange) {
  // With needRecordChange set and nothing changed, no question is asked. No means false without
  // saving; true after a save only when it committed.
  if (needRecordChange && !recordChanged(f)) return true;
  if (rt::message(text, "Record not Saved", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_YES) !=
      rt::BUTTON_YES)
    return false;
  saveCompanyNow(f);
  return !f.cancelFlag;
}

bool primeNewCompany(CompanyForm& f) {
  // An id is reserved by adding the record at once. The record starts cleared with the default
  // designation, and its id is the highest existing id plus one, or 1 in an empty table.
  COMPANY.clear();
  COM.EF_AUTHORISERDESIGNATION = "Secretary";
  takeSnapshot(f);
  for (;;) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      int32_t id = 1;
      // A not-available status just means an empty table; any other error ends priming with
      // response 2.
      if (COMPANY.setEnd(COM.COMPANYIDKEY) == 0 && COMPANY.previous() == 0) id = COM.COMPANYID + 1;
      else if (COMPANY.errorCode() != rt::kRecordNotAvailable && COMPANY.errorCode() != 0) {
        STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Company");
        f.response = 2;
        return false;
      }
      // Each attempt starts from the clean snapshot. The snapshot is retaken once the id and GUID
      // are set, so those values are not seen as edits.
      COM = f.snapshot;
      COM.COMPANYID = id;
      COM.TQ_GUID = CREATEGUID();
      takeSnapshot(f);
      if (COMPANY.add() == 0) {
        // primed tells dropPrimedCompany that a row exists to remove.
        f.primed = true;
        return true;
      }
    }
    // After three failed adds the user chooses: Retry starts three more attempts, and anything
    // else gives up with response 2.
    if (rt::message("Attempts to automatically number this record have failed.  Error: " + COMPANY.errorText() + ".",
                    "Auto Increment Error", rt::Icon::Exclamation, rt::BUTTON_RETRY | rt::BUTTON_CANCEL,
                    rt::BUTTON_CANCEL) != rt::BUTTON_RETRY) {
      f.response = 2;
      return false;
    }
  }
}

bool confirmCancel(CompanyForm& f) {
  // No question is asked once saved, for requests other than add or change, or when nothing
  // changed. The default answer is No.
  if (f.response == 1 || (f.request != 1 && f.request != 2) || !recordChanged(f)) return true;
  f.changedFlag = true;
  if (rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                  rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) == rt::BUTTON_YES)
    return true;
  VCRREQUEST = 0;  // back in the form: no move
  return false;
}

void dropPrimedCompany(CompanyForm& f) {
  // Only a form opened to add a company, left with response 2 after priming, has its reserved row
  // deleted, so a cancelled new company leaves no record.
  if (f.response != 2 || f.openingRequest != 1 || !f.primed) return;
  COMPANY_RECORD edited = COM;
  COM.COMPANYID = edited.COMPANYID;
  if (COMPANY.get(COM.COMPANYIDKEY) == 0) COMPANY.deleteRecord();
  COMPANY.clear();
  f.primed = false;
}

void closeOffers(CompanyForm& f) {
  // Direct mode halts the program here.
  if (f.directMode) rt::halt("Company form closed in direct mode");
  // Offers run only after a saved change to an existing company, comparing against the snapshot
  // taken before editing.
  if (f.openingRequest != 2 || f.response != 1) return;
  bool llp = COM.TYPECOMPANY.clip() == "LLP";
  const COMPANY_RECORD& s = f.snapshot;
  std::string was = CONCATADDRESS(s.ADD1.view(), s.ADD2.view(), s.ADD3.view(), s.ADD4.view(), s.ADD5.view());
  std::string now = CONCATADDRESS(COM.ADD1.view(), COM.ADD2.view(), COM.ADD3.view(), COM.ADD4.view(), COM.ADD5.view());
  // The addresses are compared as concatenated text through COMPAREADDRESSES, not line by line.
  if (!COMPAREADDRESSES(was, now)) {
    std::string form = changeFormNumber(ChangeKind::RegisteredOffice, llp, rt::today(), GLO::XML_MODE);
    if (rt::message("The Registered Office Address has changed.||Would you like to produce form " + form +
                        " (Change of Registered Office Address) now?",
                    "Change of Registered Office", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                    rt::BUTTON_YES) == rt::BUTTON_YES)
      callProcedure(proc::StatFormsSelect_Company, form);
  }
  if (COM.YEAR_END_DAY != s.YEAR_END_DAY || !(COM.YEAR_END_MONTH == s.YEAR_END_MONTH)) {
    std::string form = changeFormNumber(ChangeKind::AccountingReferenceDate, llp, rt::today(), GLO::XML_MODE);
    if (rt::message("The Accounting Reference Date has changed from " + std::to_string(s.YEAR_END_DAY) + " " +
                        s.YEAR_END_MONTH.clip() + " to " + std::to_string(COM.YEAR_END_DAY) + " " +
                        COM.YEAR_END_MONTH.clip() + "||Would you like to produce form " + form +
                        " (Change of Accounting Reference Date) now?",
                    "Change of Accounting Reference Date", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                    rt::BUTTON_YES) == rt::BUTTON_YES) {
      // The form procedure reads the new and old "Next A/Cs made up to" dates from these globals.
      ACCREFNEWDATE = COM.NEXTACSTODATE;
      ACCREFDATE = s.NEXTACSTODATE;
      callProcedure(proc::StatFormsSelect_Company, form);
    }
  }
}

}  // namespace tq::coform
