// The service messages window over a message file served by a loopback
// server: which messages apply, read marks by hand and by time, and that
// only plain web links reach the desktop; a damaged download is discarded.
#include <atomic>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/tables/settings/info.h"
#include "file_server.h"
#include "main/common/choice_message.h"
#include "main/service_messages/ShowServiceMsg.h"
#include "main/service_messages/service_message_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "runtime/ui/test_driver.h"
#include "windows_fixture.h"

namespace {

using rt::ui::TestDriver;

TEST(ServiceMessageLinks, OnlyPlainWebAddressesAreSafe) {
  for (const char* ok : {"https://example.com/a", "HTTP://example.com/x?y=1", "http://h  "})
    EXPECT_TRUE(tq::safeWebLink(ok)) << ok;
  for (const char* bad : {"", "javascript:alert(1)", "file:///etc/passwd", "/usr/bin/xterm", "http://", "https://a b",
                          "http://a\"b", "ftp://example.com", "mailto:x@y", "http://a\tb"})
    EXPECT_FALSE(tq::safeWebLink(bad)) << bad;
}

class ServiceMessages : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    GLO::UPLOADS_FOLDER = server.base();
    tq::setServiceMessageClock([this] { return clock.load(); });
  }
  void TearDown() override {
    tq::setServiceMessageClock(nullptr);
    WindowsTest::TearDown();
  }
  // Builds a message file and puts it on the server as /info.tps.
  void publish() {
    const std::string local = FIL::INFO.str();
    FIL::INFO = root() + "/published.tps";
    ASSERT_EQ(INFO.create(), 0);
    ASSERT_EQ(INFO.open(), 0);
    auto add = [](int32_t id, const char* title, auto edit) {
      INFO.clear();
      INF.ID = id;
      INF.TITLE = title;
      INF.DATE = rt::today();
      INF.NARRATIVE = std::string("Text of ") + title;
      edit();
      ASSERT_EQ(INFO.add(), 0);
    };
    add(1, "Plain", [] { INF.WEBLINK = "https://example.com/a"; });
    add(2, "Ceased", [] { INF.CEASEDATE = rt::today() - 1; });
    add(3, "Build", [] { INF.BUILD = "15.01.10"; });
    add(4, "Other distributor", [] { INF.RESTRICTTODISTRIBUTOR = "ABD"; });
    add(5, "Script link", [] {
      INF.WEBLINK = "javascript:alert(1)";
      INF.FORCETOTOP = 1;
    });
    add(6, "Old build", [] { INF.BUILD = "15.01.09"; });
    INFO.close();
    server.put("/info.tps", readText(FIL::INFO.str()));
    FIL::INFO = local;
  }
  int open(uint8_t onlyWhenUnread) {
    int t = rt::start([onlyWhenUnread](const rt::ThreadParameters&) { tq::ShowServiceMsg(onlyWhenUnread); });
    d.settle();
    EXPECT_TRUE(rt::net::waitTransfersIdle());
    d.settle();
    return t;
  }
  std::vector<std::string> titles(int w) {
    std::vector<std::string> out;
    for (auto& r : d.rows(w, tq::SVCMSG_LIST)) out.push_back(r.cells.at(1).text);
    return out;
  }

  FileServer server;
  std::atomic<int32_t> clock{1000};
  TestDriver d;
};

TEST_F(ServiceMessages, ListsWhatAppliesAndKeepsReadMarks) {
  publish();
  int t = open(0);
  int w = d.window("Service Messages and Announcements");
  EXPECT_EQ(titles(w), (std::vector<std::string>{"Script link", "Build", "Plain"}));
  EXPECT_EQ(d.read(w, tq::SVCMSG_COUNT), "3");
  EXPECT_EQ(d.read(w, tq::SVCMSG_UNREAD), "3");
  EXPECT_EQ(d.read(w, tq::SVCMSG_NARRATIVE), "Text of Script link");

  // Highlighted for three seconds: read.
  d.tick(w);
  EXPECT_EQ(d.read(w, tq::SVCMSG_UNREAD), "3");
  clock = 1300;
  d.tick(w);
  EXPECT_EQ(d.read(w, tq::SVCMSG_UNREAD), "2");
  EXPECT_EQ(d.read(w, tq::SVCMSG_MARK), "Mark highlighted message as unread");

  // A link that is not a plain web address never reaches the desktop.
  EXPECT_TRUE(d.enabled(w, tq::SVCMSG_LINK));
  d.press(w, tq::SVCMSG_LINK);
  EXPECT_TRUE(shell->requests().empty());

  // A message with a build cannot be marked read.
  d.chooseRow(w, tq::SVCMSG_LIST, 2);
  EXPECT_FALSE(d.enabled(w, tq::SVCMSG_MARK));
  d.openRow(w, tq::SVCMSG_LIST, 2);
  EXPECT_EQ(d.read(w, tq::SVCMSG_UNREAD), "2");

  d.chooseRow(w, tq::SVCMSG_LIST, 3);
  EXPECT_EQ(d.read(w, tq::SVCMSG_DETAILSPROMPT), "Details of highlighted message (unread):");
  d.press(w, tq::SVCMSG_MARK);
  EXPECT_EQ(d.read(w, tq::SVCMSG_UNREAD), "1");
  d.press(w, tq::SVCMSG_LINK);
  ASSERT_EQ(shell->requests().size(), 1u);
  EXPECT_EQ(shell->requests()[0].target, "https://example.com/a");

  // Mark all as unread, then all as read: the build message stays unread.
  d.press(w, tq::SVCMSG_MARKALL);
  d.press(d.window("Service Messages"), tq::kChoiceFirstButton + 1);
  EXPECT_EQ(d.read(w, tq::SVCMSG_UNREAD), "3");
  d.press(w, tq::SVCMSG_MARKALL);
  d.press(d.window("Service Messages"), tq::kChoiceFirstButton);
  EXPECT_EQ(d.read(w, tq::SVCMSG_UNREAD), "1");
  d.press(w, tq::SVCMSG_CLOSE);
  ASSERT_TRUE(rt::waitThread(t));

  // At start-up the window opens again because the build message stays unread.
  t = open(1);
  EXPECT_TRUE(d.hasWindow("Service Messages and Announcements"));
  d.press(d.window("Service Messages and Announcements"), tq::SVCMSG_CLOSE);
  ASSERT_TRUE(rt::waitThread(t));
}

TEST_F(ServiceMessages, ADamagedDownloadIsDiscarded) {
  server.put("/info.tps", std::string(4096, 'x'));
  int t = open(1);  // at start-up: nothing at all
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(d.openedCount("Service Messages and Announcements"), 0u);
  EXPECT_TRUE(d.shownMessages().empty());
  EXPECT_FALSE(fileExists(FIL::INFO.str()) && readText(FIL::INFO.str()).size() == 4096);

  d.answerInAdvance("There are currently no service messages.", rt::BUTTON_OK);
  t = open(0);
  ASSERT_TRUE(rt::waitThread(t));
  ASSERT_EQ(d.shownMessages().size(), 1u);
  EXPECT_EQ(d.shownMessages()[0].title, "Service Messages");
}

TEST_F(ServiceMessages, NoAddressSetUpAsksNothingAndShowsNoDownload) {
  publish();
  GLO::UPLOADS_FOLDER = "";
  int t = open(1);  // at start-up
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(d.openedCount("Downloading File"), 0u);
  EXPECT_EQ(d.openedCount("Service Messages and Announcements"), 0u);
  EXPECT_TRUE(d.shownMessages().empty());
}

}  // namespace
