#pragma once
// The desktop services the download and zip windows call: opening a file or
// folder with its associated program, the clipboard, and turning a document
// image into a PDF. Each is a replaceable function so the program plugs in
// the real service and tests record the calls; until one is plugged in,
// opening and the clipboard do nothing and no PDF is made.
//
// useShellServices() plugs in the desktop shell for opening: a file or folder
// that exists opens in its associated program, a web address only when it is
// http or https; anything else (another scheme, a missing file) is refused.
#include <functional>
#include <string>

namespace tq::desktop {

struct Services {
  std::function<void(const std::string& path)> open;           // file, folder or address
  std::function<void(const std::string& text)> copyToClipboard;
  std::function<void(const std::string& imageFile)> makePdf;   // writes the image's ".pdf" beside it
};

// The services in use (process-wide).
Services& services();

void openWithShell(const std::string& path);
void copyToClipboard(const std::string& text);
void makePdf(const std::string& imageFile);

// Plugs the desktop shell in as the open service (the others stay as they are).
void useShellServices();
// Opens `target` through the desktop shell as described above; false when refused.
bool shellOpen(const std::string& target);

}  // namespace tq::desktop
