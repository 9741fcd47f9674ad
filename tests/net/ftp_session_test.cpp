// The FTP session against the loopback server: folders, fetches, uploads,
// deletes, and the failures of each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ftp_test_server.h"
#include "runtime/net/ftp.h"
#include "scratch.h"
#include "tls_identity.h"

namespace {

using testnet::FtpTestServer;

using testnet::readFile;

// The stand-in offers no TLS: these accounts allow a plain login.
rt::net::FtpAccount account(const FtpTestServer& server) {
  // The fourth field is true, which allows a plain login; these servers are never given offerTls.
  return {"127.0.0.1:" + std::to_string(server.port()), "client", "s3cret!", true};
}

TEST(FtpSession, FetchesSendsAndDeletesInOneFolder) {
  // Built with an explicit length of 8 so the leading NUL is kept. The NUL, CR LF and 0xff bytes
  // check that getFile copies bytes unchanged.
  const std::string binary("\x00\r\n\xff pdf", 8);
  FtpTestServer server(std::map<std::string, std::string>{{"/X99/ABC123/COMPANY.EXP", "\"Acme\"\r\n"},
                                                          {"/X99/ABC123/CERTINC.PDF", binary}});
  testnet::Scratch dir;
  rt::net::FtpSession ftp(account(server));
  std::string home;
  ASSERT_TRUE(ftp.currentDir(home)) << ftp.error();
  EXPECT_EQ(home, "/");
  ASSERT_TRUE(ftp.changeDir("/X99/ABC123/")) << ftp.error();
  ASSERT_TRUE(ftp.getFile("CERTINC.PDF", dir.path("c.pdf"))) << ftp.error();
  EXPECT_EQ(readFile(dir.path("c.pdf")), binary);
  ASSERT_TRUE(ftp.deleteFile("COMPANY.EXP")) << ftp.error();
  std::ofstream(dir.path("log.csv"), std::ios::binary) << "\"17/12/2026\"\r\n";
  ASSERT_TRUE(ftp.putFile(dir.path("log.csv"), "DOWNLOADED.CSV")) << ftp.error();
  ftp.quit();
  // Relative names resolve against the folder opened by changeDir, and changes lists the server's
  // deletes and uploads in the order they happened.
  EXPECT_EQ(server.changes(), (std::vector<std::string>{"DELE /X99/ABC123/COMPANY.EXP", "STOR /X99/ABC123/DOWNLOADED.CSV"}));
  EXPECT_EQ(server.files()["/X99/ABC123/DOWNLOADED.CSV"], "\"17/12/2026\"\r\n");
  // One login for the whole session; the password reached the server only.
  EXPECT_EQ(server.logins(), (std::vector<std::pair<std::string, std::string>>{{"client", "s3cret!"}}));
}

TEST(FtpSession, FailuresNameWhatFailedWithoutThePassword) {
  FtpTestServer server(std::map<std::string, std::string>{{"/X99/ABC123/COMPANY.EXP", "x"}});
  testnet::Scratch dir;
  rt::net::FtpSession ftp(account(server));
  EXPECT_FALSE(ftp.changeDir("/X99/NOSUCH/"));
  EXPECT_NE(ftp.error().find("/X99/NOSUCH/"), std::string::npos) << ftp.error();
  ASSERT_TRUE(ftp.changeDir("/X99/ABC123/"));
  // A failed fetch leaves neither the target file nor any work file in the scratch folder.
  EXPECT_FALSE(ftp.getFile("MEMBERS.EXP", dir.path("m.exp")));
  EXPECT_FALSE(std::filesystem::exists(dir.path("m.exp")));
  for (const auto& f : std::filesystem::directory_iterator(dir.folder())) ADD_FAILURE() << f.path();  // no work file left
  // A missing name, a relative path outside the folder, and a name with an embedded CRLF all
  // return false. None of them changes anything on the server.
  EXPECT_FALSE(ftp.deleteFile("MEMBERS.EXP"));
  EXPECT_FALSE(ftp.deleteFile("../OTHER/COMPANY.EXP"));
  EXPECT_FALSE(ftp.deleteFile("X\r\nDELE COMPANY.EXP"));
  EXPECT_EQ(ftp.error().find("s3cret"), std::string::npos);
  EXPECT_TRUE(server.changes().empty());
  // Nothing listens on loopback port 1, so the connection fails. The error text must still not
  // contain the password.
  rt::net::FtpSession nowhere({"127.0.0.1:1", "client", "s3cret!", false, "", 5});
  std::string home;
  EXPECT_FALSE(nowhere.currentDir(home));
  EXPECT_EQ(nowhere.error().find("s3cret"), std::string::npos);
}

// TLS before the login whenever the server takes AUTH TLS; a server that
// refuses it gets no user name or password unless the account allows a plain
// login, and then the session says so.
TEST(FtpSession, TheLoginGoesOverTlsUnlessTheSettingsChooseAPlainConnection) {
  testnet::Scratch dir;
  testnet::TlsIdentity identity(dir.path("ftp.pem"));
  const std::map<std::string, std::string> tree{{"/X99/ABC123/COMPANY.EXP", "\"Acme\"\r\n"}};

  // The secure server takes AUTH, so AUTH is the first command and every later one arrives over
  // TLS. The server marks those with "/tls", and plainLogin stays false.
  FtpTestServer secure(tree);
  secure.offerTls(identity.context());
  rt::net::FtpSession tls({"127.0.0.1:" + std::to_string(secure.port()), "client", "s3cret!", false, identity.certFile()});
  ASSERT_TRUE(tls.changeDir("/X99/ABC123/")) << tls.error();
  ASSERT_TRUE(tls.getFile("COMPANY.EXP", dir.path("c.exp"))) << tls.error();
  testnet::writeFile(dir.path("log.csv"), "log");
  ASSERT_TRUE(tls.putFile(dir.path("log.csv"), "DOWNLOADED.CSV")) << tls.error();
  tls.quit();
  EXPECT_EQ(testnet::readFile(dir.path("c.exp")), "\"Acme\"\r\n");
  EXPECT_EQ(secure.files()["/X99/ABC123/DOWNLOADED.CSV"], "log");
  EXPECT_FALSE(tls.plainLogin());
  const auto commands = secure.commands();
  ASSERT_GE(commands.size(), 3u);
  EXPECT_EQ(commands[0], "AUTH");
  for (size_t i = 1; i < commands.size(); ++i) EXPECT_NE(commands[i].find("/tls"), std::string::npos) << commands[i];

  // These servers were never given offerTls, so AUTH is refused. With plain login allowed, the
  // session logs in unencrypted and plainLogin reports it. Otherwise changeDir fails, the error
  // explains why, and no USER or PASS command is sent.
  for (bool plainAllowed : {false, true}) {
    FtpTestServer refusing(tree);
    rt::net::FtpSession ftp(
        {"127.0.0.1:" + std::to_string(refusing.port()), "client", "s3cret!", plainAllowed, identity.certFile()});
    EXPECT_EQ(ftp.changeDir("/X99/ABC123/"), plainAllowed) << ftp.error();
    EXPECT_EQ(ftp.plainLogin(), plainAllowed);
    if (plainAllowed) {
      EXPECT_EQ(refusing.logins(), (std::vector<std::pair<std::string, std::string>>{{"client", "s3cret!"}}));
    } else {
      EXPECT_EQ(ftp.error(), "The folder /X99/ABC123/ could not be opened: the server offers no encrypted connection, "
                             "so the user name and password were not sent.");
      for (const auto& c : refusing.commands()) EXPECT_TRUE(c != "USER" && c != "PASS") << c;
    }
  }
}

}  // namespace
