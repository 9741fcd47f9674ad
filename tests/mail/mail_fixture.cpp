/*
 * Test support for the mail-out program. It writes hand-off message and attachment files for one
 * id, runs the program's MAIN on a runtime thread under a chosen command line, and reads back what
 * the program left behind or sent. StartTlsServer forks a Python SMTP server that records each
 * message as a .env/.eml pair and each login as an .auth file in its folder, while smtpDialogue
 * plays a scripted SMTP peer over a test connection. attachmentsOf and headerOf pick parts out of
 * a raw message so tests can check what arrived. writeHandOff repoints the FIL globals at the
 * files for its id, so it has to run before the mail-out run that should read that id.
 */
#include "mail_fixture.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "dictionary/globals/fil.h"
#include "dictionary/tables/layouts/mapi_attachment.h"
#include "dictionary/tables/layouts/mapi_message.h"
#include "mail/mailout_rules.h"
#include "mail/mailout_run.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"

namespace fs = std::filesystem;

// Each test starts with the hand-off folder in place and no message left shown by an earlier test.
void MailoutTest::SetUp() {
  fs::create_directories(handOffFolder());
  rt::headless::clearMessages();
}

std::string MailoutTest::writeHandOff(const HandOff& h, const std::string& id) {
  // Both FIL globals are pointed at this id's files before either table is created or opened
  // below.
  FIL::MAPI_MESSAGE = tq::mail::messageFileName(handOffFolder(), id);
  FIL::MAPI_ATTACHMENT = tq::mail::attachmentFileName(handOffFolder(), id);
  EXPECT_EQ(MAPI_MESSAGE.create(), 0);
  EXPECT_EQ(MAPI_MESSAGE.open(), 0);
  // Blanks the record buffer so fields the HandOff does not carry are empty rather than left over
  // from an earlier record.
  MAPI_MESSAGE.clear();
  MAPMSG.FROM = h.from;
  MAPMSG.TOADDRESS = h.to;
  MAPMSG.SUBJECT = h.subject;
  MAPMSG.DATE = "17/12/2026";
  MAPMSG.DONTSHOWMESSAGE = h.dontShow;
  MAPMSG.MESSAGETEXT = h.text;
  EXPECT_EQ(MAPI_MESSAGE.add(), 0);
  MAPI_MESSAGE.close();
  EXPECT_EQ(MAPI_ATTACHMENT.create(), 0);
  EXPECT_EQ(MAPI_ATTACHMENT.open(), 0);
  // One attachment record per (path, name) pair; with no attachments the attachment file is still
  // created, only empty.
  for (auto& [path, name] : h.attachments) {
    MAPI_ATTACHMENT.clear();
    MAPATT.PATHNAME = path;
    MAPATT.FILENAME = name;
    EXPECT_EQ(MAPI_ATTACHMENT.add(), 0);
  }
  MAPI_ATTACHMENT.close();
  return id;
}

// Sets the process-wide command line with "mailout" first, then runs MAIN on a new thread.
// exitCode is written by that thread, so the caller must keep it alive and read it only after the
// thread ends; it stays -1 until MAIN returns.
int MailoutTest::startMailout(const std::vector<std::string>& arguments, int& exitCode) {
  std::vector<std::string> all = {"mailout"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  rt::setCommandLine(all);
  rt::headless::clearMessages();
  exitCode = -1;
  return rt::start([&exitCode](const rt::ThreadParameters&) { exitCode = tq::mail::MAIN(); });
}

int MailoutTest::runMailout(const std::vector<std::string>& arguments) {
  int exitCode = -1;
  const int thread = startMailout(arguments, exitCode);
  // Waits at most 60 seconds for MAIN to return; a timeout fails the expectation.
  EXPECT_TRUE(rt::waitThread(thread, std::chrono::seconds(60)));
  return exitCode;
}

std::vector<std::string> MailoutTest::messages() const {
  std::vector<std::string> out;
  for (auto& m : rt::headless::shownMessages()) out.push_back(m.text);
  return out;
}

// SMTP settings aimed at the loopback address; a password is filled in only when a user name is
// given, so an empty user means no login.
tq::mail::MailSettings MailoutTest::smtpTo(int port, uint8_t ssl, const std::string& user) {
  tq::mail::MailSettings s;
  s.method = "SMTP";
  s.server = "127.0.0.1";
  s.port = port;
  s.ssl = ssl;
  s.username = user;
  s.password = user.empty() ? "" : "s3cret pw";
  s.fromEmail = "office@practice.test";
  s.fromName = "The Practice";
  return s;
}

std::vector<std::string> MailoutTest::leftInHandOff() const {
  std::vector<std::string> out;
  // Dot files belong to the storage layer (its lock of the folder's transactions).
  for (auto& e : fs::directory_iterator(handOffFolder()))
    if (e.path().filename().string().front() != '.') out.push_back(e.path().filename().string());
  // Sorted so tests can compare against a fixed list.
  std::sort(out.begin(), out.end());
  return out;
}

// Writes certFile as the "CA File" entry of the "Downloads" section of tessalon.ini.
void MailoutTest::trust(const std::string& certFile) { rt::putIni("Downloads", "CA File", certFile, "tessalon.ini"); }

// Writes the private key held by an OpenSSL context to a PEM file with no cipher and no
// passphrase.
void writePrivateKey(void* sslContext, const std::string& path) {
  EVP_PKEY* key = SSL_CTX_get0_privatekey(static_cast<SSL_CTX*>(sslContext));
  FILE* f = fopen(path.c_str(), "w");
  if (!f) throw std::runtime_error("cannot write the key file");
  PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
  fclose(f);
}

StartTlsServer::StartTlsServer(const std::string& folder, const std::string& certFile, const std::string& keyFile)
    : folder_(folder) {
  fs::create_directories(folder_);
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
  pid_ = fork();
  // In the child, stdin reads from the in pipe and stdout writes into the out pipe, so the parent
  // can both hear the port and later end the child's input.
  if (pid_ == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    // The Debian interpreter, which has the python3-aiosmtpd package.
    execl("/usr/bin/python3", "python3", MAIL_SMTP_SERVER_SCRIPT, folder_.c_str(), certFile.c_str(), keyFile.c_str(),
          "mailer", "s3cret pw", static_cast<char*>(nullptr));
    // Reached only when execl fails; the parent then reads no port and throws.
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  // The write end of the child's stdin is kept; the destructor closes it before waitpid, so the
  // child has to stop once its input ends or the destructor blocks.
  stdinFd_ = in[1];
  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  port_ = std::atoi(line.c_str());
  // atoi gives 0 for an empty or non-numeric line, which is what a failed start leaves.
  if (port_ <= 0) throw std::runtime_error("the SMTP server did not start (python3-aiosmtpd missing?)");
}

StartTlsServer::~StartTlsServer() {
  if (stdinFd_ >= 0) close(stdinFd_);
  if (pid_ > 0) {
    int status = 0;
    waitpid(pid_, &status, 0);
  }
}

// Pairs each N.env with N.eml, sorted by N. Each .env holds the sender on its first line and one
// recipient on each non-empty line after it.
std::vector<StartTlsServer::Received> StartTlsServer::messages() const {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(folder_))
    if (e.path().extension() == ".env") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  std::vector<Received> out;
  for (auto& n : names) {
    Received m;
    std::istringstream env(testnet::readFile(folder_ + "/" + n + ".env"));
    std::getline(env, m.from);
    for (std::string r; std::getline(env, r);)
      if (!r.empty()) m.rcpt.push_back(r);
    m.data = testnet::readFile(folder_ + "/" + n + ".eml");
    out.push_back(std::move(m));
  }
  return out;
}

// Each .auth file holds the user on its first line and the password on its second; each entry
// comes back as "user password", sorted by file name.
std::vector<std::string> StartTlsServer::logins() const {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(folder_))
    if (e.path().extension() == ".auth") names.push_back(e.path().string());
  std::sort(names.begin(), names.end());
  std::vector<std::string> out;
  for (auto& n : names) {
    std::istringstream in(testnet::readFile(n));
    std::string user, password;
    std::getline(in, user);
    std::getline(in, password);
    out.push_back(user + " " + password);
  }
  return out;
}

// Greets, then answers one command per line by its first four letters, case-insensitively. EHLO
// offers AUTH and 8BITMIME, RejectRecipient turns every RCPT into 550, any AUTH is accepted, and
// unknown verbs get 502. QUIT or a closed connection ends the dialogue; commands and data may be
// null.
void smtpDialogue(testnet::Conn& c, Dialogue d, std::vector<std::string>* commands, std::string* data) {
  c.write("220 stand-in ready\r\n");
  std::string line;
  while (c.readLine(line)) {
    if (commands) commands->push_back(line);
    std::string verb = line.substr(0, 4);
    std::transform(verb.begin(), verb.end(), verb.begin(), ::toupper);
    if (verb == "EHLO") {
      c.write("250-stand-in\r\n250-AUTH PLAIN LOGIN\r\n250 8BITMIME\r\n");
    } else if (verb == "HELO" || verb == "MAIL" || verb == "RSET" || verb == "NOOP") {
      c.write("250 OK\r\n");
    } else if (verb == "RCPT") {
      c.write(d == Dialogue::RejectRecipient ? "550 5.1.1 No such mailbox here\r\n" : "250 OK\r\n");
    } else if (verb == "DATA") {
      c.write("354 go on\r\n");
      std::string body;
      while (c.readLine(line) && line != ".") body += line + "\r\n";
      if (data) *data = body;
      c.write("250 queued\r\n");
    } else if (verb == "QUIT") {
      c.write("221 bye\r\n");
      return;
    } else if (verb == "AUTH") {
      c.write("235 accepted\r\n");
    } else {
      c.write("502 not here\r\n");
    }
  }
}

namespace {

// Whitespace is stripped first because EVP_DecodeBlock decodes only a plain run of base64
// characters. It yields 3 bytes per 4 characters and counts '=' padding as zero bytes, so one byte
// per trailing '=' is cut: a 4-character block ending in "==" gives 3 bytes, of which 1 is kept.
std::string decodeBase64(const std::string& text) {
  std::string clean;
  for (char ch : text)
    if (!std::isspace(static_cast<unsigned char>(ch))) clean += ch;
  // Room for 3 bytes per 4 characters plus slack.
  std::string out(3 * clean.size() / 4 + 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(clean.data()), int(clean.size()));
  size_t pad = 0;
  if (!clean.empty() && clean.back() == '=') ++pad;
  if (clean.size() > 1 && clean[clean.size() - 2] == '=') ++pad;
  // A negative result means the input did not decode, and gives an empty string.
  out.resize(n < 0 ? 0 : size_t(n) - pad);
  return out;
}

}  // namespace

// Finds each filename="..." in order. The part's body runs from the first blank line after the
// name to the next line that starts with "--", and is decoded as base64. Results come back as
// (name, bytes) in message order.
std::vector<std::pair<std::string, std::string>> attachmentsOf(const std::string& message) {
  std::vector<std::pair<std::string, std::string>> out;
  size_t at = 0;
  while ((at = message.find("filename=\"", at)) != std::string::npos) {
    at += 10;
    const std::string name = message.substr(at, message.find('"', at) - at);
    const size_t body = message.find("\r\n\r\n", at) + 4;
    const size_t end = message.find("\r\n--", body);
    out.emplace_back(name, decodeBase64(message.substr(body, end - body)));
    // The next search starts at the boundary, so the following part's filename is found.
    at = end;
  }
  return out;
}

// Searches only the header block before the first blank line and returns the first match. The name
// is matched case-insensitively and must be followed directly by ':'; one space after the colon is
// dropped, and folded continuation lines are not joined. A missing header gives "".
std::string headerOf(const std::string& message, const std::string& name) {
  const std::string head = message.substr(0, message.find("\r\n\r\n")) + "\r\n";
  std::istringstream lines(head);
  for (std::string l; std::getline(lines, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.size() > name.size() && strncasecmp(l.c_str(), name.c_str(), name.size()) == 0 && l[name.size()] == ':')
      return l.substr(name.size() + 1 + (l.size() > name.size() + 1 && l[name.size() + 1] == ' ' ? 1 : 0));
  }
  return "";
}
