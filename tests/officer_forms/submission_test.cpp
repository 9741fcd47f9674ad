// The submission of an appointment against the gateway stand-in: what each
// outcome shows and leaves in the e-filing log, authority mode, a workstation
// that may not send, and two filings at once.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/subscription.h"
#include "functions/net/desktop_services.h"
#include "main/officer_forms/submission.h"
#include "main/officer_forms/work_file.h"
#include "officer_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "tests/support/thread_end.h"

namespace {

using namespace tq;

class SubmissionTest : public OfficerFormsTest {
 protected:
  // Runs the base fixture's setup first, then adds a company with a presenter, adds a director,
  // hands that director over and sets VERNO, so every test here begins with one director ready to
  // file.
  void SetUp() override {
    OfficerFormsTest::SetUp();
    addCompanyWithPresenter();
    addDirector();
    handOverDirector();
    VERNO = "1.0.7";
  }
  // Builds the work-file row for one filing. Only FORMREF varies, so the tests differ by form
  // reference alone. The `{}` starts every other field at its default before the fixed company and
  // director values are filled in.
  EFILE_COMPANY_CSV_RECORD row(const char* form = "AP01") {
    EFILE_COMPANY_CSV_RECORD r{};
    r.FORMREF = form;
    r.COMPANYNUMBER = "1234";
    r.COMPANYNAME = "Acme Ltd";
    r.CACNO = "AB12CD";
    r.APPOINTMENT_DATE = "01/10/2009";
    r.DATE_TERMINATION = "31/03/2010";
    r.APPOINTMENT_TYPE = "0";
    r.DIRECTOR_SURNAME = "Smith";
    r.DIRECTOR_FORENAMES = "John";
    return r;
  }
  // Files on a thread of its own, as a window would, answering each message
  // with its first button (or `button` for a question with captions).
  void file(const char* form = "AP01", uint8_t authority = 0, unsigned button = rt::BUTTON_OK) {
    const EFILE_COMPANY_CSV_RECORD r = row(form);
    // Any form reference containing "TM" goes to the termination submit. "TM01" and "LL TM01" take
    // Efile_TM01_submit, while "AP01" and "LL AP01" take Efile_AP01_submit.
    const bool termination = std::string(form).find("TM") != std::string::npos;
    bool written = false;
    std::atomic<bool> done{false};
    // The worker copies the row, the form choice and the authority, but takes `written` and `done`
    // by reference. `done` is atomic because this thread polls it while the worker runs. `written`
    // is read only after threadEnds has confirmed the worker finished.
    const int thread = rt::start([&, r, termination, authority](const rt::ThreadParameters&) {
      written = officer_forms::writeWorkRow(r);
      if (written) {
        if (termination) Efile_TM01_submit(authority);
        else Efile_AP01_submit(authority);
      }
      done = true;
    });
    // Each round settles the driver, waits for network transfers to go idle and settles again, so
    // that a message raised after a reply has arrived. It then answers only the first pending
    // message. A plain message gets OK and a question with captions gets `button`. The loop stops
    // early once `done` is set, and 1000 rounds is its limit.
    for (int round = 0; round < 1000 && !done; ++round) {
      driver().settle();
      rt::net::waitTransfersIdle();
      driver().settle();
      auto pending = driver().pendingMessages();
      if (!pending.empty()) driver().answer(pending[0].text, pending[0].captions.empty() ? rt::BUTTON_OK : button);
    }
    // Thread end is asserted before `done` and `written` so that both are read only after the
    // worker has stopped writing them.
    ASSERT_TRUE(threadEnds(thread));
    ASSERT_TRUE(done);
    ASSERT_TRUE(written);
  }
  // Joins every shown message as "title: text" lines, so a search for expected text can match any
  // message.
  std::string shown() {
    std::string out;
    for (auto& m : driver().shownMessages()) out += m.title + ": " + m.text + "\n";
    return out;
  }
};

// One gateway outcome and what it should leave behind. `reply` builds the gateway's answer from
// the transaction id found in the request. A null `memo` means the expected header memo is taken
// from the test's `memos` array at the same index.
struct OutcomeCase {
  const char* what;
  std::function<std::string(const std::string& id)> reply;
  const char* shown;      // part of the text shown
  const char* status;
  const char* memo;       // the header memo after it
  // The test dereferences this field, so it must be "" rather than null when no row is expected.
  const char* rowType;    // "" when no transaction row
};

TEST_F(SubmissionTest, EachOutcomeIsLoggedThenShown) {
  startGateway();
  EFILE_CONTACT_REF = "Job 42";
  const std::string markedA =
      "The Transaction ID received from the Companies House XML Gateway did not match the Transaction ID submitted."
      "\r\nThis instruction has been marked as \"Rejected\".";
  const std::string markedC = "The response to the XML request was totally blank.\r\nThis instruction has been marked as "
                              "\"Rejected\".";
  const std::string markedD = "The response to the XML request did not contain a valid \"TransactionID\" section.\r\n"
                              "This instruction has been marked as \"Rejected\".";
  const std::string ref = "\r\n\r\nContact/Ref. Job 42";
  // The order of the cases matters. The case index n gives the expected header id n+1, the
  // envelope 123+n, the submission number and the slot in `memos`.
  const OutcomeCase cases[] = {
      {"taken", [](const std::string& id) { return acknowledgement(id); }, "was sent successfully",
       "Submitted - awaiting response", "Contact/Ref. Job 42", "Submitted to Companies House"},
      {"error number", [](const std::string& id) { return govTalkError(id, "502", "Bad auth"); },
       "Error code: 502|Bad auth||The instruction for this form has been marked as \"Rejected\" in the eFiling Log.",
       "Rejected", "\r\n\r\nContact/Ref. Job 42", "Rejected by Companies House"},
      {"other TransactionID", [](const std::string&) { return acknowledgement("2001010100000000"); },
       "did not match the Transaction ID submitted.||", "Rejected", nullptr, ""},
      {"blank", [](const std::string&) { return std::string(); }, "totally blank.||This may be due to firewall",
       "Rejected", nullptr, ""},
      {"no TransactionID", [](const std::string&) { return std::string("\r\n"); },
       "does not contain a valid \"TransactionID\" section.", "Rejected", nullptr, ""},
  };
  // The first two slots are never read because those cases give their memo directly. The three
  // rejected cases expect their marked text followed by the contact reference, for example markedC
  // + "\r\n\r\nContact/Ref. Job 42".
  const std::string memos[] = {"", "", markedA + ref, markedC + ref, markedD + ref};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gateway->answer([&](const std::string& body) { return c.reply(transactionIdOf(body)); });
    // Each filing adds exactly one instruction, so after case n the log holds n+1 entries.
    file();
    auto log = loggedInstructions();
    ASSERT_EQ(log.size(), size_t(n + 1));
    const auto& h = log.back();
    EXPECT_EQ(h.id, n + 1);
    EXPECT_EQ(h.status, c.status);
    EXPECT_EQ(h.memo, c.memo ? std::string(c.memo) : memos[n]);
    EXPECT_EQ(h.form, "AP01");
    EXPECT_EQ(h.envelope, 123 + n);
    EXPECT_NE(h.submitted, 0);
    // For these five cases n is below 9, so the number is "00012" followed by 3+n. For example,
    // n=2 gives "000125", which matches envelope 125.
    EXPECT_NE(h.body.find("<SubmissionNumber>" + std::string(n < 9 ? "00012" : "0001") + std::to_string(3 + n)),
              std::string::npos);
    EXPECT_NE(shown().find(c.shown), std::string::npos) << shown();
    auto rows = loggedRows();
    // An expected row type means the last transaction row must point at this header. An empty type
    // means no row may point at it.
    if (*c.rowType) {
      ASSERT_FALSE(rows.empty());
      EXPECT_EQ(rows.back().header, h.id);
      EXPECT_EQ(rows.back().type, c.rowType);
      EXPECT_EQ(rows.back().memo, "Contact/Ref. Job 42");
      EXPECT_EQ(rows.back().form, "AP01");
      // Only the error-number case checks the reject text, whose lines are joined with CRLF.
      if (std::string(c.what) == "error number") {
        EXPECT_EQ(rows.back().rejectText,
                  "The Companies House XML Gateway returned the following error:\r\nError code: 502\r\nBad auth");
      }
    } else {
      for (auto& r : rows) EXPECT_NE(r.header, h.id);
    }
    ++n;
  }
  // Only the "taken" and "error number" cases add transaction rows, so two rows remain after all
  // five cases.
  EXPECT_EQ(loggedRows().size(), 2u);
}

// The log keeps what was sent with the gateway credential starred: in the
// instruction and in its transaction row, each as long as what was sent.
TEST_F(SubmissionTest, TheLogKeepsTheGatewayCredentialStarred) {
  startGateway();
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  file();
  ASSERT_EQ(gateway->bodies().size(), 1u);
  const std::string sent = gateway->bodies()[0];
  // Adding 7 skips the "<Value>" tag, so `at` is the first character of the credential and the
  // credential runs up to the next "</Value>".
  const size_t at = sent.find("<Value>") + 7;
  const std::string credential = sent.substr(at, sent.find("</Value>", at) - at);
  ASSERT_FALSE(credential.empty());
  // A credential with no star guarantees that the starred copy differs from what was sent.
  ASSERT_EQ(credential.find('*'), std::string::npos);
  std::string starred = sent;
  // Replaces the credential with the same number of stars, so the logged body must be exactly as
  // long as the sent one.
  starred.replace(at, credential.size(), std::string(credential.size(), '*'));
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].body, starred);
  rt::TableUse use(EF_LOG_TRANS);
  EF_LOG_TRANS.clear();
  EF_LOG_TRANS.set(EFLTRAN.BYEF_LOG_TRANSID);
  ASSERT_EQ(EF_LOG_TRANS.next(), 0);
  const std::string row(EFLTRAN.BODYTEXTBLOB.view());
  // The extra 8 characters are the length of "</Value>". The row must therefore contain the
  // starred text up to and including the closing tag.
  EXPECT_NE(row.find(starred.substr(0, at + credential.size() + 8)), std::string::npos);
  EXPECT_EQ(row.find("<Value>" + credential + "</Value>"), std::string::npos);
}

TEST_F(SubmissionTest, ARefusedConnectionLeavesTheInstructionToBeSentAgain) {
  startGateway();
  gateway.reset();  // nothing listens on the gateway's port now
  file("TM01");
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].status, "Not Submitted");
  EXPECT_EQ(log[0].form, "TM01");
  EXPECT_NE(log[0].body.find("<OfficerResignation"), std::string::npos);
  EXPECT_NE(log[0].body.find("</GovTalkMessage>"), std::string::npos);
  EXPECT_NE(shown().find("There was a problem sending the electronic filing instruction"), std::string::npos);
  EXPECT_TRUE(loggedRows().empty());
}

TEST_F(SubmissionTest, NoIdentifierDetailsCopyTheAnswerToTheClipboard) {
  startGateway();
  gateway->answer([](const std::string&) { return std::string("<html>busy</html>"); });
  std::vector<std::string> copied;
  // Captures what the submission copies. The hook is cleared right after filing so that no later
  // caller reaches a lambda holding this test's local vector.
  desktop::services().copyToClipboard = [&](const std::string& t) { copied.push_back(t); };
  // Button 2 is the second caption of the error question, which is the one that copies the
  // gateway's answer.
  file("AP01", 0, 2);  // "Details..."
  desktop::services().copyToClipboard = nullptr;
  ASSERT_EQ(copied.size(), 1u);
  EXPECT_EQ(copied[0], "<html>busy</html>");
  EXPECT_NE(shown().find("XML Error Details: <html>busy</html>||The error has also been copied"),
            std::string::npos)
      << shown();
}

TEST_F(SubmissionTest, AWorkstationThatMayNotSendQueuesTheWholeEnvelope) {
  startGateway();
  // The workstation is barred from sending, yet the instruction still gets envelope 123 and a
  // 16-character transaction id. The gateway receives nothing.
  GLO::WORKSTATIONCANEMAIL = 0;
  file();
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].status, "Not Submitted");
  EXPECT_EQ(log[0].envelope, 123);
  EXPECT_EQ(log[0].transactionId.size(), 16u);
  EXPECT_NE(log[0].body.find("<GovTalkMessage"), std::string::npos);
  EXPECT_TRUE(gateway->bodies().empty());
  EXPECT_NE(shown().find("HAS NOT YET BEEN SUBMITTED"), std::string::npos);
}

TEST_F(SubmissionTest, AuthorityModeStoresTheBodyAloneAndHandsTheRowOver) {
  std::vector<std::string> asked;
  // The hook records recipient, reference, title, the `existing` flag and 1 when the document
  // lacks "<GovTalkMessage", so the expected "|0|1" means a body without its envelope.
  officer_forms::submissionHooks().requestAuthority = [&](std::string_view recipient, std::string_view reference,
                                                          std::string_view title, std::string_view document,
                                                          int32_t date, uint8_t existing) {
    asked.push_back(std::string(recipient) + "|" + std::string(reference) + "|" + std::string(title) + "|" +
                    std::to_string(existing) + "|" + std::to_string(document.find("<GovTalkMessage") ==
                                                                    std::string_view::npos));
  };
  file("AP01", 1);
  file("LL AP01", 1);
  // Resets the hooks so that later tests do not call a lambda holding this test's `asked`.
  officer_forms::submissionHooks() = {};
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], "||AP01 (Appointment of a Director or Secretary)|0|1");
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 2u);
  for (auto& h : log) {
    EXPECT_EQ(h.status, "Preparing CSQ");
    EXPECT_EQ(h.envelope, 0);
    EXPECT_EQ(h.transactionId, "");
    EXPECT_NE(h.body.find("<SubmissionNumber />"), std::string::npos);
    // rfind with position 0 matches only at the start, so the stored body must begin with the
    // indented FormSubmission element.
    EXPECT_EQ(h.body.rfind("    <FormSubmission", 0), 0u);
  }
  SUBSCRIPTION.clear();
  ASSERT_EQ(SUBSCRIPTION.set(), 0);
  ASSERT_EQ(SUBSCRIPTION.next(), 0);
  // Authority mode takes no envelope number. The subscription's last envelope number is expected
  // to remain 122, one below the 123 a sent filing takes in the other tests.
  EXPECT_EQ(SUB.EF_LASTENVNO, 122);
}

TEST_F(SubmissionTest, AnLlpCompanyGetsTheMemberTitleAndTheMemberIdentifier) {
  std::string title;
  officer_forms::submissionHooks().requestAuthority = [&](std::string_view, std::string_view, std::string_view t,
                                                          std::string_view, int32_t, uint8_t) { title = t; };
  COM.TYPECOMPANY = "LLP";
  ASSERT_EQ(COMPANY.put(), 0);
  // With no director id and MEMCOID set, the logged officer is expected to be the member, written
  // as "M:" followed by the member id.
  F288_DIRECTORID = 0;
  MEMCOID = "M-9";
  file("LL TM01", 1);
  officer_forms::submissionHooks() = {};
  EXPECT_EQ(title, "LL TM01 (Termination of Appointment of an LLP Member)");
  EXPECT_EQ(loggedInstructions().at(0).directorMember, "M:M-9");
}

}  // namespace
