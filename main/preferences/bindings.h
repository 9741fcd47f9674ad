#pragma once
// Binds window controls to record fields and globals of fixed-width types:
// a switch to a byte or short, an entry to a whole number or to a text of N
// characters (shown without trailing blanks, cut to N when typed).
#include <atomic>
#include <cstdint>
#include <string>
#include <type_traits>

#include "runtime/core/text.h"
#include "runtime/storage/memo.h"
#include "runtime/ui/window.h"

namespace tq::forms {

inline long long numberOf(const std::string& s) {
  try {
    return std::stoll(s);
  } catch (...) {
    return 0;
  }
}

template <class T>
requires std::is_integral_v<T> rt::ui::Control& bind(rt::ui::Control& c, T& var) {
  return c.use([&var] { return std::to_string(static_cast<long long>(var)); },
               [&var](const std::string& v) { var = static_cast<T>(numberOf(v)); });
}

template <class T>
rt::ui::Control& bind(rt::ui::Control& c, std::atomic<T>& var) {
  return c.use([&var] { return std::to_string(static_cast<long long>(var.load())); },
               [&var](const std::string& v) { var.store(static_cast<T>(numberOf(v))); });
}

template <size_t N>
rt::ui::Control& bind(rt::ui::Control& c, rt::Text<N>& var) {
  return c.use([&var] { return var.clip(); }, [&var](const std::string& v) { var = v; });
}

template <size_t N>
rt::ui::Control& bind(rt::ui::Control& c, rt::Memo<N>& var) {
  return c.use([&var] { return var.str(); }, [&var](const std::string& v) { var = v; });
}

}  // namespace tq::forms
