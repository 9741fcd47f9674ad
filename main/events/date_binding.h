#pragma once
// A date field shown as dd/mm/yyyy (blank for 0) and read back from what was
// typed; a date that is none is refused with a message.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/core/picture.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::events {

inline rt::ui::Control& bindDate(rt::ui::Control& c, int32_t& date) { return rt::ui::bindPicture(c, date, "@d06b"); }

}  // namespace tq::events
