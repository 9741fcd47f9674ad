/*
 * Keeps Other Directorships in step with the companies administered in the program, logging each
 * change in OTHERDIRLOG. When a company is added or renamed, each 'External' other directorship
 * naming it is deleted. If the person is not yet appointed, a director entry is first created for
 * them, with the add and the delete made in one transaction. When a company is deleted, each of
 * its directors gets an 'External' other directorship for it instead. ValidateOtherDirectorships
 * runs the change and shows the log, and for an added or renamed company it also files the log as
 * an event.
 */
#include "main/chdata/other_directorships.h"

#include <vector>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "functions/identifiers/GETNEXTEVENTID.h"
#include "reports/registers/other_directorships.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/window.h"

namespace tq::chdata {

namespace {

constexpr int kDirectorshipsWait = 5;

void addToLog(const std::string& entry) {
  // The log is cut to 10,000 characters, so later entries can be lost once it is full.
  OTHERDIRLOG = rt::cut(OTHERDIRLOG.clip() + entry, 10000);
}
// OTHERDIRLOG keeps no trailing blanks: entries end with CR LF, so they are kept whole.
std::string logText() { return OTHERDIRLOG.str(); }

// Left-trimmed so a person with no forenames gets no leading space.
std::string directorshipPersonName() { return rt::trimLeft(PER.FORENAMES.clip() + " " + PER.SURNAME.clip()); }

// The appointment of the person in the company, of any kind.
bool appointed(int32_t companyId, int32_t personId) {
  DIRECTORS.clear();
  DIR.COMPANYID = companyId;
  if (DIRECTORS.setAt(DIR.COMPANYIDKEY) != 0) return false;
  while (DIRECTORS.next() == 0 && DIR.COMPANYID == companyId)
    if (DIR.PERSONID == personId) return true;
  return false;
}

void convertExternal(int64_t row, const std::string& company) {
  if (OTHERDIRECTORSHIPS.getRecordNumber(row) != 0) return;
  // The row is copied so its fields stay at hand while the buffer is read again and the record
  // deleted.
  const OTHERDIRECTORSHIPS_RECORD external = OTH;
  PERSON.clear();
  PER.PERSONID = external.PERSONID;
  // A missing person leaves PER blank except for PERSONID, so the name in the log may be empty.
  if (PERSON.get(PER.BYPERSONID) != 0) {
    PERSON.clear();
    PER.PERSONID = external.PERSONID;
  }
  const std::string who = directorshipPersonName();
  // When the person already holds an appointment, the external entry is only deleted, and the
  // change is logged only if the delete succeeds.
  if (appointed(COM.COMPANYID, external.PERSONID)) {
    // The row is read again before deleting, so the delete acts on it.
    if (OTHERDIRECTORSHIPS.getRecordNumber(row) == 0 && OTHERDIRECTORSHIPS.deleteRecord() == 0)
      addToLog(company + " was listed as an 'External' Other Directorship of " + who +
               ", but this person is already listed as a Director of that company.  The 'External' Other "
               "Directorship has been converted to 'Internal'.\r\n\r\n");
    return;
  }
  rt::Transaction tx({&DIRECTORS, &OTHERDIRECTORSHIPS}, kDirectorshipsWait);
  bool ok = tx.active();
  if (ok) {
    DIRECTORS.clear();
    // The new id is read inside the transaction and is one above the highest in DIRECTORIDKEY, or
    // 1 when none is found; for example, a highest id of 41 gives 42.
    const int32_t id = DIRECTORS.setEnd(DIR.DIRECTORIDKEY) == 0 && DIRECTORS.previous() == 0 ? DIR.DIRECTORID + 1 : 1;
    DIRECTORS.clear();
    DIR.COMPANYID = COM.COMPANYID;
    DIR.DIRECTORID = id;
    DIR.PERSONID = external.PERSONID;
    DIR.DIRECTORFLAG = "Director";
    DIR.DATE_APPOINTED = external.FROM_DATE;
    DIR.DATE_LEFT = external.TO_DATE;
    DIR.FILEDAS = PER.SURNAME.clip() + " " + PER.FORENAMES.clip();
    std::string notes = "This Director entry has been automatically created because this person was listed as having "
                        "an 'External' Other Directorship for " + company + ", which is now administered within this "
                        "program.";
    if (!external.COMMENTS.clip().empty())
      notes += "\r\n\r\nComments from Other Directorship entry:\r\n" + external.COMMENTS.clip();
    DIR.NOTES = rt::cut(notes, 4000);
    // Both the add and the delete must succeed; otherwise nothing is committed.
    ok = DIRECTORS.add() == 0 && OTHERDIRECTORSHIPS.getRecordNumber(row) == 0 &&
         OTHERDIRECTORSHIPS.deleteRecord() == 0;
  }
  // Rollback also runs when the transaction never became active. The external entry then stays and
  // an error is logged.
  if (!ok || tx.commit() != 0) {
    tx.rollback();
    addToLog("** Error adding " + who + " as a Director of " + company +
             ": the 'External' Other Directorship has been kept.\r\n\r\n");
    return;
  }
  addToLog(company + " was listed as an 'External' Other Directorship of " + who +
           ", so this person has been added as a Director of that company, and the 'External' Other Directorship has "
           "been converted to 'Internal'.  Please check the updated list of directors in " + company + ".\r\n\r\n");
}

void companyEntered() {
  const std::string company = COM.NAME.clip();
  std::vector<int64_t> rows;
  OTHERDIRECTORSHIPS.clear();
  // Every row is scanned from the start of the name key and compared without case. The record
  // numbers are collected first because converting deletes rows from this table.
  if (OTHERDIRECTORSHIPS.set(OTH.COMPANYNAMEKEY) == 0)
    while (OTHERDIRECTORSHIPS.next() == 0)
      if (rt::equalNoCase(OTH.COMPANY_NAME.clip(), company)) rows.push_back(OTHERDIRECTORSHIPS.recordNumber());
  for (int64_t row : rows) convertExternal(row, company);
}

void companyLeaves() {
  const std::string company = COM.NAME.clip();
  // The director rows are copied before any entries are added; secretaries get no entry.
  std::vector<DIRECTORS_RECORD> directors;
  DIRECTORS.clear();
  DIR.COMPANYID = COM.COMPANYID;
  if (DIRECTORS.setAt(DIR.COMPANYIDKEY) == 0)
    while (DIRECTORS.next() == 0 && DIR.COMPANYID == COM.COMPANYID)
      if (DIR.DIRECTORFLAG.clip() == "Director") directors.push_back(DIR);
  for (const DIRECTORS_RECORD& d : directors) {
    OTHERDIRECTORSHIPS.clear();
    OTH.PERSONID = d.PERSONID;
    OTH.COMPANY_NAME = company;
    OTH.COMPANY_NUMBER = COM.REGNO.clip();
    OTH.FROM_DATE = d.DATE_APPOINTED;
    OTH.TO_DATE = d.DATE_LEFT;
    OTH.S_1 = "External";
    // A failed add is reported and the loop goes on; the closing log line is written either way.
    if (OTHERDIRECTORSHIPS.add() != 0)
      rt::message("Error adding OtherDirectorships|" + OTHERDIRECTORSHIPS.errorText(), "ValidateOtherDirectorships",
                  rt::Icon::Exclamation);
  }
  addToLog("All people who were Directors of " + company + ", which has now been deleted, now have " + company +
           " added as an 'External' Other Directorship.\r\n\r\n");
}

void fileEvent(int32_t action) {
  // Nothing is filed when no change was logged.
  if (OTHERDIRLOG.clip().empty()) return;
  const std::string company = COM.NAME.clip();
  EVENTS.clear();
  // The company id comes from the COID text; atoi gives 0 when that text holds no number.
  EVE.COMPANYID = std::atoi(COID.clip().c_str());
  EVE.DATE = rt::today();
  EVE.USER = USERLOGNAME2.clip();
  // Action 1 is described as a new company and any other action as a name change; the text is cut
  // to 200 characters.
  EVE.DESCRIPTION = rt::cut(action == 1 ? "Automated changes to Directors and Other Directorships, arising from " +
                                              company + " being added as a new company."
                                        : "Automated changes to Directors and Other Directorships, arising from the "
                                          "company name being changed to " + company,
                            200);
  // The note is USERLOGNAME followed directly by the log.
  EVE.NOTE = USERLOGNAME.clip() + OTHERDIRLOG.clip();
  EVE.EVENTID = GETNEXTEVENTID();
  if (EVENTS.add() != 0)
    rt::message("The changes to other directorships could not be filed in the company's events: " +
                    EVENTS.errorText(),
                "ValidateOtherDirectorships", rt::Icon::Exclamation);
}

}  // namespace

std::string applyOtherDirectorships(int32_t action) {
  rt::TableUse companies(COMPANY), others(OTHERDIRECTORSHIPS), directors(DIRECTORS), events(EVENTS), persons(PERSON);
  // The log is reset on each call, so it holds only this action's entries.
  OTHERDIRLOG = "";
  // Actions 1 and 2 convert the external entries naming the company, and 3 records its directors
  // as external entries. Any other action only shows a message and returns an empty log.
  switch (action) {
    case 1:
    case 2: companyEntered(); break;
    case 3: companyLeaves(); break;
    default:
      rt::message("Please contact technical support with the following information:||ValidateOtherDirectorships "
                  "called with an invalid Action",
                  "Problem", rt::Icon::Hand);
      break;
  }
  return logText();
}

void ValidateOtherDirectorships(int32_t action) {
  rt::TableUse companies(COMPANY), others(OTHERDIRECTORSHIPS), directors(DIRECTORS), events(EVENTS), persons(PERSON);
  applyOtherDirectorships(action);
  ShowOtherDirLog();
  // Only actions 1 and 2 are filed as events; the log for a deleted company is shown but not
  // filed.
  if (action == 1 || action == 2) fileEvent(action);
}

void ShowOtherDirLog() {
  // Nothing is shown for an empty log.
  if (OTHERDIRLOG.clip().empty()) return;
  std::string text = OTHERDIRLOG.clip();
  rt::ui::Window w("Information", "ShowOtherDirLog");
  using rt::ui::Kind;
  w.at({0, 0, 300, 200}).flags(rt::ui::WF_SYSTEM_MENU | rt::ui::WF_CENTRED | rt::ui::WF_RESIZABLE);
  w.add(Kind::Prompt, ODL_INTRO,
        "The following changes were made to existing companies.  You should check that these changes are correct.",
        {36, 6, 258, 20});
  w.add(Kind::Text, ODL_TEXT, "", {6, 30, 288, 140})
      .flags(rt::ui::CF_READONLY)
      .use(text)
      .tip("exception log created when importing OtherDirectorships");
  w.add(Kind::Image, ODL_IMAGE, "exclamation.ico", {6, 6, 20, 20});
  w.add(Kind::Button, ODL_PRINT, "Print...", {6, 178, 60, 14});
  w.add(Kind::Button, ODL_CLOSE, "Close", {234, 178, 60, 14}).flags(rt::ui::CF_DEFAULT | rt::ui::CF_CANCEL)
      .tip("Accept operation");
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    // Print prints the log and Close posts a close to the window; other accepted controls are
    // ignored.
    if (e.control == ODL_PRINT) PRINTOTHERDIRLOG();
    if (e.control == ODL_CLOSE) w.post(rt::EVENT_CLOSEWINDOW);
  }
}

namespace {

// The procedure's first parameter is read as the action number. Text that is not a number gives 0,
// which only shows the invalid-action message.
ProcedureRegistration otherDirectorshipsRegistration(proc::ValidateOtherDirectorships.view(), [](const rt::ThreadParameters& p) {
  ValidateOtherDirectorships(std::atoi(p.p1.c_str()));
});

}  // namespace

}  // namespace tq::chdata
