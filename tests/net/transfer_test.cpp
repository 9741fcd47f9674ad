// The network layer against loopback servers: HTTPS trust, HTTP errors and
// time-outs, the proxy switch, POST headers, FTP retries and accounts, cancel.
#include <gtest/gtest.h>

#include "ftp_test_server.h"
#include "http_test_server.h"
#include "runtime/core/ini.h"
#include "runtime/net/async_transfer.h"
#include "runtime/net/transfer.h"
#include "scratch.h"
#include "tls_identity.h"
#include "runtime/core/event.h"
#include "runtime/core/thread.h"
#include <unistd.h>

namespace {

using namespace testnet;
namespace net = rt::net;

std::string base(int port, const char* scheme = "http") {
  return std::string(scheme) + "://127.0.0.1:" + std::to_string(port);
}

TEST(HttpsTransfer, TrustsTheCertificateOfTheCaFileSettingAndNothingElse) {
  Scratch s;
  TlsIdentity id(s.path("cert.pem"));
  HttpTestServer server(id.context());
  net::Request rq;
  rq.url = "https://localhost:" + std::to_string(server.port()) + "/file";
  rq.saveTo = s.path("out.txt");

  // The same request is sent twice, before and after the CA setting is written, so that setting is
  // the only difference between the failing and the succeeding run. The failing run must not
  // create the output file.
  auto untrusted = net::perform(rq);
  EXPECT_FALSE(untrusted.ok);
  EXPECT_FALSE(std::filesystem::exists(rq.saveTo));

  // The request itself is unchanged, so perform is expected to read this setting from the ini file
  // on each call rather than from rq.
  rt::putIni("Downloads", "CA File", id.certFile(), "tessalon.ini");
  auto trusted = net::perform(rq);
  ASSERT_TRUE(trusted.ok) << trusted.errorText;
  EXPECT_EQ(readFile(rq.saveTo), server.fileBody);
  EXPECT_EQ(trusted.status, 200);

  // The certificate names localhost and 127.0.0.1, not other names of the host.
  rq.url = "https://127.0.0.2:" + std::to_string(server.port()) + "/file";
  EXPECT_FALSE(net::perform(rq).ok);
  // The host-name mismatch must fail without leaving any part file in the scratch folder.
  EXPECT_EQ(partFiles(s.folder()), 0);
}

// A secure transfer never goes on in the clear: a redirect from https to http
// is refused before the plain server is asked anything; https to https and
// http to http are followed.
TEST(HttpsTransfer, ARedirectToPlainHttpIsRefused) {
  Scratch s;
  TlsIdentity id(s.path("cert.pem"));
  // The CA setting is written before the servers start, so every case below trusts the secure
  // server's certificate and any failure comes from the redirect rule alone.
  rt::putIni("Downloads", "CA File", id.certFile(), "tessalon.ini");
  HttpTestServer secure(id.context()), plain;
  struct Case {
    std::string from, to;
    bool followed;
  } cases[] = {
      {"https://localhost:" + std::to_string(secure.port()), base(plain.port()) + "/file", false},
      {"https://localhost:" + std::to_string(secure.port()), "https://localhost:" + std::to_string(secure.port()) + "/file",
       true},
      {base(plain.port()), base(plain.port()) + "/file", true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.from + " -> " + c.to);
    // Both servers answer /moved with the same target, so whichever server gets the first request
    // points to c.to.
    secure.movedTo = plain.movedTo = c.to;
    // The plain server's request count is taken before the run, so the refused case can show that
    // nothing new reached it.
    size_t plainBefore = plain.requests().size();
    net::Request rq;
    rq.url = c.from + "/moved";
    rq.saveTo = s.path("out.txt");
    // Removes the previous case's output, so whether the file exists afterwards reflects only this
    // case.
    std::filesystem::remove(rq.saveTo);
    auto r = net::perform(rq);
    EXPECT_EQ(r.ok, c.followed) << r.errorText;
    EXPECT_EQ(std::filesystem::exists(rq.saveTo), c.followed);
    if (!c.followed) {
      EXPECT_EQ(plain.requests().size(), plainBefore);
    }
  }
}

TEST(HttpTransfer, FailuresKeepTheEarlierFileAndSayWhy) {
  Scratch s;
  HttpTestServer server;
  // Opens a loopback listener only to obtain a free port number, and the next line closes it at
  // once, so connecting to closedPort is refused.
  int closedPort = 0;
  ::close(listenLoopback(closedPort));
  struct Case {
    std::string url;
    int error;
    std::string text;
  } cases[] = {
      {base(server.port()) + "/missing", 404, "Not Found"},
      {base(server.port()) + "/stall", net::ERROR_INACTIVE, "No data received for 20 hundredths of a second"},
      {base(closedPort) + "/file", 7, ""},  // could not connect
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.url);
    // Each case rewrites "earlier" into the target first; every failure must leave that content in
    // place.
    writeFile(s.path("kept.txt"), "earlier");
    net::Request rq;
    rq.url = c.url;
    rq.saveTo = s.path("kept.txt");
    // A 200 ms inactivity limit; the /stall case expects it reported as "20 hundredths of a
    // second", because 200 ms / 10 = 20.
    rq.inactivityTimeoutMs = 200;
    auto r = net::perform(rq);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, c.error);
    // The connect case has empty text, so only its error code is compared.
    if (!c.text.empty()) {
      EXPECT_EQ(r.errorText, c.text);
    }
    EXPECT_EQ(readFile(s.path("kept.txt")), "earlier");
    EXPECT_EQ(partFiles(s.folder()), 0);
  }
}

TEST(HttpTransfer, AnswerWithoutLengthIsReceivedWhole) {
  Scratch s;
  HttpTestServer server;
  net::Request rq;
  rq.url = base(server.port()) + "/nolength";
  int reports = 0;
  long long lastLength = 0;
  // The callback counts its calls and records the last content length it saw; it returns true on
  // every call.
  auto r = net::perform(rq, [&](const net::Progress& p) {
    ++reports;
    lastLength = p.contentLength;
    return true;
  });
  ASSERT_TRUE(r.ok) << r.errorText;
  EXPECT_EQ(r.body, "body without a length");
  // With no length from the server, contentLength is -1 both in the final result and in the
  // progress reports.
  EXPECT_EQ(r.progress.contentLength, -1);
  EXPECT_GT(reports, 0);
  EXPECT_EQ(lastLength, -1);
  // received counts header bytes as well as the body: the body here is 21 characters, so received
  // must equal headerLength + 21.
  EXPECT_EQ(r.progress.received, r.progress.headerLength + static_cast<long long>(r.body.size()));
}

TEST(HttpTransfer, PostSendsItsHeadersAndBody) {
  Scratch s;
  HttpTestServer server;
  net::Request rq;
  rq.url = base(server.port()) + "/gateway";
  rq.method = net::Method::Post;
  rq.headers = {{"Content-Type", "text/xml"}, {"Pragma", "no-cache"}};
  rq.body = "<GovTalkMessage/>";
  auto r = net::perform(rq);
  ASSERT_TRUE(r.ok) << r.errorText;
  EXPECT_EQ(r.body, "path:/gateway");
  // requests() holds the raw text of each request the server received; rfind with position 0
  // checks that the first line is the POST request line.
  auto req = server.requests().at(0);
  EXPECT_EQ(req.rfind("POST /gateway HTTP/1.1", 0), 0u) << req;
  EXPECT_NE(req.find("Content-Type: text/xml"), std::string::npos);
  EXPECT_NE(req.find("Pragma: no-cache"), std::string::npos);
  // The body is 17 characters long, so the Content-Length header must be 17.
  EXPECT_NE(req.find("Content-Length: 17"), std::string::npos);
}

TEST(HttpTransfer, UsesTheWorkstationProxyOnlyWhenAllowed) {
  Scratch s;
  HttpTestServer origin, proxy;
  // The proxy comes from the http_proxy environment variable, set here to the second loopback
  // server.
  s.setEnv("http_proxy", base(proxy.port()));
  net::Request rq;
  rq.url = base(origin.port()) + "/file";

  rq.allowProxy = true;
  auto viaProxy = net::perform(rq);
  ASSERT_TRUE(viaProxy.ok) << viaProxy.errorText;
  // The proxy server answers with "proxied:" followed by the absolute URL it was asked for, and
  // the origin sees no request.
  EXPECT_EQ(viaProxy.body, "proxied:" + rq.url);
  EXPECT_EQ(origin.requests().size(), 0u);

  rq.allowProxy = false;
  auto direct = net::perform(rq);
  ASSERT_TRUE(direct.ok) << direct.errorText;
  EXPECT_EQ(direct.body, origin.fileBody);
  // The proxy count stays at 1 from the first call, so the second call went straight to the
  // origin.
  EXPECT_EQ(proxy.requests().size(), 1u);
}

TEST(FtpTransfer, RetriesUntilTheFileIsPublishedWithTheNamedAccount) {
  Scratch s;
  // The test expects this server, built with a last argument of 3, to deliver the file on the
  // third attempt, after three logins.
  FtpTestServer server("/docs/a.tif", std::string(5000, 'x'), 3);
  net::Request rq;
  rq.url = "ftp://127.0.0.1:" + std::to_string(server.port()) + "/docs/a.tif";
  rq.user = "bob";
  rq.password = "s3cret";
  rq.saveTo = s.path("a.tif");
  rq.attempts = 5;
  // A zero delay makes the retries run one after another without waiting.
  rq.retryDelayMs = 0;
  auto r = net::perform(rq);
  ASSERT_TRUE(r.ok) << r.errorText;
  EXPECT_EQ(r.attemptsMade, 3);
  EXPECT_EQ(readFile(rq.saveTo), std::string(5000, 'x'));
  EXPECT_EQ(r.progress.contentLength, 5000);
  ASSERT_EQ(server.logins().size(), 3u);
  // The first login carries the user and password set on the request.
  EXPECT_EQ(server.logins()[0], std::make_pair(std::string("bob"), std::string("s3cret")));

  // Fewer attempts than the server needs: the error of the last one, no file.
  FtpTestServer late("/docs/b.tif", "y", 10);
  rq.url = "ftp://127.0.0.1:" + std::to_string(late.port()) + "/docs/b.tif";
  rq.saveTo = s.path("b.tif");
  rq.attempts = 2;
  auto failed = net::perform(rq);
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.attemptsMade, 2);
  EXPECT_EQ(failed.status, 550);
  // The error text must not contain the password.
  EXPECT_EQ(failed.errorText.find("s3cret"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(rq.saveTo));
}

TEST(AsyncTransfer, CancelAbandonsTheTransferWithoutAFileOrAnEnd) {
  Scratch s;
  HttpTestServer server;
  writeFile(s.path("kept.txt"), "earlier");
  net::Request rq;
  rq.url = base(server.port()) + "/stall";
  rq.saveTo = s.path("kept.txt");
  {
    net::AsyncTransfer t;
    // Starts the transfer on another thread; the current thread and 77 are passed to start as the
    // target for its events.
    t.start(rq, rt::thisThread(), 77);
    while (server.requests().empty()) rt::yieldThread();
    // Cancel is called only after the server has seen the request, so it interrupts a transfer
    // that is waiting on the stalling path.
    t.cancel();
    EXPECT_FALSE(t.running());
    // After cancel, the result is either empty or a failure, never a success.
    EXPECT_FALSE(t.result().has_value() && t.result()->ok);
  }
  // The AsyncTransfer was destroyed at the end of the block, and waitTransfersIdle must still
  // report that every transfer has finished.
  EXPECT_TRUE(net::waitTransfersIdle());
  // Discards any queued events for window 77, so none are left for later tests.
  rt::dropEvents([](const rt::Event& e) { return e.window == 77; });
  EXPECT_EQ(readFile(s.path("kept.txt")), "earlier");
  EXPECT_EQ(partFiles(s.folder()), 0);
}

}  // namespace
