#pragma once
// The event loop every e-filing window of a return runs: each event is
// handed to the window's own routine until it answers false, and the window
// then closes; a window that could not open its form (`open` false) closes
// at once without handing on an event.
#include <functional>

#include "runtime/ui/window.h"

namespace tq::filing {

void runFilingWindow(rt::ui::Window& w, bool open, const std::function<bool(const rt::Event&)>& takeEvent);

}  // namespace tq::filing
