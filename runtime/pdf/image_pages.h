#pragma once
// Turns a document image file (TIFF, JPEG, PNG; a TIFF may hold several
// images) into a PDF with one page per image, each image scaled into the
// printable area with its aspect ratio kept, at the area's top left corner.
#include <string>

#include "runtime/pdf/page_composer.h"

namespace rt::pdf {

// Page size and margins in points.
struct ImagePageSetup {
  double width = 595, height = 842;
  double left = 18, right = 18, top = 0, bottom = 0;
};

// The number of images in the file; 0 when it cannot be read as an image.
int imageCount(const std::string& imageFile);

// Writes the PDF only when every image was read and placed: it is drawn under
// a work name beside `pdfFile` and renamed over it when whole, so a failure
// leaves nothing behind. False with `error` set when it cannot.
bool imagesToPdf(const std::string& imageFile, const std::string& pdfFile, const ImagePageSetup& setup,
                 const DocumentInfo& info, std::string* error = nullptr);

}  // namespace rt::pdf
