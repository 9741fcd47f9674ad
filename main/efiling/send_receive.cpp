/*
 * Runs one Send/Receive pass over the shared data folder. After the workstation, in-process and
 * lock-file guards, it receives mail and polls each XML gateway account, then sends every Not
 * Submitted instruction by the gateway or by e-mail. If nothing has failed by then, it sends the
 * queued e-mails. Outcomes go to EF_LOG_HEADER and EF_LOG_TRANS records and the comms log, and
 * accepted filings stamp dates on the company, director or member. All steps share the thread's
 * buffers (EFL, EFLTRAN, PRE, COM) and report failure only by clearing GLO::SENDRECEIVEOK.
 */
#include "main/efiling/send_receive.h"

#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/comms_log.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/email_filing.h"
#include "functions/efiling/gateway.h"
#include "functions/efiling/gateway_answer.h"
#include "functions/efiling/xml_text.h"
#include "functions/paths/ADDSLASH.h"
#include "functions/paths/FIXCRLF.h"
#include "main/efiling/consentry_pdf.h"
#include "main/efiling/mail_reply_rules.h"
#include "main/efiling/receive_email.h"
#include "main/efiling/send_email.h"
#include "main/efiling/status_poll.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/share_lock.h"

namespace tq {

namespace efiling {

// Every workstation using the same data folder derives the same lock path, which is how their
// passes exclude each other.
std::string sendReceiveLockPath() { return ADDSLASH(GLO::DATAPATH.clip()) + "efiling_send_receive.lck"; }

}  // namespace efiling

namespace {

using namespace efiling;

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }
const std::string kMarkedRejected = "This instruction has been marked as \"Rejected\".";

// The instruction's presenter into PRE (and its company into COM).
bool readPresenterOf(const EF_LOG_HEADER_RECORD& h) {
  // With a company id, the presenter comes from the company record, and false means the company or
  // presenter could not be read; an id of 0 uses the comms-test presenter and leaves COM cleared.
  PRESENTERS.clear();
  if (h.COMPANYID != 0) {
    COMPANY.clear();
    COM.COMPANYID = h.COMPANYID;
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) return false;
    PRE.ID = COM.PRESENTER_ID;
  } else {
    COMPANY.clear();
    PRE.ID = h.COMMSTESTPRESENTERID;
  }
  return PRESENTERS.get(PRE.IDKEY) == 0;
}

void addContactRef() {
  // Appended after a blank line, only when EFILE_CONTACT_REF is non-blank.
  if (!EFILE_CONTACT_REF.blank()) EFL.USERMEMO = std::string(EFL.USERMEMO.view()) + "\r\n\r\nContact/Ref. " + EFILE_CONTACT_REF.clip();
}

void filingEffects() {
  const std::string form = EFL.FORMNUMBER.clip();
  // XML instructions move the annual return date when they carry one, others only when
  // CHANGECOMPANYARDATE is 1; either way it applies only when COM holds the instruction's company,
  // as readPresenterOf leaves it.
  const bool moveAr = EFL.EFILEMETHOD.clip() == "XML" ? EFL.ARDATE != 0 : EFL.CHANGECOMPANYARDATE == 1;
  if (moveAr && EFL.COMPANYID != 0 && COM.COMPANYID == EFL.COMPANYID) {
    COM.DATE_LAST_AR = EFL.ARDATE;
    COM.LASTFULLMEMDATE = EFL.ARDATE;
    // Without a stored next date, the next made-up-to date is the same day and month a year on,
    // and the due date is 28 added to it.
    COM.NEXTARTODATE = EFL.ARDATENEXT != 0
                           ? EFL.ARDATENEXT
                           : rt::makeDate(rt::dayOf(EFL.ARDATE), rt::monthOf(EFL.ARDATE), rt::yearOf(EFL.ARDATE) + 1);
    COM.NEXTARDUEDATE = COM.NEXTARTODATE + 28;
    COMPANY.put();
  }
  auto among = [&](std::initializer_list<const char*> forms) {
    for (auto f : forms)
      if (form == f) return true;
    return false;
  };
  // A director id takes this branch and skips the member one; only a form in one of the lists
  // stamps today's date and writes the record.
  if (EFL.DIRECTORID != 0) {
    rt::TableUse use(DIRECTORS);
    DIRECTORS.clear();
    DIR.DIRECTORID = EFL.DIRECTORID;
    if (DIRECTORS.get(DIR.DIRECTORIDKEY) == 0) {
      bool changed = true;
      if (among({"288a", "AP01", "AP02", "AP03", "AP04"})) DIR.DATE_APP_FILED = rt::today();
      else if (among({"288b", "TM01", "TM02"})) DIR.DATE_LEFT_FILED = rt::today();
      else if (among({"288c", "CH01", "CH02", "CH03", "CH04"})) DIR.DATE_CHANGE_FILED = rt::today();
      else changed = false;
      if (changed) DIRECTORS.put();
    }
  } else if (!EFL.MEMBER_COMPANYID.blank()) {
    rt::TableUse use(MEMBERS);
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = EFL.MEMBER_COMPANYID.clip();
    if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) == 0) {
      bool changed = true;
      if (among({"LL AP01", "LL AP02"})) MEM.LLP_DATEAPPOINTMENTFILED = rt::today();
      else if (among({"LL TM01"})) MEM.LLP_DATELEFTFILED = rt::today();
      else if (among({"LL CH01", "LL CH02"})) MEM.LLP_DATECHANGEFILED = rt::today();
      else changed = false;
      if (changed) MEMBERS.put();
    }
  }
}

// The submitted XML, then the gateway's answer with its line ends made CRLF, capped at kBodyLimit.
std::string submissionBlob(std::string_view document, std::string_view answer) {
  return rt::cut("-----XML Submission-----\r\n\r\n" + rt::clip(document) +
                     "\r\n\r\n-----Companies House XML Response-----\r\n\r\n" + FIXCRLF(rt::clip(answer)),
                 kBodyLimit);
}

const char* kArLead =
    "The Annual Return cannot be submitted electronically to Companies House due to\r\n"
    "a known problem with Companies House eFiling system, which incorrectly considers\r\n"
    "a Share Class with zero shares as invalid. This software correctly outputs\r\n"
    "Share Classes with zero balances if there were transactions for that Share Class\r\n"
    "within the period of the return.\r\n\r\n"
    "You will therefore need to submit this Annual Return on paper as this problem\r\n"
    "is unlikely to be resolved quickly by Companies House.\r\n\r\n"
    "The Companies House XML Gateway returned the following error:\r\nError code: ";

void ProcessXMLInstruction() {
  const std::string document(EFL.BODYTEXTBLOB.view());
  std::string answer, error;
  const int32_t outcome = CommunicateWithCH("Submitting Form " + EFL.FORMNUMBER.clip() + "...",
                                            EFL.CH_XML_SUBMISSIONTRANSACTIONID.clip(), document, answer, error, 1);
  // Capped at 100000 and 200 characters before anything stores them.
  answer = rt::cut(answer, 100000);
  error = rt::cut(error, 200);
  // Accepted: one Submitted row and the header, now kSubmittedAwaiting, go through
  // saveInstructionWithRow; a failed save logs both tables' errors and skips filingEffects.
  if (outcome == kOutcomeOk) {
    EF_LOG_TRANS.clear();
    EFLTRAN.ENVELOPENUMBER = EFL.ENVELOPENUMBER;
    EFLTRAN.CH_XML_TRANSACTIONID = EFL.CH_XML_SUBMISSIONTRANSACTIONID.clip();
    EFLTRAN.FORMNUMBER = EFL.FORMNUMBER.clip();
    EFLTRAN.DATE = rt::today();
    EFLTRAN.TIME = rt::clockNow();
    EFLTRAN.BODYTEXTBLOB = submissionBlob(document, answer);
    EFLTRAN.TYPEENTRY = kEntrySubmitted;
    EFLTRAN.USERMEMO = EFL.USERMEMO.view();
    EFL.FILINGSTATUS = kSubmittedAwaiting;
    EFL.DATESUBMITTED = EFLTRAN.DATE;
    EFL.TIMESUBMITTED = EFLTRAN.TIME;
    EFL.SUBMITTEDBYBUILDNO = VERNO.clip();
    if (saveInstructionWithRow(false) != 0) {
      GLO::SENDRECEIVEOK = 0;
      WriteCommsLog("(Send Email) Envelope " + envelopeText(EFL.ENVELOPENUMBER) +
                    " was submitted but could not be recorded in the eFiling log: " + EF_LOG_HEADER.errorText() +
                    EF_LOG_TRANS.errorText());
      return;
    }
    filingEffects();
    return;
  }
  GLO::SENDRECEIVEOK = 0;
  // A cancel or comms error changes nothing stored, so the instruction stays Not Submitted and the
  // next pass sends it again.
  if (outcome == kOutcomeCancelled || outcome == kOutcomeCommsError) return;
  EFL.FILINGSTATUS = kRejected;
  EFL.DATESUBMITTED = rt::today();
  EFL.TIMESUBMITTED = rt::clockNow();
  EFL.SUBMITTEDBYBUILDNO = VERNO.clip();
  // A mismatched transaction id or an unrecognised answer rejects the header with a memo but
  // writes no row.
  if (outcome == kOutcomeOtherTransaction || outcome == kOutcomeUnrecognised) {
    EFL.USERMEMO = std::string(outcome == kOutcomeOtherTransaction
                                   ? "The Transaction ID received from the Companies House XML Gateway did not "
                                     "match the Transaction ID submitted."
                                   : "The Companies House XML Gateway returned an unrecognised response.") +
                   "\r\n" + kMarkedRejected;
    addContactRef();
    EF_LOG_HEADER.put();
    return;
  }
  // The AR01 share-class case needs the zero-class flag and that exact gateway message in the
  // error; only the lead text changes, and the outcome code and error follow as usual.
  const bool arZero = EFL.FORMNUMBER.clip() == "AR01" && EFL.ARSHARECLASSZERO == 1 &&
                      error.find("InvalidDatatypeFacetException, Message:Value '0' must be greater than or equal "
                                 "to MinInclusive '1'") != std::string::npos;
  const std::string lead = arZero ? std::string(kArLead)
                                  : "The Companies House XML Gateway returned the following error:\r\nError code: ";
  EFL.USERMEMO = lead + std::to_string(outcome) + "\r\n" + rt::clip(error) + "\r\n" + kMarkedRejected;
  addContactRef();
  // Other errors add a Rejected row carrying the memo, capped at 4000 characters, as its reject
  // text, plus the submission body.
  EF_LOG_TRANS.clear();
  EFLTRAN.ENVELOPENUMBER = EFL.ENVELOPENUMBER;
  EFLTRAN.CH_XML_TRANSACTIONID = EFL.CH_XML_SUBMISSIONTRANSACTIONID.clip();
  EFLTRAN.FORMNUMBER = EFL.FORMNUMBER.clip();
  EFLTRAN.DATE = rt::today();
  EFLTRAN.TIME = rt::clockNow();
  EFLTRAN.TYPEENTRY = kEntryRejected;
  EFLTRAN.DOCPROCESSINGSTATUS = 1;
  EFLTRAN.REJECTCODE = "Error";
  EFLTRAN.REJECTTEXT = rt::cut(EFL.USERMEMO.view(), 4000);
  EFLTRAN.REJECTEXAMINERCOMMENT =
      "This instruction has been returned because of invalid instruction data, and Companies House will have no "
      "record of this submission. It has been marked as \"Rejected\" in the eFiling Log.\r\nSee Rejection Details.";
  EFLTRAN.BODYTEXTBLOB = submissionBlob(document, answer);
  if (!EFILE_CONTACT_REF.blank()) EFLTRAN.USERMEMO = "Contact/Ref. " + EFILE_CONTACT_REF.clip();
  saveInstructionWithRow(false);
}

void ProcessEmailInstruction(const std::string& recipient, const std::string& subject) {
  const std::string body = rt::clip(EFL.BODYTEXTBLOB.view());
  if (lacksEmailPackageReference(body)) {  // stays "Not Submitted"
    WriteCommsLog("(Send Email) Envelope " + envelopeText(EFL.ENVELOPENUMBER) + ": " + kNoEmailPackageReferenceText);
    GLO::SENDRECEIVEOK = 0;
    return;
  }
  // A failed send also changes nothing stored, leaving the instruction for the next pass.
  if (!SendEfileEmail(PRE.CHEF_SMTP_PORT, PRE.CHEF_SMTP_SSL, PRE.CHEF_SMTP_USERNAME.clip(),
                      PRE.CHEF_SMTP_PASSWORD.clip(), PRE.CHEF_SMTP_SERVER.clip(), PRE.CSQ_EMAILADDRESS.clip(),
                      recipient, PRE.CHEF_CC_EMAIL.clip(), subject, body, "")) {
    GLO::SENDRECEIVEOK = 0;
    return;
  }
  // CAC Request e-mails get kOtherEmail with no row written; every other form gets a Submitted row
  // and kSubmittedAwaiting. filingEffects runs only after the save succeeded.
  if (EFL.FORMNUMBER.clip() != "CAC Request") {
    EF_LOG_TRANS.clear();
    EFLTRAN.ENVELOPENUMBER = EFL.ENVELOPENUMBER;
    EFLTRAN.FORMNUMBER = EFL.FORMNUMBER.clip();
    EFLTRAN.TYPEENTRY = kEntrySubmitted;
    EFLTRAN.DATE = rt::today();
    EFLTRAN.TIME = rt::clockNow();
    EFLTRAN.BODYTEXTBLOB = EFL.BODYTEXTBLOB.view();
    EFLTRAN.USERMEMO = EFL.USERMEMO.view();
    EFL.FILINGSTATUS = kSubmittedAwaiting;
    EFL.DATESUBMITTED = EFLTRAN.DATE;
    EFL.TIMESUBMITTED = EFLTRAN.TIME;
    if (saveInstructionWithRow(false) != 0) {
      GLO::SENDRECEIVEOK = 0;
      return;
    }
  } else {
    EFL.FILINGSTATUS = kOtherEmail;
    EFL.DATESUBMITTED = rt::today();
    EFL.TIMESUBMITTED = rt::clockNow();
    if (!EFILE_CONTACT_REF.blank()) EFL.USERMEMO = "Contact/Ref. " + EFILE_CONTACT_REF.clip();
    if (EF_LOG_HEADER.put() != 0) {
      GLO::SENDRECEIVEOK = 0;
      return;
    }
  }
  filingEffects();
}

// Step 3 and 4: each XML gateway account once, through its first presenter.
void receiveAndPoll() {
  // Presenters are grouped by the first 20 characters of their gateway id, and the first one met
  // stands for the account; those without a name or id, or not on method XM, are skipped.
  struct Account {
    int32_t id;
    std::string gatewayId;
  };
  std::vector<Account> accounts;
  PRESENTERS.clear();
  if (PRESENTERS.set() == 0)
    while (PRESENTERS.next() == 0) {
      if (PRE.NAME.blank() || PRE.CHEF_PRESENTERID.blank() || PRE.EFILEMETHOD.clip() != "XM") continue;
      const std::string gid = rt::cut(PRE.CHEF_PRESENTERID.view(), 20);
      bool listed = false;
      for (auto& a : accounts) listed = listed || a.gatewayId == gid;
      if (!listed) accounts.push_back({PRE.ID, gid});
    }
  for (auto& a : accounts) {
    auto load = [&] {
      PRESENTERS.clear();
      PRE.ID = a.id;
      return PRESENTERS.get(PRE.IDKEY) == 0;
    };
    // PRE is read again before each step, so polling sees this account's presenter whatever the
    // receive step left in the buffer; a presenter that no longer reads is skipped.
    if (!load()) continue;
    // Mail is received only for presenters with Consentry on; a failing step clears SENDRECEIVEOK
    // but the other accounts still run.
    if (PRE.USECONSENTRY == 1 &&
        !ReceiveEfileEmails(PRE.CHEF_PRESENTERID.clip(), PRE.CHEF_POP3_USERNAME.clip(), PRE.CHEF_POP3_PASSWORD.clip(),
                            PRE.CHEF_POP3_SERVER.clip(), PRE.CHEF_POP3_PORT, PRE.CHEF_POP3_SSL))
      GLO::SENDRECEIVEOK = 0;
    if (!load()) continue;
    if (!RequestSubmissionStatus("", 1)) GLO::SENDRECEIVEOK = 0;
  }
}

// Step 5: the "Not Submitted" instructions in envelope order.
void sendInstructions() {
  std::vector<int32_t> ids;
  EF_LOG_HEADER.clear();
  EFL.FILINGSTATUS = kNotSubmitted;
  // The key lists Not Submitted headers in envelope order, and the scan stops at the first header
  // with another status; ids are gathered first because processing each instruction moves the
  // header buffer.
  if (EF_LOG_HEADER.setAt(EFL.FILINGSTATUSENVELOPEKEY) == 0)
    while (EF_LOG_HEADER.next() == 0 && EFL.FILINGSTATUS.clip() == kNotSubmitted) ids.push_back(EFL.EF_LOG_HEADERID);
  for (int32_t id : ids) {
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = id;
    // Read again: the status may have moved since the list was taken.
    if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0 || EFL.FILINGSTATUS.clip() != kNotSubmitted) continue;
    const EF_LOG_HEADER_RECORD h = EFL;
    if (!readPresenterOf(h)) {
      GLO::SENDRECEIVEOK = 0;
      continue;
    }
    EFL = h;
    // A blank address goes to GLO::CH_EMAILADDRESS, and a blank subject becomes "Presenter ID <id>
    // Envelope <number>" with two spaces.
    const std::string recipient = EFL.TOADDRESS.blank() ? GLO::CH_EMAILADDRESS.clip() : EFL.TOADDRESS.clip();
    const std::string subject = EFL.SUBJECT.blank() ? "Presenter ID " + PRE.CHEF_PRESENTERID.clip() + "  Envelope " +
                                                          envelopeText(EFL.ENVELOPENUMBER)
                                                    : EFL.SUBJECT.clip();
    // Method XML goes through the gateway; any other method is sent as e-mail.
    if (EFL.EFILEMETHOD.clip() == "XML")
      ProcessXMLInstruction();
    else
      ProcessEmailInstruction(recipient, subject);
  }
}

// Step 6: the queued e-mails, oldest first.
void sendQueuedEmails() {
  std::vector<int32_t> ids;
  EF_LOG_TRANS.clear();
  EFLTRAN.SENDOUTGOINGEMAIL = 1;
  // Rows flagged SENDOUTGOINGEMAIL 1 are listed by that key, then each is read again by id and
  // skipped if the flag has since cleared.
  if (EF_LOG_TRANS.setAt(EFLTRAN.SENDOUTGOINGEMAILKEY) == 0)
    while (EF_LOG_TRANS.next() == 0 && EFLTRAN.SENDOUTGOINGEMAIL == 1) ids.push_back(EFLTRAN.EF_LOG_TRANSID);
  for (int32_t id : ids) {
    EF_LOG_TRANS.clear();
    EFLTRAN.EF_LOG_TRANSID = id;
    if (EF_LOG_TRANS.get(EFLTRAN.BYEF_LOG_TRANSID) != 0 || EFLTRAN.SENDOUTGOINGEMAIL != 1) continue;
    const EF_LOG_TRANS_RECORD row = EFLTRAN;
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = row.EF_LOG_HEADERID;
    if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) continue;
    // A cancelled instruction's mail is skipped, but its row stays flagged.
    if (EFL.FILINGSTATUS.clip() == kCancelled) continue;
    const EF_LOG_HEADER_RECORD h = EFL;
    if (!readPresenterOf(h)) {
      GLO::SENDRECEIVEOK = 0;
      continue;
    }
    EFL = h;
    EFLTRAN = row;
    const std::string recipient = row.TOADDRESS.blank() ? GLO::CH_EMAILADDRESS.clip() : row.TOADDRESS.clip();
    const std::string subject = row.SUBJECT.blank() ? "Re: Presenter ID " + PRE.CHEF_PRESENTERID.clip() +
                                                          "  Envelope " + envelopeText(h.ENVELOPENUMBER)
                                                    : row.SUBJECT.clip();
    const std::string sender = inQuotes(PRE.NAME.clip()) + " <" + PRE.CSQ_EMAILADDRESS.clip() + ">";
    std::string attachment;
    if (!h.PDF_FILENAME.blank()) {
      // Only the client's copy itself goes out: a plain name whose checksum still matches.
      const std::string path = consentryPdfPath(h.PDF_FILENAME.view());
      // On a mismatch the flag is cleared and an error heads the row's memo, so that mail is not
      // tried again.
      if (!consentryPdfMatches(h.PDF_FILENAME.view(), h.ATTACHMENTCHECKSUM)) {
        EFLTRAN.SENDOUTGOINGEMAIL = 0;
        EFLTRAN.USERMEMO = "ERROR: PDF file not found. Email cannot be sent.\r\n" + std::string(row.USERMEMO.view());
        EF_LOG_TRANS.put();
        continue;
      }
      attachment = inQuotes(path);
    }
    // A failed send leaves the row flagged for the next pass.
    if (!SendEfileEmail(PRE.CHEF_SMTP_PORT, PRE.CHEF_SMTP_SSL, PRE.CHEF_SMTP_USERNAME.clip(),
                        PRE.CHEF_SMTP_PASSWORD.clip(), PRE.CHEF_SMTP_SERVER.clip(), sender, recipient,
                        PRE.CHEF_CC_EMAIL.clip(), subject, rt::clip(row.SENTEMAILTEXT.view()), attachment)) {
      GLO::SENDRECEIVEOK = 0;
      continue;
    }
    const std::string type = row.TYPEENTRY.clip();
    // A sent authority request moves its instruction to kAwaitingAuthority with the Consentry
    // action set.
    if (type == kEntryRequestPending) {
      EFL.FILINGSTATUS = kAwaitingAuthority;
      EFL.CONSENTRYACTION = 1;
      EF_LOG_HEADER.put();
    }
    // The row is read again by id so put writes the stored row: pending acknowledgements and
    // requests become sent, and every sent row loses its flag.
    EF_LOG_TRANS.clear();
    EFLTRAN.EF_LOG_TRANSID = id;
    if (EF_LOG_TRANS.get(EFLTRAN.BYEF_LOG_TRANSID) != 0) continue;
    if (type == kEntryAckPending) EFLTRAN.TYPEENTRY = kEntryAckSent;
    if (type == kEntryRequestPending) EFLTRAN.TYPEENTRY = kEntryRequestSent;
    EFLTRAN.SENDOUTGOINGEMAIL = 0;
    EF_LOG_TRANS.put();
  }
}

}  // namespace

void EfileServerSendReceive(std::string_view mode) {
  // Workstations that may not send e-mail never run a pass; the atomic exchange lets only one pass
  // run at a time in this process, and a second caller returns at once.
  if (!GLO::WORKSTATIONCANEMAIL) return;
  uint8_t expected = 0;
  if (!GLO::SENDRECEIVEINPROGRESS.compare_exchange_strong(expected, 1)) return;
  // Another workstation's pass over the same data folder: this one waits for the next turn.
  // The lock file is never reached through a link planted in its place.
  rt::ShareLock lock;
  const rt::StorageStatus locked = lock.acquireLockFile(sendReceiveLockPath(), rt::AccessMode::ReadWriteExclusive);
  if (!locked) {
    // A lock held elsewhere and any other lock error are logged differently; both skip the pass
    // and free the in-progress flag.
    WriteCommsLog(locked.code == rt::kFileLocked
                      ? "(Send/Receive) Another workstation is running Send/Receive; this run was skipped."
                      : "(Send/Receive) The lock file " + sendReceiveLockPath() + " cannot be used (" + locked.text +
                            "); this run was skipped.");
    GLO::SENDRECEIVEINPROGRESS = 0;
    return;
  }
  // Starts at 1, and each failing step clears it.
  GLO::SENDRECEIVEOK = 1;
  {
    // The tables are held only for the three steps and released before the lock file.
    rt::TableUse companies(COMPANY), directors(DIRECTORS), headers(EF_LOG_HEADER), rows(EF_LOG_TRANS),
        members(MEMBERS), presenters(PRESENTERS);
    receiveAndPoll();
    sendInstructions();
    // Queued e-mails go out only when every earlier step succeeded.
    if (GLO::SENDRECEIVEOK) sendQueuedEmails();
  }
  lock.release();
  // The next time is the clock value plus the interval times 6000, wrapped below 8640000: interval
  // 10 adds 60000, so 8600000 becomes 8660000, then 20000.
  int32_t next = rt::clockNow() + GLO::SENDRECEIVEINTERVAL * 6000;
  if (next > 8640000) next -= 8640000;
  GLO::NEXTSENDRECEIVETIME = next;
  GLO::SENDRECEIVEINPROGRESS = 0;
  GLO::REFRESHEFLOG = 1;
  // The error box appears only in ShowErrors mode; otherwise the Comms Log alone carries the
  // failures.
  if (!GLO::SENDRECEIVEOK && mode == "ShowErrors")
    rt::message("Send/Receive error - please see the Comms Log for details.", "Send/Receive Error",
                rt::Icon::Exclamation);
}

namespace {
// p1 is passed through as the mode.
ProcedureRegistration registerCycle(proc::EfileServerSendReceive,
                                    [](const rt::ThreadParameters& p) { EfileServerSendReceive(p.p1); });
}  // namespace

}  // namespace tq
