// The submission's outcome table and texts, the change summary, and the
// Problems window's print and clipboard.
#include <gtest/gtest.h>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/work_files/cert.h"
#include "main/officer_forms/submission_rules.h"
#include "main/officer_forms/view_problems_window.h"
#include "officer_fixture.h"
#include "reports/office/office_report.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/ui/clipboard.h"
#include "tests/support/thread_end.h"

namespace {

using namespace tq::officer_forms;

// Table of outcome codes, each with the dialog shown, message key, header and rejection flags,
// whether a transaction row is written, and the memo length. Only memo lengths are pinned, not
// their text.
TEST(OutcomeRules, EachOutcomeShowsAndWritesItsOwn) {
  using S = OutcomeEffect::Shown;
  struct Case {
    int32_t outcome;
    S shown;
    const char* key;
    bool touched, rejected, row;
    size_t memoLength;
  } cases[] = {
      {0, S::StandardMessage, "efile_ok", true, false, true, 0},
      {999990, S::StandardMessage, "efile_cancelled", false, false, false, 0},
      {999991, S::StandardMessage, "efile_tx_id", true, true, false, 157},
      {999992, S::StandardMessage, "efile_unrecog", true, true, false, 115},
      {999993, S::BlankAnswerBox, "", true, true, false, 99},
      {999994, S::NoIdentifierBox, "", true, true, false, 129},
      {999999, S::StandardMessage, "efile_problem", false, false, false, 0},
      {8026, S::GatewayErrorBox, "", true, true, true, 0},
  };
  for (const auto& c : cases) {
    // Tags any failure in this iteration with the outcome code, so a failing row in the table can
    // be identified.
    SCOPED_TRACE(c.outcome);
    const OutcomeEffect e = outcomeEffect(c.outcome);
    EXPECT_EQ(e.shown, c.shown);
    EXPECT_EQ(e.messageKey, c.key);
    EXPECT_EQ(e.headerTouched, c.touched);
    EXPECT_EQ(e.rejected, c.rejected);
    EXPECT_EQ(e.transactionRow, c.row);
    EXPECT_EQ(e.memo.size(), c.memoLength);
  }
  // An empty reference gives an empty memo. A reference with trailing blanks is trimmed and, for
  // 8026, preceded by two blank CRLF lines.
  EXPECT_EQ(headerMemo(8026, ""), "");
  EXPECT_EQ(headerMemo(8026, "Ref 1  "), "\r\n\r\nContact/Ref. Ref 1");
  EXPECT_EQ(headerMemo(999999, "Ref 1"), "Contact/Ref. Ref 1");  // never written: the row is not touched
  EXPECT_EQ(rejectExaminerComment().size(), 208u);
  // The submission loses its trailing blanks, each lone "\n" in the response becomes "\r\n", and
  // both parts sit under their own heading lines separated by blank lines.
  EXPECT_EQ(exchangeRecord("<a/>  ", "x\ny"),
            "-----XML Submission-----\r\n\r\n<a/>\r\n\r\n-----Companies House XML Response-----\r\n\r\nx\r\ny");
  EXPECT_EQ(waitText("LL AP01"), "Submitting Form LL AP01\r\nPlease wait ...");
}

TEST(ChangeReason, PiecesJoinAsTheFlagsSay) {
  // Builds flags for a director (type "0"), lets the case edit them, and returns the joined reason
  // text.
  auto f = [](auto edit) {
    ChangeFlags c;
    c.appointmentType = "0";
    edit(c);
    return changeReason(c);
  };
  EXPECT_EQ(f([](ChangeFlags&) {}), "");
  // "of" pieces share a single prefix and are joined with ", " in the order Name, Address, Other
  // Directorships.
  EXPECT_EQ(f([](ChangeFlags& c) { c.name = c.address = true; }), "Change of Name, Address");
  EXPECT_EQ(f([](ChangeFlags& c) { c.address = true; }), "Change of Address");
  EXPECT_EQ(f([](ChangeFlags& c) { c.address = c.otherDirectorships = true; }), "Change of Address, Other Directorships");
  // An other change uses the form "Change <type> to <value>" without "of". A date of birth is
  // written dd/mm/yyyy, as the next case shows.
  EXPECT_EQ(f([](ChangeFlags& c) {
              c.other = true;
              c.otherType = "Nationality";
              c.nationality = "French";
            }),
            "Change Nationality to French");
  EXPECT_EQ(f([](ChangeFlags& c) {
              c.other = true;
              c.otherType = "Date of Birth";
              c.newDateOfBirth = rt::makeDate(4, 5, 1961);
            }),
            "Change Date of Birth to 04/05/1961");
  // Here the name change alone is reported: with occupationOverridden and a personId set, the
  // occupation piece is left out.
  EXPECT_EQ(f([](ChangeFlags& c) {
              c.name = c.other = true;
              c.otherType = "Occupation";
              c.occupation = "Pilot";
              c.occupationOverridden = true;
              c.personId = 9;
            }),
            "Change of Name");
  // For a secretary, an occupation change adds nothing to the text.
  EXPECT_EQ(f([](ChangeFlags& c) {
              c.appointmentType = "1";
              c.other = true;
              c.otherType = "Occupation";
              c.occupation = "Pilot";
            }),
            "");
  // The secretary's other-directorships flag adds nothing, and an "Other" type appears as "Change
  // Other: <text>".
  EXPECT_EQ(f([](ChangeFlags& c) {
              c.appointmentType = "1";
              c.otherDirectorships = c.other = true;
              c.otherType = "Other";
              c.otherText = "Honours";
            }),
            "Change Other: Honours");
}

class ProblemsWindowTest : public OfficerFormsTest {};

TEST_F(ProblemsWindowTest, PrintPrintsAndCopiesTheTextWithoutTrailingBlanks) {
  std::vector<std::string> printed;
  // Printing is replaced by a recorder of PDF paths, and progress windows are turned off so
  // nothing else opens. The recorded clipboard is cleared so only this test's copies are counted.
  tq::office::hooks().printOptions = [&](const std::string& pdf, int32_t, uint8_t) { printed.push_back(pdf); };
  tq::office::hooks().progressWindows = false;
  rt::ui::clearRecordedClipboard();
  {
    // CERT is left holding exactly one fresh row before the window opens.
    rt::TableUse c(CERT);
    CERT.clear();
    ASSERT_EQ(CERT.add(), 0);
  }
  int32_t response = -1;
  // The window runs on its own thread with request 4 set. The response it leaves in GLOBALRESPONSE
  // is captured for the final check.
  const int thread = rt::start([&](const rt::ThreadParameters&) {
    tq::GLOBALREQUEST = 4;
    tq::ViewProblems(std::string("Line one\r\nLine two\r\n") + std::string(980, ' '));
    response = tq::GLOBALRESPONSE;
  });
  driver().settle();
  int w = driver().window("Problems");
  // The text control holds 10000 characters, far more than the 998 characters passed in.
  EXPECT_EQ(driver().read(w, tq::PROBLEMS_TEXT).size(), 10000u);
  // Each press both prints and copies, so two presses give two PDFs and two clipboard entries.
  // Each copy drops the 980 trailing blanks but keeps the final CRLF.
  driver().press(w, tq::PROBLEMS_PRINT);
  driver().press(w, tq::PROBLEMS_PRINT);
  EXPECT_EQ(printed.size(), 2u);
  EXPECT_EQ(rt::ui::recordedClipboard(),
            (std::vector<std::string>{"Line one\r\nLine two\r\n", "Line one\r\nLine two\r\n"}));
  driver().press(w, tq::PROBLEMS_CLOSE);
  ASSERT_TRUE(threadEnds(thread));
  EXPECT_EQ(response, 2);  // opened with the select request
  // Hooks are put back to their defaults so later tests print and show progress normally.
  tq::office::hooks() = {};
}

}  // namespace
