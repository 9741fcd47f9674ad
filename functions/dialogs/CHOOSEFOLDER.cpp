/*
 * Runs a modal window with a prompt, an editable folder path bound to a local copy and a button
 * that opens the platform's folder chooser. After every event, check enables OK only while the
 * clipped path names an existing directory. OK copies the local path back to the caller, cut to
 * pathLength.
 */
#include "functions/dialogs/CHOOSEFOLDER.h"

#include <filesystem>

#include "runtime/ui/backend.h"
#include "runtime/ui/window.h"

namespace tq {

uint8_t CHOOSEFOLDER(std::string_view message, std::string& path, size_t pathLength) {
  using namespace rt::ui;
  // The local copy is limited to 255 characters, whatever pathLength is.
  std::string text = rt::clip(message), locPath = rt::cut(rt::clip(path), 255);
  uint8_t result = 0;
  Window w("Select Folder", "ChooseFolder");
  w.at({0, 0, 240, 80}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Text, CHOOSEFOLDER_MESSAGE, text, {6, 6, 228, 24}).flags(CF_READONLY).use(text);
  w.add(Kind::Entry, CHOOSEFOLDER_PATH, "", {6, 34, 170, 12}).use(locPath);
  w.add(Kind::Button, CHOOSEFOLDER_CHANGE, "Change Folder", {180, 33, 54, 14});
  w.add(Kind::Button, CHOOSEFOLDER_OK, "OK", {130, 60, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, CHOOSEFOLDER_CANCEL, "Cancel", {184, 60, 50, 14}).flags(CF_CANCEL);
  auto check = [&] {
    std::error_code ec;
    std::string p = rt::clip(locPath);
    // The error_code form of is_directory reports a failure as false instead of throwing.
    w.enable(CHOOSEFOLDER_OK, !p.empty() && std::filesystem::is_directory(p, ec));
  };
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == CHOOSEFOLDER_CHANGE) {
      FileRequest request;
      request.mode = FileRequest::Folder;
      request.title = "Select Folder";
      request.filter = "All Files|*.*";
      request.folder = rt::clip(locPath);
      // A cancelled chooser leaves the path as it was.
      if (auto chosen = chooseFile(request)) locPath = rt::cut(*chosen, 255);
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == CHOOSEFOLDER_OK) {
      path = rt::cut(rt::clip(locPath), pathLength);
      result = 1;
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == CHOOSEFOLDER_CANCEL) {
      w.post(rt::EVENT_CLOSEWINDOW);
    }
    check();
  }
  return result;
}

}  // namespace tq
