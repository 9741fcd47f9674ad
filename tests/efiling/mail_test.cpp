// E-mail of the e-filing log: the client authority request end to end through
// loopback SMTP, POP3 and gateway stand-ins; the kinds of received messages;
// messages kept on the server when their rows cannot be written; the lock
// that keeps two workstations' cycles apart; the e-mail filing frame.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/person/presenters.h"
#include "efiling_fixture.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/email_filing.h"
#include "functions/efiling/govtalk_envelope.h"
#include "functions/paths/GETFILECRC.h"
#include "gateway_standin.h"
#include "mail_standins.h"
#include "../net/loopback_server.h"
#include "../net/tls_identity.h"
#include "runtime/core/ini.h"
#include "runtime/core/event.h"
#include "main/efiling/cac_request_controls.h"
#include "main/efiling/cac_request_rules.h"
#include "main/efiling/cac_request_window.h"
#include "main/efiling/mail_reply_rules.h"
#include "main/efiling/receive_email.h"
#include "main/efiling/request_authority_controls.h"
#include "main/efiling/request_authority_window.h"
#include "main/efiling/mail_wait_controls.h"
#include "main/efiling/send_email.h"
#include "main/efiling/send_receive.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/storage/share_lock.h"

namespace {

using namespace tq::efiling;

// kClient is the company's address (COM.T1) and the request's expected recipient. kCh is set as
// GLO::CH_EMAILADDRESS, the sender whose tagged answers update submitted instructions.
const char* kClient = "client@acme.test";
const char* kCh = "answers@companieshouse.test";

class MailTest : public EfilingTest {
 protected:
  // One capture for the suite (starting the interpreter is the slow part);
  // each test sees only the messages sent since it began.
  static void SetUpTestSuite() {
    // mkdtemp replaces the XXXXXX in place and returns null on failure, so it is handed the
    // string's own buffer.
    std::string tmpl = (std::filesystem::temp_directory_path() / "tq-smtp-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(tmpl.data()));
    captureFolder = tmpl;
    capture = std::make_unique<SmtpCapture>(captureFolder);
  }
  static void TearDownTestSuite() {
    // The capture's child is stopped before its folder is removed.
    capture.reset();
    std::error_code ec;
    std::filesystem::remove_all(captureFolder, ec);
  }
  // Skips the first `seen` messages. With seen = 3 and five captured, the last two come back. min
  // keeps the start within range if the folder holds fewer.
  std::vector<CapturedMail> mails() const {
    auto all = capture->messages();
    return std::vector<CapturedMail>(all.begin() + std::ptrdiff_t(std::min(seen, all.size())), all.end());
  }

  void SetUp() override {
    EfilingTest::SetUp();
    // Counted before anything in this test sends mail.
    seen = capture->messages().size();
    gateway = std::make_unique<GatewayStandIn>(folder());
    // Status polls get an empty status answer; any other post gets an acknowledgement for the
    // transaction ID found in its body.
    gateway->answer([](const std::string& body) {
      const std::string id = transactionIdOf(body);
      if (body.find("GetSubmissionStatus") != std::string::npos)
        return statusAnswer(id, "");
      return acknowledgement(id);
    });
    // No cycle marked in progress, so EfileServerSendReceive runs when called.
    GLO::WORKSTATIONCANEMAIL = 1;
    GLO::CH_EMAILADDRESS = kCh;
    GLO::SENDRECEIVEINPROGRESS = 0;
    addPresenter();
    PRE.CHEF_SMTP_SERVER = "127.0.0.1";
    PRE.CHEF_SMTP_PORT = int16_t(capture->port());
    PRE.CHEF_POP3_SERVER = "127.0.0.1";
    PRE.CHEF_POP3_PORT = int16_t(pop.port());
    PRE.CHEF_POP3_USERNAME = "csq";
    PRE.CHEF_POP3_PASSWORD = "pop-secret";
    PRE.CHEF_CC_EMAIL = "copy@practice.test";
    PRE.USECONSENTRY = 1;
    PRE.USEDEFAULTAUTHEMAILBODY = 1;
    ASSERT_EQ(PRESENTERS.put(), 0);
    addCompany(1, "Acme Limited", "01234567");
    // The request window pre-fills this address as the recipient.
    COM.T1 = kClient;
    ASSERT_EQ(COMPANY.put(), 0);
  }
  void TearDown() override {
    failReceivedMessageWrites(false);
    gateway.reset();
    EfilingTest::TearDown();
  }

  // An instruction waiting in `status` with a request row sent to the client.
  int32_t addWaiting(const std::string& status, uint32_t checksum, const std::string& method = "XML") {
    EF_LOG_HEADER.clear();
    EFL.COMPANYID = 1;
    EFL.FORMNUMBER = "AP01";
    EFL.EFILEMETHOD = method;
    EFL.FILINGSTATUS = status;
    EFL.CONSENTRYACTION = 1;
    EFL.ATTACHMENTCHECKSUM = checksum;
    EFL.BODYTEXTBLOB = "<AP01><SubmissionNumber /></AP01>";
    EXPECT_EQ(addHeaderRow(), 0);
    // Read after addHeaderRow has filled in the new ID.
    const int32_t id = EFL.EF_LOG_HEADERID;
    tq::AddEFLogTrans(id, 0, 0, "request", kClient, "", kEntryRequestSent, "", "", "AP01");
    return id;
  }
  // Returns a copy of the record buffer, so later table calls do not change it.
  EF_LOG_HEADER_RECORD header(int32_t id) {
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = id;
    EXPECT_EQ(EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID), 0);
    return EFL;
  }
  // Walks every row in ID order and keeps this header's, so index 0 is the oldest row.
  std::vector<EF_LOG_TRANS_RECORD> rowsOf(int32_t id) {
    std::vector<EF_LOG_TRANS_RECORD> out;
    EF_LOG_TRANS.clear();
    EF_LOG_TRANS.set(EFLTRAN.BYEF_LOG_TRANSID);
    while (EF_LOG_TRANS.next() == 0)
      if (EFLTRAN.EF_LOG_HEADERID == id) out.push_back(EFLTRAN);
    return out;
  }
  // clip() trims the stored field before comparing, and each match adds 1.
  int countStatus(const std::string& status) {
    int n = 0;
    EF_LOG_HEADER.set();
    while (EF_LOG_HEADER.next() == 0) n += EFL.FILINGSTATUS.clip() == status;
    return n;
  }
  // Counts gateway posts containing `marker`, leaving out status polls.
  int submissions(const std::string& marker) {
    int n = 0;
    for (auto& b : gateway->bodies())
      n += b.find("GetSubmissionStatus") == std::string::npos && b.find(marker) != std::string::npos;
    return n;
  }

  // Shared across the suite; `seen`, `pop` and `gateway` are rebuilt for each test.
  static inline std::unique_ptr<SmtpCapture> capture;
  static inline std::string captureFolder;
  size_t seen = 0;
  Pop3StandIn pop;
  std::unique_ptr<GatewayStandIn> gateway;
};

// Looks for CR LF, the name, a colon and a space. The start skips those 4 characters plus the
// name, so "\r\nTo: a@b\r\n" gives "a@b". An absent header gives an empty string.
std::string mailHeader(const std::string& data, const std::string& name) {
  const auto at = data.find("\r\n" + name + ": ");
  if (at == std::string::npos) return {};
  const auto start = at + name.size() + 4;
  return data.substr(start, data.find("\r\n", start) - start);
}

TEST_F(MailTest, AnAuthorityRequestIsSentRepliedToReleasedAndFiled) {
  const std::string pdf = folder() + "/printed.pdf";
  std::ofstream(pdf, std::ios::binary) << "%PDF-1.4 the printed form";
  // This checksum is expected later in the subject's reference and in ATTACHMENTCHECKSUM.
  const uint32_t crc = uint32_t(tq::GETFILECRC(pdf));
  tq::PDF_FILENAME = pdf;
  tq::PDF_FILEDESCRIPTION = "AP01 Acme.pdf";
  EF_LOG_HEADER.clear();
  EFL.COMPANYID = 1;
  EFL.FORMNUMBER = "AP01";
  EFL.EFILEMETHOD = "XML";
  EFL.FILINGSTATUS = kPreparingCsq;
  EFL.BODYTEXTBLOB = "<AP01 marker=\"e2e\"><SubmissionNumber /></AP01>";
  ASSERT_EQ(addHeaderRow(), 0);
  const int32_t id = EFL.EF_LOG_HEADERID;

  driver();
  // Starts at 9 so a worker that never sets it fails the check against 0.
  uint8_t result = 9;
  // The procedure runs on a worker with presenter 1, company 1 and the new header loaded, while
  // this thread answers its windows.
  const int thread = rt::start([&](const rt::ThreadParameters&) {
    rt::TableUse p(PRESENTERS), c(COMPANY), h(EF_LOG_HEADER);
    PRESENTERS.clear();
    PRE.ID = 1;
    PRESENTERS.get(PRE.IDKEY);
    COMPANY.clear();
    COM.COMPANYID = 1;
    COMPANY.get(COM.COMPANYIDKEY);
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = id;
    EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID);
    // By name, as the form e-filing windows ask for it.
    tq::callProcedure(tq::proc::RequestAuthority, "AP01 (Appointment of a Director or Secretary)");
    result = uint8_t(tq::GLOBALRESPONSE);
  });
  driver().settle();
  const int w = driver().window("Request Authority to eFile");
  EXPECT_EQ(driver().read(w, tq::REQAUTH_TO), kClient);
  driver().press(w, tq::REQAUTH_SEND);
  driver().answer(
      "This form has been added to the eFiling queue, and|a PDF copy has been sent to the client to authorise.||Once "
      "authority has been received, the form will be eFiled|automatically by the eFiling Server or the receiving "
      "workstation.",
      1);
  ASSERT_TRUE(rt::waitThread(thread)) << GLO::MAILOUTLOG.str();
  EXPECT_EQ(result, 0) << GLO::MAILOUTLOG.str();

  char ref[40];
  // Both numbers are zero-padded to twelve digits. ID 1 with checksum 77 would give
  // "(ID#000000000001-000000000077)".
  std::snprintf(ref, sizeof ref, "(ID#%012d-%012u)", id, crc);
  const std::string subject = std::string("Form AP01 (Appointment of a Director or Secretary) requires authorisation ") + ref;
  auto sent = mails();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(mailHeader(sent[0].data, "Subject"), subject);
  EXPECT_EQ(mailHeader(sent[0].data, "To"), kClient);
  // The copy address appears only among the envelope recipients, never in the headers, and no Bcc
  // header is written.
  EXPECT_EQ(sent[0].data.find("Bcc"), std::string::npos);
  EXPECT_EQ(sent[0].data.find("copy@practice.test"), std::string::npos);
  EXPECT_EQ(sent[0].rcpt, (std::vector<std::string>{kClient, "copy@practice.test"}));
  EXPECT_NE(sent[0].data.find("filename=\"printed.pdf\""), std::string::npos);
  EXPECT_NE(sent[0].data.find("JVBERi0xLjQgdGhlIHByaW50ZWQgZm9ybQ=="), std::string::npos);  // the PDF, base64

  // Sending sets Awaiting Authority, stores the description as the file name and the checksum, and
  // copies the PDF to Consentry and Reports.
  auto h = header(id);
  EXPECT_EQ(h.FILINGSTATUS.clip(), kAwaitingAuthority);
  EXPECT_EQ(h.PDF_FILENAME.clip(), "AP01 Acme.pdf");
  EXPECT_EQ(h.ATTACHMENTCHECKSUM, crc);
  EXPECT_TRUE(std::filesystem::exists(folder() + "/data/Consentry/AP01 Acme.pdf"));
  EXPECT_TRUE(std::filesystem::exists(folder() + "/data/Reports/AP01 Acme.pdf"));

  // The client's reply releases the instruction.
  pop.deliver(rawMail("Client <CLIENT@acme.test>", "csq@example.test", "Re: " + subject, "i agree\r\n\r\n> quoted"));
  PRESENTERS.clear();
  PRE.ID = 1;
  ASSERT_EQ(PRESENTERS.get(PRE.IDKEY), 0);
  // Returns how many messages were received. The empty mailbox afterwards shows the handled
  // message was deleted.
  EXPECT_EQ(tq::ReceiveEfileEmails("12345678901", "csq", "pop-secret", "127.0.0.1", pop.port(), 0), 1);
  EXPECT_TRUE(pop.mailbox().empty());
  h = header(id);
  EXPECT_EQ(h.FILINGSTATUS.clip(), tq::efiling::kNotSubmitted);
  // The release renumbers the instruction. Its envelope's SubmissionNumber is ENVELOPENUMBER
  // zero-padded to six digits: 123 becomes 000123.
  EXPECT_EQ(h.ENVELOPENUMBER, 123);
  EXPECT_EQ(h.CONSENTRYACTION, 0);
  EXPECT_NE(h.BODYTEXTBLOB.bytes().find("<GovTalkMessage"), std::string::npos);
  EXPECT_NE(h.BODYTEXTBLOB.bytes().find("<SubmissionNumber>000123</SubmissionNumber>"), std::string::npos);
  EXPECT_EQ(h.CH_XML_SUBMISSIONTRANSACTIONID.clip().size(), 16u);
  // The log keeps the envelope with the gateway credential starred.
  const std::string kept(h.BODYTEXTBLOB.bytes());
  EXPECT_NE(kept.find("<Value>" + std::string(32, '*') + "</Value>"), std::string::npos) << kept;
  // The request row, the reply row and a pending acknowledgement row.
  auto rows = rowsOf(id);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].TYPEENTRY.clip(), "Consentry Received from Client");
  EXPECT_EQ(rows[2].TYPEENTRY.clip(), kEntryAckPending);
  EXPECT_EQ(rows[2].SUBJECT.clip(), "Authority received: Re: " + subject);
  EXPECT_EQ(GLO::RECEIVEEMAILLOG.str().find("pop-secret"), std::string::npos);

  // The next cycle posts it and sends the acknowledgement (no PDF: a plain reply with the form attached again).
  tq::EfileServerSendReceive();
  EXPECT_EQ(submissions("marker=\"e2e\""), 1);
  // It went out with the presenter's credential, as a header written now carries it.
  std::string posted;
  for (const auto& b : gateway->bodies())
    if (b.find("marker=\"e2e\"") != std::string::npos) posted = b;
  std::string fresh;
  const std::string freshHeader = tq::WriteGovTalkHeader("AP01", rt::today(), fresh);
  // Takes the text between the first <Value> and the next </Value>. Comparing it with a freshly
  // written header shows the post carried the real credential, not the starred copy.
  const auto credentialIn = [](const std::string& text) {
    const size_t at = text.find("<Value>") + 7;
    return text.substr(at, text.find("</Value>", at) - at);
  };
  EXPECT_EQ(credentialIn(posted), credentialIn(freshHeader));
  EXPECT_EQ(credentialIn(posted).find('*'), std::string::npos);
  h = header(id);
  EXPECT_EQ(h.FILINGSTATUS.clip(), tq::efiling::kSubmittedAwaiting);
  sent = mails();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(mailHeader(sent[1].data, "Subject"), "Authority received: Re: " + subject);
  // The acknowledgement goes to the address exactly as the reply wrote it, upper case included.
  EXPECT_EQ(mailHeader(sent[1].data, "To"), "CLIENT@acme.test");
  rows = rowsOf(id);
  EXPECT_EQ(rows[2].TYPEENTRY.clip(), kEntryAckSent);
  // Cleared once sent; in the reply test, where no cycle runs, it stays 1.
  EXPECT_EQ(rows[2].SENDOUTGOINGEMAIL, 0);
  EXPECT_EQ(rows.back().TYPEENTRY.clip(), tq::efiling::kEntrySubmitted);
}

// One received reply and what it should do. ackPrefix and ackTo describe the acknowledgement row.
struct ReplyCase {
  const char* name;
  const char* status;   // the instruction's before
  const char* from;
  bool reference;       // the subject carries the instruction's reference
  uint32_t quoted;      // checksum quoted in it
  std::string text;
  const char* after;    // the instruction's status after ("" : an Other Received Email row instead)
  const char* entry;    // the reply row's entry type
  const char* ackPrefix;
  const char* ackTo;
};

TEST_F(MailTest, WithNoIncomingServerSetNothingIsReceivedAndNoErrorIsShown) {
  PRE.CHEF_POP3_SERVER = "";
  ASSERT_EQ(PRESENTERS.put(), 0);
  pop.deliver(rawMail(kClient, "csq@example.test", "Hello", "text"));
  driver();
  const int t = rt::start([](const rt::ThreadParameters&) { tq::EfileServerSendReceive("ShowErrors"); });
  driver().settle();
  // The streamed text is evaluated only on failure, when the list is non-empty.
  EXPECT_TRUE(driver().pendingMessages().empty()) << driver().pendingMessages()[0].text;
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(GLO::SENDRECEIVEOK, 1);
  EXPECT_EQ(pop.mailbox().size(), 1u);  // the stand-in was never asked
  EXPECT_EQ(pop.user(), "");
}

TEST_F(MailTest, EachKindOfReplyHasItsEffect) {
  // The agreeing words come after 100 other characters, and the table expects this reply to count
  // as not authorised.
  const std::string late = std::string(100, 'x') + "I AGREE";
  const std::vector<ReplyCase> cases = {
      {"agree", "Awaiting Authority", kClient, true, 1234, "I agree", "Not Submitted",
       "Consentry Received from Client", "Authority received: ", kClient},
      {"agree late", "Awaiting Authority", kClient, true, 1234, late, "Not Authorised",
       "Consentry Not Authorised by Client", "*** Problem: ", kClient},
      {"other checksum", "Not Authorised", kClient, true, 999, "I AGREE", "Not Authorised",
       "Consentry Not Authorised: ID# Not Matched", "*** Problem: ", kClient},
      {"not waiting", "Submitted - awaiting response", kClient, true, 1234, "I AGREE",
       "Submitted - awaiting response", "Consentry from Client Ignored", "*** Ignored: ", kClient},
      {"no reference", "Awaiting Authority", kClient, false, 0, "I AGREE", "", "", "", ""},
      {"another sender", "Awaiting Authority", "someone@elsewhere.test", true, 1234, "I AGREE",
       "Awaiting Authority", "Consentry Not Authorised: ID# Not Matched", "*** Problem: ", kClient},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts a new instruction with checksum 1234. The "other checksum" case quotes
    // 999, so its reference does not match.
    const int32_t id = addWaiting(c.status, 1234);
    const int others = countStatus("Other Received Email");
    const std::string subject =
        c.reference ? "Re: Form AP01 requires authorisation (" + consentryReference(id, c.quoted) + ")" : "Re: Form AP01";
    ASSERT_TRUE(applyReceivedMessage(rawMail(c.from, "csq@example.test", subject, c.text)));
    // An empty `after` marks a reply tied to no instruction. It becomes a new Other Received Email
    // header and adds no rows to this one.
    if (!*c.after) {
      EXPECT_EQ(countStatus("Other Received Email"), others + 1);
      EXPECT_EQ(rowsOf(id).size(), 1u);
      continue;
    }
    EXPECT_EQ(header(id).FILINGSTATUS.clip(), c.after);
    auto rows = rowsOf(id);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].TYPEENTRY.clip(), c.entry);
    // The acknowledgement's subject is the prefix plus the reply's subject.
    EXPECT_EQ(rows[2].SUBJECT.clip(), c.ackPrefix + subject);
    EXPECT_EQ(rows[2].TOADDRESS.clip(), c.ackTo);
    // Queued only; no cycle runs here to send it.
    EXPECT_EQ(rows[2].SENDOUTGOINGEMAIL, 1);
  }
}

TEST_F(MailTest, CompaniesHouseAnswersCountOnlyFromTheirAddress) {
  struct Case {
    const char* name;
    const char* from;
    const char* tags;
    const char* after;
    const char* entry;
  };
  const std::vector<Case> cases = {
      {"accepted", kCh, "1006=0\r\n6108=17122026\r\n6109=101500\r\n", "Accepted", "Accepted by Companies House"},
      {"envelope problem", kCh, "1006=0\r\n6114=E1\r\n6115=Bad envelope data\r\n", "Rejected",
       "Rejected by Companies House"},
      {"another sender", "spoof@elsewhere.test", "1006=0\r\n", "Submitted - awaiting response", nullptr},
  };
  // Pre-incremented, so the cases use envelopes 701, 702 and 703.
  int envelope = 700;
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EF_LOG_HEADER.clear();
    EFL.ENVELOPENUMBER = ++envelope;
    EFL.FORMNUMBER = "AP01";
    EFL.FILINGSTATUS = kSubmittedAwaiting;
    ASSERT_EQ(addHeaderRow(), 0);
    const int32_t id = EFL.EF_LOG_HEADERID;
    const int others = countStatus("Other Received Email");
    // The answer quotes the envelope with "000" put in front: 701 becomes "000701". The case's own
    // tags follow.
    const std::string text = "6110=10\r\n6103=" + std::to_string(envelope).insert(0, "000") + "\r\n" + c.tags;
    ASSERT_TRUE(applyReceivedMessage(rawMail(c.from, "csq@example.test", "Acknowledgement", text)));
    auto h = header(id);
    EXPECT_EQ(h.FILINGSTATUS.clip(), c.after);
    auto rows = rowsOf(id);
    if (!c.entry) {
      EXPECT_TRUE(rows.empty());
      EXPECT_EQ(countStatus("Other Received Email"), others + 1);
      continue;
    }
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].TYPEENTRY.clip(), c.entry);
  }
  // The accepted one took the answer's date and time.
  auto h = header(1);
  EXPECT_EQ(h.DATEACCEPTED, rt::makeDate(17, 12, 2026));
  EXPECT_EQ(h.TIMEACCEPTED, rt::makeTime(10, 15, 0));
  EXPECT_EQ(rowsOf(2)[0].REJECTENVELOPEEXCEPTIONTEXT.clip(), "Bad envelope data");
}

TEST_F(MailTest, AMessageWhoseRowsCannotBeWrittenStaysOnTheServer) {
  const int32_t id = addWaiting("Awaiting Authority", 1234);
  pop.deliver(rawMail(kClient, "csq@example.test", "Re: (" + consentryReference(id, 1234) + ")", "I AGREE"));
  // With row writes failing, the receive counts nothing and the message stays on the server. It is
  // deleted only after its rows are written, so the next receive can handle it.
  failReceivedMessageWrites(true);
  EXPECT_EQ(tq::ReceiveEfileEmails("P", "csq", "pop-secret", "127.0.0.1", pop.port(), 0), 0);
  EXPECT_EQ(pop.mailbox().size(), 1u);
  EXPECT_EQ(header(id).FILINGSTATUS.clip(), kAwaitingAuthority);
  failReceivedMessageWrites(false);
  EXPECT_EQ(tq::ReceiveEfileEmails("P", "csq", "pop-secret", "127.0.0.1", pop.port(), 0), 1);
  EXPECT_TRUE(pop.mailbox().empty());
  EXPECT_EQ(header(id).FILINGSTATUS.clip(), tq::efiling::kNotSubmitted);
  EXPECT_NE(GLO::RECEIVEEMAILLOG.str().find("1 email received."), std::string::npos);
}

TEST_F(MailTest, TwoWorkstationsSharingTheFolderPostAnInstructionOnce) {
  EF_LOG_HEADER.clear();
  EFL.COMPANYID = 1;
  EFL.ENVELOPENUMBER = 300;
  EFL.FORMNUMBER = "AP01";
  EFL.EFILEMETHOD = "XML";
  EFL.FILINGSTATUS = tq::efiling::kNotSubmitted;
  EFL.CH_XML_SUBMISSIONTRANSACTIONID = "2026121710000000";
  EFL.BODYTEXTBLOB = "<GovTalkMessage><TransactionID>2026121710000000</TransactionID>once</GovTalkMessage>";
  ASSERT_EQ(addHeaderRow(), 0);
  {
    // Another workstation's cycle holds the folder's lock: this one waits its turn.
    rt::ShareLock other;
    std::ofstream(sendReceiveLockPath()).put('\n');
    ASSERT_TRUE(other.acquire(sendReceiveLockPath(), rt::AccessMode::ReadWriteExclusive).ok());
    // The cycle posts nothing and leaves the in-progress flag cleared. The lock is released at the
    // end of the block.
    tq::EfileServerSendReceive();
    EXPECT_EQ(submissions(">once<"), 0);
    EXPECT_EQ(GLO::SENDRECEIVEINPROGRESS, 0);
  }
  // The first free cycle posts the instruction and moves it to Submitted awaiting. The second must
  // not post it again.
  tq::EfileServerSendReceive();
  tq::EfileServerSendReceive();
  EXPECT_EQ(submissions(">once<"), 1);
  EXPECT_EQ(header(1).FILINGSTATUS.clip(), tq::efiling::kSubmittedAwaiting);
}

// A link planted where the cycle's lock file goes is never followed: nothing
// is made where it points, nothing is sent, and the communications log says why.
TEST_F(MailTest, ALinkInPlaceOfTheLockFileIsNotFollowed) {
  EF_LOG_HEADER.clear();
  EFL.COMPANYID = 1;
  EFL.ENVELOPENUMBER = 301;
  EFL.FORMNUMBER = "AP01";
  EFL.EFILEMETHOD = "XML";
  EFL.FILINGSTATUS = tq::efiling::kNotSubmitted;
  EFL.CH_XML_SUBMISSIONTRANSACTIONID = "2026121710000001";
  EFL.BODYTEXTBLOB = "<GovTalkMessage><TransactionID>2026121710000001</TransactionID>linked</GovTalkMessage>";
  ASSERT_EQ(addHeaderRow(), 0);
  const std::filesystem::path lock = sendReceiveLockPath();
  const std::filesystem::path target = lock.string() + ".elsewhere";
  // Any lock file left by setup is removed so the link can take its name. The link's target does
  // not exist.
  std::filesystem::remove(lock);
  std::filesystem::create_symlink(target, lock);
  tq::EfileServerSendReceive();
  // symlink_status checks the target path without following any link.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(target))) << "made through the link";
  EXPECT_EQ(submissions(">linked<"), 0);
  EXPECT_EQ(GLO::SENDRECEIVEINPROGRESS, 0);
  EXPECT_NE(GLO::SENDRECEIVELOG.str().find("cannot be used"), std::string::npos) << GLO::SENDRECEIVELOG.str();

  // The link gone, the next cycle makes its own lock file and posts the instruction.
  std::filesystem::remove(lock);
  tq::EfileServerSendReceive();
  // symlink_status makes sure a link in that place would not count as a regular file.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lock)));
  EXPECT_EQ(submissions(">linked<"), 1);
}

TEST_F(MailTest, AnEmailFilingIsFramedByTheTaggedHeaderAndTrailer) {
  const std::string head = tq::EmailFilingHeader(42, rt::makeDate(5, 3, 2026), rt::makeTime(9, 8, 7));
  // Envelope 42 is written zero-padded to six digits, and the date and time as two-digit fields
  // without separators.
  EXPECT_EQ(head,
            "6111=05\r\n6110=00\r\n6100=12345678901\r\n6112=AB12CD34EF5\r\n6101=00\r\n6102=" +
                emailPackageReference() + "\r\n6103=000042\r\n6104=05032026\r\n6105=090807\r\n6106=01\r\n");
  EXPECT_EQ(tq::EmailFilingTrailer(), "6199=END\r\n");

  // Released by the client, an e-mail instruction becomes header, body and trailer, and goes to Companies House.
  const int32_t id = addWaiting("Awaiting Authority", 1234, "Email");
  ASSERT_TRUE(applyReceivedMessage(
      rawMail(kClient, "csq@example.test", "Re: (" + consentryReference(id, 1234) + ")", "I agree")));
  auto h = header(id);
  const std::string body = h.BODYTEXTBLOB.bytes();
  // The released body starts with the tagged header.
  EXPECT_EQ(body.rfind("6111=05\r\n", 0), 0u);
  EXPECT_NE(body.find("6103=000123\r\n6104="), std::string::npos);
  // The original XML body is followed directly by the trailer.
  EXPECT_NE(body.find("6106=01\r\n<AP01><SubmissionNumber /></AP01>6199=END\r\n"), std::string::npos);
  // E-mail filings carry no XML transaction ID.
  EXPECT_TRUE(h.CH_XML_SUBMISSIONTRANSACTIONID.blank());
  tq::EfileServerSendReceive();
  auto sent = mails();
  ASSERT_GE(sent.size(), 1u);
  EXPECT_EQ(mailHeader(sent[0].data, "To"), kCh);
  EXPECT_EQ(mailHeader(sent[0].data, "Subject"), "Presenter ID 12345678901  Envelope 000123");
  EXPECT_EQ(header(id).FILINGSTATUS.clip(), tq::efiling::kSubmittedAwaiting);
}

// A reference must be present and non-blank within the filing's header, before the body. Text that
// is not a filing, or is empty, never lacks one.
TEST(EmailFiling, APackageReferenceIsNeededOnlyInAFilingsHeader) {
  struct Case {
    const char* text;
    bool lacks;
  } cases[] = {
      {"6111=05\r\n6110=00\r\n6100=P1\r\n6112=A1\r\n6101=00\r\n6102=0000\r\n6103=000042\r\n<AP01/>", false},
      {"6111=05\r\n6110=00\r\n6100=P1\r\n6112=A1\r\n6101=00\r\n6102=\r\n6103=000042\r\n<AP01/>", true},
      {"6111=05\r\n6101=00\r\n6102=   \r\n6103=000042\r\n", true},
      {"6111=05\r\n6110=00\r\n6103=000042\r\n<AP01>6102=0000</AP01>", true},  // not in the header
      {"6111=05\r\n6110=00", true},
      {"Bulk Company Authentication Code Request\r\n6102=", false},  // no filing
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(tq::efiling::lacksEmailPackageReference(c.text), c.lacks) << c.text;
}

// With the package reference set up blank, a released e-mail filing stays
// unsent and the communications log says why.
TEST_F(MailTest, AnEmailFilingWithABlankPackageReferenceIsNotSent) {
  // Spaces only, so the reference is written blank. It is unset right after applying, before the
  // assertion, so an early return cannot leave it set for later tests.
  setenv("TESSALON_CH_EMAIL_PACKAGE_REF", "    ", 1);
  const int32_t id = addWaiting("Awaiting Authority", 1234, "Email");
  const bool applied = applyReceivedMessage(
      rawMail(kClient, "csq@example.test", "Re: (" + consentryReference(id, 1234) + ")", "I agree"));
  unsetenv("TESSALON_CH_EMAIL_PACKAGE_REF");
  ASSERT_TRUE(applied);
  EXPECT_NE(header(id).BODYTEXTBLOB.bytes().find("\r\n6102=\r\n"), std::string::npos);
  tq::EfileServerSendReceive();
  // Other mail may still go out, but none to kCh.
  for (const auto& m : mails()) EXPECT_NE(mailHeader(m.data, "To"), kCh) << "nothing went to Companies House";
  EXPECT_EQ(header(id).FILINGSTATUS.clip(), tq::efiling::kNotSubmitted);
  EXPECT_NE(GLO::SENDRECEIVELOG.str().find(tq::efiling::kNoEmailPackageReferenceText), std::string::npos)
      << GLO::SENDRECEIVELOG.str();
}

}  // namespace

namespace {

class CacTest : public MailTest {
 protected:
  // Company 1 gets a code, as does company 91, and company 90 has no number. So exactly `n` added
  // companies are eligible.
  void addCompanies(int n) {
    COMPANY.clear();
    COM.COMPANYID = 1;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    COM.EF_TAG = "AC1234";  // the fixture's company has its code
    ASSERT_EQ(COMPANY.put(), 0);
    for (int i = 0; i < n; ++i) {
      char name[32];
      // Names run "Company 02 Limited" onward, numbers "0700" + (1000 + i). i = 19 gives "Company
      // 21 Limited (07001019)".
      std::snprintf(name, sizeof name, "Company %02d Limited", i + 2);
      addCompany(i + 2, name, "0700" + std::to_string(1000 + i));
    }
    addCompany(90, "No Number Limited", "");
    addCompany(91, "Coded Limited", "07009999", 1, "ABC123");
  }
  // Opens the window, chooses the presenter and presses "Send CAC Request".
  void send() {
    driver();
    // SendCACEmail runs on a worker so this thread can drive its window.
    thread = rt::start([](const rt::ThreadParameters&) { tq::SendCACEmail(); });
    driver().settle();
    const int w = driver().window("Request Company Authentication Codes (CAC's)");
    driver().chooseValue(w, tq::CAC_PRESENTER, "Presenter 1");
    driver().press(w, tq::CAC_SEND);
  }
  // Sending marks each included company by setting EF_TAG to "X".
  int marked() {
    int n = 0;
    COMPANY.set();
    while (COMPANY.next() == 0) n += COM.EF_TAG.clip() == "X";
    return n;
  }
  int thread = 0;
};

// Nineteen eligible companies are refused with kTooFewCompanies: no mail, no marks and no log
// header.
TEST_F(CacTest, NineteenCompaniesAreRefusedAndNothingIsSentOrMarked) {
  addCompanies(19);
  send();
  driver().answer(kTooFewCompanies, 1);
  ASSERT_TRUE(rt::waitThread(thread));
  EXPECT_TRUE(mails().empty());
  EXPECT_EQ(marked(), 0);
  EXPECT_EQ(EF_LOG_HEADER.records(), 0);
}

TEST_F(CacTest, TwentyCompaniesGoInOneEmailAndAreMarked) {
  addCompanies(20);
  send();
  driver().answer(
      "Electronic filing Bulk CAC Request was sent successfully.||An entry has been placed in your eFiling log as "
      "\"CAC Request\".",
      1);
  ASSERT_TRUE(rt::waitThread(thread));
  auto sent = mails();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(mailHeader(sent[0].data, "Subject"), "Bulk Company Authentication Code Request");
  EXPECT_NE(sent[0].data.find("Company 21 Limited (07001019)"), std::string::npos);
  EXPECT_EQ(sent[0].data.find("No Number Limited"), std::string::npos);
  EXPECT_EQ(sent[0].data.find("Coded Limited"), std::string::npos);
  EXPECT_EQ(marked(), 20);
  // One log header records the request.
  EF_LOG_HEADER.set();
  ASSERT_EQ(EF_LOG_HEADER.next(), 0);
  EXPECT_EQ(EFL.FORMNUMBER.clip(), "CAC Request");
  EXPECT_EQ(EFL.FILINGSTATUS.clip(), "Other Email");
}

}  // namespace

namespace {

TEST_F(MailTest, AnEncryptedMailboxIsReadOnlyWithATrustedCertificate) {
  testnet::TlsIdentity identity(folder() + "/pop3.pem");
  Pop3StandIn secure(identity.context());
  secure.deliver(rawMail("someone@elsewhere.test", "csq@example.test", "Hello", "text"));
  // The workstation trusts only the gateway's certificate so far.
  EXPECT_EQ(tq::ReceiveEfileEmails("P", "csq", "pop-secret", "127.0.0.1", secure.port(), 1), 0);
  EXPECT_EQ(secure.mailbox().size(), 1u);
  EXPECT_EQ(GLO::RECEIVEEMAILLOG.str().find("pop-secret"), std::string::npos);
  rt::putIni("Downloads", "CA File", identity.certFile(), "tessalon.ini");
  EXPECT_EQ(tq::ReceiveEfileEmails("P", "csq", "pop-secret", "127.0.0.1", secure.port(), 1), 1);
  EXPECT_TRUE(secure.mailbox().empty());
  EXPECT_EQ(secure.user(), "csq");
}

// A server that takes the connection and never says a word.
TEST_F(MailTest, CancelInTheWaitWindowStopsMailThatGetsNoAnswer) {
  testnet::TcpServer* self = nullptr;
  // `self` is set after construction; the handler reads it only once a connection arrives and then
  // blocks until the server stops.
  testnet::TcpServer silent([&self](testnet::Conn&) { self->waitStop(); });
  self = &silent;
  struct Case {
    const char* window;
    std::string logLine;
    std::function<int()> call;
  } cases[] = {
      {"Sending Emails", "(Send Email) Companies House Hello: ** Cancelled by user **",
       [&] {
         return int(tq::SendEfileEmail(int16_t(silent.port()), 0, "u", "p", "127.0.0.1", "a@b.test", kClient, "",
                                       "Hello", "text", ""));
       }},
      {"Receiving Emails", "(Receive Email) Companies House Presenter ID P: ** Cancelled by user **",
       [&] { return int(tq::ReceiveEfileEmails("P", "csq", "pop-secret", "127.0.0.1", silent.port(), 0)); }},
  };
  for (auto& c : cases) {
    // -1 marks a call still blocked, as opposed to the 0 expected after cancelling.
    std::atomic<int> result{-1};
    const int thread = rt::start([&](const rt::ThreadParameters&) { result = c.call(); });
    // The worker waits on a silent server: the wait is for the thread, idle in its window.
    ASSERT_TRUE(rt::waitIdle({thread}));
    ASSERT_TRUE(driver().hasWindow(c.window)) << c.window;
    EXPECT_EQ(result.load(), -1);  // still waiting for the server
    // Presses Cancel in the wait window by posting the accepted event for MAILWAIT_CANCEL to the
    // worker thread.
    rt::Event cancel{rt::EVENT_ACCEPTED, driver().window(c.window), tq::MAILWAIT_CANCEL};
    rt::post(thread, cancel);
    ASSERT_TRUE(rt::waitThread(thread, std::chrono::seconds(20))) << c.window;
    EXPECT_EQ(result.load(), 0) << c.window;
    const std::string log = GLO::SENDRECEIVELOG.str();
    EXPECT_NE(log.find(c.logLine), std::string::npos) << log;
  }
}

}  // namespace
