// GETFTPFILE in its window under the headless driver, against a loopback FTP
// server whose document is published only after some attempts.
#include <gtest/gtest.h>

#include <atomic>

#include "ftp_test_server.h"
#include "functions/net/GETFTPFILE.h"
#include "functions/net/desktop_services.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "runtime/ui/test_driver.h"
#include "scratch.h"

namespace {

using namespace testnet;
using rt::ui::TestDriver;

// Numbered from 1 in this order (CLOSE is 1, VIEW_DOCUMENT 2, and so on up to TRY_AGAIN at 10);
// the driver calls below use these numbers as the ids of the window's controls.
enum { CLOSE = 1, VIEW_DOCUMENT, CROSS, TICK, WAITING, MESSAGE, TRANSFER_PROGRESS, PERCENT, TECHNICAL_INFO, TRY_AGAIN };

// Replaces the desktop services with recorders, runs GETFTPFILE on a thread of its own and drives
// its window through the headless driver; the function's return value is read only after the
// window has been closed.
class GetFtpFile : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& sv = tq::desktop::services();
    // Opening a document only records the path, so a test can check what would have been shown.
    sv.open = [this](const std::string& p) { opened.push_back(p); };
    sv.copyToClipboard = [this](const std::string& t) { clipboard = t; };
    // Stands in for the image-to-PDF conversion: writes the PDF when asked to.
    sv.makePdf = [this](const std::string& image) {
      converted.push_back(image);
      // With pdfMade false no PDF appears, which is how the third test gets a transfer that
      // succeeded but left no PDF.
      if (pdfMade) writeFile(tq::getFtpPdfName(image), "%PDF-1.4");
    };
  }
  // Resetting to defaults drops the recorders, which capture this fixture's `this`, before the
  // fixture is destroyed.
  void TearDown() override { tq::desktop::services() = {}; }

  // GETFTPFILE runs on its own thread because its result comes only when the window closes.
  // settle() lets the window appear before it is looked up by its title.
  int start(const FtpTestServer& server, std::string user, std::string password) {
    std::string host = "127.0.0.1:" + std::to_string(server.port());
    std::string local = s.path("doc1234.tif");
    // Everything is captured by copy, so the thread never reads start's locals after start
    // returns.
    thread = rt::start([=, this](const rt::ThreadParameters&) {
      result = tq::GETFTPFILE(host, user, password, "/docs/doc1234.tif", local);
    });
    drv.settle();
    return drv.window("Download File");
  }
  // One timer tick and whatever attempt it starts, to its end.
  void tickAndWait(int w) {
    // The tick fires the window's timer; waiting for idle transfers and settling lets the attempt
    // it starts finish and its results reach the window.
    drv.tick(w);
    ASSERT_TRUE(rt::net::waitTransfersIdle());
    drv.settle();
  }
  int finish() {
    // EXPECT rather than ASSERT, so the result is still returned and compared even when the wait
    // fails.
    EXPECT_TRUE(rt::waitThread(thread));
    return result;
  }

  Scratch s;
  TestDriver drv;
  int thread = 0;
  // Atomic because the GETFTPFILE thread writes it while the test thread reads it; it stays -1
  // until the function returns.
  std::atomic<int> result{-1};
  bool pdfMade = true;
  std::vector<std::string> opened, converted;
  std::string clipboard;
};

TEST_F(GetFtpFile, DocumentPublishedAfterThreeAttemptsIsFetchedAtTheFourth) {
  // The document is published from the fourth login, so logins 1 to 3 get 550.
  FtpTestServer server("/docs/doc1234.tif", std::string(3000, 'I'), 4);
  int w = start(server, "", "me@example.com");
  EXPECT_EQ(drv.read(w, MESSAGE), "Waiting for document image");
  EXPECT_FALSE(drv.visible(w, VIEW_DOCUMENT));
  for (int i = 0; i < 3; ++i) tickAndWait(w);
  EXPECT_EQ(server.attempts(), 3);

  // Holding stalls the fourth RETR, so the message can be read while that attempt is still under
  // way.
  server.hold();
  drv.tick(w);
  EXPECT_EQ(drv.read(w, MESSAGE), "Waiting for document image......");
  // Releasing lets the held RETR answer; the wait and settle then bring the finished download into
  // the window.
  server.release();
  ASSERT_TRUE(rt::net::waitTransfersIdle());
  drv.settle();

  EXPECT_EQ(drv.read(w, MESSAGE), "Image downloaded/report log entry created");
  EXPECT_EQ(readFile(s.path("doc1234.tif")), std::string(3000, 'I'));
  // The downloaded image is handed to the conversion exactly once.
  EXPECT_EQ(converted, std::vector<std::string>{s.path("doc1234.tif")});
  EXPECT_TRUE(drv.visible(w, TICK));
  EXPECT_TRUE(drv.visible(w, VIEW_DOCUMENT));
  EXPECT_FALSE(drv.visible(w, WAITING));
  EXPECT_FALSE(drv.visible(w, TRY_AGAIN));
  EXPECT_EQ(drv.read(w, PERCENT), "100%");

  // A blank user name logs in as "anonymous" with the placeholder address.
  for (auto& [user, password] : server.logins()) {
    EXPECT_EQ(user, "anonymous");
    EXPECT_EQ(password, tq::ftpAnonymousPassword());
  }

  // The PDF opened has the image's name with the extension swapped for "pdf".
  drv.press(w, VIEW_DOCUMENT);
  EXPECT_EQ(opened, std::vector<std::string>{s.path("doc1234.pdf")});

  std::string url = "ftp://127.0.0.1:" + std::to_string(server.port()) + "/docs/doc1234.tif";
  // Queues the OK answer for the message box that TECHNICAL_INFO shows, and gives the text that
  // box is expected to carry.
  drv.answerInAdvance("The URL of the document being downloaded (via FTP) is:|" + url +
                          "||The URL has been copied to the Windows clipboard.",
                      rt::BUTTON_OK);
  drv.press(w, TECHNICAL_INFO);
  EXPECT_EQ(clipboard, url);
  EXPECT_EQ(drv.shownMessages().back().title, "Technical Info");

  drv.press(w, CLOSE);
  EXPECT_EQ(finish(), 0);
}

TEST_F(GetFtpFile, GivesUpAfterTenFailuresAndTryAgainReturns99) {
  // Published only from attempt 1000, so every attempt here fails.
  FtpTestServer server("/docs/doc1234.tif", "never", 1000);
  int w = start(server, "chuser", "pw");
  for (int i = 0; i < 10; ++i) tickAndWait(w);
  EXPECT_EQ(drv.read(w, MESSAGE), "Image file NOT downloaded");
  EXPECT_TRUE(drv.visible(w, CROSS));
  EXPECT_TRUE(drv.visible(w, TRY_AGAIN));
  EXPECT_FALSE(drv.visible(w, WAITING));
  // An eleventh tick starts no new attempt: the count stays at 10.
  tickAndWait(w);
  EXPECT_EQ(server.attempts(), 10);
  EXPECT_EQ(server.logins().front(), std::make_pair(std::string("chuser"), std::string("pw")));
  // Giving up shows no message box; the failure appears only in the window.
  EXPECT_TRUE(drv.shownMessages().empty());
  drv.press(w, TRY_AGAIN);
  // Leaving through TRY_AGAIN makes the function return 99.
  EXPECT_EQ(finish(), 99);
}

TEST_F(GetFtpFile, TransferWithoutAPdfShowsTheFailureAndCloseReturnsZero) {
  pdfMade = false;
  FtpTestServer server("/docs/doc1234.tif", "image", 1);
  int w = start(server, "", "x");
  tickAndWait(w);
  EXPECT_EQ(drv.read(w, MESSAGE), "Image file NOT downloaded");
  EXPECT_TRUE(drv.visible(w, CROSS));
  EXPECT_FALSE(drv.visible(w, VIEW_DOCUMENT));
  // The image stays on disk even though the window reports failure.
  EXPECT_TRUE(std::filesystem::exists(s.path("doc1234.tif")));
  drv.press(w, CLOSE);
  EXPECT_EQ(finish(), 0);
}

TEST(GetFtpPdfName, ReplacesTheDotAndThreeLetterExtension) {
  EXPECT_EQ(tq::getFtpPdfName("/data/Reports/doc1234.tif"), "/data/Reports/doc1234.pdf");
  // Trailing blanks are dropped and an upper-case extension is replaced by a lower-case "pdf".
  EXPECT_EQ(tq::getFtpPdfName("/tmp/x.TIF   "), "/tmp/x.pdf");
}

}  // namespace
