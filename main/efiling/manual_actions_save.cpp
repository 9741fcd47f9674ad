/*
 * Writes the manual actions onto e-filing log records. acceptManually and authoriseManually take
 * only the header id from the shared EFL buffer and re-read that instruction. They change a copy
 * and append a dated note, then pass the copy with row texts to saveWithRow. saveWithRow fills the
 * EFLTRAN buffer, puts the copy back into EFL and calls saveInstructionWithRow. authoriseManually
 * also loads the company and its presenter and calls releaseInstruction before saving, then starts
 * a send/receive procedure. linkEmail copies an unmatched e-mail header into a new row under
 * another instruction and deletes the e-mail header, all in a retried transaction.
 */
#include "main/efiling/manual_actions_save.h"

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
#include "main/efiling/manual_actions_rules.h"
#include "main/efiling/receive_email.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq {

namespace {

// The row recording a manual action, and the header written with it.
bool saveWithRow(const EF_LOG_HEADER_RECORD& h, std::string_view entry, std::string_view body, std::string_view reason) {
  // Clearing first leaves every row field not set below empty, including the row's own id and
  // header id, which are not assigned here.
  EF_LOG_TRANS.clear();
  EFLTRAN.ENVELOPENUMBER = h.ENVELOPENUMBER;
  std::string form = h.FORMNUMBER.clip();
  // Only the form number's first word is kept. For example "AB CD" is stored as "AB". With no
  // space, find returns npos and the whole clipped text is kept.
  EFLTRAN.FORMNUMBER = form.substr(0, form.find(' '));
  EFLTRAN.DATE = rt::today();
  EFLTRAN.TIME = rt::clockNow();
  EFLTRAN.TYPEENTRY = entry;
  EFLTRAN.BODYTEXTBLOB = body;
  // The reason is stored twice: prefixed with "||" and cut to 1000 characters in the e-mail text
  // field, and cut to 500 characters in the row's memo.
  EFLTRAN.SENTEMAILTEXT = rt::cut("||" + std::string(reason), 1000);
  EFLTRAN.USERMEMO = rt::cut(reason, 500);
  // The changed header is put back into the EFL buffer before the save call, which takes no record
  // argument.
  EFL = h;
  // Success is a zero return from saveInstructionWithRow; any other value reports that nothing was
  // written.
  return efiling::saveInstructionWithRow(false) == 0;
}

}  // namespace

namespace efiling {

bool acceptManually(std::string_view reason) {
  rt::TableUse a(EF_LOG_HEADER), b(EF_LOG_TRANS);
  // Only the id is taken from the caller's buffer. The header is then re-read, so the change
  // starts from the stored record rather than from whatever fields the buffer held.
  const int32_t id = EFL.EF_LOG_HEADERID;
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = id;
  // If the read fails, nothing is written and false is returned.
  if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) return false;
  EF_LOG_HEADER_RECORD h = EFL;
  h.FILINGSTATUS = kAccepted;
  h.CONSENTRYACTION = 0;
  // The note carries today's date and the reason, and it is appended to the existing memo text
  // rather than replacing it.
  h.USERMEMO = appendNote(h.USERMEMO.view(),
                          manualNote(false, rt::today(), reason));
  return saveWithRow(h, "Manually Accepted", "Manually Accepted - no email received from Companies House", reason);
}

bool authoriseManually(std::string_view reason) {
  rt::TableUse a(EF_LOG_HEADER), b(EF_LOG_TRANS), c(COMPANY), d(PRESENTERS);
  const int32_t id = EFL.EF_LOG_HEADERID;
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = id;
  if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) return false;
  EF_LOG_HEADER_RECORD h = EFL;
  COMPANY.clear();
  COM.COMPANYID = h.COMPANYID;
  PRESENTERS.clear();
  // The presenter is read only when the company is found; otherwise the PRESENTERS buffer stays
  // cleared. Both buffers are loaded before SetDefaultAuthorityEmails and releaseInstruction run,
  // and neither of those calls takes a company or presenter argument.
  if (COMPANY.get(COM.COMPANYIDKEY) == 0) {
    PRE.ID = COM.PRESENTER_ID;
    PRESENTERS.get(PRE.IDKEY);
  }
  SetDefaultAuthorityEmails();
  std::string transactionId;
  // The note and the log row are written only after the release succeeds; a failed release returns
  // false with nothing saved.
  if (!releaseInstruction(h, transactionId)) return false;
  h.USERMEMO = appendNote(h.USERMEMO.view(),
                          manualNote(true, rt::today(), reason));
  if (!saveWithRow(h, "Manually Authorised", "Manually Authorised - no email received from client", reason))
    return false;
  // The EfileServerSendReceive procedure starts only once the header and row have been saved.
  startProcedure(proc::EfileServerSendReceive, "ShowErrors", {}, {}, 25000);
  return true;
}

bool linkEmail(int32_t emailId, int32_t instructionId) {
  rt::TableUse a(EF_LOG_HEADER), b(EF_LOG_TRANS);
  // Makes up to ten tries. A transaction that cannot start, or a row id added by another writer
  // between finding the last id and adding, leads to another try. Any other failure returns false
  // at once.
  for (int attempt = 0; attempt < 10; ++attempt) {
    rt::Transaction tx({&EF_LOG_HEADER, &EF_LOG_TRANS}, 10);
    if (!tx.active()) continue;
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = emailId;
    if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) return false;
    const EF_LOG_HEADER_RECORD email = EFL;
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = instructionId;
    // Linking an e-mail to itself is refused, because the e-mail header is deleted once the row is
    // added.
    if (instructionId == emailId || EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) return false;
    const EF_LOG_HEADER_RECORD target = EFL;
    int32_t rowId = 1;
    EF_LOG_TRANS.clear();
    // The new row id is one past the highest: setEnd then previous reads the last row by id. For
    // example, a highest id of 41 gives 42. With no rows the id stays 1.
    if (EF_LOG_TRANS.setEnd(EFLTRAN.BYEF_LOG_TRANSID) == 0 && EF_LOG_TRANS.previous() == 0)
      rowId = EFLTRAN.EF_LOG_TRANSID + 1;
    EF_LOG_TRANS.clear();
    EFLTRAN.EF_LOG_TRANSID = rowId;
    EFLTRAN.EF_LOG_HEADERID = target.EF_LOG_HEADERID;
    EFLTRAN.ENVELOPENUMBER = target.ENVELOPENUMBER;
    EFLTRAN.FORMNUMBER = target.FORMNUMBER.clip();
    EFLTRAN.TYPEENTRY = "Received Email";
    // The row is dated with the e-mail's own creation date and time, not with today.
    EFLTRAN.DATE = email.DATECREATED;
    EFLTRAN.TIME = email.TIMECREATED;
    EFLTRAN.USERMEMO = "\"Other Received Email\" manually linked to this instruction.";
    EFLTRAN.SENTEMAILTEXT = rt::cut(email.OTHEREMAILTEXT.view(), 10000);
    EFLTRAN.RECEIVEDEMAILHEADERS = email.RECEIVEDEMAILHEADERS.view();
    EFLTRAN.TOADDRESS = email.TOADDRESS.clip();
    EFLTRAN.SUBJECT = email.SUBJECT.clip();
    if (EF_LOG_TRANS.add() != 0) {
      // A duplicate key means another writer took this id, so the loop goes round again with a new
      // transaction and a freshly read id.
      if (EF_LOG_TRANS.errorCode() == rt::kDuplicateKey) continue;
      return false;
    }
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = emailId;
    // The e-mail header is read again because the buffer last held the target instruction.
    // Deleting it is what moves the e-mail instead of copying it, and a failure here returns
    // without committing.
    if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0 || EF_LOG_HEADER.deleteRecord() != 0) return false;
    // The new row and the deletion take effect together through this commit; a non-zero result
    // returns false.
    return tx.commit() == 0;
  }
  return false;
}

}  // namespace efiling

}  // namespace tq
