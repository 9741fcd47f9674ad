// The road of a report's PDF through the print options: naming, view and
// print, keeping a copy with its events row, e-mail through the mail drop,
// protection, and the failures a user must be told of.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <cctype>

#include <filesystem>

#include "../pdf/pdf_fixtures.h"
#include "../pdf/run_program.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/queues/add_event_q.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/subscription.h"
#include "functions/mail/EMAIL_PDF.h"
#include "functions/pdf/PDF_PRINTOPTIONS.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "functions/pdf/PDF_WATERMARK_PASSWORD.h"
#include "functions/pdf/WRITEPDF_PASSWORD.h"
#include "runtime/core/crc32.h"
#include "runtime/core/date.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/rights/password_hash.h"
#include "runtime/rights/rights.h"
#include "runtime/rights/user_file.h"
#include "runtime/ui/test_driver.h"
#include "services_fixture.h"
#include "tests/support/file_event.h"

namespace {

using rt::ui::TestDriver;
using namespace tq;

// Each test starts with a two-page PDF at the temporary report name, an empty event queue, a
// created CONTACTS table and a logged-in supervisor, and then drives the print options window
// through TestDriver.
class PrintOptions : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Emptying the queue first keeps rows queued by one test from becoming events in the next.
    ADDEVENTQ.free();
    PDF_COEMAIL.clear();
    PDF_LONGDESCRIPTION = "Data Usage.";
    // This call sets PDF_FILENAME, PDF_FILEDESCRIPTION and PDF_EMAILSUBJECT from the form name,
    // registration number, date and time, and the PDF is then written at PDF_FILENAME.
    PDF_SETTEMPFILENAME("Form 288a", "SC123456", rt::makeDate(31, 12, 2009), rt::makeTime(14, 30, 15, 7));
    ASSERT_TRUE(tqtest::makePdf(PDF_FILENAME.clip(), "Alpha report", 2));
    ASSERT_EQ(CONTACTS.create(), 0) << CONTACTS.errorText();
    // E-mailing a copy asks for the "Email Data Files" right: a supervisor
    // holds every right.
    rt::rights::setPasswordHashCost(1000);
    rt::ds_SetPath(data(""));
    rt::rights::UserFile users;
    users.users.push_back({"boss", "The Boss", rt::rights::kSupervisorLevel, "", rt::rights::hashPassword("secret1")});
    users.users.push_back({"clerk", "A Clerk", 1, "", rt::rights::hashPassword("secret2")});
    users.access.push_back({"Email Data Files", "clerk", {}});
    ASSERT_TRUE(rt::rights::saveUserFile(data(""), users));
    // Logging in as the supervisor lets the e-mail tests get past the rights check.
    ASSERT_NE(rt::ds_LoginCheck("boss", "secret1"), 0);
  }
  void TearDown() override {
    // Logging out here means the next test's login starts with no user signed in.
    rt::ds_Logout(0);
    ServicesTest::TearDown();
  }
  // longName is stored in CORRESPADDRESS. When it is set, the window title and descriptions use
  // it; with it empty, NAME is used, as the "Alpha Limited" tests show.
  void addCompany(int32_t id, const std::string& name, const std::string& longName = {}) {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = id;
    COM.NAME = name;
    COM.TQ_GUID = "G" + std::to_string(id);
    COM.GUID_3RDPARTY = "T" + std::to_string(id);
    COM.CORRESPADDRESS = longName;
    ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
  }
  // One SUBSCRIPTION row supplies the default ticks of the event box and the save box.
  void setDefaults(uint8_t events, uint8_t save) {
    rt::TableUse use(SUBSCRIPTION);
    SUBSCRIPTION.clear();
    SUB.DEFAULT_CREATEEVENTS = events;
    SUB.DEFAULT_SAVEREPORTS = save;
    ASSERT_EQ(SUBSCRIPTION.add(), 0) << SUBSCRIPTION.errorText();
  }
  // Starts the window on a thread of its own, as a report's thread would.
  int open(int32_t companyId, uint8_t defaultNoSave = 0, uint8_t saveOption = 0) {
    // The window runs on its own thread so the test thread can drive it. GLO::SAVECERTLOG is read
    // on that thread once PDF_PRINTOPTIONS returns, and is checked only after waitThread.
    thread = rt::start([=, this](const rt::ThreadParameters&) {
      PDF_PRINTOPTIONS(companyId, 0, 0, {}, defaultNoSave, saveOption);
      saveCertLog = GLO::SAVECERTLOG;
    });
    drv.settle();
    // settle waits for the window to appear, and the newest title is taken to be this window.
    return drv.window(drv.titles().back());
  }
  // Copies are kept and events written only when the window closes, so checks on files and rows
  // must come after this.
  void closeWith(int w) {
    drv.press(w, PRINTOPTIONS_CLOSE);
    ASSERT_TRUE(rt::waitThread(thread));
  }
  std::vector<EVENTS_RECORD> events() {
    std::vector<EVENTS_RECORD> out;
    rt::TableUse use(EVENTS);
    EVENTS.set();
    while (EVENTS.next() == 0) out.push_back(EVE);
    return out;
  }
  TestDriver drv;
  int thread = 0;
  // -1 shows that the window thread never stored a value.
  int saveCertLog = -1;
};

TEST_F(PrintOptions, TemporaryNameCarriesNumberDescriptionAndStamp) {
  // The parts are number, description, yyyymmdd and hhmmsscc; 31/12/2009 at 14:30:15.07 gives
  // "20091231 14301507".
  EXPECT_EQ(PDF_FILEDESCRIPTION.clip(), "SC123456 Form 288a 20091231 14301507.pdf");
  EXPECT_EQ(PDF_FILENAME.clip(), temp("Reports/SC123456 Form 288a 20091231 14301507.pdf"));
  EXPECT_EQ(PDF_EMAILSUBJECT.clip(), "Form 288a");
  PDF_SETTEMPFILENAME("Action Report", "", rt::makeDate(5, 1, 2010), rt::makeTime(9, 5, 3, 0));
  // With a blank registration number the name starts at the description, with no leading space.
  EXPECT_EQ(PDF_FILEDESCRIPTION.clip(), "Action Report 20100105 09050300.pdf");
}

TEST_F(PrintOptions, ViewAndPrintReachTheShellWithTheFile) {
  addCompany(7, "Alpha Limited", "Alpha Holdings (Europe) Public Limited Company");
  int w = open(7);
  EXPECT_EQ(drv.state(w).title, "Report: Form 288a for Alpha Holdings (Europe) Public Limited Company");
  drv.press(w, PRINTOPTIONS_VIEW);
  drv.press(w, PRINTOPTIONS_PRINT);
  auto requests = shell->requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].verb, rt::shell::Verb::Open);
  EXPECT_EQ(requests[0].target, PDF_FILENAME.clip());
  EXPECT_EQ(requests[1].verb, rt::shell::Verb::Print);
  EXPECT_EQ(requests[1].target, PDF_FILENAME.clip());
  // After view and print the current folder is the data folder, compared without the trailing
  // slash that data("") carries.
  EXPECT_EQ(rt::currentFolder(), data("").substr(0, data("").size() - 1));
  closeWith(w);
}

TEST_F(PrintOptions, KeepCopiesIntoReportsAndRecordsTheCrc) {
  addCompany(7, "Alpha Limited");
  setDefaults(1, 1);
  int w = open(7);
  EXPECT_EQ(drv.read(w, PRINTOPTIONS_CREATEEVENT), "1");
  EXPECT_EQ(drv.read(w, PRINTOPTIONS_SAVEREPORT), "1");
  EXPECT_EQ(drv.read(w, PRINTOPTIONS_NOTE), "Data Usage.");
  closeWith(w);
  EXPECT_EQ(saveCertLog, 1);
  // The kept copy goes into data/Reports under the same name as the temporary file in
  // temp/Reports.
  std::string kept = data("Reports/SC123456 Form 288a 20091231 14301507.pdf");
  ASSERT_TRUE(std::filesystem::exists(kept));
  EXPECT_EQ(readFile(kept), readFile(PDF_FILENAME.clip()));
  auto rows = events();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].COMPANYID, 7);
  EXPECT_EQ(rows[0].DESCRIPTION.clip(), "Form 288a for Alpha Limited");
  EXPECT_EQ(rows[0].PDF_FILENAME.clip(), "SC123456 Form 288a 20091231 14301507.pdf");
  // Both sides are cast to int32_t, so the comparison does not depend on the signedness of the
  // CRC32 field.
  EXPECT_EQ(static_cast<int32_t>(rows[0].CRC32), static_cast<int32_t>(rt::crc32(readFile(kept))));
  EXPECT_NE(rows[0].CRC32, 0u);
}

TEST_F(PrintOptions, CheckBoxRulesFollowDefaultsAndSaveOption) {
  setDefaults(1, 0);
  // Company 0 needs no company row for the window to open.
  int w = open(0);
  // Events on, saving off: unticking and ticking the event box leaves saving off.
  EXPECT_TRUE(drv.enabled(w, PRINTOPTIONS_SAVEREPORT));
  EXPECT_EQ(drv.read(w, PRINTOPTIONS_SAVEREPORT), "0");
  drv.check(w, PRINTOPTIONS_SAVEREPORT, true);
  drv.check(w, PRINTOPTIONS_CREATEEVENT, false);
  // Unticking the event box disables the save box and clears its tick, so a copy can be kept only
  // with an event.
  EXPECT_FALSE(drv.enabled(w, PRINTOPTIONS_SAVEREPORT));
  EXPECT_EQ(drv.read(w, PRINTOPTIONS_SAVEREPORT), "0");
  drv.check(w, PRINTOPTIONS_CREATEEVENT, true);
  EXPECT_TRUE(drv.enabled(w, PRINTOPTIONS_SAVEREPORT));
  // Ticking the event box again enables saving but does not bring back the earlier tick.
  EXPECT_EQ(drv.read(w, PRINTOPTIONS_SAVEREPORT), "0");
  closeWith(w);
  // The event is recorded without a file and the hand-over name is cleared.
  EXPECT_TRUE(PDF_FILEDESCRIPTION.blank());
  auto rows = events();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0].PDF_FILENAME.blank());
  EXPECT_FALSE(std::filesystem::exists(data("Reports/SC123456 Form 288a 20091231 14301507.pdf")));

  // Save option 1: both ticked and fixed, even with "no defaults".
  PDF_SETTEMPFILENAME("Share Certificate", "SC123456", rt::makeDate(1, 2, 2010), rt::makeTime(10, 0, 0, 0));
  ASSERT_TRUE(tqtest::makePdf(PDF_FILENAME.clip(), "Certificate", 1));
  // The second argument (defaultNoSave) is 1 and the save option is 1; the option still ticks and
  // locks both boxes.
  w = open(0, 1, 1);
  EXPECT_EQ(drv.read(w, PRINTOPTIONS_CREATEEVENT), "1");
  EXPECT_EQ(drv.read(w, PRINTOPTIONS_SAVEREPORT), "1");
  EXPECT_FALSE(drv.enabled(w, PRINTOPTIONS_CREATEEVENT));
  EXPECT_FALSE(drv.enabled(w, PRINTOPTIONS_SAVEREPORT));
  closeWith(w);
  EXPECT_TRUE(std::filesystem::exists(data("Reports/SC123456 Share Certificate 20100201 10000000.pdf")));

  // Save option 2: nothing can be kept; the window still reports the box state.
  w = open(0, 0, 2);
  EXPECT_EQ(drv.read(w, PRINTOPTIONS_CREATEEVENT), "0");
  EXPECT_FALSE(drv.enabled(w, PRINTOPTIONS_CREATEEVENT));
  // Closing through the window frame instead of the Close button also ends the thread. Nothing is
  // kept and no event is added, so the two rows from earlier in this test remain.
  drv.closeWindow(w);
  ASSERT_TRUE(rt::waitThread(thread));
  EXPECT_EQ(saveCertLog, 0);
  EXPECT_EQ(events().size(), 2u);
}

TEST_F(PrintOptions, QueueGivesOneEventPerCompanyAndIsEmptiedAfter) {
  for (int id : {1, 2, 3}) {
    addCompany(id, "Company " + std::to_string(id));
    // Each queued row names a company and supplies text that goes before the note.
    ADDEVENTQ.COMPANYID = id;
    ADDEVENTQ.LONGDESCRIPTION = "Row " + std::to_string(id);
    ADDEVENTQ.add();
  }
  // defaultNoSave 1 leaves the event box unticked, so the test ticks it by hand.
  int w = open(0, 1);
  drv.check(w, PRINTOPTIONS_CREATEEVENT, true);
  closeWith(w);
  auto rows = events();
  ASSERT_EQ(rows.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].COMPANYID, i + 1);
    // The note is the queued text, a blank line made of two CR LF pairs, then PDF_LONGDESCRIPTION.
    EXPECT_EQ(std::string(rows[i].NOTE.view()), "Row " + std::to_string(i + 1) + "\r\n\r\nData Usage.");
  }
  EXPECT_EQ(ADDEVENTQ.records(), 0u);
}

TEST_F(PrintOptions, MissingPdfIsToldAndNothingIsRecorded) {
  std::filesystem::remove(PDF_FILENAME.clip());
  // It is set to 1 beforehand, so reading 0 afterwards shows that the call cleared it.
  GLO::SAVECERTLOG = 1;
  std::string told = "The report file " + PDF_FILENAME.clip() +
                     " could not be found.||The report cannot be printed, viewed, e-mailed or saved.";
  // Here PDF_PRINTOPTIONS runs on the test thread, so its message box must be answered ahead of
  // time.
  drv.answerInAdvance(told, rt::BUTTON_OK);
  PDF_PRINTOPTIONS(0, 0, 0, {}, 0, 1);
  EXPECT_EQ(GLO::SAVECERTLOG, 0);
  auto shown = drv.shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, told);
  // No window was opened at all.
  EXPECT_TRUE(drv.titles().empty());
  EXPECT_TRUE(events().empty());
}

TEST_F(PrintOptions, UnwritableReportsFolderIsToldAndLeavesNoPart) {
  // A plain file where the Reports folder belongs: nothing can be written there.
  std::filesystem::remove_all(data("Reports"));
  // A plain file in place of the folder makes every write under Reports fail, whatever the
  // permissions.
  writeFile(data("Reports"), "not a folder");
  int w = open(0, 0, 1);
  // The message shows while the window thread is still closing, so it is read from the pending
  // messages and answered before waitThread.
  drv.press(w, PRINTOPTIONS_CLOSE);
  auto pending = drv.pendingMessages();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].text.rfind("The report could not be saved as " +
                                      data("Reports/SC123456 Form 288a 20091231 14301507.pdf") + "||",
                                  0),
            0u)
      << pending[0].text;
  drv.answer(pending[0].text, rt::BUTTON_OK);
  ASSERT_TRUE(rt::waitThread(thread));
  EXPECT_EQ(readFile(data("Reports")), "not a folder");
  // No entry whose name begins with ".~" may remain in the data folder.
  for (auto& entry : std::filesystem::directory_iterator(data("")))
    EXPECT_NE(entry.path().filename().string().rfind(".~", 0), 0u) << entry.path();
  // The event is still recorded, without a file.
  auto rows = events();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0].PDF_FILENAME.blank());
}

TEST_F(PrintOptions, EmailWritesTheDropThatMailoutReadsBackWhole) {
  addCompany(7, "Alpha Limited");
  // PDF_COEMAIL gives the recipient, and PRESENTER_EMAILFOOTER is added after a blank line at the
  // end of the proposed note.
  PDF_COEMAIL = "office@alpha.example";
  PRESENTER_EMAILFOOTER = "Smith & Co";
  int w = open(7, 1);
  drv.press(w, PRINTOPTIONS_EMAIL);
  int mail = drv.window("Email copy of Form/Report");
  std::string proposed =
      "A file is attached to this message in Adobe Acrobat (PDF) format in respect of Form 288a for Alpha "
      "Limited.\r\n\r\nSmith & Co";
  EXPECT_EQ(drv.read(mail, EMAILPDF_NOTE), proposed);
  // The password box stays disabled until the encrypt box is ticked.
  EXPECT_FALSE(drv.enabled(mail, EMAILPDF_PASSWORD));
  drv.press(mail, EMAILPDF_SEND);
  EXPECT_FALSE(drv.hasWindow("Email copy of Form/Report"));
  closeWith(w);

  // The stand-in ran with the folder and identifier, and read the drop back whole.
  // The stand-in is another process: wait for it to finish its record (bounded).
  const std::string log = fileOnceItHolds(temp("mailout.log"), "end\n");
  ASSERT_NE(log.find("end\n"), std::string::npos) << log;
  std::vector<std::string> lines;
  // Splits the log at each newline, and a last piece with no newline after it is dropped.
  for (size_t at = 0, nl; (nl = log.find('\n', at)) != std::string::npos; at = nl + 1) lines.push_back(log.substr(at, nl - at));
  ASSERT_GE(lines.size(), 3u);
  // The mail program gets two arguments: the temp folder and an identifier.
  EXPECT_EQ(lines[0], "args 2");
  EXPECT_EQ(lines[1], temp(""));
  // Only the identifier's length and the position of its underscore are checked. The identifier
  // then names both drop files, Email_msg_ and Email_att_ with a .tps ending.
  ASSERT_EQ(lines[2].size(), 17u);
  EXPECT_EQ(lines[2][8], '_');
  EXPECT_TRUE(std::filesystem::exists(temp("Email_msg_" + lines[2] + ".tps")));
  EXPECT_TRUE(std::filesystem::exists(temp("Email_att_" + lines[2] + ".tps")));
  // The recipient and subject are followed by the date, which begins with today's day number and a
  // slash.
  EXPECT_NE(log.find("office@alpha.example\nForm 288a for Alpha Limited\n" + std::to_string(rt::dayOf(rt::today())) + "/"),
            std::string::npos)
      << log;
  // The body is logged as its length, a colon and the text; the text starts with CR LF, so its
  // length is the proposed note's length plus 2.
  std::string body = "\r\n" + proposed;
  EXPECT_NE(log.find("\n0\n" + std::to_string(body.size()) + ":" + body + "\n"), std::string::npos) << log;
  EXPECT_NE(log.find("attachment SC123456 Form 288a 20091231 14301507.pdf | " + PDF_FILENAME.clip() + "\n"),
            std::string::npos)
      << log;
}

TEST_F(PrintOptions, ProtectedCopyOpensOnlyWithItsPasswordAndShowsTheWatermark) {
  int w = open(0, 1);
  drv.press(w, PRINTOPTIONS_WATERMARK);
  int mark = drv.window("Set PDF Watermark & Password");
  drv.type(mark, WATERMARK_TEXT, "DRAFT COPY");
  drv.type(mark, WATERMARK_PASSWORD, "s3cret pass");
  drv.press(mark, WATERMARK_OK);
  EXPECT_FALSE(drv.hasWindow("Set PDF Watermark & Password"));
  std::string pdf = PDF_FILENAME.clip();
  // qpdf --check fails without a password, exits 2 with a wrong one and 0 with the right one.
  EXPECT_NE(tqtest::runProgram({"qpdf", "--check", pdf}).status, 0);
  EXPECT_EQ(tqtest::runProgram({"qpdf", "--password=wrong", "--check", pdf}).status, 2);
  EXPECT_EQ(tqtest::runProgram({"qpdf", "--password=s3cret pass", "--check", pdf}).status, 0);
  auto text = tqtest::runProgram({"pdftotext", "-upw", "s3cret pass", pdf, "-"});
  // The diagonal watermark comes out a few letters a line.
  std::string letters;
  // Whitespace is stripped because the diagonal watermark breaks across lines. The expected string
  // puts the watermark before each page's text.
  for (char c : text.output)
    if (!std::isspace(static_cast<unsigned char>(c))) letters += c;
  EXPECT_EQ(letters, "DRAFTCOPYAlphareportpage1DRAFTCOPYAlphareportpage2") << text.output;
  EXPECT_NE(text.output.find("Alpha report page 2"), std::string::npos);

  // A second attempt cannot read the file: told, and the file stays as it was.
  std::string before = readFile(pdf);
  drv.press(w, PRINTOPTIONS_WATERMARK);
  mark = drv.window("Set PDF Watermark & Password");
  drv.type(mark, WATERMARK_PASSWORD, "other");
  drv.press(mark, WATERMARK_OK);
  drv.answer(
      "An error occured trying to open the specified PDF file.|It may be that the file has already been password "
      "protected and|therefore cannot now be opened within this software.",
      rt::BUTTON_OK);
  EXPECT_EQ(readFile(pdf), before);
  closeWith(w);
}

TEST_F(PrintOptions, EmailedProtectedCopyLeavesTheReportOpen) {
  int w = open(0, 1);
  drv.press(w, PRINTOPTIONS_EMAIL);
  int mail = drv.window("Email copy of Form/Report");
  // Ticking the encrypt box enables the password box.
  drv.check(mail, EMAILPDF_ENCRYPT, true);
  EXPECT_TRUE(drv.enabled(mail, EMAILPDF_PASSWORD));
  drv.type(mail, EMAILPDF_NOTE, "Please see attached");
  drv.press(mail, EMAILPDF_SEND);
  // Sending with encryption on and no password shows this message and leaves the e-mail window
  // open.
  drv.answer("You must enter a password if you want|to password-protect the PDF file.", rt::BUTTON_OK);
  EXPECT_TRUE(drv.hasWindow("Email copy of Form/Report"));
  drv.type(mail, EMAILPDF_PASSWORD, "pw");
  drv.press(mail, EMAILPDF_SEND);
  closeWith(w);
  // The protected copy gets an "encrypted_" prefix in temp/Reports, and the original report still
  // opens without a password.
  std::string copy = temp("Reports/encrypted_SC123456 Form 288a 20091231 14301507.pdf");
  EXPECT_EQ(tqtest::runProgram({"qpdf", "--password=pw", "--check", copy}).status, 0);
  EXPECT_EQ(tqtest::runProgram({"qpdf", "--check", PDF_FILENAME.clip()}).status, 0);
  // The stand-in is another process: wait for it to finish its record (bounded).
  const std::string log = fileOnceItHolds(temp("mailout.log"), "end\n");
  EXPECT_NE(log.find("attachment encrypted_SC123456 Form 288a 20091231 14301507.pdf | " + copy), std::string::npos)
      << log;
  EXPECT_NE(log.find(":\r\nA file is attached to this message in Adobe Acrobat (PDF) format in respect of:\r\nPlease "
                     "see attached\n"),
            std::string::npos)
      << log;
}

// E-mailing a copy needs the Access right of "Email Data Files".
TEST_F(PrintOptions, EmailNeedsTheEmailDataFilesRight) {
  // The supervisor is replaced by the clerk, a user at level 1.
  rt::ds_Logout(0);
  ASSERT_NE(rt::ds_LoginCheck("clerk", "secret2"), 0);
  // EMAIL_PDF is started straight on its own thread, with no print options window.
  int t = rt::start([](const rt::ThreadParameters& p) { EMAIL_PDF(p); });
  drv.settle();
  drv.answer("You do not have sufficient access rights to use this procedure.||Please ask your supervisor.",
             rt::BUTTON_OK);
  ASSERT_TRUE(rt::waitThread(t));
  // A count of 0 shows that the e-mail window never opened, not just that it was closed.
  EXPECT_EQ(drv.openedCount("Email copy of Form/Report"), 0u);
}

}  // namespace
