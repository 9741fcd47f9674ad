#pragma once
// The desktop clipboard: a text put on it from any procedure thread. Under Qt
// it goes to the system clipboard on the GUI thread; headless it is recorded,
// so tests read what would have been copied.
#include <string>
#include <vector>

namespace rt::ui {

void setClipboardText(const std::string& text);

// What was put on the clipboard while headless, oldest first.
std::vector<std::string> recordedClipboard();
void clearRecordedClipboard();

}  // namespace rt::ui
