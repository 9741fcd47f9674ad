#pragma once
// The desktop services the download and zip windows call: opening a file or
// folder with its associated program, the clipboard, and turning a document
// image into a PDF. Each is a replaceable function so the program plugs in
// the real service and tests record the calls; until one is plugged in,
// opening does nothing, the clipboard is the desktop's (runtime/ui/clipboard.h)
// and no PDF is made.
//
// useShellServices() plugs in the desktop shell for opening: a file or folder
// that exists opens in its associated program, a web address only when it is
// http or https; anything else (another scheme, a missing file) is refused.
//
// shellOpen is the one way the system hands a file or address to the desktop:
// every window that opens or prints one goes through it (ShellOpenFile of the
// main program, the open service above).
#include <functional>
#include <string>
#include <string_view>

namespace tq {

// True only for an absolute http or https address without blanks or control
// characters: nothing else from outside reaches the shell as an address.
bool safeWebLink(std::string_view link);

}  // namespace tq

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
struct OpenOptions {
  bool print = false;  // the shell's print verb instead of open
  bool mail = false;   // a "mailto:" address (without control characters) is taken too
};

// Opens `target` through the desktop shell as described above; false when refused.
bool shellOpen(const std::string& target, OpenOptions options = {});

}  // namespace tq::desktop
