// Opening and downloading the highlighted form, and the bulk downloads,
// against a loopback server with the desktop's open requests recorded.
#include <atomic>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/settings/forms_favourites.h"
#include "dictionary/tables/settings/forms_standard.h"
#include "dictionary/tables/settings/forms_user.h"
#include "forms/bulk_download.h"
#include "forms/download_rules.h"
#include "forms/form_actions.h"
#include "forms/forms_globals.h"
#include "forms_fixture.h"
#include "functions/paths/file_dates.h"
#include "http_test_server.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "runtime/shell/shell.h"
#include "runtime/ui/test_driver.h"

namespace {

using namespace tq::forms;
using rt::ui::TestDriver;

// Builds a complete raw HTTP/1.1 reply whose Content-Length is the body's byte count. For example,
// the body "pdf /a.pdf" has 10 bytes and gives "Content-Length: 10".
std::string ok(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: application/pdf\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\n\r\n" + body;
}

// The fixture pairs a loopback HTTP server with a headless UI driver and a shell recorder, so a
// test can see both what was fetched and what the desktop was asked to open.
class Actions : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    // Each served body is "pdf " plus its own path, so a local file's contents show which address
    // it was fetched from.
    for (const char* p : {"/a.pdf", "/b.pdf", "/c.pdf", "/mine.pdf"}) http.rawAnswers[p] = ok(std::string("pdf ") + p);
  }
  std::string url(const std::string& p) const { return "http://127.0.0.1:" + std::to_string(http.port()) + p; }
  // Runs `action` on a thread of its own with the form of `id` in the buffers.
  void run(std::function<void()> action) {
    // The TableUse objects keep the three forms tables in use on the action's thread until the
    // action returns.
    int t = rt::start([action](const rt::ThreadParameters&) {
      rt::TableUse f(FORMS_FAVOURITES), s(FORMS_STANDARD), u(FORMS_USER);
      action();
    });
    // Polls for up to 200 rounds of 10 ms, about two seconds. Each round lets transfers finish,
    // settles the UI and answers any "Finished" message with OK; otherwise the action would stay
    // blocked on that message.
    for (int i = 0; i < 200 && !rt::waitThread(t, std::chrono::milliseconds(10)); ++i) {
      rt::net::waitTransfersIdle();
      drv.settle();
      for (const auto& m : drv.pendingMessages())
        if (m.title == "Finished") drv.answer(m.text, rt::BUTTON_OK);
      // The bulk downloads work on their progress window's timer.
      if (drv.hasWindow("Processing Records")) drv.tick(drv.window("Processing Records"));
    }
    ASSERT_TRUE(rt::waitThread(t));
  }
  // Loads the standard form, then the favourite row with the same id. When that lookup returns
  // non-zero, the favourites buffer is cleared so fields from an earlier form cannot act as an
  // override.
  static void readStandard(int32_t id) {
    FORMS_STANDARD.clear();
    FOR.ID = id;
    FORMS_STANDARD.get(FOR.IDKEY);
    FORMS_FAVOURITES.clear();
    FAV.STANDARDFORMID = id;
    if (FORMS_FAVOURITES.get(FAV.STANDARDFORMSIDKEY) != 0) FORMS_FAVOURITES.clear();
  }
  static void readUser(int32_t id) {
    FORMS_USER.clear();
    USR.ID = id;
    FORMS_USER.get(USR.IDKEY);
  }
  // Lists the targets handed to the shell, in the order they were opened.
  std::vector<std::string> opened() const {
    std::vector<std::string> out;
    for (const auto& r : recorder.requests()) out.push_back(r.target);
    return out;
  }
  size_t requestsFor(const std::string& p) const {
    size_t n = 0;
    // The prefix test at position 0 with a trailing space counts only exact paths, so "/a.pdf"
    // does not also match "/a.pdfx".
    for (const auto& r : http.requests()) n += r.rfind("GET " + p + " ", 0) == 0;
    return n;
  }

  testnet::HttpTestServer http;
  TestDriver drv;
  rt::shell::Recorder recorder;
};

TEST_F(Actions, StandardFormsOpenTheirCopyOrTheirAddress) {
  GLO::FORMS_NOTAVAILABLE_FOLDERURL = url("/na");
  // Form 1 uses the <FOLDER> placeholder, which expands to the not-available folder address, so
  // "/na" plus "/P1.htm". Form 2 has an override address. Form 3's local name climbs out of the
  // folder.
  addStandard({{1, "T", "C", "Page", "P1", "<FOLDER>/P1.htm", ""},
               {2, "T", "C", "Overridden", "P2", url("/b.pdf"), "P2.pdf"},
               {3, "T", "C", "Bad name", "P3", url("/c.pdf"), "../P3.pdf"}});
  addFavourite(2, url("/mine.pdf"), 0);
  run([] {
    readStandard(1);
    downloadOpenStandard();
    readStandard(2);
    downloadOpenStandard();
    readStandard(3);
    downloadOpenStandard();
  });
  // A web page opens without a download; the override is fetched into the
  // catalogue's local file; a name with a folder is never joined.
  EXPECT_EQ(opened(), (std::vector<std::string>{url("/na/P1.htm"), path("forms/P2.pdf")}));
  EXPECT_EQ(readFile(path("forms/P2.pdf")), "pdf /mine.pdf");
  // Neither catalogue address is requested: form 2's override replaces it, and form 3 is refused
  // before any fetch.
  EXPECT_EQ(requestsFor("/b.pdf") + requestsFor("/c.pdf"), 0u);
  EXPECT_FALSE(fileExists(path("P3.pdf")));
}

TEST_F(Actions, UserFormsDownloadInternetLinksAndCopyFiles) {
  writeFile(path("source.doc"), "a letter");
  addUser(1, "Own", "Secure link", "U1", "download", url("/a.pdf").replace(0, 4, "HTTP"), "u1.pdf");
  addUser(2, "Own", "File on disk", "U2", "file", path("source.doc"), "u2.doc");
  run([] {
    readUser(1);
    downloadOpenUser();
    readUser(2);
    downloadOpenUser();
  });
  EXPECT_EQ(readFile(path("userforms/u1.pdf")), "pdf /a.pdf");
  EXPECT_EQ(readFile(path("userforms/u2.doc")), "a letter");
  EXPECT_EQ(opened(), (std::vector<std::string>{path("userforms/u1.pdf"), path("userforms/u2.doc")}));
}

// Form 1 already has a local copy and form 3 is a favourite with no override. Every case reruns
// the whole bulk download against the same server.
TEST_F(Actions, BulkDownloadsFetchWhatTheChoiceSelects) {
  addStandard({{1, "Company", "C", "A", "F1", url("/a.pdf"), "f1.pdf"},
               {2, "LLP", "C", "B", "F2", url("/b.pdf"), "f2.pdf"},
               {3, "LLP", "C", "C", "F3", url("/c.pdf"), "f3.pdf"}});
  addFavourite(3, "", 1);
  writeFile(path("forms/f1.pdf"), "earlier");
  // Top-up skips f1 because its copy exists. Refresh fetches all three forms. Favourites limited
  // to type LLP gives only form 3. All limited to Company gives only form 1.
  struct Case {
    uint8_t choice;
    const char* type;
    std::vector<std::string> fetched;
  } cases[] = {
      {DOWNLOAD_TOPUP, kAllTypes, {"/b.pdf", "/c.pdf"}},
      {DOWNLOAD_REFRESH, kAllTypes, {"/a.pdf", "/b.pdf", "/c.pdf"}},
      {DOWNLOAD_FAVOURITES, "LLP", {"/c.pdf"}},
      {DOWNLOAD_ALL, "Company", {"/a.pdf"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.choice));
    std::map<std::string, size_t> before;
    // The server's request log grows across cases, so each case compares against its own starting
    // counts.
    for (const char* p : {"/a.pdf", "/b.pdf", "/c.pdf"}) before[p] = requestsFor(p);
    GLO::DOWNLOADALL = c.choice;
    GLO::SELECTEDTYPE = c.type;
    GLO::SELECTEDCATEGORY = kAllCategories;
    run([] { DOWNLOADALLSTANDARDFILES(); });
    std::vector<std::string> fetched;
    for (const char* p : {"/a.pdf", "/b.pdf", "/c.pdf"})
      if (requestsFor(p) > before[p]) fetched.push_back(p);
    EXPECT_EQ(fetched, c.fetched);
    EXPECT_EQ(drv.shownMessages().back().title, "Finished");
  }
}

TEST_F(Actions, UserBulkDownloadFetchesLinksCopiesFilesAndSkipsOtherChoices) {
  writeFile(path("source.doc"), "a letter");
  // The leading spaces on the link must not stop it counting as an internet link.
  addUser(1, "Own", "Web", "U1", "download", "  " + url("/a.pdf"), "u1.pdf");
  addUser(2, "Own", "Disk", "U2", "file", path("source.doc"), "u2.doc");
  GLO::DOWNLOADALL = DOWNLOAD_FAVOURITES;  // left by the standard forms' window: no user form is handled
  run([] { DOWNLOADALLUSERFILES(); });
  EXPECT_EQ(requestsFor("/a.pdf"), 0u);
  EXPECT_FALSE(fileExists(path("userforms/u2.doc")));
  EXPECT_EQ(drv.shownMessages().back().title, "Finished");
  GLO::DOWNLOADALL = DOWNLOAD_TOPUP;
  run([] { DOWNLOADALLUSERFILES(); });
  EXPECT_EQ(readFile(path("userforms/u1.pdf")), "pdf /a.pdf");
  EXPECT_EQ(readFile(path("userforms/u2.doc")), "a letter");
  // The count stays at 1 because a second top-up finds u1.pdf already present.
  run([] { DOWNLOADALLUSERFILES(); });  // top up again: everything is there
  EXPECT_EQ(requestsFor("/a.pdf"), 1u);
}

// Checks outOfDate directly on BulkForm values, without any download.
TEST_F(Actions, RefreshFetchesOnlyCopiesOlderThanTheCatalogue) {
  addStandard({{1, "T", "C", "Old copy", "F1", url("/a.pdf"), "f1.pdf", 0},
               {2, "T", "C", "Current copy", "F2", url("/b.pdf"), "f2.pdf", 0},
               {3, "T", "C", "No copy", "F3", url("/c.pdf"), "f3.pdf", 0}});
  writeFile(path("forms/f1.pdf"), "old");
  writeFile(path("forms/f2.pdf"), "current");
  BulkForm f1{"T", "C", url("/a.pdf"), path("forms/f1.pdf"), 0, 0};
  // A catalogue date one past the file's date marks the copy as stale.
  f1.date = tq::fileDate(path("forms/f1.pdf")) + 1;
  BulkForm f2{"T", "C", url("/b.pdf"), path("forms/f2.pdf"), 0, tq::fileDate(path("forms/f2.pdf"))};
  // With no local file, the form is not out of date whatever its catalogue date, so refresh leaves
  // it alone.
  BulkForm f3{"T", "C", url("/c.pdf"), path("forms/f3.pdf"), 0, 999999};
  EXPECT_TRUE(outOfDate(f1));
  EXPECT_FALSE(outOfDate(f2));
  EXPECT_FALSE(outOfDate(f3));
}

}  // namespace
