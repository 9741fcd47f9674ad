#pragma once
// Fonts of report layouts: the faces the layouts name and the installed faces
// that print them, the symbol font of check marks, and text measuring.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/report/page_image.h"

namespace rt::report {

// The installed face that prints a layout face: Arial and MS Sans Serif print
// in Liberation Sans, Times New Roman in Liberation Serif, Courier New in
// Liberation Mono. Other faces are passed on as named.
std::string installedFace(std::string_view face);

// True for the symbol font whose characters are check marks ("WingDings").
bool isSymbolFace(std::string_view face);

// The symbol-font character codes the layouts use.
inline constexpr int MARK_EMPTY_BOX = 168;
inline constexpr int MARK_TICKED_BOX = 254;
inline constexpr int MARK_TICK = 252;
inline constexpr int MARK_CROSS = 251;
inline constexpr int MARK_CROSSED_BOX = 253;
inline constexpr int MARK_EMPTY_CIRCLE = 161;
inline constexpr int MARK_FILLED_CIRCLE = 164;
inline constexpr int MARK_FILLED_SQUARE = 110;
inline constexpr int MARK_EMPTY_SQUARE = 111;

// Width of one symbol-font mark at a font size, in thousandths of an inch.
double markWidth(double pointSize);

// Width of a line of text in thousandths of an inch, and the height of one
// line of the font.
double textWidth(const FontSpec& font, std::string_view text);
double lineHeight(const FontSpec& font);

// Breaks text into lines no wider than `width` (thousandths of an inch), at
// blanks where possible; '\n' in the text always breaks.
std::vector<std::string> wrapText(const FontSpec& font, std::string_view text, double width);

}  // namespace rt::report
