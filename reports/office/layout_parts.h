#pragma once
// Small builders for the office reports' layouts (thousandths of an inch):
// fonts, texts bound to values, rules and the "Page n" pair.
#include <functional>
#include <string>

#include "runtime/report/report.h"

namespace tq::office::layout {

namespace rr = rt::report;

inline rr::FontSpec arial(double size, int style = 400) { return rr::FontSpec{"Arial", size, style, 0}; }
inline constexpr int BOLD = 700;

// A one-line text printing what `value` points at.
inline rr::Control field(const std::string* value, double x, double y, double w, double h, rr::FontSpec font,
                         rr::Align align = rr::Align::Left) {
  rr::Control c{.kind = rr::ControlKind::String, .x = x, .y = y, .w = w, .h = h, .font = font, .align = align};
  c.source = [value] { return *value; };
  return c;
}

// A text that grows to as many lines as its value needs.
inline rr::Control block(const std::string* value, double x, double y, double w, double h, rr::FontSpec font,
                         rr::Align align = rr::Align::Left) {
  rr::Control c = field(value, x, y, w, h, font, align);
  c.kind = rr::ControlKind::Text;
  return c;
}

// A fixed text.
inline rr::Control label(std::string text, double x, double y, double w, double h, rr::FontSpec font,
                         rr::Align align = rr::Align::Left) {
  return rr::Control{.kind = rr::ControlKind::String, .x = x, .y = y, .w = w, .h = h, .text = std::move(text),
                     .font = font, .align = align};
}

// A computed text.
inline rr::Control computed(std::function<std::string()> source, double x, double y, double w, double h,
                            rr::FontSpec font, rr::Align align = rr::Align::Left) {
  rr::Control c{.kind = rr::ControlKind::String, .x = x, .y = y, .w = w, .h = h, .font = font, .align = align};
  c.source = std::move(source);
  return c;
}

// A horizontal rule.
inline rr::Control rule(double x, double y, double w) {
  return rr::Control{.kind = rr::ControlKind::Line, .x = x, .y = y, .w = w, .h = 0, .lineWidth = 10};
}

// "Page " and the page number, right-aligned so that they end at x + w.
inline void addPageNumber(rr::Band& band, double x, double y, double w, rr::FontSpec font) {
  band.add(label("Page", x, y, w - 420, 160, font, rr::Align::Right));
  band.add(rr::Control{.kind = rr::ControlKind::PageNumber, .x = x + w - 380, .y = y, .w = 380, .h = 160,
                       .font = font, .align = rr::Align::Left});
}

// A4 portrait with the header at 400, the body from 1500 to 10800 and the footer at 10900.
inline void a4Portrait(rr::Report& report, double bodyTop = 1500) {
  report.paperCode = 9;
  report.landscape = false;
  report.font = arial(10);
  report.bodyX = 500;
  report.bodyY = bodyTop;
  report.bodyH = 10800 - bodyTop;
  report.pageHeader.y = 400;
  report.pageHeader.x = 500;
  report.pageFooter.y = 10900;
  report.pageFooter.x = 500;
}

// A4 landscape with the header at 300, the body from `bodyTop` to 7500 and the footer at 7550.
inline void a4Landscape(rr::Report& report, double bodyTop) {
  report.paperCode = 9;
  report.landscape = true;
  report.font = arial(8);
  report.bodyX = 400;
  report.bodyY = bodyTop;
  report.bodyH = 7500 - bodyTop;
  report.pageHeader.y = 300;
  report.pageHeader.x = 400;
  report.pageFooter.y = 7550;
  report.pageFooter.x = 400;
}

}  // namespace tq::office::layout
