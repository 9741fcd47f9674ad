/*
 * Runs the manual actions on instructions kept in EF_LOG_HEADER, whose rows live in EF_LOG_TRANS.
 * The two reason dialogs only collect a reason. acceptManually and authoriseManually then reload
 * the header named by the EFL buffer's id, change it, and write it with a new row through
 * saveWithRow. LinkToInstruction lists instructions for the user to pick from, and linkEmail turns
 * the chosen e-mail into a row of that instruction and deletes the e-mail's header in one
 * transaction. Everything works through the shared table buffers EFL, EFLTRAN, COM and PRE, so the
 * order of clears, gets and assignments matters.
 */
#include "main/efiling/manual_actions.h"

#include <cstdio>
#include <vector>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/SetDefaultAuthorityEmails.h"
#include "functions/efiling/efiling_log.h"
#include "main/efiling/mail_reply_rules.h"
#include "main/efiling/receive_email.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

// Formats a stored date as day/month/year for the memo notes.
std::string ddmmyyyy(int32_t d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", rt::dayOf(d), rt::monthOf(d), rt::yearOf(d));
  return buf;
}

// Shows a modal dialog and loops until it closes. It returns 1 with `reason` set only after OK
// with non-blank text, and 0 when cancelled or closed, leaving `reason` untouched.
uint8_t reasonDialog(const char* title, const std::string& first, const char* second, const char* prompt,
                     const std::string& last, const char* required, std::string& reason) {
  std::string typed;
  uint8_t result = 0;
  Window w(title, title);
  w.at({0, 0, 300, 200}).flags(WF_MODAL | WF_CENTRED);
  w.add(Kind::String, REASON_TEXT1, first, {6, 6, 288, 36});
  w.add(Kind::String, REASON_TEXT2, second, {6, 44, 288, 24});
  w.add(Kind::Prompt, REASON_PROMPT, prompt, {6, 70, 288, 10});
  w.add(Kind::Text, REASON_BOX, "", {6, 82, 288, 60}).use(typed);
  w.add(Kind::String, REASON_TEXT3, last, {6, 146, 288, 24});
  w.add(Kind::Button, REASON_OK, "OK", {180, 178, 54, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, REASON_CANCEL, "Cancel", {240, 178, 54, 14}).flags(CF_CANCEL);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == REASON_CANCEL) w.close();
    if (e.control == REASON_OK) {
      // Blank or space-only text keeps the dialog open with a warning and puts the focus back in
      // the box.
      if (rt::clip(typed).empty()) {
        rt::message(required, "Reason required", rt::Icon::Exclamation);
        w.select(REASON_BOX);
        continue;
      }
      reason = rt::cut(typed, 1000);
      result = 1;
      w.close();
    }
  }
  return result;
}

// The row recording a manual action, and the header written with it.
bool saveWithRow(const EF_LOG_HEADER_RECORD& h, std::string_view entry, std::string_view body, std::string_view reason) {
  // Clearing the row buffer first keeps values from an earlier row out of the new one.
  EF_LOG_TRANS.clear();
  EFLTRAN.ENVELOPENUMBER = h.ENVELOPENUMBER;
  std::string form = h.FORMNUMBER.clip();
  // Only the first word of the form number goes on the row; a number without a space is kept
  // whole.
  EFLTRAN.FORMNUMBER = form.substr(0, form.find(' '));
  EFLTRAN.DATE = rt::today();
  EFLTRAN.TIME = rt::clockNow();
  EFLTRAN.TYPEENTRY = entry;
  EFLTRAN.BODYTEXTBLOB = body;
  // The sent-text field holds the reason after a "||" marker, cut to 1000 characters including the
  // marker, while the memo holds the reason alone, cut to 500.
  EFLTRAN.SENTEMAILTEXT = rt::cut("||" + std::string(reason), 1000);
  EFLTRAN.USERMEMO = rt::cut(reason, 500);
  // saveInstructionWithRow works from the buffers, so the changed header is copied into EFL just
  // before the call; any non-zero result counts as failure.
  EFL = h;
  return efiling::saveInstructionWithRow(false) == 0;
}

}  // namespace

// The two wrappers differ only in wording; their result and reason come straight from
// reasonDialog.
uint8_t MarkInstructionAccepted(std::string& reason) {
  return reasonDialog(
      "Mark Instruction as Accepted",
      "This instruction has been submitted to Companies House, and should not be manually marked as \"Accepted\" "
      "unless the automated process has failed, and you have received confirmation from Companies House that the "
      "instruction has been accepted.",
      "You should only proceed if you have received confirmation from Companies House that this instruction has been "
      "accepted by them. THIS CANNOT BE UNDONE!",
      "Please enter a reason for the manual acceptance, below:",
      "Click \"OK\" button if you want to accept this now. Otherwise Click \"Cancel\".",
      "Please enter a reason for the manual acceptance.", reason);
}

uint8_t AuthoriseInstruction(std::string& reason) {
  return reasonDialog(
      "Authorise Instruction",
      "This instruction has previously been emailed to the client for authorisation, and will be automatically "
      "submitted to Companies House when the client sends a reply containing the words ''I AGREE''.",
      "You should only authorise this instruction manually if you have been given authority to do so by your client.",
      "Please enter a reason for the authorisation, below:",
      "Click \"OK\" button if you want to authorise this now, and submit this instruction to Companies House. "
      "Otherwise Click \"Cancel\".",
      "Please enter a reason for the manual authorisation.", reason);
}

namespace efiling {

bool acceptManually(std::string_view reason) {
  rt::TableUse a(EF_LOG_HEADER), b(EF_LOG_TRANS);
  // The header is fetched again by id, so the write starts from the stored row and not from
  // whatever the buffer held. A missing row writes nothing.
  const int32_t id = EFL.EF_LOG_HEADERID;
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = id;
  if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) return false;
  EF_LOG_HEADER_RECORD h = EFL;
  h.FILINGSTATUS = kAccepted;
  h.CONSENTRYACTION = 0;
  h.USERMEMO = appendNote(h.USERMEMO.view(),
                          "Manually accepted by user on " + ddmmyyyy(rt::today()) + ".\r\nComment:" + rt::clip(reason));
  return saveWithRow(h, "Manually Accepted", "Manually Accepted - no email received from Companies House", reason);
}

bool authoriseManually(std::string_view reason) {
  rt::TableUse a(EF_LOG_HEADER), b(EF_LOG_TRANS), c(COMPANY), d(PRESENTERS);
  const int32_t id = EFL.EF_LOG_HEADERID;
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = id;
  if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) return false;
  EF_LOG_HEADER_RECORD h = EFL;
  // The company, and through it the presenter, are loaded into their buffers before
  // SetDefaultAuthorityEmails and releaseInstruction run. When the company is not found, the
  // presenter buffer stays cleared.
  COMPANY.clear();
  COM.COMPANYID = h.COMPANYID;
  PRESENTERS.clear();
  if (COMPANY.get(COM.COMPANYIDKEY) == 0) {
    PRE.ID = COM.PRESENTER_ID;
    PRESENTERS.get(PRE.IDKEY);
  }
  SetDefaultAuthorityEmails();
  std::string transactionId;
  // If the release fails, no note, header or row is saved.
  if (!releaseInstruction(h, transactionId)) return false;
  h.USERMEMO = appendNote(h.USERMEMO.view(),
                          "Manually authorised on " + ddmmyyyy(rt::today()) + ".\r\nComment:" + rt::clip(reason));
  if (!saveWithRow(h, "Manually Authorised", "Manually Authorised - no email received from client", reason))
    return false;
  // The send/receive procedure is started with "ShowErrors" only after the header and row have
  // been saved.
  startProcedure(proc::EfileServerSendReceive, "ShowErrors", {}, {}, 25000);
  return true;
}

bool linkEmail(int32_t emailId, int32_t instructionId) {
  rt::TableUse a(EF_LOG_HEADER), b(EF_LOG_TRANS);
  // Makes up to ten tries. A transaction that cannot start, or a row id already taken by another
  // writer, starts the next try; any other failure returns false at once.
  for (int attempt = 0; attempt < 10; ++attempt) {
    rt::Transaction tx({&EF_LOG_HEADER, &EF_LOG_TRANS}, 10);
    if (!tx.active()) continue;
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = emailId;
    if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) return false;
    const EF_LOG_HEADER_RECORD email = EFL;
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = instructionId;
    // Linking an e-mail to itself is refused, and so is an instruction id that does not exist.
    if (instructionId == emailId || EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) return false;
    const EF_LOG_HEADER_RECORD target = EFL;
    // The new row id is one past the highest id in EF_LOG_TRANS, found by going to the end of the
    // id key and stepping back; an empty table gives 1.
    int32_t rowId = 1;
    EF_LOG_TRANS.clear();
    if (EF_LOG_TRANS.setEnd(EFLTRAN.BYEF_LOG_TRANSID) == 0 && EF_LOG_TRANS.previous() == 0)
      rowId = EFLTRAN.EF_LOG_TRANSID + 1;
    EF_LOG_TRANS.clear();
    EFLTRAN.EF_LOG_TRANSID = rowId;
    EFLTRAN.EF_LOG_HEADERID = target.EF_LOG_HEADERID;
    EFLTRAN.ENVELOPENUMBER = target.ENVELOPENUMBER;
    EFLTRAN.FORMNUMBER = target.FORMNUMBER.clip();
    EFLTRAN.TYPEENTRY = "Received Email";
    // The row takes the e-mail's creation date and time, not the time it was linked.
    EFLTRAN.DATE = email.DATECREATED;
    EFLTRAN.TIME = email.TIMECREATED;
    EFLTRAN.USERMEMO = "\"Other Received Email\" manually linked to this instruction.";
    EFLTRAN.SENTEMAILTEXT = rt::cut(email.OTHEREMAILTEXT.view(), 10000);
    EFLTRAN.RECEIVEDEMAILHEADERS = email.RECEIVEDEMAILHEADERS.view();
    EFLTRAN.TOADDRESS = email.TOADDRESS.clip();
    EFLTRAN.SUBJECT = email.SUBJECT.clip();
    if (EF_LOG_TRANS.add() != 0) {
      if (EF_LOG_TRANS.errorCode() == rt::kDuplicateKey) continue;
      return false;
    }
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = emailId;
    // The e-mail's header is fetched again and deleted inside the same transaction, so the new row
    // and the removal are committed together. The result is true only when the commit succeeds.
    if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0 || EF_LOG_HEADER.deleteRecord() != 0) return false;
    return tx.commit() == 0;
  }
  return false;
}

}  // namespace efiling

void LinkToInstruction() {
  rt::TableUse a(EF_LOG_HEADER), b(COMPANY);
  GLOBALRESPONSE = 2;
  // The e-mail's header is set aside because scanning the instructions overwrites the EFL buffer;
  // it is restored after the list is built.
  const EF_LOG_HEADER_RECORD email = EFL;
  std::vector<int32_t> ids;
  ListRows rows;
  std::vector<Row> shown;
  EF_LOG_HEADER.clear();
  if (EF_LOG_HEADER.set(EFL.ENVELOPENUMBERKEY) == 0)
    while (EF_LOG_HEADER.next() == 0) {
      // Other unmatched e-mails, including this one, are left out because their status begins with
      // "Other Received".
      if (EFL.FILINGSTATUS.clip().substr(0, 14) == "Other Received") continue;
      COMPANY.clear();
      COM.COMPANYID = EFL.COMPANYID;
      // A missing company clears the buffer, so the row shows a blank name instead of the previous
      // row's.
      if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
      char env[16], id[16];
      // Envelope numbers are shown as six digits and instruction ids as twelve, padded with zeros.
      std::snprintf(env, sizeof env, "%06d", EFL.ENVELOPENUMBER);
      std::snprintf(id, sizeof id, "%012d", EFL.EF_LOG_HEADERID);
      Row r;
      r.key = EFL.EF_LOG_HEADERID;
      for (std::string t : {std::string(env), EFL.FORMNUMBER.clip(), COM.NAME.clip(), EFL.FILINGSTATUS.clip(),
                            std::string(id)}) {
        Cell c;
        c.text = t;
        r.cells.push_back(c);
      }
      shown.push_back(r);
      // ids runs parallel to the shown rows, so a list position maps straight to an instruction
      // id.
      ids.push_back(EFL.EF_LOG_HEADERID);
    }
  rows.replace(shown);
  EFL = email;
  std::string from = email.FROMADDRESS.clip(), to = email.TOADDRESS.clip(), subject = email.SUBJECT.clip(),
              text(email.OTHEREMAILTEXT.view());
  // A zero date or time is shown blank.
  char date[16] = "", time[16] = "";
  if (email.DATECREATED) std::snprintf(date, sizeof date, "%02d/%02d/%04d", rt::dayOf(email.DATECREATED), rt::monthOf(email.DATECREATED), rt::yearOf(email.DATECREATED));
  if (email.TIMECREATED) std::snprintf(time, sizeof time, "%02d:%02d:%02d", rt::hourOf(email.TIMECREATED), rt::minuteOf(email.TIMECREATED), rt::secondOf(email.TIMECREATED));
  std::string dateText = date, timeText = time;
  int32_t chosen = 0;
  Window w("Link to another instruction", "LinkToInstruction");
  w.at({0, 0, 360, 300}).flags(WF_MODAL | WF_CENTRED);
  w.add(Kind::Entry, LINK_FROM, "", {40, 6, 200, 11}).use(from).flags(CF_READONLY);
  w.add(Kind::Entry, LINK_DATE, "", {280, 6, 70, 11}).use(dateText).flags(CF_READONLY);
  w.add(Kind::Entry, LINK_TO, "", {40, 20, 200, 11}).use(to).flags(CF_READONLY);
  w.add(Kind::Entry, LINK_TIME, "", {280, 20, 70, 11}).use(timeText).flags(CF_READONLY);
  w.add(Kind::Entry, LINK_SUBJECT, "", {40, 34, 310, 11}).use(subject).flags(CF_READONLY);
  w.add(Kind::Text, LINK_TEXT, "", {6, 50, 344, 80}).use(text).flags(CF_READONLY);
  w.add(Kind::Prompt, LINK_PROMPT, "Select existing Instruction:", {6, 134, 200, 10});
  auto& list = w.add(Kind::List, LINK_LIST, "", {6, 146, 344, 100}).rows(rows);
  for (auto [heading, width] : std::initializer_list<std::pair<const char*, int>>{
           {"Envelope No", 50}, {"Form No", 40}, {"Company", 120}, {"Filing Status", 80}, {"Instruction ID", 60}}) {
    Column c;
    c.heading = heading;
    c.width = width;
    list.column(c);
  }
  w.add(Kind::String, LINK_NOTE, "This procedure will allocate this \"Other Email\" to an existing eFiling instruction.",
        {6, 252, 344, 10});
  w.add(Kind::Button, LINK_OK, "OK", {240, 280, 54, 14}).flags(CF_DEFAULT | CF_DISABLED);
  w.add(Kind::Button, LINK_CANCEL, "Cancel", {300, 280, 54, 14}).flags(CF_CANCEL);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // List positions are 1-based. A selection outside ids is ignored, and the first valid one
    // enables OK.
    if (e.control == LINK_LIST && (e.code == rt::EVENT_NEWSELECTION || e.code == rt::EVENT_ACCEPTED) && e.param > 0 &&
        size_t(e.param) <= ids.size()) {
      chosen = ids[size_t(e.param) - 1];
      w.enable(LINK_OK);
    }
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == LINK_CANCEL) w.close();
    // OK acts only once an instruction has been chosen, and then closes the window.
    if (e.control == LINK_OK && chosen != 0) {
      efiling::linkEmail(email.EF_LOG_HEADERID, chosen);
      w.close();
    }
  }
}

namespace {
// Registers LinkToInstruction under proc::LinkToInstruction so it can be started as a procedure;
// the thread parameters go unused.
ProcedureRegistration registerLink(proc::LinkToInstruction, [](const rt::ThreadParameters&) { LinkToInstruction(); });
}  // namespace

}  // namespace tq
