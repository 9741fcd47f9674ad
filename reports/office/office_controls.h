#pragma once
// Bindings of the office reports' window controls to the variables they edit:
// switches, texts and dates ("@d06b"; a typed date that is none is refused
// with a message and the variable keeps its value).
#include <cstdint>
#include <string>

#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::office {

inline rt::ui::Control& bindSwitch(rt::ui::Control& c, uint8_t& var) {
  return c.use([&var] { return std::string(var ? "1" : "0"); },
               [&var](const std::string& v) { var = (v == "1") ? 1 : 0; });
}

template <size_t N>
rt::ui::Control& bindText(rt::ui::Control& c, rt::Text<N>& var) {
  return c.use([&var] { return var.clip(); }, [&var](const std::string& v) { var = v; });
}

inline rt::ui::Control& bindDate(rt::ui::Control& c, int32_t& var) { return rt::ui::bindPicture(c, var, "@d06b"); }

}  // namespace tq::office
