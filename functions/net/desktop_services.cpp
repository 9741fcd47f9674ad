#include "functions/net/desktop_services.h"

#include <cctype>
#include <filesystem>

#include "functions/logs/MAKEPDF.h"
#include "runtime/shell/shell.h"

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
}

void makePdf(const std::string& imageFile) {
  if (services().makePdf) services().makePdf(imageFile);
  else MAKEPDF(imageFile);  // the document image service itself
}

bool shellOpen(const std::string& target) {
  if (target.empty()) return false;
  std::string scheme = schemeOf(target);
  if (!scheme.empty()) {
    // Only web addresses reach the browser; a host must follow the scheme.
    if (scheme != "http" && scheme != "https") return false;
    if (target.compare(scheme.size(), 3, "://") != 0 || target.size() == scheme.size() + 3) return false;
    return rt::shell::execute(target);
  }
  // A file or folder: it must exist, and goes to the shell as an absolute path
  // so that it can never be read as an option or an address.
  std::error_code ec;
  std::filesystem::path path = std::filesystem::absolute(target, ec);
  if (ec || !std::filesystem::exists(path, ec)) return false;
  return rt::shell::execute(path.lexically_normal().string());
}

void useShellServices() {
  services().open = [](const std::string& target) { shellOpen(target); };
}

}  // namespace tq::desktop
