/*
 * Runs a network transfer while a modal wait window pumps its events. Progress events are passed
 * to the transfer, and the done event stores the result and closes the window. The cancel button
 * cancels the transfer and closes the window. The loop ends when the window reports no more
 * events.
 */
#include "functions/net/wait_window_transfer.h"

#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "runtime/ui/window.h"

namespace tq {

std::optional<rt::net::Result> runInWaitWindow(rt::ui::Window& w, const rt::net::Request& request, int cancelButton) {
  rt::net::AsyncTransfer transfer;
  transfer.start(request, rt::thisThread(), w.id());
  std::optional<rt::net::Result> result;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::net::EVENT_NET_PROGRESS) {
      transfer.progress();
    } else if (e.code == rt::net::EVENT_NET_DONE) {
      result = transfer.result();
      w.close();
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == cancelButton) {
      transfer.cancel();
      w.close();
    }
  }
  // The loop can also end because the window was closed some other way, so the transfer is
  // cancelled here as well.
  transfer.cancel();
  w.close();
  const int self = w.id();
  // Queued events addressed to this window are discarded, so no late progress or done event is
  // read after return.
  rt::dropEvents([self](const rt::Event& e) { return e.window == self; });
  return result;
}

}  // namespace tq
