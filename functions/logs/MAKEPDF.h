#pragma once
// MAKEPDF: turns a downloaded document image file (one image per page) into a
// PDF of the same name with the extension ".PDF", A4 portrait pages.
#include <string>
#include <string_view>

namespace tq {

// Does nothing for a blank name. Writes "<name without its last four
// characters>.PDF" only when every image was read and placed; a failure is not
// reported (the caller looks for the PDF).
void MAKEPDF(std::string_view imageFileName, std::string_view description = {}, std::string_view subject = {},
             std::string_view longDescription = {});

// The PDF name MAKEPDF writes for an image file name.
std::string makePdfName(std::string_view imageFileName);

}  // namespace tq
