#pragma once
// The desktop services the download and zip windows call: opening a file or
// folder with its associated program, the clipboard, and turning a document
// image into a PDF. Each is a replaceable function so the program plugs in
// the real service and tests record the calls; until one is plugged in,
// opening and the clipboard do nothing and no PDF is made.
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

}  // namespace tq::desktop
