/*
 * Writes rows of the e-filing log through the thread's record buffers EFL, EFLTRAN and SUB. An
 * identifier is one more than that of the last record in file order, read inside the transaction
 * that adds the row. When the add meets a duplicate key, another try reads the identifier again.
 * Each writer keeps a copy of the buffer it was handed and refills the buffer from it on every
 * try, because reading the last record loads that record into the same buffer.
 */
#include "functions/efiling/efiling_log.h"

#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/subscription.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq::efiling {

namespace {

constexpr int kAttempts = 10;

// One more than the identifier of the last record in file order; 1 for none.
template <typename Read>
int32_t nextAfterLast(rt::Table& table, Read identifier) {
  // setEnd and previous position the table on its last record and load it into the buffer; the
  // lambda then reads the identifier from that buffer. An empty table, or any failure to position,
  // gives 1.
  if (table.setEnd() != 0 || table.previous() != 0) return 1;
  return identifier() + 1;
}

// Adds the buffer under the next identifier inside a transaction; the
// identifier is read again when the add meets a duplicate.
template <typename Record, typename Field>
int addWithNextId(rt::Table& table, Record& buffer, Field field) {
  const Record wanted = buffer;
  int code = rt::kDuplicateKey;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    rt::Transaction tx({&table}, 10);
    // A transaction that cannot start uses up one of the ten tries. Its status code is returned if
    // every try fails.
    if (!tx.active()) {
      code = tx.status().code;
      continue;
    }
    int32_t id = nextAfterLast(table, [&] { return buffer.*field; });
    buffer = wanted;
    buffer.*field = id;
    if (table.add() != 0) {
      code = table.errorCode();
      // Only a duplicate key is retried; any other error is returned at once.
      if (code != rt::kDuplicateKey) return code;
      continue;
    }
    code = tx.commit();
    // A failed commit is retried as well, with a freshly read identifier.
    if (code == 0) return 0;
  }
  return code;
}

}  // namespace

int32_t addInstructionWithNewEnvelope() {
  rt::TableUse headers(EF_LOG_HEADER);
  rt::TableUse settings(SUBSCRIPTION);
  const EF_LOG_HEADER_RECORD wanted = EFL;
  for (int attempt = 0; attempt < 50; ++attempt) {
    rt::Transaction tx({&SUBSCRIPTION, &EF_LOG_HEADER}, 10);
    // A transaction that cannot start still uses up one of the 50 tries; when all fail, 0 is
    // returned.
    if (!tx.active()) continue;
    SUBSCRIPTION.clear();
    // Uses the first SUBSCRIPTION record. If there is none, or it cannot be read, the function
    // gives up and returns 0.
    if (SUBSCRIPTION.set() != 0 || SUBSCRIPTION.next() != 0) break;
    // With EF_LASTENVNO 41 the instruction gets 42. The raised counter is put before the header is
    // added, so both changes are committed together.
    const int32_t envelope = SUB.EF_LASTENVNO + 1;
    SUB.EF_LASTENVNO = envelope;
    if (SUBSCRIPTION.put() != 0) continue;
    const int32_t id = nextAfterLast(EF_LOG_HEADER, [] { return EFL.EF_LOG_HEADERID; });
    EFL = wanted;
    EFL.EF_LOG_HEADERID = id;
    EFL.ENVELOPENUMBER = envelope;
    if (EF_LOG_HEADER.add() != 0) {
      if (EF_LOG_HEADER.errorCode() != rt::kDuplicateKey) break;
      // Keep the raised counter when the number was taken already, so the next try moves on.
      EF_LOG_HEADER_RECORD failed = EFL;
      EF_LOG_HEADER.clear();
      EFL.ENVELOPENUMBER = envelope;
      // A duplicate key means either the identifier or the envelope number was taken. If a stored
      // header carries this envelope number, the raised counter alone is committed, so the next
      // try uses 43. Otherwise the counter is not committed, and the next try starts again from
      // the same counter.
      const bool taken = EF_LOG_HEADER.get(EFL.ENVELOPENUMBERKEY) == 0;
      // The lookup overwrote the buffer; the failed record is put back before the next try.
      EFL = failed;
      if (taken) tx.commit();
      continue;
    }
    if (tx.commit() == 0) return envelope;
  }
  // Leaves the buffer as the caller handed it, and 0 tells the caller that nothing was added.
  EFL = wanted;
  return 0;
}

int saveInstructionWithRow(bool newHeader) {
  rt::TableUse headers(EF_LOG_HEADER);
  rt::TableUse rows(EF_LOG_TRANS);
  const EF_LOG_HEADER_RECORD header = EFL;
  const EF_LOG_TRANS_RECORD row = EFLTRAN;
  int code = rt::kDuplicateKey;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    rt::Transaction tx({&EF_LOG_HEADER, &EF_LOG_TRANS}, 10);
    if (!tx.active()) {
      code = tx.status().code;
      continue;
    }
    // When rewriting, the identifier is the one already in the handed-in header buffer.
    int32_t headerId = header.EF_LOG_HEADERID;
    if (newHeader) {
      headerId = nextAfterLast(EF_LOG_HEADER, [] { return EFL.EF_LOG_HEADERID; });
      EFL = header;
      EFL.EF_LOG_HEADERID = headerId;
      if (EF_LOG_HEADER.add() != 0) {
        code = EF_LOG_HEADER.errorCode();
        if (code != rt::kDuplicateKey) return code;
        // A duplicate envelope number is not cured by another identifier.
        if (header.ENVELOPENUMBER != 0) {
          EF_LOG_HEADER.clear();
          EFL.ENVELOPENUMBER = header.ENVELOPENUMBER;
          if (EF_LOG_HEADER.get(EFL.ENVELOPENUMBERKEY) == 0) break;
        }
        continue;
      }
    } else {
      EF_LOG_HEADER.clear();
      EFL.EF_LOG_HEADERID = headerId;
      // The stored header is read by its identifier before put rewrites it. A missing header
      // returns the storage error, and nothing is written.
      if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) return EF_LOG_HEADER.errorCode();
      EFL = header;
      if (EF_LOG_HEADER.put() != 0) return EF_LOG_HEADER.errorCode();
    }
    int32_t rowId = nextAfterLast(EF_LOG_TRANS, [] { return EFLTRAN.EF_LOG_TRANSID; });
    EFLTRAN = row;
    EFLTRAN.EF_LOG_TRANSID = rowId;
    // The row is linked to the header identifier chosen on this try, so a retried header also
    // moves the row's link.
    EFLTRAN.EF_LOG_HEADERID = headerId;
    if (EF_LOG_TRANS.add() != 0) {
      code = EF_LOG_TRANS.errorCode();
      if (code != rt::kDuplicateKey) return code;
      continue;
    }
    code = tx.commit();
    if (code == 0) return 0;
  }
  // Restored only when every try has failed; the early error returns leave the buffers as the last
  // try set them.
  EFL = header;
  EFLTRAN = row;
  return code;
}

std::string parkedStatusFull() { return "Document \"parked\" pending supply of supporting information"; }
std::string parkedStatus() { return rt::cut(parkedStatusFull(), 50); }
std::string parkedEntryType() {
  return "Document \"parked\" at Companies House pending supply of supporting information";
}

std::string formCodeOf(std::string_view formText) {
  // Trailing blanks are clipped first, then the text is cut at the first " (". "LL AP01
  // (Appointment)" gives "LL AP01".
  std::string text = rt::clip(formText);
  size_t p = text.find(" (");
  return p == std::string::npos ? text : text.substr(0, p);
}

std::string contactNote(std::string_view contactReference) {
  std::string ref = rt::clip(contactReference);
  if (ref.empty()) return {};
  // A reference that begins with "||" is written without the label and with the two bars skipped.
  // Any other reference is cut to 100 characters after "Contact/Ref. ".
  if (ref.rfind("||", 0) == 0) return rt::sub(ref, 3, 500);
  return "Contact/Ref. " + rt::cut(ref, 100);
}

std::string appendNote(std::string_view memo, std::string_view line, size_t limit) {
  std::string out(memo);
  // CR LF is added only when the memo has non-blank text. A memo of nothing but blanks keeps its
  // blanks and gets no separator.
  if (!rt::clip(out).empty()) out += "\r\n";
  out += line;
  // The limit applies to the whole memo, so the end of the new line is what gets cut when the memo
  // is near its limit.
  return rt::cut(out, limit);
}

int addHeaderRow() {
  rt::TableUse use(EF_LOG_HEADER);
  // The pointer to member lets the one template set the identifier field of either table's record.
  return addWithNextId(EF_LOG_HEADER, EFL, &EF_LOG_HEADER_RECORD::EF_LOG_HEADERID);
}

int addTransRow() {
  rt::TableUse use(EF_LOG_TRANS);
  return addWithNextId(EF_LOG_TRANS, EFLTRAN, &EF_LOG_TRANS_RECORD::EF_LOG_TRANSID);
}

}  // namespace tq::efiling

namespace tq {

void AddEFLogTrans(int32_t headerId, int32_t envelopeNumber, uint8_t sendOutgoingEmail, std::string_view subject,
                   std::string_view recipient, std::string_view contactReference, std::string_view entryType,
                   std::string_view blobText, std::string_view emailText, std::string_view form) {
  rt::TableUse use(EF_LOG_TRANS);
  // Clearing first leaves every field not set below empty in the added row.
  EF_LOG_TRANS.clear();
  EFLTRAN.EF_LOG_HEADERID = headerId;
  EFLTRAN.ENVELOPENUMBER = envelopeNumber;
  EFLTRAN.FORMNUMBER = efiling::formCodeOf(form);
  EFLTRAN.DATE = rt::today();
  EFLTRAN.TIME = rt::clockNow();
  // The e-mail text is kept to 10000 characters and the body to kBodyLimit.
  EFLTRAN.SENTEMAILTEXT = rt::cut(emailText, 10000);
  EFLTRAN.BODYTEXTBLOB = rt::cut(blobText, efiling::kBodyLimit);
  EFLTRAN.TYPEENTRY = entryType;
  EFLTRAN.TOADDRESS = recipient;
  EFLTRAN.SUBJECT = subject;
  EFLTRAN.SENDOUTGOINGEMAIL = sendOutgoingEmail;
  EFLTRAN.USERMEMO = efiling::contactNote(contactReference);
  efiling::addTransRow();
}

}  // namespace tq
