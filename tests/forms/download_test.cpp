// The forms program's download in its window, against a loopback server:
// what is saved, what is refused by its markers, and what the caller is told.
#include <atomic>

#include "dictionary/globals/glo.h"
#include "forms/download_file.h"
#include "forms/download_rules.h"
#include "forms_fixture.h"
#include "http_test_server.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "runtime/shell/shell.h"
#include "runtime/ui/test_driver.h"

namespace {

using namespace tq::forms;
using rt::ui::TestDriver;

// Builds a raw HTTP/1.1 reply whose Content-Length is the body's byte count and which closes the
// connection, so the client reads exactly the body; for example, the body "MZ program" gets
// Content-Length: 10.
std::string answer(const std::string& status, const std::string& type, const std::string& body) {
  return "HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// The saved file for /form.pdf is compared byte for byte against this body.
const std::string kPdf = "%PDF-1.4 a form\n%%EOF\n";

class FormsDownload : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    // All four addresses end in .pdf, so only the status line, content type and body decide
    // whether an answer is saved or refused.
    http.rawAnswers["/form.pdf"] = answer("200 OK", "application/pdf", kPdf);
    http.rawAnswers["/gone.pdf"] =
        answer("404 Object Not Found", "text/plain", "Error 404 Object Not Found: the form has moved");
    http.rawAnswers["/page.pdf"] = answer("200 OK", "text/html", "<html>Sign in</html>");
    http.rawAnswers["/prog.pdf"] = answer("200 OK", "application/octet-stream", "MZ program");
  }
  // DOWNLOADFILE runs on its own thread so the test thread stays free to drive its window; the
  // lambda copies address, file and suppress, and settle lets the window and any early message
  // appear.
  void start(std::string address, std::string file, uint8_t suppress = 0) {
    thread = rt::start([=, this](const rt::ThreadParameters&) { result = DOWNLOADFILE(address, file, suppress); });
    drv.settle();
  }
  // Transfers are waited on and the window is settled before the thread is joined, so that
  // messages answered in advance are handled; the stored result is then returned.
  int finish() {
    EXPECT_TRUE(rt::net::waitTransfersIdle());
    drv.settle();
    EXPECT_TRUE(rt::waitThread(thread));
    return result;
  }
  std::string url(const std::string& p) const { return "http://127.0.0.1:" + std::to_string(http.port()) + p; }

  testnet::HttpTestServer http;
  TestDriver drv;
  int thread = 0;
  // Written by the download thread and read by the test thread, hence atomic; it stays -1 until
  // DOWNLOADFILE returns.
  std::atomic<int> result{-1};
};

// Each case says whether an earlier copy sits at the target and which refusal message, if any,
// must be shown.
TEST_F(FormsDownload, AnswersAreSavedOrRefusedByTheirMarkers) {
  struct Case {
    std::string path;
    bool oldCopy;
    std::string message;  // blank: saved without a word
  } cases[] = {
      {"/form.pdf", true, ""},
      {"/gone.pdf", true, refusedText("Error: \"404 Not Found\"", true)},
      {"/page.pdf", false, refusedText("Text/HTML Document Found - not a PDF", false)},
      {"/prog.pdf", true, refusedText("Program File Found - not a PDF", true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string target = path("forms/AP01.pdf");
    // The target is removed first so that a file present afterwards can only have come from this
    // case.
    std::remove(target.c_str());
    if (c.oldCopy) writeFile(target, "earlier copy");
    // The refusal message is answered with button 1 before it appears, so the download thread is
    // not left waiting on it.
    if (!c.message.empty()) drv.answerInAdvance(c.message, 1);
    const size_t shown = drv.shownMessages().size();
    start(url(c.path), target);
    EXPECT_EQ(finish(), DOWNLOAD_ENDED);
    // A refused answer shows exactly one message and a saved one shows none.
    EXPECT_EQ(drv.shownMessages().size(), shown + (c.message.empty() ? 0 : 1));
    // A saved answer replaces the earlier copy; a refused one leaves the earlier copy, or no file
    // at all, untouched.
    if (c.message.empty()) EXPECT_EQ(readFile(target), kPdf);
    else EXPECT_EQ(fileExists(target) ? readFile(target) : "", c.oldCopy ? "earlier copy" : "");
  }
}

// Although the answer is a program, a download to the catalogue export path is saved with no
// message.
TEST_F(FormsDownload, CatalogueDatabaseIsSavedWhateverItsType) {
  start(url("/prog.pdf"), GLO::FORMSEXP.clip());
  EXPECT_EQ(finish(), DOWNLOAD_ENDED);
  EXPECT_EQ(readFile(GLO::FORMSEXP.clip()), "MZ program");
  EXPECT_TRUE(drv.shownMessages().empty());
}

TEST_F(FormsDownload, SuppressedProblemsSayNothingAndKeepTheCopy) {
  // With suppress set to 1 or 2 a problem is not reported; only 1 opens the Downloading File
  // window, as checked below.
  for (uint8_t suppress : {1, 2}) {
    SCOPED_TRACE(int(suppress));
    writeFile(path("forms/x.pdf"), "earlier copy");
    const size_t opened = drv.openedCount("Downloading File");
    start(url("/gone.pdf"), path("forms/x.pdf"), suppress);
    EXPECT_EQ(finish(), DOWNLOAD_ENDED);
    EXPECT_EQ(drv.openedCount("Downloading File") > opened, suppress == 1);
    // Port 1 on loopback is used as an address that refuses the connection; the earlier copy must
    // survive it.
    start("http://127.0.0.1:1/form.pdf", path("forms/x.pdf"), suppress);
    EXPECT_EQ(finish(), DOWNLOAD_ENDED);
    EXPECT_EQ(readFile(path("forms/x.pdf")), "earlier copy");
  }
  EXPECT_TRUE(drv.shownMessages().empty());
}

TEST_F(FormsDownload, RefusedConnectionIsToldWithWhetherACopyWillOpen) {
  start("http://127.0.0.1:1/form.pdf", path("forms/none.pdf"));
  rt::net::waitTransfersIdle();
  drv.settle();
  auto pending = drv.pendingMessages();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].title, "Error downloading file");
  // rfind with position 0 returns 0 only when the text begins with the given prefix.
  EXPECT_EQ(pending[0].text.rfind("This file could not be downloaded.||Error ", 0), 0u);
  EXPECT_NE(pending[0].text.find("||A previously downloaded copy has NOT been found"), std::string::npos);
  drv.answer(pending[0].text, rt::BUTTON_OK);
  EXPECT_EQ(finish(), DOWNLOAD_ENDED);
  EXPECT_FALSE(fileExists(path("forms/none.pdf")));
}

// Button 2 on the refusal asks for the link to be opened; the shell Recorder records the request
// in place of opening it, and no file is written.
TEST_F(FormsDownload, OpenLinkOpensTheAddressAndAnswers9) {
  rt::shell::Recorder recorder;
  drv.answerInAdvance(refusedText("Text/HTML Document Found - not a PDF", false), 2);
  start(url("/page.pdf"), path("forms/p.pdf"));
  EXPECT_EQ(finish(), DOWNLOAD_LINK_OPENED);
  ASSERT_EQ(recorder.requests().size(), 1u);
  EXPECT_EQ(recorder.requests()[0].target, url("/page.pdf"));
  EXPECT_FALSE(fileExists(path("forms/p.pdf")));
}

TEST_F(FormsDownload, ProgressInKilobytesThenCancelAnswers99AndWritesNothing) {
  writeFile(path("forms/s.pdf"), "earlier copy");
  // The cancel confirmation is answered with OK ahead of time, so pressing cancel completes
  // without blocking.
  drv.answerInAdvance(std::string(kCancelText), rt::BUTTON_OK);
  start(url("/stall"), path("forms/s.pdf"));
  int w = drv.window("Downloading File");
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Polls for up to 10 seconds until control 1 of the window shows progress text, yielding and
  // settling between reads.
  while (drv.read(w, 1).empty() && std::chrono::steady_clock::now() < deadline) {
    rt::yieldThread();
    drv.settle();
  }
  // The progress is shown in kilobytes, starting from 0KB of 97KB.
  EXPECT_EQ(drv.read(w, 1).rfind("Downloaded 0KB of 97KB ", 0), 0u);
  drv.press(w, 3);
  EXPECT_EQ(finish(), DOWNLOAD_CANCELLED);
  EXPECT_EQ(readFile(path("forms/s.pdf")), "earlier copy");
}

// judgeAnswer sees the header's text/html marker after the body's 404 marker and reports the HTML
// type; a 401 marker placed after 3000 filler characters falls outside examinedText's length,
// which is kExaminedLength, and empty header and body give empty text.
TEST(FormsDownloadRules, LaterMarkerWinsAndLongAnswersAreSeenOnlyAtTheirStart) {
  auto v = judgeAnswer(examinedText("HTTP/1.1 404\r\nContent-Type: text/html\r\n\r\n", "404 Object Not Found"));
  EXPECT_TRUE(v.refused);
  EXPECT_EQ(v.type, "Text/HTML Document Found - not a PDF");
  const std::string body = std::string(3000, 'x') + "401 unauthorised";
  EXPECT_FALSE(judgeAnswer(examinedText("HTTP/1.1 200 OK\r\n\r\n", body)).refused);
  EXPECT_EQ(examinedText("h", body).size(), kExaminedLength);
  EXPECT_TRUE(examinedText("", "").empty());
}

}  // namespace
