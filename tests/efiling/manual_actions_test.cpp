// Acting on instructions by hand: the reason kept in the notes and the new
// row, authorisation releasing an e-mail instruction, and an unmatched e-mail
// linked to its instruction.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "efiling_fixture.h"
#include "functions/efiling/efiling_log.h"
#include "main/efiling/manual_actions_controls.h"
#include "main/efiling/manual_actions_save.h"
#include "main/efiling/manual_actions_window.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "tests/support/thread_end.h"

namespace {

using namespace tq::efiling;

// Each test starts with workstation e-mail off, one presenter and company 1, "Acme Limited", to
// hang instruction headers on.
class ManualActionsTest : public EfilingTest {
 protected:
  void SetUp() override {
    EfilingTest::SetUp();
    GLO::WORKSTATIONCANEMAIL = 0;
    addPresenter();
    addCompany(1, "Acme Limited", "01234567");
  }
  // Fills the shared EFL buffer with an AP01 instruction for company 1 and writes it. It returns
  // the new header id, which addHeaderRow leaves in EFL.
  int32_t add(const std::string& status, int envelope, const std::string& method = "XML") {
    EF_LOG_HEADER.clear();
    EFL.COMPANYID = 1;
    EFL.ENVELOPENUMBER = envelope;
    EFL.FORMNUMBER = "AP01";
    EFL.EFILEMETHOD = method;
    EFL.FILINGSTATUS = status;
    // A known body line lets the authorise test check where the envelope line and the end marker
    // are placed around it.
    EFL.BODYTEXTBLOB = "6200=BODY\r\n";
    EXPECT_EQ(addHeaderRow(), 0);
    return EFL.EF_LOG_HEADERID;
  }
  // Reloads header `id` into EFL. The ASSERT inside this void helper ends only the helper, so
  // callers carry on even if the get failed.
  void read(int32_t id) {
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = id;
    ASSERT_EQ(EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID), 0);
  }
  // Positions past the end of the transaction-id key and steps back once, giving the row last in
  // that order. It returns a copy of EFLTRAN.
  EF_LOG_TRANS_RECORD lastRow() {
    EF_LOG_TRANS.clear();
    EF_LOG_TRANS.setEnd(EFLTRAN.BYEF_LOG_TRANSID);
    EXPECT_EQ(EF_LOG_TRANS.previous(), 0);
    return EFLTRAN;
  }
};

TEST_F(ManualActionsTest, AcceptingByHandKeepsTheReasonInTheNotesAndTheRow) {
  const int32_t id = add("Submitted - awaiting response", 150);
  read(id);
  // A 1000-character reason, 999 'r' then '!', makes every cut visible. The header notes keep all
  // of it, SENTEMAILTEXT keeps "||" plus the first 998 characters, and the row's USERMEMO keeps
  // the first 500.
  const std::string reason = std::string(999, 'r') + "!";
  ASSERT_TRUE(acceptManually(reason));
  read(id);
  EXPECT_EQ(EFL.FILINGSTATUS.clip(), "Accepted");
  // Accepting by hand changes the status only; DATEACCEPTED stays at its cleared value of 0.
  EXPECT_EQ(EFL.DATEACCEPTED, 0);
  EXPECT_NE(std::string(EFL.USERMEMO.view()).find("Comment:" + reason), std::string::npos);
  const auto row = lastRow();
  EXPECT_EQ(row.TYPEENTRY.clip(), "Manually Accepted");
  EXPECT_EQ(std::string(row.SENTEMAILTEXT.view()), "||" + reason.substr(0, 998));
  EXPECT_EQ(std::string(row.USERMEMO.view()), reason.substr(0, 500));
}

TEST_F(ManualActionsTest, AuthorisingByHandReleasesAnEmailInstructionWithoutTransactionId) {
  // An e-mail instruction with envelope 0, so authorising has to give it a number.
  const int32_t id = add("Awaiting Authority", 0, "Email");
  read(id);
  ASSERT_TRUE(authoriseManually("client phoned"));
  read(id);
  EXPECT_EQ(EFL.FILINGSTATUS.clip(), "Not Submitted");
  // The envelope number given here also appears in the body, zero-padded to six digits, as the
  // 6103 line: 123 becomes "000123".
  EXPECT_EQ(EFL.ENVELOPENUMBER, 123);
  EXPECT_TRUE(EFL.CH_XML_SUBMISSIONTRANSACTIONID.blank());
  EXPECT_NE(EFL.BODYTEXTBLOB.bytes().find("6103=000123\r\n"), std::string::npos);
  // The original body line is kept and the 6199=END line follows straight after it.
  EXPECT_NE(EFL.BODYTEXTBLOB.bytes().find("6200=BODY\r\n6199=END"), std::string::npos);
  EXPECT_EQ(lastRow().TYPEENTRY.clip(), "Manually Authorised");
  // Authorising may start threads; each thread still running must come to an end.
  for (int t : rt::runningThreads()) EXPECT_TRUE(threadEnds(t));
}

TEST_F(ManualActionsTest, ALinkedEmailBecomesARowOfItsInstructionDatedWhenItArrived) {
  const int32_t instruction = add("Accepted", 160);
  EF_LOG_HEADER.clear();
  EFL.FILINGSTATUS = "Other Received Email";
  // A fixed arrival date and time, so the linked row's DATE can be told apart from today's.
  EFL.DATECREATED = rt::makeDate(3, 3, 2026);
  EFL.TIMECREATED = rt::makeTime(8, 30, 0);
  EFL.SUBJECT = "Your filing";
  EFL.OTHEREMAILTEXT = "Email sent on: today\r\n\r\nthe text";
  ASSERT_EQ(addHeaderRow(), 0);
  const int32_t email = EFL.EF_LOG_HEADERID;
  // Linking moves the e-mail. Its own header row is deleted, so the get below fails. A transaction
  // row is added under the instruction with type "Received Email" and the e-mail's date and
  // subject.
  ASSERT_TRUE(linkEmail(email, instruction));
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = email;
  EXPECT_NE(EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID), 0);
  const auto row = lastRow();
  EXPECT_EQ(row.EF_LOG_HEADERID, instruction);
  EXPECT_EQ(row.TYPEENTRY.clip(), "Received Email");
  EXPECT_EQ(row.DATE, rt::makeDate(3, 3, 2026));
  EXPECT_EQ(row.SUBJECT.clip(), "Your filing");
  // The e-mail header no longer exists, so a second link is refused.
  EXPECT_FALSE(linkEmail(email, instruction));  // gone: nothing more happens
}

// The instructions to link to are read a page at a time: the last one, reached
// by scrolling to the bottom, is the one the e-mail is linked to.
TEST_F(ManualActionsTest, TheInstructionsToLinkToAreReadAPageAtATime) {
  // Thirty accepted instructions, envelopes 200 to 229, more than the list loads in one page.
  for (int envelope = 200; envelope < 230; ++envelope) add("Accepted", envelope);
  EF_LOG_HEADER.clear();
  EFL.FILINGSTATUS = "Other Received Email";
  EFL.SUBJECT = "Your filing";
  ASSERT_EQ(addHeaderRow(), 0);
  const int32_t email = EFL.EF_LOG_HEADERID;
  // LinkToInstruction stays in its window until OK is pressed, so it runs on a thread of its own.
  // That thread first loads the e-mail header into EFL under its own TableUse.
  const int thread = rt::start([email](const rt::ThreadParameters&) {
    rt::TableUse use(EF_LOG_HEADER);
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = email;
    EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID);
    tq::LinkToInstruction();
  });
  // The window only exists once its thread has run, so the driver settles before looking it up.
  driver().settle();
  const int w = driver().window("Link to another instruction");
  const size_t page = driver().rows(w, tq::LINK_LIST).size();
  EXPECT_GT(page, 0u);
  // Fewer than 30 rows proves that only a page was read, not the whole table.
  EXPECT_LT(page, 30u);
  // Envelopes are listed zero-padded to six digits, lowest first.
  EXPECT_EQ(driver().cell(w, tq::LINK_LIST, 1, 1), "000200");
  // OK stays disabled until a row is chosen.
  EXPECT_FALSE(driver().enabled(w, tq::LINK_OK));
  // Scrolling to the bottom loads the last page, so the final row is envelope 229.
  driver().scroll(w, tq::LINK_LIST, rt::EVENT_SCROLLBOTTOM);
  const auto rows = driver().rows(w, tq::LINK_LIST);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back().cells[0].text, "000229");
  // Rows are numbered from 1, so rows.size() chooses the last one.
  driver().chooseRow(w, tq::LINK_LIST, int(rows.size()));
  ASSERT_TRUE(driver().enabled(w, tq::LINK_OK));
  driver().press(w, tq::LINK_OK);
  // Pressing OK ends the dialog's thread; the test waits for it before reading the transaction
  // table.
  ASSERT_TRUE(rt::waitThread(thread));
  const auto row = lastRow();
  // The new row carries the chosen instruction's envelope and the e-mail's subject.
  EXPECT_EQ(row.ENVELOPENUMBER, 229);
  EXPECT_EQ(row.SUBJECT.clip(), "Your filing");
}

}  // namespace
