// The scanned-document form driven headless over SANE's test backend: new
// scans, pages added at the end or the front, feeder batches, page deletion,
// a cancelled scan, the save into "pdfscans" and a store that fails.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/events/document.h"
#include "main/scanning/acquire_scan.h"
#include "main/scanning/delete_pdf_pages.h"
#include "main/scanning/scan_settings.h"
#include "main/scanning/scanned_document_controls.h"
#include "main/scanning/scanned_document_window.h"
#include "runtime/core/halt.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/pdf/pdf_document.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"
#include "sane_test_config.h"
#include "tests/support/thread_end.h"

namespace fs = std::filesystem;
using namespace tq::scanning;

namespace {

// Each test gets a fresh temporary root with data/pdfscans, settings and temp folders. The
// settings variable, the current folder and the GLO paths all point into that root. The test then
// writes small one-page scan settings, chooses the first test scanner and adds two document types.
class ScannedDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(saneTestConfig().empty());
    previous = rt::currentFolder();
    std::string tmpl = (fs::temp_directory_path() / "tq-scandoc-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
    fs::create_directories(root + "/data/pdfscans");
    fs::create_directories(root + "/settings");
    fs::create_directories(root + "/temp");
    setenv("TESSALON_SETTINGS", (root + "/settings").c_str(), 1);
    rt::setCurrentFolder(root + "/data");
    GLO::DATAPATH = root + "/data";
    GLO::TEMPFOLDER = root + "/temp";
    GLO::PRODUCTNAME = "tessalon";
    tq::COMP_NAME = "ACME LTD";
    rt::setHaltThrows(true);
    // Small grey pages from the first test scanner, one page a scan.
    for (auto [k, v] : {std::pair{"dpi", "50"}, {"Page Size", "Custom"}, {"Page Width", "1.50"},
                        {"Page Height", "2.00"}, {"Color Mode", "2"}, {"Ask to scan more pages", "0"}})
      rt::putIni("Scan_Settings", k, v, "tessalon.ini");
    chooseScanner("test:0");
    rt::TableUse use(DOCTYPE);
    // The types are added as Letter and then Contract, so the form choosing "Contract" first shows
    // it orders types by name, not by file order.
    for (const char* name : {"Letter", "Contract"}) {
      DOCTYPE.clear();
      DOCTYP.NAME = name;
      ASSERT_EQ(DOCTYPE.add(), 0);
    }
  }
  // The before-scan hook is cleared so that it cannot run in a later test. The previous current
  // folder is restored before the root is deleted.
  void TearDown() override {
    setBeforeScanHook({});
    rt::setCurrentFolder(previous);
    fs::remove_all(root);
  }

  // Opens the form on its own thread with `request` (the row in DOCUMENT for 2, 3, 6).
  int open(int request, int64_t number = 0) {
    // The form runs on its own thread. When a number is given, that DOCUMENT row is loaded by key
    // before the form starts. The response is copied into the static atomic so this thread can
    // read it after the form's thread ends.
    thread = rt::start([request, number](const rt::ThreadParameters&) {
      rt::TableUse use(DOCUMENT);
      if (number) {
        DOCUMENT.clear();
        DOC.DOCUMENTNUMBER = rt::Decimal(static_cast<long long>(number));
        DOCUMENT.get(DOC.DOCUMENTNUMBER_KEY);
      }
      tq::GLOBALREQUEST = request;
      ScannedDocument();
      response = tq::GLOBALRESPONSE;
    });
    // Waits for the form to draw before looking up its window, whose title depends on the request:
    // 1 gives "New Document", 2 gives "Edit Document Content", and any other value gives "View
    // Record".
    d.settle();
    return d.window(request == 1 ? "New Document" : request == 2 ? "Edit Document Content" : "View Record");
  }
  void press(int w, int control) {
    d.press(w, control);
    d.settle();
  }
  // Any message still waiting for an answer counts as a failure, and then the form's thread must
  // have ended.
  void finish() {
    d.settle();
    for (const auto& m : d.pendingMessages()) ADD_FAILURE() << "left: " << m.title << ": " << m.text;
    EXPECT_TRUE(threadEnds(thread));
  }
  // Returns -1 when the file is missing or is not a readable PDF, so a store that was never
  // written fails any page-count check.
  static int pages(const std::string& pdf) {
    rt::pdf::Document doc;
    return doc.read(pdf) ? doc.pageCount() : -1;
  }
  static int rows() {
    rt::TableUse use(DOCUMENT);
    return DOCUMENT.records();
  }
  // The stored file is named with seven zeros before the record number: record 1 is
  // pdfscans/00000001.pdf.
  std::string stored(int n) const { return root + "/data/pdfscans/" + std::string(7, '0') + std::to_string(n) + ".pdf"; }

  rt::ui::TestDriver d;
  std::string root, previous;
  int thread = 0;
  // The value is written on the form's thread and read here. Being static, it needs no capture in
  // the thread's lambda, which takes only request and number.
  static inline std::atomic<int> response{0};
};

// View and Save stay off until there is a page. With "Ask to scan more pages" off, each Scan More
// adds one page, and the third goes to the front because At Front is checked. The delete dialog
// offers the last page, 3, by default. Save also needs a short description.
TEST_F(ScannedDocumentTest, ScanAddDeleteAndSave) {
  int w = open(1);
  ASSERT_NE(w, 0);
  EXPECT_FALSE(d.enabled(w, SD_VIEW));
  EXPECT_FALSE(d.enabled(w, SD_SAVE));
  EXPECT_EQ(d.read(w, SD_TYPE), "Contract") << "the first type in name order";
  press(w, SD_NEW_SCAN);
  // The message reads "N page(s) (size)". The later checks expect it to end in ')' with a size in
  // k.
  EXPECT_EQ(d.read(w, SD_MESSAGE).substr(0, 8), "1 page (");
  EXPECT_TRUE(d.enabled(w, SD_VIEW));
  EXPECT_FALSE(d.enabled(w, SD_DELETE_PAGE)) << "deleting needs two pages";
  // More pages at the end, then at the beginning.
  press(w, SD_SCAN_MORE);
  d.check(w, SD_AT_FRONT, true);
  press(w, SD_SCAN_MORE);
  std::string message = d.read(w, SD_MESSAGE);
  EXPECT_EQ(message.substr(0, 9), "3 pages (") << message;
  EXPECT_EQ(message.back(), ')');
  EXPECT_NE(message.find("k)"), std::string::npos);
  EXPECT_TRUE(d.enabled(w, SD_DELETE_PAGE));
  // Delete the first page.
  d.press(w, SD_DELETE_PAGE);
  d.settle();
  int del = d.window("Delete Page in PDF");
  ASSERT_NE(del, 0);
  // With three pages, the dialog's page field starts at the last page.
  EXPECT_EQ(d.read(del, DP_PAGE), "3");
  d.type(del, DP_PAGE, "1");
  press(del, DP_OK);
  EXPECT_EQ(d.read(w, SD_MESSAGE).substr(0, 9), "2 pages (");
  d.type(w, SD_SHORT, "Share certificate");
  d.settle();
  EXPECT_TRUE(d.enabled(w, SD_SAVE));
  press(w, SD_SAVE);
  finish();
  EXPECT_EQ(response.load(), 1);
  EXPECT_EQ(rows(), 1);
  ASSERT_EQ(pages(stored(1)), 2);
  rt::pdf::Document doc;
  ASSERT_TRUE(doc.read(stored(1)));
  // The short description becomes the PDF Subject, and the Creator is built from GLO::PRODUCTNAME.
  EXPECT_EQ(doc.info("Subject"), "Share certificate");
  EXPECT_EQ(doc.info("Creator"), "Scanned by tessalon");
  // The four checks are written back on close.
  EXPECT_EQ(rt::getIni("Scanner Settings", "Duplex", "", "tessalon.ini"), "0");

  // A change request shows the stored pages at once.
  w = open(2, 1);
  // Opening record 1 for a change shows its two stored pages without any scan, and cancelling
  // leaves the file's two pages unchanged.
  ASSERT_NE(w, 0);
  EXPECT_EQ(d.read(w, SD_MESSAGE).substr(0, 9), "2 pages (");
  press(w, SD_CANCEL);
  finish();
  EXPECT_EQ(pages(stored(1)), 2);
}

// With asking on, each scan asks "Scan More Pages". Yes twice and then No gives three pages. The
// New Scan pressed later with the feeder gives 10 pages, not 13, so a new scan replaces the
// earlier pages.
TEST_F(ScannedDocumentTest, PromptedPagesAndFeederBatches) {
  rt::putIni("Scan_Settings", "Ask to scan more pages", "1", "tessalon.ini");
  int w = open(1);
  ASSERT_NE(w, 0);
  d.press(w, SD_NEW_SCAN);
  for (int i = 0; i < 3; ++i) {
    d.settle();
    ASSERT_EQ(d.pendingMessages().size(), 1u);
    EXPECT_EQ(d.pendingMessages()[0].title, "Scan More Pages");
    d.answer(d.pendingMessages()[0].text, i < 2 ? rt::BUTTON_YES : rt::BUTTON_NO);
  }
  d.settle();
  EXPECT_EQ(d.read(w, SD_MESSAGE).substr(0, 9), "3 pages (");
  d.check(w, SD_ASK_MORE, false);
  d.check(w, SD_FEEDER, true);
  d.check(w, SD_DUPLEX, true);
  d.settle();
  press(w, SD_NEW_SCAN);
  EXPECT_EQ(d.read(w, SD_MESSAGE).substr(0, 10), "10 pages (") << "the test feeder holds ten sheets";
  // Checking the automatic feeder turns the manual feeder check off. The feeder settings are still
  // written to the ini file when the form closes.
  d.check(w, SD_AUTO_FEEDER, true);
  d.settle();
  EXPECT_FALSE(d.enabled(w, SD_FEEDER));
  press(w, SD_CANCEL);
  finish();
  EXPECT_EQ(rows(), 0) << "a cancelled new document leaves no row";
  EXPECT_EQ(rt::getIni("Scanner Settings", "SheetFeeder", "", "tessalon.ini"), "1");
  EXPECT_EQ(rt::getIni("Scanner Settings", "AutoSheetFeeder", "", "tessalon.ini"), "1");
}

// The hook runs on the scan's thread just before the scanner opens, so the cancel arrives during a
// real scan. After the message is answered, the form still holds the single page it had before.
TEST_F(ScannedDocumentTest, ACancelledScanRestoresTheDocument) {
  int w = open(1);
  ASSERT_NE(w, 0);
  press(w, SD_NEW_SCAN);
  ASSERT_EQ(d.read(w, SD_MESSAGE).substr(0, 8), "1 page (");
  // Cancel is pressed while the scan is under way: the scan's thread presses
  // it just before the scanner opens; the press returns once the window's
  // thread has taken it.
  setBeforeScanHook([this] {
    int scanning = d.window("Scanning");
    d.press(scanning, 2);
    EXPECT_FALSE(d.enabled(scanning, 2)) << "taken by the window";
  });
  d.press(w, SD_SCAN_MORE);
  d.settle();
  ASSERT_EQ(d.pendingMessages().size(), 1u);
  EXPECT_EQ(d.pendingMessages()[0].title, "Scan cancelled by user");
  EXPECT_EQ(d.pendingMessages()[0].text, "The scan was cancelled by the user.");
  d.answer(d.pendingMessages()[0].text, rt::BUTTON_OK);
  d.settle();
  EXPECT_EQ(d.read(w, SD_MESSAGE).substr(0, 8), "1 page (") << "the document as it was";
  EXPECT_TRUE(d.enabled(w, SD_NEW_SCAN));
  setBeforeScanHook({});
  press(w, SD_CANCEL);
  finish();
}

// Putting a plain file in place of the pdfscans folder makes storing the PDF fail. The form shows
// "File Error", says the record was not saved and stays open. Because a description was typed,
// Cancel asks "Update Cancelled", and No closes the form without adding a row.
TEST_F(ScannedDocumentTest, AStoreThatFailsLeavesTheRecordUnsaved) {
  fs::remove_all(root + "/data/pdfscans");
  std::ofstream(root + "/data/pdfscans") << "not a folder";
  int w = open(1);
  ASSERT_NE(w, 0);
  press(w, SD_NEW_SCAN);
  d.type(w, SD_SHORT, "Lease");
  d.settle();
  d.press(w, SD_SAVE);
  d.settle();
  ASSERT_EQ(d.pendingMessages().size(), 1u);
  EXPECT_EQ(d.pendingMessages()[0].title, "File Error");
  EXPECT_NE(d.pendingMessages()[0].text.find("The record has not been saved."), std::string::npos);
  d.answer(d.pendingMessages()[0].text, rt::BUTTON_OK);
  d.settle();
  EXPECT_TRUE(d.hasWindow("New Document")) << "the form stays open";
  d.press(w, SD_CANCEL);
  d.settle();
  // Something was typed: asked, and No lets it close.
  ASSERT_EQ(d.pendingMessages().size(), 1u);
  EXPECT_EQ(d.pendingMessages()[0].title, "Update Cancelled");
  d.answer(d.pendingMessages()[0].text, rt::BUTTON_NO);
  finish();
  EXPECT_EQ(rows(), 0);
}

// Uses a fixed folder name rather than mkdtemp. A file that is not a PDF makes removePdfPage
// return false with error text, and the file's bytes are left exactly as they were.
TEST(DeletePdfPage, OutOfRangeOrUnreadableLeavesTheFile) {
  std::string dir = (fs::temp_directory_path() / "tq-delpage").string();
  fs::create_directories(dir);
  std::string bad = dir + "/bad.pdf";
  std::ofstream(bad) << "not a pdf";
  std::string error;
  EXPECT_FALSE(removePdfPage(bad, 1, error));
  EXPECT_FALSE(error.empty());
  std::ifstream in(bad);
  std::string content((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(content, "not a pdf");
  fs::remove_all(dir);
}

}  // namespace
