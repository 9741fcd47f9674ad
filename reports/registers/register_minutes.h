#pragma once
// PRINT_REGISTER_MINUTES: section 12 of the combined register, the minutes of
// the period one after another, each from a new page, each narrative printed
// with its formatting by the rich-text block.
#include <string>
#include <string_view>

namespace tq {

void PRINT_REGISTER_MINUTES();

namespace registers {
// The plain text of a rich-text narrative: paragraphs and tabs kept, control
// words, font and colour tables and hidden groups dropped, escaped and
// Unicode characters decoded (as UTF-8). Text that is not rich text is returned as it is.
std::string plainTextOfRichText(std::string_view rtf);
}  // namespace registers

}  // namespace tq
