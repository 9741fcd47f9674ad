/*
 * Runs two loopback mail servers for tests. SmtpCapture forks a python3 child that runs
 * SMTP_CAPTURE_SCRIPT on the capture folder and reads the port the child prints as its first line
 * of output. messages() later reads what landed in that folder as .env envelope files paired with
 * .eml message files. Pop3StandIn serves an in-memory mailbox through testnet::TcpServer. Each
 * connection works on its own copy, and deletions take effect only at QUIT, under the mutex that
 * deliver, mailbox and user also take. rawMail builds plain messages for tests to deliver.
 */
#include "mail_standins.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "../net/loopback_server.h"

namespace {

// Reads the whole file in binary mode so CR LF endings come back unchanged. A file that cannot be
// opened yields an empty string rather than an error.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// `in` carries the parent's writes to the child's standard input and `out` carries the child's
// standard output back. The child keeps only in[0] and out[1].
SmtpCapture::SmtpCapture(const std::string& folder) : folder_(folder) {
  std::filesystem::create_directories(folder_);
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
  pid_ = fork();
  if (pid_ == 0) {
    // The pipe ends become the child's descriptors 0 and 1, so the script's printed port reaches
    // the parent through `out`.
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    // The Debian interpreter, which has the python3-aiosmtpd package.
    execl("/usr/bin/python3", "python3", SMTP_CAPTURE_SCRIPT, folder_.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit skips the forked copy's atexit handlers and buffered
    // output, which belong to the parent.
    _exit(127);
  }
  // The parent must close out[1]. Otherwise a child that dies without printing would leave read
  // blocked forever instead of returning end-of-file.
  close(in[0]);
  close(out[1]);
  // Held open for the capture's lifetime; the destructor closes it.
  stdinFd_ = in[1];
  // Reads one byte at a time up to the first newline, so "41523\n" gives "41523". If the child
  // exits first, the loop stops at end-of-file with whatever was read.
  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  // atoi gives 0 for empty or non-numeric text, and the check below turns that into an exception.
  port_ = std::atoi(line.c_str());
  if (port_ <= 0) throw std::runtime_error("the SMTP capture did not start (python3-aiosmtpd missing?)");
}

// Closes the child's standard input first, then blocks in waitpid until the child exits. Each
// guard skips its step when the constructor never set that value.
SmtpCapture::~SmtpCapture() {
  if (stdinFd_ >= 0) close(stdinFd_);
  if (pid_ > 0) {
    int status = 0;
    waitpid(pid_, &status, 0);
  }
}

// Takes the stem of every .env file as a message name and sorts the names, giving a stable order
// that callers can index, e.g. to skip messages already seen.
std::vector<CapturedMail> SmtpCapture::messages() const {
  std::vector<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(folder_))
    if (e.path().extension() == ".env") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  std::vector<CapturedMail> out;
  for (auto& n : names) {
    CapturedMail m;
    // The .env file holds the sender on its first line and one recipient per following line; blank
    // lines are dropped.
    std::istringstream env(slurp(folder_ + "/" + n + ".env"));
    std::getline(env, m.from);
    for (std::string r; std::getline(env, r);)
      if (!r.empty()) m.rcpt.push_back(r);
    // The message text comes from the .eml file with the same stem.
    m.data = slurp(folder_ + "/" + n + ".eml");
    out.push_back(std::move(m));
  }
  return out;
}

// Each connection copies mailbox_ under the lock and then works only on that copy. Messages
// delivered during a session are unseen by it, and `deleted` indexes the copy.
Pop3StandIn::Pop3StandIn(SSL_CTX* tls) {
  server_ = std::make_unique<testnet::TcpServer>([this](testnet::Conn& c) {
    std::vector<bool> deleted;
    std::vector<std::string> box;
    {
      std::lock_guard lock(mutex_);
      box = mailbox_;
    }
    deleted.assign(box.size(), false);
    c.write("+OK stand-in ready\r\n");
    std::string line;
    while (c.readLine(line)) {
      // The command word is the text before the first space, upper-cased, so "retr 1" and "RETR 1"
      // match. The argument is everything after that space, or empty.
      std::string cmd = line.substr(0, line.find(' '));
      std::transform(cmd.begin(), cmd.end(), cmd.begin(), ::toupper);
      const std::string arg = line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
      // strtoul gives 0 for an empty or non-numeric argument, which `valid` rejects. With two
      // messages, "RETR 2" is valid until "DELE 2", then not.
      const size_t n = std::strtoul(arg.c_str(), nullptr, 10);
      const bool valid = n >= 1 && n <= box.size() && !deleted[n - 1];
      if (cmd == "CAPA") {
        // Advertises only USER, so clients log in with USER and PASS.
        c.write("+OK\r\nUSER\r\n.\r\n");
      } else if (cmd == "USER") {
        // Records the name for user(); PASS below is accepted whatever the password.
        std::lock_guard lock(mutex_);
        user_ = arg;
        c.write("+OK\r\n");
      } else if (cmd == "PASS" || cmd == "NOOP") {
        c.write("+OK\r\n");
      } else if (cmd == "STAT") {
        c.write("+OK " + std::to_string(box.size()) + " 0\r\n");
      } else if (cmd == "LIST") {
        // Deleted messages are left out but the numbering is kept. After "DELE 1" of two messages,
        // only "2 <bytes>" is listed.
        std::string out = "+OK\r\n";
        for (size_t i = 0; i < box.size(); ++i)
          if (!deleted[i]) out += std::to_string(i + 1) + " " + std::to_string(box[i].size()) + "\r\n";
        c.write(out + ".\r\n");
      } else if (cmd == "RETR" && valid) {
        // Each line goes out with a CR LF end, and lines starting with "." are dot-stuffed (".x"
        // becomes "..x"), so only the final lone "." ends the answer.
        std::string body = box[n - 1], out = "+OK\r\n";
        std::istringstream lines(body);
        for (std::string l; std::getline(lines, l);) {
          // getline splits on LF, so a stored CR is dropped here rather than sent twice.
          if (!l.empty() && l.back() == '\r') l.pop_back();
          out += (l.rfind(".", 0) == 0 ? "." : "") + l + "\r\n";
        }
        c.write(out + ".\r\n");
      } else if (cmd == "DELE" && valid) {
        // Only marks the message; nothing leaves mailbox_ until QUIT.
        deleted[n - 1] = true;
        c.write("+OK\r\n");
      } else if (cmd == "QUIT") {
        std::lock_guard lock(mutex_);
        std::vector<std::string> kept;
        // Messages delivered meanwhile stay; the deleted ones of this session go.
        for (size_t i = 0; i < mailbox_.size(); ++i)
          if (i >= deleted.size() || !deleted[i]) kept.push_back(mailbox_[i]);
        mailbox_ = kept;
        c.write("+OK bye\r\n");
        // Only QUIT writes deletions back. A connection that drops without QUIT leaves the loop
        // and mailbox_ keeps every message.
        return;
      } else {
        // Unknown commands, and RETR or DELE with an invalid or already deleted number, all get
        // -ERR.
        c.write("-ERR\r\n");
      }
    }
  }, tls);
}

// The server, whose handlers lock mutex_ and touch mailbox_ and user_, is destroyed here
// explicitly, ahead of those members.
Pop3StandIn::~Pop3StandIn() { server_.reset(); }

int Pop3StandIn::port() const { return server_->port(); }

void Pop3StandIn::deliver(const std::string& raw) {
  std::lock_guard lock(mutex_);
  mailbox_.push_back(raw);
}

// Returns a copy taken under the lock, so a caller may read it while sessions run.
std::vector<std::string> Pop3StandIn::mailbox() const {
  std::lock_guard lock(mutex_);
  return mailbox_;
}

std::string Pop3StandIn::user() const {
  std::lock_guard lock(mutex_);
  return user_;
}

// Header lines, a blank line, then the text with one CR LF appended. The text is passed through as
// is, so multi-line text must already use CR LF.
std::string rawMail(const std::string& from, const std::string& to, const std::string& subject,
                    const std::string& text) {
  return "From: " + from + "\r\nTo: " + to + "\r\nSubject: " + subject +
         "\r\nDate: Thu, 17 Dec 2026 10:00:00 +0000\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; "
         "charset=utf-8\r\n\r\n" +
         text + "\r\n";
}
