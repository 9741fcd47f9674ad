/*
 * Shows the windows behind the manual actions. MarkInstructionAccepted and AuthoriseInstruction
 * each pass their warning texts to reasonDialog. reasonDialog loops on window events until OK with
 * a non-blank reason or Cancel, and hands the reason back through the caller's string.
 * LinkToInstruction keeps a copy of the e-mail header found in EFL and shows its fields. It lists
 * the other instructions by envelope number through a paged view and, on OK with a chosen row,
 * calls efiling::linkEmail. A procedure registration lets LinkToInstruction be started by its
 * procedure id.
 */
#include "main/efiling/manual_actions_window.h"

#include <cstdio>
#include <vector>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "main/common/paged_list.h"
#include "main/efiling/manual_actions_controls.h"
#include "main/efiling/manual_actions_rules.h"
#include "main/efiling/manual_actions_save.h"
#include "runtime/core/date.h"
#include "runtime/core/file_warning.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

// Returns 1 only after OK with a non-blank reason, and 0 when the window closes any other way. The
// loop runs until accept reports no more events, including after close is called.
uint8_t reasonDialog(const char* title, ReasonValues v, std::string& reason) {
  uint8_t result = 0;
  Window w(title, title);
  declareReasonWindow(w, v);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    // Cancel closes the window but does not leave the loop itself. The next accept ends it with
    // result still 0.
    if (e.control == REASON_CANCEL) w.close();
    if (e.control != REASON_OK) continue;
    // The reason is read from v.typed through reasonGiven. A blank entry shows the v.required
    // message and puts the cursor back in the box, leaving the dialog open.
    reason = efiling::reasonGiven(v.typed);
    if (reason.empty()) {
      rt::message(v.required, "Reason required", rt::Icon::Exclamation);
      w.select(REASON_BOX);
      continue;
    }
    result = 1;
    w.close();
  }
  return result;
}

// Builds one list row from the EFL buffer, keyed by the header id. The cells are the envelope
// number padded to six digits, the form number, the company name, the status, and the header id
// padded to twelve digits. For example, envelope 123 shows as 000123.
Row instructionRow() {
  COMPANY.clear();
  COM.COMPANYID = EFL.COMPANYID;
  // A missing company clears the buffer, so the name cell is blank rather than showing the
  // previously read company.
  if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
  char env[16], id[16];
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
  return r;
}

// The instructions an e-mail can be linked to, by envelope number.
common::PagedView instructionView() {
  common::PagedView v;
  v.table = &EF_LOG_HEADER;
  v.key = EFL.ENVELOPENUMBERKEY;
  // primeStart clears the buffer, so the listing starts from the lowest envelope number. side
  // returns 0 for every record, while qualifies filters rows.
  v.primeStart = [] { EF_LOG_HEADER.clear(); };
  v.side = [] { return 0; };
  // Rows whose status starts with "Other Received" (14 characters) are left out, so an e-mail can
  // only be linked to an instruction and not to another unmatched e-mail.
  v.qualifies = [] { return EFL.FILINGSTATUS.clip().substr(0, 14) != "Other Received"; };
  v.build = instructionRow;
  return v;
}

// Copies the e-mail's addresses, subject and text into the link window's values. A zero date or
// time is shown blank rather than being formatted.
void readEmail(LinkValues& v, const EF_LOG_HEADER_RECORD& email) {
  v.from = email.FROMADDRESS.clip();
  v.to = email.TOADDRESS.clip();
  v.subject = email.SUBJECT.clip();
  v.text = std::string(email.OTHEREMAILTEXT.view());
  char date[16] = "", time[16] = "";
  const int32_t d = email.DATECREATED, t = email.TIMECREATED;
  if (d) std::snprintf(date, sizeof date, "%02d/%02d/%04d", rt::dayOf(d), rt::monthOf(d), rt::yearOf(d));
  if (t) std::snprintf(time, sizeof time, "%02d:%02d:%02d", rt::hourOf(t), rt::minuteOf(t), rt::secondOf(t));
  v.dateText = date;
  v.timeText = time;
}

}  // namespace

// Shows the warning texts for a manual acceptance and returns reasonDialog's result, with the
// reason filled in on OK.
uint8_t MarkInstructionAccepted(std::string& reason) {
  return reasonDialog(
      "Mark Instruction as Accepted",
      {"This instruction has been submitted to Companies House, and should not be manually marked as \"Accepted\" "
      "unless the automated process has failed, and you have received confirmation from Companies House that the "
      "instruction has been accepted.",
      "You should only proceed if you have received confirmation from Companies House that this instruction has been "
      "accepted by them. THIS CANNOT BE UNDONE!",
      "Please enter a reason for the manual acceptance, below:",
      "Click \"OK\" button if you want to accept this now. Otherwise Click \"Cancel\".",
      "Please enter a reason for the manual acceptance.", {}},
      reason);
}

// Shows the warning texts for a manual authorisation and returns reasonDialog's result, with the
// reason filled in on OK.
uint8_t AuthoriseInstruction(std::string& reason) {
  return reasonDialog(
      "Authorise Instruction",
      {"This instruction has previously been emailed to the client for authorisation, and will be automatically "
      "submitted to Companies House when the client sends a reply containing the words ''I AGREE''.",
      "You should only authorise this instruction manually if you have been given authority to do so by your client.",
      "Please enter a reason for the authorisation, below:",
      "Click \"OK\" button if you want to authorise this now, and submit this instruction to Companies House. "
      "Otherwise Click \"Cancel\".",
      "Please enter a reason for the manual authorisation.", {}},
      reason);
}

void LinkToInstruction() {
  rt::TableUse a(EF_LOG_HEADER), b(COMPANY);
  // GLOBALRESPONSE is set to 2 before the window opens, and nothing in this function sets it
  // again.
  GLOBALRESPONSE = 2;
  // The e-mail is copied before the list runs, because reading and selecting instructions loads
  // other headers into EFL.
  const EF_LOG_HEADER_RECORD email = EFL;
  LinkValues v;
  readEmail(v, email);
  int32_t chosen = 0;
  Window w("Link to another instruction", "LinkToInstruction");
  declareLinkWindow(w, v);
  v.list.window = &w;
  v.list.control = LINK_LIST;
  w.open();
  v.list.setView(instructionView());
  // A failed first read of the list is reported with the header table's error text, and the window
  // stays open.
  if (!v.list.top()) rt::fileWarning(v.list.pager.readError(), EF_LOG_HEADER.errorText(), "EF_Log_Header");
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // The list sees each event first. Events it takes are not treated as button presses below,
    // although a list selection is still checked.
    const bool taken = v.list.take(e);
    // A selection counts only for a real row (param above 0) that selectHighlighted loads into
    // EFL. Its header id is kept, and OK is enabled.
    if (e.control == LINK_LIST && (e.code == rt::EVENT_NEWSELECTION || e.code == rt::EVENT_ACCEPTED) && e.param > 0 &&
        v.list.selectHighlighted()) {
      chosen = EFL.EF_LOG_HEADERID;
      w.enable(LINK_OK);
    }
    if (taken || e.code != rt::EVENT_ACCEPTED) continue;
    // OK does nothing until a row has been chosen. With a choice, the link is attempted and the
    // window closes.
    if (e.control == LINK_OK && chosen != 0) efiling::linkEmail(email.EF_LOG_HEADERID, chosen);
    if (e.control == LINK_CANCEL || (e.control == LINK_OK && chosen != 0)) w.close();
  }
}

namespace {
// Registers LinkToInstruction under proc::LinkToInstruction; the thread parameters are not read.
ProcedureRegistration registerLink(proc::LinkToInstruction, [](const rt::ThreadParameters&) { LinkToInstruction(); });
}  // namespace

}  // namespace tq
