// The event form under the headless driver: the checksum guard of the
// attached report, a missing or archived one, the document download from a
// loopback FTP server, the deletes and the numbering of a manual entry.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/certlog.h"
#include "events_fixture.h"
#include "ftp_test_server.h"
#include "functions/net/GETFTPFILE.h"
#include "functions/net/desktop_services.h"
#include "functions/paths/GETFILECRC.h"
#include "main/events/event_rules.h"
#include "main/events/events_log.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "runtime/ui/test_driver.h"

namespace {

using rt::ui::TestDriver;
namespace evf = tq::eventform;

class EventForm : public EventsTest {
 protected:
  // makePdf is replaced by a no-op so a downloaded image is kept as the report file unchanged;
  // TearDown restores the default services for the tests that follow.
  void SetUp() override {
    EventsTest::SetUp();
    addCompany(1, "Acme Ltd", "01234567");
    tq::desktop::services().makePdf = [](const std::string&) {};  // the image is the PDF already
  }
  void TearDown() override {
    tq::desktop::services() = {};
    EventsTest::TearDown();
  }
  // Opens event `id` with `request` on a thread of its own; returns the form (0 when none opened).
  int open(int32_t id, int request) {
    // response starts at -1 and is only set once UpdateEvent returns on the form's thread; it is
    // atomic because finish() reads it from the test thread.
    response = -1;
    thread = rt::start([this, id, request](const rt::ThreadParameters&) {
      rt::TableUse use(EVENTS);
      EVENTS.clear();
      EVE.EVENTID = id;
      // For id 0, or an id with no record, the buffer is cleared, so UpdateEvent gets a blank
      // record. In these tests request 1 adds a manual entry, 2 opens an entry and 3 deletes one.
      if (id && EVENTS.get(EVE.BYEVENTID) != 0) EVENTS.clear();
      tq::GLOBALREQUEST = request;
      tq::UpdateEvent();
      response = tq::GLOBALRESPONSE;
    });
    drv.settle();
    // The three titles cover the ways the form can be shown; a delete request, or a manual entry
    // without a company, opens none of them, and open returns 0.
    for (const char* t : {"Report/Event Log Entry", "Add Event Entry", "View Record"})
      if (drv.hasWindow(t)) return drv.window(t);
    return 0;
  }
  int finish() {
    EXPECT_TRUE(rt::waitThread(thread));
    return response;
  }
  EVENTS_RECORD read(int32_t id) {
    EVENTS.clear();
    EVE.EVENTID = id;
    EXPECT_EQ(EVENTS.get(EVE.BYEVENTID), 0);
    return EVE;
  }
  TestDriver drv;
  int thread = 0;
  std::atomic<int> response{-1};
};

TEST_F(EventForm, ChecksumGuardsTheSavedReport) {
  writeFile(reports("minutes.pdf"), "%PDF-1.4 minutes");
  uint32_t crc = static_cast<uint32_t>(tq::GETFILECRC(reports("minutes.pdf")));
  addEvent(1, 1, 80000, "minutes.pdf", [&] { EVE.CRC32 = crc; });
  writeFile(reports("empty.pdf"), "");
  addEvent(2, 1, 80000, "empty.pdf");
  addEvent(3, 1, 80000, "gone.pdf", [] { EVE.CRC32 = 7; });
  addEvent(4, 1, 80000);

  // With the stored checksum equal to the file's own, no message is shown and the report can be
  // viewed.
  int w = open(1, 2);
  EXPECT_EQ(drv.read(w, evf::MESSAGE), "");
  EXPECT_TRUE(drv.enabled(w, evf::VIEW_REPORT));
  drv.press(w, evf::CANCEL);
  finish();

  // Changing a single byte changes the checksum, so the warning appears, yet the report can still
  // be viewed.
  writeFile(reports("minutes.pdf"), "%PDF-1.4 minutes!");  // changed by one byte
  w = open(1, 2);
  EXPECT_EQ(drv.read(w, evf::MESSAGE), "WARNING! - PDF report file is NOT the same as originally saved");
  EXPECT_TRUE(drv.enabled(w, evf::VIEW_REPORT));
  drv.press(w, evf::CANCEL);
  finish();

  w = open(2, 2);  // a zero-byte file matches a stored checksum of 0
  EXPECT_EQ(drv.read(w, evf::MESSAGE), "");
  drv.press(w, evf::CANCEL);
  finish();

  // Event 3 names a file that was never written, so the report cannot be viewed.
  w = open(3, 2);
  EXPECT_EQ(drv.read(w, evf::MESSAGE), "PDF report file not found");
  EXPECT_FALSE(drv.enabled(w, evf::VIEW_REPORT));
  drv.press(w, evf::CANCEL);
  finish();

  w = open(4, 2);
  EXPECT_EQ(drv.read(w, evf::VIEW_REPORT), "No Saved Report");
  EXPECT_FALSE(drv.enabled(w, evf::VIEW_REPORT));
  EXPECT_EQ(drv.read(w, evf::MESSAGE), "");
  drv.press(w, evf::CANCEL);
  // A cancelled form gives response 2, just as a refused delete or a manual entry without a
  // company does below; a completed save or delete gives 1.
  EXPECT_EQ(finish(), 2);
}

TEST_F(EventForm, ArchivedReportCannotBeViewedEvenWhenItIsThere) {
  writeFile(reports("old.pdf"), "x");
  // The archive flag wins over the file on disk: "old.pdf" exists, but viewing stays disabled.
  addEvent(1, 1, 80000, "old.pdf", [] { EVE.ARCHIVEFLAG = 1; });
  int w = open(1, 2);
  EXPECT_EQ(drv.read(w, evf::MESSAGE), "PDF report has been archived");
  EXPECT_FALSE(drv.enabled(w, evf::VIEW_REPORT));
  drv.press(w, evf::CANCEL);
  finish();
}

TEST_F(EventForm, DownloadFromTheFtpServerStoresTheNewChecksum) {
  const std::string image = "%PDF-1.4 document image from Companies House";
  testnet::FtpTestServer server("/docs/doc1234.tif", image, 1);
  std::string url = "ftp://127.0.0.1:" + std::to_string(server.port()) + "/docs/doc1234.tif";
  // The event names doc1234.pdf, which does not exist in Reports, while it does carry a document
  // address; this is the case in which the form offers DOWNLOAD and labels the view button "View
  // Document Image".
  addEvent(1, 1, 80000, "doc1234.pdf", [&] {
    EVE.XMLDOCUMENTURL = url;
    EVE.XMLDOCREQUESTKEY = "REQ1";
    EVE.NOTE = "kept";
  });
  int w = open(1, 2);
  EXPECT_EQ(drv.read(w, evf::MESSAGE),
            "Companies House document image not found - click \"Download Document Image\" button");
  EXPECT_TRUE(drv.visible(w, evf::DOWNLOAD));
  EXPECT_EQ(drv.read(w, evf::VIEW_REPORT), "View Document Image");

  drv.press(w, evf::DOWNLOAD);
  int d = drv.window("Download File");
  // The download window's transfer begins on a tick. The test then waits for all transfers to
  // finish and settles the driver before closing the window with button 1.
  drv.tick(d);
  ASSERT_TRUE(rt::net::waitTransfersIdle());
  drv.settle();
  drv.press(d, 1);  // Close

  EXPECT_EQ(readFile(reports("doc1234.pdf")), image);
  EXPECT_EQ(drv.read(w, evf::MESSAGE), "");
  EXPECT_FALSE(drv.visible(w, evf::DOWNLOAD));
  EXPECT_TRUE(drv.enabled(w, evf::VIEW_REPORT));
  // Every login the server saw must be anonymous, with the password that ftpAnonymousPassword
  // gives.
  for (auto& [user, password] : server.logins()) {
    EXPECT_EQ(user, "anonymous");
    EXPECT_EQ(password, tq::ftpAnonymousPassword());
  }
  // The new checksum is stored during the download itself, so a cancelled form still leaves it in
  // place, and the other fields, such as NOTE, are left as they were.
  drv.press(w, evf::CANCEL);  // the checksum was written already
  finish();
  EVENTS_RECORD e = read(1);
  EXPECT_EQ(e.CRC32, static_cast<uint32_t>(tq::GETFILECRC(reports("doc1234.pdf"))));
  EXPECT_NE(e.CRC32, 0u);
  EXPECT_EQ(e.NOTE.str(), "kept");
}

// An address the document reader would refuse is not fetched from the form
// either: nothing is asked of the server, and the address is named.
TEST_F(EventForm, ARefusedDocumentAddressFetchesNothing) {
  testnet::FtpTestServer server("/docs/doc1234.tif", "image", 1);
  const std::string host = "ftp://127.0.0.1:" + std::to_string(server.port());
  // The four addresses in turn climb out of the folder with "..", climb out with an encoded "..",
  // carry a user name, and have no path at all.
  const std::string refused[] = {host + "/docs/../doc1234.tif", host + "/docs/%2e%2e/doc1234.tif",
                                 "ftp://user@127.0.0.1:" + std::to_string(server.port()) + "/docs/doc1234.tif",
                                 "ftp://127.0.0.1"};
  int32_t id = 0;
  for (const std::string& url : refused) {
    addEvent(++id, 1, 80000, "doc1234.pdf", [&] { EVE.XMLDOCUMENTURL = url; });
    int w = open(id, 2);
    ASSERT_TRUE(drv.visible(w, evf::DOWNLOAD)) << url;
    drv.answerInAdvance("Cannot download document from: " + url, rt::BUTTON_OK);
    drv.press(w, evf::DOWNLOAD);
    drv.settle();
    EXPECT_FALSE(drv.hasWindow("Download File")) << url;
    drv.press(w, evf::CANCEL);
    finish();
  }
  // The server counts no attempts at all, so none of the refused addresses reached it.
  EXPECT_EQ(server.attempts(), 0);
  // attachedFilePath gives no path for a name that leads out of Reports, and for any other name it
  // gives that name inside Reports.
  EXPECT_FALSE(tq::events::attachedFilePath("../secret.pdf"));
  EXPECT_FALSE(tq::events::attachedFilePath(".."));
  EXPECT_EQ(*tq::events::attachedFilePath("a.pdf"), reports("a.pdf"));
}

TEST_F(EventForm, DeleteRefusedForACertificatesEventOtherwiseTheFileGoesToo) {
  writeFile(reports("cert.pdf"), "c");
  writeFile(reports("plain.pdf"), "p");
  addEvent(1, 1, 80000, "cert.pdf");
  addEvent(2, 1, 80000, "plain.pdf");
  CERTLOG.clear();
  CERTLOG.ID = 9;
  CERTLOG.EVENTLOGID = 1;
  ASSERT_EQ(CERTLOG.add(), 0);

  // For a Share Certificate Log event the delete request is answered with this message and no
  // form; the record and its file stay, and the response is 2.
  drv.answerInAdvance("This entry relates to a Share Certificate Log entry and cannot be deleted here.  This "
                      "Report/Event Log entry will be automatically deleted if you delete the Share Certificate Log "
                      "entry.",
                      rt::BUTTON_OK);
  EXPECT_EQ(open(1, 3), 0);
  EXPECT_EQ(finish(), 2);
  read(1);
  EXPECT_TRUE(exists(reports("cert.pdf")));

  // For an ordinary event, Yes deletes both the record and its file and gives response 1.
  drv.answerInAdvance("WARNING!||This will delete the log entry and any attached PDF file.||Do you wish to delete "
                      "this entry and PDF file?",
                      rt::BUTTON_YES);
  EXPECT_EQ(open(2, 3), 0);
  EXPECT_EQ(finish(), 1);
  EXPECT_FALSE(exists(reports("plain.pdf")));
  EVENTS.clear();
  EVE.EVENTID = 2;
  EXPECT_NE(EVENTS.get(EVE.BYEVENTID), 0);
}

TEST_F(EventForm, ManualEntryTakesTheNextIdentifierAndCancelLeavesNothing) {
  tq::EVENT_COID = 0;
  // With EVENT_COID 0 there is no company, so no form opens.
  EXPECT_EQ(open(0, 1), 0);  // no company: nothing opens
  EXPECT_EQ(finish(), 2);

  // With event 7 as the highest id, the new entry takes 8. The cancelled form must leave no record
  // 8 behind, and the saved one then takes 8.
  addEvent(7, 1, 80000);
  tq::EVENT_COID = 1;
  int w = open(0, 1);
  ASSERT_NE(w, 0);
  EXPECT_EQ(drv.read(w, evf::MANUAL_TEXT), "Manually Entered Entry");
  // A manual entry has no report, so the PDF controls are hidden and printing is disabled until
  // the entry exists.
  EXPECT_FALSE(drv.visible(w, evf::PDF_GROUP));
  EXPECT_FALSE(drv.enabled(w, evf::PRINT_ENTRY));
  EXPECT_EQ(drv.read(w, evf::COMPANY_NAME), "Acme Ltd");
  drv.press(w, evf::CANCEL);
  finish();
  EVENTS.clear();
  EVE.EVENTID = 8;
  EXPECT_NE(EVENTS.get(EVE.BYEVENTID), 0);

  w = open(0, 1);
  drv.type(w, evf::DESCRIPTION, "Telephoned the auditors");
  drv.press(w, evf::OK);
  EXPECT_EQ(finish(), 1);
  EVENTS_RECORD e = read(8);
  // The saved entry is marked as manually entered and belongs to the company given by EVENT_COID.
  EXPECT_EQ(e.MANUALLYENTERED, 1);
  EXPECT_EQ(e.COMPANYID, 1);
  EXPECT_EQ(e.DESCRIPTION.clip(), "Telephoned the auditors");
  tq::EVENT_COID = 0;
}

}  // namespace
