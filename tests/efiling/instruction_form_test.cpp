// The instruction form: the "Resolved" mark of a rejected instruction, the
// Consentry flag following the status, and the check of the client's PDF.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "efiling_fixture.h"
#include "functions/efiling/efiling_log.h"
#include "functions/paths/GETFILECRC.h"
#include "main/efiling/instruction_form_controls.h"
#include "main/efiling/instruction_form_rules.h"
#include "main/efiling/instruction_form_window.h"
#include "runtime/core/thread.h"

namespace {

using namespace tq::efiling;

// Fixture whose helpers all work through EFL, the shared record buffer of EF_LOG_HEADER. Each
// helper clears that buffer before setting keys or fields, so no value is left over from an
// earlier step.
class InstructionFormTest : public EfilingTest {
 protected:
  // Adds one instruction with envelope 170, form AP01 and the given status, then returns the
  // identifier that addHeaderRow left in EFL. A failed add is recorded as a test failure, but the
  // test carries on.
  int32_t add(const std::string& status) {
    EF_LOG_HEADER.clear();
    EFL.ENVELOPENUMBER = 170;
    EFL.FORMNUMBER = "AP01";
    EFL.FILINGSTATUS = status;
    EXPECT_EQ(addHeaderRow(), 0);
    return EFL.EF_LOG_HEADERID;
  }
  // Opens the form for `id`, ticks or clears "Resolved" and presses OK.
  void setResolved(int32_t id, bool on) {
    // driver() is reached before rt::start, so the driver is in place before the thread opens the
    // form.
    driver();
    // The form runs on its own runtime thread with its own use of EF_LOG_HEADER. The thread loads
    // row `id` by identifier (captured by value) and opens it through UpdateEFLog_Header with
    // GLOBALREQUEST set to 2.
    const int thread = rt::start([id](const rt::ThreadParameters&) {
      rt::TableUse use(EF_LOG_HEADER);
      EF_LOG_HEADER.clear();
      EFL.EF_LOG_HEADERID = id;
      EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID);
      tq::GLOBALREQUEST = 2;
      tq::UpdateEFLog_Header();
    });
    driver().settle();
    const int w = driver().window("Efiling Instruction");
    // The box must show the opposite of the value about to be set, so every call really changes
    // the mark: "0" before ticking it and "1" before clearing it.
    EXPECT_EQ(driver().read(w, tq::EFH_RESOLVED), on ? "0" : "1");
    driver().check(w, tq::EFH_RESOLVED, on);
    driver().press(w, tq::EFH_OK);
    // OK ends the form, so the thread has to finish. A false result from waitThread stops the test
    // here, before statusOf reads the row.
    ASSERT_TRUE(rt::waitThread(thread));
  }
  // Reads the row again by identifier and returns its status through clip(), so it can be compared
  // with plain strings.
  std::string statusOf(int32_t id) {
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = id;
    EXPECT_EQ(EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID), 0);
    return EFL.FILINGSTATUS.clip();
  }
};

// Ticking "Resolved" on a Rejected instruction turns its status into "Rejected - Resolved".
// Clearing the mark brings back plain "Rejected".
TEST_F(InstructionFormTest, ARejectedInstructionIsResolvedAndBackAgain) {
  const int32_t id = add("Rejected");
  setResolved(id, true);
  EXPECT_EQ(statusOf(id), "Rejected - Resolved");
  setResolved(id, false);
  EXPECT_EQ(statusOf(id), "Rejected");
}

// "Not Authorised" gives Consentry action 1 and "Accepted" gives 0. Resolved leaves a status that
// is not rejected unchanged.
TEST_F(InstructionFormTest, TheConsentryFlagFollowsTheStatusAndAnAlteredPdfIsReported) {
  EXPECT_EQ(consentryActionFor("Not Authorised"), 1);
  EXPECT_EQ(consentryActionFor("Accepted"), 0);
  EXPECT_EQ(statusAfterResolved("Accepted", true), "Accepted");
  std::filesystem::create_directories(folder() + "/data/Consentry");
  const std::string pdf = folder() + "/data/Consentry/form.pdf";
  std::ofstream(pdf) << "%PDF original";
  // The CRC of the file as first written is the reference, and unchanged contents give an empty
  // message.
  const uint32_t crc = uint32_t(tq::GETFILECRC(pdf));
  EXPECT_EQ(consentryPdfCheck("form.pdf", crc), "");
  // Overwriting the file with different bytes changes its CRC, so the same reference now gives the
  // warning.
  std::ofstream(pdf) << "%PDF altered";
  EXPECT_EQ(consentryPdfCheck("form.pdf", crc), "WARNING! - PDF report file is NOT the same as originally saved");
  EXPECT_EQ(consentryPdfCheck("gone.pdf", crc), "PDF report file not found");
  // This path points at the existing file through "..", yet it is reported as not found.
  EXPECT_EQ(consentryPdfCheck("../Consentry/form.pdf", crc), "PDF report file not found");  // only a plain name
}

}  // namespace

#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "main/efiling/transaction_form_rules.h"
#include "main/efiling/transaction_form_window.h"

namespace {

// The tabs depend on the entry type. "Received Email" shows the sent and headers tabs and labels
// the sent tab "Received Email". A "Consentry Not Authorised" reply shows data and headers but no
// sent tab, and its data tab is labelled "Received Email".
TEST(TransactionForm, TabsFollowTheEntryType) {
  EXPECT_TRUE(transTabsFor("Sent Email").sent);
  const auto received = transTabsFor("Received Email");
  EXPECT_TRUE(received.sent && received.headers);
  EXPECT_EQ(received.sentLabel, "Received Email");
  const auto reply = transTabsFor("Consentry Not Authorised: ID# Not Matched");
  EXPECT_TRUE(reply.data && reply.headers && !reply.sent);
  EXPECT_EQ(reply.dataLabel, "Received Email");
  EXPECT_TRUE(transTabsFor("Consentry Request to Client Pending").consentry);
  EXPECT_TRUE(transTabsFor("Submitted to Companies House").data);
}

// Marking the pending request as sent changes the status from "Consentry not sent" to "Awaiting
// Authority". It also clears the send flag, which was added as 1, and rewrites the entry type.
TEST_F(InstructionFormTest, MarkingAPendingRequestAsSentSetsTheInstructionAwaitingAuthority) {
  const int32_t id = add("Consentry not sent");
  // This is the only transaction row, so an unkeyed set() followed by next() lands on it.
  tq::AddEFLogTrans(id, 0, 1, "s", "client@acme.test", "", "Consentry Request to Client Pending", "", "", "AP01");
  EF_LOG_TRANS.clear();
  EF_LOG_TRANS.set();
  ASSERT_EQ(EF_LOG_TRANS.next(), 0);
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = id;
  // markRowAsSent takes no arguments, so the test first loads the row into EFLTRAN and its
  // instruction into EFL.
  ASSERT_EQ(EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID), 0);
  ASSERT_TRUE(markRowAsSent());
  EXPECT_EQ(statusOf(id), "Awaiting Authority");
  EF_LOG_TRANS.clear();
  EF_LOG_TRANS.set();
  ASSERT_EQ(EF_LOG_TRANS.next(), 0);
  EXPECT_EQ(EFLTRAN.SENDOUTGOINGEMAIL, 0);
  EXPECT_EQ(EFLTRAN.TYPEENTRY.clip(), "Consentry Request Manually Marked as \"Sent\"");
}

TEST_F(InstructionFormTest, AMarkAsSentWhoseRowCannotBeWrittenLeavesTheInstructionAsItWas) {
  const int32_t id = add("Consentry not sent");
  tq::AddEFLogTrans(id, 0, 1, "s", "client@acme.test", "", "Consentry Request to Client Pending", "", "", "AP01");
  EF_LOG_TRANS.clear();
  EF_LOG_TRANS.set();
  ASSERT_EQ(EF_LOG_TRANS.next(), 0);
  // The row is copied, deleted from the table and put back in the buffer. The form then still
  // holds a row that can no longer be written.
  const EF_LOG_TRANS_RECORD row = EFLTRAN;
  ASSERT_EQ(EF_LOG_TRANS.deleteRecord(), 0);  // gone under the form: its write fails
  EFLTRAN = row;
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = id;
  ASSERT_EQ(EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID), 0);
  // When the row write fails, markRowAsSent returns false and the instruction's status stays
  // "Consentry not sent".
  EXPECT_FALSE(markRowAsSent());
  EXPECT_EQ(statusOf(id), "Consentry not sent");
}

// Each case gives status, envelope and form, then the expected layout. A form name such as "CAC
// Request" becomes the title of an "Other Email". Only the Rejected case shows the resolved mark.
// Cancelled and Accepted show the hidden mark, and Awaiting Authority shows the resend button.
TEST(InstructionFormRules, AReceivedEmailOrCodeRequestShowsItsMailAnInstructionItsData) {
  struct Case {
    const char* status;
    int32_t envelope;
    const char* form;
    const char* title;
    bool instructionTab, emailBodyTab, dataTab, resolved, hidden, resend;
  } cases[] = {
      {"Other Received Email", 0, "", "Other Email", false, true, false, false, false, false},
      {"Other Email", 0, "CAC Request", "CAC Request", false, false, true, false, false, false},
      {"Awaiting Authority", 0, "AP01", "Efiling Instruction", true, false, true, false, false, true},
      {"Rejected", 12, "AP01", "Efiling Instruction", true, false, true, true, false, false},
      {"Cancelled", 0, "AP01", "Efiling Instruction", true, false, true, false, true, false},
      {"Accepted", 3, "comms test", "Efiling Instruction", true, false, true, false, true, false},
  };
  // Every failure message names the status of its case, so a failing row in the table can be
  // found.
  for (const auto& c : cases) {
    const auto l = tq::efiling::instructionLayout(c.status, c.envelope, c.form);
    EXPECT_EQ(l.title, c.title) << c.status;
    EXPECT_EQ(l.instructionTab, c.instructionTab) << c.status;
    EXPECT_EQ(l.emailBodyTab, c.emailBodyTab) << c.status;
    EXPECT_EQ(l.dataTab, c.dataTab) << c.status;
    EXPECT_EQ(l.resolvedMark, c.resolved) << c.status;
    EXPECT_EQ(l.hiddenMark, c.hidden) << c.status;
    EXPECT_EQ(l.resendButton, c.resend) << c.status;
  }
}

}  // namespace

