/*
 * Hides each check and radio control of the given bands and adds a WingDings mark text and a
 * caption text to the same band, keeping their indexes in entries_. apply then refreshes each
 * mark's text from markFor of the hidden original. Entries hold band pointers and control indexes,
 * so the bands must stay alive and keep their control order between calls.
 */
#include "reports/forms2009/tick_boxes.h"

#include <algorithm>

#include "runtime/core/utf8.h"
#include "runtime/report/fonts.h"

namespace tq::forms2009 {

namespace rr = rt::report;

std::string markText(int code) {
  std::string s;
  rt::appendUtf8(s, static_cast<char32_t>(code));
  return s;
}

void TickBoxes::prepare(const std::vector<rr::Band*>& bands) {
  for (rr::Band* band : bands) {
    // The count is taken before the loop, so the mark and caption controls added below are not
    // visited.
    const size_t count = band->controls.size();
    for (size_t i = 0; i < count; ++i) {
      rr::Control& c = band->controls[i];
      if (c.kind != rr::ControlKind::Check && c.kind != rr::ControlKind::Radio) continue;
      // Guards against handling the same control twice when a band appears more than once in
      // `bands`.
      bool known = std::any_of(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.band == band && e.control == i; });
      if (known) continue;
      // A control without a font is treated as Arial 8.
      const rr::FontSpec font = c.font ? *c.font : rr::FontSpec{"Arial", 8, 400, 0};
      rr::Control mark{.kind = rr::ControlKind::String, .x = c.x + 10, .y = c.y + 10,
                       .w = rr::markWidth(font.size) + 20, .h = c.h};
      mark.font = rr::FontSpec{"WingDings", font.size, 400, 0};
      // The caption starts 150 past the mark's width from the control's left edge, and its width
      // is never less than 0.
      rr::Control caption{.kind = rr::ControlKind::String, .x = c.x + rr::markWidth(font.size) + 150, .y = c.y,
                          .w = std::max(0.0, c.w - rr::markWidth(font.size) - 150), .h = c.h, .text = c.text};
      caption.font = font;
      c.hidden = true;
      // The indexes are taken before the two pushes, so the mark sits at the old size and the
      // caption just after it.
      Entry e{band, i, band->controls.size(), band->controls.size() + 1};
      band->controls.push_back(std::move(mark));
      band->controls.push_back(std::move(caption));
      entries_.push_back(e);
    }
  }
  prepared_ = true;
}

void TickBoxes::apply(const std::vector<rr::Band*>& bands) {
  if (!prepared_) prepare(bands);
  for (const Entry& e : entries_) {
    rr::Control& mark = e.band->controls[e.mark];
    mark.text = markText(rr::markFor(e.band->controls[e.control]));
    // The mark font was set in prepare, so its colour is reset to 0 on every call.
    if (mark.font) mark.font->colour = 0;
  }
}

}  // namespace tq::forms2009
