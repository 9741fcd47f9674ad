#pragma once
// Bindings of the office reports' window controls to the variables they edit:
// switches, texts and dates ("@d06b"; a typed date the picture cannot read
// leaves the variable as it was).
#include <cstdint>
#include <string>

#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"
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

inline rt::ui::Control& bindDate(rt::ui::Control& c, int32_t& var) {
  return c.picture("@d06b").use([&var] { return var ? rt::format(int64_t(var), "@d06b") : std::string(); },
                                [&var](const std::string& v) {
                                  if (rt::clip(v).empty()) {
                                    var = 0;
                                  } else if (auto d = rt::readDate(v, "@d06b")) {
                                    var = *d;
                                  }
                                });
}

}  // namespace tq::office
