#pragma once
// A date field shown as dd/mm/yyyy (blank for 0) and read back from what was typed.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/core/picture.h"
#include "runtime/ui/window.h"

namespace tq::events {

inline rt::ui::Control& bindDate(rt::ui::Control& c, int32_t& date) {
  return c.use([&date] { return date ? rt::format(int64_t(date), "@d06b") : std::string(); },
               [&date](const std::string& v) { date = int32_t(std::atoll(rt::deformat(v, "@d06b").c_str())); });
}

}  // namespace tq::events
