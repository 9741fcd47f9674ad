#include "functions/net/desktop_services.h"

namespace tq::desktop {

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
}

}  // namespace tq::desktop
