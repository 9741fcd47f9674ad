// The forms program's update: the published version against the build, and
// an installer that runs only when its detached signature verifies.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "forms/forms_globals.h"
#include "forms/program_update.h"
#include "main/updates/update_check.h"
#include "forms_fixture.h"
#include "http_test_server.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/file_event.h"

namespace {

using namespace tq::forms;
using rt::ui::TestDriver;

// Makes a fresh Ed25519 key pair and writes its public half as PEM to the given file, where the
// update check finds it through TESSALON_UPDATE_PUBLIC_KEY.
class SigningKey {
 public:
  explicit SigningKey(const std::string& publicFile) : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {
    FILE* f = std::fopen(publicFile.c_str(), "wb");
    PEM_write_PUBKEY(f, key_);
    std::fclose(f);
  }
  ~SigningKey() { EVP_PKEY_free(key_); }
  // Ed25519 signs in one shot with no separate digest, so the digest argument is null; the first
  // EVP_DigestSign call with a null buffer reports the length, and the second fills the buffer
  // with the raw signature bytes.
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
  EVP_PKEY* key_;
};

// Unlike the forms answers, this reply carries no Content-Type.
std::string okReply(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// These are the exact message texts the update check shows; "|" and "||" mark line breaks in them.
const char* kNewer = "Currently installed: 04.01.07|Latest version: 04.01.10||Press OK to download latest version or "
                     "Cancel to abort.";
const char* kComplete =
    "The download of the program update install file has now completed.||Do you wish to continue with installing the "
    "update?||Press \"Yes\" to run the update (this program will be automatically closed).||Press \"No\" to abort.";
const char* kFailed =
    "The download of the program update encountered a problem and did not complete.||Press OK to continue working.";

class ProgramUpdate : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    // The variable points at the key file before the key is written, and a second key signs the
    // case of another key's signature.
    setenv("TESSALON_UPDATE_PUBLIC_KEY", path("update_key.pem").c_str(), 1);
    key = std::make_unique<SigningKey>(path("update_key.pem"));
    other = std::make_unique<SigningKey>(path("other_key.pem"));
    GLO::UPDATE_FOLDER = "http://127.0.0.1:" + std::to_string(http.port());
    tq::DISTRIBUTOR_1 = "Tess Distribution";
    // The installer is a shell script that writes a file named "ran", so the test can see that it
    // was executed.
    installer = "#!/bin/sh\necho ran > '" + path("ran") + "'\n";
    // Version 04.01.10 is published by default, newer than the build's 04.01.07.
    publish("Version:04.01.10\r\n");
    http.rawAnswers["/FormsProg/tess_forms.exe"] = okReply(installer);
  }
  void TearDown() override {
    unsetenv("TESSALON_UPDATE_PUBLIC_KEY");
    FormsTest::TearDown();
  }
  void publish(const std::string& versionFile) { http.rawAnswers["/FormsProg/Ver2DL.txt"] = okReply(versionFile); }
  // Polls the check thread up to 40 times for 50 ms each, settling transfers and windows between
  // tries, then waits for it with no time limit.
  void run() {
    int t = rt::start([](const rt::ThreadParameters&) { CHECKFORPROGRAMUPDATES(); });
    for (int i = 0; i < 40 && !rt::waitThread(t, std::chrono::milliseconds(50)); ++i) {
      rt::net::waitTransfersIdle();
      drv.settle();
    }
    ASSERT_TRUE(rt::waitThread(t));
  }
  // The installer is saved under the program folder with the published version in its name.
  std::string installerPath() const { return path("prog/Formsupdates/update_04.01.10.exe"); }
  std::string lastTitle() const { return drv.shownMessages().empty() ? "" : drv.shownMessages().back().title; }

  testnet::HttpTestServer http;
  TestDriver drv;
  std::unique_ptr<SigningKey> key, other;
  std::string installer;
};

// Compared as text, "4.2" is newer than "04.01.07" because '4' sorts after '0'; leading spaces are
// accepted, but a lower-case "version:" or an HTML page counts as a problem.
TEST_F(ProgramUpdate, PublishedVersionIsComparedAsText) {
  struct Case {
    const char* file;
    const char* title;
  } cases[] = {
      {"Version:04.01.07\r\n", "You have the latest version"},
      {"  Version:04.01.10\r\n", "A newer version is available"},
      {"Version:4.2\r\n", "A newer version is available"},
      {"version:04.01.10\r\n", "Problem checking for latest version"},
      {"<html>not found</html>", "Problem checking for latest version"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    publish(c.file);
    // Answers for every message a case could show are given in advance, each matched to its text,
    // so whichever one appears is answered; newer versions are cancelled.
    drv.answerInAdvance("Currently installed: 04.01.07 |Latest version: 04.01.07 ||You already have the latest version.",
                        rt::BUTTON_OK);
    drv.answerInAdvance(kNewer, rt::BUTTON_CANCEL);
    drv.answerInAdvance("Currently installed: 04.01.07|Latest version: 4.2||Press OK to download latest version or "
                        "Cancel to abort.",
                        rt::BUTTON_CANCEL);
    drv.answerInAdvance("There was a problem checking the Internet for the latest version.", rt::BUTTON_OK);
    run();
    EXPECT_EQ(lastTitle(), c.title);
    // Cancelling the newer version means no installer is downloaded.
    EXPECT_FALSE(fileExists(installerPath()));
  }
}

TEST_F(ProgramUpdate, InstallerRunsOnlyWithItsOwnSignature) {
  struct Case {
    const char* name;
    std::string signature;  // blank: none published
    bool runs;
  } cases[] = {
      {"missing", "", false},
      {"corrupt", "not a signature", false},
      {"another key's", other->sign(installer), false},
      {"valid", key->sign(installer), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A blank signature removes the .sig answer from the server, so no signature can be fetched.
    if (c.signature.empty()) http.rawAnswers.erase("/FormsProg/tess_forms.exe.sig");
    else http.rawAnswers["/FormsProg/tess_forms.exe.sig"] = okReply(c.signature);
    drv.answerInAdvance(kNewer, rt::BUTTON_OK);
    drv.answerInAdvance(kComplete, rt::BUTTON_YES);
    drv.answerInAdvance(kFailed, rt::BUTTON_OK);
    const size_t shown = drv.shownMessages().size();
    run();
    // The installer runs as a program of its own: wait for its mark.
    if (c.runs) fileAppears(path("ran"));
    EXPECT_EQ(fileExists(path("ran")), c.runs);
    EXPECT_EQ(lastTitle(), c.runs ? "Download Complete" : "Download Failed");
    // A run shows two messages; a refused installer shows one more, the failure message.
    EXPECT_EQ(drv.shownMessages().size(), shown + (c.runs ? 2 : 3));
    // An installer whose signature does not verify is not kept on disk.
    EXPECT_EQ(fileExists(installerPath()), c.runs);
  }
}

TEST_F(ProgramUpdate, CancelledInstallerDownloadWritesNothing) {
  http.rawAnswers.erase("/FormsProg/tess_forms.exe");
  tq::DISTRIBUTOR_1 = "Tess";
  // The reply promises 100000 bytes but sends 10, and holdOpen keeps the connection open, so the
  // download stalls until it is cancelled.
  http.rawAnswers["/FormsProg/tess_forms.exe"] =
      "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n0123456789";
  http.holdOpen.insert("/FormsProg/tess_forms.exe");
  rt::putIni("Downloads", "InActiveTimeout", 3000, "tessalon.ini");
  drv.answerInAdvance(kNewer, rt::BUTTON_OK);
  drv.answerInAdvance("The download of the program update was cancelled by you and did not complete.||Press OK to "
                      "continue.",
                      rt::BUTTON_OK);
  int t = rt::start([](const rt::ThreadParameters&) { CHECKFORPROGRAMUPDATES(); });
  int w = 0;
  for (int i = 0; i < 50 && !w; ++i) {
    rt::net::waitTransfersIdle(std::chrono::milliseconds(100));
    drv.settle();
    // Waits until the Downloading File window has been opened at least twice and is still open
    // before taking its handle.
    if (drv.openedCount("Downloading File") >= 2 && drv.hasWindow("Downloading File")) w = drv.window("Downloading File");
  }
  ASSERT_NE(w, 0);
  // Control 3 of the window cancels the download; afterwards no partial installer may remain.
  drv.press(w, 3);
  rt::net::waitTransfersIdle();
  drv.settle();
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(lastTitle(), "Download Cancelled");
  EXPECT_FALSE(fileExists(installerPath()));
}

// Without an address for the updates nothing is fetched: the check at
// start-up says nothing and goes on; one asked for says why it cannot run.
TEST_F(ProgramUpdate, NoAddressNoCheckAndNoMessageAtStart) {
  GLO::UPDATE_FOLDER = "";
  // Static so that the captureless hook lambda can count the splash starts.
  static std::atomic<int> splashes{0};
  startSplashHook = [] { ++splashes; };
  int t = rt::start([](const rt::ThreadParameters&) { CHECKFORPROGRAMUPDATES_AUTO(); });
  drv.settle();
  ASSERT_TRUE(rt::waitThread(t));
  // If a message did appear, its text is printed with the failure.
  EXPECT_TRUE(drv.shownMessages().empty()) << drv.shownMessages()[0].text;
  EXPECT_EQ(splashes, 1) << "the start goes on";
  EXPECT_TRUE(http.requests().empty());

  // A check that is asked for shows why it cannot run, under the update problem title.
  drv.answerInAdvance(std::string(tq::kNoUpdateAddressText), rt::BUTTON_OK);
  run();
  ASSERT_EQ(drv.shownMessages().size(), 1u);
  EXPECT_EQ(drv.shownMessages()[0].title, tq::kUpdateProblemTitle);
  // The hook is cleared so that later tests do not call into this test's counter.
  startSplashHook = nullptr;
}

TEST(ProgramUpdateRules, InstallerAddressComesFromTheEditionCode) {
  // A distributor name yields an installer address under FormsProg, while "Ab" and "../x" yield an
  // empty address.
  EXPECT_EQ(installerAddress("http://up.example", "Tess Distribution"), "http://up.example/FormsProg/tess_forms.exe");
  EXPECT_EQ(installerAddress("http://up.example", "Ab"), "");
  EXPECT_EQ(installerAddress("http://up.example", "../x"), "");
}

}  // namespace
