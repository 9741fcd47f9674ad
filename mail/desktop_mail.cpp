#include "mail/desktop_mail.h"

#include <cstdlib>
#include <filesystem>

#include "mail/mailout_rules.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/shell/shell.h"

namespace tq::mail {

namespace {

constexpr size_t kMostAttachments = 50;

// The program of that name on the search path; blank when there is none.
std::string onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string all = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t at = 0;
  while (at <= all.size()) {
    size_t end = all.find(':', at);
    if (end == std::string::npos) end = all.size();
    const std::string folder = all.substr(at, end - at);
    if (!folder.empty()) {
      std::error_code ec;
      const std::filesystem::path p = std::filesystem::path(folder) / name;
      if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    at = end + 1;
  }
  return {};
}

// The recipients as the mail link's address part. An address that could be
// read as an option or could add fields to the link ("?", "&", "#", "%") is
// left out: the user then fills in the recipient.
std::string mailtoAddresses(const std::string& list) {
  std::string out;
  for (auto& a : recipientList(list)) {
    if (a.front() == '-' || a.find_first_of("?&#%\\\"<>, :") != std::string::npos) continue;
    out += (out.empty() ? "" : ",") + a;
  }
  return out;
}

}  // namespace

bool sendByDesktop(const DesktopMail& m) {
  std::vector<std::string> args = {"--utf8"};
  if (!rt::clip(m.subject).empty()) args.insert(args.end(), {"--subject", rt::clip(m.subject)});
  if (!rt::clip(m.text).empty()) args.insert(args.end(), {"--body", rt::clip(m.text)});
  for (size_t i = 0; i < m.attachments.size() && i < kMostAttachments; ++i)
    args.insert(args.end(), {"--attach", m.attachments[i]});
  const std::string to = mailtoAddresses(m.to);
  if (!to.empty()) args.push_back(to);
  const std::string program = onPath("xdg-email");
  const int rc = program.empty() ? -1 : rt::shell::run(program, args, true);
  if (rc == 0) return true;
  rt::message(rc < 0 ? "The desktop's mail program could not be started, so the email has not been placed in it."
                     : "The desktop's mail program did not take the email (code " + std::to_string(rc) + ").");
  return false;
}

}  // namespace tq::mail
