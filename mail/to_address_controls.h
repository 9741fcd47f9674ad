#pragma once
// The recipient prompt "Send Email To...".
#include <string>

namespace rt::ui {
class Window;
}

namespace tq::mail {

enum ToAddressControl {
  TO_PROMPT = 1,
  TO_ENTRY,
  TO_OK,
  TO_CANCEL,
};

void declareToAddressWindow(rt::ui::Window& w, std::string& address);

}  // namespace tq::mail
