// Document images of the filing history: the address the answer gives, the
// two document requests, reuse of an earlier download, and the answers that
// record nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "chcheck_fixture.h"
#include "dictionary/globals/glo.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/subscription.h"
#include "dictionary/tables/work_files/sort.h"
#include "runtime/shell/shell.h"
#include "ftp_test_server.h"
#include "functions/net/GETFTPFILE.h"
#include "functions/net/desktop_services.h"
#include "runtime/core/picture.h"
#include "runtime/net/async_transfer.h"
#include "main/chdata/data_service.h"
#include "main/chdata/document_request.h"
#include "main/chdata/document_wait_controls.h"
#include "main/chdata/filing_images.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "tests/support/thread_end.h"

namespace {

using namespace tq;
using namespace tq::chdata;

// The message builders are checked as text. Company number and name come from the globals set just
// before, and &, < and > come out as entities, e.g. "R&1" becomes "R&amp;1".
TEST(FilingImages, DocumentMessages) {
  GLO::CHDATA_REGNO = "00123456";
  GLO::CHDATA_CONAME = "A & B <Trading> Ltd";
  const std::string info = documentInfoMessage("ID", "S", "V", "KEY1");
  EXPECT_NE(info.find("<Class>DocumentInfo</Class>"), std::string::npos);
  // The expected text is one run with CRLF between elements, so element order and line endings are
  // checked along with the values. On failure the whole message is printed.
  EXPECT_NE(info.find("\r\n<CompanyNumber>00123456</CompanyNumber>\r\n<CompanyName>A &amp; B &lt;Trading&gt; "
                      "Ltd</CompanyName>\r\n<ImageKey>KEY1</ImageKey>\r\n</DocumentInfoRequest>\r\n</Body>"),
            std::string::npos)
      << info;
  const std::string doc = documentMessage("ID", "S", "V", "R&1");
  EXPECT_NE(doc.find("<Class>Document</Class>"), std::string::npos);
  EXPECT_NE(doc.find("\r\n<UserReference>VARDO</UserReference>\r\n<DocRequestKey>R&amp;1</DocRequestKey>"),
            std::string::npos)
      << doc;
}

// Each test starts with the first subscription record set to its own XML account with sender id
// SENDER. The data and temp folders both point at the test folder, SORT and EVENTS stay open for
// the test's life, and the gateway is started.
class FilingImagesTest : public ChCheckTest {
 protected:
  void SetUp() override {
    ChCheckTest::SetUp();
    // set(-1) followed by next() reads the first record, so put() writes the change back to it.
    // The assert stops the test if that write fails.
    SUBSCRIPTION.set(-1);
    SUBSCRIPTION.next();
    SUB.USEOWNXMLACCOUNT = 1;
    SUB.XMLUSERID = "SENDER";
    ASSERT_EQ(SUBSCRIPTION.put(), 0);
    GLO::DATAPATH = folder();
    GLO::TEMPFOLDER = folder();
    // Reports must exist beforehand, since the tests place and look for the PDFs there.
    std::filesystem::create_directories(folder() + "/Reports");
    sort_ = std::make_unique<rt::TableUse>(SORT);
    events_ = std::make_unique<rt::TableUse>(EVENTS);
    startGateway();
  }
  void TearDown() override {
    // Emptying the desktop services drops any makePdf hook a test installed, so it cannot reach
    // the next test.
    desktop::services() = {};
    // The held tables are let go before the base teardown runs.
    sort_.reset();
    events_.reset();
    ChCheckTest::TearDown();
  }
  // Runs the download on a thread of its own and lets `script` answer its questions.
  void download(const std::function<void()>& script) {
    // The thread opens SORT for itself and fills one filing row: 1 June 2010, form AR01, "Annual
    // return", image key IMG1. These are the values the charge question and the events description
    // repeat.
    int t = rt::start([this](const rt::ThreadParameters&) {
      rt::TableUse sort(SORT);
      SORT.clear();
      SOR.DATE = rt::makeDate(1, 6, 2010);
      SOR.S1 = "AR01";
      SOR.S2 = "Annual return";
      SOR.S4 = "IMG1";
      DownloadFilingImage(response);
    });
    // This settle lets the thread post its first question before the script answers it.
    driver().settle();
    script();
    driver().settle();
    // threadEnds fails the test when a question the script left unanswered keeps the thread alive.
    EXPECT_TRUE(threadEnds(t));
  }
  // Lets the gateway steps under way, one after the other, bring their answers.
  void answerSteps(int steps) {
    // For each step the transfer is awaited before the driver settles, so the thread sees the
    // answer and posts what follows. With steps = 2 that covers the info request and then the
    // document request.
    for (int i = 0; i < steps; ++i) {
      ASSERT_TRUE(rt::net::waitTransfersIdle());
      driver().settle();
    }
  }
  // The answer to step 1 with its document request key, and to step 2 with
  // `endPoint` in the header (the address's ResponseEndPoint, or nothing).
  static std::string infoAnswer(const std::string& body, const std::string& key = "REQ9") {
    // An empty key leaves the DocRequestKey element out altogether.
    return dataServiceAnswer(transactionIdOf(body), "DocumentInfo",
                             key.empty() ? std::string() : "<DocRequestKey>" + key + "</DocRequestKey>");
  }
  // The body carries company number 00123456, form AR01 and one page. endPoint goes in exactly as
  // given, so an empty string gives no end point at all.
  static std::string documentAnswer(const std::string& body, const std::string& endPoint) {
    return dataServiceAnswer(transactionIdOf(body), "Document",
                             "<CompanyNumber>00123456</CompanyNumber><FormType>AR01</FormType><NumPages>1</NumPages>",
                             endPoint);
  }
  static std::string stepAnswer(const std::string& body) {
    return body.find("<DocumentInfoRequest") != std::string::npos
               ? infoAnswer(body)
               : documentAnswer(body, "<ResponseEndPoint>ftp://127.0.0.1/docs/image.tif</ResponseEndPoint>");
  }
  // Records what the code asks the shell to open, so tests can check which file would be shown.
  rt::shell::Recorder shell;
  // Buffer handed to DownloadFilingImage on the download thread.
  std::string response;

 private:
  std::unique_ptr<rt::TableUse> sort_, events_;
};

// An events row with image key IMG1 and its PDF already in Reports makes the download ask about
// reuse. The question carries the row's date, 2 February 2011, and a yes opens the kept PDF.
TEST_F(FilingImagesTest, AnImageDownloadedBeforeIsOfferedAgainWithoutACharge) {
  EVENTS.clear();
  EVE.EVENTID = 1;
  EVE.DATE = rt::makeDate(2, 2, 2011);
  EVE.XMLIMAGEKEY = "IMG1";
  EVE.PDF_FILENAME = "image.pdf";
  ASSERT_EQ(EVENTS.add(), 0);
  // The PDF has to exist on disk for the earlier image to be offered.
  std::ofstream(folder() + "/Reports/image.pdf") << "%PDF";
  download([&] {
    driver().answer("This Companies House document image has already been downloaded on 02/02/2011 and has been "
                    "found in the events log.||Do you wish to wish to use the previously downloaded image and avoid a "
                    "further charge?",
                    rt::BUTTON_YES);
  });
  const auto opened = shell.requests();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].target, std::filesystem::path(folder() + "/Reports/image.pdf").lexically_normal().string());
  EXPECT_TRUE(gateway->bodies().empty()) << "nothing is sent";
}

TEST_F(FilingImagesTest, AnImageIsBoughtOnceAndThenOfferedAgain) {
  // The server serves 2000 bytes at the path the answer will name, on its own port.
  testnet::FtpTestServer ftp("/docs/image.tif", std::string(2000, 'I'));
  // makePdf is replaced with one that writes a small PDF under the name getFtpPdfName gives, so no
  // real conversion runs.
  desktop::services().makePdf = [](const std::string& image) { std::ofstream(getFtpPdfName(image)) << "%PDF-1.4"; };
  const std::string address = "ftp://127.0.0.1:" + std::to_string(ftp.port()) + "/docs/image.tif";
  // The end point here carries a PollInterval attribute, so the address must be read from the
  // element's text whatever attributes it has.
  gateway->answer([&](const std::string& body) {
    return body.find("<DocumentInfoRequest") != std::string::npos
               ? infoAnswer(body)
               : documentAnswer(body, "<ResponseEndPoint PollInterval=\"10\">" + address + "</ResponseEndPoint>");
  });
  download([&] {
    driver().answer(
        "Document: AR01 filed on: 01/06/2010|Description: Annual return||You are about to request the above document "
        "image from Companies House.||If you click \"YES\" your Companies House XML Gateway account will be "
        "charged|by Companies House at the prevailing rate for a document image.||Do you wish to download the "
        "document?",
        rt::BUTTON_YES);
    answerSteps(2);
    // The image is fetched in the Download File window: tick starts it, the wait lets the FTP
    // transfer end, and button 1 closes the window.
    const int w = driver().window("Download File");
    driver().tick(w);
    ASSERT_TRUE(rt::net::waitTransfersIdle());
    driver().settle();
    driver().press(w, 1);  // Close
  });
  // Both steps were posted, and one events row records the purchase. It holds the PDF name from
  // the image's name, IMG1, REQ9 from infoAnswer's default key, the address as sent, and a
  // description built from form type and filing date.
  ASSERT_EQ(gateway->bodies().size(), 2u);
  ASSERT_EQ(EVENTS.records(), 1);
  EVENTS.set(-1);
  ASSERT_EQ(EVENTS.next(), 0);
  EXPECT_EQ(EVE.PDF_FILENAME.clip(), "image.pdf");
  EXPECT_EQ(EVE.XMLIMAGEKEY.clip(), "IMG1");
  EXPECT_EQ(EVE.XMLDOCREQUESTKEY.clip(), "REQ9");
  EXPECT_EQ(EVE.XMLDOCUMENTURL.clip(), address);
  EXPECT_EQ(EVE.DESCRIPTION.clip(), "Companies House Document Image: AR01 filed on: 01/06/2010");
  EXPECT_NE(EVE.CRC32, 0u);
  EXPECT_TRUE(std::filesystem::is_regular_file(folder() + "/Reports/image.pdf"));

  // The same filing now finds the row just written, dated today, so the question carries today's
  // date in the @d06 format.
  download([&] {
    driver().answer("This Companies House document image has already been downloaded on " +
                        rt::format(rt::today(), "@d06") +
                        " and has been found in the events log.||Do you wish to wish to use the previously "
                        "downloaded image and avoid a further charge?",
                    rt::BUTTON_YES);
  });
  EXPECT_EQ(gateway->bodies().size(), 2u) << "the second time costs nothing";
  // One open request in all across both downloads.
  EXPECT_EQ(shell.requests().size(), 1u);
}

// Each case answers step 2 with an unusable address, and the thread reports it with that case's
// message. Both steps are posted, with REQ9 passed on in the second, yet no events row is written.
TEST_F(FilingImagesTest, AnswersWithoutAUsableAddressRecordNothing) {
  const std::string charge =
      "Document: AR01 filed on: 01/06/2010|Description: Annual return||You are about to request the above document "
      "image from Companies House.||If you click \"YES\" your Companies House XML Gateway account will be charged|by "
      "Companies House at the prevailing rate for a document image.||Do you wish to download the document?";
  struct Case {
    const char* what;
    std::string endPoint;
    std::string message;
  } cases[] = {
      {"no end point", "", "There was an invalid response from Companies House after requesting the document "
                           "download link.\r\nThe actual response has been copied to the clipboard."},
      {"a path out of the folder", "<ResponseEndPoint>ftp://h/../x.tif</ResponseEndPoint>",
       "There was a problem obtaining the download location of the requested document."},
      {"an empty end point", "<ResponseEndPoint></ResponseEndPoint>",
       "There was a problem obtaining the download location of the requested document."},
  };
  for (const Case& c : cases) {
    // The answer function is replaced for each case and reads c by reference, which stays valid
    // for the whole iteration.
    gateway->answer([&](const std::string& body) {
      return body.find("<DocumentInfoRequest") != std::string::npos ? infoAnswer(body)
                                                                     : documentAnswer(body, c.endPoint);
    });
    // Bodies accumulate across cases, so counts are taken from this starting point.
    const size_t before = gateway->bodies().size();
    download([&] {
      driver().answer(charge, rt::BUTTON_YES);
      answerSteps(2);
      driver().answer(c.message, rt::BUTTON_OK);
    });
    const auto bodies = gateway->bodies();
    ASSERT_EQ(bodies.size(), before + 2) << c.what;
    EXPECT_NE(bodies[before + 1].find("<DocRequestKey>REQ9</DocRequestKey>"), std::string::npos) << c.what;
    EXPECT_EQ(EVENTS.records(), 0) << c.what;
  }
}

// A first answer without a request key ends the download after one post. The thread shows the
// invalid-response message and writes no events row.
TEST_F(FilingImagesTest, NoKeyInTheFirstAnswerStopsThere) {
  gateway->answer([&](const std::string& body) { return infoAnswer(body, ""); });
  download([&] {
    driver().answer(
        "Document: AR01 filed on: 01/06/2010|Description: Annual return||You are about to request the above document "
        "image from Companies House.||If you click \"YES\" your Companies House XML Gateway account will be "
        "charged|by Companies House at the prevailing rate for a document image.||Do you wish to download the "
        "document?",
        rt::BUTTON_YES);
    answerSteps(1);
    driver().answer("There was an invalid response from Companies House after requesting the \"document request "
                    "key\".\r\nThe actual response has been copied to the clipboard.",
                    rt::BUTTON_OK);
  });
  EXPECT_EQ(gateway->bodies().size(), 1u);
  EXPECT_EQ(EVENTS.records(), 0);
}

// Holds back the gateway's answer to one step until released, and tells
// when that step's message has arrived. Steps that are not held are answered
// at once.
class HeldStep {
 public:
  // The release future and the arrival promise are captured by value, so the answer function keeps
  // its own copies. A held body signals arrival and then waits for release, giving up after 20
  // seconds so a test that never releases cannot hang.
  HeldStep(GatewayStandIn& gateway, const std::string& heldElement,
           std::function<std::string(const std::string& body)> reply) {
    std::shared_future<void> released = release_.get_future().share();
    auto arrived = std::make_shared<std::promise<void>>();
    arrived_ = arrived->get_future();
    gateway.answer([=](const std::string& body) {
      if (body.find(heldElement) != std::string::npos) {
        // set_value may run only once, so each HeldStep can hold just one body carrying the held
        // element.
        arrived->set_value();
        released.wait_for(std::chrono::seconds(20));
      }
      return reply(body);
    });
  }
  // Releasing on destruction keeps a test that stops early from leaving the held answer waiting
  // out its 20 seconds.
  ~HeldStep() { release(); }
  // Returns once the held step has posted and its window waits.
  void waitForPost(rt::ui::TestDriver& driver) {
    // Arrival only means the body reached the gateway. The settle afterwards lets the request
    // thread show its wait window.
    ASSERT_EQ(arrived_.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    driver.settle();
  }
  void release() {
    // The flag stops a second release from calling set_value again, which would throw.
    if (!released_) release_.set_value();
    released_ = true;
  }

 private:
  std::promise<void> release_;
  std::future<void> arrived_;
  bool released_ = false;
};

// For each step the answer is held back while the wait window is read, then released. The request
// then returns an empty result, the buffer holds that step's answer, and the window has closed.
TEST_F(FilingImagesTest, EachStepWaitsInItsOwnWindowUntilItsAnswer) {
  struct Case {
    int step;
    const char *element, *text;
  } cases[] = {{1, "<DocumentInfoRequest", kDocumentInfoStepText}, {2, "<DocumentRequest", kDocumentStepText}};
  for (const Case& c : cases) {
    HeldStep held(*gateway, c.element, [&](const std::string& body) { return stepAnswer(body); });
    // result starts as "unset", so an empty string afterwards proves the request function returned
    // it.
    std::string buffer, result = "unset";
    int t = rt::start([&](const rt::ThreadParameters&) {
      result = c.step == 1 ? RequestDocumentInfo("IMG1", buffer) : RequestDocument("REQ9", buffer);
    });
    held.waitForPost(driver());
    const int w = driver().window("");
    EXPECT_EQ(driver().read(w, DOCWAIT_HEADING), "Communicating with Companies House ....") << c.step;
    EXPECT_EQ(driver().read(w, DOCWAIT_STEP), c.text);
    EXPECT_EQ(driver().read(w, DOCWAIT_PICTURE), "flashdot.gif");
    EXPECT_EQ(driver().read(w, DOCWAIT_CANCEL), "Cancel");
    held.release();
    ASSERT_TRUE(rt::net::waitTransfersIdle());
    driver().settle();
    ASSERT_TRUE(rt::waitThread(t));
    EXPECT_EQ(result, "") << c.step;
    EXPECT_NE(buffer.find(c.step == 1 ? "<DocRequestKey>REQ9</DocRequestKey>" : "<ResponseEndPoint>"),
              std::string::npos)
        << c.step;
    EXPECT_FALSE(driver().hasWindow("")) << c.step << ": the answer closes the window";
  }
}

// Step 1 is cancelled by its button after one post; step 2 is closed by its window after two. Each
// reports an invalid response and leaves no events row, no PDF and no image.
TEST_F(FilingImagesTest, CancelInEitherStepStoresNothing) {
  // "Cancel" and closing the window alike; the instruction number of every
  // step sent stays taken.
  struct Case {
    const char *what, *element, *message;
    bool closeIt;
    size_t posts;
  } cases[] = {
      {"step 1 cancelled", "<DocumentInfoRequest",
       "There was an invalid response from Companies House after requesting the \"document request key\".\r\nThe "
       "actual response has been copied to the clipboard.",
       false, 1},
      {"step 2 closed", "<DocumentRequest",
       "There was an invalid response from Companies House after requesting the document download link.\r\nThe "
       "actual response has been copied to the clipboard.",
       true, 2},
  };
  const std::string charge =
      "Document: AR01 filed on: 01/06/2010|Description: Annual return||You are about to request the above document "
      "image from Companies House.||If you click \"YES\" your Companies House XML Gateway account will be charged|by "
      "Companies House at the prevailing rate for a document image.||Do you wish to download the document?";
  SUBSCRIPTION.set(-1);
  SUBSCRIPTION.next();
  // The last instruction number is read before any post. Each body sent takes one, so it ends 1 +
  // 2 = 3 higher.
  const int32_t number = SUB.XMLLASTINSTRUCTIONID;
  size_t sent = 0;
  for (const Case& c : cases) {
    HeldStep held(*gateway, c.element, [&](const std::string& body) { return stepAnswer(body); });
    download([&] {
      driver().answer(charge, rt::BUTTON_YES);
      // The charge is accepted, then the wait window is ended while its answer is still held back.
      held.waitForPost(driver());
      const int w = driver().window("");
      if (c.closeIt)
        driver().closeWindow(w);
      else
        driver().press(w, DOCWAIT_CANCEL);
      EXPECT_FALSE(driver().hasWindow("")) << c.what;
      driver().answer(c.message, rt::BUTTON_OK);
    });
    // Release comes only after the download thread has ended, and the transfer is then awaited.
    // The late answer therefore arrives before the checks, which show it changed nothing.
    held.release();
    ASSERT_TRUE(rt::net::waitTransfersIdle());
    sent += c.posts;
    EXPECT_EQ(gateway->bodies().size(), sent) << c.what;
    EXPECT_EQ(EVENTS.records(), 0) << c.what;
    // folder() is both the data and the temp folder, so neither a PDF in Reports nor the TIFF may
    // appear there.
    EXPECT_TRUE(std::filesystem::is_empty(folder() + "/Reports")) << c.what;
    EXPECT_FALSE(std::filesystem::exists(folder() + "/image.tif")) << c.what;
    EXPECT_FALSE(driver().hasWindow("Download File")) << c.what << ": nothing is fetched";
  }
  SUBSCRIPTION.set(-1);
  SUBSCRIPTION.next();
  EXPECT_EQ(SUB.XMLLASTINSTRUCTIONID, number + int32_t(sent));
}

// The thread ends at the cancel while the answer is still held, so the request does not wait on
// the gateway. The late LATE answer, released afterwards, neither reaches the buffer nor changes
// the result.
TEST_F(FilingImagesTest, ACancelledStepLeavesTheBufferAndReadsNoLateAnswer) {
  HeldStep held(*gateway, "<DocumentInfoRequest", [&](const std::string& body) { return infoAnswer(body, "LATE"); });
  std::string buffer = "kept", result;
  int t = rt::start([&](const rt::ThreadParameters&) { result = RequestDocumentInfo("IMG1", buffer); });
  held.waitForPost(driver());
  driver().press(driver().window(""), DOCWAIT_CANCEL);
  ASSERT_TRUE(rt::waitThread(t));
  held.release();
  ASSERT_TRUE(rt::net::waitTransfersIdle());
  driver().settle();
  EXPECT_EQ(result, kResultCancelled);
  EXPECT_EQ(buffer, "kept");
}

}  // namespace

namespace {

// The real-shaped answers of both steps: the document request key of 670
// characters goes back whole, the image whose name has a "+" is fetched, and
// the events log keeps the key and the image's long address whole in their
// fields, so the image is fetched again from the address kept.
TEST_F(FilingImagesTest, RealShapedAnswersBringTheImageWithALongKeyAndAPlusInItsName) {
  // Two 150-character directories make the address longer than 300 characters, so the events
  // fields must keep a long value whole.
  const std::string path = "/folder/" + std::string(150, 'a') + "/" + std::string(150, 'b') + "/IMG+0001.tif";
  testnet::FtpTestServer ftp(path, std::string(2000, 'I'));
  desktop::services().makePdf = [](const std::string& image) { std::ofstream(getFtpPdfName(image)) << "%PDF-1.4"; };
  const std::string address = "ftp://127.0.0.1:" + std::to_string(ftp.port()) + path;
  ASSERT_GT(address.size(), 300u);
  // The request key is taken from the fixture answer, and it must be exactly 670 characters long.
  const std::string key = documentRequestKeyOf(answerFixture("document_info.xml"));
  ASSERT_EQ(key.size(), 670u);
  gateway->answer([&](const std::string& body) {
    const std::string id = transactionIdOf(body);
    return body.find("<DocumentInfoRequest") != std::string::npos
               ? answerFixture("document_info.xml", id)
               : answerFixture("document.xml", id, {{"ftp://docs.example.gov.uk/folder/IMG+0001.tif", address}});
  });
  // Fetching runs the same way in both downloads: tick starts the transfer, the wait lets it end,
  // and button 1 closes the window.
  auto fetched = [&] {
    const int w = driver().window("Download File");
    driver().tick(w);
    ASSERT_TRUE(rt::net::waitTransfersIdle());
    driver().settle();
    driver().press(w, 1);  // Close
  };
  download([&] {
    driver().answer(
        "Document: AR01 filed on: 01/06/2010|Description: Annual return||You are about to request the above document "
        "image from Companies House.||If you click \"YES\" your Companies House XML Gateway account will be "
        "charged|by Companies House at the prevailing rate for a document image.||Do you wish to download the "
        "document?",
        rt::BUTTON_YES);
    answerSteps(2);
    fetched();
  });
  const auto bodies = gateway->bodies();
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_NE(bodies[1].find("<DocRequestKey>" + key + "</DocRequestKey>"), std::string::npos);
  ASSERT_EQ(EVENTS.records(), 1);
  EVENTS.set(-1);
  ASSERT_EQ(EVENTS.next(), 0);
  // The PDF name keeps the "+" from the image's name.
  EXPECT_EQ(EVE.PDF_FILENAME.clip(), "IMG+0001.pdf");
  EXPECT_EQ(EVE.XMLDOCREQUESTKEY.clip(), key);
  EXPECT_EQ(EVE.XMLDOCUMENTURL.clip(), address);
  EXPECT_NE(EVE.NOTE.str().find("XML Gateway Document Request Key: " + key), std::string::npos);
  EXPECT_NE(EVE.CRC32, 0u);
  // Removing the PDF leaves only the events row, so the second run must fetch the image from the
  // stored address.
  ASSERT_TRUE(std::filesystem::remove(folder() + "/Reports/IMG+0001.pdf"));

  // The image deleted: fetched again from the address kept, at no charge.
  download([&] {
    bool asked = false;
    // The question's text is taken from the pending message itself, and asked proves the question
    // was shown.
    for (const auto& m : driver().pendingMessages())
      if (m.title == "Companies House Document Image") {
        asked = true;
        driver().answer(m.text, 1);  // "Use previous"
      }
    ASSERT_TRUE(asked);
    fetched();
  });
  EXPECT_EQ(gateway->bodies().size(), 2u) << "nothing asked of Companies House";
  EXPECT_TRUE(std::filesystem::is_regular_file(folder() + "/Reports/IMG+0001.pdf"));
}

}  // namespace
