// The FTP session against the loopback server: folders, fetches, uploads,
// deletes, and the failures of each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ftp_test_server.h"
#include "runtime/net/ftp.h"
#include "scratch.h"

namespace {

using testnet::FtpTestServer;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

rt::net::FtpAccount account(const FtpTestServer& server) {
  return {"127.0.0.1:" + std::to_string(server.port()), "client", "s3cret!"};
}

TEST(FtpSession, FetchesSendsAndDeletesInOneFolder) {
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
  EXPECT_FALSE(ftp.getFile("MEMBERS.EXP", dir.path("m.exp")));
  EXPECT_FALSE(std::filesystem::exists(dir.path("m.exp")));
  for (const auto& f : std::filesystem::directory_iterator(dir.folder())) ADD_FAILURE() << f.path();  // no work file left
  EXPECT_FALSE(ftp.deleteFile("MEMBERS.EXP"));
  EXPECT_FALSE(ftp.deleteFile("../OTHER/COMPANY.EXP"));
  EXPECT_FALSE(ftp.deleteFile("X\r\nDELE COMPANY.EXP"));
  EXPECT_EQ(ftp.error().find("s3cret"), std::string::npos);
  EXPECT_TRUE(server.changes().empty());
  rt::net::FtpSession nowhere({"127.0.0.1:1", "client", "s3cret!", false, "", 5});
  std::string home;
  EXPECT_FALSE(nowhere.currentDir(home));
  EXPECT_EQ(nowhere.error().find("s3cret"), std::string::npos);
}

}  // namespace
