/*
 * Declares the modal recipient prompt: a "To:" caption, an entry bound to the caller's address
 * string, which must outlive the window, OK as the default button and Cancel as the cancel button.
 */
#include "mail/to_address_controls.h"

#include "runtime/ui/window.h"

namespace tq::mail {

using namespace rt::ui;

void declareToAddressWindow(Window& w, std::string& address) {
  w.at({0, 0, 220, 50}).flags(WF_MODAL | WF_CENTRED | WF_SYSTEM_MENU);
  w.add(Kind::Prompt, TO_PROMPT, "To:", {8, 10, 20, 10});
  w.add(Kind::Entry, TO_ENTRY, "", {32, 8, 180, 12}).tip("Enter recipient's email address").use(address);
  w.add(Kind::Button, TO_OK, "OK", {106, 30, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, TO_CANCEL, "Cancel", {162, 30, 50, 14}).flags(CF_CANCEL);
}

}  // namespace tq::mail
