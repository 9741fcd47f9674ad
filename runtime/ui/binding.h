#pragma once
// Binds a window control to a record field or a global, the one way every
// window does it: the control shows the value when the window refreshes and
// writes what was typed back into it.
//
//   bind(w.add(Kind::Entry, NAME, ...), COM.NAME);          // text, cut to its width
//   bind(w.add(Kind::Check, EXPORTED, ...), COM.EXPORTED);  // whole number or switch
//   bindPicture(w.add(Kind::Entry, INCORP, ...), COM.DATEINCORP, "@d06b");  // blank for 0
//   bind(w.add(Kind::Entry, DAYS, ...), days, [](const std::string& v) { return readDays(v); });
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/memo.h"
#include "runtime/ui/window.h"

namespace rt::ui {

// The whole number at the start of `text` (blanks before it skipped); 0 when
// there is none or it is out of range.
inline long long wholeNumberOf(const std::string& text) {
  try {
    return std::stoll(text);
  } catch (...) {
    return 0;
  }
}

// A whole number or a switch (a check box's "1" and "0").
template <class T>
requires std::is_integral_v<T> Control& bind(Control& c, T& var) {
  return c.use([&var] { return std::to_string(static_cast<long long>(var)); },
               [&var](const std::string& v) { var = static_cast<T>(wholeNumberOf(v)); });
}

// A whole number that other threads read: stored and loaded atomically.
template <class T>
requires std::is_integral_v<T> Control& bind(Control& c, std::atomic<T>& var) {
  return c.use([&var] { return std::to_string(static_cast<long long>(var.load())); },
               [&var](const std::string& v) { var.store(static_cast<T>(wholeNumberOf(v))); });
}

// A text of N characters, shown without trailing blanks; typed text is cut to
// `width` characters (N unless the field takes fewer).
template <size_t N>
Control& bind(Control& c, Text<N>& var, size_t width = N) {
  return c.use([&var] { return var.clip(); }, [&var, width](const std::string& v) { var = rt::cut(v, width); });
}

template <size_t N>
Control& bind(Control& c, Memo<N>& var) {
  return c.use([&var] { return var.str(); }, [&var](const std::string& v) { var = v; });
}

// A whole number with a value of its own reading of typed text (`read`).
template <class T>
requires std::is_integral_v<T> Control& bind(Control& c, T& var, std::function<T(const std::string&)> read) {
  return c.use([&var] { return std::to_string(static_cast<long long>(var)); },
               [&var, read = std::move(read)](const std::string& v) { var = read(v); });
}

// A date, time or number shown through a display picture ("@d06b"): blank
// when 0, read back with the same picture. A typed date or time that is none
// (31/02/2024) is refused with a message and the control keeps the focus.
template <class T>
requires std::is_integral_v<T> Control& bindPicture(Control& c, T& var, std::string picture) {
  c.refuse([picture](const std::string& v) { return rt::entryProblem(v, picture); });
  return c.use([&var, picture] { return var ? rt::format(int64_t(var), picture) : std::string(); },
               [&var, picture](const std::string& v) { var = static_cast<T>(wholeNumberOf(rt::deformat(v, picture))); });
}

}  // namespace rt::ui
