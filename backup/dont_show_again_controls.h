#pragma once
// The message window with "Don't show this message again".
#include <string>

namespace rt::ui {
class Window;
}

namespace tq::backup {

enum DontShowAgainControl {
  DSA_ICON = 1,
  DSA_MESSAGE,
  DSA_OK,
  DSA_DONTSHOWAGAIN,
};

void declareDontShowAgainWindow(rt::ui::Window& w, const std::string& icon, const std::string& message,
                                int& dontShowAgain);

}  // namespace tq::backup
