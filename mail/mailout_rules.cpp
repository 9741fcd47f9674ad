/*
 * The text-only rules of mailout: hand-off file names, the check on the identifier, attachment
 * names, the sender line, the port, recipient splitting and the message texts. Every function
 * depends only on its arguments and keeps no state.
 */
#include "mail/mailout_rules.h"

#include <cctype>

#include "runtime/core/text.h"

namespace tq::mail {

namespace {

std::string withSlash(std::string_view folder) {
  std::string f = rt::clip(folder);
  // A blank folder gives "/".
  if (f.empty() || f.back() != '/') f += '/';
  return f;
}

// Keeps what follows the last '/' or '\', drops control characters and DEL, and blanks "." and
// "..". For example "C:\docs\a.pdf" gives "a.pdf".
std::string lastPart(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == '/' || c == '\\') out.clear();
    else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
  }
  out = rt::clip(rt::trimLeft(out));
  if (out == "." || out == "..") out.clear();
  return out;
}

}  // namespace

const char* const kNoLocation = "The location of the email message files was not specified.||The email has not been sent.";

bool validIdentifier(std::string_view id) {
  // Letters are tested through unsigned char, so bytes above 127 are passed to isalnum without
  // going negative.
  if (id.empty() || id.size() > 20) return false;
  for (char c : id)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

std::string messageFileName(std::string_view folder, std::string_view id) {
  // For example folder "/tmp" and id "A1" give "/tmp/Email_msg_A1.tps".
  return withSlash(folder) + "Email_msg_" + rt::clip(id) + ".tps";
}

std::string attachmentFileName(std::string_view folder, std::string_view id) {
  return withSlash(folder) + "Email_att_" + rt::clip(id) + ".tps";
}

std::string plainAttachmentName(std::string_view displayName, std::string_view path) {
  std::string name = lastPart(displayName);
  // The display name is tried first, then the path, then "attachment".
  if (name.empty()) name = lastPart(path);
  return name.empty() ? "attachment" : name;
}

std::string senderLine(std::string_view fromName, std::string_view fromEmail) {
  // No space goes between the name and "<": "Ann" with "a@b" gives "Ann<a@b>".
  return rt::clip(fromName) + "<" + rt::clip(fromEmail) + ">";
}

// Any value other than 0 is cast to int unchanged.
int smtpPort(long long stored) { return stored == 0 ? 25 : static_cast<int>(stored); }

bool holdsLineBreak(const std::vector<std::string>& values) {
  for (auto& v : values)
    if (v.find_first_of("\r\n") != std::string::npos) return true;
  return false;
}

std::string sentMessage(std::string_view to, std::string_view bcc, std::string_view subject) {
  std::string text = "The following email has been successfully sent:|To: " + rt::clip(to);
  // The BCC line appears only when bcc is not blank.
  if (!rt::clip(bcc).empty()) text += "|BCC: " + rt::clip(bcc);
  return text + "|Subject: " + rt::clip(subject);
}

std::string sendErrorMessage(std::string_view subject, std::string_view error) {
  return "Email: " + rt::clip(subject) + " - " + rt::clip(error);
}

std::string cancelledMessage(std::string_view subject) {
  return "Email: " + rt::clip(subject) + " ** Cancelled by user **";
}

std::string missingFileMessage(std::string_view file) {
  return "File " + std::string(file) + " could not be found.||The email has not been sent.";
}

std::string unreadableMessage(std::string_view file, int code, std::string_view text) {
  return "There was a problem reading " + std::string(file) + ".|Error: " + std::to_string(code) + " " +
         std::string(text) + "||The email has not been sent.";
}

std::vector<std::string> recipientList(std::string_view list) {
  std::vector<std::string> out;
  std::string one;
  auto flush = [&] {
    std::string a = rt::clip(rt::trimLeft(one));
    // The text between the last '<' and a '>' after it is the address; without such a pair the
    // whole trimmed piece is kept. Blank pieces are dropped.
    const size_t open = a.rfind('<'), close = a.rfind('>');
    if (open != std::string::npos && close != std::string::npos && close > open)
      a = rt::clip(rt::trimLeft(a.substr(open + 1, close - open - 1)));
    if (!a.empty()) out.push_back(a);
    one.clear();
  };
  for (char c : list) {
    if (c == ',' || c == ';') flush();
    else one += c;
  }
  // The last piece has no separator after it, so it is flushed here. For example "Ann <a@b>; ,c@d"
  // gives "a@b" and "c@d".
  flush();
  return out;
}

}  // namespace tq::mail
