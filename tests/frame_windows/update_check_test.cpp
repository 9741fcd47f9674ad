// The program update window and the update check against a loopback server:
// the version is offered, the installer downloaded, and only an installer
// whose signature checks out is offered for running.
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <atomic>
#include <cstdio>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "file_server.h"
#include "main/common/choice_message.h"
#include "main/frame/frame_run.h"
#include "main/frame/opening_steps.h"
#include "main/updates/ProgramUpdateWindow.h"
#include "main/updates/update_check.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/picture.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "runtime/ui/test_driver.h"
#include "windows_fixture.h"

namespace {

using rt::ui::TestDriver;

// Each case runs ProgramUpdateWindow on a thread of its own, because the window blocks until it is
// answered; this thread checks the layout and then presses or closes it. With flag 1 the window
// appears only when the available text sorts after the installed one. With flag 0 it also appears
// for equal or older versions, in the layout that shows UPDATE_CLOSE_OK.
TEST(ProgramUpdateWindow, ComparesAsTextAndShowsTheRightLayout) {
  struct Case {
    uint8_t flag;
    const char *available, *installed;
    bool shown, newerLayout;
    int button;  // control pressed, 0 = window closed
    // The window's return value: 1 only when UPDATE_OK is pressed, 64 for cancel, close or
    // UPDATE_CLOSE_OK, and 0 when no window opens.
    uint8_t result;
  } cases[] = {
      {1, "15.01.10", "15.01.09", true, true, tq::UPDATE_OK, 1},
      {1, "15.01.10", "15.01.09", true, true, tq::UPDATE_CANCEL, 64},
      {1, "15.01.10", "15.01.09", true, true, 0, 64},
      {1, "15.01.09", "15.01.09", false, false, 0, 0},
      {0, "15.01.09", "15.01.09", true, false, tq::UPDATE_CLOSE_OK, 64},
      {0, "15.01.08", "15.01.09", true, false, 0, 64},
      {1, "10.1", "9.9", false, false, 0, 0},  // text comparison: 10.1 is older
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.available) + " / " + c.installed);
    TestDriver d;
    // The value starts at -1 so an unassigned result can't match any expected one, and it is
    // atomic because the window thread writes it.
    std::atomic<int> result{-1};
    int t = rt::start([&](const rt::ThreadParameters&) { result = tq::ProgramUpdateWindow(c.flag, c.available, c.installed); });
    // settle lets the window thread get as far as opening its window before hasWindow is asked.
    d.settle();
    ASSERT_EQ(d.hasWindow("Check for Program Update"), c.shown);
    if (c.shown) {
      int w = d.window("Check for Program Update");
      EXPECT_EQ(d.visible(w, tq::UPDATE_OK), c.newerLayout);
      EXPECT_EQ(d.visible(w, tq::UPDATE_AVAILABLE), c.newerLayout);
      EXPECT_EQ(d.visible(w, tq::UPDATE_CLOSE_OK), !c.newerLayout);
      // The installed version sits in a different control in each layout, so the control to read
      // follows newerLayout.
      EXPECT_EQ(d.read(w, c.newerLayout ? tq::UPDATE_CURRENT : tq::UPDATE_CURRENT2), c.installed);
      if (c.button) d.press(w, c.button);
      else d.closeWindow(w);
    }
    // Waiting for the thread first makes sure the result has been written before it is compared.
    ASSERT_TRUE(rt::waitThread(t));
    EXPECT_EQ(result, c.result);
  }
}

// The cases show that only a version right after an exact, case-sensitive "Version:" at the start
// is offered, with trailing blanks dropped. An empty version, one with a slash, dots or an inner
// space, or a tag that does not open the text gives an empty result.
TEST(UpdateVersion, OnlyAPlainVersionAfterTheTagIsOffered) {
  EXPECT_EQ(tq::offeredVersion("Version:15.01.10"), "15.01.10");
  EXPECT_EQ(tq::offeredVersion("Version:15.01.10   "), "15.01.10");
  for (const char* bad : {"", "version:15.01.10", "Version:", "Version:../../etc/x", "Version:15 01", "Version:a/b",
                          "<html>Version:15</html>"})
    EXPECT_EQ(tq::offeredVersion(bad), "") << bad;
}

// A key pair made for the test; the public half goes where the setting says.
class SigningKey {
 public:
  // Generates an Ed25519 key pair and writes the public half as PEM to publicFile, which is the
  // file the update check is told to read through TESSALON_UPDATE_PUBLIC_KEY.
  explicit SigningKey(const std::string& publicFile) : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {
    FILE* f = std::fopen(publicFile.c_str(), "wb");
    PEM_write_PUBKEY(f, key_);
    std::fclose(f);
  }
  ~SigningKey() { EVP_PKEY_free(key_); }
  // Ed25519 signs in one shot, so the init call passes no digest. A first EVP_DigestSign call with
  // a null buffer only reports the length, and a second call fills a string of that size with the
  // raw signature.
  std::string sign(const std::string& data) const {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    size_t len = 0;
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key_);
    EVP_DigestSign(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(data.data()), data.size());
    std::string sig(len, '\0');
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(sig.data()), &len,
                   reinterpret_cast<const unsigned char*>(data.data()), data.size());
    EVP_MD_CTX_free(ctx);
    return sig;
  }

 private:
  // The key is owned here and freed in the destructor.
  EVP_PKEY* key_;
};

// The fixture serves the version file, the installer and its signature from a loopback FileServer,
// with UPLOADS_FOLDER pointing at it. Each check runs on its own thread while this thread drives
// its windows and messages through the TestDriver.
class UpdateCheck : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    setenv("TESSALON_UPDATE_PUBLIC_KEY", (root() + "/update_key.pem").c_str(), 1);
    // A list of name=path pairs for installers on the server; only the tess entry has files put on
    // the server.
    setenv("TESSALON_UPDATE_INSTALLERS", "tess=/tess_setup.exe;abcd=/abcd_setup.exe", 1);
    // The key is made after the variable is set, so its public half lands in the very file the
    // check will read.
    key = std::make_unique<SigningKey>(root() + "/update_key.pem");
    GLO::UPLOADS_FOLDER = server.base();
    // The server offers 15.01.10 against the installed VERNO of 15.01.09, so by default the check
    // finds a newer version.
    server.put("/Ver2DL.txt", "Version:15.01.10\r\nnotes\r\n");
    server.put("/tess_setup.exe", installer);
    // The signature covers the exact installer bytes; a test that replaces either the installer or
    // its signature on the server breaks the match.
    server.put("/tess_setup.exe.sig", key->sign(installer));
  }
  // The variables are removed before the base TearDown deletes the folder they name.
  void TearDown() override {
    unsetenv("TESSALON_UPDATE_PUBLIC_KEY");
    unsetenv("TESSALON_UPDATE_INSTALLERS");
    WindowsTest::TearDown();
  }
  // Runs a check on a thread of its own up to the update window.
  int start(void (*check)()) {
    // The check blocks in its windows, so it needs its own thread; settleTransfers returns once
    // the version download has finished and the offer window is up.
    int t = rt::start([check](const rt::ThreadParameters&) { check(); });
    settleTransfers();
    return t;
  }
  // The second settle picks up windows or messages that appear only after the transfers end.
  void settleTransfers() {
    d.settle();
    EXPECT_TRUE(rt::net::waitTransfersIdle());
    d.settle();
  }
  // Reads the offered version, accepts it, and waits until the installer download and the messages
  // that follow it have settled.
  void acceptOffer() {
    int w = d.window("Check for Program Update");
    EXPECT_EQ(d.read(w, tq::UPDATE_AVAILABLE), "15.01.10");
    d.press(w, tq::UPDATE_OK);
    settleTransfers();
    EXPECT_TRUE(rt::net::waitTransfersIdle());
    d.settle();
  }
  // Where an accepted 15.01.10 installer lands in the data folder; the refusal tests check that it
  // and its .sig are gone afterwards.
  std::string installedFile() const { return data() + "/updates/update_15.01.10.exe"; }

  FileServer server;
  std::unique_ptr<SigningKey> key;
  std::string installer = "MZ installer bytes";
  TestDriver d;
};

// The server serves altered bytes while the signature still covers the original ones. The check
// downloads the installer exactly once, deletes it with its signature, hands nothing to the shell
// and never shows "Download Complete".
TEST_F(UpdateCheck, ATamperedInstallerIsDeletedAndNeverRun) {
  server.put("/tess_setup.exe", installer + " with something added");
  int t = start(tq::CheckForUpdates);
  // The answer is registered before acceptOffer, because the message appears while acceptOffer is
  // still waiting for the download to settle.
  d.answerInAdvance(std::string(tq::kUpdateNotVerifiedText), rt::BUTTON_OK);
  acceptOffer();
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(server.requests("/tess_setup.exe"), 1);
  EXPECT_FALSE(fileExists(installedFile()));
  EXPECT_FALSE(fileExists(installedFile() + ".sig"));
  // An empty request list on the shell recorder means nothing was handed to the desktop to open.
  EXPECT_TRUE(shell->requests().empty());
  for (auto& m : d.shownMessages()) EXPECT_NE(m.title, "Download Complete");
}

TEST_F(UpdateCheck, AnInstallerWithoutASignatureIsRefusedToo) {
  // An empty signature file is served, and the check refuses it in the same way as a signature
  // that does not match.
  server.put("/tess_setup.exe.sig", "");
  int t = start(tq::CheckForUpdates);
  d.answerInAdvance(std::string(tq::kUpdateNotVerifiedText), rt::BUTTON_OK);
  acceptOffer();
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_FALSE(fileExists(installedFile()));
  EXPECT_TRUE(shell->requests().empty());
}

TEST_F(UpdateCheck, AVerifiedInstallerIsOfferedAndRunOnlyOnYes) {
  // No: the installer is deleted.
  int t = start(tq::CheckForUpdates);
  // Answering No at the download-complete message must remove the verified installer and leave the
  // shell untouched.
  d.answerInAdvance(std::string(tq::kDownloadCompleteText), rt::BUTTON_NO);
  acceptOffer();
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_FALSE(fileExists(installedFile()));
  EXPECT_TRUE(shell->requests().empty());
  // Yes: the installer is handed to the desktop and the frame is asked to close.
  std::atomic<bool> closeDown{false};
  // A thread registered as the frame thread records whether an EVENT_CLOSEDOWN reaches it; it ends
  // as soon as waitEvent returns.
  int frame = rt::start([&](const rt::ThreadParameters&) {
    closeDown = rt::waitEvent([](const rt::Event& e) { return e.code == rt::EVENT_CLOSEDOWN; }).has_value();
  });
  // The check sends its close-down to this registered thread; the registration is cleared to 0
  // once both threads are done.
  tq::setFrameThread(frame);
  t = start(tq::CheckForUpdates);
  d.answerInAdvance(std::string(tq::kDownloadCompleteText), rt::BUTTON_YES);
  acceptOffer();
  ASSERT_TRUE(rt::waitThread(t));
  ASSERT_TRUE(rt::waitThread(frame));
  tq::setFrameThread(0);
  EXPECT_TRUE(closeDown);
  // On Yes the kept file holds exactly the served bytes, and the one shell request targets that
  // path.
  EXPECT_EQ(readText(installedFile()), installer);
  ASSERT_EQ(shell->requests().size(), 1u);
  EXPECT_EQ(shell->requests()[0].target, installedFile());
}

TEST_F(UpdateCheck, ManualCheckTellsOfProblemsAndFailures) {
  // No version line.
  server.put("/Ver2DL.txt", "<html>maintenance</html>");
  d.answerInAdvance(std::string(tq::kUpdateProblemManualText), rt::BUTTON_OK);
  int t = start(tq::CheckForUpdates);
  ASSERT_TRUE(rt::waitThread(t));
  // The default "x" comes back, which shows the manual check wrote no "Disable auto check for
  // updates" entry.
  EXPECT_EQ(rt::getIni("preferences", "Disable auto check for updates", "x", "tessalon.ini"), "x");
  // A distributor without an installer: "Download Failed".
  server.put("/Ver2DL.txt", "Version:15.01.10\r\n");
  // With this distributor the installer is never requested, and a "Download Failed" message is
  // shown.
  tq::DISTRIBUTOR_1 = "Zeta Books";
  d.answerInAdvance(std::string(tq::kDownloadFailedText), rt::BUTTON_OK);
  t = start(tq::CheckForUpdates);
  acceptOffer();
  // The download window tells its own error first (the manual form shows them).
  for (auto& m : d.pendingMessages()) d.answer(m.text, rt::BUTTON_OK);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(server.requests("/tess_setup.exe"), 0);
  bool failed = false;
  for (auto& m : d.shownMessages()) failed |= m.title == "Download Failed";
  EXPECT_TRUE(failed);
}

// Without an update address the manual check says so in one message. The automatic check shows
// nothing more and never asks the server for the version file.
TEST_F(UpdateCheck, WithoutAnUpdateAddressTheCheckSaysSoInWords) {
  GLO::UPLOADS_FOLDER = "";
  d.answerInAdvance(std::string(tq::kNoUpdateAddressText), rt::BUTTON_OK);
  int t = start(tq::CheckForUpdates);
  ASSERT_TRUE(rt::waitThread(t));
  ASSERT_EQ(d.shownMessages().size(), 1u);
  EXPECT_EQ(d.shownMessages()[0].text, tq::kNoUpdateAddressText);
  t = start(tq::AutoCheckForUpdates);  // at start-up: nothing to ask, nothing shown
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(d.shownMessages().size(), 1u);
  EXPECT_EQ(server.requests("/Ver2DL.txt"), 0);
}

TEST_F(UpdateCheck, AutomaticCheckRunsOncePerDayAndAsksAboutProblems) {
  // An entry that does not read as a date does not stop the automatic check from running.
  rt::putIni("preferences", "Last auto check for updates", "not a date", "tessalon.ini");
  server.put("/Ver2DL.txt", "nothing useful");
  d.answerInAdvance(std::string(tq::kUpdateProblemAutoText), rt::BUTTON_NO);
  int t = start(tq::AutoCheckForUpdates);
  ASSERT_TRUE(rt::waitThread(t));
  // Answering No to the problem message turns the automatic check off with "1", and the last-check
  // date is stored as today in the "@d06" picture.
  EXPECT_EQ(rt::getIni("preferences", "Disable auto check for updates", "", "tessalon.ini"), "1");
  EXPECT_EQ(rt::getIni("preferences", "Last auto check for updates", "", "tessalon.ini"),
            rt::format(int64_t(rt::today()), "@d06"));
  EXPECT_EQ(server.requests("/Ver2DL.txt"), 1);
  // The same day: nothing at all.
  t = start(tq::AutoCheckForUpdates);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(server.requests("/Ver2DL.txt"), 1);
  // Yes keeps the check on.
  rt::putIni("preferences", "Last auto check for updates", "01/01/2006", "tessalon.ini");
  d.answerInAdvance(std::string(tq::kUpdateProblemAutoText), rt::BUTTON_YES);
  t = start(tq::AutoCheckForUpdates);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(rt::getIni("preferences", "Disable auto check for updates", "", "tessalon.ini"), "0");
}

TEST_F(UpdateCheck, AutomaticCheckShowsNothingWhenUpToDate) {
  // The server offers the installed version, so the automatic check neither opens the offer window
  // nor shows any message.
  server.put("/Ver2DL.txt", "Version:15.01.09\r\n");
  int t = start(tq::AutoCheckForUpdates);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(d.openedCount("Check for Program Update"), 0u);
  EXPECT_TRUE(d.shownMessages().empty());
}

// The start-up offer of an installer already in the updates folder checks its
// signature again: a planted or altered installer is deleted, never offered.
TEST_F(UpdateCheck, TheStartUpOfferChecksTheSignatureAgain) {
  // An installer placed in the updates folder under a version above VERNO is offered only when its
  // .sig holds a valid signature over its bytes. Each round must end with both files gone and
  // nothing handed to the shell.
  std::string planted = data() + "/updates/update_99.00.00.exe";
  tq::VERNO = "15.01.09";
  struct Case {
    const char* what;
    std::string signature;  // blank: none beside it
    bool offered;
  } cases[] = {
      {"no signature", "", false},
      {"signature of other bytes", key->sign("MZ other bytes"), false},
      {"signature of the installer", key->sign(installer), true},
  };
  for (const auto& c : cases) {
    // The installer is written again each round because the previous round deleted it.
    writeText(planted, installer);
    if (!c.signature.empty()) writeText(planted + ".sig", c.signature);
    // Only the refused cases expect the not-verified message, so only they answer it in advance.
    if (!c.offered) d.answerInAdvance(std::string(tq::kUpdateNotVerifiedText), rt::BUTTON_OK);
    int t = rt::start([](const rt::ThreadParameters&) { tq::offerDownloadedUpdate(); });
    d.settle();
    if (c.offered) {
      int w = d.window("Newer version ready to install");
      ASSERT_NE(w, 0) << c.what;
      d.press(w, tq::kChoiceFirstButton + 1);  // "Remove"
    }
    // In the offered case the installer is also gone afterwards, because "Remove" was pressed.
    ASSERT_TRUE(rt::waitThread(t)) << c.what;
    EXPECT_FALSE(fileExists(planted)) << c.what;
    EXPECT_FALSE(fileExists(planted + ".sig")) << c.what;
    EXPECT_TRUE(shell->requests().empty()) << c.what;
  }
  // VERNO is left blank when the test ends.
  tq::VERNO = "";
}

}  // namespace
