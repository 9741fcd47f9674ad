#pragma once
// A transfer that a small modal wait window waits for on its procedure's
// thread: it runs through rt::net::AsyncTransfer and the window closes on the
// first of the transfer's end (an answer or an error) and its Cancel button;
// closing the window counts as Cancel. Nothing that arrives after Cancel is
// read.
#include <optional>

#include "runtime/net/request.h"

namespace rt::ui {
class Window;
}

namespace tq {

// `w` is open and has the button `cancelButton`. Returns what the transfer
// brought, or nothing when the user cancelled; `w` is closed on return.
std::optional<rt::net::Result> runInWaitWindow(rt::ui::Window& w, const rt::net::Request& request, int cancelButton);

}  // namespace tq
