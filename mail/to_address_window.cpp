/*
 * Asks for one recipient address. The entry writes into address. handle closes the window on
 * Cancel, clearing address first, and on OK when the address is not blank. Otherwise it warns and
 * puts the focus back on the entry. The result is clipped and cut to 100 characters, and a blank
 * result is reported as cancelled.
 */
#include "mail/to_address_window.h"

#include "mail/to_address_controls.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq::mail {

namespace {

// Handles one event; false once the window is to close.
bool handle(rt::ui::Window& w, const rt::Event& e, std::string& address) {
  if (e.code != rt::EVENT_ACCEPTED) return true;
  if (e.control == TO_CANCEL) {
    address.clear();
    return false;
  }
  if (e.control == TO_OK) {
    // rt::clip is tested rather than address itself, so an entry of spaces alone counts as empty
    // and is refused.
    if (!rt::clip(address).empty()) return false;
    rt::message("You must enter an email address.", "", rt::Icon::Exclamation);
    w.select(TO_ENTRY);
  }
  return true;
}

}  // namespace

std::string GETTOADDRESS() {
  std::string address;
  rt::ui::Window w("Send Email To...", "GETTOADDRESS");
  declareToAddressWindow(w, address);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (!handle(w, e, address)) w.close();
  }
  // A closed window with a blank address, whether from Cancel, the close box or spaces alone,
  // gives an empty result and the "will not be sent" notice.
  address = rt::cut(rt::clip(address), 100);
  if (address.empty()) rt::message("The email will not be sent.", "Cancelled", rt::Icon::Information);
  return address;
}

}  // namespace tq::mail
