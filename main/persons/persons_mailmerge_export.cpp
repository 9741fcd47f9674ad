/*
 * Exports every person, in name order, to a mailmerge CSV. It writes a header row of column names,
 * then one row per person: fields are copied from PER into MAIL3 and added to XMAILMERGE3.
 * addMailmergeRow counts rows per thread and checks an optional shared rule before each add.
 * PersonsMailmergeExport asks for the folder, runs the walk through the records-process framework,
 * then reports a failure or offers to open the file. writePersonsMailmerge makes the same writes
 * without the folder choice or that framework.
 */
#include "main/persons/persons_mailmerge_export.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/layouts/xmailmerge3.h"
#include "dictionary/tables/person/person.h"
#include "functions/dialogs/CHOOSEFOLDER.h"
#include "functions/paths/REMOVEFILE.h"
#include "main/common/ShellOpenFile.h"
#include "main/common/choice_message.h"
#include "main/persons/person_change_rules.h"
#include "main/process/records_process.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"

namespace tq {

namespace persons {

namespace {

// One check shared by all threads. When set, it is given the rows already added and can refuse the
// next add.
std::function<bool(long long)>& addCheck() {
  static std::function<bool(long long)> check;
  return check;
}
// The count is per thread. fillMailmergeHeader resets it, so the header is counted as the first
// row of each export.
thread_local long long rowsAdded = 0;

}  // namespace

void setMailmergeAddCheck(std::function<bool(long long)> check) { addCheck() = std::move(check); }

bool addMailmergeRow() {
  // A refused check and a failed add both return false without counting.
  if (addCheck() && !addCheck()(rowsAdded)) return false;
  if (XMAILMERGE3.add() != rt::kNoError) return false;
  ++rowsAdded;
  return true;
}

void fillMailmergeHeader() {
  rowsAdded = 0;
  XMAILMERGE3.clear();
  auto& m = MAIL3;
  m.A = "Surname", m.B = "Forenames", m.C = "Title", m.D = "Honours", m.E = "Reference";
  m.F = "Address1", m.G = "Address2", m.H = "Address3", m.I = "AddressTown", m.J = "AddressCounty";
  m.K = "AddressPostcode", m.L = "AddressCountry", m.M = "Email", m.N = "NI_Number";
  m.O = "Company_person_surname", m.P = "Company_person_forenames", m.Q = "Nationailty";
  // Email appears both as M and as T.
  m.R = "Business_occupation", m.S = "Date_birth", m.T = "Email";
}

void fillMailmergeRow() {
  XMAILMERGE3.clear();
  auto& m = MAIL3;
  const auto& p = PER;
  m.A = p.SURNAME.clip(), m.B = p.FORENAMES.clip(), m.C = p.TITLE.clip(), m.D = p.HONOURS.clip();
  m.E = p.REFERENCE.clip(), m.F = p.ADDRESS1.clip(), m.G = p.ADDRESS2.clip(), m.H = p.ADDRESS3.clip();
  m.I = p.ADDRESSTOWN.clip(), m.J = p.ADDRESSCOUNTY.clip(), m.K = p.ADDRESSPOSTCODE.clip();
  m.L = p.ADDRESSCOUNTRY.clip(), m.M = p.EMAIL.clip(), m.N = p.NI_NUMBER.clip();
  m.O = p.COMPANY_PERSON_SURNAME.clip(), m.P = p.COMPANY_PERSON_FORENAMES.clip(), m.Q = p.NATIONAILTY.clip();
  // The date of birth goes through dmy, and the email is repeated in T to match the header.
  m.R = p.BUSINESS_OCCUPATION.clip(), m.S = dmy(p.DATE_BIRTH), m.T = p.EMAIL.clip();
}

MailmergeResult writePersonsMailmerge() {
  MailmergeResult r;
  // When the old file cannot be removed, the function stops before XMAILMERGE3 is opened.
  if (REMOVEFILE(MERGEFILE.str())) return {0, true, "the old file cannot be deleted"};
  rt::TableUse person(PERSON), file(XMAILMERGE3);
  fillMailmergeHeader();
  if (!addMailmergeRow()) return {0, true, XMAILMERGE3.errorText()};
  PERSON.clear();
  // An empty PERSON table or a failed set returns zero exported and no failure, leaving only the
  // header.
  if (PERSON.set(PER.NAMEKEY) != rt::kNoError) return r;
  while (PERSON.next() == rt::kNoError) {
    fillMailmergeRow();
    // The count returned is the number of rows written before the one that failed.
    if (!addMailmergeRow()) return {r.exported, true, XMAILMERGE3.errorText()};
    ++r.exported;
  }
  return r;
}

}  // namespace persons

namespace {

void tellFailure(long long exported, const std::string& error) {
  rt::message("The mailmerge file " + rt::clip(MERGEFILE.str()) + " could not be written: " +
                  (rt::clip(error).empty() ? std::string("a row could not be added.") : rt::clip(error)) +
                  "||The export stopped after " + std::to_string(exported) + " records.",
              "Export Error", rt::Icon::Hand, rt::BUTTON_OK);
}

}  // namespace

void PersonsMailmergeExport() {
  if (!CHOOSEFOLDER("Please select a folder for your mailmerge data files.", GLO::DEFAULTMERGEFOLDER)) return;
  MERGEFILE = rt::addSlash(GLO::DEFAULTMERGEFOLDER.str()) + "persons.csv";
  // When the old file cannot be removed, the export ends without a message from this function.
  if (REMOVEFILE(MERGEFILE.str())) return;
  persons::MailmergeResult r;
  {
    rt::TableUse person(PERSON), file(XMAILMERGE3);  // a new file: the old one was removed
    persons::fillMailmergeHeader();
    if (!persons::addMailmergeRow()) {
      tellFailure(0, XMAILMERGE3.errorText());
      return;
    }
    RecordsProcess p;
    p.procedure = "PersonsMailmergeExport";
    p.text = "Extracting Person Details";
    p.tableName = "Person";
    p.total = PERSON.records();
    // Reads ahead 25 records during the walk, and read-ahead is switched off again once the walk
    // ends.
    PERSON.readAhead(25);
    PERSON.clear();
    // A failed set is passed on to runRecordsProcess as started, not returned from here.
    const bool started = PERSON.set(PER.NAMEKEY) == rt::kNoError;
    runRecordsProcess(p, PERSON, started, [&r] {
      if (r.failed) return;  // after a failed add nothing more is written
      persons::fillMailmergeRow();
      if (!persons::addMailmergeRow()) {
        r.failed = true;
        r.error = XMAILMERGE3.errorText();
        return;
      }
      ++r.exported;
    });
    PERSON.readAhead(0);
  }
  if (r.failed) {
    tellFailure(r.exported, r.error);
    return;
  }
  // Choosing the first button, "Open File...", opens the file through the shell.
  if (choiceMessage(std::to_string(r.exported) + " records exported to: " + rt::clip(MERGEFILE.str()) +
                        "||Click 'Open File...' to view the contents of the generated mailmerge file, or just "
                        "click 'Finish' to close this message.",
                    "Finished", "Open File...|Finish", 2) == 1)
    ShellOpenFile(0, MERGEFILE.str(), 0);
}

// Registers the export under its procedure name. The thread parameters it is started with are
// ignored.
static ProcedureRegistration registerPersonsMailmergeExport("PersonsMailmergeExport",
                                                           [](const rt::ThreadParameters&) { PersonsMailmergeExport(); });

}  // namespace tq
