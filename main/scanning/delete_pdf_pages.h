#pragma once
// DeletePDFPages: the window "Delete Page in PDF" that removes one page of a
// PDF file in place. The file is replaced only by a whole new file; a file
// that cannot be read or written is told and left as it was.
#include <cstdint>
#include <string>

namespace tq::scanning {

enum DeletePagesControls : int { DP_PROMPT = 1, DP_PAGE, DP_OK, DP_CANCEL };

void DeletePDFPages(const std::string& pdfFile, int32_t pages);

// Removes page `page` (from 1) of the file; false with `error` set.
bool removePdfPage(const std::string& pdfFile, int32_t page, std::string& error);

}  // namespace tq::scanning
