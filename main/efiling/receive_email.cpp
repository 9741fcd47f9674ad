/*
 * Reads a presenter's POP3 mailbox and turns each message into e-filing log writes.
 * ReceiveEfileEmails lists the messages, retrieves each, passes it to applyReceivedMessage and
 * removes it from the server only when that returned true. applyReceivedMessage parses the mail
 * and takes one of three paths: a Companies House answer from the registrar's address, matched to
 * an instruction by envelope number; a client reply whose subject names an instruction; or any
 * other mail, stored as a new header. Each path fills a Batch that commit writes in one
 * transaction. The record buffers EFL, EFLTRAN, COM and PRE are shared state: the finders leave
 * the found header in EFL, and the apply functions copy it from there.
 */
#include "main/efiling/receive_email.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/SetDefaultAuthorityEmails.h"
#include "functions/efiling/comms_log.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/email_filing.h"
#include "functions/efiling/gateway_answer.h"
#include "functions/efiling/govtalk_envelope.h"
#include "functions/efiling/xml_text.h"
#include "main/efiling/mail_reply_rules.h"
#include "main/efiling/mail_log_texts.h"
#include "main/efiling/mail_wait_window.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/net/mail.h"
#include "runtime/net/mime_message.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq {

namespace efiling {

namespace {

// While set, commit fails before touching storage.
std::atomic<bool> gFailWrites{false};
constexpr int kAttempts = 10;

// One past the id of the record reached by setEnd then previous, so a last id of 41 gives 42; 1
// when that read fails, as on an empty table.
int32_t nextHeaderId() {
  if (EF_LOG_HEADER.setEnd() != 0 || EF_LOG_HEADER.previous() != 0) return 1;
  return EFL.EF_LOG_HEADERID + 1;
}
int32_t nextTransId() {
  if (EF_LOG_TRANS.setEnd() != 0 || EF_LOG_TRANS.previous() != 0) return 1;
  return EFLTRAN.EF_LOG_TRANSID + 1;
}

// The writes of one message: an instruction rewritten or added, and rows
// added to it; all in one transaction, retried when another workstation took
// an identifier first.
struct Batch {
  // rewrite replaces the header with the same id; added is inserted under a fresh id; each row
  // also gets a fresh id.
  std::optional<EF_LOG_HEADER_RECORD> rewrite, added;
  std::vector<EF_LOG_TRANS_RECORD> rows;
};

bool commit(const Batch& b) {
  if (gFailWrites) return false;
  // Up to kAttempts tries; an inactive transaction, a duplicate key or a failed commit uses one
  // try, and any other failed write returns false at once.
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    rt::Transaction tx({&EF_LOG_HEADER, &EF_LOG_TRANS}, 10);
    if (!tx.active()) continue;
    if (b.rewrite) {
      EF_LOG_HEADER.clear();
      EFL.EF_LOG_HEADERID = b.rewrite->EF_LOG_HEADERID;
      // A header to rewrite must already exist, else the whole batch fails.
      if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) return false;
      EFL = *b.rewrite;
      if (EF_LOG_HEADER.put() != 0) return false;
    }
    if (b.added) {
      const int32_t id = nextHeaderId();
      // The id is read just before the add; when another workstation took it meanwhile the add
      // reports a duplicate key and the attempt starts again with ids read afresh.
      EFL = *b.added;
      EFL.EF_LOG_HEADERID = id;
      if (EF_LOG_HEADER.add() != 0) {
        if (EF_LOG_HEADER.errorCode() == rt::kDuplicateKey) continue;
        return false;
      }
    }
    bool retry = false;
    for (auto& row : b.rows) {
      const int32_t id = nextTransId();
      EFLTRAN = row;
      EFLTRAN.EF_LOG_TRANSID = id;
      if (EF_LOG_TRANS.add() != 0) {
        if (EF_LOG_TRANS.errorCode() != rt::kDuplicateKey) return false;
        retry = true;
        break;
      }
    }
    if (retry) continue;
    // Only a successful commit returns true.
    if (tx.commit() == 0) return true;
  }
  return false;
}

bool findHeaderById(int32_t id) {
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = id;
  // Id 0 never matches and is not looked up; a found header stays in EFL.
  return id != 0 && EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) == 0;
}

bool findHeaderByEnvelope(int32_t envelope) {
  EF_LOG_HEADER.clear();
  EFL.ENVELOPENUMBER = envelope;
  // Envelope 0, which a missing or non-numeric value yields, never matches.
  return envelope != 0 && EF_LOG_HEADER.get(EFL.ENVELOPENUMBERKEY) == 0;
}

// The addresses the instruction's Consentry requests went to.
std::vector<std::string> requestAddresses(int32_t headerId) {
  std::vector<std::string> out;
  // The scan moves the shared EFLTRAN buffer, so it is saved and restored; it starts at this
  // header's rows and stops at the first row of another header.
  const EF_LOG_TRANS_RECORD kept = EFLTRAN;
  EF_LOG_TRANS.clear();
  EFLTRAN.EF_LOG_HEADERID = headerId;
  if (EF_LOG_TRANS.setAt(EFLTRAN.BYEF_LOG_HEADERID) == 0)
    while (EF_LOG_TRANS.next() == 0 && EFLTRAN.EF_LOG_HEADERID == headerId) {
      const std::string type = EFLTRAN.TYPEENTRY.clip();
      if ((type == kEntryRequestSent || type == kEntryRequestPending) && !EFLTRAN.TOADDRESS.blank())
        out.push_back(EFLTRAN.TOADDRESS.clip());
    }
  EFLTRAN = kept;
  return out;
}

// Clears EFLTRAN first, so every field not set here is blank; the buffer is left holding the new
// row, and a copy is returned.
EF_LOG_TRANS_RECORD rowFor(const EF_LOG_HEADER_RECORD& h) {
  EF_LOG_TRANS.clear();
  EFLTRAN.EF_LOG_HEADERID = h.EF_LOG_HEADERID;
  EFLTRAN.ENVELOPENUMBER = h.ENVELOPENUMBER;
  EFLTRAN.FORMNUMBER = h.FORMNUMBER.clip();
  EFLTRAN.DATE = rt::today();
  EFLTRAN.TIME = rt::clockNow();
  return EFLTRAN;
}

struct Message {
  rt::net::ReceivedMail mail;
  std::string replyAddress, text, headers;
};

// Mail that matched nothing becomes a new header with status kOtherReceivedEmail and the sent date
// before the text; no rows are added.
bool applyOther(const Message& m) {
  Batch b;
  EF_LOG_HEADER.clear();
  EFL.FILINGSTATUS = kOtherReceivedEmail;
  EFL.DATECREATED = rt::today();
  EFL.TIMECREATED = rt::clockNow();
  EFL.FROMADDRESS = m.mail.from;
  EFL.TOADDRESS = m.mail.to;
  EFL.SUBJECT = m.mail.subject;
  EFL.OTHEREMAILTEXT = "Email sent on: " + rt::clip(m.mail.date) + "\r\n\r\n" + rt::clip(m.text);
  EFL.RECEIVEDEMAILHEADERS = m.headers;
  EFL.GENERATEDBYBUILDNO = VERNO.clip();
  b.added = EFL;
  return commit(b);
}

bool applyChAnswer(const Message& m) {
  const ChAnswer a = readChAnswer(m.text);
  // Relies on EFL holding the header findHeaderByEnvelope found.
  EF_LOG_HEADER_RECORD h = EFL;
  EF_LOG_TRANS_RECORD row = rowFor(h);
  row.DOCPROCESSINGSTATUS = a.processingStatus;
  row.TYPEENTRY = a.entryType;
  row.REJECTCODE = a.rejectCode;
  row.REJECTTEXT = a.rejectText;
  row.REJECTDATAITERATION = a.rejectDataIteration;
  row.REJECTENVELOPEEXCEPTIONCODE = a.rejectEnvelopeExceptionCode;
  row.REJECTENVELOPEEXCEPTIONTEXT = a.rejectEnvelopeExceptionText;
  row.REJECTREFERENCE = a.rejectReference;
  row.REJECTEXAMINERCONTACT = a.rejectExaminerContact;
  row.REJECTEXAMINERCOMMENT = a.rejectExaminerComment;
  row.DATE = a.date;
  row.TIME = a.time;
  row.BODYTEXTBLOB = rt::cut(rt::clip(m.text), kBodyLimit);
  row.MESSAGEOFTHEDAY = a.messageOfTheDay;
  char stamp[40];
  const int32_t today = rt::today(), now = rt::clockNow();
  // Day/month/year, two spaces, then hours:minutes:seconds, all zero-padded; 40 bytes holds it.
  std::snprintf(stamp, sizeof stamp, "%02d/%02d/%04d  %02d:%02d:%02d", rt::dayOf(today), rt::monthOf(today),
                rt::yearOf(today), rt::hourOf(now), rt::minuteOf(now), rt::secondOf(now));
  row.USERMEMO = std::string("Email received on ") + stamp;
  row.RECEIVEDEMAILHEADERS = m.headers;
  bool accepted = false;
  const std::string status = statusAfterChAnswer(h.FILINGSTATUS.view(), a.processingStatus, accepted);
  const std::string before = h.FILINGSTATUS.clip();
  // An Accepted or Rejected header keeps its status against later answers, but an accepting answer
  // always sets Accepted with the answer's date and time.
  if (before != kAccepted && before != kRejected) h.FILINGSTATUS = status;
  if (accepted) {
    h.FILINGSTATUS = kAccepted;
    h.DATEACCEPTED = a.date;
    h.TIMEACCEPTED = a.time;
  }
  Batch b;
  b.rewrite = h;
  b.rows.push_back(row);
  return commit(b);
}

}  // namespace

bool releaseInstruction(EF_LOG_HEADER_RECORD& h, std::string& transactionId) {
  const int32_t envelope = GetNextEnvelopeNumber();
  // With no envelope number h is left unchanged.
  if (envelope == 0) return false;
  h.FILINGSTATUS = kNotSubmitted;
  h.ENVELOPENUMBER = envelope;
  const std::string body(h.BODYTEXTBLOB.view());
  // A method of "XML" gets the GovTalk envelope and keeps the transaction id; any other method
  // gets the e-mail filing header and trailer and a blank id.
  if (h.EFILEMETHOD.clip() == "XML") {
    const std::string head = WriteGovTalkHeader(formCodeOf(h.FORMNUMBER.view()), rt::today(), transactionId);
    // Kept with the gateway credential masked; the send puts it back.
    h.BODYTEXTBLOB = rt::clip(efiling::maskCredential(head)) + rt::clip(FillSubmissionNumber(body, envelope)) +
                     rt::clip(WriteGovTalkFooter());
    h.CH_XML_SUBMISSIONTRANSACTIONID = transactionId;
  } else {
    transactionId.clear();
    h.BODYTEXTBLOB = rt::clip(EmailFilingHeader(envelope, rt::today(), rt::clockNow())) + rt::clip(body) +
                     rt::clip(EmailFilingTrailer());
    h.CH_XML_SUBMISSIONTRANSACTIONID = "";
  }
  // CONSENTRYACTION is reset to 0 on either path.
  h.CONSENTRYACTION = 0;
  return true;
}

namespace {

bool applyClientReply(const Message& m, std::string kind, bool wrongSender, const std::string& ackTo) {
  EF_LOG_HEADER_RECORD h = EFL;
  COMPANY.clear();
  COM.COMPANYID = h.COMPANYID;
  // The presenter is read only when the company is found; the acknowledgement wording and footer
  // below come from PRE.
  if (COMPANY.get(COM.COMPANYIDKEY) == 0) {
    PRESENTERS.clear();
    PRE.ID = COM.PRESENTER_ID;
    PRESENTERS.get(PRE.IDKEY);
  }
  SetDefaultAuthorityEmails();
  std::string transactionId;
  // An "AU" reply releases the instruction; if that fails nothing is written and the message stays
  // on the server. "NA" marks it not authorised with CONSENTRYACTION 1; other kinds leave the
  // status as it was.
  if (kind == "AU" && !releaseInstruction(h, transactionId)) return false;
  if (kind == "NA") {
    h.FILINGSTATUS = kNotAuthorised;
    h.CONSENTRYACTION = 1;
  }
  Batch b;
  b.rewrite = h;
  // The batch holds two rows: the client's reply with its sender and received stamp, then an
  // acknowledgement marked for sending.
  EF_LOG_TRANS_RECORD reply = rowFor(h);
  reply.CH_XML_TRANSACTIONID = transactionId;
  reply.BODYTEXTBLOB = "From: " + rt::clip(m.mail.from) + "\r\nSent: " + rt::clip(m.mail.date) +
                       "\r\nReceived: " + receivedStamp(reply.DATE, reply.TIME) + "\r\n\r\n" + rt::clip(m.text);
  reply.RECEIVEDEMAILHEADERS = m.headers;
  reply.TYPEENTRY = replyEntryType(kind);
  reply.USERMEMO = replyNotes(kind, wrongSender);
  b.rows.push_back(reply);

  AckWording w;
  // The three wordings come from the global defaults when the presenter uses the default body,
  // else from the presenter's own.
  const bool useDefault = PRE.USEDEFAULTAUTHEMAILBODY == 1;
  w.authorised = useDefault ? GLO::DEFAULTAUTHACKEMAILBODY.clip() : rt::clip(PRE.AUTHACKEMAILBODY.view());
  w.rejected = useDefault ? GLO::DEFAULTREJECTACKEMAILBODY.clip() : rt::clip(PRE.REJECTACKEMAILBODY.view());
  w.ignored = useDefault ? GLO::DEFAULTIGNOREACKEMAILBODY.clip() : rt::clip(PRE.IGNOREACKEMAILBODY.view());
  EF_LOG_TRANS_RECORD ack = rowFor(h);
  ack.TYPEENTRY = kEntryAckPending;
  ack.USERMEMO = h.USERMEMO.view();
  // The recipient is cut to 100 characters and the acknowledgement text to 10000.
  ack.TOADDRESS = rt::cut(ackTo, 100);
  ack.SUBJECT = ackSubjectPrefix(kind) + m.mail.subject;
  ack.SENDOUTGOINGEMAIL = 1;
  ack.SENTEMAILTEXT = rt::cut(rt::clip(ackOpening(kind, w, wrongSender)) + "\r\n\r\n" + PRE.EMAIL_FOOTER.clip() +
                                  "\r\n\r\n----- Original Message -----\r\nFrom: " + rt::clip(m.replyAddress) +
                                  "\r\nTo: " + rt::clip(m.mail.to) + "\r\nSent: " + rt::clip(m.mail.date) +
                                  "\r\nSubject: " + rt::clip(m.mail.subject) + "\r\n\r\n" + rt::clip(m.text),
                              10000);
  b.rows.push_back(ack);
  return commit(b);
}

}  // namespace

void failReceivedMessageWrites(bool fail) { gFailWrites = fail; }

bool applyReceivedMessage(std::string_view raw) {
  Message m;
  m.mail = rt::net::parseMail(raw);
  // Reply-To, when present, is the address quoted in the acknowledgement; text is cut to 30000
  // characters and headers to 10000.
  m.replyAddress = m.mail.replyTo.empty() ? m.mail.from : m.mail.replyTo;
  m.text = rt::cut(m.mail.text, 30000);
  m.headers = rt::cut(m.mail.headers, 10000);
  if (isCompaniesHouseAnswer(m.text)) {
    // Only the registrar's own address may accept or reject a filing.
    if (senderIsOneOf(m.mail.from, {chSenderAddress()}) &&
        findHeaderByEnvelope(int32_t(std::strtol(GetKeyValueFromText("6103", m.text).c_str(), nullptr, 10))))
      return applyChAnswer(m);
    // An answer failing either test is kept as other mail.
    return applyOther(m);
  }
  const ConsentryReference ref = referenceIn(m.mail.subject);
  // A subject with no reference, or a reference to an unknown instruction, is kept as other mail.
  if (!ref.found || !findHeaderById(ref.instructionId)) return applyOther(m);
  // replyKind gets the status, the text and both checksums.
  std::string kind = replyKind(EFL.FILINGSTATUS.view(), m.text, ref.checksum, EFL.ATTACHMENTCHECKSUM);
  // The reference was in the subject the client saw, so it proves nothing: the
  // reply counts only from an address the request went to.
  const auto allowed = requestAddresses(EFL.EF_LOG_HEADERID);
  const bool wrongSender = !senderIsOneOf(m.mail.from, allowed);
  std::string ackTo = rt::cut(m.mail.from, 100);
  // From a wrong sender the kind becomes "CF" and the acknowledgement goes to the first request
  // address, or to no address when there is none.
  if (wrongSender) {
    kind = "CF";
    ackTo = allowed.empty() ? std::string() : allowed.front();
  }
  return applyClientReply(m, kind, wrongSender, ackTo);
}

}  // namespace efiling

uint8_t ReceiveEfileEmails(std::string_view presenterId, std::string_view user, std::string_view password,
                           std::string_view server, int32_t port, uint8_t ssl) {
  // Returns 0 when this workstation may not send or receive mail.
  if (!GLO::WORKSTATIONCANEMAIL) return 0;
  // No incoming server set (the vendor's mailbox the edition does not supply,
  // or an own one not filled in): nothing to receive and nothing wrong.
  if (rt::clip(server).empty()) return 1;
  rt::TableUse headers(EF_LOG_HEADER), rows(EF_LOG_TRANS), companies(COMPANY), presenters(PRESENTERS);
  const std::string lead = "(Receive Email) Companies House Presenter ID " + rt::clip(presenterId) + ": ";
  rt::net::MailServer s;
  s.host = rt::clip(server);
  // Port 0 means 110.
  s.port = port == 0 ? 110 : (port < 0 ? uint16_t(port) : port);
  s.ssl = ssl != 0;
  s.user = rt::clip(user);
  s.password = rt::clip(password);
  // SSL off: TLS still when the server offers it; the login goes in clear only
  // to a server that offers none.
  s.plainLoginAllowed = !s.ssl;
  efiling::MailWaitWindow wait("Receiving Emails", "Receiving emails - please wait ....", "ReceiveEfileEmails");
  rt::net::Pop3Session session(s, wait.cancelFlag());
  rt::net::MailResult r;
  // Each network step runs while the window waits; the log is written here.
  auto step = [&](const std::function<rt::net::MailResult()>& f) {
    // A step counts only when the wait completed and the result is ok; otherwise the cancellation
    // or error is logged and the caller returns 0.
    if (wait.run([&] { r = f(); }) && r.ok) return true;
    WriteCommsLog(lead + (wait.cancelled() ? std::string("** Cancelled by user **") : rt::clip(r.error)));
    return false;
  };
  std::vector<size_t> numbers;
  const bool listed = step([&] { return session.list(numbers); });
  // The plain-login note is logged whenever the server allowed it, even when listing failed.
  if (r.plainLogin) WriteCommsLog(lead + efiling::kPlainLoginNote);
  if (!listed) return 0;
  int32_t count = 0;
  bool allKept = true;
  // Messages go in list order; a failed network step returns 0 at once, while messages already
  // removed stay removed. count includes messages kept after a failed write.
  for (size_t n : numbers) {
    std::string raw;
    if (!step([&] { return session.retrieve(n, raw); })) return 0;
    ++count;
    if (!efiling::applyReceivedMessage(raw)) {
      // Left on the server, to be read again by the next cycle.
      WriteCommsLog(lead + "message " + std::to_string(n) + " could not be written to the eFiling log and was kept");
      allKept = false;
      continue;
    }
    if (!step([&] { return session.remove(n); })) return 0;
  }
  // The result of close is not checked.
  wait.run([&] { session.close(); });
  WriteCommsLog(lead + std::to_string(count) + (count == 1 ? " email received." : " emails received."));
  // 1 only when every retrieved message was written and removed.
  return allKept ? 1 : 0;
}

}  // namespace tq
