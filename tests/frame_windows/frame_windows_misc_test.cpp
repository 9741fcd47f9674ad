// The smaller frame windows: the detailed data check dispatch, the start-up
// repair of the e-filing log in its progress window, the share transfers log, the PDF page removal and file size, the conversion history
// and the About window.
#include <atomic>
#include <filesystem>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "main/about/about_window.h"
#include "main/conversion_history/BrowseData_Version.h"
#include "main/data_check_dispatch/RunCHDataCheck.h"
#include "main/frame/AssignEFLTRAN_ParentIDs.h"
#include "main/pdf_pages/pdf_pages.h"
#include "main/share_transfers_check/CheckNetTransfers.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"
#include "windows_fixture.h"

namespace {

using rt::ui::TestDriver;

// In XML_MODE 1 a date up to 30 Sep 2009 opens the earlier-rules window and a later date the
// current one. The window can hand back a new date through its in/out parameter, and the dispatch
// reopens whichever window fits until it comes back with date 0; the last window's result is
// returned.
TEST(RunCHDataCheck, OpensTheWindowOfTheDatesRulesAndFollowsTheUser) {
  std::vector<std::pair<std::string, int32_t>> calls;
  // The earlier-rules window is answered with a later date once, then closes.
  std::vector<int32_t> nextDates;
  // Each fake records its name and the incoming date, then sets the date to the next queued one or
  // 0. Its result (2 current, 1 earlier) shows which window ran last.
  auto window = [&](const char* name, int32_t result) {
    return [&, name, result](int32_t, int32_t& date, uint8_t, const std::string&) {
      calls.push_back({name, date});
      date = 0;
      if (!nextDates.empty()) {
        date = nextDates.front();
        nextDates.erase(nextDates.begin());
      }
      return result;
    };
  };
  tq::registerCHDataCheckWindow("CHData_XML", window("current", 2));
  tq::registerCHDataCheckWindow("CHData_XML_pre2009", window("earlier", 1));
  GLO::XML_MODE = 1;
  const int32_t sep30 = rt::makeDate(30, 9, 2009), oct1 = rt::makeDate(1, 10, 2009), june = rt::makeDate(1, 6, 2009);

  EXPECT_EQ(tq::RunCHDataCheck("ABC123", 7, sep30, 0), 1);
  EXPECT_EQ(calls, (std::vector<std::pair<std::string, int32_t>>{{"earlier", sep30}}));
  calls.clear();
  EXPECT_EQ(tq::RunCHDataCheck("ABC123", 7, oct1, 0), 2);
  EXPECT_EQ(calls.at(0).first, "current");
  calls.clear();
  // oct1 opens current, which returns June; June opens earlier, which returns October; October
  // opens current, which returns 0 and ends with result 2.
  nextDates = {june, oct1};  // current -> earlier (June) -> current (October) -> closed
  EXPECT_EQ(tq::RunCHDataCheck("ABC123", 7, oct1, 1), 2);
  EXPECT_EQ(calls, (std::vector<std::pair<std::string, int32_t>>{{"current", oct1}, {"earlier", june}, {"current", oct1}}));
  calls.clear();
  GLO::XML_MODE = 2;  // test mode: every date under the current rules
  EXPECT_EQ(tq::RunCHDataCheck("ABC123", 7, june, 0), 2);
  EXPECT_EQ(calls.at(0).first, "current");
  calls.clear();
  GLO::XML_MODE = 0;
  // In mode 0, a date of 0 is replaced with today before the window is called.
  EXPECT_EQ(tq::RunCHDataCheck("ABC123", 7, 0, 0), 2);  // today
  EXPECT_EQ(calls.at(0).second, rt::today());
  // The fakes are unregistered so later tests do not reach them.
  tq::registerCHDataCheckWindow("CHData_XML", nullptr);
  tq::registerCHDataCheckWindow("CHData_XML_pre2009", nullptr);
}

// Transactions of a header that is gone are detached (those without an
// envelope are left), over more than one batch of the progress window, which
// closes by itself at the end.
TEST_F(WindowsTest, EfilingLogRepairDetachesTransactionsOfMissingHeaders) {
  {
    // The braces end this use of both tables before the repair thread runs.
    rt::TableUse header(EF_LOG_HEADER), trans(EF_LOG_TRANS);
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = 1;
    EFL.ENVELOPENUMBER = 1;
    ASSERT_EQ(EF_LOG_HEADER.add(), 0);
    for (int32_t id = 1; id <= 60; ++id) {
      EF_LOG_TRANS.clear();
      EFLTRAN.EF_LOG_TRANSID = id;
      // Only multiples of 3 point at header 1, which exists; odd ids get an envelope number, even
      // ids none. Expected afterwards: id 6 keeps 1, id 5 is detached to 0, id 4 keeps 99.
      EFLTRAN.EF_LOG_HEADERID = id % 3 == 0 ? 1 : 99;  // 99: no such header
      EFLTRAN.ENVELOPENUMBER = id % 2 ? id : 0;
      ASSERT_EQ(EF_LOG_TRANS.add(), 0);
    }
  }
  TestDriver driver;
  int thread = rt::start([](const rt::ThreadParameters&) { tq::AssignEFLTRAN_ParentIDs(); });
  driver.settle();
  // Each tick drives the progress window on; the cap of 100 keeps the loop finite if the window
  // never closes.
  for (int ticks = 0; driver.hasWindow("Processing Records") && ticks < 100; ++ticks)
    driver.tick(driver.window("Processing Records"));
  ASSERT_TRUE(rt::waitThread(thread));

  rt::TableUse trans(EF_LOG_TRANS);
  EF_LOG_TRANS.set();
  while (EF_LOG_TRANS.next() == 0) {
    int32_t id = EFLTRAN.EF_LOG_TRANSID;
    int32_t expected = id % 3 == 0 ? 1 : id % 2 ? 0 : 99;
    EXPECT_EQ(EFLTRAN.EF_LOG_HEADERID, expected) << id;
  }
}

// The log is a title, 91 '=' and the verdict, then the error block if the first argument is true,
// then a section headed by 50 '=' only when companies without errors are listed, then the end
// line.
TEST(ShareTransfersLog, VerdictSectionsAndEndLine) {
  const std::string head =
      "CHECK SHARE TRANSFERS FOR EACH SHARE CLASS NET OFF TO ZERO BALANCE - FOR ALL COMPANIES\r\n" +
      std::string(91, '=') + "\r\n\r\n";
  const std::string end = "\r\n----- END OF LOG -----\r\n";
  EXPECT_EQ(tq::shareTransfersLog(false, "", ""), head + "No Errors Detected\r\n\r\n\r\n" + end);
  EXPECT_EQ(tq::shareTransfersLog(false, "", "Alpha Ltd (1)\r\n"),
            head + "No Errors Detected\r\n\r\n\r\n\r\n\r\nThe following Companies had no errors:\r\n" +
                std::string(50, '=') + "\r\n\r\nAlpha Ltd (1)\r\n" + end);
  std::string errors = tq::shareTransfersLog(true, "Beta Ltd (2)\r\nblock\r\n\r\n", "");
  EXPECT_EQ(errors.rfind(head + "** Errors Detected - see below **\r\n\r\n\r\nBeta Ltd (2)", 0), 0u);
  EXPECT_EQ(errors.find("The following Companies had no errors:"), std::string::npos);
}

// A PDF of `pages` empty pages, written by hand.
std::string pdfOf(int pages) {
  std::string kids, objects;
  std::vector<size_t> offsets;
  std::string out = "%PDF-1.4\n";
  auto obj = [&](int n, const std::string& body) {
    offsets.push_back(out.size());
    out += std::to_string(n) + " 0 obj\n" + body + "\nendobj\n";
  };
  for (int i = 0; i < pages; ++i) kids += std::to_string(3 + i) + " 0 R ";
  obj(1, "<< /Type /Catalog /Pages 2 0 R >>");
  obj(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>");
  for (int i = 0; i < pages; ++i) obj(3 + i, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>");
  size_t xref = out.size();
  char line[32];
  out += "xref\n0 " + std::to_string(pages + 3) + "\n0000000000 65535 f \n";
  for (size_t o : offsets) {
    // Every xref entry is 20 bytes: ten digits, generation 00000, "n" and a space before the
    // newline.
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", o);
    out += line;
  }
  out += "trailer\n<< /Size " + std::to_string(pages + 3) + " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) +
         "\n%%EOF\n";
  return out;
}

class PdfPages : public WindowsTest {};

TEST_F(PdfPages, RemovesOnlyExistingPagesAndMeasuresTheFile) {
  const std::string file = root() + "/scan.pdf";
  writeText(file, pdfOf(3));
  tq::PDFPagesManagerClass pdf;
  // Before INIT and READDOCUMENT there is no document, so the size and lasterrorcode are both -1.
  EXPECT_EQ(pdf.GETFILESIZE(), -1);  // no document yet
  EXPECT_EQ(pdf.lasterrorcode, -1);
  ASSERT_EQ(pdf.INIT(), 0);
  ASSERT_EQ(pdf.READDOCUMENT(file), 0);
  EXPECT_EQ(pdf.GETFILESIZE(), int32_t(std::filesystem::file_size(file)));
  EXPECT_EQ(pdf.lasterrorcode, 0);
  // Pages count from 1, so 0, -1 and 4 are out of range for three pages; each refusal returns -1
  // and sets lasterrorcode to -1.
  for (int bad : {0, -1, 4}) {
    EXPECT_EQ(pdf.REMOVEPAGE(bad), -1) << bad;
    EXPECT_EQ(pdf.lasterrorcode, -1);
  }
  EXPECT_EQ(pdf.PAGESNUMBER(), 3);
  EXPECT_EQ(pdf.REMOVEPAGE(3), 0);
  EXPECT_EQ(pdf.lasterrorcode, 0);
  EXPECT_EQ(pdf.PAGESNUMBER(), 2);
  ASSERT_EQ(pdf.WRITEDOCUMENT(), 0);
  std::filesystem::remove(file);
  // The size is read from the file on each call, so a deleted file gives -1 even with the document
  // still loaded.
  EXPECT_EQ(pdf.GETFILESIZE(), -1);  // the file is gone
}

class ConversionHistory : public WindowsTest {};

TEST_F(ConversionHistory, ReportsBothVersionRecords) {
  // 0 reads "NO entries", 1 "entry", every other count "entries".
  EXPECT_EQ(tq::dataVersionFileInfo(0), "FILE FOUND - Contains NO entries");
  EXPECT_EQ(tq::dataVersionFileInfo(1), "FILE FOUND - Contains 1 entry");
  EXPECT_EQ(tq::dataVersionFileInfo(12), "FILE FOUND - Contains 12 entries");
  TestDriver d;
  // Runs the window on its own thread, waits for it to open, checks it, presses Close and joins
  // the thread.
  auto show = [&](auto check) {
    int t = rt::start([](const rt::ThreadParameters&) { tq::BrowseData_Version(); });
    d.settle();
    int w = d.window("Data Conversion History");
    check(w);
    d.press(w, tq::DATAVER_CLOSE);
    ASSERT_TRUE(rt::waitThread(t));
  };
  // No Data_ver.tps and no dataversion.ini.
  show([&](int w) {
    EXPECT_EQ(d.read(w, tq::DATAVER_INFO), "FILE FOUND - Contains NO entries");
    EXPECT_EQ(d.read(w, tq::DATAVER_INI_INFO), "FILE NOT FOUND");
    EXPECT_EQ(d.read(w, tq::DATAVER_INI_FINISHED), "");
    EXPECT_TRUE(d.rows(w, tq::DATAVER_LIST).empty());
  });
  // The first viewing had no Data_ver.tps yet reported it found, and the file now exists.
  EXPECT_TRUE(fileExists(data() + "/Data_ver.tps"));
  // An ini without the value's section makes both values read "<no value>".
  writeText(data() + "/dataversion.ini", "[other]\nx=1\n");
  show([&](int w) {
    EXPECT_EQ(d.read(w, tq::DATAVER_INI_INFO), "FILE FOUND");
    EXPECT_EQ(d.read(w, tq::DATAVER_INI_FINISHED), "<no value>");
    EXPECT_EQ(d.read(w, tq::DATAVER_INI_VERSION), "<no value>");
  });
}

class AboutWindow : public WindowsTest {
 protected:
  // Gives CONTACTS one record whose support address the About window's e-mail button uses.
  void SetUp() override {
    WindowsTest::SetUp();
    ASSERT_EQ(CONTACTS.create(), 0);
    ASSERT_EQ(CONTACTS.open(), 0);
    CONTACTS.clear();
    CON.EMAIL_SUPPORT = "help@example.com";
    ASSERT_EQ(CONTACTS.add(), 0);
    CONTACTS.close();
  }
};

TEST_F(AboutWindow, OneInstanceAndTheSyncFolders) {
  GLO::ENABLESYNCIN = 1;
  GLO::SYNCINFOLDER = root() + "/missing";
  GLO::ENABLESYNCOUT = 0;
  TestDriver d;
  int t = rt::start([](const rt::ThreadParameters&) { tq::About_Tessaly(); });
  d.settle();
  // The second call must return on its own without a second window, since only one About window
  // may be open.
  int second = rt::start([](const rt::ThreadParameters&) { tq::About_Tessaly(); });
  ASSERT_TRUE(rt::waitThread(second));
  d.settle();
  EXPECT_EQ(d.openedCount("About Tessalon Test"), 1u);
  int w = d.window("About Tessalon Test");
  // The sync-in folder is missing, so it shows NOT FOUND with the path and a count of 0; both open
  // buttons are disabled, sync-in for the missing folder and sync-out because it is switched off.
  EXPECT_EQ(d.read(w, tq::ABOUT_SYNCINFOLDER), "NOT FOUND [" + root() + "/missing]");
  EXPECT_EQ(d.read(w, tq::ABOUT_SYNCINCOUNT), "0");
  EXPECT_FALSE(d.enabled(w, tq::ABOUT_OPEN_SYNCIN));
  EXPECT_FALSE(d.enabled(w, tq::ABOUT_OPEN_SYNCOUT));
  EXPECT_EQ(d.read(w, tq::ABOUT_3RDPARTY_NAME), "** NOT SPECIFIED **");
  EXPECT_TRUE(d.visible(w, tq::ABOUT_POWEREDBY));  // a rebranded edition
  d.press(w, tq::ABOUT_EMAIL);
  ASSERT_EQ(shell->requests().size(), 1u);
  EXPECT_EQ(shell->requests()[0].target, tq::supportMailLink("help@example.com", "Tessalon Test", "15.01.09"));
  EXPECT_EQ(shell->requests()[0].target.rfind("mailto:help@example.com?subject=Tessalon Test - Support Request&body=", 0),
            0u);
  d.press(w, tq::ABOUT_CLOSE);
  ASSERT_TRUE(rt::waitThread(t));
  // Closing the window clears ABOUT_THREAD, and the sync globals are reset for later tests.
  EXPECT_EQ(tq::ABOUT_THREAD.load(), 0);
  GLO::ENABLESYNCIN = 0;
  GLO::SYNCINFOLDER = "";
}

}  // namespace
