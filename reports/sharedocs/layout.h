#pragma once
// Layout pieces of the share documents beyond the office reports' own:
// vertical rules, boxes and fonts by face.
#include <string>

#include "reports/office/layout_parts.h"

namespace tq::sharedocs::layout {

namespace rr = rt::report;
using office::layout::arial;
using office::layout::block;
using office::layout::BOLD;
using office::layout::computed;
using office::layout::field;
using office::layout::label;
using office::layout::rule;
inline constexpr int ITALIC = 400 | 4096;
inline constexpr int BOLD_ITALIC = 700 | 4096;

inline rr::FontSpec font(std::string face, double size, int style = 400) {
  return rr::FontSpec{std::move(face), size, style, 0};
}

// A vertical rule from y down `h`.
inline rr::Control vrule(double x, double y, double h) {
  return rr::Control{.kind = rr::ControlKind::Line, .x = x, .y = y, .w = 0, .h = h, .lineWidth = 10};
}

// A box, filled with `fill` (a colour value) unless -1.
inline rr::Control box(double x, double y, double w, double h, std::int64_t fill = -1) {
  return rr::Control{.kind = rr::ControlKind::Box, .x = x, .y = y, .w = w, .h = h, .lineWidth = 10, .fill = fill};
}

}  // namespace tq::sharedocs::layout
