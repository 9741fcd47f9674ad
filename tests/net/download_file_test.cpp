// DOWNLOADFILE in its window under the headless driver, against loopback servers.
#include <gtest/gtest.h>

#include <atomic>

#include "functions/net/DOWNLOADFILE.h"
#include "functions/net/download_progress.h"
#include "http_test_server.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "runtime/ui/test_driver.h"
#include "scratch.h"
#include "tls_identity.h"

namespace {

using namespace testnet;
using rt::ui::TestDriver;

// Each test runs DOWNLOADFILE on its own thread while the test thread drives its window through
// TestDriver. SetUp's InActiveTimeout of 20 is what the stall case reports as 20 hundredths of a
// second.
class DownloadFile : public ::testing::Test {
 protected:
  void SetUp() override { rt::putIni("Downloads", "InActiveTimeout", 20, "tessalon.ini"); }

  // Starts DOWNLOADFILE on a thread of its own and lets it open its window.
  void start(std::string url, std::string file, uint8_t suppress = 0, uint8_t hide = 0) {
    // The arguments are copied into the thread. result is atomic because the worker writes it and
    // the test reads it after waitThread.
    thread = rt::start([=, this](const rt::ThreadParameters&) {
      result = tq::DOWNLOADFILE(url, file, suppress, hide);
    });
    // settle runs the window's pending work so the download window exists before a test looks it
    // up.
    drv.settle();
  }
  // Lets the transfer end and the procedure return.
  int finish() {
    // The transfer must go idle first. Then settle lets the procedure close its window and show
    // any message, and only then is the thread joined and its result read.
    EXPECT_TRUE(rt::net::waitTransfersIdle());
    drv.settle();
    EXPECT_TRUE(rt::waitThread(thread));
    return result;
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(http.port()) + path; }

  Scratch s;
  HttpTestServer http;
  TestDriver drv;
  int thread = 0;
  std::atomic<int> result{-1};
};

// The server uses a generated identity whose certificate is named in "CA File", so the HTTPS
// connection is accepted. The earlier "old" content must be replaced by the served body, and the
// request must carry both no-cache headers.
TEST_F(DownloadFile, HttpsFileIsSavedWithNoCacheHeaders) {
  TlsIdentity id(s.path("cert.pem"));
  HttpTestServer https(id.context());
  rt::putIni("Downloads", "CA File", id.certFile(), "tessalon.ini");
  writeFile(s.path("Ver2DL.txt"), "old");
  start("https://localhost:" + std::to_string(https.port()) + "/file", s.path("Ver2DL.txt"));
  EXPECT_EQ(finish(), 1);
  EXPECT_EQ(readFile(s.path("Ver2DL.txt")), https.fileBody);
  auto req = https.requests().at(0);
  EXPECT_NE(req.find("Pragma: no-cache"), std::string::npos);
  EXPECT_NE(req.find("Cache-Control: No-Cache"), std::string::npos);
  EXPECT_TRUE(drv.shownMessages().empty());
  EXPECT_FALSE(drv.hasWindow("Downloading File"));
}

// Every failure returns 0, leaves the earlier file as it was, and leaves no part file. The window
// opens unless suppress is 2 or hide is set. A message appears only when suppress is 0, even if
// hide is set.
TEST_F(DownloadFile, FailuresReturnZeroKeepTheOldFileAndTellUnlessSuppressed) {
  struct Case {
    std::string path;
    uint8_t suppress, hide;
    std::string message;  // blank: none shown
  } cases[] = {
      {"/missing", 0, 0, "This file could not be downloaded.||Error 404 = Not Found||Press \"OK\" to continue."},
      {"/stall", 0, 0,
       "This file could not be downloaded.||Error 1001 = No data received for 20 hundredths of a second||"
       "Press \"OK\" to continue."},
      {"/missing", 0, 1, "This file could not be downloaded.||Error 404 = Not Found||Press \"OK\" to continue."},
      {"/missing", 1, 0, ""},
      {"/missing", 2, 0, ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.path + " suppress " + std::to_string(c.suppress) + " hide " + std::to_string(c.hide));
    writeFile(s.path("kept.txt"), "earlier");
    if (!c.message.empty()) drv.answerInAdvance(c.message, rt::BUTTON_OK);
    // Counts are taken before each case because the driver keeps its history across the loop.
    size_t shownBefore = drv.shownMessages().size();
    size_t openedBefore = drv.openedCount("Downloading File");
    start(url(c.path), s.path("kept.txt"), c.suppress, c.hide);
    EXPECT_EQ(finish(), 0);
    bool windowShown = drv.openedCount("Downloading File") > openedBefore;
    EXPECT_EQ(windowShown, c.suppress != 2 && !c.hide);
    auto shown = drv.shownMessages();
    ASSERT_EQ(shown.size(), shownBefore + (c.message.empty() ? 0 : 1));
    if (!c.message.empty()) {
      EXPECT_EQ(shown.back().title, "Error downloading file");
      EXPECT_EQ(shown.back().icon, rt::Icon::Exclamation);
    }
    EXPECT_EQ(readFile(s.path("kept.txt")), "earlier");
    EXPECT_EQ(partFiles(s.folder()), 0);
  }
}

TEST_F(DownloadFile, ShowsProgressThenCancelReturns99AndLeavesNoNewFile) {
  // The timeout is raised to 6000 so the stalled transfer is still running when Cancel is pressed.
  rt::putIni("Downloads", "InActiveTimeout", 6000, "tessalon.ini");
  start(url("/stall"), s.path("new.exe"));
  int w = drv.window("Downloading File");
  // Header (43 bytes) and content (100000) make 97 KB; the first packet shows it.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Polls for up to ten seconds until the progress field 1 shows its first text.
  while (drv.read(w, 1).empty() && std::chrono::steady_clock::now() < deadline) {
    rt::yieldThread();
    drv.settle();
  }
  // 100043 bytes divided by 1024 gives 97.7, shown truncated as 97KB. Nothing of the content has
  // arrived yet, so it shows 0KB.
  EXPECT_EQ(drv.read(w, 1), "Downloaded 0KB of 97KB ");
  drv.press(w, 3);  // Cancel
  // Cancel returns 99 and leaves neither the target file nor a part file.
  EXPECT_EQ(finish(), 99);
  EXPECT_FALSE(std::filesystem::exists(s.path("new.exe")));
  EXPECT_EQ(partFiles(s.folder()), 0);
}

// Without a Content-Length the body is read until the connection ends, and the download still
// succeeds.
TEST_F(DownloadFile, AnswerWithoutLengthSucceeds) {
  start(url("/nolength"), s.path("n.txt"));
  EXPECT_EQ(finish(), 1);
  EXPECT_EQ(readFile(s.path("n.txt")), "body without a length");
}

// The server answers "path:" followed by the requested path. The expected text is therefore the
// first 200 characters of the address with the scheme, host and port taken off.
TEST_F(DownloadFile, LongAddressIsCutTo200Characters) {
  std::string address = url("/") + std::string(300, 'a');
  start(address, s.path("a.txt"));
  EXPECT_EQ(finish(), 1);
  EXPECT_EQ(readFile(s.path("a.txt")), "path:" + address.substr(0, 200).substr(url("").size()));
}

// http_proxy points at a second server. With "Use HTTP Proxy" at 1 that server gets the full URL
// and answers "proxied:" with it. With 0 the request goes straight to http, so each server sees
// exactly one request.
TEST_F(DownloadFile, GoesThroughTheProxyOnlyWhenUseHttpProxyIsSet) {
  HttpTestServer proxy;
  s.setEnv("http_proxy", "http://127.0.0.1:" + std::to_string(proxy.port()));
  for (int use : {1, 0}) {
    SCOPED_TRACE(use);
    rt::putIni("Proxy", "Use HTTP Proxy", use, "tessalon.ini");
    start(url("/file"), s.path("p.txt"));
    EXPECT_EQ(finish(), 1);
    EXPECT_EQ(readFile(s.path("p.txt")), use ? "proxied:" + url("/file") : http.fileBody);
  }
  EXPECT_EQ(proxy.requests().size(), 1u);
  EXPECT_EQ(http.requests().size(), 1u);
}

TEST(DownloadProgressLine, UnitFollowsTheExpectedTotal) {
  struct Case {
    int64_t total, received;
    std::string line;
  } cases[] = {
      {1700, 900, "Downloaded 900 bytes of 1700 bytes "},
      {2047, 2047, "Downloaded 2047 bytes of 2047 bytes "},
      {2048, 1500, "Downloaded 1KB of 2KB "},
      {3 * 1048576 + 10, 5000, "Downloaded 0MB of 3MB "},
      {12 * 1048576, 3 * 1048576 + 1, "Downloaded 3MB of 12MB "},
  };
  // The unit follows the total: 2047 stays in bytes, 2048 switches to KB, and three megabytes and
  // more use MB. Received is shown in the same unit and truncated, so 1500 bytes show as 1KB and
  // 5000 bytes as 0MB.
  for (auto& c : cases) EXPECT_EQ(tq::downloadProgressLine(c.total, c.received, ""), c.line) << c.total;
  // The estimate text is appended and the trailing spaces of the whole line are dropped.
  EXPECT_EQ(tq::downloadProgressLine(1500, 900, "(Estimated time left: 4 seconds )  "),
            "Downloaded 900 bytes of 1500 bytes (Estimated time left: 4 seconds )");
  // 900 of 1700 is 52.9 percent, truncated to 52.
  EXPECT_EQ(tq::downloadPercent(1700, 900), 52);
}

TEST(DownloadEstimate, MinutesFromSixtySecondsAndNothingBeforeData) {
  // 25 seconds gone at 25 %: 75 seconds left; 10 seconds at 20 %: 40.
  EXPECT_EQ(tq::estimateText(2500, 25), "(Estimated time left: 1 minutes 15 seconds )");
  EXPECT_EQ(tq::estimateText(1000, 20), "(Estimated time left: 40 seconds )");
  // At 0 percent there is nothing to extrapolate from, so the text is empty. From sixty seconds
  // the estimate switches to minutes and seconds.
  EXPECT_EQ(tq::estimateText(1000, 0), "");
}

}  // namespace
