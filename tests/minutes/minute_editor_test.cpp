// The minute editor under the headless driver: adding, cancelling, saving
// unchanged, the commands that compose the text, and printing.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/minutes.h"
#include "main/minutes/minute_editor_controls.h"
#include "main/minutes/meeting_wizards.h"
#include "main/minutes/minute_editor_window.h"
#include "main/minutes/person_picker.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/minutes/standard_minute_select.h"
#include "minutes_fixture.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/richtext/document.h"
#include "runtime/richtext/rtf_control.h"
#include "runtime/richtext/rtf_dialogs.h"
#include "dictionary/tables/events/stdmin.h"
#include "main/minutes/standard_minutes_window.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/kit_view.h"

namespace {

using namespace tq::minutes;
namespace rx = rt::richtext;

// Fixture that opens the minute editor on company 7. The company's name holds a brace and a
// backslash, so the heading tests can show they were escaped in the rich text. N2 starts at 4, and
// the AGM wizard test expects 5 in the buffer.
class MinuteEditor : public MinutesTest {
 protected:
  // The globals are set to the same identifier, name and number as the stored company, and the
  // editor's headings take their text from these.
  void SetUp() override {
    MinutesTest::SetUp();
    addCompany(7, "A{B}\\C Ltd", "01234567", [] {
      COM.ADD1 = "1 High Street";
      COM.ADD5 = "AB1 2CD";
      COM.N2 = 4;
    });
    tq::COID = "7";
    tq::COMP_NAME = "A{B}\\C Ltd";
    tq::COMP_NUMBER = "01234567";
  }
  // Opens the editor for minute `id` (0: a new one) with `request`.
  int open(int32_t id, int request) {
    // Reset first, so the value left by an earlier open in a looping test is never read back as
    // this one's.
    response = -1;
    // The body runs on the fixture's worker thread and holds the two tables while it runs. Company
    // 7 is read into the buffer. For id 0 only the company is set on a cleared minute, which makes
    // a new record. The tests use request 1 to add, 2 to change and 3 to delete.
    run([this, id, request] {
      rt::TableUse company(COMPANY), minutes(MINUTES);
      COMPANY.clear();
      COM.COMPANYID = 7;
      COMPANY.get(COM.COMPANYIDKEY);
      MINUTES.clear();
      MIN.ID = id;
      if (id) MINUTES.get(MIN.IDKEY);
      else MIN.COMPANYID = 7;
      tq::GLOBALREQUEST = request;
      tq::UpdateMinutes();
      // Read after UpdateMinutes returns. The tests expect 1 after a save or delete and 2 after a
      // cancel.
      response = tq::GLOBALRESPONSE;
      // Taken in the same run, after the editor has finished, so it shows what the editor left in
      // the company buffer and not what was stored.
      agmNumberInBuffer = COM.N2;
    });
    // run has already settled the driver, so any form is open by now. A delete request shows no
    // form and gets 0.
    for (const char* t : {"Record Will Be Added", "Record Will Be Changed", "View Record"})
      if (drv.hasWindow(t)) return drv.window(t);
    return 0;
  }
  // A click on the task of the panel with this title; false when the panel shows none.
  bool task(int w, const std::string& title) {
    // A window without a task panel gives a null view and false.
    auto view = std::dynamic_pointer_cast<const rt::ui::TaskPanelView>(drv.kit(w, TASK_PANEL));
    if (!view) return false;
    for (const auto& h : view->headers)
      for (const auto& t : h.tasks)
        if (t.title == title && h.visible && t.visible) {
          drv.clickItem(w, TASK_PANEL, h.id, t.id);
          return true;
        }
    return false;
  }
  // -1 until open's body has run.
  int response = -1;
  int32_t agmNumberInBuffer = 0;
};

TEST_F(MinuteEditor, NewThenCancelLeavesNoRow) {
  // This minute belongs to company 3 and has identifier 41, so the new minute takes 42.
  addMinute(41, 3, day(1, 1, 2020), "Another company's", "text");
  int w = open(0, 1);
  ASSERT_NE(w, 0);
  EXPECT_EQ(minuteCount(), 2u) << "the new minute is added at once under the next identifier";
  EXPECT_EQ(storedMinute(42).id, 42);
  // Nothing was typed, so Cancel removes the row added at opening without asking. storedMinute
  // then finds no row and returns a record with id 0.
  drv.press(w, CANCEL);
  finish();
  EXPECT_EQ(response, 2);
  EXPECT_TRUE(drv.shownMessages().empty()) << "nothing typed: no question";
  EXPECT_EQ(minuteCount(), 1u);
  EXPECT_EQ(storedMinute(42).id, 0);
}

TEST_F(MinuteEditor, CancelAfterTypingAsksAndNoLeavesNothingYesSaves) {
  // NO runs first and leaves the table empty, so the YES pass again creates identifier 1.
  for (unsigned answer : {rt::BUTTON_NO, rt::BUTTON_YES}) {
    int w = open(0, 1);
    drv.type(w, SUBJECT, "Board meeting");
    // Registered before the press, because the question is shown while Cancel is handled.
    drv.answerInAdvance("Do you want to save the changes to this record?", answer);
    drv.press(w, CANCEL);
    finish();
    bool saved = answer == rt::BUTTON_YES;
    EXPECT_EQ(response, saved ? 1 : 2);
    EXPECT_EQ(minuteCount(), saved ? 1u : 0u);
    if (saved) { EXPECT_EQ(storedMinute(1).subject, "Board meeting"); }
  }
}

TEST_F(MinuteEditor, OpenedAndSavedWithoutEditsKeepsTheStoredBytes) {
  // Plain text, not rich text, with braces. Saving without an edit must store these bytes
  // unchanged rather than rewrite them.
  const std::string plain = "Old minute\r\nwritten as plain text {with braces}";
  addMinute(5, 7, day(3, 3, 2021), "Old", plain);
  int w = open(5, 2);
  ASSERT_NE(w, 0);
  drv.press(w, SAVE);
  finish();
  EXPECT_EQ(response, 1);
  EXPECT_EQ(storedMinute(5).narrative, plain);
}

TEST_F(MinuteEditor, ClearTextInsertsTheEscapedHeading) {
  addMinute(5, 7, day(3, 3, 2021), "Old", "Some long text that goes");
  int w = open(5, 2);
  ASSERT_TRUE(task(w, "Clear Text & Insert Heading"));
  drv.press(w, SAVE);
  finish();
  rx::Document d = rx::readRtf(storedMinute(5).narrative);
  ASSERT_GE(d.paragraphs.size(), 2u);
  // The 37 characters are the 10-character name, a 2-character break and the 25-character number
  // line. The braces and backslash read back literally, so they were escaped when written.
  EXPECT_EQ(d.plainText().substr(0, 37), "A{B}\\C Ltd\r\n(Company Number 01234567)");
  EXPECT_TRUE(d.paragraphs[0].runs[0].format.bold);
  EXPECT_EQ(d.paragraphs[0].format.align, rx::Alignment::Centre);
}

TEST_F(MinuteEditor, RegisteredOfficeAndBoldAtTheCaret) {
  // "Start:" is six characters followed by two spaces, so caret 7 lies between the spaces. The
  // address lands there with one space on each side.
  addMinute(5, 7, 0, "Office", "{\\rtf1 Start:  end}");
  int w = open(5, 2);
  drv.postEvent(w, rt::Event{rx::EVENT_CARETMOVED, w, NARRATIVE, rx::caretParam(7, 7)});
  ASSERT_TRUE(task(w, "Insert Registered Office Address"));
  drv.settle();
  // Exactly one question is pending: the information message asking how to lay out the address.
  // The answer 2 gives the comma-separated form.
  ASSERT_EQ(drv.pendingMessages().size(), 1u);
  EXPECT_EQ(drv.pendingMessages()[0].icon, rt::Icon::Information);
  drv.answer(drv.pendingMessages()[0].text, 2);  // Commas
  // Selects the first five characters, "Start", so Bold applies to that word alone and it becomes
  // the first run.
  drv.postEvent(w, rt::Event{rx::EVENT_CARETMOVED, w, NARRATIVE, rx::caretParam(0, 5)});
  drv.press(w, BOLD);
  drv.press(w, SAVE);
  finish();
  rx::Document d = rx::readRtf(storedMinute(5).narrative);
  EXPECT_EQ(d.plainText(), "Start: 1 High Street, AB1 2CD end");
  EXPECT_TRUE(d.paragraphs[0].runs[0].format.bold);
  EXPECT_EQ(rx::toUtf8(d.paragraphs[0].runs[0].text), "Start");
}

TEST_F(MinuteEditor, PrintWhileAddingAsksToSaveFirst) {
  int w = open(0, 1);
  // A minute being added has no stored row yet, so printing is refused with a message until it is
  // saved.
  ASSERT_TRUE(task(w, "Print Minute"));
  drv.settle();
  bool asked = false;
  for (const auto& m : drv.pendingMessages())
    if (m.title == "Save Record First" && m.text == "Before you can print this report you must first save the new record")
      asked = true;
  EXPECT_TRUE(asked);
  drv.answer("Before you can print this report you must first save the new record", rt::BUTTON_OK);
  drv.press(w, CANCEL);
  finish();
  // Cancel after the refused print stores nothing.
  EXPECT_EQ(minuteCount(), 0u);
}

TEST_F(MinuteEditor, DeleteAsksAndCancelKeepsTheMinute) {
  addMinute(5, 7, 0, "Keep", "x");
  // CANCEL runs first and keeps the row, so the OK pass still has a minute to delete.
  for (unsigned answer : {rt::BUTTON_CANCEL, rt::BUTTON_OK}) {
    drv.answerInAdvance(
        "You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.", answer);
    // Request 3 opens no form. The confirmation comes straight from UpdateMinutes, so it is
    // answered in advance.
    open(5, 3);
    finish();
    EXPECT_EQ(response, answer == rt::BUTTON_OK ? 1 : 2);
    EXPECT_EQ(minuteCount(), answer == rt::BUTTON_OK ? 0u : 1u);
  }
}

}  // namespace

namespace {

TEST_F(MinuteEditor, AgmWizardHeadsTheMinuteAndIncrementsTheAgmNumberInTheBufferOnly) {
  // The wizard numbers the meeting from MINUTES_LASTAGMNO and dates it from TO_DATE. The expected
  // subject and date below come from these two values.
  tq::MINUTES_LASTAGMNO = 111;
  tq::TO_DATE = day(22, 6, 2021);
  tq::FROM_DATE = day(1, 1, 2021);
  addMinute(5, 7, 0, "", "");
  int w = open(5, 2);
  ASSERT_TRUE(task(w, "AGM Meeting Wizard"));
  int wizard = drv.window("AGM Minutes Wizard");
  drv.press(wizard, WZ_CREATE);
  // Answering yes raises N2 from 4 to 5 in the company buffer that open loaded.
  drv.answer("Would you like to increment the number of the last AGM in the Company file?", rt::BUTTON_YES);
  drv.press(w, SAVE);
  finish();
  EXPECT_EQ(agmNumberInBuffer, 5) << "COM:N2 went up by one in the editor's company buffer";
  // Reads the company afresh on this thread, so the check sees the stored row and not the editor's
  // buffer.
  COMPANY.clear();
  COM.COMPANYID = 7;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  EXPECT_EQ(COM.N2, 4) << "the stored company is not written by the editor";
  StoredMinute m = storedMinute(5);
  EXPECT_EQ(m.subject, "111th AGM");
  EXPECT_EQ(m.date, day(22, 6, 2021));
  std::string plain = rx::readRtf(m.narrative).plainText();
  EXPECT_NE(plain.find("Minutes of the 111th Annual General Meeting of the Company"), std::string::npos) << plain;
  EXPECT_NE(plain.find("held at the registered office on 22nd June 2021"), std::string::npos);
}

TEST_F(MinuteEditor, CancelledWizardLeavesTheMinuteAsItWas) {
  addMinute(5, 7, day(1, 2, 2021), "Kept", "{\\rtf1 kept}");
  int w = open(5, 2);
  ASSERT_TRUE(task(w, "Directors Meeting Wizard"));
  // Cancelling the wizard must raise no message and leave the editor unchanged.
  drv.press(drv.window("Directors Minutes Wizard"), WZ_CANCEL);
  EXPECT_TRUE(drv.pendingMessages().empty());
  drv.press(w, CANCEL);
  finish();
  // No change was recorded, so Cancel closes without the save question and the narrative keeps its
  // bytes.
  EXPECT_TRUE(drv.shownMessages().empty()) << "nothing changed: no question on Cancel";
  EXPECT_EQ(storedMinute(5).narrative, "{\\rtf1 kept}");
}

}  // namespace

namespace {

TEST_F(MinuteEditor, RetrievedStandardMinuteIsHeadedInBoldWithTheCompany) {
  // Two standard minutes, one rich text and one plain. The list must show both.
  addStandardMinute("Change of name", "{\\rtf1\\ansi It was resolved\\par that the name be changed.}");
  addStandardMinute("Plain", "A plain standard minute");
  addMinute(5, 7, 0, "", "{\\rtf1 old text}");
  int w = open(5, 2);
  ASSERT_TRUE(task(w, "Retrieve Standard Minute"));
  int select = drv.window("Select Standard Minute");
  EXPECT_EQ(drv.rows(select, SS_LIST).size(), 2u);
  // Import is pressed without choosing a row. The expected text below is that of "Change of name".
  drv.press(select, SS_IMPORT);
  drv.press(w, SAVE);
  finish();
  rx::Document d = rx::readRtf(storedMinute(5).narrative);
  // Paragraphs 0 and 1 are the bold name and number lines, 2 and 3 are empty, and 4 is the first
  // line of the standard minute. The name again reads back with its brace and backslash.
  EXPECT_EQ(d.plainText(), "A{B}\\C Ltd\r\n(Company Number 01234567)\r\n\r\n\r\nIt was resolved\r\nthat the name be changed.");
  EXPECT_TRUE(d.paragraphs[0].runs[0].format.bold);
  EXPECT_TRUE(d.paragraphs[1].runs[0].format.bold);
  EXPECT_FALSE(d.paragraphs[4].runs[0].format.bold) << "bold ends at the end marker";
}

}  // namespace

namespace {

TEST_F(MinuteEditor, InsertPersonPutsTheNameAndAddressAtTheCaret) {
  // Person 3 is both a director and a member of company 7, so the picker lists them in both lists.
  PERSON.clear();
  PER.PERSONID = 3;
  PER.TITLE = "Mr";
  PER.FORENAMES = "John";
  PER.SURNAME = "Smith";
  PER.ADDRESS1 = "1 Road";
  PER.ADDRESSPOSTCODE = "AB1 2CD";
  ASSERT_EQ(PERSON.add(), 0);
  DIRECTORS.clear();
  DIR.DIRECTORID = 1, DIR.COMPANYID = 7, DIR.PERSONID = 3, DIR.DIRECTORFLAG = "Director", DIR.FILEDAS = "Smith";
  ASSERT_EQ(DIRECTORS.add(), 0);
  MEMBERS.clear();
  MEM.COMPANYID = 7, MEM.PERSONID = 3, MEM.MEMBERID = "A1", MEM.FILEDAS = "Smith";
  // The member ceased on the same day as M_TEMPDATE. The picker counts that as ceased and shows
  // the folio in red.
  MEM.DATE_ENTERED = day(1, 1, 2020), MEM.DATE_CEASED = day(1, 6, 2020);
  ASSERT_EQ(MEMBERS.add(), 0);
  tq::M_TEMPDATE = day(1, 6, 2020);
  addMinute(5, 7, 0, "", "");
  int w = open(5, 2);
  ASSERT_TRUE(task(w, "Insert Person"));
  int picker = drv.window("Select Person");
  EXPECT_EQ(drv.rows(picker, PP_MEMBERS)[0].cells[2].fg, rt::ui::rgb(255, 0, 0)) << "ceased on the date: red folio";
  // Accepting from the officers list inserts the name and the address lines, with the empty
  // postcode and address fields left out. The empty narrative ends as exactly these three lines.
  drv.press(picker, PP_OFFICERS_ACCEPT);
  drv.press(w, SAVE);
  finish();
  EXPECT_EQ(rx::readRtf(storedMinute(5).narrative).plainText(), "Mr John Smith\r\n1 Road\r\nAB1 2CD");
}

}  // namespace

namespace {

// Thirty members: the picker's list holds a page of them; in folio order a
// typed letter steps to the first folio with it and on through them, and the
// member accepted is the one highlighted.
TEST_F(MinuteEditor, ThePickerReadsItsMembersAPageAtATimeAndStepsByFolio) {
  // Persons 101 to 130 get folios A11 to A30 for i up to 20, and B31 to B40 after that. The second
  // B folio is B32, which is i = 22, person 122 and "22 Road".
  for (int i = 1; i <= 30; ++i) {
    PERSON.clear();
    PER.PERSONID = 100 + i;
    PER.SURNAME = "Member" + std::to_string(100 + i);
    PER.ADDRESS1 = std::to_string(i) + " Road";
    ASSERT_EQ(PERSON.add(), 0);
    MEMBERS.clear();
    MEM.COMPANYID = 7, MEM.PERSONID = 100 + i, MEM.FILEDAS = PER.SURNAME.clip();
    MEM.MEMBERID = std::string(i <= 20 ? "A" : "B") + std::to_string(10 + i);
    ASSERT_EQ(MEMBERS.add(), 0);
  }
  // Cleared so the find below can only succeed if the picker wrote the accepted person.
  tq::NAME_ADDRESS_1 = "";
  // Runs the picker on its own thread rather than through run, so the fixture's thread_ stays
  // unset and this test waits on t itself.
  const int t = rt::start([](const rt::ThreadParameters&) {
    rt::TableUse company(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 7;
    COMPANY.get(COM.COMPANYIDKEY);
    tq::GetDirector_member_details();
  });
  drv.settle();
  const int picker = drv.window("Select Person");
  const size_t page = drv.rows(picker, PP_MEMBERS).size();
  EXPECT_GT(page, 0u);
  // Fewer than thirty rows shows the list was filled a page at a time and not all at once.
  EXPECT_LT(page, 30u);
  // Sorting by column 3 is what turns on stepping by folio. The heading then gains the sort
  // marker.
  drv.clickHeading(picker, PP_MEMBERS, 3);
  EXPECT_EQ(drv.heading(picker, PP_MEMBERS, 3), "\xC2\xBB" "Folio");
  for (int i = 0; i < 2; ++i)
    drv.postEvent(picker, {rt::EVENT_ALERTKEY, picker, PP_MEMBERS, rt::ui::keyOfCharacter('b'), "b"});
  const int row = drv.selectedRow(picker, PP_MEMBERS);
  ASSERT_GT(row, 0);
  EXPECT_EQ(drv.cell(picker, PP_MEMBERS, row, 3), "B32") << "the second B folio";
  drv.press(picker, PP_MEMBERS_ACCEPT);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_NE(tq::NAME_ADDRESS_1.clip().find("Member122\r\n22 Road"), std::string::npos) << tq::NAME_ADDRESS_1.clip();
}

}  // namespace

namespace {

TEST_F(MinuteEditor, MinuteBeyondTheMemoIsRefusedAtSaveWithTheTextKept) {
  addMinute(5, 7, 0, "Long", "{\\rtf1 short}");
  int w = open(5, 2);
  std::string body;
  while (body.size() < 70000) body += "A long resolution paragraph.\\par ";
  const std::string longText = "{\\rtf1 " + body + "}";
  drv.type(w, NARRATIVE, longText);
  drv.answerInAdvance(
      "The text of this minute is longer than a minute can hold (64000 characters of rich text).  Shorten it and save "
      "again.",
      rt::BUTTON_OK);
  drv.press(w, SAVE);
  // A refused save keeps the form open and the whole text in it. Only the shortened text is then
  // stored.
  ASSERT_TRUE(drv.hasWindow("Record Will Be Changed")) << "the form stays open";
  EXPECT_EQ(drv.read(w, NARRATIVE), longText) << "the whole text stays in the editor";
  drv.type(w, NARRATIVE, "{\\rtf1 shortened}");
  drv.press(w, SAVE);
  finish();
  EXPECT_EQ(storedMinute(5).narrative, "{\\rtf1 shortened}");
}

}  // namespace

namespace {

// The narrative control's anchor and caret, in that order.
std::pair<size_t, size_t> selection(rt::ui::TestDriver& drv, int w) {
  const rt::ui::ControlState c = drv.state(w).controls.at(NARRATIVE);
  return {c.anchor, c.caret};
}

TEST_F(MinuteEditor, FindAndReplaceFromTheToolbar) {
  // In the driver's offsets the break between paragraphs counts as one character. "The cat sat."
  // fills 0 to 11, the break is 12, so the second paragraph starts at 13 and its "Cat" lies at 17
  // to 20.
  addMinute(5, 7, 0, "Find", "{\\rtf1 The cat sat.\\par The Cat ran.\\par Last line}");
  int w = open(5, 2);
  drv.press(w, FIND);
  int find = drv.window("Find");
  drv.type(find, rx::RD_FIND_TEXT, "cat");
  drv.press(find, rx::RD_FIND_NEXT);
  EXPECT_EQ(selection(drv, w), (std::pair<size_t, size_t>(4, 7)));
  drv.press(find, rx::RD_FIND_NEXT);
  EXPECT_EQ(selection(drv, w), (std::pair<size_t, size_t>(17, 20))) << "any case, in the next paragraph";
  drv.check(find, rx::RD_MATCH_CASE, true);
  // With case matched, nothing after 20 matches "cat", so the search wraps to the one at 4.
  drv.press(find, rx::RD_FIND_NEXT);
  EXPECT_EQ(selection(drv, w), (std::pair<size_t, size_t>(4, 7))) << "past the end it goes on from the start";
  drv.type(find, rx::RD_FIND_TEXT, "dog");
  drv.press(find, rx::RD_FIND_NEXT);
  EXPECT_EQ(drv.read(find, rx::RD_STATUS), "Cannot find \"dog\".");
  // A failed search reports in the status and leaves the selection where it was.
  EXPECT_EQ(selection(drv, w), (std::pair<size_t, size_t>(4, 7)));
  drv.press(find, rx::RD_CLOSE);

  drv.press(w, REPLACE);
  int replace = drv.window("Find and Replace");
  // The dialog is filled from the selection, which is still "cat" at 4 to 7.
  EXPECT_EQ(drv.read(replace, rx::RD_FIND_TEXT), "cat") << "the selected text is offered";
  drv.check(replace, rx::RD_MATCH_CASE, false);
  drv.type(replace, rx::RD_REPLACE_TEXT, "dog");
  drv.press(replace, rx::RD_REPLACE);
  // "dog" has the same length as "cat", so the next match keeps its offsets of 17 to 20.
  EXPECT_EQ(selection(drv, w), (std::pair<size_t, size_t>(17, 20))) << "replaced, and the next one selected";
  drv.press(replace, rx::RD_REPLACE_ALL);
  // Only the second "Cat" is left to replace by then.
  EXPECT_EQ(drv.read(replace, rx::RD_STATUS), "1 replacement made.");
  drv.press(replace, rx::RD_CLOSE);
  drv.press(w, SAVE);
  finish();
  EXPECT_EQ(rx::readRtf(storedMinute(5).narrative).plainText(), "The dog sat.\r\nThe dog ran.\r\nLast line");
}

TEST_F(MinuteEditor, IndentsOfTheSelectedParagraphsAndTheFormatAtTheCaret) {
  // The first paragraph is centred, with "bold" in bold from offset 4. The second and third
  // paragraphs are left-aligned, not bold, and start at 9 and 13.
  addMinute(5, 7, 0, "Indents", "{\\rtf1\\pard\\qc One \\b bold\\par\\pard\\b0 Two\\par Three}");
  int w = open(5, 2);
  drv.postEvent(w, rt::Event{rx::EVENT_CARETMOVED, w, NARRATIVE, rx::caretParam(7, 7)});
  EXPECT_EQ(drv.read(w, BOLD), "1");
  EXPECT_EQ(drv.read(w, ALIGN_CENTRE), "1");
  // The rich text sets no font, so size 12 and Arial are the editor's defaults.
  EXPECT_EQ(drv.read(w, FONT_SIZE), "12");
  EXPECT_EQ(drv.read(w, FONT_NAME), "Arial");
  // The selection from 10 to 15 covers the second and third paragraphs, so only those two take the
  // indents.
  drv.postEvent(w, rt::Event{rx::EVENT_CARETMOVED, w, NARRATIVE, rx::caretParam(15, 10)});
  EXPECT_EQ(drv.read(w, BOLD), "0") << "the toolbar follows the caret";
  EXPECT_EQ(drv.read(w, ALIGN_LEFT), "1");

  drv.press(w, INDENTS);
  int dialog = drv.window("Paragraph Indents");
  EXPECT_EQ(drv.read(dialog, rx::RD_LEFT), "0.00");
  // Text that is not a distance is refused. The dialog stays open with a status message.
  drv.type(dialog, rx::RD_LEFT, "abc");
  drv.press(dialog, rx::RD_OK);
  ASSERT_TRUE(drv.hasWindow("Paragraph Indents")) << "no distance: the dialog stays";
  EXPECT_FALSE(drv.read(dialog, rx::RD_STATUS).empty());
  drv.type(dialog, rx::RD_LEFT, "1.27");
  drv.type(dialog, rx::RD_FIRST, "-0.5");
  drv.press(dialog, rx::RD_OK);
  EXPECT_FALSE(drv.hasWindow("Paragraph Indents"));
  drv.press(w, SAVE);
  finish();
  rx::Document d = rx::readRtf(storedMinute(5).narrative);
  ASSERT_EQ(d.paragraphs.size(), 3u);
  EXPECT_EQ(d.paragraphs[0].format.leftIndent, 0);
  for (size_t i : {1u, 2u}) {
    // The indents are in centimetres, stored as twips at 1440 per inch. 1.27 cm is half an inch,
    // 720 twips, and -0.5 cm is about -283.46, which rounds to -283.
    EXPECT_EQ(d.paragraphs[i].format.leftIndent, 720);
    EXPECT_EQ(d.paragraphs[i].format.firstIndent, -283);
    EXPECT_EQ(d.paragraphs[i].format.rightIndent, 0);
  }
}

TEST_F(MinuteEditor, TabStopsOfTheStandardMinute) {
  addStandardMinute("Tabs", "{\\rtf1 Name\\tab Amount\\par Next}");
  // Request 2 on the standard minute opens the amend form on the worker thread.
  run([] {
    rt::TableUse table(STDMIN);
    STDMIN.clear();
    STDMIN.NAME = "Tabs";
    STDMIN.get(STDMIN.NAMEKEY);
    tq::GLOBALREQUEST = 2;
    tq::UpdateStdmin();
  });
  int form = drv.window("Amend the Standard Minute");
  drv.press(form, TAB_STOPS);
  int dialog = drv.window("Tab Stops");
  // 5 and 2.54 are added. 0 is refused with a status message and adds no row.
  for (const char* at : {"5", "2.54", "0"}) {
    drv.type(dialog, rx::RD_POSITION, at);
    drv.press(dialog, rx::RD_SET);
  }
  EXPECT_FALSE(drv.read(dialog, rx::RD_STATUS).empty()) << "0 is no tab stop";
  ASSERT_EQ(drv.rows(dialog, rx::RD_STOPS).size(), 2u);
  // Stops are listed in ascending order, so row 1 is 2.54. Row 2, which is 5, is then cleared.
  EXPECT_EQ(drv.cell(dialog, rx::RD_STOPS, 1, 1), "2.54");
  drv.chooseRow(dialog, rx::RD_STOPS, 2);
  drv.press(dialog, rx::RD_CLEAR);
  drv.type(dialog, rx::RD_POSITION, "7.5");
  // OK also sets the 7.5 typed into the position field. 2.54 cm is 1440 twips and 7.5 cm is about
  // 4251.97, which rounds to 4252.
  drv.press(dialog, rx::RD_OK);
  drv.press(form, SAVE);
  finish();
  STDMIN.clear();
  STDMIN.NAME = "Tabs";
  ASSERT_EQ(STDMIN.get(STDMIN.NAMEKEY), 0);
  rx::Document d = rx::readRtf(STDMIN.NARRATIVE.str());
  EXPECT_EQ(d.paragraphs[0].format.tabs, (std::vector<int>{1440, 4252}));
  // Only the first paragraph gets the stops. The second keeps none.
  EXPECT_TRUE(d.paragraphs[1].format.tabs.empty());
  EXPECT_EQ(d.plainText(), "Name\tAmount\r\nNext");
}

}  // namespace
