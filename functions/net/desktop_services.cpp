#include "functions/net/desktop_services.h"

#include <cctype>
#include <filesystem>

#include "functions/logs/MAKEPDF.h"
#include "runtime/core/text.h"
#include "runtime/shell/shell.h"
#include "runtime/ui/clipboard.h"

namespace tq {

bool safeWebLink(std::string_view link) {
  std::string text = rt::clip(link);
  std::string lower = rt::lower(text);
  size_t rest;
  if (lower.rfind("https://", 0) == 0) rest = 8;
  else if (lower.rfind("http://", 0) == 0) rest = 7;
  else return false;
  if (text.size() <= rest) return false;
  for (unsigned char c : text)
    if (c <= ' ' || c == 0x7f || c == '"' || c == '\\') return false;
  return true;
}

}  // namespace tq

namespace tq::desktop {

namespace {

// The scheme of an address ("http" of "http://..."), lower case; blank when
// the text does not start with one. A one-letter scheme is a drive, not a scheme.
std::string schemeOf(const std::string& target) {
  size_t colon = target.find(':');
  if (colon == std::string::npos || colon < 2 || !std::isalpha(static_cast<unsigned char>(target[0]))) return {};
  std::string scheme;
  for (size_t i = 0; i < colon; ++i) {
    unsigned char c = static_cast<unsigned char>(target[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    scheme += char(std::tolower(c));
  }
  return scheme;
}

}  // namespace

Services& services() {
  static Services s;
  return s;
}

void openWithShell(const std::string& path) {
  if (services().open) services().open(path);
}

void copyToClipboard(const std::string& text) {
  if (services().copyToClipboard) services().copyToClipboard(text);
  else rt::ui::setClipboardText(text);
}

void makePdf(const std::string& imageFile) {
  if (services().makePdf) services().makePdf(imageFile);
  else MAKEPDF(imageFile);  // the document image service itself
}

bool shellOpen(const std::string& target, OpenOptions options) {
  if (target.empty()) return false;
  const rt::shell::Verb verb = options.print ? rt::shell::Verb::Print : rt::shell::Verb::Open;
  std::string scheme = schemeOf(target);
  if (!scheme.empty()) {
    if (scheme == "mailto" && options.mail) {
      for (unsigned char c : target)
        if (c < ' ' || c == 0x7f) return false;
      return rt::shell::execute(target, verb);
    }
    // Only web addresses reach the browser; a host must follow the scheme.
    if (scheme != "http" && scheme != "https") return false;
    if (target.compare(scheme.size(), 3, "://") != 0 || !safeWebLink(target)) return false;
    return rt::shell::execute(target, verb);
  }
  // A file or folder: it must exist, and goes to the shell as an absolute path
  // so that it can never be read as an option or an address.
  std::error_code ec;
  std::filesystem::path path = std::filesystem::absolute(target, ec);
  if (ec || !std::filesystem::exists(path, ec)) return false;
  return rt::shell::execute(path.lexically_normal().string(), verb);
}

void useShellServices() {
  services().open = [](const std::string& target) { shellOpen(target); };
}

}  // namespace tq::desktop
